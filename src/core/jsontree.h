#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

// A JSON text read into a small tree, for the plan reader: strict JSON (RFC 8259, through
// Boost.JSON's parser), numbers read from their own digits to the nearest double, and the first key
// that one object holds twice remembered with the keys around it. No Qt.
namespace core::json {

struct Value;
using Members = std::vector<std::pair<std::string, Value>>; // in the order of the file

struct Value {
    enum class Kind { Null, Bool, Number, String, Array, Object };
    Kind kind = Kind::Null;
    bool boolean = false;
    double number = 0; // finite
    std::string text;  // a string's text, UTF-8
    std::vector<Value> elements;
    Members members; // a key held twice keeps its first value

    bool isObject() const { return kind == Kind::Object; }
    bool isArray() const { return kind == Kind::Array; }
    bool isNumber() const { return kind == Kind::Number; }
    bool isString() const { return kind == Kind::String; }
    bool contains(std::string_view key) const { return find(key) != nullptr; }
    // The member's value, or nothing.
    const Value* find(std::string_view key) const;
};

struct Document {
    Value root;
    // The path of the first key (in the order of the text) that its object holds twice:
    // "inputs.maxDepth.value", "dive.segments[2].minutes" (elements counted from 1).
    std::optional<std::string> repeatedKey;
};

// Where a text is no JSON: the byte at which that shows, counting from 1 (0 for an empty text).
struct SyntaxError {
    std::size_t byte = 0;
};

// The text as a tree, or where it stops being JSON. A number beyond the double range or one that is
// not zero but rounds to zero is no JSON here (as a plan can hold no such number).
std::variant<Document, SyntaxError> parse(std::string_view text);

// A list's element as a path names it: "dive.segments[2]".
std::string elementPath(std::string_view list, std::size_t index);

} // namespace core::json
