#include "core/diveengine.h"

#include "core/limits.h"
#include "core/loopgas.h"
#include "core/oxygenexposure.h"
#include "core/tissues.h"

#include <cmath>
#include <utility>

namespace core {

namespace {

// The gas a part of the dive is breathed from: the loop with the diver's consumption band there, or
// the open-circuit bailout at its SAC.
struct Breathing {
    bool bailout = false;
    double vo2Leanest = 0; // l/min: the highest consumption (decompression, hypoxia, dosage gas)
    double vo2Richest = 0; // l/min: the lowest (oxygen toxicity, CNS, OTU)
    Extended bailoutFraction{0};
    Extended sac{0}; // l/min
};

// Whether a ceiling (m) lies below a depth: the diver may not rise to it yet.
bool deeperThan(Extended ceiling, double depth) { return ceiling > depth; }

Breathing loopBand(const DiveSegment& segment) { return {false, segment.consumptionMax, segment.consumptionMin, 0, 0}; }

// The gas at one depth: the leanest and the richest end.
struct GasAt {
    double depth = 0;
    double pressure = 0;
    LoopGasPoint leanest;
    LoopGasPoint richest;
};

// What the hypoxia and toxicity warnings need to know of a phase.
struct PhaseTrack {
    bool hypoxic = false; // below 0.16 bar or no real fraction
    double hypoxicDeepest = 0;
    double hypoxicShallowest = 0;
    double hypoxicPo2 = 0;
    bool toxic = false;
    double toxicDepth = 0;
    double toxicPo2 = 0;
    bool aboveCeiling = false;
    double aboveCeilingDepth = 0;
    double aboveCeilingCeiling = 0; // m, at GF high
};

// A few decays kept: the 1 m steps at the two rates and the stop minute recur on every ascent.
class DecayCache {
public:
    // Only recurring intervals are kept: the whole 1 m steps and the stop minutes.
    TissueDecay get(Extended minutes, bool recurring = false)
    {
        for (const auto& entry : m_entries)
            if (entry.first == minutes)
                return entry.second;
        TissueDecay decay = tissueDecay(minutes);
        if (recurring && m_entries.size() < 6)
            m_entries.emplace_back(minutes, decay);
        return decay;
    }

private:
    std::vector<std::pair<Extended, TissueDecay>> m_entries;
};

struct Settings {
    const DivePlan& plan;
    LoopGas loop;
    double surfacePressure;
    Extended gfLow;  // 0..1
    Extended gfHigh; // 0..1
    DecayCache decays;
};

// Walks a profile: the tissues, the runtime, the phases and what the oxygen, the dosage gas and the
// bailout gas add up to.
class Walker {
public:
    Walker(Settings& settings, Tissues tissues, Extended runtime, double depth)
        : m_settings(settings), m_tissues(tissues), m_runtime(runtime), m_depth(depth)
    {}

    void breathe(const Breathing& breathing) { m_breathing = breathing; }
    void setGradient(Extended g) { m_gradient = g; }

    // To a depth at a rate, in 1 m steps (a fractional one where a depth is not whole), each by the
    // Schreiner equation between the inspired pressures at its two ends. An ascent continuing an
    // ascent phase extends it (a stop of 0 minutes is passed, not shown).
    void move(DivePhaseKind kind, int segment, double to, double rate)
    {
        if (to == m_depth)
            return;
        const bool extend = kind == DivePhaseKind::Ascent && !m_phases.empty()
                            && m_phases.back().kind == DivePhaseKind::Ascent && m_phases.back().depthTo == m_depth;
        if (!extend)
            beginPhase(kind, segment);
        GasAt from = gasAt(m_depth);
        account(from);
        const bool down = to > m_depth;
        while (m_depth != to) {
            double next = down ? std::floor(m_depth) + 1 : std::ceil(m_depth) - 1;
            if (down ? next > to : next < to)
                next = to;
            const GasAt at = gasAt(next);
            const Extended minutes = Extended(down ? next - m_depth : m_depth - next) / rate;
            const TissueDecay decay = m_settings.decays.get(minutes, std::abs(next - m_depth) == 1);
            m_tissues.linear(inspired(from), inspired(at), minutes, decay);
            const GasAt& deeper = down ? at : from;
            const double higherPo2 = richPo2(at) > richPo2(from) ? richPo2(at) : richPo2(from);
            expose(higherPo2, deeper, minutes);
            m_runtime += minutes;
            m_depth = next;
            account(at);
            from = at;
        }
        endPhase(to);
    }

