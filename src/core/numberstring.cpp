/*
 * Reads and writes numbers as UTF-8 text without Qt. Input is decoded to code points and handed to
 * the readers in detail, which answer nothing for a text they refuse; the functions in u8 turn
 * that into a ConversionError holding the text as UTF-16. Output takes the opposite path: the
 * number is written with a point, which is then replaced by the caller's separator.
 */
#include "core/numberstring.h"

#include "core/decimaltext.h"
#include "core/errors.h"
#include "numberparse.h"

#include <stdexcept>

namespace core {

namespace detail {

namespace {

bool isAsciiDigit(char32_t c) { return c >= U'0' && c <= U'9'; }

char32_t asciiLower(char32_t c) { return c >= U'A' && c <= U'Z' ? c - U'A' + U'a' : c; }

bool isHexDigit(char32_t c) { return isAsciiDigit(c) || (asciiLower(c) >= U'a' && asciiLower(c) <= U'f'); }

} // namespace

// Takes leading spaces, one sign, an optional "$" or "0x" and then digits up to the very end, so
// "-$1F" reads as -31 and a trailing space is refused.
std::optional<std::int32_t> readInteger(std::u32string_view text)
{
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n && text[i] == U' ')
        ++i;
    bool negative = false;
    if (i < n && (text[i] == U'+' || text[i] == U'-'))
        negative = text[i++] == U'-';

    int base = 10;
    if (i < n && text[i] == U'$') {
        base = 16;
        ++i;
    } else if (i + 1 < n && text[i] == U'0' && (text[i + 1] == U'x' || text[i + 1] == U'X')) {
        base = 16;
        i += 2;
    }

    // Catches an empty text, a lone sign and a prefix without digits, which the loop below would
    // otherwise read as 0.
    if (i == n)
        return std::nullopt;
    // The negative side reaches one further, so "-2147483648" is read and "2147483648" is not.
    // Testing after each digit keeps the 64-bit magnitude far from overflow, however long the text
    // is.
    const std::int64_t limit = negative ? std::int64_t(1) << 31 : (std::int64_t(1) << 31) - 1;
    std::int64_t magnitude = 0;
    for (; i < n; ++i) {
        const char32_t c = text[i];
        if (base == 10 ? !isAsciiDigit(c) : !isHexDigit(c))
            return std::nullopt;
        const int digit = isAsciiDigit(c) ? static_cast<int>(c - U'0') : static_cast<int>(asciiLower(c) - U'a') + 10;
        magnitude = magnitude * base + digit;
        if (magnitude > limit)
            return std::nullopt;
    }
    return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

// Checks the text while rebuilding it in ASCII with a point, so that readDecimalAscii never sees
// the separator. With a comma as separator "-,5" becomes "-0.5", while "1.5" stops at the point
// and is refused.
std::optional<Extended> readDecimal(std::u32string_view text, char32_t separator)
{
    const std::size_t n = text.size();
    std::size_t i = 0;
    while (i < n && text[i] == U' ')
        ++i;
    std::size_t end = n;
    while (end > i && text[end - 1] == U' ')
        --end;

    std::string ascii;
    if (i < end && (text[i] == U'+' || text[i] == U'-'))
        ascii += text[i++] == U'-' ? '-' : '+';
    ascii += '0'; // so that a lone separator reads as 0

    // Set by a digit or by the separator: "," passes as 0, but "+" and "e5" are refused.
    bool mantissa = false;
    for (; i < end && isAsciiDigit(text[i]); ++i, mantissa = true)
        ascii += static_cast<char>(text[i]);
    if (i < end && text[i] == separator) {
        mantissa = true;
        ascii += '.';
        for (++i; i < end && isAsciiDigit(text[i]); ++i)
            ascii += static_cast<char>(text[i]);
    }
    if (!mantissa)
        return std::nullopt;

    if (i < end && (text[i] == U'e' || text[i] == U'E')) {
        ascii += 'e';
        ++i;
        if (i < end && (text[i] == U'+' || text[i] == U'-'))
            ascii += static_cast<char>(text[i++]);
        const std::size_t firstExponentDigit = i;
        for (; i < end && isAsciiDigit(text[i]); ++i)
            ascii += static_cast<char>(text[i]);
        // An exponent needs a digit of its own, so "1e" and "1e+" are refused.
        if (i == firstExponentDigit)
            return std::nullopt;
    }
    // Whatever is left over, such as a second separator or a space between digits, makes the whole
    // text invalid.
    if (i != end)
        return std::nullopt;
    return readDecimalAscii(ascii);
}

std::optional<std::int32_t> tenthsOf(Extended value)
{
    // Rounding comes before the range test, so a value that rounds into the range still counts.
    // 0.25 gives 2 and 0.75 gives 8. The negated test also turns NaN away, which must not reach
    // the cast.
    const Extended tenths = roundToEven(value * 10);
    if (!(tenths >= -2147483648.0 && tenths <= 2147483647.0))
        return std::nullopt;
    return static_cast<std::int32_t>(static_cast<double>(tenths));
}

// Never fails: a byte that starts no valid sequence becomes U+FFFD and decoding resumes at the
// next byte. The bytes E2 82 41 thus give two U+FFFD and then "A", so the intact letter is not
// lost.
std::u32string decodeUtf8(std::string_view text)
{
    std::u32string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const unsigned char lead = static_cast<unsigned char>(text[i]);
        // Stays 0 for continuation bytes and for leads that no valid sequence has. C0 and C1 are
        // among them, which is why the overlong test below needs no case for two bytes.
        int length = 0;
        char32_t c = 0;
        if (lead < 0x80) {
            length = 1;
            c = lead;
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
            c = lead & 0x1F;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            c = lead & 0x0F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            c = lead & 0x07;
        }
        // The length is checked against the end first, so the loop never reads past the text.
        bool valid = length > 0 && i + static_cast<std::size_t>(length) <= text.size();
        for (int k = 1; valid && k < length; ++k) {
            const unsigned char next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            valid = (next & 0xC0) == 0x80;
            c = (c << 6) | (next & 0x3F);
        }
        // Overlong forms, surrogates and values beyond U+10FFFF are no text.
        if (valid
            && ((length == 3 && c < 0x800) || (length == 4 && c < 0x10000) || (c >= 0xD800 && c <= 0xDFFF)
                || c > 0x10FFFF))
            valid = false;
        if (!valid) {
            out += U'\uFFFD';
            ++i;
            continue;
        }
        out += c;
        i += static_cast<std::size_t>(length);
    }
    return out;
}

// Encodes whatever it is given without checking it, so callers must keep surrogates out, as
// fromUtf16 does. U+20AC becomes E2 82 AC.
void appendUtf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

} // namespace detail

