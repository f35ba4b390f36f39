#pragma once

#include "core/extended.h"

// The rules every part of the program applies to a breathing gas, written once: the pO2 limits a
// diver must stay within, the water column, and when an active dosage is real.
namespace core {

// bar: below this inspired pO2 a diver risks hypoxia, above the other one oxygen toxicity.
inline CORE_EXTENDED_CONSTEXPR Extended kHypoxiaPo2 = decimalConstant(16, 2);
inline CORE_EXTENDED_CONSTEXPR Extended kToxicPo2 = decimalConstant(16, 1);
// The decimals each limit is written with in a text ("0,16", "1,6").
inline constexpr int kHypoxiaPo2Decimals = 2;
inline constexpr int kToxicPo2Decimals = 1;

// Where a stored pO2 (bar) lies against the limits, decided in extended precision.
enum class Po2Verdict { Safe, BelowHypoxiaLimit, AboveToxicLimit };
inline Po2Verdict po2Verdict(double po2)
{
    if (Extended(po2) < kHypoxiaPo2)
        return Po2Verdict::BelowHypoxiaLimit;
    if (Extended(po2) > kToxicPo2)
        return Po2Verdict::AboveToxicLimit;
    return Po2Verdict::Safe;
}
inline bool isPo2Safe(double po2) { return po2Verdict(po2) == Po2Verdict::Safe; }

// bar: a pO2 solved for a limit (the active loop's at a tolerated pO2) lands on it only up to its
// last bit; within this of a limit it counts as on it.
inline CORE_EXTENDED_CONSTEXPR Extended kSolvedPo2Slack = decimalConstant(1, 9);
inline Po2Verdict solvedPo2Verdict(double po2)
{
    if (Extended(po2) < kHypoxiaPo2 - kSolvedPo2Slack)
        return Po2Verdict::BelowHypoxiaLimit;
    if (Extended(po2) > kToxicPo2 + kSolvedPo2Slack)
        return Po2Verdict::AboveToxicLimit;
    return Po2Verdict::Safe;
}

// l/min: the surplus of dosage flow over the O2 consumption that feeding the loop takes.
inline CORE_EXTENDED_CONSTEXPR Extended kMinimumSurplus = decimalConstant(1, 5);

// The N2 fraction of air, which an equivalent air depth compares the loop with.
inline CORE_EXTENDED_CONSTEXPR Extended kN2FractionOfAir = decimalConstant(79, 2);

// bar: the surface pressure of the active calculator, which has no list for it.
inline constexpr double kActiveSurfacePressure = 1.0;

// Absolute pressure in bar at a depth in metres below a surface at surfacePressure bar:
// 10 m of water per bar, depth / 10 + surfacePressure in extended precision, stored as a double
// (a pressure beyond the double range raises the overflow error).
inline double pressureAtDepth(double depth, double surfacePressure)
{
    return storeDouble(Extended(depth) / 10 + surfacePressure);
}

// The depth in metres at which the absolute pressure is `pressure` bar (the inverse of
// pressureAtDepth, for placing pressures on a depth axis; not rounded to a stored value).
inline double depthAtPressure(double pressure, double surfacePressure) { return (pressure - surfacePressure) * 10; }

// Whether a constant dosage flow exceeds an O2 consumption (both l/min) by the 0.00001 l/min that
// feeding the loop takes.
inline bool flowExceeds(double flow, double vo2) { return !(Extended(flow) - vo2 < kMinimumSurplus); }

// Whether a dosage gas has 0 to 100 % O2 (fraction 0..1), and whether an active dosage is one a diver can set: a flow
// above 0 l/min of a gas with 0 to 100 % O2 (fraction 0..1).
inline bool isRealGas(double o2Fraction) { return o2Fraction >= 0 && o2Fraction <= 1; }
inline bool isRealDosage(double flow, double o2Fraction) { return flow > 0 && isRealGas(o2Fraction); }

} // namespace core
