#pragma once

#include <QLocale>
#include <QString>

class QValueAxis;

// What every chart of the program writes its axes with.
namespace charts {

// The axis labels' number form: the decimal separator in use, no group separator.
QLocale axisLocale();

// A value axis with its title and label format ("%.0f", "%.1f"), in the calculators' font (the chart
// theme would pick its own), so that a chart window's minimum size holds wherever the program runs.
QValueAxis* makeAxis(const QString& title, const char* format);

} // namespace charts
