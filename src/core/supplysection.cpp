#include "core/supplysection.h"

#include "core/limits.h"
#include "core/numbertext.h"
#include "core/oxygenexposure.h"
#include "core/planfile.h"
#include "core/realgas.h"
#include "core/shownresults.h"

#include <QCoreApplication>

#include <iterator>
#include <algorithm>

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
        return Texts::tr("pO2 über %1 bar").arg(formatFixed(kToxicPo2, kToxicPo2Decimals));
    case Unavailable::OutsideRange:
        //: A result label that cannot show a number: an input lies outside what is computed.
        return Texts::tr("außerhalb");
    case Unavailable::LoopNotSupplied:
        //: A result label that cannot show a number: the dosage does not feed the breathing loop. Short.
        return Texts::tr("nicht versorgt");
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
        return Texts::tr("der Rechner hat für die Einsatztiefen keinen inspiratorischen pO2");
    case Unavailable::Po2AboveTable:
        return Texts::tr("die CNS-Tabelle kennt über %1 bar keine Grenze")
            .arg(formatFixed(kToxicPo2, kToxicPo2Decimals));
    case Unavailable::OutsideRange:
        return Texts::tr("eine Eingabe liegt außerhalb des Rechenbereichs (Drücke 0 bis %1 bar, Gastemperatur %2 bis "
                         "%3 °C, Volumen, Reserve und Tauchzeit nicht negativ)")
            .arg(formatFixed(kRealGasMaxPressure, 0), formatFixed(kRealGasMinCelsius, 0),
                 formatFixed(kRealGasMaxCelsius, 0));
    case Unavailable::LoopNotSupplied:
        return Texts::tr("die Dosierung übersteigt den max. O2-Verbrauch nicht, der Kreislauf wird nicht versorgt");
    }
    return {};
}

SupplyResultView numberView(Extended whole) { return {formatFixed(whole, 0), true, false, QString()}; }

// No usable gas, or a flow that feeds no loop: the dive is short of gas, whatever it takes.
bool isShortfall(Unavailable reason)
{
    return reason == Unavailable::ReserveNotBelowFill || reason == Unavailable::OutsideRange
           || reason == Unavailable::LoopNotSupplied;
}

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
    SupplySource source;
    source.dosage = {std::max(m.doseffmin, m.doseffmax), m.fo2dosi};
    if (!isShownAsNumber(m.doseffmin) || !isShownAsNumber(m.doseffmax))
        source.flowUnusable = Unavailable::NoRealDosage;
    // A pO2 that reads "Err" is the formula gone below zero, a loop without oxygen: the higher one is
    // the other.
    if (isShownPo2(m.pio2min) && isShownPo2(m.pio2max))
        source.po2 = std::max(m.pio2min, m.pio2max);
    else if (isShownPo2(m.pio2min))
        source.po2 = m.pio2min;
    else if (isShownPo2(m.pio2max))
        source.po2 = m.pio2max;
    source.po2Origin = Po2Origin::Judged;
    return source;
}

SupplySource supplySource(const ActiveScrModel& m)
{
    SupplySource source;
    source.dosage = {m.dosierung, m.fo2dosi};
    if (showResults(m).eadAtMaxConsumption.concern == Concern::NoSupply)
        source.flowUnusable = Unavailable::LoopNotSupplied;
    source.po2 = inspiredPo2At(m, m.pmax, m.vo2min);
    // With the depths crossed the minimum depth is the deeper one, where the solved pO2 is not.
    const std::optional<double> atMinDepth = inspiredPo2At(m, m.pmin, m.vo2min);
    if (source.po2 && atMinDepth && *atMinDepth > *source.po2) {
        source.po2 = atMinDepth;
        source.po2Origin = Po2Origin::Judged;
    }
    return source;
}

SupplyFigures supplyFigures(const Figure<UsableGas>& cylinderGas, const SupplySource& source, double diveTime)
{
    // A dosage gas the calculator has none of (no real dosage: the window calls it no solution) has
    // no usable gas to count either.
    const Figure<UsableGas> usable =
        isSupplyDosage(source.dosage) ? cylinderGas : Figure<UsableGas>(Unavailable::NoRealDosage);
    // A pO2 that comes from no real dosage (a gas outside 0 to 100 % O2, a flow below zero) counts for
    // nothing: that is the reason to name, also where the calculator shows a number for it.
    const auto exposure = [&](Figure<Extended> figure) {
        return isSupplyDosage(source.dosage) ? figure : Figure<Extended>(Unavailable::NoRealDosage);
    };
    return {usable,
            source.flowUnusable ? Figure<Extended>(*source.flowUnusable) : gasMinutes(usable, source.dosage),
            source.flowUnusable ? Figure<Extended>(*source.flowUnusable) : gasNeeded(source.dosage, diveTime),
            exposure(cnsPercent(source.po2, diveTime, source.po2Origin)),
            exposure(oxygenToleranceUnits(source.po2, diveTime))};
}

