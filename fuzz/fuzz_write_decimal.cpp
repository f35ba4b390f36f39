// The decimal writer against glibc's printf("%.*Le"): any normal x87 value or zero (its 10 bytes)
// to 18 significant digits, or to 1 to 40 digits chosen by an eleventh byte; the same digits and
// exponent. And the 21 digits that tell every two values apart read back to the same value.
#include "core/decimalconversion.h"
#include "support/x87bits.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 10)
        return 0;
    long double value = 0;
    std::memcpy(&value, data, 10);
    const x87::Fields fields = x87::fieldsOf(value);
    const bool zero = fields.biasedExponent == 0 && fields.significand == 0;
    const bool normal = fields.biasedExponent > 0 && fields.biasedExponent < 32767 && (fields.significand >> 63);
    if (!zero && !normal)
        return 0;
    const int significantDigits = size > 10 ? 1 + data[10] % core::DecimalDigits::kMaxDigits : 18;
    const core::ExtendedBits bits = x87::bitsOf(value);

    const core::DecimalDigits written = core::writeDecimal(bits, significantDigits);
    char text[80];
    std::snprintf(text, sizeof text, "%.*Le", significantDigits - 1, value);
    const char* mantissa = text + (text[0] == '-' ? 1 : 0);
    std::string digits(mantissa, 1);
    if (significantDigits > 1)
        digits.append(mantissa + 2, std::size_t(significantDigits - 1));
    const int exponent = std::atoi(std::strchr(mantissa, 'e') + 1);
    if (written.text() != digits || written.exponent != exponent) {
        std::fprintf(stderr, "%s to %d digits: %.*s e%d\n", text, significantDigits, written.count, written.digits,
                     written.exponent);
        std::abort();
    }

    const core::DecimalDigits all = core::writeDecimal(bits, 21);
    const std::optional<core::ExtendedBits> read = core::readDecimal(bits.negative, all.text(), all.exponent - 20);
    if (!read || *read != bits) {
        std::fprintf(stderr, "%s written as %.*se%d reads back as another value\n", text, all.count, all.digits,
                     all.exponent - 20);
        std::abort();
    }
    return 0;
}
