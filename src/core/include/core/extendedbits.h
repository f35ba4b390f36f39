#pragma once

#include <cstdint>

namespace core {

// A finite x87 extended value taken apart: (-1)^negative × significand × 2^exponent. A non-zero
// value is normal: its significand has the top bit set and its exponent runs from -16445
// (2^63 × 2^-16445 = 2^-16382, the smallest normal) to 16320 ((2^64 - 1) × 2^16320, the largest
// finite value). Zero has significand 0 and exponent 0, with either sign. Subnormals, infinities
// and NaNs are not held: the core never comes near the first and raises an error before the others.
struct ExtendedBits {
    bool negative = false;
    std::uint64_t significand = 0;
    std::int32_t exponent = 0;

    static constexpr std::int32_t kMinExponent = -16445;
    static constexpr std::int32_t kMaxExponent = 16320;
};

inline bool operator==(const ExtendedBits& a, const ExtendedBits& b)
{
    return a.negative == b.negative && a.significand == b.significand && a.exponent == b.exponent;
}
inline bool operator!=(const ExtendedBits& a, const ExtendedBits& b) { return !(a == b); }

} // namespace core
