#pragma once

#include <QCoreApplication>
#include <QString>

#include <stdexcept>

namespace core {

// An error that ends the running handler; its message is what the error box shows.
class Error : public std::runtime_error {
public:
    explicit Error(const QString& message) : std::runtime_error(message.toStdString()), m_message(message) {}
    const QString& message() const { return m_message; }

private:
    QString m_message;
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

// The messages are translated when the error is made, into the language installed at start.
class DivisionByZeroError : public MathError {
public:
    DivisionByZeroError() : MathError(QCoreApplication::translate("core::MathError", "Gleitkommadivision durch Null"))
    {}
};

class InvalidOperationError : public MathError {
public:
    InvalidOperationError() : MathError(QCoreApplication::translate("core::MathError", "Ungültige Gleitkommaoperation"))
    {}
};

class OverflowError : public MathError {
public:
    OverflowError() : MathError(QCoreApplication::translate("core::MathError", "Gleitkommaüberlauf")) {}
};

} // namespace core
