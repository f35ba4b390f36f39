/*
 * Turns one planned dive into the texts of a sheet: headings, tables of cells with a red flag,
 * warnings and a closing model paragraph. Three sources feed it: the inputs give the settings as
 * typed, the plan gives the segments and the last stop, and the view gives rows already worded by
 * diveView. They must belong to the same dive, because nothing here compares them. A second
 * function words the refusal of a plan whose cells hold no valid number.
 */
#include "core/divesheetcontent.h"

#include "core/extended.h"
#include "core/numberstring.h"
#include "core/supplymodel.h"
#include "core/texts.h"

namespace core::u8 {

namespace {

// A setting's text as typed, without the blanks around it.
std::string trimmed(const std::string& text)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; };
    std::size_t begin = 0, end = text.size();
    // Both loops stop where begin meets end, so a text of blanks alone gives an empty string; "
    // 12,5 " gives "12,5".
    while (begin < end && blank(text[begin]))
        ++begin;
    while (end > begin && blank(text[end - 1]))
        --end;
    return text.substr(begin, end - begin);
}

// Caption, value with its unit (a warning where red) and, where red, what it means.
SheetTable shownRows(const std::vector<DiveShownRow>& rows, std::vector<std::string> header)
{
    SheetTable t{std::move(header), {3, 2.4, 3}, {}};
    for (const DiveShownRow& r : rows) {
        std::string value = r.value.text;
        if (!r.unit.empty())
            value += ' ' + r.unit;
        // Trimming also drops the leading blank left when the value is empty and only the unit
        // remains. The hint cell is marked red only if it has words.
        t.rows.push_back({{r.caption, false},
                          {trimmed(value), r.value.red},
                          {r.value.words, r.value.red && !r.value.words.empty()}});
    }
    return t;
}

} // namespace

DiveSheetContent diveSheetContent(const DiveInputs& inputs, const DivePlan& plan, const DiveView& view,
                                  std::string_view separator)
{
    DiveSheetContent s;
    s.title = divetexts::planTitle(plan.rig.kind);
    s.rigHeading = translate("DiveSheet", "Gerät");
    s.rigSummary = divetexts::rigSummary(plan, separator);
    s.rigCheck = shownRows(view.rigCheck, {translate("DiveSheet", "Prüfung"), translate("DiveSheet", "Wert"),
                                           translate("DiveSheet", "Hinweis")});

    s.segmentsHeading = translate("DiveSheet", "Segmente");
    s.segments.header.push_back(translate("DiveSheet", "Segment"));
    // The header follows the numeric order of SegmentColumn, so the cells pushed per row below
    // must keep that order: depth, minutes, lowest and highest consumption.
    for (int c = 0; c < kSegmentColumns; ++c)
        s.segments.header.push_back(divetexts::segmentColumnHeader(SegmentColumn(c)));
    s.segments.columnWeights = {1, 1.2, 1.2, 1.4, 1.4};
    // The numbers as the plan holds them, written as the cells' texts would be.
    for (std::size_t i = 0; i < plan.segments.size(); ++i) {
        const DiveSegment& seg = plan.segments[i];
        s.segments.rows.push_back({{formatFixed(Extended(i + 1), 0, separator), false},
                                   {shortestNumberText(seg.depth, separator), false},
                                   {shortestNumberText(seg.minutes, separator), false},
                                   {shortestNumberText(seg.consumptionMin, separator), false},
                                   {shortestNumberText(seg.consumptionMax, separator), false}});
    }

    s.settingsHeading = translate("DiveSheet", "Einstellungen");
    s.settings = {
        {translate("DiveSheet", "Einstellung"), translate("DiveSheet", "Wert"), translate("DiveSheet", "Einheit")},
        {3, 2, 2},
        {}};
    // Reads the typed text from the inputs, not the plan's number, so a setting appears with the
    // digits the user gave it.
    const auto setting = [&](DiveSetting d) {
        s.settings.rows.push_back({{divetexts::settingName(d), false},
                                   {trimmed(inputs.settingText(d)), false},
                                   {divetexts::settingUnit(d), false}});
    };
    for (const DiveSetting d :
         {DiveSetting::DescentRate, DiveSetting::AscentRate, DiveSetting::GfLow, DiveSetting::GfHigh})
        setting(d);
    // The last stop is taken from the plan as a number, hence the formatting here instead of a
    // call to setting().
    s.settings.rows.push_back({{translate("DiveSheet", "letzter Stopp"), false},
                               {formatFixed(Extended(plan.lastStop), 0, separator), false},
                               {translate("DiveSheet", "m"), false}});
    // Flow and gas are listed only if they were typed for the diver's own nozzle; for other
    // sources the dosage still stands in rigSummary.
    if (plan.rig.kind == DiveRigKind::Active && inputs.activeRigSource() == ActiveRigSource::OwnNozzle) {
        setting(DiveSetting::OwnFlow);
        setting(DiveSetting::OwnGas);
    }
    for (const DiveSetting d : {DiveSetting::BailoutGas, DiveSetting::BailoutCylinder, DiveSetting::BailoutFill,
                                DiveSetting::BailoutReserve, DiveSetting::BailoutSac})
        setting(d);

    s.warningsHeading = translate("DiveSheet", "Warnungen");
    // For a refused dive diveView fills only the rig summary, the rig check and this text, so the
    // tables below keep their headers without rows.
    s.refusal = view.refusal;
    s.warnings = view.warnings;
    s.noWarning = translate("DiveSheet", "Keine Warnung zum Tauchgang.");

    s.runtimeHeading = translate("DiveSheet", "Ablauf");
    s.runtime = {divetexts::runtimeColumns(), {2.2, 1.8, 1.1, 1.3, 1.4, 1.6, 1.1}, {}};
    // Seven cells in the order of runtimeColumns and of the seven weights above. The words behind
    // a red O2 or pO2 cell are not carried over, only its flag.
    for (const DivePhaseRow& p : view.phases)
        s.runtime.rows.push_back({{p.phase, false},
                                  {p.depth.text, false},
                                  {p.minutes.text, false},
                                  {p.runtime.text, false},
                                  {p.loopO2.text, p.loopO2.red},
                                  {p.po2.text, p.po2.red},
                                  {p.ceiling.text, false}});
    s.chartHeading = translate("DiveSheet", "Profil: Tiefe, Ceiling und Loop-pO2 über der Laufzeit");
    const std::vector<std::string> rowsHeader{translate("DiveSheet", "Ergebnis"), translate("DiveSheet", "Wert"),
                                              translate("DiveSheet", "Hinweis")};
    s.totalsHeading = translate("DiveSheet", "Summen");
    s.totals = shownRows(view.totals, rowsHeader);
    s.bailoutHeading = translate("DiveSheet", "Bailout vom ungünstigsten Punkt");
    s.bailout = shownRows(view.bailout, rowsHeader);
    s.modelHeading = translate("DiveSheet", "Modell");
    s.model = divetexts::modelParagraph(plan, separator);
    return s;
}

// Expects at least one problem, since an empty list would leave nothing after the colon. Two
// problems read "Segment 2, Tiefe: unter 0; GF low: über GF high".
std::string planDiveRefusal(const std::vector<DiveCellProblem>& problems, std::string_view separator)
{
    std::string sentences;
    for (const DiveCellProblem& p : problems) {
        if (!sentences.empty())
            sentences += "; ";
        sentences += divetexts::cellProblemSentence(p, separator);
    }
    return substitute(translate("dive::DiveTexts", "Im Tauchgang hält eine Zelle keine gültige Zahl: %1."),
                      {sentences});
}

} // namespace core::u8
