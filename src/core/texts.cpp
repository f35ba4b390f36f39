/*
 * Finds the text for the current language, with the German text as both key and fallback.
 * setLanguage changes one program-wide value that later translate calls read; substitute then puts
 * values into the numbered places of a text.
 */
#include "core/texts.h"

#include "texttable.h"

#include <algorithm>
#include <tuple>

namespace core {

namespace {

Language g_language = Language::German;

std::tuple<std::string_view, std::string_view, std::string_view> keyOf(const detail::TextEntry& entry)
{
    return {entry.context, entry.source, entry.disambiguation};
}

} // namespace

void setLanguage(Language language) { g_language = language; }

Language language() { return g_language; }

std::string translate(const char* context, const char* german, const char* disambiguation)
{
    if (g_language == Language::German)
        return german;
    const std::tuple<std::string_view, std::string_view, std::string_view> key{context, german,
                                                                               disambiguation ? disambiguation : ""};
    const detail::TextEntry* begin = detail::kTextTable;
    const detail::TextEntry* end = detail::kTextTable + detail::kTextTableSize;
    // The binary search yields the first entry not below the key, which may be a neighbour or the
    // end, hence the equality test after it. It relies on the table's byte order.
    const detail::TextEntry* found = std::lower_bound(
        begin, end, key, [](const detail::TextEntry& entry, const auto& wanted) { return keyOf(entry) < wanted; });
    if (found == end || keyOf(*found) != key)
        return german;
    return found->english;
}

std::string substitute(std::string_view text, std::initializer_list<std::string_view> arguments)
{
    std::string out;
    out.reserve(text.size());
    // One pass, so a "%2" inside an inserted argument stays as it is. Only one digit counts: "%10"
    // is %1 followed by "0". A place without an argument is left standing.
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9') {
            const std::size_t n = static_cast<std::size_t>(text[i + 1] - '1');
            if (n < arguments.size()) {
                out += *(arguments.begin() + n);
                ++i;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

} // namespace core
