#pragma once

#include "core/diveplan.h"
#include "core/dosagesupply.h"
#include "core/figure.h"

#include <array>
#include <optional>
#include <variant>
#include <vector>

// The dive engine: a dive plan's decompression on the real loop gas (Bühlmann ZH-L16C for
// nitrogen with gradient factors), its oxygen exposure, its dosage gas and the worst-case
// open-circuit bailout. Pure: plain numbers in, plain numbers out, no text. Every figure is
// computed in core::Extended with the core's own exp and log and stored as a double, so that it
// is the same on every target.
namespace core {

// ZH-L16C for nitrogen, compartment 1 the 5-minute one.
struct TissueCompartment {
    double halfTime; // min
    double a;        // bar
    double b;        //
};
const std::array<TissueCompartment, 16>& zhl16cNitrogen();

inline CORE_EXTENDED_CONSTEXPR Extended kWaterVapourPressure = decimalConstant(627, 4); // bar
inline CORE_EXTENDED_CONSTEXPR Extended kAirNitrogenFraction = decimalConstant(79, 2);
inline constexpr int kMaxStopMinutes = 999; // a stop that has not cleared by then refuses the plan
// m: the deepest segment computed (well below any semi-closed dive; it bounds the 1 m steps).
inline constexpr double kMaxDiveDepth = 200;
// min: the longest segment computed (about a week: far beyond any dive, and the sums stay finite).
inline constexpr double kMaxSegmentMinutes = 10000;
// m/min: the slowest and fastest descent and ascent rates computed.
inline constexpr double kMinDiveRate = 0.1;
inline constexpr double kMaxDiveRate = 100;

enum class DivePhaseKind {
    Descent, // from the surface to the first segment
    Travel,  // between two segments, up or down
    Segment, // at a segment's depth for its time
    Ascent,  // up between stops, or to the surface
    Stop,    // a decompression stop
};

// The loop (or bailout) gas over one phase. Where the loop has no real O2 fraction the inspired
// nitrogen is counted with F = 0 and `hypoxic` says so.
struct DivePhase {
    DivePhaseKind kind = DivePhaseKind::Segment;
    int segment = -1;      // the segment (0-based) of a Segment or of the Travel/Descent to it; -1 else
    double depthFrom = 0;  // m
    double depthTo = 0;    // m
    double minutes = 0;    // min
    double runtimeEnd = 0; // min since leaving the surface
    // Over the depths the phase is computed at (its ends and the whole metres between); 0 where the
    // loop has no real O2 fraction. On a bailout phase, the bailout gas.
    double loopO2Lowest = 0;  // %, leanest loop (highest consumption; passive: the one loop)
    double loopO2Highest = 0; // %, richest loop
    double po2Lowest = 0;     // bar, leanest loop, lowest (for a loop that grows richer with depth: the shallower end)
    double po2Highest = 0;    // bar, richest loop, highest (the deeper end)
    // m at the phase's end, with the gradient factor in force there: GF low before the first stop
    // (what the first stop is found with), GF high on a no-stop ascent, from the first stop s1 the
    // line g(d) at the depth reached, at a stop the g of the next stop up that it waits for.
    double ceiling = 0;
    bool hypoxic = false; // no real O2 fraction somewhere in the phase
};

struct DiveStop {
    double depth = 0; // m
    int minutes = 0;  // whole minutes
};

// Where on the profile a pO2 occurs.
struct Po2Where {
    double po2 = 0;     // bar
    double depth = 0;   // m
    double runtime = 0; // min
    int phase = 0;      // index into DiveResult::phases
};

enum class DiveWarningKind {
    LoopHypoxic,     // loop pO2 below 0.16 bar (or no real O2 fraction): phase, depth, po2
    LoopToxic,       // loop pO2 above 1.6 bar: phase, depth, po2
    CnsHigh,         // CNS at 80 % or more (as shown, rounded up): value
    CnsAboveTable,   // a pO2 above 1.6 bar where the CNS table has no limit: po2
    DosageGasShort,  // dosage gas used exceeds the usable gas (or there is none): value, limit
    BailoutGasShort, // bailout gas needed exceeds its usable gas (or there is none): value, limit
    BailoutToxic,    // bailout gas above 1.6 bar at the depth it is breathed: depth, po2
    BailoutHypoxic,  // bailout gas below 0.16 bar at the surface: po2
    // The diver at a depth above the ceiling at GF high on the way to a segment or during it (an
    // ascent between segments too fast or too far): phase, depth (the shallowest such), value (the
    // ceiling there, m). The stops do not repair it.
    AboveCeiling,
};

struct DiveWarning {
    DiveWarningKind kind;
    int phase = -1;     // index into DiveResult::phases (or the bailout's phases), -1 where none
    double depth = 0;   // m; LoopHypoxic: the deepest depth of the phase where it is
    double depthTo = 0; // m, LoopHypoxic: the shallowest such depth of the phase (else as depth)
    double po2 = 0;     // bar
    double value = 0;   // the figure the warning is about (CNS %, litres)
    double limit = 0;   // what it is held against (litres usable)
};

struct DiveBailoutResult {
    int fromSegment = 0;           // 0-based: the segment end that needs the most gas (earliest of equal)
    std::vector<DivePhase> phases; // ascent and stops on the bailout gas
    std::vector<DiveStop> stops;
    double minutes = 0;                                   // from that segment's end to the surface
    double runtimeEnd = 0;                                // min since leaving the surface
    double gasNeeded = 0;                                 // l of free gas, SAC · P · t summed
    Figure<UsableGas> usable = Unavailable::OutsideRange; // the bailout cylinder's, real gas
    Figure<Extended> gasLeft = Unavailable::OutsideRange; // l, usable real gas less gasNeeded (may be below 0)
    double po2AtDepth = 0;                                // bar, the bailout gas at that segment's depth
    double po2AtSurface = 0;                              // bar
};

struct DiveResult {
    std::vector<DivePhase> phases; // descent, segments, travel, ascent and stops, in order
    std::vector<DiveStop> stops;   // the decompression stops of the ascent, deepest first
    double runtime = 0;            // min, surface to surface
    double decoMinutes = 0;        // min at stops
    double timeToSurface = 0;      // min from the last segment's end
    // Per segment: whole minutes more at its depth after which the ascent would still need no stop;
    // 0 in decompression; nothing where no time there would ever need a stop.
    std::vector<std::optional<int>> noStopMinutes;
    Figure<Extended> cns = Unavailable::OutsideRange; // %, unrounded; Po2AboveTable above 1.6 bar
    double otu = 0;
    double dosageGasUsed = 0; // l of free gas
    Figure<UsableGas> dosageGasUsable = Unavailable::OutsideRange;
    Figure<Extended> dosageGasLeft =
        Unavailable::OutsideRange; // l, usable real gas less dosageGasUsed (may be below 0)
    Po2Where lowestPo2;            // leanest loop anywhere, ascent and stops included
    Po2Where highestPo2;           // richest loop anywhere
    DiveBailoutResult bailout;
    std::vector<DiveWarning> warnings;
};

// Why a plan cannot be computed.
enum class DiveRefusalKind {
    NoSegments,      // none, or more than kMaxDiveSegments
    InputOutOfRange, // a depth outside 0 to kMaxDiveDepth or a time outside 0 to kMaxSegmentMinutes (segment), a rate
                     // outside kMinDiveRate to kMaxDiveRate, GF outside 0 < low <= high <= 100, a last stop other than
                     // 3 or 6 m, a consumption not above 0 or min above max (segment), a gas outside 0 to 100 % O2, a
                     // negative SAC, a passive rig the calculator cannot compute (K not above 0, r outside 0 < r <= 1,
                     // a surface pressure not above the water vapour's), an active flow not above 0; anything not
                     // finite
    SegmentNoRealLoopGas, // the loop has no real O2 fraction at a segment's depth: segment
    StopDoesNotClear,     // a stop has not cleared after kMaxStopMinutes: depth (bailout too)
};

struct DiveRefusal {
    DiveRefusalKind kind;
    int segment = -1;     // 0-based, where it concerns one
    double depth = 0;     // m, where it concerns one
    bool bailout = false; // the refusal concerns the bailout ascent
};

std::variant<DiveResult, DiveRefusal> computeDive(const DivePlan& plan);

// A phase kind's name for machines and reports: "descent", "travel", "segment", "ascent", "stop".
const char* divePhaseKindKey(DivePhaseKind kind);

} // namespace core
