/*
 * Turns the infinities and NaNs that floating-point arithmetic yields silently into exceptions, so
 * a caller gets a finite number or an error.
 */
#include "forms/extended.h"

#include "forms/errors.h"

#include <cmath>

namespace forms {

Extended checkedQuotient(Extended n, Extended d)
{
    if (d == 0) {
        if (n == 0 || std::isnan(n))
            throw InvalidOperationError();
        throw DivisionByZeroError();
    }
    const Extended q = n / d;
    if (std::isnan(q))
        throw InvalidOperationError();
    if (std::isinf(q))
        throw OverflowError();
    return q;
}

double storeDouble(Extended value)
{
    if (std::isnan(value))
        throw InvalidOperationError();
    // Narrowing can overflow although the extended value is finite: 1e400 becomes infinity here.
    const double stored = static_cast<double>(value);
    if (std::isinf(stored))
        throw OverflowError();
    return stored;
}

} // namespace forms
