#pragma once

// x87 extended precision in software, for machines whose long double is another format: a 64-bit
// significand and a 15-bit exponent, every operation rounded once to nearest with ties to even, as
// the x87 unit rounds. Built on Boost.Multiprecision 1.81 (its binary float with exactly these
// bounds; 1.74 misrounds sums of numbers 65 binary orders apart). Subnormals are not held: the
// calculators never come near them.
//
// Every operation goes through this type: an int or a double on either side is converted first
// (exactly), so that "1 - x" rounds, and signs its zero, as x87 does.

#include <boost/multiprecision/cpp_bin_float.hpp>

#include <cstdint>
#include <type_traits>

namespace core {

class SoftwareExtended {
public:
    using Number =
        boost::multiprecision::number<boost::multiprecision::cpp_bin_float<64, boost::multiprecision::digit_base_2,
                                                                           void, std::int16_t, -16382, 16383>,
                                      boost::multiprecision::et_off>;

    SoftwareExtended() = default;
    SoftwareExtended(double value) : m_value(value) {}
    template <class Integer, std::enable_if_t<std::is_integral_v<Integer>, int> = 0>
    SoftwareExtended(Integer value) : m_value(value)
    {}
    explicit SoftwareExtended(const Number& value) : m_value(value) {}

    // Rounded to nearest with ties to even; beyond the double range an infinity.
    explicit operator double() const { return m_value.convert_to<double>(); }

    const Number& number() const { return m_value; }

    SoftwareExtended operator-() const { return SoftwareExtended(-m_value); }
    SoftwareExtended operator+() const { return *this; }

    friend SoftwareExtended operator+(const SoftwareExtended& a, const SoftwareExtended& b)
    {
        return SoftwareExtended(a.m_value + b.m_value);
    }
    friend SoftwareExtended operator-(const SoftwareExtended& a, const SoftwareExtended& b)
    {
        return SoftwareExtended(a.m_value - b.m_value);
    }
    friend SoftwareExtended operator*(const SoftwareExtended& a, const SoftwareExtended& b)
    {
        return SoftwareExtended(a.m_value * b.m_value);
    }
    friend SoftwareExtended operator/(const SoftwareExtended& a, const SoftwareExtended& b)
    {
        return SoftwareExtended(a.m_value / b.m_value);
    }
    SoftwareExtended& operator+=(const SoftwareExtended& b) { return *this = *this + b; }
    SoftwareExtended& operator-=(const SoftwareExtended& b) { return *this = *this - b; }
    SoftwareExtended& operator*=(const SoftwareExtended& b) { return *this = *this * b; }
    SoftwareExtended& operator/=(const SoftwareExtended& b) { return *this = *this / b; }

    friend bool operator==(const SoftwareExtended& a, const SoftwareExtended& b) { return a.m_value == b.m_value; }
    friend bool operator!=(const SoftwareExtended& a, const SoftwareExtended& b) { return a.m_value != b.m_value; }
    friend bool operator<(const SoftwareExtended& a, const SoftwareExtended& b) { return a.m_value < b.m_value; }
    friend bool operator<=(const SoftwareExtended& a, const SoftwareExtended& b) { return a.m_value <= b.m_value; }
    friend bool operator>(const SoftwareExtended& a, const SoftwareExtended& b) { return a.m_value > b.m_value; }
    friend bool operator>=(const SoftwareExtended& a, const SoftwareExtended& b) { return a.m_value >= b.m_value; }

private:
    Number m_value;
};

} // namespace core
