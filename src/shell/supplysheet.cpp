/*
 * Turns what a supply section currently shows into the plan sheet's table, warnings and model
 * text. Nothing is recalculated: results come from the section's view, which its showResults
 * fills, so the section must have shown its results before. Input texts are read from its list
 * widgets instead. The calculator kind just selects the sentence about the dosage.
 */
#include "supplysheet.h"

#include "core/dosagesupply.h"
#include "core/numbertext.h"
#include "core/oxygenexposure.h"
#include "core/supplysection.h"
#include "supply/dosagesupplysection.h"
#include "supply/dosagesupplytexts.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>

namespace shell {

namespace {

class Texts {
    Q_DECLARE_TR_FUNCTIONS(PlanSheet)
};

// Looks captions up in the same translation context as the section does, so that sheet and window
// word them alike.
QString translated(const char* text) { return QCoreApplication::translate("core::DosageSupply", text); }

} // namespace

void addSupplySection(PlanSheet& sheet, const supply::DosageSupplySection& section, core::Calculator calculator)
{
    sheet.supplyTitle = supply::DosageSupplyTexts::title();
    sheet.supply.header = QStringList{Texts::tr("Eingabe"),  Texts::tr("Wert"), Texts::tr("Einheit"),
                                      Texts::tr("Ergebnis"), Texts::tr("Wert"), Texts::tr("Einheit")};
    // One weight for each of the six header columns.
    sheet.supply.columnWeights = {2.3, 0.8, 0.7, 2.6, 1.9, 0.7};

    // Inputs on the left, the results as the section shows them on the right.
    const core::SupplyView& view = section.view();
    // Has to stand in the order of core::supplyResultRows(), since caption and unit are taken from
    // there by the same index.
    const core::SupplyResultView* shown[] = {&view.usable, &view.minutes, &view.needed, &view.cns, &view.otu};
    const auto& inputs = core::supplyInputRows();
    const auto& results = core::supplyResultRows();
    for (std::size_t i = 0; i < inputs.size() && i < results.size(); ++i) {
        // The section names each list widget after its input row. If none is found, the value cell
        // stays empty.
        const auto* list = section.findChild<QComboBox*>(QString::fromLatin1(inputs[i].list));
        const core::SupplyResultView& result = *shown[i];
        sheet.supply.rows << QList<SheetCell>{
            {translated(inputs[i].caption)},     {list ? list->currentText() : QString()},
            {QString::fromUtf8(inputs[i].unit)}, {translated(results[i].caption)},
            {result.text, result.red},           {result.number ? QString::fromUtf8(results[i].unit) : QString()}};
    }
    // The usable gas once more, taken as an ideal gas, for comparison.
    const bool ideal = !view.idealUsable.isEmpty();
    // Without an ideal value the cell repeats the usable gas's text and drops the unit. Rows are
    // appended, so a sheet that already has supply rows would keep them.
    sheet.supply.rows << QList<SheetCell>{{},
                                          {},
                                          {},
                                          {Texts::tr("nutzbar als ideales Gas")},
                                          {ideal ? view.idealUsable : view.usable.text},
                                          {ideal ? QStringLiteral("l") : QString()}};

    sheet.supplyWarnings = view.warnings;
    const QString flow =
        calculator == core::Calculator::Passive
            ? Texts::tr("Dosierung: die größere der beiden effektiven Dosierungen des Rechners, der ungünstigste Fall; "
                        "CNS und OTU beim höheren der beiden inspiratorischen pO2.")
            : Texts::tr("Dosierung: die konstante Dosierung; CNS und OTU beim pO2 im Kreislauf mit dem min. "
                        "O2-Verbrauch an der tieferen der beiden Einsatztiefen (an der max. Einsatztiefe der max. "
                        "tolerierte pO2).");
    // The four texts are filled in by one arg call, in a single pass, so a percent sign within
    // flow would not be taken for a placeholder. %3, the pO2 threshold, appears twice in the
    // formula.
    sheet.supplyModel =
        Texts::tr("Das Dosiergas als reales Gas: Z des Gemischs aus Stickstoff und Sauerstoff nach den "
                  "Referenz-Zustandsgleichungen (Stickstoff: Span u. a. 2000; Sauerstoff: Schmidt und Wagner 1985), "
                  "verbunden über Reduktionsfunktionen; gezählt als freies Gas bei %1 bar und der Gastemperatur. %2 "
                  "CNS nach der Tabelle für eine einzelne Exposition (zwischen zwei Zeilen die Grenze des höheren "
                  "pO2), OTU = Minuten · ((pO2 − %3) / %3)^%4; beide aufgerundet.")
            .arg(core::formatFixed(core::kFreeGasPressure, 5), flow, core::formatFixed(core::kOtuThreshold, 1),
                 core::formatFixed(core::kOtuExponent, 2));
}

} // namespace shell