    // At the present depth for some minutes, by the exact exponential. A stop's minutes, stayed one by
    // one, make one phase.
    void stay(DivePhaseKind kind, int segment, Extended minutes)
    {
        const bool extend = kind == DivePhaseKind::Stop && !m_phases.empty()
                            && m_phases.back().kind == DivePhaseKind::Stop && m_phases.back().depthTo == m_depth;
        if (!extend)
            beginPhase(kind, segment);
        const GasAt at = gasAt(m_depth);
        account(at);
        m_tissues.constant(inspired(at), m_settings.decays.get(minutes, kind == DivePhaseKind::Stop));
        expose(richPo2(at), at, minutes);
        m_runtime += minutes;
        account(at);
        endPhase(m_depth);
    }

    GasAt gasAt(double depth) const
    {
        GasAt gas;
        gas.depth = depth;
        gas.pressure = pressureAtDepth(depth, m_settings.surfacePressure);
        if (m_breathing.bailout) {
            LoopGasPoint point;
            point.real = true;
            point.fraction = m_breathing.bailoutFraction;
            point.o2Percent = storeDouble(m_breathing.bailoutFraction * 100);
            point.po2 = storeDouble(m_breathing.bailoutFraction * gas.pressure);
            gas.leanest = gas.richest = point;
        } else {
            gas.leanest = m_settings.loop.at(gas.pressure, m_breathing.vo2Leanest);
            gas.richest = m_settings.loop.at(gas.pressure, m_breathing.vo2Richest);
        }
        return gas;
    }

    Extended ceiling(Extended g) const { return m_tissues.ceiling(g, m_settings.surfacePressure); }

    const Tissues& tissues() const { return m_tissues; }
    Extended runtime() const { return m_runtime; }
    double depth() const { return m_depth; }
    std::vector<DivePhase>& phases() { return m_phases; }
    const std::vector<PhaseTrack>& tracks() const { return m_tracks; }
    Extended cns() const { return m_cns; }
    bool cnsAboveTable() const { return m_cnsAboveTable; }
    double highestPo2AboveTable() const { return m_highestAboveTable; }
    Extended otu() const { return m_otu; }
    Extended dosageGas() const { return m_dosageGas; }
    Extended bailoutGas() const { return m_bailoutGas; }
    const Po2Where& lowest() const { return m_lowest; }
    const Po2Where& highest() const { return m_highest; }

private:
    static Extended inspired(const GasAt& gas) { return inspiredNitrogen(gas.pressure, gas.leanest.fraction); }
    static double richPo2(const GasAt& gas) { return gas.richest.po2; }

    void beginPhase(DivePhaseKind kind, int segment)
    {
        DivePhase phase;
        phase.kind = kind;
        phase.segment = segment;
        phase.depthFrom = phase.depthTo = m_depth;
        m_phaseStart = m_runtime;
        m_phases.push_back(phase);
        m_tracks.emplace_back();
        m_fresh = true;
    }

    void endPhase(double depth)
    {
        DivePhase& phase = m_phases.back();
        phase.depthTo = depth;
        phase.runtimeEnd = storeDouble(m_runtime);
        phase.minutes = storeDouble(m_runtime - m_phaseStart);
        phase.ceiling = storeDouble(ceiling(m_gradient));
    }

