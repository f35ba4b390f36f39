/*
 * Builds the printable plan sheet from a calculator's state: headings, tables, warnings and model
 * assumptions as finished, translated text. sheetSourceOf takes the values and texts out of the
 * state, one planSheetContent overload per calculator turns them into a PlanSheetContent, and
 * sheetLines flattens that into plain lines. Both overloads share fillCommon for the inputs and
 * fillSupply for the dosage-gas section. Texts are matched to their captions by index, so the
 * source lists must keep the order of the description's rows. sheetRefusal tells separately
 * whether there is a reason not to print.
 */
#include "core/sheetcontent.h"

#include "core/bandsentence.h"
#include "core/concern.h"
#include "core/depthprofile.h"
#include "core/dosagesupply.h"
#include "core/errors.h"
#include "core/limits.h"
#include "core/numberstring.h"
#include "core/oxygenexposure.h"
#include "core/showntexts.h"
#include "core/texts.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace core::u8 {

namespace {

// Blanks collapsed to one and none at either end, as a title set in two labels reads in one line.
std::string simplified(std::string_view text)
{
    std::string out;
    // Remembers a run of blanks that has not been written yet. It is written only once another
    // character follows, which is why trailing blanks vanish.
    bool blank = false;
    for (const char c : text) {
        if (c == ' ' || c == '\t' || c == '\n') {
            // Stays false while nothing has been written, which drops leading blanks. "  a  b "
            // gives "a b": the first run is ignored, the second becomes one blank, the last is
            // never written.
            blank = !out.empty();
            continue;
        }
        if (blank)
            out += ' ';
        blank = false;
        out += c;
    }
    return out;
}

// The window's title in its two labels, in one line.
std::string calculatorTitle(const char* context, const char* title, const char* subtitle)
{
    // The blank joins the two labels; where the subtitle ends in blanks, as both callers' do,
    // simplified cuts them off.
    return simplified(translate(context, title) + ' ' + translate(context, subtitle));
}

// A bound as the slider's value label writes a value: "0,2" l/min, "10" m.
std::string shownBound(std::int32_t steps, Steps kind, std::string_view separator)
{
    // Every kind other than Whole counts in tenths: 2 steps give 0.2 and 25 give 2.5. The
    // conversion to Extended comes before the division, as 2 / 10 in integers would be 0.
    return kind == Steps::Whole ? formatFixed(Extended(steps), 0, separator)
                                : formatFixed(Extended(steps) / 10, 1, separator);
}

// The title, the headings, the inputs with their bounds and the disclaimer.
template <class Model>
void fillCommon(PlanSheetContent& sheet, const Description<Model>& description, const SheetSource<Model>& source,
                const std::string& title, std::string_view separator)
{
    // Fills only what both calculators share; results, warnings, assumptions, band and the supply
    // section are left to the caller.
    sheet.calculator = title;
    sheet.inputsHeading = translate("core::PlanSheet", "Eingaben");
    sheet.resultsHeading = translate("core::PlanSheet", "Ergebnisse");
    sheet.noWarning = translate("core::PlanSheet", "Keine Warnung des Rechners.");
    sheet.chartHeading = translate("core::PlanSheet", "Inspiratorischer pO2 über die Tiefe");
    sheet.assumptionsHeading = translate("core::PlanSheet", "Annahmen des Modells");
    sheet.inputs.header = {translate("core::PlanSheet", "Eingabe"), translate("core::PlanSheet", "Wert"),
                           translate("core::PlanSheet", "Einheit"), translate("core::PlanSheet", "Schieberegler von"),
                           translate("core::PlanSheet", "bis")};
    // One weight for each header column; a column added to the header needs its weight here and a
    // cell in both kinds of row below.
    sheet.inputs.columnWeights = {3.4, 1.2, 1, 1.4, 1.2};
    // Caption and value are paired by position. The second condition ends the table at the shorter
    // list, so a short source loses rows instead of reading past its end.
    for (std::size_t i = 0; i < description.sliders.size() && i < source.sliders.size(); ++i) {
        const auto& row = description.sliders[i];
        const SheetSlider& slider = source.sliders[i];
        // The value is the text already shown at the slider, while the bounds are raw steps and
        // have to be formatted in the row's own step size.
        sheet.inputs.rows.push_back({{row.translatedCaption()},
                                     {slider.valueText},
                                     {row.unit},
                                     {shownBound(slider.min, row.steps(), separator)},
                                     {shownBound(slider.max, row.steps(), separator)}});
    }
    // A list has no range, so its last two cells stay empty and only keep the row as wide as the
    // header.
    for (std::size_t i = 0; i < description.lists.size() && i < source.listTexts.size(); ++i) {
        const auto& row = description.lists[i];
        sheet.inputs.rows.push_back({{row.translatedCaption()}, {source.listTexts[i]}, {row.unit}, {}, {}});
    }
    sheet.disclaimer = translate(
        "core::PlanSheet", "TESTVERSION, Benutzung ohne Gewähr und auf eigene Gefahr! Prüfen Sie jeden Plan anhand "
                           "des Handbuchs Ihres Kreislaufgeräts und Ihrer Ausbildung.");
}

// The dosage-gas section as the calculator's section shows it: each input beside a result, the usable
// gas once more as an ideal gas, the warnings, and the model in words.
void fillSupply(PlanSheetContent& sheet, const SupplySource& supplySource, const SupplyInputs& inputs,
                const std::vector<std::string>& listTexts, std::string_view flowModel, std::string_view separator)
{
    const auto section = [](const char* german) { return translate("core::DosageSupply", german); };
    sheet.supplyTitle = translate("supply::DosageSupplyTexts", "Dosiergasvorrat und Tauchzeit");
    sheet.supply.header = {translate("core::PlanSheet", "Eingabe"), translate("core::PlanSheet", "Wert"),
                           translate("core::PlanSheet", "Einheit"), translate("core::PlanSheet", "Ergebnis"),
                           translate("core::PlanSheet", "Wert"),    translate("core::PlanSheet", "Einheit")};
    sheet.supply.columnWeights = {2.3, 0.8, 0.7, 2.6, 1.9, 0.7};

    // The cylinder's usable gas depends on the mix, so it is computed first with the oxygen
    // fraction from the dosage; supplyView then derives the other results from it, the dosage and
    // the dive time.
    const SupplyView view = supplyView(usableGas(inputs.cylinder(), supplySource.dosage.oxygenFraction), supplySource,
                                       inputs.diveTime, separator);
    // Must stand in the order of supplyResultRows(), since captions and units are taken from there
    // by the same index. The pointers refer into view, which lives until the end of the function.
    const SupplyResultView* shown[] = {&view.usable, &view.minutes, &view.needed, &view.cns, &view.otu};
    const auto& inputRows = supplyInputRows();
    const auto& resultRows = supplyResultRows();
    // Each input has its result beside it; a row for every input and for every result, whichever
    // list is longer.
    const std::size_t rows = std::max(inputRows.size(), resultRows.size());
    for (std::size_t i = 0; i < rows; ++i) {
        // All six cells exist from the start, so a row whose input or result is lacking still has
        // the full width, with blanks on that side.
        std::vector<SheetCell> cells(6);
        if (i < inputRows.size()) {
            cells[0] = {section(inputRows[i].caption)};
            // An input without a text keeps its caption and unit and shows an empty value.
            cells[1] = {i < listTexts.size() ? listTexts[i] : ""};
            cells[2] = {inputRows[i].unit};
        }
        // The second check guards the array: a result row added to the list without an entry in
        // shown is left out, not read past the end.
        if (i < resultRows.size() && i < std::size(shown)) {
            const SupplyResultView& result = *shown[i];
            cells[3] = {section(resultRows[i].caption)};
            cells[4] = {result.text, result.red};
            // The unit follows a number only. When the result is a word that says why there is
            // none, a unit after it would make no sense.
            cells[5] = {result.number ? resultRows[i].unit : ""};
        }
        sheet.supply.rows.push_back(std::move(cells));
    }
    // The usable gas once more, taken as an ideal gas, for comparison.
    const bool ideal = !view.idealUsable.empty();
    // Without an ideal-gas figure the row repeats the text of the usable result and drops the
    // litres, so the cell is filled either way.
    sheet.supply.rows.push_back({{},
                                 {},
                                 {},
                                 {translate("core::PlanSheet", "nutzbar als ideales Gas")},
                                 {ideal ? view.idealUsable : view.usable.text},
                                 {ideal ? "l" : ""}});

    sheet.supplyWarnings = view.warnings;
    // %2 is the caller's sentence on dosage and pO2, already translated, as this is where the two
    // calculators differ. %3 is the OTU threshold and stands twice in the formula.
    sheet.supplyModel = substitute(
        translate("core::PlanSheet",
                  "Das Dosiergas als reales Gas: Z des Gemischs aus Stickstoff und Sauerstoff nach den "
                  "Referenz-Zustandsgleichungen (Stickstoff: Span u. a. 2000; Sauerstoff: Schmidt und Wagner "
                  "1985), verbunden über Reduktionsfunktionen; gezählt als freies Gas bei %1 bar und der "
                  "Gastemperatur. %2 CNS nach der Tabelle für eine einzelne Exposition (zwischen zwei Zeilen die "
                  "Grenze des höheren pO2), OTU = Minuten · ((pO2 − %3) / %3)^%4; beide aufgerundet."),
        {formatFixed(kFreeGasPressure, 5, separator), flowModel, formatFixed(kOtuThreshold, 1, separator),
         formatFixed(kOtuExponent, 2, separator)});
}

// Finds a list's shown text by its key, so the caller does not depend on the list's position. An
// unknown key or a list without a text gives an empty string.
std::string listText(const SheetSource<PassiveScrModel>& source, const char* key)
{
    const auto& lists = passiveDescription().lists;
    for (std::size_t i = 0; i < lists.size() && i < source.listTexts.size(); ++i)
        if (std::string_view(lists[i].key) == key)
            return source.listTexts[i];
    return {};
}

} // namespace

