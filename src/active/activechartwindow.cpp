#include "active/activechartwindow.h"

#include "active/activewindow.h"
#include "charts/depthchart.h"
#include "core/errors.h"
#include "core/limits.h"
#include "core/numbertext.h"

#include <algorithm>
#include <tuple>
#include <utility>

ActiveChartWindow::ActiveChartWindow(ActiveWindow& calculator)
    : ChartWindow(calculator, QStringLiteral("ActiveChart"), tr("Mixolant für aktive SCR – Diagramm"), false),
      m_calculator(calculator)
{}

void ActiveChartWindow::redraw()
{
    const core::ActiveScrModel& m = m_calculator.model();
    const double maxDepth = m_calculator.depthRangeEnd();
    const std::vector<double> grid = charts::depthGrid(maxDepth);
    std::vector<std::optional<double>> low(grid.size()), high(grid.size());
    std::vector<bool> tolerated(grid.size());
    // Within 1e-9 bar of a limit is on it: the dosage meets the limits exactly at the set depths.
    constexpr double slack = 1e-9;
    // What is tolerated is what the diver set, but never below 0.16 or above 1.6 bar.
    const double bandFrom = std::max(m.po2min, double(core::kHypoxiaPo2));
    const double bandTo = std::min(m.po2max, double(core::kToxicPo2));
    const auto inBand = [bandFrom, bandTo](const std::optional<double>& po2) {
        return po2 && charts::withinLimits(*po2, bandFrom, bandTo, slack);
    };
    // The pO2 at one depth for both consumptions; a depth whose pressure is no double is a gap.
    const auto po2At = [&m](double depth) -> std::pair<std::optional<double>, std::optional<double>> {
        try {
            const double p = core::pressureAtDepth(depth, core::kActiveSurfacePressure);
            return {core::inspiredPo2At(m, p, m.vo2min), core::inspiredPo2At(m, p, m.vo2max)};
        } catch (const core::MathError&) {
            return {};
        }
    };
    double highest = 0;
    for (std::size_t i = 0; i < grid.size(); ++i) {
        std::tie(low[i], high[i]) = po2At(grid[i]);
        tolerated[i] = inBand(low[i]) && inBand(high[i]);
        highest = std::max({highest, low[i].value_or(0), high[i].value_or(0)});
    }
    std::vector<double> turns; // m, where a curve meets a limit: its pO2 is proportional to the pressure
    for (const double vo2 : {m.vo2min, m.vo2max})
        for (const double limit :
             {bandFrom - slack, bandFrom, bandFrom + slack, bandTo - slack, bandTo, bandTo + slack})
            if (const std::optional<double> pressure = core::pressureForPo2(m, vo2, limit))
                turns.push_back(core::depthAtPressure(*pressure, core::kActiveSurfacePressure));
    const auto toleratedAt = [&](double depth) {
        const auto [least, most] = po2At(depth);
        return inBand(least) && inBand(most);
    };

    const double top = std::clamp(std::max(highest, m.po2max) * 1.1, 1.8, 4.0);
    chart()->setRanges(maxDepth, top);
    chart()->setBand(QStringLiteral("tolerated"), charts::DepthChart::Role::ToleratedBand, tr("tolerierter pO2"),
                     bandFrom, bandTo, QColor(0, 170, 70, 60));
    // A tolerated pO2 set beyond a limit: that part is marked as the passive chart marks it.
    const QColor danger(255, 0, 0, 70);
    if (m.po2min < bandFrom)
        chart()->setBand(QStringLiteral("low"), charts::DepthChart::Role::BandBelow,
                         tr("pO2 unter %1 bar").arg(core::formatFixed(core::kHypoxiaPo2, core::kHypoxiaPo2Decimals)),
                         m.po2min, bandFrom, danger);
    else
        chart()->removeBand(QStringLiteral("low"));
    if (m.po2max > bandTo)
        chart()->setBand(QStringLiteral("high"), charts::DepthChart::Role::BandAbove,
                         tr("pO2 über %1 bar").arg(core::formatFixed(core::kToxicPo2, core::kToxicPo2Decimals)), bandTo,
                         m.po2max, danger);
    else
        chart()->removeBand(QStringLiteral("high"));
    chart()->setCurve(QStringLiteral("vo2min"), tr("O2-Verbrauch %1 l/min").arg(core::formatFixed(m.vo2min, 1)),
                      QColor(0, 70, 200), charts::curveSegments(grid, low));
    chart()->setCurve(QStringLiteral("vo2max"), tr("O2-Verbrauch %1 l/min").arg(core::formatFixed(m.vo2max, 1)),
                      QColor(200, 90, 0), charts::curveSegments(grid, high));
    chart()->setMark(QStringLiteral("tmin"), tr("min. und max. Einsatztiefe"), m.tmin);
    chart()->setMark(QStringLiteral("tmax"), QString(), m.tmax);

    if (!core::isRealDosage(m.dosierung, m.fo2dosi)) {
        setSummary(tr("Für diese Eingaben gibt es keine Dosierung mit einem realen Dosiergas (0 bis 100 % O2), "
                      "daher auch keine Kurven."));
        return;
    }
    //: %1 and %2: the tolerated pO2 limits in bar.
    const QString band = tr("im tolerierten Bereich (%1 bis %2 bar)")
                             .arg(core::formatFixed(bandFrom, m.po2min < bandFrom ? core::kHypoxiaPo2Decimals : 1),
                                  core::formatFixed(bandTo, 1));
    //: Followed by the runs of depth ("von 0,0 m bis 40,0 m") and a full stop; %1: "im tolerierten Bereich (…)".
    const QString lead = tr("Der pO2 bleibt bei beiden O2-Verbräuchen %1").arg(band);
    //: %1: the deepest depth of the chart in metres; %2: "im tolerierten Bereich (…)".
    const QString none = tr("In keiner Tiefe von 0 bis %1 m bleibt der pO2 bei beiden O2-Verbräuchen %2.")
                             .arg(core::formatFixed(grid.back(), 0), band);
    setSummary(charts::describeRuns(charts::exactRuns(grid, tolerated, turns, toleratedAt), lead, none));
}
