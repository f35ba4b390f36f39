// The display formatting: for any finite value in the double range (given as the 10 bytes of a
// long double, or the 8 of a double), any of the three formats and either separator, the text
// equals a decimal-string rounding of the exact value.
#include "core/numbertext.h"
#include "reference.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 9)
        return 0;
    const int decimals = data[0] % 3;
    const QChar separator = (data[0] & 4) ? QLatin1Char(',') : QLatin1Char('.');
    long double value = 0;
    if (size >= 11) {
        std::memcpy(&value, data + 1, 10);
    } else {
        double d = 0;
        std::memcpy(&d, data + 1, 8);
        value = d;
    }
    // Only what the program can show: finite values of the double range (and the extended
    // values between them), not too tiny for the reference's expansion.
    if (!std::isfinite(value) || std::fabs(value) > 1.8e308L || (value != 0 && std::fabs(value) < 1e-330L))
        return 0;
    const QString actual = core::formatFixed(value, decimals, separator);
    const QString expected = reference::formatFixed(value, decimals, separator);
    if (actual != expected) {
        std::fprintf(stderr, "%.25Lg with %d decimals: '%s', reference '%s'\n", value, decimals, qPrintable(actual),
                     qPrintable(expected));
        std::abort();
    }
    return 0;
}
