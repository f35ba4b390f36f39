#pragma once

#include "core/calculators.h"
#include "core/planfile.h"

// A plan computed without any window: each input set from the plan as the window's own handlers set
// it (slider positions read as the description says, list numbers read from the text the list shows
// for them), then computed once, as the window's last handler computes it.
namespace core {

// The model of a plan of the described calculator, inputs and results. Raises the error the window
// would show for these inputs (core::Error).
template <class Model>
Model computePlan(const Description<Model>& description, const Plan& plan);

// Whether two models hold the same inputs and results, to the bit.
bool sameModel(const PassiveScrModel& a, const PassiveScrModel& b);
bool sameModel(const ActiveScrModel& a, const ActiveScrModel& b);

} // namespace core
