/*
 * Shapes the text of error boxes and checks what was typed for a slider. shortQuote cuts a refused
 * text before it goes into a message, while errorBoxText takes a finished message, shortens its
 * long runs and closes the sentence. typedPosition parses a value, tests it against the bounds and
 * then against the steps, and returns a position or a message that has not been through
 * errorBoxText. Cutting is done in UTF-16; the UTF-8 overloads convert on the way in and out.
 */
#include "core/errorboxtext.h"

#include "core/extended.h"
#include "core/numberstring.h"
#include "core/showntexts.h"
#include "core/texts.h"

#include <algorithm>

namespace core::u8 {

namespace {

constexpr std::size_t kQuotedLength = 40; // UTF-16 code units of a refused text the box shows
constexpr std::size_t kLongestRun = 60;   // UTF-16 code units of a text without a line break place
constexpr char16_t kEllipsis = 0x2026;

bool isHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool isLowSurrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

// A blank as the box's line breaking sees one: the control blanks and Unicode's separators.
bool isBlank(char16_t c)
{
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680
           || (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

bool endsLine(char16_t c)
{
    return c == u'\n' || c == u'\r' || c == u'\v' || c == u'\f' || c == 0x85 || c == 0x2028 || c == 0x2029;
}

// Replaces the middle of each run longer than kLongestRun with an ellipsis. A run ends at a blank
// or '/', and that character is copied unchanged.
std::u16string withShortRuns(std::u16string_view message)
{
    std::u16string text;
    std::size_t start = 0;
    // Goes one past the last index so that the final run, which no separator follows, is copied
    // too.
    for (std::size_t end = 0; end <= message.size(); ++end) {
        if (end < message.size() && !isBlank(message[end]) && message[end] != u'/')
            continue;
        const std::u16string_view run = message.substr(start, end - start);
        if (run.size() > kLongestRun) {
            // One unit is left for the ellipsis: head 30, tail 29, 60 in all, so a run of 61 loses
            // 2.
            std::size_t head = kLongestRun / 2, tail = kLongestRun - head - 1;
            if (isHighSurrogate(run[head - 1])) // never half a character
                --head;
            if (isLowSurrogate(run[run.size() - tail]))
                --tail;
            text += run.substr(0, head);
            text += kEllipsis;
            text += run.substr(run.size() - tail);
        } else {
            text += run;
        }
        if (end < message.size())
            text += message[end];
        start = end + 1;
    }
    return text;
}

} // namespace

// Keeps the first line, at most kQuotedLength units; the ellipsis comes on top of that. A trailing
// line break alone counts as something dropped: "abc\n" becomes "abc…".
std::u16string shortQuote(std::u16string_view refused)
{
    std::size_t shown = refused.size();
    for (std::size_t i = 0; i < refused.size(); ++i)
        if (endsLine(refused[i])) {
            shown = i;
            break;
        }
    if (shown > kQuotedLength) {
        shown = kQuotedLength;
        if (isHighSurrogate(refused[shown - 1])) // never half a character
            --shown;
    }
    std::u16string quoted(refused.substr(0, shown));
    if (shown < refused.size())
        quoted += kEllipsis;
    return quoted;
}

namespace {

// A position in the slider's unit, as exactly as extended precision holds it (a tenth rounded once).
Extended valueOf(std::int32_t position, Steps steps)
{
    return steps == Steps::Tenths ? Extended(position) / 10 : Extended(position);
}

int decimalsOf(Steps steps) { return steps == Steps::Tenths ? 1 : 0; }

} // namespace

std::string shortQuote(std::string_view refused)
{
    return fromUtf16(shortQuote(std::u16string_view(toUtf16(refused))));
}

std::string boxMessage(const Error& error)
{
    const std::string message = errorMessage(error.code(), fromUtf16(shortQuote(std::u16string_view(error.subject()))));
    if (error.input().empty())
        return message;
    //: An error box that names the input its refused text is in: %1 the input's caption, %2 the message.
    return substitute(translate("forms::Dispatch", "%1: %2"), {fromUtf16(error.input()), message});
}

std::u16string errorBoxText(std::u16string_view message)
{
    std::u16string text = withShortRuns(message);
    // Compares character codes: letters and digits lie above '.' and get a full stop, while '.',
    // '!' and ')' do not.
    if (!text.empty() && text.back() > u'.')
        text += u'.';
    return text;
}

std::string errorBoxText(std::string_view message)
{
    return fromUtf16(errorBoxText(std::u16string_view(toUtf16(message))));
}

std::variant<std::int32_t, std::string> typedPosition(std::string_view text, Steps steps, std::int32_t min,
                                                      std::int32_t max, std::string_view sliderName,
                                                      std::string_view separator)
{
    Extended value;
    try {
        value = parseDecimal(text, separator);
    } catch (const Error& error) {
        // The slider's name goes in front of whatever boxMessage gives, including an input caption
        // if the error carries one.
        return std::string(sliderName) + ": " + boxMessage(error);
    }
    const Extended lowest = valueOf(min, steps), highest = valueOf(max, steps);
    const std::string quoted = shortQuote(text);
    // Written as a negation so that a NaN, for which both comparisons are false, is refused as
    // well.
    if (!(value >= lowest && value <= highest))
        return substitute(
            translate("forms::SliderValueEdit", "%1: '%2' liegt außerhalb der Grenzen des Reglers, %3 bis %4"),
            {sliderName, quoted, formatFixed(lowest, decimalsOf(steps), separator),
             formatFixed(highest, decimalsOf(steps), separator)});
    // Within the bounds, so the nearest step is within the range of std::int32_t.
    const Extended nearest = roundToEven(steps == Steps::Tenths ? value * 10 : value);
    // double holds each std::int32_t exactly. Having passed the bounds test implies min <= max,
    // which std::clamp requires.
    const std::int32_t position = std::clamp(static_cast<std::int32_t>(static_cast<double>(nearest)), min, max);
    // Converting back shows whether rounding changed the value. In tenths, 1.25 becomes 12.5,
    // rounds to position 12 and reads back as 1.2, so it is refused.
    if (valueOf(position, steps) != value)
        return substitute(steps == Steps::Tenths
                              ? translate("forms::SliderValueEdit",
                                          "%1: '%2' liegt nicht auf einem Schritt des Reglers, der in Zehnteln geht")
                              : translate("forms::SliderValueEdit",
                                          "%1: '%2' ist keine ganze Zahl; der Regler geht in ganzen Schritten"),
                          {sliderName, quoted});
    return position;
}

} // namespace core::u8
