#pragma once

// An x87 long double taken apart into core::ExtendedBits and put together again, by its bytes: the
// fuzzers and tests that hold the decimal conversion against the C library (x86-64 only).
#include "core/extendedbits.h"

#include <cfloat>
#include <cstdint>
#include <cstring>

static_assert(LDBL_MANT_DIG == 64, "the decimal conversion fuzzers compare with x87 long double");

namespace x87 {

struct Fields {
    std::uint64_t significand;
    std::uint16_t biasedExponent; // 0 for zero and subnormals, 32767 for infinities and NaNs
    bool negative;
};

inline Fields fieldsOf(long double value)
{
    std::uint16_t signAndExponent = 0;
    Fields f{};
    std::memcpy(&f.significand, &value, 8);
    std::memcpy(&signAndExponent, reinterpret_cast<const char*>(&value) + 8, 2);
    f.biasedExponent = signAndExponent & 0x7fff;
    f.negative = signAndExponent >> 15;
    return f;
}

// A zero or normal value (its significand's top bit set) as ExtendedBits.
inline core::ExtendedBits bitsOf(long double value)
{
    const Fields f = fieldsOf(value);
    if (f.biasedExponent == 0)
        return core::ExtendedBits{f.negative, 0, 0};
    return core::ExtendedBits{f.negative, f.significand, f.biasedExponent - 16383 - 63};
}

inline long double fromBits(const core::ExtendedBits& bits)
{
    const auto biased = std::uint16_t(bits.significand ? bits.exponent + 63 + 16383 : 0);
    const auto signAndExponent = std::uint16_t(biased | (bits.negative ? 0x8000 : 0));
    long double value = 0;
    std::memcpy(&value, &bits.significand, 8);
    std::memcpy(reinterpret_cast<char*>(&value) + 8, &signAndExponent, 2);
    return value;
}

} // namespace x87
