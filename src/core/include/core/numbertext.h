#pragma once

#include "core/extended.h"

#include <QChar>
#include <QString>

// Number text as the user sees and types it: fixed-point display with 0 to 2 decimals and the
// strict whole-number and decimal conversions. All of it uses one decimal separator, taken from
// the user's regional settings at start-up.
namespace core {

QChar decimalSeparator();
void setDecimalSeparator(QChar separator);
// The separator of the user's regional settings (LC_ALL / LC_NUMERIC / LANG).
QChar systemDecimalSeparator();

// "%.Nf": the value rounded to 18 significant digits, then half away from zero at the last
// decimal shown; no thousands separator and never a minus sign on a result that reads as zero.
QString formatFixed(Extended value, int decimals, QChar separator);
QString formatFixed(Extended value, int decimals);

// A program text written with '.' (such as "0.2"), spelled with the current separator.
QString localizedDecimal(const QString& textWithPoint);

// Leading blanks, an optional sign, then decimal digits or hex digits after "$" or "0x";
// nothing after them and within the signed 32-bit range. Otherwise a ConversionError
// "'<text>' ist kein gültiger Integerwert".
qint32 parseInteger(const QString& text);

// Optional blanks, sign, digits with at most one separator (only the given one), an optional
// exponent "E"/"e" with sign and digits, optional blanks; at least one digit or the separator.
// Otherwise, or beyond the extended range, a ConversionError "'<text>' ist kein gültiger Gleitkommawert".
Extended parseDecimal(const QString& text, QChar separator);
Extended parseDecimal(const QString& text);

// A decimal text in tenths: the value times 10, rounded with ties to even; a result outside the
// signed 32-bit range is rejected like text that does not convert.
qint32 parseTenths(const QString& text);

// A list input's number as the user would type it: the shortest text that reads back as the
// same double, with the given decimal separator and no group separators (core::u8::shortestNumberText).
QString shortestNumberText(double value, QChar separator);

} // namespace core
