#pragma once

#include "core/diveinputs.h"

#include <emscripten/val.h>

// What a dive plan takes from the page's calculator (a core.CalculatorState of web/bindings.cpp):
// its model and dosage-gas section as they are now, and why they are not current, if they are not.
core::DiveCalculatorInputs diveCalculatorOf(const emscripten::val& calculator);
