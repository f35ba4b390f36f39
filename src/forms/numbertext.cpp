/*
 * Turns numbers into fixed-decimal text and reads typed text back as 32-bit integers,
 * extended-precision decimals or whole tenths. Calls that name no separator share one process-wide
 * decimal separator, '.' until setDecimalSeparator changes it, so text must be read back under the
 * separator it was written with. The parsers go through the text by hand from left to right and
 * throw ConversionError quoting the whole input, rather than return a value for its valid
 * beginning. Formatting works on decimal digits instead of scaling the number, and throws
 * InvalidOperationError for infinity and NaN.
 */
#include "forms/numbertext.h"

#include "forms/errors.h"

#include <QLocale>

#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <locale.h>
#include <string>

namespace forms {

namespace {

QChar g_decimalSeparator = QLatin1Char('.');

bool isAsciiDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

bool isHexDigit(QChar c)
{
    const char16_t u = c.toLower().unicode();
    return isAsciiDigit(c) || (u >= u'a' && u <= u'f');
}

[[noreturn]] void failInteger(const QString& text)
{
    throw ConversionError(QStringLiteral("'%1' ist kein gültiger Integerwert").arg(text));
}

[[noreturn]] void failDecimal(const QString& text)
{
    throw ConversionError(QStringLiteral("'%1' ist kein gültiger Gleitkommawert").arg(text));
}

// strtold that always reads '.' whatever setlocale() the GUI toolkit made.
Extended cLocaleStrtold(const std::string& ascii)
{
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    // No end pointer is asked for: parseDecimal has already checked the syntax and passes only
    // characters that belong to the number.
    return strtold_l(ascii.c_str(), nullptr, cLocale);
}

// Adds one unit to a string of decimal digits; returns the digits with the carry applied.
std::string incrementDigits(std::string digits)
{
    // Runs from the last digit: "199" becomes "200", while "999" leaves the loop as "000" and
    // gains a leading 1.
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return digits;
        }
        *it = '0';
    }
    return '1' + digits;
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
    // Must come first: the text of an infinity or NaN has no digits and exponent to take apart
    // below.
    if (!std::isfinite(value))
        throw InvalidOperationError();

    // 18 significant digits, exactly rounded: "d.ddddddddddddddddde±x".
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.17Le", value);
    const std::string text(buffer);
    const bool negative = text[0] == '-';
    const std::size_t start = negative ? 1 : 0;
    const std::size_t ePos = text.find('e');
    // The separator is skipped by position, so it may be whatever character the current C locale
    // prints.
    std::string digits = text.substr(start, 1) + text.substr(start + 2, ePos - start - 2);
    const int exponent = std::atoi(text.c_str() + ePos + 1);

    // digits[i] stands for 10^(exponent - i); keep those down to 10^-decimals.
    const int kept = exponent + 1 + decimals;
    std::string units; // the result in units of 10^-decimals
    // Below the first digit only rounding is left: 0.07 to one decimal has exponent -2 and kept 0,
    // and its 7 rounds up to one unit, "0.1".
    if (kept <= 0) {
        units = (kept == 0 && digits[0] >= '5') ? "1" : "0";
    } else if (kept >= static_cast<int>(digits.size())) {
        units = digits + std::string(kept - digits.size(), '0');
    } else {
        units = digits.substr(0, kept);
        // Halves round away from zero, as the sign is set aside: 2.345 to two decimals keeps
        // "234", sees the 5 and gives "235".
        if (digits[kept] >= '5')
            units = incrementDigits(units);
    }

    const auto firstNonZero = units.find_first_not_of('0');
    const bool zero = firstNonZero == std::string::npos;
    units = zero ? "0" : units.substr(firstNonZero);
    // Pads so that a digit stands before the separator: 0.07 to two decimals is "7" here, then
    // "007", then "0.07".
    if (static_cast<int>(units.size()) <= decimals)
        units.insert(0, decimals + 1 - units.size(), '0');

    QString result = QString::fromLatin1(units.data(), static_cast<int>(units.size()));
    if (decimals > 0)
        result.insert(result.size() - decimals, separator);
    // A negative value that rounds to zero loses its sign: -0.04 to one decimal is "0.0".
    if (negative && !zero)
        result.prepend(QLatin1Char('-'));
    return result;
}

QString formatFixed(Extended value, int decimals)
{
    return formatFixed(value, decimals, g_decimalSeparator);
}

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

    // Nothing after the blanks, sign or hex prefix is an error, so "", "-" and "$" all fail.
    if (i == n)
        failInteger(text);
    // The negative side reaches one further, so -2147483648 is accepted. Hex digits get no
    // wrap-around: "$FFFFFFFF" is out of range, not -1.
    const qint64 limit = negative ? qint64(1) << 31 : (qint64(1) << 31) - 1;
    qint64 magnitude = 0;
    for (; i < n; ++i) {
        const QChar c = text[i];
        if (base == 10 ? !isAsciiDigit(c) : !isHexDigit(c))
            failInteger(text);
        const int digit = isAsciiDigit(c) ? c.unicode() - u'0' : c.toLower().unicode() - u'a' + 10;
        magnitude = magnitude * base + digit;
        // Checked after every digit, which keeps the 64-bit magnitude from overflowing however
        // long the text is.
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

    // Set by a digit or by the separator alone: with ',' as separator "-,5" becomes "-0.5" and ","
    // reads as 0, but "-" and "e5" fail.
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
    // Catches whatever stopped the scan, such as a '.' when the separator is ','.
    if (i != end)
        failDecimal(text);

    const Extended value = cLocaleStrtold(ascii);
    // An exponent too large for the type comes back as infinity and is refused here.
    if (!std::isfinite(value))
        failDecimal(text);
    return value;
}

Extended parseDecimal(const QString& text)
{
    return parseDecimal(text, g_decimalSeparator);
}

qint32 parseTenths(const QString& text)
{
    // nearbyintl rounds in the current mode: to nearest, ties to even.
    const Extended tenths = std::nearbyintl(parseDecimal(text) * 10);
    // Tested before the cast, which is undefined for a value outside the integer's range. In
    // range, 2.25 gives 22.5 and rounds to 22.
    if (!(tenths >= -2147483648.0L && tenths <= 2147483647.0L))
        failDecimal(text);
    return static_cast<qint32>(tenths);
}

} // namespace forms
