#pragma once

// What the plan sheet of a calculator says, without Qt (UTF-8, the separator passed in): its title,
// the inputs with their bounds, the results with their red and every warning in words, the dosage-gas
// section, the sentence below the depth chart, the model's assumptions and the disclaimer. The
// desktop's sheet (a PDF, a printer) and the web page's print lay out exactly this; neither decides
// anything of it.
//
//   core::u8::SheetSource<core::PassiveScrModel> source{model, sliders, lists, supplyInputs, supplyTexts,
//                                                       depthRangeEnd};
//   core::u8::PlanSheetContent sheet = core::u8::planSheetContent(source, ",");

#include "core/activescrmodel.h"
#include "core/calculators.h"
#include "core/calculatorstate.h"
#include "core/passivescrmodel.h"
#include "core/supplymodel.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace core::u8 {

// One cell of a table; a warning cell is what the calculator shows in red.
struct SheetCell {
    std::string text;
    bool warning = false;
    bool operator==(const SheetCell& o) const { return text == o.text && warning == o.warning; }
};

struct SheetTable {
    std::vector<std::string> header;
    std::vector<double> columnWeights; // relative widths, one per column
    std::vector<std::vector<SheetCell>> rows;
};

struct PlanSheetContent {
    std::string calculator; // the calculator's title
    std::string inputsHeading;
    SheetTable inputs;
    std::string resultsHeading;
    SheetTable results;
    std::vector<std::string> warnings; // whole sentences, since a printer may lose the red
    std::string noWarning;             // what stands in their place when there is none
    // The dosage-gas section: its inputs and results side by side, its warnings and its model in words.
    std::string supplyTitle;
    SheetTable supply;
    std::vector<std::string> supplyWarnings;
    std::string supplyModel;
    std::string chartHeading;
    std::string band; // the sentence below the depth chart
    std::string assumptionsHeading;
    std::vector<std::string> assumptions;
    std::string disclaimer;
};

// What a slider shows beside the state's steps.
struct SheetSlider {
    std::int32_t min = 0; // steps
    std::int32_t max = 0;
    std::string valueText; // its value label, as shown (the activation writes "25", a move "25,0")
};

// The inputs and results of one calculator whose results are current: the computed model, what its
// sliders and lists show (in the order of the calculator's description) and the dosage-gas section's
// inputs and list texts (in the order of supplyInputRows()).
template <class Model>
struct SheetSource {
    const Model& model;
    std::vector<SheetSlider> sliders;
    std::vector<std::string> listTexts;
    SupplyInputs supply;
    std::vector<std::string> supplyTexts;
    double depthRangeEnd = 0; // m, the deepest depth of the chart (CalculatorState::depthRangeEnd)
};

// Why there is no sheet of what a calculator shows, in words, or nothing: its results no longer
// belong to their inputs (staleCause, as core::u8::notCurrentCause says it), or a list of the
// dosage-gas section holds text that is no number (refused, by the index of supplyInputRows()). Only
// what fits together is printed.
std::optional<std::string> sheetRefusal(const std::optional<std::string>& staleCause,
                                        const std::vector<std::optional<std::string>>& refused);

// What a calculator's state shows, as its sheet takes it: the model shown, each slider's bounds and
// value label, the lists' and the section's texts, the section's inputs and the chart's depth range.
template <class Model>
SheetSource<Model> sheetSourceOf(const CalculatorState<Model>& state);

PlanSheetContent planSheetContent(const SheetSource<PassiveScrModel>& source, std::string_view separator);
PlanSheetContent planSheetContent(const SheetSource<ActiveScrModel>& source, std::string_view separator);

// Every text of the sheet in reading order (title, tables row by row with their cells blank-joined,
// warnings or noWarning, the section, the band sentence, assumptions, disclaimer), one per line: what a
// reader of any of its layouts finds on it.
std::vector<std::string> sheetLines(const PlanSheetContent& sheet);

} // namespace core::u8
