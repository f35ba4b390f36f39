// The decimal reader against glibc's strtold in the C locale (reference::readDecimal), bit for
// bit. The first byte holds the sign, how the exponent is chosen and whether a run of zeros goes
// before the last digit (a digit far out, past the digits that are kept exactly); then two bytes
// of exponent, two of run length, and the digits (each byte modulo 10, counted from '0' so that a
// seed spells its digits).
#include "core/decimalconversion.h"
#include "reference.h"

#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>

namespace {

std::string describe(const std::optional<core::ExtendedBits>& bits)
{
    if (!bits)
        return "overflow";
    char text[64];
    std::snprintf(text, sizeof text, "%c0x%016llx * 2^%d", bits->negative ? '-' : '+',
                  static_cast<unsigned long long>(bits->significand), int(bits->exponent));
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 5)
        return 0;
    const bool negative = data[0] & 1;
    const int exponentMode = (data[0] >> 1) & 3;
    const bool zeroRun = data[0] & 8;
    const auto exponentBits = std::int16_t(data[1] | data[2] << 8);
    const std::size_t runLength = std::size_t(data[3] | data[4] << 8) % 16384;

    std::string digits;
    for (std::size_t i = 5; i < size; ++i)
        digits += char('0' + (data[i] + 2) % 10); // '0' (48) is 8 short of a multiple of 10
    if (zeroRun && !digits.empty())
        digits.insert(digits.size() - 1, runLength, '0');

    std::int64_t exponent = 0;
    switch (exponentMode) {
    case 0: // as typed
        exponent = std::int8_t(exponentBits) % 40;
        break;
    case 1: // first digit's place anywhere in the range and a little beyond
        exponent = exponentBits % 5000 - std::int64_t(digits.size());
        break;
    case 2:
        exponent = exponentBits;
        break;
    default: // near the saturated limits
        exponent = exponentBits >= 0 ? std::numeric_limits<std::int64_t>::max() - exponentBits
                                     : std::numeric_limits<std::int64_t>::min() - (exponentBits + 1);
        break;
    }

    const std::optional<core::ExtendedBits> actual = core::readDecimal(negative, digits, exponent);
    const std::optional<core::ExtendedBits> expected = reference::readDecimal(negative, digits, exponent);
    if (describe(actual) != describe(expected)) {
        std::fprintf(stderr, "%s%s e%lld: %s, expected %s\n", negative ? "-" : "", digits.c_str(),
                     static_cast<long long>(exponent), describe(actual).c_str(), describe(expected).c_str());
        std::abort();
    }
    return 0;
}
