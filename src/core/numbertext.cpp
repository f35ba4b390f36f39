/*
 * Converts between numbers and text around one process-wide separator, which the overloads without
 * a separator argument and localizedDecimal read at each call. Formatting produces ASCII text with
 * a point and then swaps the point. Decimal parsing goes the other way: it checks the grammar
 * itself, rewrites the input as ASCII with a point and leaves the conversion to readDecimalAscii.
 * Rejected input leaves through two throwing helpers that carry the text as it was passed in,
 * blanks included.
 */
#include "core/numbertext.h"

#include "core/decimaltext.h"
#include "core/errors.h"

#include <QLocale>

#include <optional>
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

[[noreturn]] void failInteger(const QString& text)
{
    throw ConversionError(ErrorCode::NotAnInteger, text.toStdU16String());
}

[[noreturn]] void failDecimal(const QString& text)
{
    throw ConversionError(ErrorCode::NotADecimal, text.toStdU16String());
}

} // namespace

QChar decimalSeparator() { return g_decimalSeparator; }

void setDecimalSeparator(QChar separator) { g_decimalSeparator = separator; }

QChar systemDecimalSeparator()
{
    const QString point = QLocale::system().decimalPoint();
    // A separator of more than one character, or an empty one, cannot be held in a QChar, so the
    // point stands in.
    return point.size() == 1 ? point.at(0) : QLatin1Char('.');
}

QString formatFixed(Extended value, int decimals, QChar separator)
{
    QString text = QString::fromLatin1(formatFixedAscii(value, decimals));
    if (separator != QLatin1Char('.'))
        text.replace(QLatin1Char('.'), separator);
    return text;
}

QString formatFixed(Extended value, int decimals) { return formatFixed(value, decimals, g_decimalSeparator); }

QString localizedDecimal(const QString& textWithPoint)
{
    // The copy is needed because replace works in place.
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

    // Catches empty and blank text, a lone sign, and a bare "$" or "0x", which would otherwise
    // read as 0.
    if (i == n)
        failInteger(text);
    // The negative side reaches one further: "-2147483648" converts, "2147483648" does not. Hex
    // digits obey the same limit, so "$FFFFFFFF" is rejected rather than read as -1.
    const qint64 limit = negative ? qint64(1) << 31 : (qint64(1) << 31) - 1;
    qint64 magnitude = 0;
    for (; i < n; ++i) {
        const QChar c = text[i];
        if (base == 10 ? !isAsciiDigit(c) : !isHexDigit(c))
            failInteger(text);
        const int digit = isAsciiDigit(c) ? c.unicode() - u'0' : c.toLower().unicode() - u'a' + 10;
        // For "$1F" this gives 1, then 1 * 16 + 15 = 31.
        magnitude = magnitude * base + digit;
        // Checked after each digit, so the 64-bit magnitude cannot overflow however long the text
        // is.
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

    // The text rewritten for readDecimalAscii: with a comma as separator, "-,5e3" becomes
    // "-0.5e3".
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
        // An "e" must be followed by a digit, so "1e" and "1e+" fail here.
        if (i == firstExponentDigit)
            failDecimal(text);
    }
    // Whatever is left over, such as a second separator or a blank between digits, rejects the
    // whole text.
    if (i != end)
        failDecimal(text);

    const std::optional<Extended> value = readDecimalAscii(ascii);
    if (!value)
        failDecimal(text);
    return *value;
}

Extended parseDecimal(const QString& text) { return parseDecimal(text, g_decimalSeparator); }

qint32 parseTenths(const QString& text)
{
    // Ties go to the even neighbour: 0.25 gives 2.5 and then 2, while 0.75 gives 7.5 and then 8.
    const Extended tenths = roundToEven(parseDecimal(text) * 10);
    // Tested before the cast, since converting an out-of-range value to qint32 is undefined. The
    // negated form also turns away a NaN.
    if (!(tenths >= -2147483648.0 && tenths <= 2147483647.0))
        failDecimal(text);
    return static_cast<qint32>(static_cast<double>(tenths));
}

} // namespace core
