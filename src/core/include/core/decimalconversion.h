#pragma once

#include "core/extendedbits.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

// Decimal text to x87 extended values and back, in integer arithmetic only, so that every platform
// reads and shows exactly what the x87 build does. Both directions round the exact value once, to
// nearest with ties to even.
namespace core {

// The value (-1)^negative × digits × 10^exponent rounded to a 64-bit significand, to nearest with
// ties to even, as if the exponent range were unbounded; within the normal range that is what
// strtold gives on x87.
// - digits: ASCII '0'..'9' only (the caller has checked), any number of them, leading zeros
//   allowed; none reads as zero. The result is exact however many there are.
// - exponent: the caller saturates it at the limits of std::int64_t; a text's exponent too large
//   to hold means the same as the limit.
// - std::nullopt: the rounded magnitude exceeds the largest finite value (2^64 - 1) × 2^16320
//   (about 1.19e4932).
// - A rounded magnitude below the smallest normal 2^-16382 (about 3.36e-4932) gives zero with the
//   sign given: no subnormals, where strtold would give one. Zero digits give zero with that sign.
std::optional<ExtendedBits> readDecimal(bool negative, std::string_view digits, std::int64_t exponent);

// A value's magnitude as significant decimal digits: text() is "ddd…", digits[0] stands for
// 10^exponent (the "d.ddd…e±x" of %e without point and sign).
struct DecimalDigits {
    static constexpr int kMaxDigits = 40;
    char digits[kMaxDigits];
    int count = 0;
    int exponent = 0;

    std::string_view text() const { return {digits, std::size_t(count)}; }
};

// The exact value of |value| rounded to significantDigits (1 to 40) significant decimal digits,
// to nearest with ties to even: the same digits and exponent as glibc's
// printf("%.*Le", significantDigits - 1, x) of the x87 value. The first digit is not zero, except
// for a zero value, which gives only '0' digits and exponent 0. The sign is value.negative.
DecimalDigits writeDecimal(const ExtendedBits& value, int significantDigits);

} // namespace core