// Returns nothing when there is no reason against printing. A stale cause handed in takes
// precedence over the refused inputs, and only one cause is named.
std::optional<std::string> sheetRefusal(const std::optional<std::string>& staleCause,
                                        const std::vector<std::optional<std::string>>& refused)
{
    std::optional<std::string> cause = staleCause;
    const auto& rows = supplyInputRows();
    // The test of cause ends the loop at the first refused input, or before it starts if there is
    // a stale cause. refused has to follow the order of supplyInputRows(), which supplies the
    // caption.
    for (std::size_t i = 0; !cause && i < refused.size() && i < rows.size(); ++i)
        if (refused[i])
            cause = notCurrentCause(ConversionError(ErrorCode::NotADecimal, toUtf16(*refused[i])),
                                    translate("core::DosageSupply", rows[i].caption));
    if (!cause)
        return std::nullopt;
    //: Where the plan sheet would be printed; %1 says why there is none ("'x' in Reserve ist keine Zahl").
    return substitute(translate("core::PlanSheet", "Kein Plan zum Drucken: %1."), {*cause});
}

PlanSheetContent planSheetContent(const SheetSource<PassiveScrModel>& source, std::string_view separator)
{
    const Description<PassiveScrModel>& description = passiveDescription();
    const PassiveScrModel& m = source.model;
    PlanSheetContent sheet;
    fillCommon(sheet, description, source,
               calculatorTitle("PassiveWindow", "Mixolant für passive SCR", "(mit konstantem Volumenverhältnis)    "),
               separator);
    // Must outlive rows and pio2s below, which hold references into it and no copies.
    const PassiveResultsShown shown = showResults(m, separator);
    // The depths as their value labels show them.
    const auto valueOf = [&](const char* key) {
        // Keys are compared as text. The return by value matters: both branches must give a
        // std::string for the lambda to have one return type.
        for (std::size_t i = 0; i < description.sliders.size() && i < source.sliders.size(); ++i)
            if (std::string_view(description.sliders[i].key) == key)
                return source.sliders[i].valueText;
        return std::string();
    };
    // Used in the column headings and again in the warnings, so a depth reads the same in both
    // places.
    const std::string atMin = valueOf("minDepth"), atMax = valueOf("maxDepth");

    sheet.results.header = {translate("core::PlanSheet", "Ergebnis"),
                            substitute(translate("core::PlanSheet", "bei min. Einsatztiefe (%1 m)"), {atMin}),
                            substitute(translate("core::PlanSheet", "bei max. Einsatztiefe (%1 m)"), {atMax}),
                            translate("core::PlanSheet", "Einheit")};
    sheet.results.columnWeights = {3.4, 2, 2, 1};
    struct Row {
        std::string caption;
        const ShownResult& atMin;
        const ShownResult& atMax;
        const char* unit;
    };
    // The table and the warnings about missing values both run over these rows; a result added
    // here appears in both.
    const Row rows[] = {
        {translate("core::PlanSheet", "inspiratorischer pO2"), shown.pio2AtMinDepth, shown.pio2AtMaxDepth, "bar"},
        {translate("core::PlanSheet", "inspiratorischer O2-Anteil"), shown.fio2AtMinDepth, shown.fio2AtMaxDepth, "%"},
        {translate("core::PlanSheet", "effektive Dosierung"), shown.dosageAtMinDepth, shown.dosageAtMaxDepth, "l/min"}};
    for (const Row& row : rows)
        sheet.results.rows.push_back(
            {{row.caption}, {row.atMin.text, row.atMin.red}, {row.atMax.text, row.atMax.red}, {row.unit}});

    // A pO2 beyond a limit in the words the window has for it, its value written with as many digits
    // as it takes to read beyond the limit.
    const struct {
        // Keeps the shown text and concern together with the unrounded model value, as the warning
        // needs both to write a number that reads beyond the limit.
        const ShownResult& shown;
        double value;
        int decimals;
        std::string where;
    } pio2s[] = {
        {shown.pio2AtMinDepth, m.pio2min, kPio2AtMinDepthDecimals,
         substitute(translate("core::PlanSheet", "inspiratorischer pO2 bei %1 m (min. Einsatztiefe)"), {atMin})},
        {shown.pio2AtMaxDepth, m.pio2max, kPio2AtMaxDepthDecimals,
         substitute(translate("core::PlanSheet", "inspiratorischer pO2 bei %1 m (max. Einsatztiefe)"), {atMax})}};
    for (const auto& pio2 : pio2s)
        if (pio2.shown.concern == Concern::BelowHypoxiaLimit || pio2.shown.concern == Concern::AboveToxicLimit)
            sheet.warnings.push_back(
                concernSentence(pio2.shown.concern, pio2.where,
                                po2BeyondLimitText(pio2.value, pio2.decimals, separator, pio2.shown.text), separator));
    const std::string noValue =
        translate("core::PlanSheet", "WARNUNG: %1 bei %2 m: Err – für diese Eingaben gibt es keinen sinnvollen Wert.");
    // The pO2 rows are covered here too. A result has a single concern, so it gets either the
    // limit sentence above or this one, not both.
    for (const Row& row : rows) {
        if (row.atMin.concern == Concern::NoValue)
            sheet.warnings.push_back(substitute(noValue, {row.caption, atMin}));
        if (row.atMax.concern == Concern::NoValue)
            sheet.warnings.push_back(substitute(noValue, {row.caption, atMax}));
    }

    const std::string low = formatFixed(kHypoxiaPo2, kHypoxiaPo2Decimals, separator);
    const std::string high = formatFixed(kToxicPo2, kToxicPo2Decimals, separator);
    // The surface pressure is an input of this calculator and is quoted as the list shows it; the
    // active sheet quotes a constant instead.
    sheet.assumptions = {
        substitute(
            translate("core::PlanSheet",
                      "Der Druck steigt je 10 m Wassertiefe um 1 bar, vom Umgebungsdruck an der Oberfläche aus (hier "
                      "%1 bar)."),
            {listText(source, "surfacePressure")}),
        translate("core::PlanSheet", "Der Atemkreislauf ist im Gleichgewicht."),
        translate(
            "core::PlanSheet",
            "Passives SCR mit konstantem Volumenverhältnis: von jedem ausgeatmeten Atemzug wird der Anteil r "
            "abgelassen und durch Dosiergas ersetzt; K ist das Atemminutenvolumen geteilt durch den O2-Verbrauch."),
        substitute(
            translate("core::PlanSheet",
                      "Der Rechner zeigt einen pO2 unter %1 oder über %2 bar rot (hier umrahmt), entschieden am "
                      "ungerundeten Wert; „Err“ steht, wo ein Ergebnis keinen Sinn ergibt, bei einem pO2 ebenfalls "
                      "rot."),
            {low, high})};

    // The profile is computed from the model up to the depth range's end carried in the source,
    // not from the depths shown on the sheet.
    sheet.band = bandSentence(passiveDepthProfile(m, source.depthRangeEnd), separator);
    fillSupply(
        sheet, supplySource(m), source.supply, source.supplyTexts,
        translate("core::PlanSheet",
                  "Dosierung: die größere der beiden effektiven Dosierungen des Rechners, der ungünstigste Fall; "
                  "CNS und OTU beim höheren der beiden inspiratorischen pO2."),
        separator);
    return sheet;
}

