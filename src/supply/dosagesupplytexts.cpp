/*
 * Supplies the wording of the dosage-gas section: its title and, for its lists and results, the
 * names and tool tips that the section hands to forms::applyControlTexts. Texts are tied to
 * widgets by object name, so the names here must match those the section gives its widgets. Input
 * texts are written out here, while those of the results come from the core.
 */
#include "supply/dosagesupplytexts.h"

#include "core/dosagesupply.h"
#include "core/limits.h"
#include "core/numbertext.h"
#include "core/oxygenexposure.h"
#include "core/realgas.h"
#include "core/resultwords.h"
#include "core/supplymodel.h"

using forms::ControlTexts;

namespace supply {

namespace {

// Adds to a list's texts the object name of its caption label, which the section forms from the
// list's name and "_caption".
ControlTexts list(const char* objectName, const char* caption, const QString& name, const QString& toolTip)
{
    ControlTexts row{objectName, name, toolTip};
    row.caption = caption;
    return row;
}

} // namespace

// Serves both as the section's heading and as the title on the plan sheet.
QString DosageSupplyTexts::title() { return tr("Dosiergasvorrat und Tauchzeit"); }

std::vector<ControlTexts> DosageSupplyTexts::controls(core::Calculator calculator)
{
    // Ends the tool tip of all five inputs. It is appended after arg has filled in the limits.
    const QString typed = tr("Ein Eintrag der Liste oder eine getippte Zahl mit dem Dezimaltrennzeichen der "
                             "Ländereinstellung.");

    std::vector<ControlTexts> rows{
        list("cylinder_box", "cylinder_box_caption", tr("Flaschenvolumen, l"),
             tr("Wasservolumen der Dosiergasflasche in Litern.") + QLatin1Char(' ') + typed),
        list("fill_box", "fill_box_caption", tr("Fülldruck, bar"),
             tr("Fülldruck der Dosiergasflasche in bar, bis %1 bar.")
                     .arg(core::formatFixed(core::kRealGasMaxPressure, 0))
                 + QLatin1Char(' ') + typed),
        list("reserve_box", "reserve_box_caption", tr("Reserve, bar"),
             tr("Reservedruck in bar, der in der Flasche bleiben soll: nutzbar ist das Gas zwischen Füll- und "
                "Reservedruck.")
                 + QLatin1Char(' ') + typed),
        list(
            "temperature_box", "temperature_box_caption", tr("Gastemperatur, °C"),
            tr("Temperatur des Gases in der Flasche in °C, von %1 bis %2 °C: beim Tauchen die des Wassers.")
                    .arg(core::formatFixed(core::kRealGasMinCelsius, 0), core::formatFixed(core::kRealGasMaxCelsius, 0))
                + QLatin1Char(' ') + typed),
        list("divetime_box", "divetime_box_caption", tr("geplante Tauchzeit, min"),
             tr("Geplante Tauchzeit in Minuten: für sie werden der Dosiergasbedarf, CNS und OTU berechnet.")
                 + QLatin1Char(' ') + typed),
    };
    // The results' names and tool tips, as the web page has them too.
    const std::string separator = QString(core::decimalSeparator()).toStdString();
    // The usable gas gets its tool tip here without an ideal-gas value; the section's showResults
    // builds it again with that value.
    for (const core::SupplyResultRow& row : core::supplyResultRows())
        rows.push_back({row.objectName, QString::fromStdString(core::u8::sectionResultName(row.objectName)),
                        QString::fromStdString(core::u8::sectionResultToolTip(calculator, row.objectName, separator))});
    return rows;
}

} // namespace supply
