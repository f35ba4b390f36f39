/*
 * Builds a fresh plan by value: the calculator picks the sliders, then the numbers common to both
 * are added; the dive is left for the caller to set.
 */
#pragma once

#include "core/planfile.h"

// The plan of a calculator at its window's start values, the dosage-gas section's too.
inline core::Plan startPlan(core::Calculator calculator)
{
    core::Plan plan;
    plan.calculator = calculator;
    if (calculator == core::Calculator::Passive) {
        // In each triple the first number lies within the range of the other two: maxDepth starts
        // at 30 within 10 to 60.
        plan.sliders = {
            {"minDepth", {0, 0, 10}},          {"maxDepth", {30, 10, 60}},      {"k", {25, 15, 30}},
            {"inverseDumpRatio", {10, 5, 15}}, {"minO2Consumption", {3, 2, 8}}, {"maxO2Consumption", {20, 8, 30}}};
        plan.numbers = {{"surfacePressure", 1}, {"dosageGasO2", 40}};
    } else {
        plan.sliders = {{"minDepth", {0, 0, 10}},          {"maxDepth", {40, 10, 60}}, {"minO2Consumption", {3, 2, 8}},
                        {"maxO2Consumption", {20, 8, 30}}, {"minPo2", {2, 2, 4}},      {"maxPo2", {16, 10, 16}}};
    }
    // Inserted, not assigned, so the passive plan keeps its two numbers from above and ends with
    // seven; the other has these five.
    plan.numbers.insert({{"cylinderVolume", 4},
                         {"fillPressure", 200},
                         {"reservePressure", 50},
                         {"gasTemperature", 15},
                         {"diveTime", 60}});
    return plan;
}
