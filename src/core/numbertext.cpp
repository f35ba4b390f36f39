#include "core/numbertext.h"

#include "core/errors.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <locale.h>
#include <string>

namespace core {

namespace {

QChar g_decimalSeparator = QLatin1Char('.');

bool isAsciiDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

bool isHexDigit(QChar c)
{
    const char16_t u = c.toLower().unicode();
    return isAsciiDigit(c) || (u >= u'a' && u <= u'f');
}

// The error box finds the refused text between the first and the last apostrophe of the message.
[[noreturn]] void failInteger(const QString& text)
{
    //: %1 is the refused text; keep '%1' and use no other apostrophe.
    throw ConversionError(
        QCoreApplication::translate("core::NumberText", "'%1' ist kein gültiger Integerwert").arg(text));
}

[[noreturn]] void failDecimal(const QString& text)
{
    //: %1 is the refused text; keep '%1' and use no other apostrophe.
    throw ConversionError(
        QCoreApplication::translate("core::NumberText", "'%1' ist kein gültiger Gleitkommawert").arg(text));
}

// strtold that always reads '.' whatever setlocale() the GUI toolkit made.
Extended cLocaleStrtold(const std::string& ascii)
{
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    return strtold_l(ascii.c_str(), nullptr, cLocale);
}

} // namespace

QChar decimalSeparator() { return g_decimalSeparator; }

void setDecimalSeparator(QChar separator) { g_decimalSeparator = separator; }

QChar systemDecimalSeparator()
{
    const QString point = QLocale::system().decimalPoint();
    return point.size() == 1 ? point.at(0) : QLatin1Char('.');
}

QString formatFixed(Extended value, int decimals, QChar separator)
{
    if (!std::isfinite(value))
        throw InvalidOperationError();

    // 18 significant digits, exactly rounded: "d.ddddddddddddddddde±x". Nearly every value
    // shown is a stored double, which the much faster double conversion handles exactly.
    char scientific[48];
    const double asDouble = static_cast<double>(value);
    if (Extended(asDouble) == value)
        *std::to_chars(scientific, scientific + sizeof scientific - 1, asDouble, std::chars_format::scientific, 17)
             .ptr = '\0';
    else
        std::snprintf(scientific, sizeof scientific, "%.17Le", value);
    const bool negative = scientific[0] == '-';
    const char* mantissa = scientific + (negative ? 1 : 0);
    char digits[18]; // digits[i] stands for 10^(exponent - i)
    digits[0] = mantissa[0];
    std::memcpy(digits + 1, mantissa + 2, 17);
    const int exponent = std::atoi(mantissa + 20);

    // The result in units of 10^-decimals, rounded half away from zero at the last kept digit.
    // At most 309 digits before the point (the double range), plus a carry.
    constexpr int kMaxDigits = 4960;
    static thread_local char units[kMaxDigits + 8];
    const int kept = exponent + 1 + decimals;
    int length = 0;
    if (kept <= 0) {
        units[length++] = (kept == 0 && digits[0] >= '5') ? '1' : '0';
    } else {
        length = std::min(kept, kMaxDigits);
        for (int i = 0; i < length; ++i)
            units[i] = i < 18 ? digits[i] : '0';
        if (kept < 18 && digits[kept] >= '5') {
            int i = kept - 1;
            for (; i >= 0 && units[i] == '9'; --i)
                units[i] = '0';
            if (i >= 0) {
                ++units[i];
            } else {
                std::memmove(units + 1, units, length++);
                units[0] = '1';
            }
        }
    }

    int first = 0;
    while (first < length - 1 && units[first] == '0')
        ++first;
    const bool zero = first == length - 1 && units[first] == '0';
    const int significant = length - first;
    const int integerDigits = std::max(1, significant - decimals);
    const int leadingZeros = integerDigits + decimals - significant;

    QString result;
    result.reserve(integerDigits + decimals + 2);
    if (negative && !zero)
        result += QLatin1Char('-');
    for (int i = 0; i < integerDigits + decimals; ++i) {
        if (i == integerDigits)
            result += separator;
        result += QLatin1Char(i < leadingZeros ? '0' : units[first + i - leadingZeros]);
    }
    return result;
}

QString formatFixed(Extended value, int decimals) { return formatFixed(value, decimals, g_decimalSeparator); }

QString localizedDecimal(const QString& textWithPoint)
{
    QString text = textWithPoint;
    return text.replace(QLatin1Char('.'), g_decimalSeparator);
}

qint32 parseInteger(const QString& text)
{
    int i = 0;
    const int n = text.size();
    while (i < n && text[i] == QLatin1Char(' '))
        ++i;
    bool negative = false;
    if (i < n && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-')))
        negative = text[i++] == QLatin1Char('-');

    int base = 10;
    if (i < n && text[i] == QLatin1Char('$')) {
        base = 16;
        ++i;
    } else if (i + 1 < n && text[i] == QLatin1Char('0')
               && (text[i + 1] == QLatin1Char('x') || text[i + 1] == QLatin1Char('X'))) {
        base = 16;
        i += 2;
    }

    if (i == n)
        failInteger(text);
    const qint64 limit = negative ? qint64(1) << 31 : (qint64(1) << 31) - 1;
    qint64 magnitude = 0;
    for (; i < n; ++i) {
        const QChar c = text[i];
        if (base == 10 ? !isAsciiDigit(c) : !isHexDigit(c))
            failInteger(text);
        const int digit = isAsciiDigit(c) ? c.unicode() - u'0' : c.toLower().unicode() - u'a' + 10;
        magnitude = magnitude * base + digit;
        if (magnitude > limit)
            failInteger(text);
    }
    return static_cast<qint32>(negative ? -magnitude : magnitude);
}

Extended parseDecimal(const QString& text, QChar separator)
{
    const int n = text.size();
    int i = 0;
    while (i < n && text[i] == QLatin1Char(' '))
        ++i;
    int end = n;
    while (end > i && text[end - 1] == QLatin1Char(' '))
        --end;

    std::string ascii;
    if (i < end && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-')))
        ascii += text[i++] == QLatin1Char('-') ? '-' : '+';
    ascii += '0'; // so that a lone separator reads as 0

    bool mantissa = false;
    for (; i < end && isAsciiDigit(text[i]); ++i, mantissa = true)
        ascii += static_cast<char>(text[i].unicode());
    if (i < end && text[i] == separator) {
        mantissa = true;
        ascii += '.';
        for (++i; i < end && isAsciiDigit(text[i]); ++i)
            ascii += static_cast<char>(text[i].unicode());
    }
    if (!mantissa)
        failDecimal(text);

    if (i < end && (text[i] == QLatin1Char('e') || text[i] == QLatin1Char('E'))) {
        ascii += 'e';
        ++i;
        if (i < end && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-')))
            ascii += static_cast<char>(text[i++].unicode());
        const int firstExponentDigit = i;
        for (; i < end && isAsciiDigit(text[i]); ++i)
            ascii += static_cast<char>(text[i].unicode());
        if (i == firstExponentDigit)
            failDecimal(text);
    }
    if (i != end)
        failDecimal(text);

    const Extended value = cLocaleStrtold(ascii);
    if (!std::isfinite(value))
        failDecimal(text);
    return value;
}

Extended parseDecimal(const QString& text) { return parseDecimal(text, g_decimalSeparator); }

qint32 parseTenths(const QString& text)
{
    // nearbyintl rounds in the current mode: to nearest, ties to even.
    const Extended tenths = std::nearbyintl(parseDecimal(text) * 10);
    if (!(tenths >= -2147483648.0L && tenths <= 2147483647.0L))
        failDecimal(text);
    return static_cast<qint32>(tenths);
}

} // namespace core
