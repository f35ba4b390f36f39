/*
 * Draws the inspired pO2 over depth for the active calculator. A redraw has the core compute a
 * depth profile from the calculator's model up to the end of its depth range, then hands it to the
 * base window with the reason, if there is one, why the results are not current, and with draw as
 * the drawing function. draw is static and takes its values from the profile and the core's
 * limits, so it needs no window.
 */
#include "active/activechartwindow.h"

#include "active/activewindow.h"
#include "charts/depthchart.h"
#include "core/limits.h"
#include "core/numbertext.h"

ActiveChartWindow::ActiveChartWindow(ActiveWindow& calculator)
    : ChartWindow(calculator, QStringLiteral("ActiveChart"), tr("Mixolant für aktive SCR – Diagramm"), false),
      m_calculator(calculator)
{}

void ActiveChartWindow::redraw()
{
    showProfile(core::activeDepthProfile(m_calculator.model(), m_calculator.depthRangeEnd()), m_calculator.notCurrent(),
                &ActiveChartWindow::draw);
}

void ActiveChartWindow::draw(charts::DepthChart& chart, const core::ActiveDepthProfile& profile)
{
    chart.setRanges(profile.deepest, profile.pressureTop);
    chart.setBand(QStringLiteral("tolerated"), charts::DepthChart::Role::ToleratedBand, tr("tolerierter pO2"),
                  profile.toleratedLow, profile.toleratedHigh, QColor(0, 170, 70, 60));
    // A tolerated pO2 set beyond a limit: that part is marked as the passive chart marks it.
    const QColor danger(255, 0, 0, 70);
    // The chart may still hold this band from an earlier drawing, so it is either set or removed.
    // With setLow 0.12 and toleratedLow 0.16 it covers 0.12 to 0.16 bar; with both equal it goes.
    if (profile.setLow < profile.toleratedLow)
        chart.setBand(QStringLiteral("low"), charts::DepthChart::Role::BandBelow,
                      tr("pO2 unter %1 bar").arg(core::formatFixed(core::kHypoxiaPo2, core::kHypoxiaPo2Decimals)),
                      profile.setLow, profile.toleratedLow, danger);
    else
        chart.removeBand(QStringLiteral("low"));
    if (profile.setHigh > profile.toleratedHigh)
        chart.setBand(QStringLiteral("high"), charts::DepthChart::Role::BandAbove,
                      tr("pO2 über %1 bar").arg(core::formatFixed(core::kToxicPo2, core::kToxicPo2Decimals)),
                      profile.toleratedHigh, profile.setHigh, danger);
    else
        chart.removeBand(QStringLiteral("high"));
    chart.setCurve(QStringLiteral("vo2min"),
                   tr("O2-Verbrauch %1 l/min").arg(core::formatFixed(profile.minConsumption, 1)), QColor(0, 70, 200),
                   profile.atMinConsumption);
    chart.setCurve(QStringLiteral("vo2max"),
                   tr("O2-Verbrauch %1 l/min").arg(core::formatFixed(profile.maxConsumption, 1)), QColor(200, 90, 0),
                   profile.atMaxConsumption);
    chart.setMark(QStringLiteral("tmin"), tr("min. und max. Einsatztiefe"), profile.minDepth);
    // No text here, because the mark at the minimum depth already names both.
    chart.setMark(QStringLiteral("tmax"), QString(), profile.maxDepth);
}
