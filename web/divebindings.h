#pragma once

#include "core/diveinputs.h"

#include <emscripten/val.h>

// What a dive plan takes from the page's calculator (a core.CalculatorState of web/bindings.cpp):
// its model and dosage-gas section as they are now, and why they are not current, if they are not.
core::DiveCalculatorInputs diveCalculatorOf(const emscripten::val& calculator);

// A plan file's dive as a plain JavaScript object and back (every number a double, exactly), so that
// the page can hand it from the plan files to its dive plan and back.
emscripten::val planDiveValue(const core::PlanDive& dive);
core::PlanDive planDiveOfValue(const emscripten::val& value);
