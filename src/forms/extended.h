#pragma once

#include <limits>

namespace forms {

// Formulas are evaluated in x87 extended precision and rounded to double when stored.
using Extended = long double;
static_assert(std::numeric_limits<Extended>::digits == 64,
              "the calculators need long double with a 64-bit significand (x86-64 GCC or Clang)");

// n / d in extended precision; d == 0 raises the division error (or the invalid-operation
// error for 0 / 0) instead of producing an infinity or a NaN.
Extended checkedQuotient(Extended n, Extended d);

// Rounds an extended value to the double that is stored in a model; a value beyond the
// double range raises the overflow error, a NaN the invalid-operation error.
double storeDouble(Extended value);

} // namespace forms
