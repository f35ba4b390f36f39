#include "core/decimalconversion.h"

#include <boost/multiprecision/cpp_int.hpp>

#include <algorithm>
#include <array>
#include <cassert>
#include <cstring>
#include <limits>
#include <string>

namespace core {

namespace {

__extension__ typedef unsigned __int128 UInt128; // __extension__: ISO C++ has no 128-bit integer
using boost::multiprecision::cpp_int;

// 5^0 .. 5^27, each below 2^63.
constexpr std::array<std::uint64_t, 28> kPowersOfFive = [] {
    std::array<std::uint64_t, 28> powers{};
    powers[0] = 1;
    for (std::size_t i = 1; i < powers.size(); ++i)
        powers[i] = powers[i - 1] * 5;
    return powers;
}();

// 10^0 .. 10^38, each below 2^127.
constexpr std::array<UInt128, 39> kPowersOfTen = [] {
    std::array<UInt128, 39> powers{};
    powers[0] = 1;
    for (std::size_t i = 1; i < powers.size(); ++i)
        powers[i] = powers[i - 1] * 10;
    return powers;
}();

// Every halfway point between two neighbouring 64-bit values at or above 10^-4932 has at most
// 11517 significant decimal digits (the longest is (2^65 - 1) × 2^-16448 = (2^65 - 1) × 5^16448 ×
// 10^-16448). A text with more digits is cut to this many and a 1 put after them: the full and
// the cut value then lie strictly between the same two numbers of this many digits, which no
// halfway point and no limit of the range lies between, so both round alike.
constexpr std::size_t kMaxSignificantDigits = 11520;

// A value in [10^(magnitude - 1), 10^magnitude) overflows from this magnitude on (10^4933 is
// beyond the largest value, 1.19e4932) ...
constexpr std::int64_t kOverflowingMagnitude = 4934;
// ... and is zero up to this one (below 10^-4932, far under the smallest normal, 3.36e-4932).
constexpr std::int64_t kZeroMagnitude = -4932;

int bitLength(UInt128 x)
{
    const auto high = std::uint64_t(x >> 64);
    const auto low = std::uint64_t(x);
    if (high)
        return 128 - __builtin_clzll(high);
    return low ? 64 - __builtin_clzll(low) : 0;
}

// a + b, held at the largest std::int64_t (b is a count of digits).
std::int64_t saturatingAdd(std::int64_t a, std::size_t b)
{
    constexpr auto max = std::numeric_limits<std::int64_t>::max();
    const auto addend = std::int64_t(std::min<std::uint64_t>(b, max));
    return a > 0 && addend > max - a ? max : a + addend;
}

// n × 2^binaryExponent rounded to 64 bits, to nearest with ties to even. inexact says that the
// exact value lies a little above n × 2^binaryExponent (something non-zero was cut below n's last
// bit); it needs n to have more than 64 bits, so that its last bit is below the rounding point.
std::optional<ExtendedBits> roundToExtended(bool negative, UInt128 n, std::int64_t binaryExponent, bool inexact)
{
    const int length = bitLength(n);
    std::uint64_t significand = 0;
    if (length <= 64) {
        assert(!inexact);
        significand = std::uint64_t(n) << (64 - length);
        binaryExponent -= 64 - length;
    } else {
        const int cut = length - 64;
        significand = std::uint64_t(n >> cut);
        const UInt128 rest = n & ((UInt128(1) << cut) - 1);
        const UInt128 half = UInt128(1) << (cut - 1);
        binaryExponent += cut;
        if (rest > half || (rest == half && (inexact || (significand & 1)))) {
            if (++significand == 0) {
                significand = std::uint64_t(1) << 63;
                ++binaryExponent;
            }
        }
    }
    if (binaryExponent > ExtendedBits::kMaxExponent)
        return std::nullopt;
    if (binaryExponent < ExtendedBits::kMinExponent)
        return ExtendedBits{negative, 0, 0};
    return ExtendedBits{negative, significand, std::int32_t(binaryExponent)};
}

// The same for a big n: its top 128 bits, the rest folded into inexact.
std::optional<ExtendedBits> roundToExtended(bool negative, const cpp_int& n, std::int64_t binaryExponent, bool inexact)
{
    const auto length = std::int64_t(msb(n)) + 1;
    const std::int64_t cut = std::max<std::int64_t>(0, length - 128);
    inexact = inexact || (cut > 0 && std::int64_t(lsb(n)) < cut);
    const cpp_int top = n >> std::size_t(cut);
    const auto high = static_cast<std::uint64_t>(top >> 64);
    const auto low = static_cast<std::uint64_t>(top & std::numeric_limits<std::uint64_t>::max());
    return roundToExtended(negative, UInt128(high) << 64 | low, binaryExponent + cut, inexact);
}

std::uint64_t parseSmall(std::string_view digits)
{
    std::uint64_t value = 0;
    for (const char c : digits)
        value = value * 10 + std::uint64_t(c - '0');
    return value;
}

cpp_int parseBig(std::string_view digits)
{
    cpp_int value;
    constexpr std::size_t kChunk = 19;
    for (std::size_t i = 0; i < digits.size(); i += kChunk) {
        const std::string_view chunk = digits.substr(i, kChunk);
        value *= static_cast<std::uint64_t>(kPowersOfTen[chunk.size()]);
        value += parseSmall(chunk);
    }
    return value;
}

// floor(log10(2^e)) for |e| <= 16600 (1292913986 / 2^32 is log10(2) less 1.2e-10, which leaves
// every floor in that range unchanged).
int floorLog10OfPowerOfTwo(int e)
{
    const std::int64_t scaled = std::int64_t(e) * 1292913986;
    return int(scaled >= 0 ? scaled / (std::int64_t(1) << 32) : -((-scaled - 1) / (std::int64_t(1) << 32)) - 1);
}

// The integer nearest to significand × 2^twos × 5^fives (ties to even), when it can be computed in
// 128 bits; fives may be negative (a division), twos too.
std::optional<UInt128> roundedProductFast(std::uint64_t significand, int twos, int fives)
{
    UInt128 numerator = significand;
    UInt128 denominator = 1;
    if (fives >= 0) {
        if (fives >= int(kPowersOfFive.size()))
            return std::nullopt;
        numerator *= kPowersOfFive[std::size_t(fives)]; // below 2^127
    } else {
        if (-fives >= int(kPowersOfTen.size()))
            return std::nullopt;
        denominator = kPowersOfTen[std::size_t(-fives)] >> -fives; // 5^-fives
    }
    if (twos >= 0) {
        if (bitLength(numerator) + twos > 128)
            return std::nullopt;
        numerator <<= twos;
    } else {
        if (bitLength(denominator) - twos > 127)
            return std::nullopt;
        denominator <<= -twos;
    }
    UInt128 quotient = 0;
    UInt128 remainder = 0;
    if (fives >= 0) { // the denominator is a power of two
        quotient = twos >= 0 ? numerator : numerator >> -twos;
        remainder = numerator & (denominator - 1);
    } else {
        quotient = numerator / denominator;
        remainder = numerator % denominator;
    }
    const UInt128 rest = denominator - remainder;
    if (remainder > rest || (remainder == rest && (quotient & 1)))
        ++quotient;
    return quotient;
}

cpp_int roundedProduct(std::uint64_t significand, int twos, int fives)
{
    cpp_int numerator = significand;
    cpp_int denominator = 1;
    if (fives >= 0)
        numerator *= pow(cpp_int(5), unsigned(fives));
    else
        denominator = pow(cpp_int(5), unsigned(-fives));
    if (twos >= 0)
        numerator <<= twos;
    else
        denominator <<= -twos;
    cpp_int quotient;
    cpp_int remainder;
    divide_qr(numerator, denominator, quotient, remainder);
    const cpp_int rest = denominator - remainder;
    if (remainder > rest || (remainder == rest && bit_test(quotient, 0)))
        ++quotient;
    return quotient;
}

// The last count decimal digits of n, with leading zeros.
void writeDigits(UInt128 n, char* digits, int count)
{
    int i = count;
    for (; i > 0 && (n >> 64); n /= 10)
        digits[--i] = char('0' + int(n % 10));
    for (auto small = std::uint64_t(n); i > 0; small /= 10)
        digits[--i] = char('0' + int(small % 10));
}

} // namespace

std::optional<ExtendedBits> readDecimal(bool negative, std::string_view digits, std::int64_t exponent)
{
    const std::size_t first = digits.find_first_not_of('0');
    if (first == std::string_view::npos)
        return ExtendedBits{negative, 0, 0};
    const std::size_t last = digits.find_last_not_of('0');
    const std::string_view significant = digits.substr(first, last + 1 - first);
    // value = significant × 10^exponent (trailing zeros moved into the exponent)
    exponent = saturatingAdd(exponent, digits.size() - 1 - last);

    // A short text with a small exponent, as typed: the value as a 128-bit integer times a power of
    // two, or a quotient with at least 65 bits and a remainder.
    if (significant.size() <= 19 && exponent >= -27 && exponent <= 27) {
        const std::uint64_t value = parseSmall(significant);
        if (exponent >= 0) // value × 5^e × 2^e; below 2^64 × 2^63
            return roundToExtended(negative, UInt128(value) * kPowersOfFive[std::size_t(exponent)], exponent, false);
        const std::uint64_t divisor = kPowersOfFive[std::size_t(-exponent)]; // below 2^63
        const int shift = 128 - bitLength(value);
        const UInt128 numerator = UInt128(value) << shift; // at least 2^127
        return roundToExtended(negative, numerator / divisor, exponent - shift, numerator % divisor != 0);
    }

    // The value lies in [10^(magnitude - 1), 10^magnitude).
    const std::int64_t magnitude = saturatingAdd(exponent, significant.size());
    if (magnitude >= kOverflowingMagnitude)
        return std::nullopt;
    if (magnitude <= kZeroMagnitude)
        return ExtendedBits{negative, 0, 0};

    // Exact arithmetic on at most kMaxSignificantDigits + 1 digits; the last digit of
    // `significant` is not zero, so a cut always drops something non-zero.
    const bool cut = significant.size() > kMaxSignificantDigits;
    const std::string_view kept = cut ? significant.substr(0, kMaxSignificantDigits) : significant;
    cpp_int value = parseBig(kept);
    auto decimalExponent = int(magnitude - std::int64_t(kept.size()));
    if (cut) {
        value = value * 10 + 1;
        --decimalExponent;
    }
    if (decimalExponent >= 0) {
        value *= pow(cpp_int(5), unsigned(decimalExponent));
        return roundToExtended(negative, value, decimalExponent, false);
    }
    // value × 2^shift / 5^-e with at least 66 bits, times 2^(e - shift)
    const cpp_int divisor = pow(cpp_int(5), unsigned(-decimalExponent));
    const int shift = std::max(0, int(msb(divisor)) - int(msb(value)) + 66);
    value <<= shift;
    cpp_int quotient;
    cpp_int remainder;
    divide_qr(value, divisor, quotient, remainder);
    return roundToExtended(negative, quotient, std::int64_t(decimalExponent) - shift, remainder != 0);
}

DecimalDigits writeDecimal(const ExtendedBits& value, int significantDigits)
{
    assert(significantDigits >= 1 && significantDigits <= DecimalDigits::kMaxDigits);
    significantDigits = std::clamp(significantDigits, 1, DecimalDigits::kMaxDigits);
    DecimalDigits result;
    result.count = significantDigits;
    if (value.significand == 0) {
        std::memset(result.digits, '0', std::size_t(significantDigits));
        return result;
    }
    assert(value.significand >> 63);

    // The value lies in [2^(63 + e), 2^(64 + e)): floor(log10(value)) is this or one more.
    int decimalExponent = floorLog10OfPowerOfTwo(63 + value.exponent);
    for (;;) {
        // value / 10^scale, rounded to an integer: the digits when it is below 10^significantDigits.
        const int scale = decimalExponent - significantDigits + 1;
        const int twos = value.exponent - scale;
        const int fives = -scale;
        if (significantDigits < int(kPowersOfTen.size())) {
            if (const std::optional<UInt128> rounded = roundedProductFast(value.significand, twos, fives)) {
                const UInt128 limit = kPowersOfTen[std::size_t(significantDigits)];
                if (*rounded < limit) {
                    writeDigits(*rounded, result.digits, significantDigits);
                    result.exponent = decimalExponent;
                    return result;
                }
                if (*rounded == limit) { // rounded up to the next power of ten
                    writeDigits(*rounded / 10, result.digits, significantDigits);
                    result.exponent = decimalExponent + 1;
                    return result;
                }
                ++decimalExponent; // the value has one digit more than estimated
                continue;
            }
        }
        const cpp_int rounded = roundedProduct(value.significand, twos, fives);
        const std::string text = rounded.str();
        if (int(text.size()) == significantDigits || text.find_first_not_of('0', 1) == std::string::npos) {
            std::memcpy(result.digits, text.data(), std::size_t(significantDigits));
            result.exponent = decimalExponent + int(text.size()) - significantDigits;
            return result;
        }
        ++decimalExponent;
    }
}

} // namespace core
