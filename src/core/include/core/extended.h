#pragma once

#include "core/errors.h"
#include "core/extendedbits.h"

#include <cfloat>
#include <cstdint>

// The calculators evaluate their formulas in x87 extended precision (a 64-bit significand, a
// 15-bit exponent, every operation rounded to nearest with ties to even) and round each result to
// double when they store it. Where the compiler's long double is that format (x86-64 with GCC or
// Clang, mingw-w64) it is used as it is; elsewhere, or when MIXOLANT_SOFTWARE_EXTENDED is defined,
// a software type with the same rounding takes its place, so that every machine shows the same
// digits. Code that computes in Extended uses only +, -, *, /, comparisons, the conversions to and
// from double and integers, and the functions below: nothing else is the same on every machine.
#if !defined(MIXOLANT_SOFTWARE_EXTENDED) && LDBL_MANT_DIG == 64 && LDBL_MAX_EXP == 16384
#define MIXOLANT_NATIVE_EXTENDED 1
#else
#include "core/softwareextended.h"
#endif

namespace core {

#ifdef MIXOLANT_NATIVE_EXTENDED
using Extended = long double;
#else
using Extended = SoftwareExtended;
#endif

// Which of the two this build computes with ("x87" or "software"), for reports.
const char* extendedKind();

// Constants of type Extended: worked out by the compiler where Extended is long double, at start-up
// otherwise.
#ifdef MIXOLANT_NATIVE_EXTENDED
#define CORE_EXTENDED_CONSTEXPR constexpr
#else
#define CORE_EXTENDED_CONSTEXPR const
#endif

// digits × 10^-scale, rounded once (the quotient of two exact numbers, so the same value the
// compiler gives the literal on x87): decimalConstant(16, 2) is 0.16. scale from 0 to 19.
#ifdef MIXOLANT_NATIVE_EXTENDED
constexpr Extended decimalConstant(std::uint64_t digits, int scale)
{
    long double power = 1;
    for (int i = 0; i < scale; ++i)
        power *= 10;
    return static_cast<long double>(digits) / power;
}
#else
Extended decimalConstant(std::uint64_t digits, int scale);
#endif

// Exact operations.
bool isFinite(Extended x);
bool isNaN(Extended x);
Extended abs(Extended x);
Extended copySign(Extended magnitude, Extended sign);
Extended floor(Extended x);
Extended ceil(Extended x);
// To the nearest whole number, ties to even.
Extended roundToEven(Extended x);
// x × 2^exponent (exact while the result stays in the normal range).
Extended scaleByPowerOfTwo(Extended x, int exponent);
// x = m × 2^exponent with 0.5 <= |m| < 1 (x finite and not zero).
Extended splitPowerOfTwo(Extended x, int* exponent);

// Correctly rounded.
Extended sqrt(Extended x);

// Computed from the operations above in the same order everywhere, so that they give the same
// bits on every machine; within a few units of the last place (64 bits).
Extended exp(Extended x);
Extended log(Extended x); // x > 0
Extended cbrt(Extended x);
Extended pow(Extended x, Extended y); // x > 0, as exp(y log x)

// The value of a finite x as integers, and back (exact both ways; a zero keeps its sign).
ExtendedBits extendedBits(Extended x);
Extended fromExtendedBits(const ExtendedBits& bits);

[[noreturn]] void throwDivisionFault(Extended dividend);
[[noreturn]] void throwOverflow();
[[noreturn]] void throwInvalidOperation();

// n / d in extended precision; d == 0 raises the division error (or the invalid-operation
// error for 0 / 0) instead of producing an infinity or a NaN. For finite operands that is the
// only way to a NaN; a quotient beyond the extended range is infinite and raises the overflow
// error where it is stored (storeDouble).
inline Extended checkedQuotient(Extended n, Extended d)
{
    if (__builtin_expect(d == 0, 0))
        throwDivisionFault(n);
    return n / d;
}

// Whether an extended value rounds to a finite double (false for a NaN too).
bool fitsDouble(Extended value);

// Rounds an extended value to the double that is stored in a model; a value beyond the double
// range raises the overflow error, a NaN the invalid-operation error.
inline double storeDouble(Extended value)
{
    if (__builtin_expect(!fitsDouble(value), 0)) {
        if (isNaN(value))
            throwInvalidOperation();
        throwOverflow();
    }
    return static_cast<double>(value);
}

#ifdef MIXOLANT_NATIVE_EXTENDED
inline const char* extendedKind() { return "x87"; }
inline bool isFinite(Extended x) { return __builtin_isfinite(x); }
inline bool isNaN(Extended x) { return __builtin_isnan(x); }
inline Extended abs(Extended x) { return __builtin_fabsl(x); }
inline Extended copySign(Extended magnitude, Extended sign) { return __builtin_copysignl(magnitude, sign); }
inline Extended floor(Extended x) { return __builtin_floorl(x); }
inline Extended ceil(Extended x) { return __builtin_ceill(x); }
inline Extended roundToEven(Extended x) { return __builtin_nearbyintl(x); } // the default mode: ties to even
inline Extended scaleByPowerOfTwo(Extended x, int exponent) { return __builtin_ldexpl(x, exponent); }
inline Extended splitPowerOfTwo(Extended x, int* exponent) { return __builtin_frexpl(x, exponent); }
inline Extended sqrt(Extended x) { return __builtin_sqrtl(x); }
inline bool fitsDouble(Extended value)
{
    // The smallest magnitude that rounds to infinity: halfway between the largest double and
    // 2^1024 (a tie, which goes to the even neighbour 2^1024).
    constexpr Extended overflowThreshold = 0x1.fffffffffffff8p1023L;
    return __builtin_fabsl(value) < overflowThreshold;
}
#endif

} // namespace core
