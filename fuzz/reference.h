#pragma once

// Plain, slow reference implementations the fuzz targets hold the number text against. They
// share nothing with the code under test but the C library's strtold.

#include "support/x87bits.h"

#include <QRegularExpression>
#include <QString>

#include <algorithm>
#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <locale.h>
#include <optional>
#include <string>
#include <vector>

namespace reference {

// strtold of "[-]digits e exponent" in the C locale, whatever the program's locale.
inline long double strtoldC(bool negative, const std::string& digits, std::int64_t exponent)
{
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    const std::string text =
        (negative ? "-" : "") + (digits.empty() ? std::string("0") : digits) + 'e' + std::to_string(exponent);
    return strtold_l(text.c_str(), nullptr, cLocale);
}

// The digits times 2^64, in decimal.
inline std::string timesTwoToThe64(std::string digits)
{
    for (int step = 0; step < 4; ++step) { // 2^16 at a time
        std::uint64_t carry = 0;
        for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
            const std::uint64_t x = std::uint64_t(*it - '0') * 65536 + carry;
            *it = char('0' + x % 10);
            carry = x / 10;
        }
        for (; carry; carry /= 10)
            digits.insert(digits.begin(), char('0' + carry % 10));
    }
    return digits;
}

// What the program's reader gives for (-1)^negative × digits × 10^exponent: strtold's value, or
// for a value at or below the smallest normal (where strtold rounds on the subnormal grid),
// strtold's 64-bit rounding of the value times 2^64, scaled back and flushed to zero below the
// smallest normal. std::nullopt: beyond the largest finite value.
inline std::optional<core::ExtendedBits> readDecimal(bool negative, const std::string& digits, std::int64_t exponent)
{
    const long double value = strtoldC(negative, digits, exponent);
    if (std::isinf(value))
        return std::nullopt;
    if (std::fabs(value) > LDBL_MIN || digits.find_first_not_of('0') == std::string::npos)
        return x87::bitsOf(value);
    const core::ExtendedBits zero{negative, 0, 0};
    const long double scaled = strtoldC(negative, timesTwoToThe64(digits), exponent);
    if (!std::isnormal(scaled))
        return zero;
    core::ExtendedBits bits = x87::bitsOf(scaled);
    bits.exponent -= 64;
    return bits.exponent < core::ExtendedBits::kMinExponent ? zero : bits;
}

// A text's decimal exponent ("+007", "-12"), held at ±10^12 (far beyond any finite value's).
inline std::int64_t saturatedExponent(const QString& text)
{
    constexpr std::int64_t limit = 1000000000000;
    std::int64_t magnitude = 0;
    for (const QChar c : text) {
        if (c.isDigit())
            magnitude = std::min(limit, magnitude * 10 + (c.unicode() - '0'));
    }
    return text.startsWith(QLatin1Char('-')) ? -magnitude : magnitude;
}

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

// The decimal grammar as a regular expression, the value through readDecimal above.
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
    const std::string digits = (m.captured(2) + m.captured(3)).toStdString();
    const std::int64_t exponent = saturatedExponent(m.captured(4)) - std::int64_t(m.captured(3).size());
    const std::optional<core::ExtendedBits> bits = readDecimal(m.captured(1) == QLatin1String("-"), digits, exponent);
    if (!bits)
        return std::nullopt;
    return x87::fromBits(*bits);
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
