#pragma once

// The section "Dosiergasvorrat und Tauchzeit" of both calculators without Qt: its inputs, what it
// takes from a calculator, its figures and what each of its results shows (UTF-8, the separator
// passed in). core/supplysection.h is the windows' QString view of the same.
//
// What a front end calls:
//   core::supplySource(model)                                  what the section takes from a calculator
//   core::u8::supplyView(usableGas, source, diveTime, ",")     text, red and words of each result
//   core::u8::showListsWithoutNumber(view, refused)            lists whose text is no number
//   core::u8::showNotCurrent(view, core::u8::notCurrentWords(cause))

#include "core/activescrmodel.h"
#include "core/dosagesupply.h"
#include "core/figure.h"
#include "core/listdescription.h"
#include "core/oxygenexposure.h"
#include "core/passivescrmodel.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace core {

// The section's inputs, each stored as the double its list text gives.
struct SupplyInputs {
    double volume = 0;          // l, water volume of the dosage cylinder
    double fillPressure = 0;    // bar
    double reservePressure = 0; // bar
    double celsius = 0;         // °C, gas temperature
    double diveTime = 0;        // min, planned

    DosageCylinder cylinder() const { return {volume, fillPressure, reservePressure, celsius}; }
    bool operator==(const SupplyInputs& o) const
    {
        return volume == o.volume && fillPressure == o.fillPressure && reservePressure == o.reservePressure
               && celsius == o.celsius && diveTime == o.diveTime;
    }
};

// The section's inputs are lists as a calculator's are (captions in the context "core::DosageSupply").
using SupplyInputRow = ListDescription<SupplyInputs>;
const std::vector<SupplyInputRow>& supplyInputRows();
SupplyInputs supplyStartValues();

// What the section takes from its calculator, unrounded: the dosage flow and gas, and the inspired
// pO2 the exposure is counted at (nothing where the calculator has none).
struct SupplySource {
    Dosage dosage;
    std::optional<double> po2;               // bar
    Po2Origin po2Origin = Po2Origin::Solved; // how that pO2 meets the CNS table's rows
    // Why the flow, although a number, gives no supply time or need: where the window reads the
    // dosage "Err" (NoRealDosage) or says that it does not feed the loop (LoopNotSupplied).
    std::optional<Unavailable> flowUnusable;

    bool operator==(const SupplySource& o) const
    {
        return dosage.flow == o.dosage.flow && dosage.oxygenFraction == o.dosage.oxygenFraction && po2 == o.po2
               && po2Origin == o.po2Origin && flowUnusable == o.flowUnusable;
    }
};

// Passive: the larger of the two effective dosages the window shows (the worst case; none where
// either reads "Err"), the dosage gas, and the higher of the two inspired pO2s the window shows,
// judged as the window judges it (none where both read "Err").
SupplySource supplySource(const PassiveScrModel& model);
// Active: the constant dosage flow and gas (no supply where the window says the flow does not feed
// the loop at the maximum consumption), and the higher loop pO2 of the two depths with the minimum
// consumption: at the maximum depth the maximum tolerated pO2 the flow is solved for.
SupplySource supplySource(const ActiveScrModel& model);

// The results: the objectName of the label, caption and unit (German, translated in the context
// "core::DosageSupply"; the unit may be empty), in the order the section and the sheet list them.
struct SupplyResultRow {
    const char* objectName;
    const char* caption;
    const char* unit;
};
const std::vector<SupplyResultRow>& supplyResultRows();

// The section's figures behind its results, unrounded: how long the usable gas lasts, what the
// planned dive time takes, and its CNS and OTU (counted for nothing where the dosage is no real one).
struct SupplyFigures {
    Figure<UsableGas> usable; // the cylinder's, where the calculator has a dosage gas to count it for
    Figure<Extended> minutes;
    Figure<Extended> needed;
    Figure<Extended> cns;
    Figure<Extended> otu;
};
SupplyFigures supplyFigures(const Figure<UsableGas>& usable, const SupplySource& source, double diveTime);

namespace u8 {

// What one result shows.
struct SupplyResultView {
    std::string text;    // the whole number, or in words why there is none
    bool number = false; // text is a number, with its unit beside it
    bool red = false;
    std::string description; // for a screen reader: the warning, or why there is no number, or that none applies
    // Computed from calculator results that no longer belong to the inputs on screen: shown greyed,
    // neither red nor as a current verdict, and the description says so.
    bool notCurrent = false;
};

struct SupplyView {
    SupplyResultView usable;  // l of free gas at 1.01325 bar, rounded down
    SupplyResultView minutes; // min, rounded down
    SupplyResultView needed;  // l, rounded up; red above the usable gas
    SupplyResultView cns;     // %, rounded up; red from 80 % and above 1.6 bar
    SupplyResultView otu;     // rounded up
    std::string idealUsable;  // the usable gas taken as an ideal gas, whole litres rounded down; empty if none
    // Sentences for the plan sheet ("WARNUNG: ..."), in the order of the results; a reason shared by
    // several results is said once, naming them all.
    std::vector<std::string> warnings;
};

// Everything the section shows, from the usable gas (computed or cached beforehand), the
// calculator's values and the planned dive time; numbers with the separator passed in.
SupplyView supplyView(const Figure<UsableGas>& usable, const SupplySource& source, double diveTime,
                      std::string_view separator);

// The section's lists are no input of the calculator: a list whose text is no number leaves the
// calculator's results alone, and each section result it feeds (the cylinder's four lists: the
// usable gas, how long it lasts and the need's comparison with it; the dive time: the need, CNS and
// OTU) says in its place that the list holds no number, neither red nor black. refused: by the index
// of supplyInputRows(), the text of each list that holds no number (nothing for one that does).
void showListsWithoutNumber(SupplyView& view, const std::vector<std::optional<std::string>>& refused);

// Every result of the section computed from the calculator's results marked not current (all of
// them: the flow, the gas and the pO2 come from there); words: what such a result says
// (u8::notCurrentWords).
void showNotCurrent(SupplyView& view, std::string_view words);

// A list input's number as the user would type it: the shortest text that reads back as the same
// double, with the separator passed in and no group separators.
std::string shortestNumberText(double value, std::string_view separator);

} // namespace u8

namespace detail {
// shortestNumberText's digits with '.', for a C++ library without std::to_chars for double (the
// web build): the fewest significant digits that read back as the same double.
std::string shortestDoubleText(double value);
} // namespace detail

} // namespace core
