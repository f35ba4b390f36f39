#pragma once

#include "core/planfile.h"

#include <emscripten/val.h>

#include <optional>
#include <string>
#include <variant>

// A plan and the page's calculator (a core.CalculatorState of web/bindings.cpp), through the
// calculator state's own apply and planToSave, as the desktop opens and saves its plans.

// The plan's inputs set into the calculator; or, and then nothing has changed, the error box's text
// of the inputs that do not compute.
std::optional<std::string> applyPlanTo(const emscripten::val& calculator, const core::Plan& plan);
// The plan a save writes of what the calculator holds, with the dive, or why there is none
// (core::CalculatorState::planToSave).
std::variant<core::Plan, std::string> planToSaveOf(const emscripten::val& calculator,
                                                   std::optional<core::PlanDive> dive);