namespace u8 {

namespace {

char32_t separatorOf(std::string_view separator)
{
    const std::u32string decoded = detail::decodeUtf8(separator);
    // U+FFFD is what decodeUtf8 returns for broken bytes, so it is refused along with empty and
    // longer separators.
    if (decoded.size() != 1 || decoded[0] == U'\uFFFD')
        throw std::invalid_argument("a decimal separator is one character");
    return decoded[0];
}

} // namespace

std::string formatFixed(Extended value, int decimals, std::string_view separator)
{
    // Called only for its exception; the loop inserts the separator's UTF-8 bytes, which may be
    // more than one.
    separatorOf(separator);
    std::string text;
    for (const char c : formatFixedAscii(value, decimals)) {
        if (c == '.')
            text += separator;
        else
            text += c;
    }
    return text;
}

std::string localizedDecimal(std::string_view textWithPoint, std::string_view separator)
{
    separatorOf(separator);
    std::string text;
    // Every point is replaced, not just the first.
    for (const char c : textWithPoint) {
        if (c == '.')
            text += separator;
        else
            text += c;
    }
    return text;
}

std::int32_t parseInteger(std::string_view text)
{
    const std::optional<std::int32_t> value = detail::readInteger(detail::decodeUtf8(text));
    if (!value)
        throw ConversionError(ErrorCode::NotAnInteger, toUtf16(text));
    return *value;
}

Extended parseDecimal(std::string_view text, std::string_view separator)
{
    // A bad separator raises std::invalid_argument from separatorOf, not the ConversionError meant
    // for the user's text.
    const std::optional<Extended> value = detail::readDecimal(detail::decodeUtf8(text), separatorOf(separator));
    if (!value)
        throw ConversionError(ErrorCode::NotADecimal, toUtf16(text));
    return *value;
}

std::int32_t parseTenths(std::string_view text, std::string_view separator)
{
    const std::optional<std::int32_t> tenths = detail::tenthsOf(parseDecimal(text, separator));
    // A readable number whose tenths exceed 32 bits ends in the same error as an unreadable one.
    if (!tenths)
        throw ConversionError(ErrorCode::NotADecimal, toUtf16(text));
    return *tenths;
}

std::u16string toUtf16(std::string_view text)
{
    std::u16string out;
    for (const char32_t c : detail::decodeUtf8(text)) {
        if (c < 0x10000) {
            out += static_cast<char16_t>(c);
        } else {
            // Above U+FFFF the 20 bits left after subtracting 0x10000 are split in two halves:
            // U+1F600 gives D83D DE00.
            out += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
            out += static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
        }
    }
    return out;
}

std::string fromUtf16(std::u16string_view text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        // Only a high surrogate directly followed by a low one forms a pair, and both units are
        // consumed; a lone one becomes U+FFFD below.
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
            c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            c = 0xFFFD;
        }
        detail::appendUtf8(out, c);
    }
    return out;
}

} // namespace u8

} // namespace core
