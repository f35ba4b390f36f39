#pragma once

#include "core/calculatorstate.h"
#include "core/sheetcontent.h"

#include <emscripten/val.h>

#include <string>
#include <vector>

// A list of texts, and a table of the sheet ({header, weights, rows of {text, warning}}), as the page
// lays them out.
emscripten::val textsValue(const std::vector<std::string>& all);
emscripten::val sheetTableValue(const core::u8::SheetTable& table);

// The plan sheet of one calculator as the page prints it: the core's content of what the page shows,
// or why there is none ({printable, reason, sheet, lines}).
template <class Model>
emscripten::val sheetView(const core::CalculatorState<Model>& state, const std::string& separator);
