#pragma once

#include <QString>
#include <QStringList>
#include <QTranslator>

#include <optional>

// The language of the user interface. German is the language the program is written in; English
// comes from its translation. The language is chosen once at start, before any window exists.
namespace shell {

enum class Language { German, English };

// English when an English entry comes before every German one in a list of UI languages (as
// QLocale::uiLanguages() gives them: "en-GB", "de-DE", "C", ...), German otherwise.
Language languageFor(const QStringList& uiLanguages);

// The language of the user's settings (LANGUAGE, LC_ALL, LC_MESSAGES, LANG): English or German,
// German also under C and POSIX and for any other language.
Language userLanguage();

// "de" or "en"; nothing for any other text.
std::optional<Language> languageNamed(const QString& code);

// The translators of one language, installed in the application while this object lives: for
// English the program's own translation, for German Qt's own German texts (context menus, standard
// buttons), so that the whole interface speaks one language. Numbers are not touched: they keep
// the separator of the numeric locale.
class Translations {
public:
    explicit Translations(Language language);
    ~Translations();
    Translations(const Translations&) = delete;
    Translations& operator=(const Translations&) = delete;

    Language language() const { return m_language; }
    // False when the translation could not be loaded (its texts then stay as written).
    bool loaded() const { return m_loaded; }

private:
    Language m_language;
    QTranslator m_translator;
    bool m_loaded = false;
};

} // namespace shell
