#pragma once

#include <QPointF>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

// Walking a value down the depth range: the grid of depths, the curve with its gaps, and the
// runs of depth where a condition holds, described in words.
namespace charts {

// 0 m, 0.1 m, 0.2 m, ... up to maxDepth; for very deep ranges the step grows so that the grid
// keeps at most kMaxSamples + 1 depths.
constexpr int kMaxSamples = 20000;
std::vector<double> depthGrid(double maxDepth);

// The value at the grid depths, split where it has none: each part is drawn as one line. Of
// long runs only every k-th point is kept (about kDrawnPoints over the whole grid), and always
// the first and last point of each part, so gaps stay exactly where they are.
constexpr int kDrawnPoints = 250;
using Segments = std::vector<std::vector<QPointF>>;
Segments curveSegments(const std::vector<double>& grid, const std::vector<std::optional<double>>& values);

// Whether low <= value <= high, where a value less than `slack` beyond a limit counts as on it:
// for curves solved to meet a limit exactly at a depth, whose rounding (about 1e-16) must not
// decide on which side of the limit that depth falls.
bool withinLimits(double value, double low, double high, double slack);

struct DepthRun {
    double from; // m, first grid depth of the run
    double to;   // m, last grid depth of the run
};
std::vector<DepthRun> runsWhere(const std::vector<double>& grid, const std::vector<bool>& holds);

// The runs where a condition holds on the 0.1 m grid from 0 m to the end of `grid`, also where the
// drawn grid (from depthGrid, decided in `holds`) is coarser: the 0.1 m depths beside each place where
// the condition may turn (`turns`, m) are decided too, and where two decided depths differ, the change
// between them is found by halving. `decide` decides one depth with the calculator's own arithmetic.
// Exact as long as the condition turns at most once between two decided depths away from `turns`.
std::vector<DepthRun> exactRuns(const std::vector<double>& grid, const std::vector<bool>& holds,
                                const std::vector<double>& turns, const std::function<bool(double)>& decide);

// "… von 0,3 m bis 36,0 m" (and "und von … bis …" for further runs), or `none` when there is no
// run. Depths are written with one decimal and the user's separator.
QString describeRuns(const std::vector<DepthRun>& runs, const QString& lead, const QString& none);

} // namespace charts
