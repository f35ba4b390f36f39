#include "charts/depthscan.h"

#include "core/numbertext.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace charts {

std::vector<double> depthGrid(double maxDepth)
{
    std::vector<double> grid;
    if (!(maxDepth >= 0))
        return {0.0};
    // Whole tenths of a metre, or whole multiples of a coarser step for very deep ranges.
    const double tenths = std::ceil(maxDepth * 10);
    const double stepTenths = std::max(1.0, std::ceil(tenths / kMaxSamples));
    for (double t = 0; t <= tenths + 0.5; t += stepTenths)
        grid.push_back(std::min(t / 10, maxDepth));
    if (grid.back() < maxDepth)
        grid.push_back(maxDepth);
    return grid;
}

Segments curveSegments(const std::vector<double>& grid, const std::vector<std::optional<double>>& values)
{
    const std::size_t stride = std::max<std::size_t>(1, (grid.size() + kDrawnPoints - 1) / kDrawnPoints);
    Segments segments;
    for (std::size_t i = 0; i < grid.size(); ++i) {
        if (!values[i])
            continue;
        const bool starts = i == 0 || !values[i - 1];
        const bool ends = i + 1 == grid.size() || !values[i + 1];
        if (starts)
            segments.emplace_back();
        if (starts || ends || i % stride == 0)
            segments.back().emplace_back(grid[i], *values[i]);
    }
    return segments;
}

bool withinLimits(double value, double low, double high, double slack)
{
    return value >= low - slack && value <= high + slack;
}

std::vector<DepthRun> runsWhere(const std::vector<double>& grid, const std::vector<bool>& holds)
{
    std::vector<DepthRun> runs;
    bool open = false;
    for (std::size_t i = 0; i < grid.size(); ++i) {
        if (!holds[i]) {
            open = false;
            continue;
        }
        if (!open)
            runs.push_back({grid[i], grid[i]});
        runs.back().to = grid[i];
        open = true;
    }
    return runs;
}

QString describeRuns(const std::vector<DepthRun>& runs, const QString& lead, const QString& none)
{
    if (runs.empty())
        return none;
    QStringList parts;
    for (const DepthRun& run : runs)
        //: One run of depths in the sentence below a chart; %1 and %2 are depths in metres.
        parts << QCoreApplication::translate("charts::DepthScan", "von %1 m bis %2 m")
                     .arg(core::formatFixed(run.from, 1), core::formatFixed(run.to, 1));
    //: Joins two runs of depths: "von 0,0 m bis 3,0 m und von 5,0 m bis 9,0 m" (blanks included).
    const QString joint = QCoreApplication::translate("charts::DepthScan", " und ");
    return lead + QLatin1Char(' ') + parts.join(joint) + QLatin1Char('.');
}

} // namespace charts
