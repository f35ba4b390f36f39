/*
 * Turns the core's plan sheet into plain JavaScript objects and arrays. sheetView first asks the
 * core whether the state allows a sheet; without a refusal it builds the content once and derives
 * both the nested sheet and the flat lines from it, so the two agree. Nothing is kept between
 * calls, and a returned object does not follow later changes of the state.
 */
#include "sheetbindings.h"

#include "core/sheetcontent.h"

using emscripten::val;

val textsValue(const std::vector<std::string>& all)
{
    val list = val::array();
    for (const std::string& text : all)
        list.call<void>("push", text);
    return list;
}

val sheetTableValue(const core::u8::SheetTable& table)
{
    val rows = val::array();
    for (const auto& row : table.rows) {
        // A row without cells still gives an empty array, so row indices stay those of table.rows.
        val cells = val::array();
        for (const core::u8::SheetCell& cell : row) {
            val c = val::object();
            c.set("text", cell.text);
            c.set("warning", cell.warning);
            cells.call<void>("push", c);
        }
        rows.call<void>("push", cells);
    }
    val t = val::object();
    t.set("header", textsValue(table.header));
    val weights = val::array();
    for (const double weight : table.columnWeights)
        weights.call<void>("push", weight);
    t.set("weights", weights);
    t.set("rows", rows);
    return t;
}

namespace {

// Each key is set even when its text or list is empty, giving "" or [] instead of undefined. The
// keys are strings the compiler cannot check against the page's script.
val content(const core::u8::PlanSheetContent& sheet)
{
    val v = val::object();
    v.set("calculator", sheet.calculator);
    v.set("inputsHeading", sheet.inputsHeading);
    v.set("inputs", sheetTableValue(sheet.inputs));
    v.set("resultsHeading", sheet.resultsHeading);
    v.set("results", sheetTableValue(sheet.results));
    v.set("warnings", textsValue(sheet.warnings));
    v.set("noWarning", sheet.noWarning);
    v.set("supplyTitle", sheet.supplyTitle);
    v.set("supply", sheetTableValue(sheet.supply));
    v.set("supplyWarnings", textsValue(sheet.supplyWarnings));
    v.set("supplyModel", sheet.supplyModel);
    v.set("chartHeading", sheet.chartHeading);
    v.set("band", sheet.band);
    v.set("assumptionsHeading", sheet.assumptionsHeading);
    v.set("assumptions", textsValue(sheet.assumptions));
    v.set("disclaimer", sheet.disclaimer);
    return v;
}

} // namespace

template <class Model>
val sheetView(const core::CalculatorState<Model>& state, const std::string& separator)
{
    val view = val::object();
    const std::optional<std::string> refusal = core::u8::sheetRefusal(state.notCurrent(), state.sectionRefused());
    view.set("printable", !refusal);
    view.set("reason", refusal.value_or(std::string()));
    // A refused view has no sheet or lines key at all, so printable must be read first.
    if (refusal)
        return view;
    const core::u8::PlanSheetContent sheet = core::u8::planSheetContent(core::u8::sheetSourceOf(state), separator);
    view.set("sheet", content(sheet));
    // Every text in reading order, as the core flattens it: what the printed block must read.
    view.set("lines", textsValue(core::u8::sheetLines(sheet)));
    return view;
}

// The template's body is visible only here, so a further model needs its own line or its callers
// fail to link.
template val sheetView(const core::CalculatorState<core::PassiveScrModel>&, const std::string&);
template val sheetView(const core::CalculatorState<core::ActiveScrModel>&, const std::string&);
