#include "core/supplysection.h"

#include "core/limits.h"
#include "core/numbertext.h"
#include "core/oxygenexposure.h"
#include "core/planfile.h"

#include <QCoreApplication>

namespace core {

namespace {

class Texts {
    Q_DECLARE_TR_FUNCTIONS(core::DosageSupply)
};

QString caption(int result) { return Texts::tr(supplyResultRows()[std::size_t(result)].caption); }

enum Result { Usable, Minutes, Needed, Cns, Otu };

// The label's words for a figure that cannot be computed.
QString shortReason(Unavailable reason)
{
    switch (reason) {
    case Unavailable::NoRealDosage:
        //: A result label that cannot show a number: there is no real dosage. Short: the label is small.
        return Texts::tr("keine Dosierung");
    case Unavailable::ZeroFlow:
        //: A result label that cannot show a number: the dosage flow is 0 l/min.
        return Texts::tr("Dosierung 0");
    case Unavailable::ReserveNotBelowFill:
        return Texts::tr("Reserve ≥ Fülldruck");
    case Unavailable::NoPo2:
        return Texts::tr("kein pO2");
    case Unavailable::Po2AboveTable:
        //: The CNS label where the pO2 lies above 1.6 bar: %1 is 1.6 as the user writes numbers.
        return Texts::tr("pO2 über %1 bar").arg(formatFixed(kToxicPo2, 1));
    case Unavailable::OutsideRange:
        //: A result label that cannot show a number: an input lies outside what is computed.
        return Texts::tr("außerhalb");
    }
    return {};
}

// Why a figure cannot be computed, as a clause.
QString longReason(Unavailable reason)
{
    switch (reason) {
    case Unavailable::NoRealDosage:
        return Texts::tr("keine reale Dosierung (eine Dosierung über 0 l/min mit 0 bis 100 % O2)");
    case Unavailable::ZeroFlow:
        return Texts::tr("die Dosierung ist 0 l/min");
    case Unavailable::ReserveNotBelowFill:
        return Texts::tr("der Reservedruck liegt nicht unter dem Fülldruck");
    case Unavailable::NoPo2:
        return Texts::tr("der Rechner hat für die max. Einsatztiefe keinen inspiratorischen pO2");
    case Unavailable::Po2AboveTable:
        return Texts::tr("die CNS-Tabelle kennt über %1 bar keine Grenze").arg(formatFixed(kToxicPo2, 1));
    case Unavailable::OutsideRange:
        return Texts::tr("eine Eingabe liegt außerhalb des Rechenbereichs (Drücke 0 bis %1 bar, Gastemperatur %2 bis "
                         "%3 °C, Volumen, Reserve und Tauchzeit nicht negativ)")
            .arg(formatFixed(300, 0), formatFixed(-5, 0), formatFixed(45, 0));
    }
    return {};
}

SupplyResultView numberView(Extended whole) { return {formatFixed(whole, 0), true, false, QString()}; }

SupplyResultView reasonView(Unavailable reason)
{
    return {shortReason(reason), false, false, Texts::tr("nicht berechenbar: %1").arg(longReason(reason))};
}

} // namespace

const std::vector<SupplyInputRow>& supplyInputRows()
{
    static const std::vector<SupplyInputRow> rows{{"cylinderVolume",
                                                   "cylinder_box",
                                                   QT_TRANSLATE_NOOP("core::DosageSupply", "Flaschenvolumen"),
                                                   "l",
                                                   {2, 3, 4, 5, 7, 10, 12, 15},
                                                   4,
                                                   &SupplyInputs::volume},
                                                  {"fillPressure",
                                                   "fill_box",
                                                   QT_TRANSLATE_NOOP("core::DosageSupply", "Fülldruck"),
                                                   "bar",
                                                   {200, 232, 300},
                                                   200,
                                                   &SupplyInputs::fillPressure},
                                                  {"reservePressure",
                                                   "reserve_box",
                                                   QT_TRANSLATE_NOOP("core::DosageSupply", "Reserve"),
                                                   "bar",
                                                   {20, 30, 40, 50},
                                                   50,
                                                   &SupplyInputs::reservePressure},
                                                  {"gasTemperature",
                                                   "temperature_box",
                                                   QT_TRANSLATE_NOOP("core::DosageSupply", "Gastemperatur"),
                                                   "°C",
                                                   {4, 10, 15, 20, 25, 30},
                                                   15,
                                                   &SupplyInputs::celsius},
                                                  {"diveTime",
                                                   "divetime_box",
                                                   QT_TRANSLATE_NOOP("core::DosageSupply", "geplante Tauchzeit"),
                                                   "min",
                                                   {30, 45, 60, 75, 90, 120},
                                                   60,
                                                   &SupplyInputs::diveTime}};
    return rows;
}

const std::vector<SupplyResultRow>& supplyResultRows()
{
    static const std::vector<SupplyResultRow> rows{
        {"gas_usable", QT_TRANSLATE_NOOP("core::DosageSupply", "nutzbares Dosiergas"), "l"},
        {"gas_minutes", QT_TRANSLATE_NOOP("core::DosageSupply", "reicht für"), "min"},
        {"gas_needed", QT_TRANSLATE_NOOP("core::DosageSupply", "Bedarf für die Tauchzeit"), "l"},
        {"cns_value", QT_TRANSLATE_NOOP("core::DosageSupply", "CNS"), "%"},
        {"otu_value", QT_TRANSLATE_NOOP("core::DosageSupply", "OTU"), ""}};
    return rows;
}

SupplyInputs supplyStartValues()
{
    SupplyInputs inputs;
    for (const SupplyInputRow& row : supplyInputRows())
        inputs.*row.field = row.start;
    return inputs;
}

SupplySource supplySource(const PassiveScrModel& m)
{
    // The window shows a negative pO2 as "Err".
    return {{m.doseffmax, m.fo2dosi}, m.pio2max >= 0 ? std::optional<double>(m.pio2max) : std::nullopt};
}

SupplySource supplySource(const ActiveScrModel& m)
{
    return {{m.dosierung, m.fo2dosi}, inspiredPo2At(m, m.pmax, m.vo2min)};
}

SupplyFigures supplyFigures(const Figure<UsableGas>& usable, const SupplySource& source, double diveTime)
{
    // A pO2 that comes from no real dosage (a gas outside 0 to 100 % O2, a flow below zero) counts for
    // nothing: that is the reason to name, also where the calculator shows a number for it.
    const auto exposure = [&](Figure<Extended> figure) {
        return isSupplyDosage(source.dosage) ? figure : Figure<Extended>(Unavailable::NoRealDosage);
    };
    return {gasMinutes(usable, source.dosage), gasNeeded(source.dosage, diveTime),
            exposure(cnsPercent(source.po2, diveTime)), exposure(oxygenToleranceUnits(source.po2, diveTime))};
}

SupplyView supplyView(const Figure<UsableGas>& usable, const SupplySource& source, double diveTime)
{
    const SupplyFigures figures = supplyFigures(usable, source, diveTime);
    const Figure<Extended>& minutes = figures.minutes;
    const Figure<Extended>& needed = figures.needed;
    const Figure<Extended>& cns = figures.cns;
    const Figure<Extended>& otu = figures.otu;

    SupplyView view;
    const auto shown = [](const auto& figure, Extended (*round)(Extended)) {
        return figure.available() ? numberView(round(figure.value())) : reasonView(figure.reason());
    };
    view.usable = usable.available() ? numberView(wholeDown(usable.value().real)) : reasonView(usable.reason());
    view.minutes = shown(minutes, wholeDown);
    view.needed = shown(needed, wholeUp);
    view.cns = shown(cns, wholeUp);
    view.otu = shown(otu, wholeUp);
    if (usable.available())
        view.idealUsable = formatFixed(wholeDown(usable.value().ideal), 0);

    if (needed.available() && usable.available()) {
        view.needed.red = exceedsUsableGas(needed, usable);
        view.needed.description =
            view.needed.red ? Texts::tr("Warnung: mehr als das nutzbare Dosiergas (%1 l)").arg(view.usable.text)
                            : Texts::tr("keine Warnung: nicht mehr als das nutzbare Dosiergas");
        if (view.needed.red)
            view.warnings << Texts::tr("WARNUNG: Bedarf %1 l für %2 min – mehr als die %3 l nutzbares Dosiergas.")
                                 .arg(view.needed.text, shortestNumberText(diveTime, decimalSeparator()),
                                      view.usable.text);
    }
    if (cns.available()) {
        view.cns.red = isCnsRed(cns.value());
        view.cns.description = view.cns.red ? Texts::tr("Warnung: %1 % oder mehr der CNS-Grenze").arg(80)
                                            : Texts::tr("keine Warnung: unter %1 % der CNS-Grenze").arg(80);
        if (view.cns.red)
            view.warnings << Texts::tr("WARNUNG: CNS %1 % – %2 % oder mehr der Grenze für eine einzelne Exposition.")
                                 .arg(view.cns.text)
                                 .arg(80);
    } else if (cns.reason() == Unavailable::Po2AboveTable) {
        view.cns.red = true;
        view.cns.description = Texts::tr("Warnung: pO2 über %1 bar, Gefahr einer Sauerstoffvergiftung; die "
                                         "CNS-Tabelle kennt dafür keine Grenze")
                                   .arg(formatFixed(kToxicPo2, 1));
        view.warnings << Texts::tr("WARNUNG: CNS – der pO2 von %1 bar an der max. Einsatztiefe liegt über %2 bar; "
                                   "dafür kennt die CNS-Tabelle keine Grenze.")
                             .arg(formatFixed(*source.po2, 2), formatFixed(kToxicPo2, 1));
    }

    // The results without a number, by reason, each reason once.
    const std::pair<Result, const Figure<Extended>*> others[] = {
        {Minutes, &minutes}, {Needed, &needed}, {Cns, &cns}, {Otu, &otu}};
    std::vector<std::pair<Unavailable, QStringList>> missing;
    const auto note = [&](Unavailable reason, Result result) {
        if (reason == Unavailable::Po2AboveTable)
            return; // warned above
        for (auto& [known, captions] : missing)
            if (known == reason) {
                captions << caption(result);
                return;
            }
        missing.push_back({reason, {caption(result)}});
    };
    if (!usable.available())
        note(usable.reason(), Usable);
    for (const auto& [result, figure] : others)
        if (!figure->available())
            note(figure->reason(), result);
    for (const auto& [reason, captions] : missing)
        view.warnings << Texts::tr("WARNUNG: %1 nicht berechenbar – %2.")
                             .arg(captions.join(QStringLiteral(", ")), longReason(reason));
    return view;
}

} // namespace core