PlanSheetContent planSheetContent(const SheetSource<ActiveScrModel>& source, std::string_view separator)
{
    const Description<ActiveScrModel>& description = activeDescription();
    const ActiveScrModel& m = source.model;
    PlanSheetContent sheet;
    fillCommon(sheet, description, source,
               calculatorTitle("ActiveWindow", "Mixolant für aktive SCR", "(mit konstanter Massenstromdosierung)    "),
               separator);
    // The dosage boxes take typed text without effect: the sheet writes the computed values the way
    // the window writes them into the boxes.
    const ActiveResultsShown shown = showResults(m, separator);

    sheet.results.header = {translate("core::PlanSheet", "Ergebnis"), translate("core::PlanSheet", "Wert"),
                            translate("core::PlanSheet", "Einheit")};
    sheet.results.columnWeights = {5.4, 2, 1.8};
    struct Row {
        std::string caption;
        const ShownResult& shown;
        const char* unit;
    };
    const Row rows[] = {{translate("core::PlanSheet", "Dosierung (konstanter Massenstrom)"), shown.dosageFlow, "l/min"},
                        {translate("core::PlanSheet", "O2 im Dosiergas"), shown.dosageGasO2, "%"},
                        {translate("core::PlanSheet", "EAD bei max. Einsatztiefe und min. O2-Verbrauch"),
                         shown.eadAtMinConsumption, "m"},
                        {translate("core::PlanSheet", "EAD bei max. Einsatztiefe und max. O2-Verbrauch"),
                         shown.eadAtMaxConsumption, "m"}};
    for (const Row& row : rows)
        sheet.results.rows.push_back({{row.caption}, {row.shown.text, row.shown.red}, {row.unit}});

    // Each concern in the words the window has for it, once for all the results that show it.
    std::vector<std::pair<std::string, const ShownResult*>> concerned;
    // Each entry is the text that names the result in a warning, with value and unit, such as
    // "Dosierung (konstanter Massenstrom) -1,0 l/min" when there is no solution.
    for (const Row& row : rows)
        concerned.emplace_back(row.caption + ' ' + row.shown.text + ' ' + row.unit, &row.shown);
    // The two loop pO2 values have no row in the results table but can raise a warning, so they
    // are added by hand and named without their value, which beyond supplies.
    concerned.emplace_back(
        translate("core::PlanSheet",
                  "pO2 im Kreislauf an der min. Einsatztiefe beim max. O2-Verbrauch (min. tolerierter pO2)"),
        &shown.loopPo2AtMinDepth);
    concerned.emplace_back(
        translate("core::PlanSheet",
                  "pO2 im Kreislauf an der max. Einsatztiefe beim min. O2-Verbrauch (max. tolerierter pO2)"),
        &shown.loopPo2AtMaxDepth);
    // A vector searched in order, not a map: the warnings come out in the order in which the
    // concerns are first met, table rows before the loop pO2 values.
    std::vector<std::pair<Concern, std::string>> concerns; // the results that show each, comma-joined
    for (const auto& entry : concerned) {
        const Concern concern = entry.second->concern;
        if (concern == Concern::None)
            continue;
        const auto known = std::find_if(concerns.begin(), concerns.end(),
                                        [concern](const auto& said) { return said.first == concern; });
        // If two results share a concern, the second name is appended to the first, "A, B", and
        // one sentence covers both.
        if (known != concerns.end())
            known->second += ", " + entry.first;
        else
            concerns.emplace_back(concern, entry.first);
    }
    // Gives the text of a loop pO2 that has this concern. If both have it, the one at the min.
    // depth is taken; a concern raised only by table rows gets an empty text.
    const auto beyond = [&](Concern concern) {
        for (const ShownResult* po2 : {&shown.loopPo2AtMinDepth, &shown.loopPo2AtMaxDepth})
            if (po2->concern == concern)
                return po2->text;
        return std::string();
    };
    for (const auto& [concern, whats] : concerns)
        sheet.warnings.push_back(concernSentence(concern, whats, beyond(concern), separator));

    sheet.assumptions = {
        substitute(translate("core::PlanSheet",
                             "Der Druck steigt je 10 m Wassertiefe um 1 bar, von %1 bar an der Oberfläche aus."),
                   {formatFixed(Extended(kActiveSurfacePressure), 0, separator)}),
        translate("core::PlanSheet", "Der Atemkreislauf ist im Gleichgewicht."),
        translate(
            "core::PlanSheet",
            "Aktives SCR mit konstanter Massenstromdosierung: die Dosierung hält den pO2 an der max. Einsatztiefe beim "
            "min. O2-Verbrauch auf dem max. tolerierten pO2 und an der min. Einsatztiefe beim max. O2-Verbrauch auf "
            "dem "
            "min. tolerierten pO2."),
        substitute(
            translate("core::PlanSheet",
                      "EAD: die Tiefe, in der Luft (%1 % Stickstoff) denselben Stickstoff-Partialdruck hätte wie das "
                      "Atemgas an der max. Einsatztiefe."),
            {formatFixed(kN2FractionOfAir * 100, 0, separator)})};

    sheet.band = bandSentence(activeDepthProfile(m, source.depthRangeEnd), separator);
    fillSupply(
        sheet, supplySource(m), source.supply, source.supplyTexts,
        translate("core::PlanSheet",
                  "Dosierung: die konstante Dosierung; CNS und OTU beim pO2 im Kreislauf mit dem min. O2-Verbrauch an "
                  "der tieferen der beiden Einsatztiefen (an der max. Einsatztiefe der max. tolerierte pO2)."),
        separator);
    return sheet;
}

