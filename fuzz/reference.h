#pragma once

// Plain, slow reference implementations the fuzz targets hold the number text against. They
// share nothing with the code under test but the C library's strtold.

#include <QRegularExpression>
#include <QString>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace reference {

// The whole-number grammar as a regular expression, the value through strtoll.
inline std::optional<qint32> parseInteger(const QString& text)
{
    static const QRegularExpression grammar(
        QStringLiteral("^ *([+-]?)(?:\\$([0-9A-Fa-f]+)|0[xX]([0-9A-Fa-f]+)|([0-9]+))\\z"));
    const QRegularExpressionMatch m = grammar.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    const bool hex = !m.captured(4).size();
    const QString digits = m.captured(2) + m.captured(3) + m.captured(4);
    errno = 0;
    const long long magnitude = std::strtoll(digits.toLatin1().constData(), nullptr, hex ? 16 : 10);
    if (errno == ERANGE)
        return std::nullopt;
    const long long value = m.captured(1) == QLatin1String("-") ? -magnitude : magnitude;
    if (value < INT32_MIN || value > INT32_MAX)
        return std::nullopt;
    return qint32(value);
}

// The decimal grammar as a regular expression, the value through strtold in the C locale.
inline std::optional<long double> parseDecimal(const QString& text, QChar separator)
{
    const QString sep = QRegularExpression::escape(QString(separator));
    const QRegularExpression grammar(
        QStringLiteral("^ *([+-]?)([0-9]*)(?:%1([0-9]*))?(?:[eE]([+-]?[0-9]+))? *\\z").arg(sep));
    const QRegularExpressionMatch m = grammar.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    const bool hasSeparator = text.contains(separator);
    if (m.captured(2).isEmpty() && m.captured(3).isEmpty() && !hasSeparator)
        return std::nullopt;
    std::string ascii =
        (m.captured(1) + QLatin1Char('0') + m.captured(2) + QLatin1Char('.') + m.captured(3)).toStdString();
    if (!m.captured(4).isEmpty())
        ascii += 'e' + m.captured(4).toStdString();
    const long double value = std::strtold(ascii.c_str(), nullptr); // the fuzzers run in the C locale
    if (value - value != 0)
        return std::nullopt;
    return value;
}

// The exact decimal expansion of a finite long double: its digits, and the power of ten of the
// last one (value = digits * 10^exponent).
struct Decimal {
    std::string digits;
    int exponent = 0;
};

inline Decimal exactDecimal(long double value)
{
    int binaryExponent = 0;
    const long double fraction = std::frexp(std::fabs(value), &binaryExponent);
    // fraction * 2^64 is the 64-bit significand, an integer.
    std::uint64_t significand = std::uint64_t(std::ldexp(fraction, 64));
    int e = binaryExponent - 64; // value = significand * 2^e
    std::vector<int> digits;     // least significant first
    while (significand) {
        digits.push_back(int(significand % 10));
        significand /= 10;
    }
    if (digits.empty())
        digits.push_back(0);
    auto multiply = [&](int factor) {
        int carry = 0;
        for (int& d : digits) {
            const int x = d * factor + carry;
            d = x % 10;
            carry = x / 10;
        }
        for (; carry; carry /= 10)
            digits.push_back(carry % 10);
    };
    Decimal result;
    for (; e > 0; --e)
        multiply(2);
    for (; e < 0; ++e) { // m / 2 = m * 5 / 10
        multiply(5);
        --result.exponent;
    }
    for (auto it = digits.rbegin(); it != digits.rend(); ++it)
        result.digits += char('0' + *it);
    return result;
}

// Adds one to a string of decimal digits, carrying as far as it goes.
inline void addOneUnit(std::string& digits)
{
    int i = int(digits.size()) - 1;
    for (; i >= 0 && digits[i] == '9'; --i)
        digits[i] = '0';
    if (i >= 0)
        ++digits[i];
    else
        digits.insert(digits.begin(), '1');
}

// "%.Nf" as the program shows it: the exact value rounded to 18 significant digits (ties to
// even, as the C library does), then half away from zero at N decimals, no "-0".
inline QString formatFixed(long double value, int decimals, QChar separator)
{
    Decimal d = exactDecimal(value);
    const auto first = d.digits.find_first_not_of('0');
    if (first == std::string::npos) {
        d.digits = "0";
    } else {
        d.digits.erase(0, first);
    }
    // Step 1: 18 significant digits.
    if (d.digits.size() > 18) {
        const std::string rest = d.digits.substr(18);
        std::string kept = d.digits.substr(0, 18);
        const bool above = rest[0] > '5' || (rest[0] == '5' && rest.find_first_not_of('0', 1) != std::string::npos);
        const bool tie = rest[0] == '5' && !above;
        d.exponent += int(rest.size());
        if (above || (tie && (kept.back() - '0') % 2 == 1))
            addOneUnit(kept);
        d.digits = kept;
    }
    // Step 2: half away from zero at the last decimal shown. Work with units of 10^-decimals.
    std::string units = d.digits;
    int shift = d.exponent + decimals; // units = digits * 10^shift
    if (shift >= 0) {
        units.append(std::size_t(shift), '0');
    } else {
        const int drop = -shift;
        std::string padded = std::string(std::size_t(std::max(0, drop + 1 - int(units.size()))), '0') + units;
        const char next = padded[padded.size() - drop];
        units = padded.substr(0, padded.size() - drop);
        if (next >= '5')
            addOneUnit(units);
    }
    const auto nonZero = units.find_first_not_of('0');
    const bool zero = nonZero == std::string::npos;
    units = zero ? "0" : units.substr(nonZero);
    if (int(units.size()) <= decimals)
        units.insert(0, std::size_t(decimals + 1 - int(units.size())), '0');
    QString text = QString::fromStdString(units);
    if (decimals > 0)
        text.insert(text.size() - decimals, separator);
    if (std::signbit(value) && !zero)
        text.prepend(QLatin1Char('-'));
    return text;
}

} // namespace reference
