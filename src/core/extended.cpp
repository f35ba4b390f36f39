#include "core/extended.h"

#include <array>
#include <limits>

namespace core {

void throwDivisionFault(Extended dividend)
{
    if (dividend == 0 || isNaN(dividend))
        throw InvalidOperationError();
    throw DivisionByZeroError();
}

void throwOverflow() { throw OverflowError(); }

void throwInvalidOperation() { throw InvalidOperationError(); }

#ifndef MIXOLANT_NATIVE_EXTENDED

namespace mp = boost::multiprecision;

const char* extendedKind() { return "software"; }

Extended decimalConstant(std::uint64_t digits, int scale)
{
    std::uint64_t power = 1;
    for (int i = 0; i < scale; ++i)
        power *= 10;
    return Extended(digits) / Extended(power);
}

bool isFinite(Extended x) { return mp::isfinite(x.number()); }
bool isNaN(Extended x) { return mp::isnan(x.number()); }
Extended abs(Extended x) { return Extended(mp::abs(x.number())); }
Extended copySign(Extended magnitude, Extended sign)
{
    return mp::signbit(magnitude.number()) == mp::signbit(sign.number()) ? magnitude : -magnitude;
}
Extended floor(Extended x) { return Extended(mp::floor(x.number())); }
Extended ceil(Extended x) { return Extended(mp::ceil(x.number())); }
Extended scaleByPowerOfTwo(Extended x, int exponent) { return Extended(mp::ldexp(x.number(), exponent)); }
Extended splitPowerOfTwo(Extended x, int* exponent) { return Extended(mp::frexp(x.number(), exponent)); }
Extended sqrt(Extended x) { return Extended(mp::sqrt(x.number())); }

Extended roundToEven(Extended x)
{
    if (!isFinite(x))
        return x;
    const Extended down = floor(x);
    const Extended fraction = x - down; // exact
    const Extended half = Extended(1) / 2;
    Extended rounded = down;
    if (fraction > half || (fraction == half && floor(down / 2) * 2 != down))
        rounded = down + 1;
    return rounded == 0 ? copySign(rounded, x) : rounded; // -0.3 gives -0, as on x87
}

bool fitsDouble(Extended value)
{
    // The smallest magnitude that rounds to infinity: halfway between the largest double and
    // 2^1024 (a tie, which goes to the even neighbour 2^1024).
    static const Extended overflowThreshold = scaleByPowerOfTwo(Extended((std::uint64_t(1) << 54) - 1), 970);
    return abs(value) < overflowThreshold;
}

#endif

namespace {

// ln 2 split so that k × kLn2High is exact for every k an exponent can take, and 1 / ln 2.
const Extended kLn2High = scaleByPowerOfTwo(Extended(std::uint64_t(0xB17217F7D1CF)), -48);
const Extended kLn2Low = scaleByPowerOfTwo(Extended(std::uint64_t(0xF35793C7673007E6)), -113);
const Extended kInverseLn2 = scaleByPowerOfTwo(Extended(std::uint64_t(0xB8AA3B295C17F0BC)), -63);

Extended infinity() { return Extended(std::numeric_limits<double>::infinity()); }

} // namespace

Extended exp(Extended x)
{
    if (isNaN(x))
        return x;
    if (x > 11357) // beyond the largest extended value
        return infinity();
    if (x < -11400) // below the smallest
        return Extended(0);
    // x = k ln 2 + r with |r| <= ln 2 / 2; exp(r) by its Taylor series to r^18 / 18!, well below the
    // last bit for such r.
    const Extended k = roundToEven(x * kInverseLn2);
    const Extended r = (x - k * kLn2High) - k * kLn2Low;
    constexpr int kTerms = 18;
    static const auto coefficients = [] {
        std::array<Extended, kTerms + 1> c{}; // c[n] = 1 / n!
        c[0] = 1;
        for (int n = 1; n <= kTerms; ++n)
            c[n] = c[n - 1] / n;
        return c;
    }();
    Extended tail = coefficients[kTerms];
    for (int n = kTerms - 1; n >= 1; --n)
        tail = tail * r + coefficients[n];
    return scaleByPowerOfTwo(1 + r * tail, static_cast<int>(static_cast<double>(k)));
}

Extended log(Extended x)
{
    if (isNaN(x) || x < 0)
        return Extended(std::numeric_limits<double>::quiet_NaN());
    if (x == 0)
        return -infinity();
    if (!isFinite(x))
        return x;
    // x = m 2^e with m in [sqrt(1/2), sqrt(2)); log m = 2 atanh(s), s = (m - 1) / (m + 1), |s| < 0.172,
    // by its series to s^29 / 29.
    int e = 0;
    Extended m = splitPowerOfTwo(x, &e);
    static const Extended sqrtHalf = decimalConstant(7071067811865475244ULL, 19);
    if (m < sqrtHalf) {
        m = m * 2;
        --e;
    }
    const Extended s = (m - 1) / (m + 1);
    const Extended s2 = s * s;
    constexpr int kTerms = 14;
    Extended series = Extended(1) / (2 * kTerms + 1);
    for (int n = kTerms - 1; n >= 1; --n)
        series = series * s2 + Extended(1) / (2 * n + 1);
    const Extended logM = 2 * s + 2 * (s * s2 * series);
    return Extended(e) * kLn2High + (Extended(e) * kLn2Low + logM);
}

Extended cbrt(Extended x)
{
    if (x == 0 || !isFinite(x))
        return x;
    // |x| = m 2^(3q) with m in [1/2, 4); Newton's steps y <- (2y + m / y^2) / 3 from y = 1 reach the
    // last bit in seven, the eighth settles it.
    int e = 0;
    Extended m = splitPowerOfTwo(abs(x), &e);
    int q = e / 3, rest = e % 3;
    if (rest < 0) {
        rest += 3;
        --q;
    }
    m = scaleByPowerOfTwo(m, rest);
    Extended y = 1;
    for (int i = 0; i < 8; ++i)
        y = (2 * y + m / (y * y)) / 3;
    return copySign(scaleByPowerOfTwo(y, q), x);
}

Extended pow(Extended x, Extended y) { return exp(y * log(x)); }

ExtendedBits extendedBits(Extended x)
{
    ExtendedBits bits;
    bits.negative = copySign(1, x) < 0;
    if (x == 0)
        return bits;
    int exponent = 0;
    // |x| = m 2^exponent with m in [1/2, 1): m 2^64 is the significand, a whole number below 2^64.
    const Extended m = splitPowerOfTwo(abs(x), &exponent);
    const Extended high = scaleByPowerOfTwo(m, 32);               // m 2^32 = h + l / 2^32
    const Extended wholeHigh = floor(high);                       // h < 2^32, exact in a double
    const Extended low = scaleByPowerOfTwo(high - wholeHigh, 32); // l < 2^32
    bits.significand = (std::uint64_t(static_cast<double>(wholeHigh)) << 32) | std::uint64_t(static_cast<double>(low));
    bits.exponent = exponent - 64;
    return bits;
}

Extended fromExtendedBits(const ExtendedBits& bits)
{
    const Extended magnitude = scaleByPowerOfTwo(Extended(bits.significand), bits.exponent);
    return bits.negative ? -magnitude : magnitude;
}

} // namespace core
