#pragma once

#include <cstdint>

namespace core {

// A finite x87 extended value as integers: (-1)^negative × significand × 2^exponent. The
// significand has its top bit set (a normal value: exponent from -16445 to 16320) or is 0 (zero,
// exponent 0). Subnormals are not held: the calculators never come near them.
struct ExtendedBits {
    bool negative = false;
    std::uint64_t significand = 0;
    std::int32_t exponent = 0;
};

} // namespace core