    // The gas at a depth the phase passes: the phase's extremes, the profile's and the warnings'.
    void account(const GasAt& gas)
    {
        DivePhase& phase = m_phases.back();
        PhaseTrack& track = m_tracks.back();
        const int index = static_cast<int>(m_phases.size()) - 1;
        const LoopGasPoint& lean = gas.leanest;
        const LoopGasPoint& rich = gas.richest;
        if (m_fresh) {
            phase.loopO2Lowest = lean.o2Percent;
            phase.loopO2Highest = rich.o2Percent;
            phase.po2Lowest = lean.po2;
            phase.po2Highest = rich.po2;
            m_fresh = false;
        } else {
            if (lean.o2Percent < phase.loopO2Lowest)
                phase.loopO2Lowest = lean.o2Percent;
            if (rich.o2Percent > phase.loopO2Highest)
                phase.loopO2Highest = rich.o2Percent;
            if (lean.po2 < phase.po2Lowest)
                phase.po2Lowest = lean.po2;
            if (rich.po2 > phase.po2Highest)
                phase.po2Highest = rich.po2;
        }
        if (!lean.real || !rich.real)
            phase.hypoxic = true;
        const double runtime = storeDouble(m_runtime);
        if (!m_anyPoint || lean.po2 < m_lowest.po2)
            m_lowest = {lean.po2, gas.depth, runtime, index};
        if (!m_anyPoint || rich.po2 > m_highest.po2)
            m_highest = {rich.po2, gas.depth, runtime, index};
        m_anyPoint = true;
        if (!lean.real || po2Verdict(lean.po2) == Po2Verdict::BelowHypoxiaLimit) {
            if (!track.hypoxic) {
                track.hypoxic = true;
                track.hypoxicDeepest = track.hypoxicShallowest = gas.depth;
                track.hypoxicPo2 = lean.po2;
            }
            if (gas.depth > track.hypoxicDeepest)
                track.hypoxicDeepest = gas.depth;
            if (gas.depth < track.hypoxicShallowest)
                track.hypoxicShallowest = gas.depth;
            if (lean.po2 < track.hypoxicPo2)
                track.hypoxicPo2 = lean.po2;
        }
        if (po2Verdict(rich.po2) == Po2Verdict::AboveToxicLimit && (!track.toxic || rich.po2 > track.toxicPo2)) {
            track.toxic = true;
            track.toxicDepth = gas.depth;
            track.toxicPo2 = rich.po2;
        }
        // Between and at the segments nothing holds the diver below the ceiling but the plan itself.
        if (!m_breathing.bailout && (phase.kind == DivePhaseKind::Travel || phase.kind == DivePhaseKind::Segment)) {
            const Extended ceilingHigh = ceiling(m_settings.gfHigh);
            if (deeperThan(ceilingHigh, gas.depth) && (!track.aboveCeiling || gas.depth < track.aboveCeilingDepth)) {
                track.aboveCeiling = true;
                track.aboveCeilingDepth = gas.depth;
                track.aboveCeilingCeiling = storeDouble(ceilingHigh);
            }
        }
    }

    // Oxygen at the richest loop's pO2, the dosage gas at the deeper end's flow with the highest
    // consumption, the bailout gas SAC P t at the deeper end's pressure.
    void expose(double po2, const GasAt& deeper, Extended minutes)
    {
        if (m_breathing.bailout) {
            m_bailoutGas += m_breathing.sac * deeper.pressure * minutes;
            return;
        }
        if (const std::optional<int> limit = cnsLimitMinutes(po2)) {
            m_cns += minutes * 100 / *limit;
        } else if (po2Verdict(po2) == Po2Verdict::AboveToxicLimit) {
            if (!m_cnsAboveTable || po2 > m_highestAboveTable)
                m_highestAboveTable = po2;
            m_cnsAboveTable = true;
        }
        const Figure<Extended> otuPerMinute = oxygenToleranceUnits(po2, 1);
        if (otuPerMinute.available())
            m_otu += minutes * otuPerMinute.value();
        m_dosageGas += m_settings.loop.dosageFlow(deeper.pressure, m_breathing.vo2Leanest) * minutes;
    }

