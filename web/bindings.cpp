// The core as the web page sees it: embind functions over the core's own types, returning plain
// JavaScript objects. The page renders what these return and hands back what the user did; it
// computes nothing itself.
#include "core/extended.h"
#include "core/numberstring.h"
#include "core/texts.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <string>

using emscripten::val;

namespace {

// "de" or "en": the language every text of the core is given in from now on.
void setLanguage(const std::string& code)
{
    core::setLanguage(code == "en" ? core::Language::English : core::Language::German);
}

// "%.Nf" with the separator of the page's language.
std::string fixedText(double value, int decimals, const std::string& separator)
{
    return core::u8::formatFixed(core::Extended(value), decimals, separator);
}

} // namespace

EMSCRIPTEN_BINDINGS(mixolant)
{
    emscripten::function("setLanguage", &setLanguage);
    emscripten::function("fixedText", &fixedText);
}
