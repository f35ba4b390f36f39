#pragma once

#include "core/extended.h"

#include <optional>
#include <string>
#include <string_view>

namespace core {

// "%.Nf" with '.' as the separator: the value rounded to 18 significant digits, then half away from
// zero at the last decimal shown; no thousands separator and never a minus sign on a result that
// reads as zero. Not a finite value raises the invalid-operation error.
std::string formatFixedAscii(Extended value, int decimals);

// A decimal number "[+-]digits[.digits][e[+-]digits]" as a checked text holds it, rounded once to
// extended precision, to nearest with ties to even (core::readDecimal: below the smallest normal
// value it reads as zero). Nothing when it lies beyond the extended range.
std::optional<Extended> readDecimalAscii(std::string_view text);

} // namespace core
