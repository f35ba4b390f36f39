#include "jsontree.h"

// Boost.JSON's parser without its compiled library: the parser is a template (basic_parser_impl.hpp),
// and the few sources it needs are built here, in this one translation unit. Not all of src.hpp:
// its std::error_code overloads need Boost.System's interplay with the standard library, which
// MinGW's win32-thread library lacks.
#ifndef BOOST_JSON_SOURCE
#define BOOST_JSON_SOURCE
#endif
#include <boost/json/basic_parser_impl.hpp>
#include <boost/json/detail/impl/default_resource.ipp>
#include <boost/json/detail/impl/except.ipp>
#include <boost/json/detail/impl/shared_resource.ipp>
#include <boost/json/detail/impl/stack.ipp>
#include <boost/json/impl/error.ipp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <set>

#if defined(__EMSCRIPTEN__)
#include <cstdlib>
#else
#include <charconv>
#endif

namespace core::json {

const Value* Value::find(std::string_view key) const
{
    const auto found = std::find_if(members.begin(), members.end(), [key](const auto& m) { return m.first == key; });
    return found == members.end() ? nullptr : &found->second;
}

std::string elementPath(std::string_view list, std::size_t index)
{
    return std::string(list) + '[' + std::to_string(index) + ']';
}

namespace {

std::string joined(const std::string& path, const std::string& key) { return path.empty() ? key : path + '.' + key; }

// A JSON number's text (as the grammar allows it) to the nearest double, ties to even; nothing
// where that is infinite, or zero although a digit before the exponent is not.
std::optional<double> nearestDouble(const std::string& text)
{
#if defined(__EMSCRIPTEN__)
    // Its C++ library has no std::from_chars for double; its strtod rounds correctly, and the page
    // never leaves the "C" locale.
    const double value = std::strtod(text.c_str(), nullptr);
    const std::string mantissa = text.substr(0, text.find_first_of("eE"));
    const bool nonZero = mantissa.find_first_of("123456789") != std::string::npos;
    if (std::isinf(value) || (value == 0 && nonZero))
        return std::nullopt;
    return value;
#else
    // Whatever the locale, and out of range (beyond the doubles, or below the least) said as such.
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
#endif
}

// Builds the tree from the parser's events: each open array or object is a frame until it ends.
class TreeBuilder {
public:
    static constexpr std::size_t max_array_size = std::size_t(-1);
    static constexpr std::size_t max_object_size = std::size_t(-1);
    static constexpr std::size_t max_string_size = std::size_t(-1);
    static constexpr std::size_t max_key_size = std::size_t(-1);

    Document document;

    bool on_document_begin(boost::json::error_code&) { return true; }
    bool on_document_end(boost::json::error_code&) { return true; }
    bool on_array_begin(boost::json::error_code&) { return begin(Value::Kind::Array); }
    bool on_array_end(std::size_t, boost::json::error_code&) { return end(); }
    bool on_object_begin(boost::json::error_code&) { return begin(Value::Kind::Object); }
    bool on_object_end(std::size_t, boost::json::error_code&) { return end(); }
    bool on_string_part(boost::json::string_view s, std::size_t, boost::json::error_code&)
    {
        m_part.append(s.data(), s.size());
        return true;
    }
    bool on_string(boost::json::string_view s, std::size_t, boost::json::error_code&)
    {
        Value value;
        value.kind = Value::Kind::String;
        value.text = takePart(s);
        return add(std::move(value));
    }
    bool on_key_part(boost::json::string_view s, std::size_t, boost::json::error_code&)
    {
        m_part.append(s.data(), s.size());
        return true;
    }
    bool on_key(boost::json::string_view s, std::size_t, boost::json::error_code&)
    {
        Frame& frame = m_frames.back();
        frame.key = takePart(s);
        if (!frame.keys.insert(frame.key).second && !document.repeatedKey)
            document.repeatedKey = joined(frame.path, frame.key);
        return true;
    }
    bool on_number_part(boost::json::string_view s, boost::json::error_code&)
    {
        m_part.append(s.data(), s.size());
        return true;
    }
    // A whole number within 64 bits is that integer rounded to double; any other number is read
    // from its digits.
    bool on_int64(std::int64_t i, boost::json::string_view, boost::json::error_code&)
    {
        m_part.clear();
        return addNumber(static_cast<double>(i));
    }
    bool on_uint64(std::uint64_t u, boost::json::string_view, boost::json::error_code&)
    {
        m_part.clear();
        return addNumber(static_cast<double>(u));
    }
    bool on_double(double, boost::json::string_view s, boost::json::error_code& ec)
    {
        const std::optional<double> value = nearestDouble(takePart(s));
        if (!value) {
            ec = boost::json::error::exponent_overflow;
            return false;
        }
        return addNumber(*value);
    }
    bool on_bool(bool b, boost::json::error_code&)
    {
        Value value;
        value.kind = Value::Kind::Bool;
        value.boolean = b;
        return add(std::move(value));
    }
    bool on_null(boost::json::error_code&) { return add(Value()); }
    bool on_comment_part(boost::json::string_view, boost::json::error_code&) { return true; }
    bool on_comment(boost::json::string_view, boost::json::error_code&) { return true; }

private:
    struct Frame {
        Value value;
        std::string path;
        std::set<std::string> keys;
        std::string key; // of the member being read
    };

    std::string takePart(boost::json::string_view last)
    {
        std::string text = std::move(m_part);
        m_part.clear();
        text.append(last.data(), last.size());
        return text;
    }

    bool begin(Value::Kind kind)
    {
        Frame frame;
        frame.value.kind = kind;
        if (!m_frames.empty()) {
            const Frame& parent = m_frames.back();
            frame.path = parent.value.isObject() ? joined(parent.path, parent.key)
                                                 : elementPath(parent.path, parent.value.elements.size() + 1);
        }
        m_frames.push_back(std::move(frame));
        return true;
    }

    bool end()
    {
        Value value = std::move(m_frames.back().value);
        m_frames.pop_back();
        return add(std::move(value));
    }

    bool addNumber(double number)
    {
        Value value;
        value.kind = Value::Kind::Number;
        value.number = number == 0 ? 0 : number; // a zero has no sign in a plan: "-0" and "-0.0" read as 0
        return add(std::move(value));
    }

    bool add(Value value)
    {
        if (m_frames.empty())
            document.root = std::move(value);
        else if (m_frames.back().value.isObject())
            m_frames.back().value.members.emplace_back(m_frames.back().key, std::move(value));
        else
            m_frames.back().value.elements.push_back(std::move(value));
        return true;
    }

    std::vector<Frame> m_frames;
    std::string m_part; // a string, key or number given in parts
};

// Whether the text ends inside a string: quotes open and close strings, a backslash in one escapes
// the next character.
bool endsInString(std::string_view text)
{
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (inString && text[i] == '\\')
            ++i;
        else if (text[i] == '"')
            inString = !inString;
    }
    return inString;
}

} // namespace

std::variant<Document, SyntaxError> parse(std::string_view text)
{
    if (text.empty())
        return SyntaxError{0};
    boost::json::parse_options options;
    options.max_depth = 1024; // far beyond any plan
    boost::json::basic_parser<TreeBuilder> parser(options);
    boost::json::error_code error;
    const std::size_t read = parser.write_some(false, text.data(), text.size(), error);
    if (error && read == text.size())
        return SyntaxError{endsInString(text) ? text.size() + 1 : text.size()}; // cut short
    if (error || read != text.size())
        return SyntaxError{read + 1}; // the byte at which it stops being JSON
    return std::move(parser.handler().document);
}

} // namespace core::json
