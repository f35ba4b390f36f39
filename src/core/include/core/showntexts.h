#pragma once

// What each result of a calculator shows, without Qt (UTF-8 std::string, the decimal separator
// passed in): the core the web page and the windows share. core/shownresults.h is the windows'
// QString view of exactly this.
//
// What a front end calls (with core/texts.h for the language, core/numberstring.h for number text):
//   core::u8::showResults(passiveModel, ",")  text, red and concern of each passive result
//   core::u8::showResults(activeModel, ",")   the same for the active results
//   core::u8::concernWords(concern, beyond, ",")         the tool tip's and screen reader's words
//   core::u8::concernSentence(concern, what, beyond, ",") the plan sheet's sentence
//   core::u8::notCurrentCause(error, listCaption), notCurrentWords(cause)  results gone stale
//   core::u8::errorMessage(error)              what the error box says
//   core::u8::po2BeyondLimitText(po2, decimals, ",")     a pO2 written to read beyond its limit

#include "core/activescrmodel.h"
#include "core/concern.h"
#include "core/errors.h"
#include "core/passivescrmodel.h"

#include <string>
#include <string_view>

namespace core::u8 {

struct ShownResult {
    std::string text; // exactly as shown, with the separator passed in
    bool red = false;
    Concern concern = Concern::None;
    bool operator==(const ShownResult& o) const { return text == o.text && red == o.red && concern == o.concern; }
};

struct PassiveResultsShown {
    ShownResult pio2AtMinDepth;   // Label18, bar
    ShownResult pio2AtMaxDepth;   // Label21, bar
    ShownResult fio2AtMinDepth;   // Label39, %
    ShownResult fio2AtMaxDepth;   // Label42, %
    ShownResult dosageAtMinDepth; // Label33, l/min
    ShownResult dosageAtMaxDepth; // Label36, l/min
};

struct ActiveResultsShown {
    ShownResult dosageFlow;          // Edit13, l/min
    ShownResult dosageGasO2;         // Edit14, %
    ShownResult eadAtMinConsumption; // Label18, m
    ShownResult eadAtMaxConsumption; // Label20, m
    // The tolerated pO2s the loop is held at (Label15, Label16, bar), judged as solved pO2s.
    ShownResult loopPo2AtMinDepth;
    ShownResult loopPo2AtMaxDepth;
};

// What a result that makes no physical sense reads, in the program's language.
std::string errText();

// The results of a model that Recompute has computed.
PassiveResultsShown showResults(const PassiveScrModel& model, std::string_view separator);
ActiveResultsShown showResults(const ActiveScrModel& model, std::string_view separator);

// One passive result, for a front end that writes anew only what changed: index 0 to 5 in the
// order of PassiveResultsShown; the model value it shows.
inline constexpr int kPassiveResultCount = 6;
double passiveResultValue(const PassiveScrModel& model, int index);
ShownResult showPassiveResult(double value, int index, std::string_view separator);
ShownResult PassiveResultsShown::*passiveResultField(int index);

// The words of each concern, once for every front end: what a tool tip ends with and a screen
// reader hears ("Warnung: keine Lösung – …", "Hinweis: …"; empty for None and NoValue), and the
// sentence the plan sheet prints ("WARNUNG: <what> – <the same>."). A pO2 beyond a limit names its
// value: beyondText; separator: the one the limit it names is written with.
std::string concernWords(Concern concern, std::string_view beyondText, std::string_view separator);
std::string concernSentence(Concern concern, std::string_view what, std::string_view beyondText,
                            std::string_view separator);
// A warning in words on screen: "Warnung: " and the clause.
std::string warningWords(std::string_view clause);

// What a result that no longer belongs to its inputs says: "nicht aktuell: <cause>".
std::string notCurrentWords(std::string_view cause);
// The cause after an error that ended a recompute: a conversion error names the list whose text it
// refused by its caption (translated, UTF-8; empty: none), a math error as its error box says it.
std::string notCurrentCause(const Error& error, std::string_view listCaption);

// What the error box says: "'<text>' ist kein gültiger Integerwert", "Gleitkommadivision durch Null", …
std::string errorMessage(ErrorCode code, std::string_view subject);
std::string errorMessage(const Error& error);

// A pO2 (bar) with at least `decimals` decimals and as many more as it takes for the text to lie on
// the side of the limit the value lies beyond (1.6000000000000001 rather than 1.6). shown, when not
// empty, is its text with `decimals` decimals as showResults wrote it.
std::string po2BeyondLimitText(double po2, int decimals, std::string_view separator, std::string_view shown = {});

} // namespace core::u8
