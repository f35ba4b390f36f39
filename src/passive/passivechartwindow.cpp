/*
 * Charts the passive calculator's gas values against depth: each redraw computes a new profile
 * from the calculator's current model, and a static function draws it using nothing but the chart
 * and profile passed in.
 */
#include "passive/passivechartwindow.h"

#include "charts/depthchart.h"
#include "core/limits.h"
#include "core/numbertext.h"
#include "passive/passivewindow.h"

// Keeps a reference, not a copy, so the calculator must outlive this window.
PassiveChartWindow::PassiveChartWindow(PassiveWindow& calculator)
    : ChartWindow(calculator, QStringLiteral("PassiveChart"), tr("Mixolant für passive SCR – Diagramm"), true),
      m_calculator(calculator)
{}

void PassiveChartWindow::redraw()
{
    showProfile(core::passiveDepthProfile(m_calculator.model(), m_calculator.depthRangeEnd()),
                m_calculator.notCurrent(), &PassiveChartWindow::draw);
}

void PassiveChartWindow::draw(charts::DepthChart& chart, const core::PassiveDepthProfile& profile)
{
    chart.setRanges(profile.deepest, profile.pressureTop);
    // The limits are written as in the sentence below, with the user's separator.
    const QString low = core::formatFixed(core::kHypoxiaPo2, core::kHypoxiaPo2Decimals);
    const QString high = core::formatFixed(core::kToxicPo2, core::kToxicPo2Decimals);
    chart.setBand(QStringLiteral("low"), charts::DepthChart::Role::BandBelow, tr("pO2 unter %1 bar").arg(low), 0,
                  double(core::kHypoxiaPo2), QColor(255, 0, 0, 70));
    // The upper edge is read back from the chart, so setRanges has to run first.
    chart.setBand(QStringLiteral("high"), charts::DepthChart::Role::BandAbove, tr("pO2 über %1 bar").arg(high),
                  double(core::kToxicPo2), chart.pressureTop(), QColor(255, 0, 0, 70));
    chart.setCurve(QStringLiteral("po2"), tr("pO2 [bar]"), QColor(0, 70, 200), profile.pio2);
    // A percentage would not fit the scale in bar, hence the separate axis.
    chart.setCurve(QStringLiteral("o2"), tr("O2-Anteil [%]"), QColor(0, 140, 60), profile.fio2,
                   charts::DepthChart::Axis::Percent);
    // This caption names both depths, so it also serves the mark at the maximum.
    chart.setMark(QStringLiteral("tmin"), tr("min. und max. Einsatztiefe"), profile.minDepth);
    chart.setMark(QStringLiteral("tmax"), QString(), profile.maxDepth);
}
