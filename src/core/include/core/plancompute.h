#pragma once

#include "core/calculators.h"
#include "core/diveplan.h"
#include "core/plandive.h"
#include "core/planfile.h"
#include "core/supplymodel.h"

// A plan computed without any window: each input set from the plan as the window's own handlers set
// it (slider positions read as the description says, list numbers read from the text the list shows
// for them), then computed once, as the window's last handler computes it.
namespace core {

// The plan of the described calculator computed. The section's inputs are read as its lists read
// them, from the plan's numbers under the keys of supplyInputRows(); a plan without them has the
// section at its start values. Raises the error the window would show for these inputs (core::Error).
template <class Model>
ComputedPlan<Model> computePlan(const Description<Model>& description, const Plan& plan);

// Whether two models hold the same inputs and results, to the bit.
bool sameModel(const PassiveScrModel& a, const PassiveScrModel& b);
bool sameModel(const ActiveScrModel& a, const ActiveScrModel& b);
// Whether two sets of the section's inputs are the same, to the bit.
bool sameSupplyInputs(const SupplyInputs& a, const SupplyInputs& b);

} // namespace core