SupplyView supplyView(const Figure<UsableGas>& cylinderGas, const SupplySource& source, double diveTime)
{
    const SupplyFigures figures = supplyFigures(cylinderGas, source, diveTime);
    const Figure<UsableGas>& usable = figures.usable;
    const Figure<Extended>& minutes = figures.minutes;
    const Figure<Extended>& needed = figures.needed;
    const Figure<Extended>& cns = figures.cns;
    const Figure<Extended>& otu = figures.otu;
    // No usable gas between fill and reserve pressure, or none the model counts, is a shortfall.
    const bool noUsableGas = !usable.available() && isShortfall(usable.reason());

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

    const QString diveMinutes = shortestNumberText(diveTime, decimalSeparator());
    if (needed.available() && usable.available()) {
        view.needed.red = exceedsUsableGas(needed, usable);
        view.needed.description =
            view.needed.red ? Texts::tr("Warnung: mehr als das nutzbare Dosiergas (%1 l)").arg(view.usable.text)
                            : Texts::tr("keine Warnung: nicht mehr als das nutzbare Dosiergas");
        if (view.needed.red)
            view.warnings << Texts::tr("WARNUNG: Bedarf %1 l für %2 min – mehr als die %3 l nutzbares Dosiergas.")
                                 .arg(view.needed.text, diveMinutes, view.usable.text);
    } else if (needed.available() && noUsableGas) {
        view.needed.red = true;
        view.needed.description =
            Texts::tr("Warnung: kein nutzbares Dosiergas für diesen Bedarf – %1").arg(longReason(usable.reason()));
        view.warnings << Texts::tr("WARNUNG: Bedarf %1 l für %2 min – kein nutzbares Dosiergas.")
                             .arg(view.needed.text, diveMinutes);
    }
    if (cns.available()) {
        view.cns.red = isCnsRed(cns.value());
        view.cns.description = view.cns.red ? Texts::tr("Warnung: %1 % oder mehr der CNS-Grenze").arg(kCnsRedPercent)
                                            : Texts::tr("keine Warnung: unter %1 % der CNS-Grenze").arg(kCnsRedPercent);
        if (view.cns.red)
            view.warnings << Texts::tr("WARNUNG: CNS %1 % – %2 % oder mehr der Grenze für eine einzelne Exposition.")
                                 .arg(view.cns.text)
                                 .arg(kCnsRedPercent);
    } else if (cns.reason() == Unavailable::Po2AboveTable) {
        view.cns.red = true;
        view.cns.description = Texts::tr("Warnung: pO2 über %1 bar, Gefahr einer Sauerstoffvergiftung; die "
                                         "CNS-Tabelle kennt dafür keine Grenze")
                                   .arg(formatFixed(kToxicPo2, kToxicPo2Decimals));
        // Written with as many digits as it takes to read above the limit, as the window writes it.
        view.warnings << Texts::tr("WARNUNG: CNS – der höchste pO2 des Plans, %1 bar, liegt über %2 bar; dafür kennt "
                                   "die CNS-Tabelle keine Grenze.")
                             .arg(po2BeyondLimitText(*source.po2, kToxicPo2Decimals),
                                  formatFixed(kToxicPo2, kToxicPo2Decimals));
    }
    // A result in words that stands for a shortfall is red and says so as a warning.
    const auto warnShortfall = [&](SupplyResultView& result, Unavailable reason) {
        result.red = true;
        result.description = reason == Unavailable::LoopNotSupplied
                                 ? warningWords(longReason(reason))
                                 : Texts::tr("Warnung: kein nutzbares Dosiergas – %1").arg(longReason(reason));
    };
    if (noUsableGas)
        warnShortfall(view.usable, usable.reason());
    if (!minutes.available() && isShortfall(minutes.reason()))
        warnShortfall(view.minutes, minutes.reason());
    if (!needed.available() && needed.reason() == Unavailable::LoopNotSupplied)
        warnShortfall(view.needed, needed.reason());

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

void showListsWithoutNumber(SupplyView& view, const std::vector<std::optional<QString>>& refused)
{
    SupplyResultView* const results[] = {&view.usable, &view.minutes, &view.needed, &view.cns, &view.otu};
    // Which results each list feeds, in the order of supplyInputRows(): the cylinder and the gas
    // give the usable gas, the dive time the need and the exposure.
    static const std::vector<Result> fedBy[] = {{Usable, Minutes, Needed},
                                                {Usable, Minutes, Needed},
                                                {Usable, Minutes, Needed},
                                                {Usable, Minutes, Needed},
                                                {Needed, Cns, Otu}};
    std::vector<QStringList> causes(std::size(results));
    for (std::size_t list = 0; list < refused.size() && list < std::size(fedBy); ++list) {
        if (!refused[list])
            continue;
        const QString listCaption = Texts::tr(supplyInputRows()[list].caption);
        for (const Result result : fedBy[list]) {
            SupplyResultView& shown = *results[result];
            if (causes[result].isEmpty())
                //: A result label in place of a number: %1 the caption of the list (of the section)
                //: that holds no number. Short: the label is small.
                shown = {Texts::tr("%1: keine Zahl").arg(listCaption), false, false, QString(), shown.notCurrent};
            //: Why a result has no number: %1 the text in a list, %2 the list's caption.
            causes[result] << Texts::tr("'%1' in %2 ist keine Zahl").arg(*refused[list], listCaption);
        }
    }
    for (std::size_t result = 0; result < causes.size(); ++result)
        if (!causes[result].isEmpty())
            results[result]->description =
                Texts::tr("nicht berechenbar: %1").arg(causes[result].join(QStringLiteral("; ")));
    if (!causes[Usable].isEmpty())
        view.idealUsable.clear();
}

void showNotCurrent(SupplyView& view, const NotCurrent& reason)
{
    for (SupplyResultView* shown : {&view.usable, &view.minutes, &view.needed, &view.cns, &view.otu}) {
        // A word in place of a number keeps saying why, after what is not current.
        const QString why = shown->number ? QString() : shown->description;
        shown->notCurrent = true;
        shown->red = false;
        shown->description = why.isEmpty() ? reason.words() : reason.words() + QStringLiteral("; ") + why;
    }
}

} // namespace core
