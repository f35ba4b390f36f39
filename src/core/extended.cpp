#include "core/extended.h"

namespace core {

void throwDivisionFault(Extended dividend)
{
    if (dividend == 0 || dividend != dividend)
        throw InvalidOperationError();
    throw DivisionByZeroError();
}

void throwOverflow() { throw OverflowError(); }

void throwInvalidOperation() { throw InvalidOperationError(); }

} // namespace core
