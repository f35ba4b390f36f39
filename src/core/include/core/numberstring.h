#pragma once

#include "core/extended.h"

#include <cstdint>
#include <string>
#include <string_view>

// Number text without Qt (UTF-8), with the decimal separator passed in: the same rules as
// core/numbertext.h, which the windows use through QString. separator: one character, UTF-8
// ("." or "," or any other); anything else is a std::invalid_argument.
namespace core::u8 {

// "%.Nf": 18 significant digits first, then half away from zero at the last decimal shown; no
// thousands separator and never "-0".
std::string formatFixed(Extended value, int decimals, std::string_view separator);

// A program text written with '.' (such as "0.2"), spelled with the separator.
std::string localizedDecimal(std::string_view textWithPoint, std::string_view separator);

// As core::parseInteger: otherwise a ConversionError "'<text>' ist kein gültiger Integerwert".
std::int32_t parseInteger(std::string_view text);

// As core::parseDecimal: otherwise a ConversionError "'<text>' ist kein gültiger Gleitkommawert".
Extended parseDecimal(std::string_view text, std::string_view separator);

// As core::parseTenths: the value times 10, ties to even, within the signed 32-bit range.
std::int32_t parseTenths(std::string_view text, std::string_view separator);

// UTF-8 and UTF-16 both ways; an invalid sequence becomes U+FFFD.
std::u16string toUtf16(std::string_view text);
std::string fromUtf16(std::u16string_view text);

} // namespace core::u8
