#pragma once

// The program's texts without Qt, for every front end (the windows through a thin Qt layer, the web
// page, the command line). What a front end calls:
//   core::setLanguage(core::Language::English)  once at start (German, the source, by default)
//   core::translate("core::ShownResults", "Err") the text in that language, UTF-8
//   core::substitute(text, {a, b})               "%1", "%2" replaced, as QString::arg(a, b) does
//   core::formatFixed(value, 2, ",")            number text with the separator passed in (core/numberstring.h)
// The German texts and their English translation live in translations/mixolant_en.ts; the build
// turns it into the table translate() reads and into texts.json for the web page.

#include <initializer_list>
#include <string>
#include <string_view>

// A text marked for translation where it is written and translated where it is shown (lupdate finds
// it by this name); as Qt defines it.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif
// The same with the comment that tells two equal texts of one context apart: {text, comment}.
#ifndef QT_TRANSLATE_NOOP3
#define QT_TRANSLATE_NOOP3(scope, x, comment)                                                                          \
    {                                                                                                                  \
        x, comment                                                                                                     \
    }
#endif

namespace core {

enum class Language { German, English };

// The language every translate() answers in, chosen at start.
void setLanguage(Language language);
Language language();

// The text written in the sources (German, UTF-8) in the chosen language; the German text itself
// where the translation has none (as Qt shows it). disambiguation: the comment that tells two
// equal texts of one context apart, as in QCoreApplication::translate.
std::string translate(const char* context, const char* german, const char* disambiguation = nullptr);

// Every "%n" (n from 1 to the number of arguments) replaced by argument n in one pass, so that an
// argument's own "%2" stays as it is; other "%" stay too.
std::string substitute(std::string_view text, std::initializer_list<std::string_view> arguments);

} // namespace core
