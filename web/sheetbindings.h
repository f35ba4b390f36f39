#pragma once

#include "core/calculatorstate.h"

#include <emscripten/val.h>

#include <string>

// The plan sheet of one calculator as the page prints it: the core's content of what the page shows,
// or why there is none ({printable, reason, sheet, lines}).
template <class Model>
emscripten::val sheetView(const core::CalculatorState<Model>& state, const std::string& separator);
