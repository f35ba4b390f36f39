#pragma once

#include "core/activescrmodel.h"
#include "core/diveplan.h"
#include "core/passivescrmodel.h"
#include "core/supplymodel.h"

#include <optional>
#include <vector>

// A dive as a plan file holds it, and the dive plan the engine takes from it with the computed
// calculator. No Qt: the windows, the command line and the web page make their dive plans here.
namespace core {

// The diver's own dosage of an active dive (the "flow" and "gas" of the file's "dive").
struct PlanDosage {
    double flow = 0; // l/min of free gas
    double gas = 0;  // % O2
};
bool operator==(const PlanDosage& a, const PlanDosage& b);

// The open-circuit bailout as the file holds it: the gas in % O2.
struct PlanBailout {
    double gas = 0;      // % O2, the rest nitrogen
    double cylinder = 0; // l, water volume
    double fill = 0;     // bar
    double reserve = 0;  // bar
    double sac = 0;      // l/min of free gas at the surface
};
bool operator==(const PlanBailout& a, const PlanBailout& b);

// A dive planned with the calculator (version 3), in the file's units. The rig and the dosage
// cylinder come from the calculator and its dosage-gas section (divePlanOf, core/plancompute.h).
struct PlanDive {
    std::vector<DiveSegment> segments;        // 1 to kMaxDiveSegments
    double descentRate = kDefaultDescentRate; // m/min
    double ascentRate = kDefaultAscentRate;   // m/min
    double gfLow = kDefaultGfLow;             // %, 0 < gfLow <= gfHigh <= 100
    double gfHigh = kDefaultGfHigh;           // %
    double lastStop = kDefaultLastStop;       // m, 3 or 6
    // Active only: the diver's own nozzle and gas; none: the calculator's computed flow and gas.
    std::optional<PlanDosage> dosage;
    PlanBailout bailout;
};
bool operator==(const PlanDive& a, const PlanDive& b);

// What a plan computes to: the calculator's model, inputs and results, and the inputs of the
// dosage-gas section below it (the section's results follow from these two).
template <class Model>
struct ComputedPlan {
    Model model;
    SupplyInputs supply;
};

// A plan's dive as the engine takes it. The rig is the computed calculator's: passive, its dosage
// gas, K, dump ratio and surface pressure; active, the dive's own flow and gas where it has them,
// otherwise the calculator's unrounded dosage flow and gas, at kActiveSurfacePressure. The dosage
// cylinder is the section's, whose gas temperature the bailout cylinder shares. Percentages are
// read as a list reads them (the shortest text of the number, divided by 100 in extended precision).
DivePlan divePlanOf(const ComputedPlan<PassiveScrModel>& computed, const PlanDive& dive);
DivePlan divePlanOf(const ComputedPlan<ActiveScrModel>& computed, const PlanDive& dive);

} // namespace core
