#pragma once

#include <boost/multiprecision/cpp_bin_float.hpp>
#include <boost/version.hpp>

#include <cstdint>
#include <optional>
#include <string>

// The reference's own arithmetic: binary floating point with a 64-bit significand and the x87
// extended exponent range, every operation rounded to nearest, ties to even. Boost before 1.81
// rounds some additions wrongly (operands 65 binary places apart), so older headers are refused.
static_assert(BOOST_VERSION >= 108100, "the reference needs Boost.Multiprecision 1.81 or later");

namespace reference {

using Real = boost::multiprecision::number<
    boost::multiprecision::cpp_bin_float<64, boost::multiprecision::digit_base_2, void, std::int16_t, -16382, 16383>,
    boost::multiprecision::et_off>;

// A decimal literal rounded once to 64 bits (the compiler does the same with a long double literal).
Real literal(const char* decimal);

// The value rounded to the nearest double, ties to even, by the reference's own bit arithmetic;
// nothing when it rounds beyond the double range (or is no number).
std::optional<double> toDouble(const Real& value);

// A double or an int taken over exactly.
inline Real exact(double value) { return Real(value); }

// Whether the reference's literal has the very bits of the compiler's long double literal
// (sign, 64-bit significand, exponent), read from the long double's memory.
bool sameBits(const Real& value, long double native);

// The value's exact binary form as text, for the report: "0x<significand>p<exponent>".
std::string bitsText(const Real& value);

} // namespace reference
