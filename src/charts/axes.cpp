/*
 * Gives the charts' axes their number locale, label format and fonts.
 */
#include "charts/axes.h"

#include "core/numbertext.h"
#include "forms/fonts.h"

#include <QValueAxis>

namespace charts {

QLocale axisLocale()
{
    QLocale locale =
        core::decimalSeparator() == QLatin1Char(',') ? QLocale(QLocale::German, QLocale::Germany) : QLocale::c();
    // Without this, the German locale would write 1000 as 1.000, which reads like a decimal
    // number.
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale;
}

QValueAxis* makeAxis(const QString& title, const char* format)
{
    // Has no parent yet, so the caller must take ownership.
    auto* axis = new QValueAxis;
    axis->setTitleText(title);
    axis->setLabelFormat(QString::fromLatin1(format));
    axis->setLabelsFont(forms::windowFont());
    axis->setTitleFont(forms::makeFont(forms::Face::SansSerif, 11, forms::Style::Bold));
    return axis;
}

} // namespace charts
