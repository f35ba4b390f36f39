#pragma once

#include <cstddef>

namespace core::detail {

// One text of translations/mixolant_en.ts (UTF-8); the table is sorted by context, source and
// disambiguation, byte by byte.
struct TextEntry {
    const char* context;
    const char* source;
    const char* disambiguation; // "" for none
    const char* english;
};

extern const TextEntry kTextTable[];
extern const std::size_t kTextTableSize;

} // namespace core::detail
