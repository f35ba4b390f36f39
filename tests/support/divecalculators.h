#pragma once

#include "core/diveinputs.h"
#include "core/supplymodel.h"

// What a dive plan takes from a calculator, for the dive tests.

// The passive calculator at its start state: EAN40, K 25, r 0.1, 1 bar, 0 to 30 m, 0.5 to 2 l/min;
// the section's planned dive time 25 min.
inline core::DiveCalculatorInputs passiveCalculator()
{
    core::DiveCalculatorInputs c;
    c.kind = core::DiveRigKind::Passive;
    c.passive.tmin = 0;
    c.passive.tmax = 30;
    c.passive.kquot = 25;
    c.passive.dumpratio = 0.1;
    c.passive.vo2min = 0.5;
    c.passive.vo2max = 2;
    c.passive.pamb = 1;
    c.passive.fo2dosi = 0.4;
    c.supply = core::supplyStartValues();
    c.supply.diveTime = 25;
    return c;
}

// An active calculator that computed 10 l/min of EAN50 for 0.5 to 2 l/min, 0 to 40 m.
inline core::DiveCalculatorInputs activeCalculator()
{
    core::DiveCalculatorInputs c;
    c.kind = core::DiveRigKind::Active;
    c.active.tmin = 0;
    c.active.tmax = 40;
    c.active.vo2min = 0.5;
    c.active.vo2max = 2;
    c.active.dosierung = 10;
    c.active.fo2dosi = 0.5;
    c.supply = core::supplyStartValues();
    return c;
}
