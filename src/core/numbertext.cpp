/*
 * The QString side of the number text, built on the same readers as the UTF-8 side, so both accept
 * the same forms. Overloads without a separator use one variable shared by the whole program, so
 * changing it affects every later call of theirs.
 */
#include "core/numbertext.h"

#include "core/decimaltext.h"
#include "core/errors.h"
#include "core/supplymodel.h"
#include "numberparse.h"

#include <QLocale>

#include <optional>
#include <string>

namespace core {

namespace {

QChar g_decimalSeparator = QLatin1Char('.');

// Since this never returns, callers can dereference their optional right after the check.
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
    // A system separator longer than one QChar cannot be held here, so the point stands in.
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
    QString text = textWithPoint;
    return text.replace(QLatin1Char('.'), g_decimalSeparator);
}

qint32 parseInteger(const QString& text)
{
    // The conversion joins surrogate pairs, so the reader gets whole code points.
    const std::optional<std::int32_t> value = detail::readInteger(text.toStdU32String());
    if (!value)
        failInteger(text);
    return *value;
}

Extended parseDecimal(const QString& text, QChar separator)
{
    const std::optional<Extended> value = detail::readDecimal(text.toStdU32String(), separator.unicode());
    if (!value)
        failDecimal(text);
    return *value;
}

Extended parseDecimal(const QString& text) { return parseDecimal(text, g_decimalSeparator); }

qint32 parseTenths(const QString& text)
{
    const std::optional<std::int32_t> tenths = detail::tenthsOf(parseDecimal(text));
    // Reached only when the tenths do not fit 32 bits; parseDecimal has already thrown for
    // unreadable text.
    if (!tenths)
        failDecimal(text);
    return *tenths;
}

QString shortestNumberText(double value, QChar separator)
{
    // The separator travels as UTF-8, where it may take several bytes.
    return QString::fromStdString(u8::shortestNumberText(value, QString(separator).toStdString()));
}

} // namespace core
