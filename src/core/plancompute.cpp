#include "core/plancompute.h"

#include "core/supplymodel.h"

#include "core/limits.h"
#include "core/numberstring.h"

#include <cstring>

namespace core {

namespace {

// The section's inputs as its lists read the texts they show for the plan's numbers.
SupplyInputs supplyInputsOf(const Plan& plan)
{
    SupplyInputs inputs = supplyStartValues();
    for (const SupplyInputRow& row : supplyInputRows()) {
        const auto found = plan.numbers.find(row.key);
        if (found != plan.numbers.end())
            inputs.*row.field = storeDouble(u8::parseDecimal(u8::shortestNumberText(found->second, "."), "."));
    }
    return inputs;
}

// A plan's input by key; one it lacks (planProblem names it) as 0.
double numberOf(const Plan& plan, const char* key)
{
    const auto found = plan.numbers.find(key);
    return found == plan.numbers.end() ? 0 : found->second;
}

SliderInput sliderOf(const Plan& plan, const char* key)
{
    const auto found = plan.sliders.find(key);
    return found == plan.sliders.end() ? SliderInput() : found->second;
}

} // namespace

template <class Model>
ComputedPlan<Model> computePlan(const Description<Model>& description, const Plan& plan)
{
    ComputedPlan<Model> computed{Model(), supplyInputsOf(plan)};
    Model& model = computed.model;
    for (const auto& row : description.lists)
        row.read(u8::shortestNumberText(numberOf(plan, row.key), "."), ".", model);
    for (const auto& row : description.sliders)
        model.*row.field = inputFromPosition(sliderOf(plan, row.key).value, row.reading);
    Recompute(model);
    return computed;
}

template ComputedPlan<PassiveScrModel> computePlan(const Description<PassiveScrModel>&, const Plan&);
template ComputedPlan<ActiveScrModel> computePlan(const Description<ActiveScrModel>&, const Plan&);

namespace {

// Models and the section's inputs are plain structs of doubles: the same bits in every field.
template <class Inputs>
bool sameBits(const Inputs& a, const Inputs& b)
{
    static_assert(sizeof(Inputs) % sizeof(double) == 0, "only doubles");
    // Stricter than ==: 0.0 and -0.0 differ, while a NaN matches one with the same bits.
    return std::memcmp(&a, &b, sizeof(Inputs)) == 0;
}

} // namespace

bool sameModel(const PassiveScrModel& a, const PassiveScrModel& b) { return sameBits(a, b); }
bool sameModel(const ActiveScrModel& a, const ActiveScrModel& b) { return sameBits(a, b); }
bool sameSupplyInputs(const SupplyInputs& a, const SupplyInputs& b) { return sameBits(a, b); }

} // namespace core