// Follows the sheet from top to bottom and gives every table row one line, so the same content can
// be read or compared without a layout.
std::vector<std::string> sheetLines(const PlanSheetContent& sheet)
{
    std::vector<std::string> lines{sheet.calculator};
    const auto table = [&](const SheetTable& t) {
        const auto joined = [](const std::vector<std::string>& cells) {
            std::string line;
            // Empty cells are skipped together with their blank: a list row with "Wert" and unit
            // but no bounds ends after the unit. The test of line keeps a blank from the start.
            for (const std::string& cell : cells)
                if (!cell.empty())
                    line += (line.empty() ? "" : " ") + cell;
            return line;
        };
        lines.push_back(joined(t.header));
        for (const auto& row : t.rows) {
            std::vector<std::string> cells;
            // Only the text is carried over; a cell's red mark has no counterpart in a plain line.
            for (const SheetCell& cell : row)
                cells.push_back(cell.text);
            lines.push_back(joined(cells));
        }
    };
    lines.push_back(sheet.inputsHeading);
    table(sheet.inputs);
    lines.push_back(sheet.resultsHeading);
    table(sheet.results);
    // The all-clear appears only if neither the calculator nor the dosage-gas section has a
    // warning.
    if (sheet.warnings.empty() && sheet.supplyWarnings.empty())
        lines.push_back(sheet.noWarning);
    lines.insert(lines.end(), sheet.warnings.begin(), sheet.warnings.end());
    lines.insert(lines.end(), sheet.supplyWarnings.begin(), sheet.supplyWarnings.end());
    lines.push_back(sheet.chartHeading);
    // The band sentence stands where the chart would be and says its content in words.
    lines.push_back(sheet.band);
    lines.push_back(sheet.assumptionsHeading);
    lines.insert(lines.end(), sheet.assumptions.begin(), sheet.assumptions.end());
    lines.push_back(sheet.supplyTitle);
    table(sheet.supply);
    lines.insert(lines.end(), sheet.supplyWarnings.begin(), sheet.supplyWarnings.end());
    lines.push_back(sheet.assumptionsHeading);
    lines.push_back(sheet.supplyModel);
    lines.push_back(sheet.disclaimer);
    return lines;
}

