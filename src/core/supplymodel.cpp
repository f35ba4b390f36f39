#include "core/supplymodel.h"

#include "core/limits.h"
#include "core/numberstring.h"
#include "core/oxygenexposure.h"
#include "core/realgas.h"
#include "core/showntexts.h"
#include "core/texts.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iterator>

namespace core {

namespace {

constexpr const char* kContext = "core::DosageSupply";

std::string caption(int result) { return translate(kContext, supplyResultRows()[std::size_t(result)].caption); }

std::string joined(const std::vector<std::string>& parts, std::string_view separator)
{
    std::string text;
    for (std::size_t i = 0; i < parts.size(); ++i)
        text += (i ? std::string(separator) : std::string()) + parts[i];
    return text;
}

enum Result { Usable, Minutes, Needed, Cns, Otu };

// The label's words for a figure that cannot be computed.
std::string shortReason(Unavailable reason, std::string_view separator)
{
    switch (reason) {
    case Unavailable::NoRealDosage:
        //: A result label that cannot show a number: there is no real dosage. Short: the label is small.
        return translate("core::DosageSupply", "keine Dosierung");
    case Unavailable::ZeroFlow:
        //: A result label that cannot show a number: the dosage flow is 0 l/min.
        return translate("core::DosageSupply", "Dosierung 0");
    case Unavailable::ReserveNotBelowFill:
        return translate("core::DosageSupply", "Reserve ≥ Fülldruck");
    case Unavailable::NoPo2:
        return translate("core::DosageSupply", "kein pO2");
    case Unavailable::Po2AboveTable:
        //: The CNS label where the pO2 lies above 1.6 bar: %1 is 1.6 as the user writes numbers.
        return substitute(translate("core::DosageSupply", "pO2 über %1 bar"),
                          {u8::formatFixed(kToxicPo2, kToxicPo2Decimals, separator)});
    case Unavailable::OutsideRange:
        //: A result label that cannot show a number: an input lies outside what is computed.
        return translate("core::DosageSupply", "außerhalb");
    case Unavailable::LoopNotSupplied:
        //: A result label that cannot show a number: the dosage does not feed the breathing loop. Short.
        return translate("core::DosageSupply", "nicht versorgt");
    }
    return {};
}

// Why a figure cannot be computed, as a clause.
std::string longReason(Unavailable reason, std::string_view separator)
{
    switch (reason) {
    case Unavailable::NoRealDosage:
        return translate("core::DosageSupply",
                         "keine reale Dosierung (eine Dosierung über 0 l/min mit 0 bis 100 % O2)");
    case Unavailable::ZeroFlow:
        return translate("core::DosageSupply", "die Dosierung ist 0 l/min");
    case Unavailable::ReserveNotBelowFill:
        return translate("core::DosageSupply", "der Reservedruck liegt nicht unter dem Fülldruck");
    case Unavailable::NoPo2:
        return translate("core::DosageSupply", "der Rechner hat für die Einsatztiefen keinen inspiratorischen pO2");
    case Unavailable::Po2AboveTable:
        return substitute(translate("core::DosageSupply", "die CNS-Tabelle kennt über %1 bar keine Grenze"),
                          {u8::formatFixed(kToxicPo2, kToxicPo2Decimals, separator)});
    case Unavailable::OutsideRange:
        return substitute(translate("core::DosageSupply",
                                    "eine Eingabe liegt außerhalb des Rechenbereichs (Drücke 0 bis %1 bar, "
                                    "Gastemperatur %2 bis %3 °C, Volumen, Reserve und Tauchzeit nicht negativ)"),
                          {u8::formatFixed(kRealGasMaxPressure, 0, separator),
                           u8::formatFixed(kRealGasMinCelsius, 0, separator),
                           u8::formatFixed(kRealGasMaxCelsius, 0, separator)});
    case Unavailable::LoopNotSupplied:
        return translate("core::DosageSupply",
                         "die Dosierung übersteigt den max. O2-Verbrauch nicht, der Kreislauf wird nicht versorgt");
    }
    return {};
}

u8::SupplyResultView numberView(Extended whole, std::string_view separator)
{
    return {u8::formatFixed(whole, 0, separator), true, false, std::string()};
}

// No usable gas, or a flow that feeds no loop: the dive is short of gas, whatever it takes.
bool isShortfall(Unavailable reason)
{
    return reason == Unavailable::ReserveNotBelowFill || reason == Unavailable::OutsideRange
           || reason == Unavailable::LoopNotSupplied;
}

u8::SupplyResultView reasonView(Unavailable reason, std::string_view separator)
{
    return {shortReason(reason, separator), false, false,
            substitute(translate("core::DosageSupply", "nicht berechenbar: %1"), {longReason(reason, separator)})};
}

} // namespace

const std::vector<SupplyInputRow>& supplyInputRows()
{
    static const std::vector<SupplyInputRow> rows{{"cylinderVolume",
                                                   "cylinder_box",
                                                   QT_TRANSLATE_NOOP("core::DosageSupply", "Flaschenvolumen"),
                                                   "l",
                                                   {"2", "3", "4", "5", "7", "10", "12", "15"},
                                                   "4",
                                                   false,
                                                   &SupplyInputs::volume},
                                                  {"fillPressure",
                                                   "fill_box",
                                                   QT_TRANSLATE_NOOP("core::DosageSupply", "Fülldruck"),
                                                   "bar",
                                                   {"200", "232", "300"},
                                                   "200",
                                                   false,
                                                   &SupplyInputs::fillPressure},
                                                  {"reservePressure",
                                                   "reserve_box",
                                                   QT_TRANSLATE_NOOP("core::DosageSupply", "Reserve"),
                                                   "bar",
                                                   {"20", "30", "40", "50"},
                                                   "50",
                                                   false,
                                                   &SupplyInputs::reservePressure},
                                                  {"gasTemperature",
                                                   "temperature_box",
                                                   QT_TRANSLATE_NOOP("core::DosageSupply", "Gastemperatur"),
                                                   "°C",
                                                   {"4", "10", "15", "20", "25", "30"},
                                                   "15",
                                                   false,
                                                   &SupplyInputs::celsius},
                                                  {"diveTime",
                                                   "divetime_box",
                                                   QT_TRANSLATE_NOOP("core::DosageSupply", "geplante Tauchzeit"),
                                                   "min",
                                                   {"30", "45", "60", "75", "90", "120"},
                                                   "60",
                                                   false,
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
        inputs.*row.field = row.startValue();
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
    if (u8::showResults(m, ".").eadAtMaxConsumption.concern == Concern::NoSupply)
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
    return {usable, source.flowUnusable ? Figure<Extended>(*source.flowUnusable) : gasMinutes(usable, source.dosage),
            source.flowUnusable ? Figure<Extended>(*source.flowUnusable) : gasNeeded(source.dosage, diveTime),
            exposure(cnsPercent(source.po2, diveTime, source.po2Origin)),
            exposure(oxygenToleranceUnits(source.po2, diveTime))};
}

namespace detail {

std::string shortestDoubleText(double value)
{
    if (value == 0)
        return std::signbit(value) ? "-0" : "0";
    // The fewest significant digits that read back as the same double: "%.*e" from 1 to 17 digits.
    char buffer[64];
    int digitsWanted = 1;
    for (; digitsWanted < 17; ++digitsWanted) {
        std::snprintf(buffer, sizeof buffer, "%.*e", digitsWanted - 1, value);
        if (std::strtod(buffer, nullptr) == value)
            break;
    }
    std::snprintf(buffer, sizeof buffer, "%.*e", digitsWanted - 1, value);
    const std::string scientific(buffer);
    const bool negative = scientific[0] == '-';
    const std::size_t mantissaStart = negative ? 1 : 0;
    const std::size_t e = scientific.find('e');
    std::string digits;
    for (std::size_t i = mantissaStart; i < e; ++i)
        if (scientific[i] != '.')
            digits += scientific[i];
    const int exponent = std::atoi(scientific.c_str() + e + 1); // value = d.ddd * 10^exponent
    const std::string sign = negative ? "-" : "";

    std::string fixed;
    const int point = exponent + 1; // digits before the decimal point
    if (point <= 0)
        fixed = "0." + std::string(std::size_t(-point), '0') + digits;
    else if (std::size_t(point) >= digits.size()) {
        // A whole number reads with all its digits, as it is exactly (std::to_chars does the same).
        std::vector<char> whole(std::size_t(point) + 8);
        std::snprintf(whole.data(), whole.size(), "%.0f", std::fabs(value));
        fixed = whole.data();
    } else
        fixed = digits.substr(0, std::size_t(point)) + "." + digits.substr(std::size_t(point));

    const double magnitude = std::fabs(value);
    if (magnitude >= 1e-6 && magnitude < 1e21)
        return sign + fixed;
    // The exponent form "1.5e-07", "1e+21", unless the plain one is no longer.
    std::string exponentText = std::to_string(exponent < 0 ? -exponent : exponent);
    if (exponentText.size() < 2)
        exponentText = "0" + exponentText;
    const std::string mantissa = digits.size() == 1 ? digits : digits.substr(0, 1) + "." + digits.substr(1);
    const std::string withExponent = mantissa + "e" + (exponent < 0 ? "-" : "+") + exponentText;
    return sign + (fixed.size() <= withExponent.size() ? fixed : withExponent);
}

} // namespace detail

namespace u8 {

SupplyView supplyView(const Figure<UsableGas>& cylinderGas, const SupplySource& source, double diveTime,
                      std::string_view separator)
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
    const auto shown = [separator](const auto& figure, Extended (*round)(Extended)) {
        return figure.available() ? numberView(round(figure.value()), separator)
                                  : reasonView(figure.reason(), separator);
    };
    view.usable = usable.available() ? numberView(wholeDown(usable.value().real), separator)
                                     : reasonView(usable.reason(), separator);
    view.minutes = shown(minutes, wholeDown);
    view.needed = shown(needed, wholeUp);
    view.cns = shown(cns, wholeUp);
    view.otu = shown(otu, wholeUp);
    if (usable.available())
        view.idealUsable = formatFixed(wholeDown(usable.value().ideal), 0, separator);

    const std::string diveMinutes = shortestNumberText(diveTime, separator);
    const std::string cnsRed = std::to_string(kCnsRedPercent);
    const std::string toxic = formatFixed(kToxicPo2, kToxicPo2Decimals, separator);
    if (needed.available() && usable.available()) {
        view.needed.red = exceedsUsableGas(needed, usable);
        view.needed.description =
            view.needed.red ? substitute(
                translate("core::DosageSupply", "Warnung: mehr als das nutzbare Dosiergas (%1 l)"), {view.usable.text})
                            : translate("core::DosageSupply", "keine Warnung: nicht mehr als das nutzbare Dosiergas");
        if (view.needed.red)
            view.warnings.push_back(
                substitute(translate("core::DosageSupply",
                                     "WARNUNG: Bedarf %1 l für %2 min – mehr als die %3 l nutzbares Dosiergas."),
                           {view.needed.text, diveMinutes, view.usable.text}));
    } else if (needed.available() && noUsableGas) {
        view.needed.red = true;
        view.needed.description =
            substitute(translate("core::DosageSupply", "Warnung: kein nutzbares Dosiergas für diesen Bedarf – %1"),
                       {longReason(usable.reason(), separator)});
        view.warnings.push_back(
            substitute(translate("core::DosageSupply", "WARNUNG: Bedarf %1 l für %2 min – kein nutzbares Dosiergas."),
                       {view.needed.text, diveMinutes}));
    }
    if (cns.available()) {
        view.cns.red = isCnsRed(cns.value());
        view.cns.description =
            view.cns.red
                ? substitute(translate("core::DosageSupply", "Warnung: %1 % oder mehr der CNS-Grenze"), {cnsRed})
                : substitute(translate("core::DosageSupply", "keine Warnung: unter %1 % der CNS-Grenze"), {cnsRed});
        if (view.cns.red)
            view.warnings.push_back(
                substitute(translate("core::DosageSupply",
                                     "WARNUNG: CNS %1 % – %2 % oder mehr der Grenze für eine einzelne Exposition."),
                           {view.cns.text, cnsRed}));
    } else if (cns.reason() == Unavailable::Po2AboveTable) {
        view.cns.red = true;
        view.cns.description = substitute(translate("core::DosageSupply",
                                                    "Warnung: pO2 über %1 bar, Gefahr einer Sauerstoffvergiftung; die "
                                                    "CNS-Tabelle kennt dafür keine Grenze"),
                                          {toxic});
        // Written with as many digits as it takes to read above the limit, as the window writes it.
        view.warnings.push_back(
            substitute(translate("core::DosageSupply", "WARNUNG: CNS – der höchste pO2 des Plans, %1 bar, liegt über "
                                                       "%2 bar; dafür kennt die CNS-Tabelle keine Grenze."),
                       {po2BeyondLimitText(*source.po2, kToxicPo2Decimals, separator), toxic}));
    }
    // A result in words that stands for a shortfall is red and says so as a warning.
    const auto warnShortfall = [&](SupplyResultView& result, Unavailable reason) {
        result.red = true;
        result.description = reason == Unavailable::LoopNotSupplied
                                 ? warningWords(longReason(reason, separator))
                                 : substitute(translate("core::DosageSupply", "Warnung: kein nutzbares Dosiergas – %1"),
                                              {longReason(reason, separator)});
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
    std::vector<std::pair<Unavailable, std::vector<std::string>>> missing;
    const auto note = [&](Unavailable reason, Result result) {
        if (reason == Unavailable::Po2AboveTable)
            return; // warned above
        for (auto& [known, captions] : missing)
            if (known == reason) {
                captions.push_back(caption(result));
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
        view.warnings.push_back(substitute(translate("core::DosageSupply", "WARNUNG: %1 nicht berechenbar – %2."),
                                           {joined(captions, ", "), longReason(reason, separator)}));
    return view;
}

void showListsWithoutNumber(SupplyView& view, const std::vector<std::optional<std::string>>& refused)
{
    SupplyResultView* const results[] = {&view.usable, &view.minutes, &view.needed, &view.cns, &view.otu};
    // Which results each list feeds, in the order of supplyInputRows(): the cylinder and the gas
    // give the usable gas, the dive time the need and the exposure.
    static const std::vector<Result> fedBy[] = {{Usable, Minutes, Needed},
                                                {Usable, Minutes, Needed},
                                                {Usable, Minutes, Needed},
                                                {Usable, Minutes, Needed},
                                                {Needed, Cns, Otu}};
    std::vector<std::vector<std::string>> causes(std::size(results));
    for (std::size_t list = 0; list < refused.size() && list < std::size(fedBy); ++list) {
        if (!refused[list])
            continue;
        const std::string listCaption = translate(kContext, supplyInputRows()[list].caption);
        for (const Result result : fedBy[list]) {
            SupplyResultView& shown = *results[result];
            if (causes[result].empty())
                //: A result label in place of a number: %1 the caption of the list (of the section)
                //: that holds no number. Short: the label is small.
                shown = {substitute(translate("core::DosageSupply", "%1: keine Zahl"), {listCaption}), false, false,
                         std::string(), shown.notCurrent};
            //: Why a result has no number: %1 the text in a list, %2 the list's caption.
            causes[result].push_back(substitute(translate("core::DosageSupply", "'%1' in %2 ist keine Zahl"),
                                                {*refused[list], listCaption}));
        }
    }
    for (std::size_t result = 0; result < causes.size(); ++result)
        if (!causes[result].empty())
            results[result]->description =
                substitute(translate("core::DosageSupply", "nicht berechenbar: %1"), {joined(causes[result], "; ")});
    if (!causes[Usable].empty())
        view.idealUsable.clear();
}

void showNotCurrent(SupplyView& view, std::string_view words)
{
    for (SupplyResultView* shown : {&view.usable, &view.minutes, &view.needed, &view.cns, &view.otu}) {
        // A word in place of a number keeps saying why, after what is not current.
        const std::string why = shown->number ? std::string() : shown->description;
        shown->notCurrent = true;
        shown->red = false;
        shown->description = why.empty() ? std::string(words) : std::string(words) + "; " + why;
    }
}

std::string shortestNumberText(double value, std::string_view separator)
{
#if defined(__EMSCRIPTEN__)
    // Its C++ library has no std::to_chars for double: the same text, written digit by digit.
    const std::string text = detail::shortestDoubleText(value);
#else
    // Plain digits where they stay short (0.0001 rather than 1e-04), otherwise the exponent form;
    // either way the "C" notation, whatever the locale.
    const double magnitude = std::fabs(value);
    const bool plain = magnitude == 0 || (magnitude >= 1e-6 && magnitude < 1e21);
    char buffer[64];
    const auto end = plain ? std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed).ptr
                           : std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    const std::string text(buffer, std::size_t(end - buffer));
#endif
    return localizedDecimal(text, separator);
}

} // namespace u8

} // namespace core
