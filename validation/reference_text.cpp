/*
 * Writes a Real as decimal text using big integers only, so the two roundings are the only inexact
 * steps.
 */
#include "reference_text.h"

#include <boost/multiprecision/cpp_int.hpp>

namespace reference {

namespace {

using boost::multiprecision::cpp_int;

cpp_int powerOf(unsigned base, unsigned exponent) { return boost::multiprecision::pow(cpp_int(base), exponent); }

} // namespace

std::string fixedText(const Real& value, int decimals)
{
    const bool negative = value < 0;
    const Real magnitude = boost::multiprecision::abs(value);

    // magnitude = digits * 10^scale exactly: m 2^e is m 5^-e 10^e for e < 0.
    cpp_int digits = 0;
    int scale = 0;
    if (magnitude != 0) {
        int e = 0;
        const Real fraction = boost::multiprecision::frexp(magnitude, &e);
        // The fraction lies in [0.5, 1), so scaling by 2^64 makes a 64-bit significand a whole
        // number.
        const cpp_int m = boost::multiprecision::ldexp(fraction, 64).convert_to<cpp_int>();
        e -= 64;
        if (e >= 0) {
            digits = m << e;
        } else {
            digits = m * powerOf(5, unsigned(-e));
            scale = e;
        }
    }

    // 18 significant digits, ties to even.
    const std::string all = digits.str();
    if (digits != 0 && all.size() > 18) {
        const unsigned cut = unsigned(all.size() - 18);
        const cpp_int unit = powerOf(10, cut);
        cpp_int kept = digits / unit;
        const cpp_int rest = digits % unit;
        const cpp_int twice = rest * 2;
        // A tie moves only an odd kept value up. A carry to 19 digits does no harm, since scale
        // still holds the magnitude.
        if (twice > unit || (twice == unit && (kept & 1) != 0))
            ++kept;
        digits = kept;
        scale += int(cut);
    }

    // Units of 10^-decimals, half away from zero.
    cpp_int units;
    // Rounding twice matters: 0.1499999999999999999 first becomes 0.15, then "0.2" at one decimal.
    const int shift = scale + decimals;
    if (shift >= 0) {
        units = digits * powerOf(10, unsigned(shift));
    } else {
        const cpp_int unit = powerOf(10, unsigned(-shift));
        units = digits / unit;
        if ((digits % unit) * 2 >= unit)
            ++units;
    }

    std::string text = units.str();
    // Leaves a digit before the point: 5 units at two decimals become "005", then "0.05". Decimals
    // must not be negative.
    if (text.size() < std::size_t(decimals) + 1)
        text.insert(0, std::size_t(decimals) + 1 - text.size(), '0');
    if (decimals > 0)
        text.insert(text.size() - std::size_t(decimals), 1, '.');
    // Tests the rounded units, so -0.04 at one decimal gives "0.0".
    if (negative && units != 0)
        text.insert(0, 1, '-');
    return text;
}

} // namespace reference
