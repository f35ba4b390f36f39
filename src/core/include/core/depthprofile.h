#pragma once

#include "core/activescrmodel.h"
#include "core/passivescrmodel.h"

#include <functional>
#include <optional>
#include <vector>

// A calculator over the whole depth range, from 0 m to the deepest depth its window covers: the
// curves a chart draws, the runs of depth where the gas stays within its limits (what the sentence
// below a chart says), and the range of the pO2 axis. The chart windows and the plan sheet draw
// what these give and decide nothing themselves.
namespace core {

// 0 m, 0.1 m, 0.2 m, ... up to maxDepth; for very deep ranges the step grows so that the grid
// keeps at most kMaxDepthSamples + 1 depths.
constexpr int kMaxDepthSamples = 20000;
std::vector<double> depthGrid(double maxDepth);

// One drawn point of a curve.
struct DepthPoint {
    double depth; // m
    double value; // in the curve's unit
    bool operator==(const DepthPoint& other) const { return depth == other.depth && value == other.value; }
};
// The parts of a curve between its gaps, each drawn as one line.
using DepthCurve = std::vector<std::vector<DepthPoint>>;

// The value at the grid depths, split where it has none. Of long runs only every k-th point is
// kept (about kDrawnPoints over the whole grid), and always the first and last point of each part,
// so gaps stay exactly where they are.
constexpr int kDrawnPoints = 250;
DepthCurve curveSegments(const std::vector<double>& grid, const std::vector<std::optional<double>>& values);

// Whether low <= value <= high, where a value less than `slack` beyond a limit counts as on it:
// for curves solved to meet a limit exactly at a depth, whose rounding (about 1e-16) must not
// decide on which side of the limit that depth falls.
bool withinLimits(double value, double low, double high, double slack);

struct DepthRun {
    double from; // m, first grid depth of the run
    double to;   // m, last grid depth of the run
    bool operator==(const DepthRun& other) const { return from == other.from && to == other.to; }
};
std::vector<DepthRun> runsWhere(const std::vector<double>& grid, const std::vector<bool>& holds);

// The runs where a condition holds on the 0.1 m grid from 0 m to the end of `grid`, also where the
// drawn grid (from depthGrid, decided in `holds`) is coarser: the 0.1 m depths beside each place where
// the condition may turn (`turns`, m) are decided too, and where two decided depths differ, the change
// between them is found by halving. `decide` decides one depth with the calculator's own arithmetic.
// Exact as long as the condition turns at most once between two decided depths away from `turns`.
std::vector<DepthRun> exactRuns(const std::vector<double>& grid, const std::vector<bool>& holds,
                                const std::vector<double>& turns, const std::function<bool(double)>& decide);

// bar: the top of the pO2 axis for the highest pO2 drawn: 10 % above it, at least 1.8 bar (the
// upper limit and some room) and at most 4 bar (deeper curves leave the chart at its top).
double pressureAxisTop(double highestPo2);

// The passive calculator: the inspired pO2 (bar) and O2 fraction (%) at each depth, and where the pO2
// lies between 0.16 and 1.6 bar as the main window decides it.
struct PassiveDepthProfile {
    double deepest = 0; // m, the last depth of the range
    DepthCurve pio2;    // bar
    DepthCurve fio2;    // %
    std::vector<DepthRun> safe;
    double pressureTop = 0; // bar
    double minDepth = 0;    // m, the depths marked: the minimum and maximum operating depth
    double maxDepth = 0;
};
PassiveDepthProfile passiveDepthProfile(const PassiveScrModel& model, double maxDepth);

// The active calculator: the inspired pO2 (bar) at each depth with the lowest and the highest O2
// consumption, and where both stay within the tolerated pO2 (a pO2 within kToleratedSlack of a limit
// counts as on it: the dosage is solved to meet the limits exactly at the set depths).
constexpr double kToleratedSlack = 1e-9; // bar
struct ActiveDepthProfile {
    double deepest = 0;          // m, the last depth of the range
    DepthCurve atMinConsumption; // bar
    DepthCurve atMaxConsumption; // bar
    std::vector<DepthRun> tolerated;
    // No real dosage (a flow above 0 l/min of a gas with 0 to 100 % O2): no curves to speak of.
    bool hasCurves = false;
    double pressureTop = 0; // bar
    double minDepth = 0;    // m, the depths marked: the minimum and maximum operating depth
    double maxDepth = 0;
    double minConsumption = 0; // l/min, the curves' O2 consumptions
    double maxConsumption = 0;
    double toleratedLow = 0; // bar, the tolerated pO2: as set, but within 0.16 to 1.6 bar
    double toleratedHigh = 0;
    double setLow = 0; // bar, the tolerated pO2 as set, which may lie beyond a limit
    double setHigh = 0;
};
ActiveDepthProfile activeDepthProfile(const ActiveScrModel& model, double maxDepth);

// The profile of results that are not current (a failed computation left them behind): the range and
// its marks stay, but no curve and no run, since the model may hold half new inputs.
void dropCurves(PassiveDepthProfile& profile);
void dropCurves(ActiveDepthProfile& profile);

} // namespace core
