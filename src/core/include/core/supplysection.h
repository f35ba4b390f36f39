#pragma once

#include "core/activescrmodel.h"
#include "core/dosagesupply.h"
#include "core/figure.h"
#include "core/passivescrmodel.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// The section "Dosiergasvorrat und Tauchzeit" of both calculators, without widgets: its inputs,
// what it takes from a calculator, and what each of its results shows (text, red, words).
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

// One input: its plan-file key, the objectName of its list, caption and unit (German, translated
// in the context "core::DosageSupply"), the list's entries and its start value.
struct SupplyInputRow {
    const char* key;
    const char* objectName;
    const char* caption;
    const char* unit;
    std::vector<int> entries;
    int start;
    double SupplyInputs::*field;
};
const std::vector<SupplyInputRow>& supplyInputRows();
SupplyInputs supplyStartValues();

// What the section takes from its calculator, unrounded: the dosage flow and gas, and the inspired
// pO2 the exposure is counted at (nothing where the calculator has none).
struct SupplySource {
    Dosage dosage;
    std::optional<double> po2; // bar

    bool operator==(const SupplySource& o) const
    {
        return dosage.flow == o.dosage.flow && dosage.oxygenFraction == o.dosage.oxygenFraction && po2 == o.po2;
    }
};

// Passive: the effective dosage at the maximum depth with the maximum consumption (the larger
// dosage, the worst case), the dosage gas, and the pO2 the window shows at the maximum depth
// (none where it reads "Err").
SupplySource supplySource(const PassiveScrModel& model);
// Active: the constant dosage flow and gas, and the loop pO2 at the maximum depth with the minimum
// consumption (the value the maximum tolerated pO2 solves for).
SupplySource supplySource(const ActiveScrModel& model);

// The results: the objectName of the label, caption and unit (German, translated in the context
// "core::DosageSupply"; the unit may be empty), in the order the section and the sheet list them.
struct SupplyResultRow {
    const char* objectName;
    const char* caption;
    const char* unit;
};
const std::vector<SupplyResultRow>& supplyResultRows();

// What one result shows.
struct SupplyResultView {
    QString text;        // the whole number, or in words why there is none
    bool number = false; // text is a number, with its unit beside it
    bool red = false;
    QString description; // for a screen reader: the warning, or why there is no number, or that none applies
    bool operator==(const SupplyResultView& o) const
    {
        return text == o.text && number == o.number && red == o.red && description == o.description;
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

// The section's figures behind its results, unrounded: how long the usable gas lasts, what the
// planned dive time takes, and its CNS and OTU (counted for nothing where the dosage is no real one).
struct SupplyFigures {
    Figure<Extended> minutes;
    Figure<Extended> needed;
    Figure<Extended> cns;
    Figure<Extended> otu;
};
SupplyFigures supplyFigures(const Figure<UsableGas>& usable, const SupplySource& source, double diveTime);

// Everything the section shows, from the usable gas (computed or cached beforehand), the
// calculator's values and the planned dive time. Numbers with the decimal separator in use.
SupplyView supplyView(const Figure<UsableGas>& usable, const SupplySource& source, double diveTime);

} // namespace core
