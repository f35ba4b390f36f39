#pragma once

#include "core/calculators.h"
#include "core/diveplan.h"
#include "core/planfile.h"
#include "core/supplymodel.h"

// A plan computed without any window: each input set from the plan as the window's own handlers set
// it (slider positions read as the description says, list numbers read from the text the list shows
// for them), then computed once, as the window's last handler computes it.
namespace core {

// What a plan computes to: the calculator's model, inputs and results, and the inputs of the
// dosage-gas section below it (the section's results follow from these two).
template <class Model>
struct ComputedPlan {
    Model model;
    SupplyInputs supply;
};

// The plan of the described calculator computed. The section's inputs are read as its lists read
// them, from the plan's numbers under the keys of supplyInputRows(); a plan without them has the
// section at its start values. Raises the error the window would show for these inputs (core::Error).
template <class Model>
ComputedPlan<Model> computePlan(const Description<Model>& description, const Plan& plan);

// A plan's dive as the engine takes it. The rig is the computed calculator's: passive, its dosage
// gas, K, dump ratio and surface pressure; active, the dive's own flow and gas where it has them,
// otherwise the calculator's unrounded dosage flow and gas, at kActiveSurfacePressure. The dosage
// cylinder is the section's, whose gas temperature the bailout cylinder shares. Percentages are
// read as a list reads them (the shortest text of the number, divided by 100 in extended precision).
DivePlan divePlanOf(const ComputedPlan<PassiveScrModel>& computed, const PlanDive& dive);
DivePlan divePlanOf(const ComputedPlan<ActiveScrModel>& computed, const PlanDive& dive);

// Whether two models hold the same inputs and results, to the bit.
bool sameModel(const PassiveScrModel& a, const PassiveScrModel& b);
bool sameModel(const ActiveScrModel& a, const ActiveScrModel& b);
// Whether two sets of the section's inputs are the same, to the bit.
bool sameSupplyInputs(const SupplyInputs& a, const SupplyInputs& b);

} // namespace core