template <class Model>
SheetSource<Model> sheetSourceOf(const CalculatorState<Model>& state)
{
    // Filled by position, so the values must follow the member order of SheetSource. The empty
    // braces are the slider, list and section texts, which the loops below append.
    SheetSource<Model> source{state.shownModel(), {}, {}, state.sectionInputs(), {}, state.depthRangeEnd()};
    // Walks the description's own rows, which gives the order that fillCommon relies on when it
    // pairs by index.
    for (const auto& row : state.description().sliders) {
        const auto shown = state.sliderShown(row.key);
        source.sliders.push_back({shown.slider.min(), shown.slider.max(), shown.valueText});
    }
    for (const auto& row : state.description().lists)
        source.listTexts.push_back(state.listText(row.key));
    // The same row list is used in fillSupply, so each text ends up beside its own caption.
    for (const SupplyInputRow& row : supplyInputRows())
        source.supplyTexts.push_back(state.sectionListText(row.key));
    return source;
}

// The template's body is in a .cpp file, so other files can link only against the instantiations
// listed here; a further model type needs its own line.
template SheetSource<PassiveScrModel> sheetSourceOf(const CalculatorState<PassiveScrModel>&);
template SheetSource<ActiveScrModel> sheetSourceOf(const CalculatorState<ActiveScrModel>&);

} // namespace core::u8
