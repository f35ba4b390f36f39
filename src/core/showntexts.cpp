/*
 * Turns calculated values into texts with a red flag and a concern, and concerns and errors into
 * translatable sentences. Passive results run through one table that ties a model value to its
 * field, its formatter and its decimals; active results are formatted first and then judged in a
 * fixed order of precedence. A concern passes through wordsOf, which picks its clause and kind,
 * and then through spoken or printed, which add the lead-in. The functions keep no state: the
 * separator is handed in by the caller.
 */
#include "core/showntexts.h"

#include "core/limits.h"
#include "core/numberstring.h"
#include "core/texts.h"

#include <algorithm>

namespace core::u8 {

namespace {

// The most decimals a value is written with: formatFixed keeps 18 significant digits.
constexpr int kMostDecimals = 20;

// 1, 0 or -1 as the decimal text (digits, one separator, no sign) lies above, on or below the other,
// compared digit by digit; both are written with the same separator.
int compareDecimals(const std::string& a, const std::string& b, std::string_view separator)
{
    // A text without a separator is all whole part with an empty fraction, so "2" and "2.0"
    // compare as equal after padding.
    const auto split = [separator](const std::string& text) {
        const std::size_t at = text.find(separator);
        return std::pair<std::string, std::string>{at == std::string::npos ? text : text.substr(0, at),
                                                   at == std::string::npos ? std::string()
                                                                           : text.substr(at + separator.size())};
    };
    auto [aWhole, aFraction] = split(a);
    auto [bWhole, bFraction] = split(b);
    const std::size_t wholeWidth = std::max(aWhole.size(), bWhole.size());
    const std::size_t fractionWidth = std::max(aFraction.size(), bFraction.size());
    // Zeros in front and behind bring both texts to the same width, where comparing characters is
    // the same as comparing numbers. For 9.5 and 10.25 the strings are "0950" and "1025", so the
    // first is below; unpadded, the "9" would win.
    const std::string left = std::string(wholeWidth - aWhole.size(), '0') + aWhole + aFraction
                             + std::string(fractionWidth - aFraction.size(), '0');
    const std::string right = std::string(wholeWidth - bWhole.size(), '0') + bWhole + bFraction
                              + std::string(fractionWidth - bFraction.size(), '0');
    const int order = left.compare(right);
    // compare promises only a sign, while po2BeyondLimitText tests for exactly 1 or -1.
    return (order > 0) - (order < 0);
}

// Unlike in pio2, "Err" is not red here: it carries the concern NoValue and nothing more.
ShownResult positiveOrErr(double value, int decimals, std::string_view separator)
{
    if (isShownAsNumber(value))
        return {formatFixed(value, decimals, separator), false, Concern::None};
    return {errText(), false, Concern::NoValue};
}

// An inspired pO2: red below 0.16 or above 1.6 bar (in extended precision), and red as "Err" when
// it is negative.
ShownResult pio2(double value, int decimals, std::string_view separator)
{
    // Must come before the verdict, so that a value that is not to be shown as a number is never
    // judged against the limits.
    if (!isShownPo2(value))
        return {errText(), true, Concern::NoValue};
    // The verdict is taken on the value, not on its rounded text. A pO2 of 1.6004 written with two
    // decimals therefore reads 1.60 and is red all the same; po2BeyondLimitText finds the decimals
    // that make the excess visible.
    switch (po2Verdict(value)) {
    case Po2Verdict::BelowHypoxiaLimit:
        return {formatFixed(value, decimals, separator), true, Concern::BelowHypoxiaLimit};
    case Po2Verdict::AboveToxicLimit:
        return {formatFixed(value, decimals, separator), true, Concern::AboveToxicLimit};
    case Po2Verdict::Safe:
        break;
    }
    return {formatFixed(value, decimals, separator), false, Concern::None};
}

// Which value of a passive model each result shows, and how.
struct PassiveResultRule {
    double PassiveScrModel::*value;
    ShownResult PassiveResultsShown::*shown;
    ShownResult (*show)(double value, int decimals, std::string_view separator);
    int decimals;
};

// The position in this table is the index taken by passiveResultValue, showPassiveResult and
// passiveResultField. Reordering rows changes what each index means for callers that keep a
// parallel table.
const PassiveResultRule kPassiveResults[kPassiveResultCount] = {
    {&PassiveScrModel::pio2min, &PassiveResultsShown::pio2AtMinDepth, pio2, kPio2AtMinDepthDecimals},
    {&PassiveScrModel::pio2max, &PassiveResultsShown::pio2AtMaxDepth, pio2, kPio2AtMaxDepthDecimals},
    {&PassiveScrModel::fio2min, &PassiveResultsShown::fio2AtMinDepth, positiveOrErr, 1},
    {&PassiveScrModel::fio2max, &PassiveResultsShown::fio2AtMaxDepth, positiveOrErr, 1},
    {&PassiveScrModel::doseffmin, &PassiveResultsShown::dosageAtMinDepth, positiveOrErr, 1},
    {&PassiveScrModel::doseffmax, &PassiveResultsShown::dosageAtMaxDepth, positiveOrErr, 1},
};

// A tolerated pO2 the loop is held at, judged as a solved pO2.
ShownResult loopPo2(double po2, std::string_view separator)
{
    // Has no "Err" branch, unlike pio2: the pO2 is written as a number whatever the verdict.
    switch (solvedPo2Verdict(po2)) {
    case Po2Verdict::BelowHypoxiaLimit:
        return {formatFixed(po2, 1, separator), true, Concern::BelowHypoxiaLimit};
    case Po2Verdict::AboveToxicLimit:
        return {formatFixed(po2, 1, separator), true, Concern::AboveToxicLimit};
    case Po2Verdict::Safe:
        break;
    }
    return {formatFixed(po2, 1, separator), false, Concern::None};
}

// How a concern is introduced: a warning, a fact to know, or a result without a value.
enum class Kind { Warning, Note, NoValue };
// An empty clause means that there is nothing to say; concernWords and concernSentence then return
// an empty text, whatever the kind.
struct Words {
    Kind kind;
    std::string clause;
};

// beyondText is used by the two pO2 limits alone. It should already read as beyond the limit, as
// po2BeyondLimitText writes it, or the sentence would claim that 1.60 lies above 1.60.
Words wordsOf(Concern concern, std::string_view beyondText, std::string_view separator)
{
    switch (concern) {
    case Concern::BelowHypoxiaLimit:
        // The limit is written from its constant, so the sentence follows when the constant
        // changes.
        return {Kind::Warning, substitute(translate("core::Concerns", "%1 bar liegt unter %2 bar, Hypoxiegefahr"),
                                          {beyondText, formatFixed(kHypoxiaPo2, kHypoxiaPo2Decimals, separator)})};
    case Concern::AboveToxicLimit:
        return {Kind::Warning,
                substitute(translate("core::Concerns", "%1 bar liegt über %2 bar, Gefahr einer Sauerstoffvergiftung"),
                           {beyondText, formatFixed(kToxicPo2, kToxicPo2Decimals, separator)})};
    case Concern::NoSolution:
        return {Kind::Warning, translate("core::Concerns", "keine Lösung – für diese Tiefen und pO2-Grenzen hält "
                                                           "keine konstante Dosierung den pO2 an beiden Grenzen")};
    case Concern::FlowNotAboveZero:
        return {Kind::Warning, translate("core::Concerns",
                                         "keine Lösung – keine Dosierung über 0 l/min hält den pO2 an beiden Grenzen")};
    case Concern::NoDosage:
        return {Kind::Warning,
                translate("core::Concerns", "keine Lösung – berechnet aus einer Dosierung, die es nicht gibt")};
    case Concern::NoPressure:
        // The one concern of kind NoValue: a clause about a missing value, which spoken introduces
        // with "kein Wert" instead of a warning.
        return {Kind::NoValue, translate("core::Concerns", "der Druck bei der max. Einsatztiefe ist 0")};
    case Concern::NotARealGas:
        return {Kind::Warning,
                translate("core::Concerns", "keine Lösung – kein mögliches Dosiergas, es gibt nur 0 bis 100 % O2")};
    case Concern::NoSupply:
        return {Kind::Warning, translate("core::Concerns", "keine Lösung – die Dosierung übersteigt den max. "
                                                           "O2-Verbrauch nicht, der Kreislauf wird nicht versorgt")};
    case Concern::DeeperThanMaxDepth:
        return {Kind::Note, translate("core::Concerns", "die EAD liegt tiefer als die max. Einsatztiefe – der "
                                                        "Kreislauf hält dort mehr Stickstoff als Luft")};
    case Concern::None:
    case Concern::NoValue: // its words depend on the result: the window's texts say them
        break;
    }
    return {Kind::Warning, std::string()};
}

std::string spoken(const Words& words)
{
    switch (words.kind) {
    case Kind::Warning:
        return warningWords(words.clause);
    case Kind::Note:
        return substitute(translate("core::Concerns", "Hinweis: %1"), {words.clause});
    case Kind::NoValue:
        return substitute(translate("core::Concerns", "kein Wert: %1"), {words.clause});
    }
    // Reached only if kind holds none of the enumerators.
    return {};
}

std::string printed(const Words& words, std::string_view what)
{
    if (words.kind == Kind::Note)
        return substitute(translate("core::Concerns", "HINWEIS: %1 – %2."), {what, words.clause});
    // A missing value keeps its own lead-in inside the printed warning, giving "WARNUNG: <what> –
    // kein Wert: <clause>.", while a plain warning is inserted bare so that the word is not
    // doubled.
    const std::string clause = words.kind == Kind::NoValue ? spoken(words) : words.clause;
    return substitute(translate("core::Concerns", "WARNUNG: %1 – %2."), {what, clause});
}

} // namespace

std::string errText()
{
    //: A result that makes no physical sense; the label has room for about three letters.
    return translate("core::ShownResults", "Err");
}

PassiveResultsShown showResults(const PassiveScrModel& m, std::string_view separator)
{
    PassiveResultsShown shown;
    for (const PassiveResultRule& rule : kPassiveResults)
        shown.*rule.shown = rule.show(m.*rule.value, rule.decimals, separator);
    return shown;
}

// The index is not checked: it must lie from 0 to kPassiveResultCount - 1, as for the two
// functions below.
double passiveResultValue(const PassiveScrModel& model, int index) { return model.*kPassiveResults[index].value; }

// Applies the same rule as showResults, so formatting one field alone gives the text that a full
// pass would give.
ShownResult showPassiveResult(double value, int index, std::string_view separator)
{
    const PassiveResultRule& rule = kPassiveResults[index];
    return rule.show(value, rule.decimals, separator);
}

ShownResult PassiveResultsShown::*passiveResultField(int index) { return kPassiveResults[index].shown; }

ActiveResultsShown showResults(const ActiveScrModel& m, std::string_view separator)
{
    ActiveResultsShown shown;
    shown.dosageFlow.text = formatFixed(m.dosierung, 1, separator);
    // Widened before the multiplication, so that the step from fraction to percent (0.32 to 32.0)
    // is not rounded to double first.
    shown.dosageGasO2.text = formatFixed(Extended(m.fo2dosi) * 100, 1, separator);
    shown.eadAtMinConsumption.text = formatFixed(m.eadmin, 0, separator);
    shown.eadAtMaxConsumption.text = formatFixed(m.eadmax, 0, separator);

    const bool flowAboveZero = m.dosierung > 0;
    // The number stays visible beside the red mark. Exactly -1.0 is the model's mark for no
    // solution; other flows not above zero, such as 0 or -0.5, get FlowNotAboveZero, and so does
    // NaN, because the test is negated.
    if (!flowAboveZero)
        shown.dosageFlow = {shown.dosageFlow.text, true,
                            m.dosierung == -1.0 ? Concern::NoSolution : Concern::FlowNotAboveZero};

    // The first match wins: without a flow the gas has no meaning at all, and a pressure of 0 is
    // named before the gas itself is judged.
    if (!flowAboveZero)
        shown.dosageGasO2.concern = Concern::NoDosage;
    else if (m.pmax == 0)
        shown.dosageGasO2.concern = Concern::NoPressure;
    else if (!isRealDosage(m.dosierung, m.fo2dosi))
        shown.dosageGasO2.concern = Concern::NotARealGas;
    // Set apart from the concern: red follows isRealDosage alone, even where the concern names the
    // pressure.
    shown.dosageGasO2.red = !isRealDosage(m.dosierung, m.fo2dosi);

    // The EADs of a dosage that is none describe no loop a diver could breathe.
    if (!isRealDosage(m.dosierung, m.fo2dosi)) {
        shown.eadAtMinConsumption.red = shown.eadAtMaxConsumption.red = true;
        shown.eadAtMinConsumption.concern = shown.eadAtMaxConsumption.concern = Concern::NoDosage;
    } else if (!flowExceeds(m.dosierung, m.vo2max)) {
        // Only the EAD at maximum consumption is marked, since the flow is compared with vo2max;
        // the one at minimum consumption stays as it is.
        shown.eadAtMaxConsumption.red = true;
        shown.eadAtMaxConsumption.concern = Concern::NoSupply;
    } else if (m.eadmax > m.tmax) {
        // Leaves red alone, because wordsOf treats this concern as a note and not as a warning.
        shown.eadAtMaxConsumption.concern = Concern::DeeperThanMaxDepth;
    }
    shown.loopPo2AtMinDepth = loopPo2(m.po2min, separator);
    shown.loopPo2AtMaxDepth = loopPo2(m.po2max, separator);
    return shown;
}

std::string concernWords(Concern concern, std::string_view beyondText, std::string_view separator)
{
    const Words words = wordsOf(concern, beyondText, separator);
    // Without this test, None and NoValue would yield a lead-in with nothing after it.
    return words.clause.empty() ? std::string() : spoken(words);
}

std::string concernSentence(Concern concern, std::string_view what, std::string_view beyondText,
                            std::string_view separator)
{
    const Words words = wordsOf(concern, beyondText, separator);
    return words.clause.empty() ? std::string() : printed(words, what);
}

std::string warningWords(std::string_view clause)
{
    return substitute(translate("core::Concerns", "Warnung: %1"), {clause});
}

std::string notCurrentWords(std::string_view cause)
{
    //: A result that no longer belongs to the inputs on screen (the last recompute failed); %1 says why.
    return substitute(translate("core::ShownResults", "nicht aktuell: %1"), {cause});
}

// Names the list only when a text failed to convert and a caption is given, as in "'abc' in
// <caption> ist keine Zahl". Otherwise the general message for the error code is the cause.
std::string notCurrentCause(const Error& error, std::string_view listCaption)
{
    const std::string subject = fromUtf16(error.subject());
    // Casting the pointer gives null for other errors, where casting the reference would throw.
    if (dynamic_cast<const ConversionError*>(&error) && !listCaption.empty())
        //: Why results are not current: %1 the text in a list that is no number, %2 the list's caption.
        return substitute(translate("core::ShownResults", "'%1' in %2 ist keine Zahl"), {subject, listCaption});
    return errorMessage(error.code(), subject);
}

// Only the two conversion messages contain the subject; the arithmetic ones ignore it.
std::string errorMessage(ErrorCode code, std::string_view subject)
{
    switch (code) {
    case ErrorCode::NotAnInteger:
        // The error box finds the refused text between the first and the last apostrophe.
        //: %1 is the refused text; keep '%1' and use no other apostrophe.
        return substitute(translate("core::NumberText", "'%1' ist kein gültiger Integerwert"), {subject});
    case ErrorCode::NotADecimal:
        //: %1 is the refused text; keep '%1' and use no other apostrophe.
        return substitute(translate("core::NumberText", "'%1' ist kein gültiger Gleitkommawert"), {subject});
    case ErrorCode::DivisionByZero:
        return translate("core::MathError", "Gleitkommadivision durch Null");
    case ErrorCode::InvalidOperation:
        return translate("core::MathError", "Ungültige Gleitkommaoperation");
    case ErrorCode::Overflow:
        return translate("core::MathError", "Gleitkommaüberlauf");
    }
    // A code outside the cases above falls back to the bare subject.
    return std::string(subject);
}

std::string errorMessage(const Error& error) { return errorMessage(error.code(), fromUtf16(error.subject())); }

// Adds decimals until the text itself lies beyond the limit. For 1.6004 and two decimals it tries
// 1.60 and 1.600, which equal the limit, and returns 1.6004. A text passed as shown is tried first
// and must use the same separator, or its fraction is not found.
std::string po2BeyondLimitText(double po2, int decimals, std::string_view separator, std::string_view shown)
{
    // A negative pO2 is taken out of the judgement, so its text comes back unchanged.
    const Po2Verdict verdict = po2 < 0 ? Po2Verdict::Safe : po2Verdict(po2);
    std::string text = shown.empty() ? formatFixed(po2, decimals, separator) : std::string(shown);
    if (verdict == Po2Verdict::Safe)
        return text;
    const std::string limit =
        formatFixed(verdict == Po2Verdict::AboveToxicLimit ? kToxicPo2 : kHypoxiaPo2, 2, separator);
    const int wanted = verdict == Po2Verdict::AboveToxicLimit ? 1 : -1;
    for (int d = decimals; d <= kMostDecimals; ++d) {
        // The first round tests the text as it stands, so a given shown is kept if it already lies
        // beyond the limit.
        if (d > decimals)
            text = formatFixed(po2, d, separator);
        if (compareDecimals(text, limit, separator) == wanted)
            return text;
    }
    // When even the most decimals do not show the difference, the last text tried is returned,
    // which may still equal the limit.
    return text;
}

} // namespace core::u8
