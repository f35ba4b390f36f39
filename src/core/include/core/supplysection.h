#pragma once

#include "core/shownresults.h"
#include "core/supplymodel.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// The section "Dosiergasvorrat und Tauchzeit" of both calculators, as the windows show it: the
// QString view of core/supplymodel.h.
namespace core {

// What one result shows.
struct SupplyResultView {
    QString text;        // the whole number, or in words why there is none
    bool number = false; // text is a number, with its unit beside it
    bool red = false;
    QString description; // for a screen reader: the warning, or why there is no number, or that none applies
    // Computed from calculator results that no longer belong to the inputs on screen: shown greyed,
    // neither red nor as a current verdict, and the description says so.
    bool notCurrent = false;
    bool operator==(const SupplyResultView& o) const
    {
        return text == o.text && number == o.number && red == o.red && description == o.description
               && notCurrent == o.notCurrent;
    }
};

struct SupplyView {
    SupplyResultView usable;  // l of free gas at 1.01325 bar, rounded down
    SupplyResultView minutes; // min, rounded down
    SupplyResultView needed;  // l, rounded up; red above the usable gas
    SupplyResultView cns;     // %, rounded up; red from 80 % and above 1.6 bar
    SupplyResultView otu;     // rounded up
    QString idealUsable;      // the usable gas taken as an ideal gas, whole litres rounded down; empty if none
    // Sentences for the plan sheet ("WARNUNG: ..."), in the order of the results; a reason shared by
    // several results is said once, naming them all.
    QStringList warnings;
    bool operator==(const SupplyView& o) const
    {
        return usable == o.usable && minutes == o.minutes && needed == o.needed && cns == o.cns && otu == o.otu
               && idealUsable == o.idealUsable && warnings == o.warnings;
    }
};

// Everything the section shows, from the usable gas (computed or cached beforehand), the
// calculator's values and the planned dive time. Numbers with the decimal separator in use.
SupplyView supplyView(const Figure<UsableGas>& usable, const SupplySource& source, double diveTime);

// The section's lists are no input of the calculator: a list whose text is no number leaves the
// calculator's results alone, and each section result it feeds (the cylinder's four lists: the
// usable gas, how long it lasts and the need's comparison with it; the dive time: the need, CNS and
// OTU) says in its place that the list holds no number, neither red nor black. refused: by the index
// of supplyInputRows(), the text of each list that holds no number (nothing for one that does).
void showListsWithoutNumber(SupplyView& view, const std::vector<std::optional<QString>>& refused);

// Every result of the section computed from the calculator's results marked not current (all of
// them: the flow, the gas and the pO2 come from there).
void showNotCurrent(SupplyView& view, const NotCurrent& reason);

} // namespace core
