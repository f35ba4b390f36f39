#pragma once

#include "core/extended.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The number readers over code points, shared by the UTF-8 and the QString number text; each
// caller raises its own ConversionError with the text as the user typed it.
namespace core::detail {

std::optional<std::int32_t> readInteger(std::u32string_view text);
std::optional<Extended> readDecimal(std::u32string_view text, char32_t separator);
// The decimal's value times 10 with ties to even, when it fits the signed 32-bit range.
std::optional<std::int32_t> tenthsOf(Extended value);

std::u32string decodeUtf8(std::string_view text);
void appendUtf8(std::string& out, char32_t c);

} // namespace core::detail
