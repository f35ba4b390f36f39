#pragma once

#include "core/planfile.h"

#include <emscripten/val.h>

#include <optional>
#include <string>
#include <variant>

// A plan and the page's calculator (a core.CalculatorState of web/bindings.cpp), through the
// calculator state's own apply and settings, as the desktop opens and saves its plans.

// The plan's inputs set into the calculator; or, and then nothing has changed, the error box's text
// of the inputs that do not compute.
std::optional<std::string> applyPlanTo(const emscripten::val& calculator, const core::Plan& plan);
// The same refusal, computed in a copy of the calculator's state: the calculator is not touched.
std::optional<std::string> planRefusalIn(const emscripten::val& calculator, const core::Plan& plan);
// The plan of what the calculator holds (no dive), or why there is none.
std::variant<core::Plan, std::string> settingsOf(const emscripten::val& calculator);
// Whether the shown results belong to the calculator's inputs.
bool resultsCurrentIn(const emscripten::val& calculator);
