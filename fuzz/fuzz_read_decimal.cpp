// The decimal reader against glibc's strtold in the C locale, bit for bit. The first byte holds the
// sign, how the exponent is chosen and whether a run of zeros goes before the last digit (a digit
// far out, past the digits that are kept exactly); then two bytes of exponent, two of run length,
// and the digits (each byte modulo 10, counted from '0' so that a seed spells its digits). Below
// the smallest normal strtold rounds on the subnormal grid: there the value times 2^64, where
// strtold rounds to 64 bits, decides between zero and a normal.
#include "core/decimalconversion.h"
#include "support/x87bits.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <locale.h>
#include <optional>
#include <string>

namespace {

long double referenceRead(bool negative, const std::string& digits, std::int64_t exponent)
{
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    const std::string text =
        (negative ? "-" : "") + (digits.empty() ? std::string("0") : digits) + 'e' + std::to_string(exponent);
    return strtold_l(text.c_str(), nullptr, cLocale);
}

// The digits times 2^64, in decimal.
std::string timesTwoToThe64(std::string digits)
{
    for (int step = 0; step < 4; ++step) { // 2^16 at a time
        std::uint64_t carry = 0;
        for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
            const std::uint64_t x = std::uint64_t(*it - '0') * 65536 + carry;
            *it = char('0' + x % 10);
            carry = x / 10;
        }
        for (; carry; carry /= 10)
            digits.insert(digits.begin(), char('0' + carry % 10));
    }
    return digits;
}

// What the reader should give: strtold's value, or for a value at or below the smallest normal,
// strtold's 64-bit rounding of the value times 2^64, scaled back and flushed to zero below the
// smallest normal.
std::optional<core::ExtendedBits> expectedRead(bool negative, const std::string& digits, std::int64_t exponent)
{
    const long double value = referenceRead(negative, digits, exponent);
    if (std::isinf(value))
        return std::nullopt;
    if (std::fabs(value) > LDBL_MIN || digits.find_first_not_of('0') == std::string::npos)
        return x87::bitsOf(value);
    const core::ExtendedBits zero{negative, 0, 0};
    const long double scaled = referenceRead(negative, timesTwoToThe64(digits), exponent);
    if (!std::isnormal(scaled))
        return zero;
    core::ExtendedBits bits = x87::bitsOf(scaled);
    bits.exponent -= 64;
    return bits.exponent < core::ExtendedBits::kMinExponent ? zero : bits;
}

std::string describe(const std::optional<core::ExtendedBits>& bits)
{
    if (!bits)
        return "overflow";
    char text[64];
    std::snprintf(text, sizeof text, "%c0x%016llx * 2^%d", bits->negative ? '-' : '+',
                  static_cast<unsigned long long>(bits->significand), int(bits->exponent));
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 5)
        return 0;
    const bool negative = data[0] & 1;
    const int exponentMode = (data[0] >> 1) & 3;
    const bool zeroRun = data[0] & 8;
    const auto exponentBits = std::int16_t(data[1] | data[2] << 8);
    const std::size_t runLength = std::size_t(data[3] | data[4] << 8) % 16384;

    std::string digits;
    for (std::size_t i = 5; i < size; ++i)
        digits += char('0' + (data[i] + 2) % 10); // '0' (48) is 8 short of a multiple of 10
    if (zeroRun && !digits.empty())
        digits.insert(digits.size() - 1, runLength, '0');

    std::int64_t exponent = 0;
    switch (exponentMode) {
    case 0: // as typed
        exponent = std::int8_t(exponentBits) % 40;
        break;
    case 1: // first digit's place anywhere in the range and a little beyond
        exponent = exponentBits % 5000 - std::int64_t(digits.size());
        break;
    case 2:
        exponent = exponentBits;
        break;
    default: // near the saturated limits
        exponent = exponentBits >= 0 ? std::numeric_limits<std::int64_t>::max() - exponentBits
                                     : std::numeric_limits<std::int64_t>::min() - (exponentBits + 1);
        break;
    }

    const std::optional<core::ExtendedBits> actual = core::readDecimal(negative, digits, exponent);
    const std::optional<core::ExtendedBits> expected = expectedRead(negative, digits, exponent);
    if (describe(actual) != describe(expected)) {
        std::fprintf(stderr, "%s%s e%lld: %s, expected %s\n", negative ? "-" : "", digits.c_str(),
                     static_cast<long long>(exponent), describe(actual).c_str(), describe(expected).c_str());
        std::abort();
    }
    return 0;
}
