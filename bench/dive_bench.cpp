/*
 * Times core::computeDive against a hand-written floor on one fixed plan, so that their ratio
 * shows what the engine's extra work costs. The floor walks the segments with one Floor object,
 * whose depth, tissues and running totals each move and stay updates in place, and copies it after
 * each segment. The walk then ascends, and each copy ascends again on the bailout gas; the largest
 * gas total is handed back with the no-stop times.
 */
#include "core/diveengine.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <vector>

namespace {

// Five segments on a passive EAN40 loop (K 25, r 1/10), stops at 6 and 3 m, the bailout from each end.
core::DivePlan fiveSegments()
{
    core::DivePlan plan;
    plan.rig = {core::DiveRigKind::Passive, 0.4, 25, 0.1, 1.0, 0};
    plan.segments = {
        {36, 20, 0.5, 1.5}, {30, 10, 0.5, 1.5}, {24, 10, 0.5, 1.5}, {18, 10, 0.5, 1.5}, {12, 10, 0.5, 1.5}};
    plan.dosageCylinder = {4, 200, 50, 20};
    plan.bailout = {0.32, 11, 200, 50, 20};
    return plan;
}

// The floor: the same walk in plain long double with the C library's expl and no guards, phases,
// figures or warnings: the tissues over 1 m steps, the stops, the no-stop times, CNS, OTU, the
// dosage gas and the bailout from every segment end.
struct Floor {
    using T = long double;
    // The three tables run in parallel: index i is the same compartment here and in k, p and each
    // row of decays.
    static constexpr T kHalfTimes[16] = {5, 8, 12.5, 18.5, 27, 38.3, 54.3, 77, 109, 146, 187, 239, 305, 390, 498, 635};
    static constexpr T kA[16] = {1.1696, 1.0,  0.8618, 0.7562, 0.62,   0.5043, 0.441, 0.4,
                                 0.375,  0.35, 0.3295, 0.3065, 0.2835, 0.261,  0.248, 0.2327};
    static constexpr T kB[16] = {0.5578, 0.6514, 0.7222, 0.7825, 0.8126, 0.8434, 0.8693, 0.8910,
                                 0.9092, 0.9222, 0.9319, 0.9403, 0.9477, 0.9544, 0.9602, 0.9653};
    // Held by reference, in copies too, so the plan must outlive every Floor made from it.
    const core::DivePlan& plan;
    std::array<T, 16> k{};
    std::array<T, 16> p{};
    T runtime = 0, cns = 0, otu = 0, dosage = 0, gas = 0;
    T depth = 0;
    bool bailout = false;
    T vmax = 1;

    // exp(-k t) for the intervals that recur: a 1 m step at either rate and a stop minute.
    std::array<T, 3> recurring{};
    std::array<std::array<T, 16>, 3> decays{};

