#include "passive/passivechartwindow.h"

#include "charts/depthchart.h"
#include "core/errors.h"
#include "core/limits.h"
#include "core/numbertext.h"
#include "passive/passivewindow.h"

#include <algorithm>

PassiveChartWindow::PassiveChartWindow(PassiveWindow& calculator)
    : ChartWindow(calculator, QStringLiteral("PassiveChart"), tr("Mixolant für passive SCR – Diagramm"), true),
      m_calculator(calculator)
{}

void PassiveChartWindow::redraw()
{
    const core::PassiveScrModel& m = m_calculator.model();
    const double maxDepth = m_calculator.depthRangeEnd();
    const std::vector<double> grid = charts::depthGrid(maxDepth);
    std::vector<std::optional<double>> po2(grid.size()), o2(grid.size());
    std::vector<bool> safe(grid.size());
    const auto gasAt = [&m](double depth) -> std::optional<core::InspiredGas> {
        try {
            return core::inspiredGasAt(m, core::pressureAtDepth(depth, m.pamb));
        } catch (const core::MathError&) {
            return std::nullopt; // a surface pressure so large that the depth's pressure is no double: a gap
        }
    };
    // The main window's decision: between the limits.
    const auto isSafe = [](const std::optional<core::InspiredGas>& gas) { return gas && core::isPo2Safe(gas->pio2); };
    double highest = 0;
    for (std::size_t i = 0; i < grid.size(); ++i) {
        const std::optional<core::InspiredGas> gas = gasAt(grid[i]);
        safe[i] = isSafe(gas);
        if (!gas)
            continue;
        po2[i] = gas->pio2;
        o2[i] = gas->fio2;
        highest = std::max(highest, gas->pio2);
    }
    std::vector<double> turns; // m
    for (const double pressure : core::pio2TurningPressures(m))
        turns.push_back(core::depthAtPressure(pressure, m.pamb));

    // Results that are not current are drawn by no curve: the model's inputs may be half new.
    const std::optional<core::NotCurrent>& notCurrent = m_calculator.notCurrent();
    if (notCurrent) {
        std::fill(po2.begin(), po2.end(), std::nullopt);
        std::fill(o2.begin(), o2.end(), std::nullopt);
        highest = 0;
    }
    const double top = std::clamp(highest * 1.1, 1.8, 4.0);
    chart()->setRanges(maxDepth, top);
    // The limits are written as in the sentence below, with the user's separator.
    const QString low = core::formatFixed(core::kHypoxiaPo2, 2);
    const QString high = core::formatFixed(core::kToxicPo2, 1);
    chart()->setBand(QStringLiteral("low"), charts::DepthChart::Role::BandBelow, tr("pO2 unter %1 bar").arg(low), 0,
                     double(core::kHypoxiaPo2), QColor(255, 0, 0, 70));
    chart()->setBand(QStringLiteral("high"), charts::DepthChart::Role::BandAbove, tr("pO2 über %1 bar").arg(high),
                     double(core::kToxicPo2), chart()->pressureTop(), QColor(255, 0, 0, 70));
    chart()->setCurve(QStringLiteral("po2"), tr("pO2 [bar]"), QColor(0, 70, 200), charts::curveSegments(grid, po2));
    chart()->setCurve(QStringLiteral("o2"), tr("O2-Anteil [%]"), QColor(0, 140, 60), charts::curveSegments(grid, o2),
                      charts::DepthChart::Axis::Percent);
    chart()->setMark(QStringLiteral("tmin"), tr("min. und max. Einsatztiefe"), m.tmin);
    chart()->setMark(QStringLiteral("tmax"), QString(), m.tmax);

    if (notCurrent) {
        //: Below the chart while the calculator's results are not current; %1 says why.
        setSummary(tr("Das Diagramm ist nicht aktuell und zeigt keine Kurven: %1.").arg(notCurrent->cause));
        return;
    }
    const QString limits = tr("zwischen %1 und %2 bar").arg(low, high);
    //: Followed by the runs of depth ("von 0,3 m bis 36,0 m") and a full stop; %1: "zwischen 0,16 und 1,6 bar".
    const QString lead = tr("Der inspiratorische pO2 liegt %1").arg(limits);
    //: %1: the deepest depth of the chart in metres; %2: "zwischen 0,16 und 1,6 bar".
    const QString none = tr("In keiner Tiefe von 0 bis %1 m liegt der inspiratorische pO2 %2.")
                             .arg(core::formatFixed(grid.back(), 0), limits);
    setSummary(charts::describeRuns(
        charts::exactRuns(grid, safe, turns, [&](double depth) { return isSafe(gasAt(depth)); }), lead, none));
}
