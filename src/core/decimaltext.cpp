/*
 * Turns an Extended value into plain fixed-point text and reads such text back, always with a
 * point as the decimal separator. Writing first reduces the value to 18 significant digits and an
 * exponent, then rounds and pads those digits as characters, so no further floating-point
 * arithmetic can disturb them. Reading collects the sign, the digits and a decimal exponent and
 * leaves the rounding to readDecimal.
 */
#include "core/decimaltext.h"

#include "core/decimalconversion.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <cstring>

namespace core {

namespace {

// 18 significant digits of a finite value, exactly rounded (ties to even): digits[i] stands for
// 10^(exponent - i). Nearly every value shown is a stored double, which the standard library's
// shortest-path conversion handles much faster where it has one.
struct Scientific18 {
    bool negative = false;
    char digits[18];
    int exponent = 0;
};

// The fast path is taken when the value survives the trip through double unchanged; otherwise
// writeDecimal produces the digits.
Scientific18 scientific18(Extended value)
{
    Scientific18 result;
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
    const double asDouble = static_cast<double>(value);
    if (Extended(asDouble) == value) {
        char text[32]; // "-d.ddddddddddddddddde-308"
        *std::to_chars(text, text + sizeof text - 1, asDouble, std::chars_format::scientific, 17).ptr = '\0';
        result.negative = text[0] == '-';
        const char* mantissa = text + (result.negative ? 1 : 0);
        result.digits[0] = mantissa[0];
        std::memcpy(result.digits + 1, mantissa + 2, 17);
        // With 17 decimals the mantissa fills indices 0 to 18 and the 'e' stands at 19, so the
        // signed exponent starts at 20. The offset depends on that precision, and atoi needs the
        // terminator set above.
        result.exponent = std::atoi(mantissa + 20);
        return result;
    }
#endif
    const ExtendedBits bits = extendedBits(value);
    const DecimalDigits digits = writeDecimal(bits, 18);
    result.negative = bits.negative;
    std::memcpy(result.digits, digits.digits, 18);
    result.exponent = digits.exponent;
    return result;
}

} // namespace

std::string formatFixedAscii(Extended value, int decimals)
{
    if (!isFinite(value))
        throw InvalidOperationError();

    const Scientific18 scientific = scientific18(value);
    const bool negative = scientific.negative;
    const char* digits = scientific.digits;
    const int exponent = scientific.exponent;

    // The result in units of 10^-decimals, rounded half away from zero at the last kept digit.
    // At most 309 digits before the point (the double range), plus a carry.
    constexpr int kMaxDigits = 4960;
    static thread_local char units[kMaxDigits + 8];
    // Number of digits from the first significant one to the last decimal place. 2.345 with two
    // decimals has exponent 0 and keeps 3; 0.05 with one decimal keeps 0, and its leading 5 alone
    // decides that the result is 0.1.
    const int kept = exponent + 1 + decimals;
    int length = 0;
    if (kept <= 0) {
        units[length++] = (kept == 0 && digits[0] >= '5') ? '1' : '0';
    } else {
        length = std::min(kept, kMaxDigits);
        for (int i = 0; i < length; ++i)
            units[i] = i < 18 ? digits[i] : '0';
        // Carries through trailing nines. 9.96 with one decimal keeps "99", the 6 rounds it up to
        // "00", and a 1 put in front gives "100", shown as 10.0.
        if (kept < 18 && digits[kept] >= '5') {
            int i = kept - 1;
            for (; i >= 0 && units[i] == '9'; --i)
                units[i] = '0';
            if (i >= 0) {
                ++units[i];
            } else {
                std::memmove(units + 1, units, length++);
                units[0] = '1';
            }
        }
    }

    int first = 0;
    while (first < length - 1 && units[first] == '0')
        ++first;
    // A value that rounds to zero loses its sign: -0.04 with one decimal becomes 0.0.
    const bool zero = first == length - 1 && units[first] == '0';
    const int significant = length - first;
    // At least one digit stands before the point. For 0.05 with two decimals the single unit digit
    // 5 gets two leading zeros.
    const int integerDigits = std::max(1, significant - decimals);
    const int leadingZeros = integerDigits + decimals - significant;

    std::string result;
    result.reserve(integerDigits + decimals + 2);
    if (negative && !zero)
        result += '-';
    for (int i = 0; i < integerDigits + decimals; ++i) {
        // With no decimals the loop ends before this index, so no point is written.
        if (i == integerDigits)
            result += '.';
        result += i < leadingZeros ? '0' : units[first + i - leadingZeros];
    }
    return result;
}

// Does not validate: reading stops at the first character that does not fit, the rest is ignored,
// and a text without digits gives zero. An empty result means that the value is too large.
std::optional<Extended> readDecimalAscii(std::string_view text)
{
    std::size_t i = 0;
    const bool negative = i < text.size() && text[i] == '-';
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        ++i;
    std::string digits;
    std::int64_t exponent = 0;
    const auto isDigit = [&](std::size_t at) { return at < text.size() && text[at] >= '0' && text[at] <= '9'; };
    for (; isDigit(i); ++i)
        digits += text[i];
    // Each digit after the point lowers the exponent by one: "1.25" becomes the digits 125 with
    // exponent -2.
    if (i < text.size() && text[i] == '.')
        for (++i; isDigit(i); ++i, --exponent)
            digits += text[i];
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        const bool negativeExponent = i < text.size() && text[i] == '-';
        if (i < text.size() && (text[i] == '-' || text[i] == '+'))
            ++i;
        // Far beyond the range either way: more digits change nothing.
        constexpr std::int64_t kFarOut = std::int64_t(1) << 60;
        std::int64_t written = 0;
        // Holding the written exponent at 2^60 keeps the multiplication and the sum below within
        // 64 bits.
        for (; isDigit(i); ++i)
            written = written <= kFarOut / 10 ? std::min(kFarOut, written * 10 + (text[i] - '0')) : kFarOut;
        exponent += negativeExponent ? -written : written;
    }
    const std::optional<ExtendedBits> bits = readDecimal(negative, digits, exponent);
    if (!bits)
        return std::nullopt;
    return fromExtendedBits(*bits);
}

} // namespace core