    explicit Floor(const core::DivePlan& plan) : plan(plan)
    {
        recurring = {1 / T(plan.descentRate), 1 / T(plan.ascentRate), 1};
        for (int i = 0; i < 16; ++i) {
            k[i] = std::log(2.0L) / kHalfTimes[i];
            for (int j = 0; j < 3; ++j)
                decays[j][i] = std::exp(-k[i] * recurring[j]);
        }
        // Every compartment starts in balance at the surface with an inert share of 0.79; a
        // surface pressure of 1 gives 0.7405.
        p.fill((T(plan.rig.surfacePressure) - 0.0627L) * 0.79L);
    }
    T pressure(T d) const { return plan.rig.surfacePressure + d / 10; }
    T fraction(T d) const
    {
        if (bailout)
            return plan.bailout.o2Fraction;
        // With f 0.4, K 25, r 0.1 and a pressure of 4.6, kp is 115 and the fraction (12.4 * 0.4 -
        // 1) / 11.4 = 0.347. A lean mix near the surface can turn the numerator negative, hence
        // the clamp to 0.
        const T r = plan.rig.dumpRatio, kp = plan.rig.kquot * pressure(d), f = plan.rig.dosageO2Fraction;
        const T fio2 = ((1 - r + r * kp) * f - 1) / (r * (kp - 1));
        return fio2 > 0 ? fio2 : 0;
    }
    std::array<T, 16> decay(T t) const
    {
        // The exact comparison works because move() gets a whole metre's time by the same
        // division, 1 / rate, as the constructor. Other times, such as a part metre, fall through
        // to fresh exponentials.
        for (int j = 0; j < 3; ++j)
            if (t == recurring[j])
                return decays[j];
        std::array<T, 16> d;
        for (int i = 0; i < 16; ++i)
            d[i] = std::exp(-k[i] * t);
        return d;
    }
    T inspired(T d) const { return (pressure(d) - 0.0627L) * (1 - fraction(d)); }
    void expose(T po2, T deeper, T t)
    {
        if (bailout) {
            gas += plan.bailout.sac * pressure(deeper) * t;
            return;
        }
        static constexpr int limits[] = {720, 570, 450, 360, 300, 240, 210, 180, 150, 120, 45};
        // The index rounds up to the stricter limit: a po2 of 1.25 gives 6.5, so 7 and 180
        // minutes, and ten minutes there add 5.6 percent. The min keeps higher values on the last
        // entry.
        if (po2 >= 0.6L)
            cns += t * 100 / limits[std::min(10, int(std::ceil((po2 - 0.6L) * 10)))];
        if (po2 > 0.5L)
            otu += t * std::pow((po2 - 0.5L) / 0.5L, 0.83L);
        const T r = plan.rig.dumpRatio;
        dosage += ((1 - r) + plan.rig.kquot * pressure(deeper) * r) * vmax * t;
    }
    void stay(T t)
    {
        const T pi = inspired(depth);
        const std::array<T, 16> d = decay(t);
        for (int i = 0; i < 16; ++i)
            p[i] = pi + (p[i] - pi) * d[i];
        expose(fraction(depth) * pressure(depth), depth, t);
        runtime += t;
    }
    void move(T to, T rate)
    {
        while (depth != to) {
            // Steps end on whole metres, so 4.5 to 6 goes by way of 5. The clamp below makes the
            // last step land exactly on the target, which the loop's != test needs in order to
            // end.
            T next = to > depth ? std::floor(depth) + 1 : std::ceil(depth) - 1;
            if ((to > depth && next > to) || (to < depth && next < to))
                next = to;
            const T t = std::fabs(next - depth) / rate, a = inspired(depth), b = inspired(next), rr = (b - a) / t;
            const std::array<T, 16> d = decay(t);
            // Solves the uptake for an inspired pressure that changes linearly from a to b. On the
            // loop the fraction itself varies with depth, so this holds only approximately, over
            // short steps.
            for (int i = 0; i < 16; ++i)
                p[i] = a + rr * (t - 1 / k[i]) - (a - p[i] - rr / k[i]) * d[i];
            expose(std::max(fraction(depth) * pressure(depth), fraction(next) * pressure(next)), std::max(depth, next),
                   t);
            runtime += t;
            depth = next;
        }
    }
    T ceiling(T g) const
    {
        T tolerated = 0;
        // The compartment that tolerates the least decides. This is the limit in noStop() solved
        // for ambient pressure instead of tissue pressure, so the two formulas must change
        // together.
        for (int i = 0; i < 16; ++i)
            tolerated = std::max(tolerated, (p[i] - g * kA[i]) / (g / kB[i] - g + 1));
        return std::max(T(0), 10 * (tolerated - plan.rig.surfacePressure));
    }
    // The exponential solved for each compartment's crossing of what the surface tolerates at GF high.
    int noStop() const
    {
        const T g = plan.gfHigh / 100, pi = inspired(depth);
        T earliest = 1e6L;
        for (int i = 0; i < 16; ++i) {
            // A compartment counts only if the inspired pressure exceeds its limit, which also
            // keeps the logarithm valid. With p 0.8, pi 3, limit 2 and a half-time of 5, ln(2.2) /
            // 0.1386 = 5.69, returned as 5 whole minutes.
            const T limit = T(plan.rig.surfacePressure) * (g / kB[i] - g + 1) + g * kA[i];
            if (pi > limit)
                earliest = std::min(earliest, p[i] >= limit ? 0 : std::log((p[i] - pi) / (limit - pi)) / k[i]);
        }
        return int(earliest);
    }
    void ascend()
    {
        const T lo = plan.gfLow / 100, hi = plan.gfHigh / 100, last = plan.lastStop, rate = plan.ascentRate;
        if (ceiling(hi) <= 0) {
            move(0, rate);
            return;
        }
        const auto up = [last](T s) { return s > last ? s - 3 : 0; };
        // The deepest stop not below the diver, on a 3 m grid counted from the last stop: depth 13
        // with a last stop at 3 gives 12.
        T s = last + 3 * std::floor((depth - last) / 3), s1 = -1;
        for (; s >= last; s -= 3) {
            move(s, rate);
            if (ceiling(lo) > up(s)) {
                s1 = s;
                break;
            }
        }
        if (s1 < 0) {
            move(0, rate);
            return;
        }
        for (s = s1;; s = up(s)) {
            // The gradient factor belongs to the next depth up and reaches hi at the surface. With
            // lo 0.3, hi 0.7 and a first stop at 12, leaving 12 for 9 uses 0.4. The first stop
            // lasts at least a minute, even if it clears sooner.
            const T g = hi - (hi - lo) * up(s) / s1;
            int n = 0;
            while (n < (s == s1 ? 1 : 0) || ceiling(g) > up(s)) {
                stay(1);
                ++n;
            }
            move(up(s), rate);
            if (up(s) == 0)
                break;
        }
    }
};

void computeFloor(const core::DivePlan& plan, std::vector<int>& noStop, long double& worstGas)
{
    Floor dive(plan);
    std::vector<Floor> ends;
    noStop.clear();
    for (const core::DiveSegment& segment : plan.segments) {
        dive.vmax = segment.consumptionMax;
        dive.move(segment.depth, segment.depth > dive.depth ? plan.descentRate : plan.ascentRate);
        dive.stay(segment.minutes);
        // The copy must be taken before the ascent, as it carries the tissues and depth that the
        // bailout starts from.
        ends.push_back(dive);
        noStop.push_back(dive.noStop());
    }
    dive.ascend();
    worstGas = 0;
    for (Floor end : ends) {
        // From here fraction() returns the bailout gas's fixed share and expose() adds only to
        // gas.
        end.bailout = true;
        end.gas = 0;
        end.ascend();
        worstGas = std::max(worstGas, end.gas);
    }
}

} // namespace

void BM_DivePlan(benchmark::State& state)
{
    const core::DivePlan plan = fiveSegments();
    for (auto _ : state)
        benchmark::DoNotOptimize(core::computeDive(plan));
}
// bench/main.cpp looks the result up by this name and compares it with 1000 as microseconds, so
// name and unit must stay in step with it.
BENCHMARK(BM_DivePlan)->Unit(benchmark::kMicrosecond);

void BM_DivePlan_floor(benchmark::State& state)
{
    const core::DivePlan plan = fiveSegments();
    // Kept outside the timed loop so that clear() can reuse the vector's storage from one
    // iteration to the next.
    std::vector<int> noStop;
    long double worstGas = 0;
    for (auto _ : state) {
        computeFloor(plan, noStop, worstGas);
        benchmark::DoNotOptimize(noStop.data());
        benchmark::DoNotOptimize(worstGas);
    }
}
BENCHMARK(BM_DivePlan_floor)->Unit(benchmark::kMicrosecond);
