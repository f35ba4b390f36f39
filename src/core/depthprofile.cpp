/*
 * Samples a passive or an active model over depth and turns the samples into curves for drawing
 * and into the depth ranges where the pO2 is acceptable. Both profile functions build one grid,
 * evaluate the model on it and use the results twice: thinned to line segments, and as yes-or-no
 * flags for a search that refines the range ends to a tenth of a metre. That search asks the same
 * decision again between samples, so thinning a curve never moves a range. A depth without a value
 * is a gap in the curve and counts as not acceptable.
 */
#include "core/depthprofile.h"

#include "core/errors.h"
#include "core/limits.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>

namespace core {

// The result is never empty, which the callers need for grid.back(): a negative or NaN maxDepth
// gives the single depth 0.
std::vector<double> depthGrid(double maxDepth)
{
    std::vector<double> grid;
    if (!(maxDepth >= 0))
        return {0.0};
    // Whole tenths of a metre, or whole multiples of a coarser step for very deep ranges.
    const double tenths = std::ceil(maxDepth * 10);
    const double stepTenths = std::max(1.0, std::ceil(tenths / kMaxDepthSamples));
    // Counting in whole tenths avoids the drift of adding 0.1 repeatedly. The minimum clips the
    // end: 10.25 m gives 103 tenths, and the last sample is 10.25, not 10.3.
    for (double t = 0; t <= tenths + 0.5; t += stepTenths)
        grid.push_back(std::min(t / 10, maxDepth));
    // A coarser step can stop short of the end: with 100 tenths and a step of 3 the last sample is
    // 9.9 m, so 10 m is added.
    if (grid.back() < maxDepth)
        grid.push_back(maxDepth);
    return grid;
}

// Splits the curve at missing values, so no line is drawn across a gap. values must have an entry
// for every grid depth.
DepthCurve curveSegments(const std::vector<double>& grid, const std::vector<std::optional<double>>& values)
{
    // Rounded up, so a grid just over kDrawnPoints samples already uses every second one.
    const std::size_t stride = std::max<std::size_t>(1, (grid.size() + kDrawnPoints - 1) / kDrawnPoints);
    DepthCurve segments;
    for (std::size_t i = 0; i < grid.size(); ++i) {
        if (!values[i])
            continue;
        const bool starts = i == 0 || !values[i - 1];
        const bool ends = i + 1 == grid.size() || !values[i + 1];
        if (starts)
            segments.emplace_back();
        // The two ends of a segment are kept whatever the stride; otherwise a short segment could
        // vanish and a long one would stop before its gap.
        if (starts || ends || i % stride == 0)
            segments.back().push_back({grid[i], *values[i]});
    }
    return segments;
}

// The slack widens the band at both ends, and a NaN value is outside it.
bool withinLimits(double value, double low, double high, double slack)
{
    return value >= low - slack && value <= high + slack;
}

// Both ends of a run are samples that hold, so flags no, yes, yes, no at 0, 1, 2, 3 m give 1 to 2
// m, and a lone yes gives a run of zero length.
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

// Merges the grid's flags with fresh decisions around each turn, then bisects wherever two
// neighbours differ. Bisection finds only one change per interval, so turns must name the places
// where the decision may flip twice within a grid step. The grid must be ascending and not empty,
// and decide must agree with holds.
std::vector<DepthRun> exactRuns(const std::vector<double>& grid, const std::vector<bool>& holds,
                                const std::vector<double>& turns, const std::function<bool(double)>& decide)
{
    // Depths counted in whole tenths k (doubles, exact up to 2^53): the 0.1 m grid is
    // min(k / 10, maxDepth) for k = 0 .. last, the very depths depthGrid yields with a 0.1 m step.
    const double maxDepth = std::max(0.0, grid.back());
    const double last = std::ceil(maxDepth * 10);
    const auto depthOf = [&](double k) { return std::min(k / 10, maxDepth); };

    struct Decided {
        double k;
        bool holds;
    };
    std::vector<Decided> decided;
    decided.reserve(grid.size() + 6 * turns.size());
    // The end needs its own case: 10.21 m belongs to k = 103, but rounding would give 102 and it
    // would be lost as a duplicate of 10.2 m.
    for (std::size_t i = 0; i < grid.size(); ++i)
        decided.push_back({grid[i] >= maxDepth ? last : std::round(grid[i] * 10), holds[i]});
    for (const double turn : turns) {
        const double centre = std::floor(turn * 10);
        if (!(centre >= -3 && centre <= last + 3))
            continue; // beyond the range, or no number
        // Up to six tenths around the turn, so a small rounding error in its depth does no harm.
        for (double k = std::max(0.0, centre - 2); k <= std::min(last, centre + 3); ++k)
            decided.push_back({k, decide(depthOf(k))});
    }
    // Stable, so at equal k the grid's own flag comes first and is the one that unique keeps.
    std::stable_sort(decided.begin(), decided.end(), [](const Decided& a, const Decided& b) { return a.k < b.k; });
    decided.erase(
        std::unique(decided.begin(), decided.end(), [](const Decided& a, const Decided& b) { return a.k == b.k; }),
        decided.end());

    std::vector<double> depths;
    std::vector<bool> flags;
    const auto add = [&](double k, bool holdsThere) {
        depths.push_back(depthOf(k));
        flags.push_back(holdsThere);
    };
    for (std::size_t i = 0; i < decided.size(); ++i) {
        add(decided[i].k, decided[i].holds);
        if (i + 1 == decided.size() || decided[i].holds == decided[i + 1].holds)
            continue;
        // One change between two decided depths: halve the distance down to neighbouring tenths.
        double same = decided[i].k, other = decided[i + 1].k;
        // same keeps the flag of the left depth and other that of the right. From 100 (yes) and
        // 108 (no) with the change after 103, the middles 104, 102 and 103 leave 103 and 104, so
        // the run ends at 10.3 m.
        while (other - same > 1) {
            const double middle = std::floor((same + other) / 2);
            if (decide(depthOf(middle)) == decided[i].holds)
                same = middle;
            else
                other = middle;
        }
        // Skipped when the search never moved this end, as that depth is already added or comes
        // next; the depths stay ascending without duplicates.
        if (same != decided[i].k)
            add(same, decided[i].holds);
        if (other != decided[i + 1].k)
            add(other, decided[i + 1].holds);
    }
    return runsWhere(depths, flags);
}

// A highest pO2 of 1.5 gives 1.65, raised to 1.8; 2.0 gives 2.2; 5.0 is held at 4.0.
double pressureAxisTop(double highestPo2) { return std::clamp(highestPo2 * 1.1, 1.8, 4.0); }

PassiveDepthProfile passiveDepthProfile(const PassiveScrModel& m, double maxDepth)
{
    PassiveDepthProfile profile;
    const std::vector<double> grid = depthGrid(maxDepth);
    std::vector<std::optional<double>> po2(grid.size()), o2(grid.size());
    std::vector<bool> safe(grid.size());
    // Used for the grid and again by exactRuns, so refined depths are judged exactly like sampled
    // ones.
    const auto gasAt = [&m](double depth) -> std::optional<InspiredGas> {
        try {
            return inspiredGasAt(m, pressureAtDepth(depth, m.pamb));
        } catch (const MathError&) {
            return std::nullopt; // a surface pressure so large that the depth's pressure is no double: a gap
        }
    };
    // The main window's decision: between the limits.
    const auto isSafe = [](const std::optional<InspiredGas>& gas) { return gas && isPo2Safe(gas->pio2); };
    double highest = 0;
    for (std::size_t i = 0; i < grid.size(); ++i) {
        const std::optional<InspiredGas> gas = gasAt(grid[i]);
        safe[i] = isSafe(gas);
        if (!gas)
            continue;
        po2[i] = gas->pio2;
        o2[i] = gas->fio2;
        highest = std::max(highest, gas->pio2);
    }
    // Places where safety may change, converted to depths because exactRuns searches in metres;
    // without them a safe range narrower than a coarse grid step could be missed.
    std::vector<double> turns; // m
    for (const double pressure : pio2TurningPressures(m))
        turns.push_back(depthAtPressure(pressure, m.pamb));

    profile.deepest = grid.back();
    profile.pio2 = curveSegments(grid, po2);
    profile.fio2 = curveSegments(grid, o2);
    profile.safe = exactRuns(grid, safe, turns, [&](double depth) { return isSafe(gasAt(depth)); });
    profile.pressureTop = pressureAxisTop(highest);
    profile.minDepth = m.tmin;
    profile.maxDepth = m.tmax;
    return profile;
}

ActiveDepthProfile activeDepthProfile(const ActiveScrModel& m, double maxDepth)
{
    ActiveDepthProfile profile;
    const std::vector<double> grid = depthGrid(maxDepth);
    // low holds the pO2 at vo2min and high the pO2 at vo2max.
    std::vector<std::optional<double>> low(grid.size()), high(grid.size());
    std::vector<bool> tolerated(grid.size());
    // What is tolerated is what the diver set, but never below 0.16 or above 1.6 bar.
    const double bandFrom = std::max(m.po2min, double(kHypoxiaPo2));
    const double bandTo = std::min(m.po2max, double(kToxicPo2));
    const auto inBand = [bandFrom, bandTo](const std::optional<double>& po2) {
        return po2 && withinLimits(*po2, bandFrom, bandTo, kToleratedSlack);
    };
    // The pO2 at one depth for both consumptions; a depth whose pressure is no double is a gap.
    const auto po2At = [&m](double depth) -> std::pair<std::optional<double>, std::optional<double>> {
        try {
            const double p = pressureAtDepth(depth, kActiveSurfacePressure);
            return {inspiredPo2At(m, p, m.vo2min), inspiredPo2At(m, p, m.vo2max)};
        } catch (const MathError&) {
            return {};
        }
    };
    double highest = 0;
    for (std::size_t i = 0; i < grid.size(); ++i) {
        std::tie(low[i], high[i]) = po2At(grid[i]);
        // Both consumptions must lie in the band; a missing pO2 at either makes the depth not
        // tolerated.
        tolerated[i] = inBand(low[i]) && inBand(high[i]);
        highest = std::max({highest, low[i].value_or(0), high[i].value_or(0)});
    }
    std::vector<double> turns; // m, where a curve meets a limit: its pO2 is proportional to the pressure
    const double slack = kToleratedSlack;
    // The test flips at the limits widened by the slack, so those are included beside the bare
    // limits. A limit without a pressure adds no turn.
    for (const double vo2 : {m.vo2min, m.vo2max})
        for (const double limit :
             {bandFrom - slack, bandFrom, bandFrom + slack, bandTo - slack, bandTo, bandTo + slack})
            if (const std::optional<double> pressure = pressureForPo2(m, vo2, limit))
                turns.push_back(depthAtPressure(*pressure, kActiveSurfacePressure));
    const auto toleratedAt = [&](double depth) {
        const auto [least, most] = po2At(depth);
        return inBand(least) && inBand(most);
    };

    profile.deepest = grid.back();
    profile.atMinConsumption = curveSegments(grid, low);
    profile.atMaxConsumption = curveSegments(grid, high);
    profile.hasCurves = isRealDosage(m.dosierung, m.fo2dosi);
    // Without a real dosage the tolerated ranges stay empty, although the curves above are filled.
    if (profile.hasCurves)
        profile.tolerated = exactRuns(grid, tolerated, turns, toleratedAt);
    // The set maximum counts too, so a limit above both curves still raises the axis, up to its
    // cap.
    profile.pressureTop = pressureAxisTop(std::max(highest, m.po2max));
    profile.minDepth = m.tmin;
    profile.maxDepth = m.tmax;
    profile.minConsumption = m.vo2min;
    profile.maxConsumption = m.vo2max;
    profile.toleratedLow = bandFrom;
    profile.toleratedHigh = bandTo;
    profile.setLow = m.po2min;
    profile.setHigh = m.po2max;
    return profile;
}

// Depth limits and deepest stay; with no curve the axis falls back to its minimum of 1.8.
void dropCurves(PassiveDepthProfile& profile)
{
    profile.pio2.clear();
    profile.fio2.clear();
    profile.safe.clear();
    profile.pressureTop = pressureAxisTop(0);
}

void dropCurves(ActiveDepthProfile& profile)
{
    profile.atMinConsumption.clear();
    profile.atMaxConsumption.clear();
    profile.tolerated.clear();
    profile.hasCurves = false;
    // The tolerated and set limits are kept, so the axis is sized from the tolerated upper limit
    // instead of the curves.
    profile.pressureTop = pressureAxisTop(profile.toleratedHigh);
}

} // namespace core
