#pragma once

#include "core/errors.h"

#include <limits>

namespace core {

// Formulas are evaluated in x87 extended precision and rounded to double when stored.
using Extended = long double;
static_assert(std::numeric_limits<Extended>::digits == 64,
              "the calculators need long double with a 64-bit significand (x86-64 GCC or Clang)");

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
inline bool fitsDouble(Extended value)
{
    // The smallest magnitude that rounds to infinity: halfway between the largest double and
    // 2^1024 (a tie, which goes to the even neighbour 2^1024).
    constexpr Extended overflowThreshold = 0x1.fffffffffffff8p1023L;
    return __builtin_fabsl(value) < overflowThreshold;
}

// Rounds an extended value to the double that is stored in a model; a value beyond the
// double range raises the overflow error, a NaN the invalid-operation error.
inline double storeDouble(Extended value)
{
    if (__builtin_expect(!fitsDouble(value), 0)) {
        if (value != value)
            throwInvalidOperation();
        throwOverflow();
    }
    return static_cast<double>(value);
}

} // namespace core
