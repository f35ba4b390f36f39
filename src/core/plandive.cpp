/*
 * Builds the DivePlan for the dive engine from a computed plan and the dive entered beside it.
 * Each divePlanOf first has divePlanWithoutRig copy what both calculators share, then fills the
 * rig from its own model. Gas percentages of the dive become fractions on the way, while gradient
 * factors, rates and depths pass unchanged. The equality operators compare plain numbers exactly,
 * so a NaN makes a dive differ even from itself.
 */
#include "core/plandive.h"

#include "core/limits.h"
#include "core/numberstring.h"

namespace core {

bool operator==(const PlanDosage& a, const PlanDosage& b) { return a.flow == b.flow && a.gas == b.gas; }

bool operator==(const PlanBailout& a, const PlanBailout& b)
{
    return a.gas == b.gas && a.cylinder == b.cylinder && a.fill == b.fill && a.reserve == b.reserve && a.sac == b.sac;
}

bool operator==(const PlanDive& a, const PlanDive& b)
{
    return a.segments == b.segments && a.descentRate == b.descentRate && a.ascentRate == b.ascentRate
           && a.gfLow == b.gfLow && a.gfHigh == b.gfHigh && a.lastStop == b.lastStop && a.dosage == b.dosage
           && a.bailout == b.bailout;
}

namespace {

// A percentage of the file as a fraction, read as the passive calculator's gas list reads its text.
double fractionOf(double percent)
{
    // 32 becomes the text "32", is parsed again and divided by 100, giving 0.32.
    return storeDouble(u8::parseDecimal(u8::shortestNumberText(percent, "."), ".") / 100);
}

// Everything but the rig.
DivePlan divePlanWithoutRig(const SupplyInputs& supply, const PlanDive& dive)
{
    DivePlan plan;
    plan.segments = dive.segments;
    plan.descentRate = dive.descentRate;
    plan.ascentRate = dive.ascentRate;
    plan.gfLow = dive.gfLow;
    plan.gfHigh = dive.gfHigh;
    plan.lastStop = dive.lastStop;
    plan.dosageCylinder = supply.cylinder();
    plan.bailout = {fractionOf(dive.bailout.gas), dive.bailout.cylinder, dive.bailout.fill, dive.bailout.reserve,
                    dive.bailout.sac};
    return plan;
}

} // namespace

DivePlan divePlanOf(const ComputedPlan<PassiveScrModel>& computed, const PlanDive& dive)
{
    DivePlan plan = divePlanWithoutRig(computed.supply, dive);
    const PassiveScrModel& model = computed.model;
    plan.rig.kind = DiveRigKind::Passive;
    plan.rig.dosageO2Fraction = model.fo2dosi;
    plan.rig.kquot = model.kquot;
    plan.rig.dumpRatio = model.dumpratio;
    plan.rig.surfacePressure = model.pamb;
    return plan;
}

DivePlan divePlanOf(const ComputedPlan<ActiveScrModel>& computed, const PlanDive& dive)
{
    DivePlan plan = divePlanWithoutRig(computed.supply, dive);
    plan.rig.kind = DiveRigKind::Active;
    // The passive rig takes its surface pressure from the model's pamb; here a constant fills that
    // place.
    plan.rig.surfacePressure = kActiveSurfacePressure;
    // An own dosage replaces flow and gas together. Its gas is a percentage and is converted,
    // while the model's fo2dosi goes in as it stands.
    if (dive.dosage) {
        plan.rig.flow = dive.dosage->flow;
        plan.rig.dosageO2Fraction = fractionOf(dive.dosage->gas);
    } else {
        plan.rig.flow = computed.model.dosierung;
        plan.rig.dosageO2Fraction = computed.model.fo2dosi;
    }
    return plan;
}

} // namespace core
