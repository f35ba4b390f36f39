#include "reference_arithmetic.h"

#include <cmath>
#include <cstring>
#include <sstream>

namespace reference {

namespace {

// value = significand * 2^exponent with a 64-bit significand whose top bit is set (value != 0).
struct Binary {
    bool negative = false;
    std::uint64_t significand = 0;
    int exponent = 0;
};

Binary decompose(const Real& value)
{
    Binary b;
    if (value == 0)
        return b;
    b.negative = value < 0;
    int e = 0;
    const Real fraction = boost::multiprecision::frexp(boost::multiprecision::abs(value), &e); // [0.5, 1)
    const Real scaled = boost::multiprecision::ldexp(fraction, 64);                            // an integer < 2^64
    b.significand = scaled.convert_to<std::uint64_t>();
    b.exponent = e - 64;
    return b;
}

} // namespace

Real literal(const char* decimal) { return Real(decimal); }

std::optional<double> toDouble(const Real& value)
{
    if (boost::multiprecision::isnan(value) || boost::multiprecision::isinf(value))
        return std::nullopt;
    if (value == 0)
        return value < 0 ? -0.0 : 0.0;
    const Binary b = decompose(value);
    // The double's quantum at this magnitude: 2^(top bit - 52), never below 2^-1074 (subnormals).
    const int top = b.exponent + 63;
    const int quantum = std::max(top - 52, -1074);
    const int dropped = quantum - b.exponent; // >= 11
    std::uint64_t kept = 0;
    bool roundUp = false;
    if (dropped >= 65) {
        kept = 0; // below half the smallest subnormal
    } else if (dropped == 64) {
        kept = 0;
        const std::uint64_t half = std::uint64_t(1) << 63;
        roundUp = b.significand > half; // a tie rounds to the even 0
    } else {
        kept = b.significand >> dropped;
        const std::uint64_t rest = b.significand & ((std::uint64_t(1) << dropped) - 1);
        const std::uint64_t half = std::uint64_t(1) << (dropped - 1);
        roundUp = rest > half || (rest == half && (kept & 1));
    }
    if (roundUp)
        ++kept; // may carry into 2^53: still exact in a double
    const double magnitude = std::ldexp(static_cast<double>(kept), quantum);
    if (std::isinf(magnitude))
        return std::nullopt;
    return b.negative ? -magnitude : magnitude;
}

bool sameBits(const Real& value, long double native)
{
    // x86-64 long double: 64-bit significand (explicit top bit), then 15 exponent bits and the sign.
    unsigned char bytes[sizeof(long double)];
    std::memcpy(bytes, &native, sizeof bytes);
    std::uint64_t significand = 0;
    std::memcpy(&significand, bytes, 8);
    const unsigned signAndExponent = bytes[8] | (unsigned(bytes[9]) << 8);
    const bool negative = signAndExponent & 0x8000;
    const int biased = int(signAndExponent & 0x7fff);
    const Binary b = decompose(value);
    if (significand == 0)
        return value == 0;
    return b.negative == negative && b.significand == significand && b.exponent == biased - 16383 - 63;
}

std::string bitsText(const Real& value)
{
    const Binary b = decompose(value);
    std::ostringstream out;
    out << (b.negative ? "-" : "") << "0x" << std::hex << b.significand << std::dec << "p" << b.exponent;
    return out.str();
}

} // namespace reference