    Settings& m_settings;
    Tissues m_tissues;
    Extended m_runtime;
    double m_depth;
    Breathing m_breathing;
    Extended m_gradient{0};
    std::vector<DivePhase> m_phases;
    std::vector<PhaseTrack> m_tracks;
    Extended m_phaseStart{0};
    bool m_fresh = false;
    bool m_anyPoint = false;
    Extended m_cns{0};
    bool m_cnsAboveTable = false;
    double m_highestAboveTable = 0;
    Extended m_otu{0};
    Extended m_dosageGas{0};
    Extended m_bailoutGas{0};
    Po2Where m_lowest;
    Po2Where m_highest;
};

// The ascent from the walker's depth to the surface by the stop rules; the depth of a stop that has
// not cleared after kMaxStopMinutes, or nothing.
std::optional<double> ascend(Settings& s, Walker& walker, std::vector<DiveStop>& stops)
{
    const double rate = s.plan.ascentRate;
    const double last = s.plan.lastStop;
    const Extended gLow = s.gfLow;
    const Extended gHigh = s.gfHigh;
    const double from = walker.depth();
    if (!(from > 0))
        return std::nullopt;

    // A stop of whole minutes at the present depth until the ceiling with g lies at or above `next`,
    // at least `least` minutes.
    const auto stopAt = [&](double next, Extended g, int least) -> bool {
        walker.setGradient(g);
        int minutes = 0;
        while (minutes < least || deeperThan(walker.ceiling(g), next)) {
            if (minutes == kMaxStopMinutes)
                return false;
            walker.stay(DivePhaseKind::Stop, -1, 1);
            ++minutes;
        }
        if (minutes > 0)
            stops.push_back({walker.depth(), minutes});
        return true;
    };

    if (!deeperThan(walker.ceiling(gHigh), 0)) {
        walker.setGradient(gHigh);
        walker.move(DivePhaseKind::Ascent, -1, 0, rate);
        return std::nullopt;
    }
    if (from < last) {
        // Above the last stop: wait here until the surface is allowed at GF high.
        if (!stopAt(0, gHigh, 0))
            return from;
        walker.setGradient(gHigh);
        walker.move(DivePhaseKind::Ascent, -1, 0, rate);
        return std::nullopt;
    }

    // Past each stop depth while the ceiling at GF low, on reaching it, lies at or above the next stop
    // depth up; the first where it does not is the first stop s1.
    const auto nextUp = [last](double stop) { return stop > last ? stop - 3 : 0.0; };
    double stop = last + 3 * std::floor((from - last) / 3);
    std::optional<double> first;
    walker.setGradient(gLow);
    for (; stop >= last; stop -= 3) {
        walker.move(DivePhaseKind::Ascent, -1, stop, rate);
        if (deeperThan(walker.ceiling(gLow), nextUp(stop))) {
            first = stop;
            break;
        }
    }
    if (!first) {
        walker.move(DivePhaseKind::Ascent, -1, 0, rate);
        return std::nullopt;
    }

    // From s1 the gradient factor runs linearly from GF low there to GF high at the surface.
    const Extended s1 = *first;
    const auto gradientAt = [&](double depth) { return gHigh - (gHigh - gLow) * depth / s1; };
    for (stop = *first;; stop = nextUp(stop)) {
        const double next = nextUp(stop);
        if (!stopAt(next, gradientAt(next), stop == *first ? 1 : 0))
            return stop;
        walker.setGradient(gradientAt(next));
        walker.move(DivePhaseKind::Ascent, -1, next, rate);
        if (next == 0)
            break;
    }
    return std::nullopt;
}

bool finite(double v) { return std::isfinite(v); }

bool validInputs(const DivePlan& plan)
{
    const auto isFraction = [](double f) { return finite(f) && isRealGas(f); };
    const auto isRate = [](double r) { return finite(r) && r >= kMinDiveRate && r <= kMaxDiveRate; };
    if (!isRate(plan.descentRate) || !isRate(plan.ascentRate))
        return false;
    if (!(finite(plan.gfLow) && finite(plan.gfHigh) && plan.gfLow > 0 && plan.gfLow <= plan.gfHigh
          && plan.gfHigh <= 100))
        return false;
    if (!(plan.lastStop == 3 || plan.lastStop == 6))
        return false;
    const DiveRig& rig = plan.rig;
    if (!isFraction(rig.dosageO2Fraction))
        return false;
    if (rig.kind == DiveRigKind::Passive) {
        if (!(finite(rig.kquot) && rig.kquot > 0 && finite(rig.dumpRatio) && rig.dumpRatio > 0 && rig.dumpRatio <= 1
              && finite(rig.surfacePressure) && Extended(rig.surfacePressure) > kWaterVapourPressure))
            return false;
    } else if (!(finite(rig.flow) && rig.flow > 0)) {
        return false;
    }
    if (!isFraction(plan.bailout.o2Fraction) || !(finite(plan.bailout.sac) && plan.bailout.sac >= 0))
        return false;
    return true;
}

std::optional<DiveRefusal> refusal(const DivePlan& plan, const LoopGas& loop)
{
    if (plan.segments.empty() || plan.segments.size() > kMaxDiveSegments)
        return DiveRefusal{DiveRefusalKind::NoSegments};
    if (!validInputs(plan))
        return DiveRefusal{DiveRefusalKind::InputOutOfRange};
    for (std::size_t i = 0; i < plan.segments.size(); ++i) {
        const DiveSegment& segment = plan.segments[i];
        if (!(finite(segment.depth) && segment.depth >= 0 && segment.depth <= kMaxDiveDepth && finite(segment.minutes)
              && segment.minutes >= 0 && segment.minutes <= kMaxSegmentMinutes && finite(segment.consumptionMin)
              && segment.consumptionMin > 0 && finite(segment.consumptionMax)
              && segment.consumptionMin <= segment.consumptionMax))
            return DiveRefusal{DiveRefusalKind::InputOutOfRange, static_cast<int>(i), segment.depth};
    }
    for (std::size_t i = 0; i < plan.segments.size(); ++i) {
        const DiveSegment& segment = plan.segments[i];
        const double pressure = pressureAtDepth(segment.depth, loop.surfacePressure());
        if (!loop.at(pressure, segment.consumptionMax).real || !loop.at(pressure, segment.consumptionMin).real)
            return DiveRefusal{DiveRefusalKind::SegmentNoRealLoopGas, static_cast<int>(i), segment.depth};
    }
    return std::nullopt;
}

// Whole minutes more at the segment's depth after which the ascent still needs no stop: the
// exponential's own crossing, settled on the exact check of the minute either side.
std::optional<int> noStopMinutes(Settings& s, const Walker& walker)
{
    const GasAt gas = walker.gasAt(walker.depth());
    const Extended inspired = inspiredNitrogen(gas.pressure, gas.leanest.fraction);
    const auto noStopAfter = [&](int minutes) {
        Tissues tissues = walker.tissues();
        tissues.constant(inspired, s.decays.get(minutes));
        return !deeperThan(tissues.ceiling(s.gfHigh, s.surfacePressure), 0);
    };
    if (!noStopAfter(0))
        return 0;
    const std::optional<Extended> estimate =
        walker.tissues().minutesUntilCeilingLeavesSurface(inspired, s.gfHigh, s.surfacePressure);
    if (!estimate)
        return std::nullopt;
    constexpr int kLongest = 1000000; // min: beyond any dive, where the search gives up counting
    int minutes = *estimate < kLongest ? static_cast<int>(static_cast<double>(floor(*estimate))) : kLongest;
    while (minutes > 0 && !noStopAfter(minutes))
        --minutes;
    while (minutes < kLongest && noStopAfter(minutes + 1))
        ++minutes;
    return minutes;
}

DiveWarning warning(DiveWarningKind kind)
{
    DiveWarning w{kind};
    return w;
}

bool gasShort(Extended needed, const Figure<UsableGas>& usable)
{
    if (!usable.available()) // nothing to count it against
        return true;
    return exceedsUsableGas(Figure<Extended>(needed), usable);
}

Figure<Extended> gasLeft(Extended needed, const Figure<UsableGas>& usable)
{
    if (!usable.available())
        return usable.reason();
    return usable.value().real - needed;
}

} // namespace

std::variant<DiveResult, DiveRefusal> computeDive(const DivePlan& plan)
{
    const LoopGas loop(plan.rig);
    if (const std::optional<DiveRefusal> refused = refusal(plan, loop))
        return *refused;

    Settings s{plan, loop, loop.surfacePressure(), Extended(plan.gfLow) / 100, Extended(plan.gfHigh) / 100, {}};
    DiveResult result;
    Walker walker(s, Tissues::surface(s.surfacePressure), 0, 0);
    walker.setGradient(s.gfLow);

    struct SegmentEnd {
        Tissues tissues;
        Extended runtime;
        double depth;
    };
    std::vector<SegmentEnd> ends;
    for (std::size_t i = 0; i < plan.segments.size(); ++i) {
        const DiveSegment& segment = plan.segments[i];
        const int index = static_cast<int>(i);
        walker.breathe(loopBand(segment));
        if (segment.depth > walker.depth())
            walker.move(i == 0 ? DivePhaseKind::Descent : DivePhaseKind::Travel, index, segment.depth,
                        plan.descentRate);
        else if (segment.depth < walker.depth())
            walker.move(DivePhaseKind::Travel, index, segment.depth, plan.ascentRate);
        walker.stay(DivePhaseKind::Segment, index, segment.minutes);
        ends.push_back({walker.tissues(), walker.runtime(), segment.depth});
        result.noStopMinutes.push_back(noStopMinutes(s, walker));
    }
    const Extended bottomEnd = walker.runtime();
    if (const std::optional<double> stuck = ascend(s, walker, result.stops))
        return DiveRefusal{DiveRefusalKind::StopDoesNotClear, -1, *stuck, false};

    result.phases = std::move(walker.phases());
    result.runtime = storeDouble(walker.runtime());
    result.timeToSurface = storeDouble(walker.runtime() - bottomEnd);
    Extended deco = 0;
    for (const DiveStop& stop : result.stops)
        deco += stop.minutes;
    result.decoMinutes = storeDouble(deco);
    if (walker.cnsAboveTable())
        result.cns = Unavailable::Po2AboveTable;
    else
        result.cns = walker.cns();
    result.otu = storeDouble(walker.otu());
    result.dosageGasUsed = storeDouble(walker.dosageGas());
    result.dosageGasUsable = usableGas(plan.dosageCylinder, plan.rig.dosageO2Fraction);
    result.dosageGasLeft = gasLeft(walker.dosageGas(), result.dosageGasUsable);
    result.lowestPo2 = walker.lowest();
    result.highestPo2 = walker.highest();

    // The bailout from every segment end; the one that needs the most gas (the earliest of equal).
    Breathing bailout;
    bailout.bailout = true;
    bailout.bailoutFraction = plan.bailout.o2Fraction;
    bailout.sac = plan.bailout.sac;
    bool found = false;
    Extended worstGas = 0;
    for (std::size_t i = 0; i < ends.size(); ++i) {
        Walker ascent(s, ends[i].tissues, ends[i].runtime, ends[i].depth);
        ascent.breathe(bailout);
        std::vector<DiveStop> stops;
        if (const std::optional<double> stuck = ascend(s, ascent, stops))
            return DiveRefusal{DiveRefusalKind::StopDoesNotClear, static_cast<int>(i), *stuck, true};
        if (found && !(ascent.bailoutGas() > worstGas))
            continue;
        found = true;
        worstGas = ascent.bailoutGas();
        DiveBailoutResult& b = result.bailout;
        b.fromSegment = static_cast<int>(i);
        b.phases = std::move(ascent.phases());
        b.stops = std::move(stops);
        b.minutes = storeDouble(ascent.runtime() - ends[i].runtime);
        b.runtimeEnd = storeDouble(ascent.runtime());
        b.gasNeeded = storeDouble(worstGas);
        b.po2AtDepth =
            storeDouble(Extended(plan.bailout.o2Fraction) * pressureAtDepth(ends[i].depth, s.surfacePressure));
    }
    DiveBailoutResult& b = result.bailout;
    b.po2AtSurface = storeDouble(Extended(plan.bailout.o2Fraction) * s.surfacePressure);
    const DosageCylinder bailoutCylinder{plan.bailout.volume, plan.bailout.fillPressure, plan.bailout.reservePressure,
                                         plan.dosageCylinder.celsius};
    b.usable = usableGas(bailoutCylinder, plan.bailout.o2Fraction);
    b.gasLeft = gasLeft(worstGas, b.usable);

    // Warnings, in the order of the profile, then the totals.
    const std::vector<PhaseTrack>& tracks = walker.tracks();
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        const int phase = static_cast<int>(i);
        if (tracks[i].hypoxic) {
            DiveWarning w = warning(DiveWarningKind::LoopHypoxic);
            w.phase = phase;
            w.depth = tracks[i].hypoxicDeepest;
            w.depthTo = tracks[i].hypoxicShallowest;
            w.po2 = tracks[i].hypoxicPo2;
            result.warnings.push_back(w);
        }
        if (tracks[i].aboveCeiling) {
            DiveWarning w = warning(DiveWarningKind::AboveCeiling);
            w.phase = phase;
            w.depth = w.depthTo = tracks[i].aboveCeilingDepth;
            w.value = tracks[i].aboveCeilingCeiling;
            result.warnings.push_back(w);
        }
        if (tracks[i].toxic) {
            DiveWarning w = warning(DiveWarningKind::LoopToxic);
            w.phase = phase;
            w.depth = w.depthTo = tracks[i].toxicDepth;
            w.po2 = tracks[i].toxicPo2;
            result.warnings.push_back(w);
        }
    }
    if (walker.cnsAboveTable()) {
        DiveWarning w = warning(DiveWarningKind::CnsAboveTable);
        w.po2 = walker.highestPo2AboveTable();
        result.warnings.push_back(w);
    } else if (isCnsRed(walker.cns())) {
        DiveWarning w = warning(DiveWarningKind::CnsHigh);
        w.value = storeDouble(walker.cns());
        result.warnings.push_back(w);
    }
    if (gasShort(walker.dosageGas(), result.dosageGasUsable)) {
        DiveWarning w = warning(DiveWarningKind::DosageGasShort);
        w.value = result.dosageGasUsed;
        if (result.dosageGasUsable.available())
            w.limit = storeDouble(result.dosageGasUsable.value().real);
        result.warnings.push_back(w);
    }
    if (gasShort(worstGas, b.usable)) {
        DiveWarning w = warning(DiveWarningKind::BailoutGasShort);
        w.value = b.gasNeeded;
        if (b.usable.available())
            w.limit = storeDouble(b.usable.value().real);
        result.warnings.push_back(w);
    }
    // The bailout may be breathed from any segment end: the deepest is where it is richest.
    std::optional<std::size_t> deepest;
    for (std::size_t i = 0; i < ends.size(); ++i)
        if (!deepest || ends[i].depth > ends[*deepest].depth)
            deepest = i;
    const double deepestPo2 =
        storeDouble(Extended(plan.bailout.o2Fraction) * pressureAtDepth(ends[*deepest].depth, s.surfacePressure));
    if (po2Verdict(deepestPo2) == Po2Verdict::AboveToxicLimit) {
        DiveWarning w = warning(DiveWarningKind::BailoutToxic);
        w.depth = w.depthTo = ends[*deepest].depth;
        w.po2 = deepestPo2;
        result.warnings.push_back(w);
    }
    if (po2Verdict(b.po2AtSurface) == Po2Verdict::BelowHypoxiaLimit) {
        DiveWarning w = warning(DiveWarningKind::BailoutHypoxic);
        w.po2 = b.po2AtSurface;
        result.warnings.push_back(w);
    }
    return result;
}

const char* divePhaseKindKey(DivePhaseKind kind)
{
    switch (kind) {
    case DivePhaseKind::Descent:
        return "descent";
    case DivePhaseKind::Travel:
        return "travel";
    case DivePhaseKind::Segment:
        return "segment";
    case DivePhaseKind::Ascent:
        return "ascent";
    case DivePhaseKind::Stop:
        return "stop";
    }
    return "";
}

} // namespace core
