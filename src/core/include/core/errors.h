#pragma once

#include <stdexcept>
#include <string>

namespace core {

// What went wrong, as a code: the arithmetic compiles without Qt, the words for each code are
// put together above it (core/errortext.h) in the language installed at start.
enum class ErrorCode {
    NotAnInteger,     // a text that is no whole number in the form expected
    NotADecimal,      // a text that is no decimal number in the form expected
    DivisionByZero,   // x / 0
    InvalidOperation, // 0 / 0 and other operations without a value
    Overflow,         // a value too large to be stored as a double
};

// An error that ends the running handler; the error box shows its message (core::errorMessage).
class Error : public std::runtime_error {
public:
    // subject: the refused text (UTF-16, as typed) of a conversion error, empty otherwise.
    explicit Error(ErrorCode code, std::u16string subject = {})
        : std::runtime_error("calculation error"), m_code(code), m_subject(std::move(subject))
    {}
    ErrorCode code() const { return m_code; }
    const std::u16string& subject() const { return m_subject; }
    // The caption of the input whose text was refused, where the box names it ("Flaschenvolumen";
    // UTF-16, translated); empty where the box names none.
    const std::u16string& input() const { return m_input; }
    void setInput(std::u16string caption) { m_input = std::move(caption); }

private:
    ErrorCode m_code;
    std::u16string m_subject;
    std::u16string m_input;
};

// A text that is not a number in the form the conversion expects.
class ConversionError : public Error {
public:
    using Error::Error;
};

// Floating-point faults: x / 0, 0 / 0 and a value too large to be stored as a double.
class MathError : public Error {
public:
    using Error::Error;
};

class DivisionByZeroError : public MathError {
public:
    DivisionByZeroError() : MathError(ErrorCode::DivisionByZero) {}
};

class InvalidOperationError : public MathError {
public:
    InvalidOperationError() : MathError(ErrorCode::InvalidOperation) {}
};

class OverflowError : public MathError {
public:
    OverflowError() : MathError(ErrorCode::Overflow) {}
};

} // namespace core
