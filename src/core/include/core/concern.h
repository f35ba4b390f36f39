#pragma once

namespace core {

// What a result's red or "Err" stands for; the windows and the sheet say it in words.
enum class Concern {
    None,
    NoValue,           // "Err": no meaningful value for these inputs
    BelowHypoxiaLimit, // an inspired pO2 below 0.16 bar
    AboveToxicLimit,   // an inspired pO2 above 1.6 bar
    NoSolution,        // active: no constant flow meets both pO2 limits (the -1.0 l/min placeholder)
    FlowNotAboveZero,  // active: a flow of 0 l/min or less
    NoDosage,          // active: computed from a flow that is no dosage
    NoPressure,        // active: the pressure at the maximum depth is 0 (the -100 % placeholder)
    NotARealGas,       // active: a dosage gas outside 0 to 100 % O2
    NoSupply,          // active: the flow does not exceed the highest consumption (the -10 m placeholder)
    DeeperThanMaxDepth // active: the EAD lies deeper than the maximum depth (not red: a fact to know)
};

// The decimals the passive window writes its inspired pO2s with.
inline constexpr int kPio2AtMinDepthDecimals = 2;
inline constexpr int kPio2AtMaxDepthDecimals = 1;

// Whether a passive window shows a value as a number rather than "Err": an effective dosage (l/min)
// or an O2 fraction above 0, an inspired pO2 (bar) of 0 or more.
inline bool isShownAsNumber(double dosageOrFraction) { return dosageOrFraction > 0; }
inline bool isShownPo2(double po2) { return !(po2 < 0); }

} // namespace core
