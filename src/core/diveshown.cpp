/*
 * Words a dive plan and its computed result for display, with red flags, and builds the points of
 * the profile curves. diveView describes the rig from the plan alone, then adds either the refusal
 * or the phases, totals, bailout, warnings and profile. The helpers share a Writer, which holds
 * the decimal separator and the rounding of each kind of number. DiveShownState::recompute runs
 * the chain from inputs to plan to result to view; it replaces the stored view, plan and result
 * only after the computation and the wording have both succeeded, and keeps a flag that tells
 * whether they still match the inputs.
 */
#include "core/diveshown.h"

#include "core/dosagesupply.h"
#include "core/errors.h"
#include "core/limits.h"
#include "core/numberstring.h"
#include "core/oxygenexposure.h"
#include "core/showntexts.h"
#include "core/supplymodel.h"
#include "core/texts.h"

#include <algorithm>

namespace core::u8 {

namespace {

// The separator goes before each part but the first, so an empty list gives an empty text and a
// single part stands alone.
std::string join(const std::vector<std::string>& parts, std::string_view between)
{
    std::string joined;
    for (std::size_t i = 0; i < parts.size(); ++i)
        joined += (i ? std::string(between) : std::string()) + parts[i];
    return joined;
}

// Needs no Writer, because a whole number has no decimal separator.
std::string whole(int n) { return std::to_string(n); }

// Every text of one plan with one separator.
class Writer {
public:
    explicit Writer(std::string_view separator) : m_separator(separator) {}

    // The plain numbers below end here, so their decimals are chosen in one place per quantity.
    // Only po2 goes another way, because its number of decimals can grow.
    std::string fixed(Extended value, int decimals) const { return formatFixed(value, decimals, m_separator); }
    std::string metres(double m) const { return fixed(m, 1); }
    std::string minutes(double min) const { return fixed(min, 1); }
    std::string percent(double p) const { return fixed(p, 1); }
    // A pO2 with two decimals, and more where two would read on the safe side of a limit it lies beyond.
    std::string po2(double bar) const { return po2BeyondLimitText(bar, 2, m_separator); }
    // Gas at hand is rounded down and gas needed is rounded up, so rounding cannot make a supply
    // look larger or a need smaller: 1200.4 l reads 1200 as usable and 1201 as needed.
    std::string litresDown(Extended l) const { return fixed(wholeDown(l), 0); }
    std::string litresUp(Extended l) const { return fixed(wholeUp(l), 0); }
    std::string lowLimit() const { return fixed(kHypoxiaPo2, 2); }
    std::string highLimit() const { return fixed(kToxicPo2, 1); }

    // What a pO2 beyond a limit means, or nothing.
    std::string po2Words(double po2) const
    {
        // The empty text doubles as the sign that nothing is wrong: po2Shown, phaseRow and the
        // totals turn a value red exactly when words come back. A new verdict that should be red
        // therefore needs words here.
        switch (po2Verdict(po2)) {
        case Po2Verdict::BelowHypoxiaLimit:
            return substitute(translate("dive::DiveTexts", "unter %1 bar: Gefahr der Hypoxie"), {lowLimit()});
        case Po2Verdict::AboveToxicLimit:
            return substitute(translate("dive::DiveTexts", "über %1 bar: Gefahr der Sauerstoffvergiftung"),
                              {highLimit()});
        case Po2Verdict::Safe:
            break;
        }
        return {};
    }

    // A missing pO2 means the loop has no real O2 fraction, which is red by itself. Otherwise flag
    // and words come from the same call of po2Words, so they cannot disagree.
    DiveShown po2Shown(std::optional<double> po2) const
    {
        if (!po2)
            return {translate("dive::DiveTexts", "keiner"), true,
                    translate("dive::DiveTexts", "kein echter O2-Anteil: hypoxisch")};
        const std::string words = po2Words(*po2);
        return {this->po2(*po2), !words.empty(), words};
    }

    std::string separator() const { return m_separator; }

private:
    // An own copy, so the Writer does not depend on how long the text behind the string_view
    // lives.
    std::string m_separator;
};

// Only Travel and Segment read the segment index, which counts from 0 and is shown from 1: index 2
// reads "Segment 3". For Travel it names the segment the diver is moving to.
std::string phaseName(const DivePhase& p)
{
    switch (p.kind) {
    case DivePhaseKind::Descent:
        return translate("dive::DiveTexts", "Abstieg");
    case DivePhaseKind::Travel:
        return substitute(translate("dive::DiveTexts", "Wechsel zu Segment %1"), {whole(p.segment + 1)});
    case DivePhaseKind::Segment:
        return substitute(translate("dive::DiveTexts", "Segment %1"), {whole(p.segment + 1)});
    case DivePhaseKind::Ascent:
        return translate("dive::DiveTexts", "Aufstieg");
    case DivePhaseKind::Stop:
        return translate("dive::DiveTexts", "Stopp");
    }
    // Reached only by a value outside the cases above. Without a default label a compiler can warn
    // when a new kind is added and has no case; the other switches here are built the same way.
    return {};
}

// Builds one line of the runtime table. Depth, times and ceiling are written for every phase; the
// loop's O2 and pO2 become either numbers or, for a hypoxic phase, words.
DivePhaseRow phaseRow(const DivePhase& p, const Writer& w)
{
    DivePhaseRow row;
    row.phase = phaseName(p);
    // A phase at constant depth shows one number, a moving one both ends, as in "20,0 → 6,0". The
    // comparison is exact, so ends that differ by less than a tenth of a metre still give two
    // numbers.
    row.depth.text =
        p.depthFrom == p.depthTo ? w.metres(p.depthTo) : w.metres(p.depthFrom) + " → " + w.metres(p.depthTo);
    row.minutes.text = w.minutes(p.minutes);
    row.runtime.text = w.minutes(p.runtimeEnd);
    row.ceiling.text = w.metres(p.ceiling);
    // Leaves before the O2 and pO2 figures are read, because a hypoxic phase has no real O2
    // fraction to show. Both cells turn red with the same words.
    if (p.hypoxic) {
        const std::string words = translate("dive::DiveTexts", "kein echter O2-Anteil im Kreislauf: hypoxisch");
        row.loopO2 = {translate("dive::DiveTexts", "hypoxisch"), true, words};
        row.po2 = {translate("dive::DiveTexts", "hypoxisch"), true, words};
        return row;
    }
    row.loopO2.text = p.loopO2Lowest == p.loopO2Highest
                          ? w.percent(p.loopO2Lowest)
                          : w.percent(p.loopO2Lowest) + " – " + w.percent(p.loopO2Highest);
    row.po2.text = p.po2Lowest == p.po2Highest ? w.po2(p.po2Lowest) : w.po2(p.po2Lowest) + " – " + w.po2(p.po2Highest);
    std::vector<std::string> words;
    // Both ends are judged, since one phase can lie under the lower limit at one end and over the
    // upper at the other; that gives two sentences joined by "; ". If both ends break the same
    // limit, the search keeps the sentence from appearing twice.
    for (const double po2 : {p.po2Lowest, p.po2Highest}) {
        const std::string said = w.po2Words(po2);
        if (!said.empty() && std::find(words.begin(), words.end(), said) == words.end())
            words.push_back(said);
    }
    // Only the pO2 cell can turn red on this path. The O2 percentage has no limit of its own here,
    // since its effect depends on the depth.
    row.po2.red = !words.empty();
    row.po2.words = join(words, "; ");
    return row;
}

// Lists the stops in the order given, with whole metres and minutes, as in "6 m 3 min, 3 m 8 min".
// No stops give a word of their own, so the cell does not stay blank.
std::string stopsText(const std::vector<DiveStop>& stops, const Writer& w)
{
    if (stops.empty())
        return translate("dive::DiveTexts", "keine");
    std::vector<std::string> parts;
    for (const DiveStop& s : stops)
        parts.push_back(
            substitute(translate("dive::DiveTexts", "%1 m %2 min"), {w.fixed(s.depth, 0), whole(s.minutes)}));
    return join(parts, ", ");
}

// Short enough for a table cell: addGasRows and the CNS row put the same words in the place of the
// number and in the hint.
std::string unavailableWords(Unavailable reason, const Writer& w)
{
    switch (reason) {
    case Unavailable::NoRealDosage:
        return translate("dive::DiveTexts", "kein echtes Gas");
    case Unavailable::ZeroFlow:
        return translate("dive::DiveTexts", "keine Dosierung");
    case Unavailable::ReserveNotBelowFill:
        return translate("dive::DiveTexts", "Reserve nicht unter Fülldruck");
    case Unavailable::NoPo2:
        return translate("dive::DiveTexts", "kein pO2");
    case Unavailable::Po2AboveTable:
        return substitute(translate("dive::DiveTexts", "pO2 über %1 bar: keine Angabe"), {w.highLimit()});
    case Unavailable::OutsideRange:
        return translate("dive::DiveTexts", "außerhalb des Rechenbereichs");
    case Unavailable::LoopNotSupplied:
        return translate("dive::DiveTexts", "Kreislauf nicht versorgt");
    }
    return {};
}

// Gas needed against the usable gas of its cylinder: needed (rounded up), usable (rounded down) and
// what is left; red where the need exceeds what is usable, or nothing is usable.
void addGasRows(std::vector<DiveShownRow>& rows, const std::string& neededCaption, double needed,
                const Figure<UsableGas>& usable, const Figure<Extended>* left, const Writer& w)
{
    const std::string l = translate("dive::DiveTexts", "l");
    // A missing usable figure counts as short before any comparison, so exceedsUsableGas is asked
    // only when there is a figure to compare with.
    const bool short_ = !usable.available() || exceedsUsableGas(Figure<Extended>(needed), usable);
    const std::string shortWords = translate("dive::DiveTexts", "mehr als nutzbar: das Gas reicht nicht");
    rows.push_back({neededCaption, {w.litresUp(needed), short_, short_ ? shortWords : std::string()}, l});
    // The reason takes the place of the number, so the row has no unit, and the remainder is left
    // out because there is nothing to subtract from.
    if (!usable.available()) {
        const std::string why = unavailableWords(usable.reason(), w);
        rows.push_back({translate("dive::DiveTexts", "nutzbar"), {why, true, why}, std::string()});
        return;
    }
    rows.push_back({translate("dive::DiveTexts", "nutzbar"), {w.litresDown(usable.value().real), false, {}}, l});
    // The caller passes a null pointer where no remainder is to be shown. The three rows are
    // rounded one by one and need not add up: 812.3 l needed of 1500.7 l, with 688.4 l left, reads
    // 813, 1500 and 688.
    if (left && left->available())
        rows.push_back({translate("dive::DiveTexts", "übrig"),
                        {w.litresDown(left->value()), short_, short_ ? shortWords : std::string()},
                        l});
}

// An index below 0 or past the last phase gives general words for the plan instead of a read
// outside the vector, so a warning may come without a phase.
std::string phaseAt(const std::vector<DivePhase>& phases, int index)
{
    if (index < 0 || std::size_t(index) >= phases.size())
        return translate("dive::DiveTexts", "im Plan");
    return phaseName(phases[std::size_t(index)]);
}

// The result serves only to name the phase a warning points at. What warning.value holds depends
// on the kind: a percentage for CNS, litres needed for the two gas shortages, the ceiling in
// metres for AboveCeiling. The limit is read only for the shortages, as usable litres.
std::string warningText(const DiveWarning& warning, const DiveResult& r, const Writer& w)
{
    const std::string depth = w.metres(warning.depth);
    switch (warning.kind) {
    case DiveWarningKind::LoopHypoxic:
        // A pO2 of 0 or less is no number to print, so the bracket then says that there is no real
        // O2 fraction. Above 0 it shows the value with its unit.
        return substitute(
            translate("dive::DiveTexts",
                      "WARNUNG: Der pO2 im Kreislauf liegt unter %1 bar (%2, %3 m: %4): Gefahr der Hypoxie."),
            {w.lowLimit(), phaseAt(r.phases, warning.phase), depth,
             warning.po2 > 0 ? substitute(translate("dive::DiveTexts", "%1 bar"), {w.po2(warning.po2)})
                             : translate("dive::DiveTexts", "kein echter O2-Anteil")});
    case DiveWarningKind::LoopToxic:
        return substitute(translate("dive::DiveTexts",
                                    "WARNUNG: Der pO2 im Kreislauf liegt über %1 bar (%2, %3 m: %4 bar): Gefahr der "
                                    "Sauerstoffvergiftung."),
                          {w.highLimit(), phaseAt(r.phases, warning.phase), depth, w.po2(warning.po2)});
    case DiveWarningKind::CnsHigh:
        // litresUp is used here for its rounding alone: a CNS load of 80.2 % reads 81.
        return substitute(translate("dive::DiveTexts", "WARNUNG: Die CNS-Belastung erreicht %1 %."),
                          {w.litresUp(warning.value)});
    case DiveWarningKind::CnsAboveTable:
        return substitute(
            translate("dive::DiveTexts",
                      "WARNUNG: Ein pO2 von %1 bar liegt über %2 bar, wo die CNS-Tabelle keine Grenze hat."),
            {w.po2(warning.po2), w.highLimit()});
    case DiveWarningKind::DosageGasShort:
        return substitute(
            translate("dive::DiveTexts", "WARNUNG: Das Dosiergas reicht nicht: %1 l gebraucht, %2 l nutzbar."),
            {w.litresUp(warning.value), w.litresDown(warning.limit)});
    case DiveWarningKind::BailoutGasShort:
        return substitute(
            translate("dive::DiveTexts", "WARNUNG: Das Bailout-Gas reicht nicht: %1 l gebraucht, %2 l nutzbar."),
            {w.litresUp(warning.value), w.litresDown(warning.limit)});
    case DiveWarningKind::BailoutToxic:
        return substitute(
            translate("dive::DiveTexts", "WARNUNG: Das Bailout-Gas hat in %1 m einen pO2 von %2 bar, über %3 bar."),
            {depth, w.po2(warning.po2), w.highLimit()});
    case DiveWarningKind::BailoutHypoxic:
        return substitute(
            translate("dive::DiveTexts",
                      "WARNUNG: Das Bailout-Gas hat an der Oberfläche einen pO2 von %1 bar, unter %2 bar."),
            {w.po2(warning.po2), w.lowLimit()});
    case DiveWarningKind::AboveCeiling:
        return substitute(translate("dive::DiveTexts",
                                    "WARNUNG: Der Plan bringt den Taucher über die Ceiling (%1, %2 m bei einer "
                                    "Ceiling von %3 m mit GF high): zu schnell oder zu weit aufgestiegen; die Stopps "
                                    "machen das nicht gut."),
                          {phaseAt(r.phases, warning.phase), depth, w.metres(warning.value)});
    }
    return {};
}

// Works from the plan through checkRig and needs no dive result, which is why diveView can show
// these rows for a refused dive too.
std::vector<DiveShownRow> rigCheckRows(const DivePlan& plan, const Writer& w)
{
    const DiveRigCheck c = checkRig(plan);
    const bool active = plan.rig.kind == DiveRigKind::Active;
    std::vector<DiveShownRow> rows;
    // A missing percentage is red, while an existing one is not judged here; the limits apply to
    // the pO2 rows further down.
    const auto o2 = [&w](std::optional<double> percent) -> DiveShown {
        if (!percent)
            return {translate("dive::DiveTexts", "keiner"), true,
                    translate("dive::DiveTexts", "kein echter O2-Anteil: hypoxisch")};
        return {w.percent(*percent), false, {}};
    };
    const std::string pct = translate("dive::DiveTexts", "%");
    const std::string bar = translate("dive::DiveTexts", "bar");
    const std::string m = translate("dive::DiveTexts", "m");
    const std::string lowest = w.fixed(c.consumptionLowest, 2), highest = w.fixed(c.consumptionHighest, 2);
    // The same two figures get different captions. In an active rig the loop gas varies with
    // consumption, and the highest consumption gives the leanest loop; in a passive one it varies
    // with depth, with the leanest loop at the surface and the richest at the deepest point.
    if (active) {
        rows.push_back(
            {substitute(translate("dive::DiveTexts", "Loop-O2 beim höchsten Verbrauch (%1 l/min)"), {highest}),
             o2(c.leanestO2), pct});
        rows.push_back(
            {substitute(translate("dive::DiveTexts", "Loop-O2 beim niedrigsten Verbrauch (%1 l/min)"), {lowest}),
             o2(c.richestO2), pct});
    } else {
        rows.push_back({translate("dive::DiveTexts", "Loop-O2 an der Oberfläche"), o2(c.leanestO2), pct});
        rows.push_back(
            {substitute(translate("dive::DiveTexts", "Loop-O2 in %1 m"), {w.metres(c.deepest)}), o2(c.richestO2), pct});
    }
    rows.push_back({translate("dive::DiveTexts", "Loop-pO2 an der Oberfläche, magerster Kreislauf"),
                    w.po2Shown(c.po2Lowest), bar});
    rows.push_back(
        {substitute(translate("dive::DiveTexts", "Loop-pO2 in %1 m, reichster Kreislauf"), {w.metres(c.deepest)}),
         w.po2Shown(c.po2Highest), bar});

    DiveShown maxDepth;
    // This case must come first: if the pO2 is too high at the surface already, no depth is
    // allowed, whatever maxDepth holds. A missing maxDepth after that is good news, as the limit
    // is not reached down to kMaxDiveDepth, so it is not red.
    if (c.toxicAtSurface) {
        maxDepth = {translate("dive::DiveTexts", "keine"), true,
                    substitute(translate("dive::DiveTexts", "schon an der Oberfläche über %1 bar"), {w.highLimit()})};
    } else if (!c.maxDepth) {
        maxDepth = {substitute(translate("dive::DiveTexts", "bis %1 m nicht erreicht"), {w.fixed(kMaxDiveDepth, 0)}),
                    false,
                    {}};
    } else {
        // A real limit depth is red only when it is shallower than the deepest segment: with a
        // limit at 35.0 m and a segment at 40 m, the words name the 40 m.
        maxDepth.text = w.metres(*c.maxDepth);
        maxDepth.red = c.maxDepthRed();
        if (maxDepth.red)
            maxDepth.words =
                substitute(translate("dive::DiveTexts", "flacher als das tiefste Segment (%1 m): dort über %2 bar"),
                           {w.metres(c.deepest), w.highLimit()});
    }
    // The unit goes with a number only; the two worded cases carry none.
    rows.push_back({substitute(translate("dive::DiveTexts", "max. Tiefe für höchstens %1 bar"), {w.highLimit()}),
                    maxDepth, c.maxDepth && !c.toxicAtSurface ? m : std::string()});

    DiveShown minDepth;
    // Here a missing value is the bad case, unlike for the maximum depth: the pO2 stays under the
    // lower limit even at the deepest point.
    if (!c.minDepth) {
        minDepth = {
            translate("dive::DiveTexts", "keine"), true,
            substitute(translate("dive::DiveTexts", "auch in %1 m unter %2 bar"), {w.metres(c.deepest), w.lowLimit()})};
    } else {
        // A minimum depth that is found can still be red. The words then point to the part of the
        // dive above it, the ascent and the surface.
        minDepth.text = w.metres(*c.minDepth);
        minDepth.red = c.minDepthRed();
        if (minDepth.red)
            minDepth.words = substitute(
                translate("dive::DiveTexts", "flacher hypoxisch: beim Aufstieg und an der Oberfläche unter %1 bar"),
                {w.lowLimit()});
    }
    rows.push_back({substitute(translate("dive::DiveTexts", "min. Tiefe für mindestens %1 bar"), {w.lowLimit()}),
                    minDepth, c.minDepth ? m : std::string()});
    return rows;
}

// Appends the rows in the order they are shown. Times and gas come from the result as computed;
// this code only chooses rounding, units and red flags.
void addTotals(DiveView& view, const DiveResult& r, const Writer& w)
{
    const std::string min = translate("dive::DiveTexts", "min");
    auto& t = view.totals;
    t.push_back({translate("dive::DiveTexts", "Laufzeit"), {w.minutes(r.runtime), false, {}}, min});
    t.push_back({translate("dive::DiveTexts", "Dekompressionszeit"), {w.fixed(r.decoMinutes, 0), false, {}}, min});
    t.push_back(
        {translate("dive::DiveTexts", "Zeit bis zur Oberfläche"), {w.minutes(r.timeToSurface), false, {}}, min});
    t.push_back({translate("dive::DiveTexts", "Stopps"), {stopsText(r.stops, w), false, {}}, std::string()});
    for (std::size_t i = 0; i < r.noStopMinutes.size(); ++i) {
        // The position in noStopMinutes is the segment's index, so entry 0 is captioned as segment
        // 1. A missing value means no limit, which must be kept apart from 0, and it has no unit.
        const std::optional<int>& n = r.noStopMinutes[i];
        const std::string caption =
            substitute(translate("dive::DiveTexts", "Nullzeit nach Segment %1"), {whole(int(i) + 1)});
        // 0: not one whole minute more without a stop (at the limit, or in decompression already).
        if (!n)
            t.push_back({caption, {translate("dive::DiveTexts", "unbegrenzt"), false, {}}, std::string()});
        else
            t.push_back({caption, {w.fixed(*n, 0), false, {}}, min});
    }
    if (r.cns.available()) {
        // isCnsRed gets the unrounded load, and only the text is rounded up. The 80 in the words
        // is written by hand, so it has to be changed together with the limit behind isCnsRed.
        const bool red = isCnsRed(r.cns.value());
        t.push_back({translate("dive::DiveTexts", "CNS"),
                     {w.fixed(wholeUp(r.cns.value()), 0), red,
                      red ? substitute(translate("dive::DiveTexts", "ab %1 %: zu nah an der Grenze"), {w.fixed(80, 0)})
                          : std::string()},
                     translate("dive::DiveTexts", "%")});
    } else {
        // Without a CNS figure the row stays and is red, with the reason as value and hint, so the
        // gap is visible.
        const std::string why = unavailableWords(r.cns.reason(), w);
        t.push_back({translate("dive::DiveTexts", "CNS"), {why, true, why}, std::string()});
    }
    t.push_back({translate("dive::DiveTexts", "OTU"), {w.fixed(wholeUp(r.otu), 0), false, {}}, std::string()});
    // Passing the address of the remainder makes addGasRows append its third row.
    addGasRows(t, translate("dive::DiveTexts", "Dosiergas verbraucht"), r.dosageGasUsed, r.dosageGasUsable,
               &r.dosageGasLeft, w);
    // Puts pO2, depth and run time into one text that already contains its units, so both rows
    // built from it leave the unit column empty.
    const auto where = [&w](const Po2Where& at) {
        const std::string words = w.po2Words(at.po2);
        return DiveShown{substitute(translate("dive::DiveTexts", "%1 bar in %2 m, Laufzeit %3 min"),
                                    {w.po2(at.po2), w.metres(at.depth), w.minutes(at.runtime)}),
                         !words.empty(), words};
    };
    t.push_back({translate("dive::DiveTexts", "niedrigster Loop-pO2"), where(r.lowestPo2), std::string()});
    t.push_back({translate("dive::DiveTexts", "höchster Loop-pO2"), where(r.highestPo2), std::string()});
}

// Describes the open ascent from the end of the segment the result names as worst. Its index
// counts from 0, so fromSegment 1 reads as the end of segment 2.
void addBailout(DiveView& view, const DiveBailoutResult& b, const Writer& w)
{
    const std::string min = translate("dive::DiveTexts", "min");
    auto& bo = view.bailout;
    bo.push_back(
        {translate("dive::DiveTexts", "ungünstigster Punkt"),
         {substitute(translate("dive::DiveTexts", "Ende von Segment %1"), {whole(b.fromSegment + 1)}), false, {}},
         std::string()});
    bo.push_back({translate("dive::DiveTexts", "Stopps"), {stopsText(b.stops, w), false, {}}, std::string()});
    bo.push_back({translate("dive::DiveTexts", "Dauer bis zur Oberfläche"), {w.minutes(b.minutes), false, {}}, min});
    bo.push_back({translate("dive::DiveTexts", "Laufzeit"), {w.minutes(b.runtimeEnd), false, {}}, min});
    // The null pointer leaves out the remainder, so the bailout shows only the gas needed and the
    // gas usable.
    addGasRows(bo, translate("dive::DiveTexts", "Gas benötigt"), b.gasNeeded, b.usable, nullptr, w);
    // Each end is judged against one limit only: at depth the bailout gas can be too rich, at the
    // surface too lean. A breach of the other limit does not turn the row red.
    const bool deepRed = po2Verdict(b.po2AtDepth) == Po2Verdict::AboveToxicLimit;
    bo.push_back({translate("dive::DiveTexts", "pO2 des Bailout-Gases dort"),
                  {w.po2(b.po2AtDepth), deepRed, deepRed ? w.po2Words(b.po2AtDepth) : std::string()},
                  translate("dive::DiveTexts", "bar")});
    const bool surfaceRed = po2Verdict(b.po2AtSurface) == Po2Verdict::BelowHypoxiaLimit;
    bo.push_back({translate("dive::DiveTexts", "pO2 des Bailout-Gases an der Oberfläche"),
                  {w.po2(b.po2AtSurface), surfaceRed, surfaceRed ? w.po2Words(b.po2AtSurface) : std::string()},
                  translate("dive::DiveTexts", "bar")});
}

} // namespace

// The rig summary and check come first because they depend on the plan alone. The separator must
// be the one the user's other numbers have, since every text of the view is written with it.
DiveView diveView(const DivePlan& plan, const std::variant<DiveResult, DiveRefusal>& result, std::string_view separator)
{
    const Writer w(separator);
    DiveView view;
    view.rigSummary = divetexts::rigSummary(plan, separator);
    view.rigCheck = rigCheckRows(plan, w);
    // get_if gives a null pointer unless the variant holds a refusal. Returning here leaves
    // phases, totals, bailout, warnings and profile as a new DiveView has them.
    if (const auto* refusal = std::get_if<DiveRefusal>(&result)) {
        view.refusal = diveRefusalText(*refusal, plan, separator); // as --compute says it
        return view;
    }
    const DiveResult& r = std::get<DiveResult>(result);
    for (const DivePhase& p : r.phases)
        view.phases.push_back(phaseRow(p, w));
    addTotals(view, r, w);
    addBailout(view, r.bailout, w);
    // The whole result is passed along, because a warning holds only the index of its phase and
    // the name is looked up in r.phases.
    for (const DiveWarning& warning : r.warnings)
        view.warnings.push_back(warningText(warning, r, w));
    view.profile = diveProfile(r, plan.rig.kind);
    return view;
}

// Collects the points of the curves over run time, one pass over the phases for the dive and one
// search for the bailout. A descent to 20 m ending at minute 1 and a segment there ending at
// minute 30 give the depth points (0, 0), (1, 20) and (30, 20).
DiveProfile diveProfile(const DiveResult& r, DiveRigKind kind)
{
    DiveProfile profile;
    profile.passive = kind == DiveRigKind::Passive;
    profile.depth.push_back({0, 0});
    profile.ceiling.push_back({0, 0});
    // Starting from the toxic limit keeps the top at or above it, even for a dive whose pO2 stays
    // far lower; a higher pO2 in a phase raises it.
    profile.po2Top = static_cast<double>(kToxicPo2);
    // The end of the previous phase serves as the start of the next, so the phases must be in
    // order of time and follow each other without gaps.
    double start = 0;
    for (const DivePhase& p : r.phases) {
        profile.depth.push_back({p.runtimeEnd, p.depthTo});
        profile.ceiling.push_back({p.runtimeEnd, p.ceiling});
        profile.deepest = std::max({profile.deepest, p.depthFrom, p.depthTo});
        // The engine gives the leanest loop at the phase's shallower end and the richest at its deeper
        // end: each curve runs through the ends it is known at (a constant phase: both).
        const bool down = p.depthTo > p.depthFrom;
        // Finds when the shallower and the deeper end are passed. A descent from minute 0 to 2 is
        // shallow at 0 and deep at 2; an ascent from minute 30 to 33 is deep at 30 and shallow at
        // 33.
        const double shallowAt = down ? start : p.runtimeEnd, deepAt = down ? p.runtimeEnd : start;
        // A hypoxic phase adds no pO2 point and does not raise the top, since it has no real O2
        // fraction. The start time below still moves on, so the phases after it keep their place.
        if (!p.hypoxic) {
            // At constant depth both values hold for the whole phase, so each curve gets a point
            // at its start and at its end, which draws a level line.
            if (p.depthFrom == p.depthTo) {
                profile.po2Leanest.push_back({start, p.po2Lowest});
                profile.po2Leanest.push_back({p.runtimeEnd, p.po2Lowest});
                profile.po2Richest.push_back({start, p.po2Highest});
                profile.po2Richest.push_back({p.runtimeEnd, p.po2Highest});
            } else {
                // While the depth changes, each curve gets a single point, and the line towards
                // the neighbouring phases covers the rest.
                profile.po2Leanest.push_back({shallowAt, p.po2Lowest});
                profile.po2Richest.push_back({deepAt, p.po2Highest});
            }
            profile.po2Top = std::max(profile.po2Top, p.po2Highest);
        }
        start = p.runtimeEnd;
    }
    const auto byTime = [](const DiveProfilePoint& a, const DiveProfilePoint& b) { return a.runtime < b.runtime; };
    // One phase ends at the minute the next begins, so equal run times are normal. A stable sort
    // keeps such points in the order of the phases; otherwise a jump in pO2 between two phases
    // could be drawn the wrong way round.
    std::stable_sort(profile.po2Leanest.begin(), profile.po2Leanest.end(), byTime);
    std::stable_sort(profile.po2Richest.begin(), profile.po2Richest.end(), byTime);
    // A passive loop is one loop: its curve once.
    if (profile.passive)
        profile.po2Richest.clear();
    const DiveBailoutResult& b = r.bailout;
    // Begins with the dive's own run time and is extended below if the bailout ascent surfaces
    // later.
    profile.runtimeEnd = r.runtime;
    // Looks for the segment the bailout starts from. Without a match the bailout curve stays empty
    // and the end time is the dive's own.
    for (const DivePhase& p : r.phases)
        if (p.kind == DivePhaseKind::Segment && p.segment == b.fromSegment) {
            // The curve leaves the dive's profile at the end of that segment, then follows the
            // ends of the bailout phases. Their run times go on the same axis, so they must count
            // from the start of the dive, not from the start of the bailout.
            profile.bailout.push_back({p.runtimeEnd, p.depthTo});
            for (const DivePhase& a : b.phases)
                profile.bailout.push_back({a.runtimeEnd, a.depthTo});
            profile.runtimeEnd = std::max(profile.runtimeEnd, b.runtimeEnd);
            break;
        }
    return profile;
}

// Words a refusal for the user. The plan is needed only for input out of range, where the rig
// decides which sentence fits; the other kinds carry what they need in the refusal.
std::string diveRefusalText(const DiveRefusal& refusal, const DivePlan& plan, std::string_view separator)
{
    const auto depthText = [separator](double depth) { return shortestNumberText(depth, separator); };
    switch (refusal.kind) {
    case DiveRefusalKind::NoSegments:
        return substitute(translate("core::DiveText", "Ein Tauchgang hat 1 bis %1 Segmente."),
                          {std::to_string(kMaxDiveSegments)});
    case DiveRefusalKind::InputOutOfRange:
        // Goes from the particular to the general. An index of 0 or more blames one segment; below
        // 0 the rig is looked at, first an active one without a real dosage, then a passive one,
        // and what is left gets the general sentence.
        if (refusal.segment >= 0)
            return substitute(
                translate("core::DiveText", "Segment %1 (%2 m) liegt außerhalb dessen, was sich planen lässt."),
                {whole(refusal.segment + 1), depthText(refusal.depth)});
        if (plan.rig.kind == DiveRigKind::Active && !isRealDosage(plan.rig.flow, plan.rig.dosageO2Fraction))
            //: The active dive's dosage (the calculator's, or the diver's own) is no real one.
            return translate("core::DiveText",
                             "Mit dieser Dosierung lässt sich kein Tauchgang planen: gebraucht wird ein "
                             "Dosiergasstrom über 0 l/min eines Gases mit 0 bis 100 % O2.");
        if (plan.rig.kind == DiveRigKind::Passive)
            return translate("core::DiveText", "Mit K, Dump-Verhältnis, Dosiergas und Oberflächendruck des Rechners "
                                               "lässt sich kein Tauchgang planen.");
        return translate("core::DiveText",
                         "Eine Eingabe des Tauchgangs liegt außerhalb dessen, was sich planen lässt.");
    case DiveRefusalKind::SegmentNoRealLoopGas:
        return substitute(translate("core::DiveText", "In Segment %1 (%2 m) hat der Kreislauf keinen realen "
                                                      "O2-Anteil; so lässt sich der Tauchgang nicht planen."),
                          {whole(refusal.segment + 1), depthText(refusal.depth)});
    case DiveRefusalKind::StopDoesNotClear:
        // The planned ascent and the bailout ascent share this kind. The flag decides which gas
        // the sentence names as unable to clear the stop within kMaxStopMinutes.
        if (refusal.bailout)
            return substitute(translate("core::DiveText",
                                        "Beim Bailout-Aufstieg ist der Stopp auf %1 m nach %2 Minuten nicht beendet: "
                                        "mit dem Bailout-Gas lässt sich der Taucher dort nicht dekomprimieren."),
                              {depthText(refusal.depth), whole(kMaxStopMinutes)});
        return substitute(translate("core::DiveText",
                                    "Der Stopp auf %1 m ist nach %2 Minuten nicht beendet: mit dem "
                                    "dort geatmeten Gas lässt sich der Taucher nicht dekomprimieren."),
                          {depthText(refusal.depth), whole(kMaxStopMinutes)});
    }
    return {};
}

const char* diveSettingObjectName(DiveSetting setting)
{
    // Indexed by the numeric value of the setting, so the names must stay in the order of
    // DiveSetting. One name too many does not compile, but one too few leaves a null pointer at
    // the end. The names are fixed identifiers and do not go through translate.
    static const char* const names[kDiveSettings] = {
        "DescentRate", "AscentRate",     "GfLow",      "GfHigh",  "BailoutGas", "BailoutCylinder",
        "BailoutFill", "BailoutReserve", "BailoutSac", "OwnFlow", "OwnGas",
    };
    return names[int(setting)];
}

namespace divetexts {

// windowTitle builds on this text, so a changed title shows in both places.
std::string planTitle(DiveRigKind kind)
{
    return kind == DiveRigKind::Passive ? translate("dive::DiveTexts", "Tauchgangsplanung (passive SCR)")
                                        : translate("dive::DiveTexts", "Tauchgangsplanung (aktive SCR)");
}

std::string windowTitle(DiveRigKind kind)
{
    return substitute(translate("dive::DiveTexts", "Mixolant – %1"), {planTitle(kind)});
}

std::string rigSummary(const DivePlan& plan, std::string_view separator)
{
    const Writer w(separator);
    const DiveRig& r = plan.rig;
    // The rig holds the O2 share as a fraction, and the texts want percent: 0.325 reads 32.5. The
    // product is formed in Extended, so the rounding to one decimal happens once, at the end.
    const std::string gas = w.fixed(Extended(r.dosageO2Fraction) * 100, 1);
    // The dump ratio is held as a fraction but written by its denominator, rounded to a whole
    // number: 0.1 reads 1/10, and 0.15 gives 6.67 and reads 1/7.
    if (r.kind == DiveRigKind::Passive)
        //: %1: dosage gas % O2, %2: K, %3: 1/r, %4: surface pressure in bar
        return substitute(
            translate("dive::DiveTexts", "Dosiergas %1 % O2, K %2, Dump-Verhältnis 1/%3, Oberflächendruck %4 bar"),
            {gas, w.fixed(r.kquot, 0), w.fixed(Extended(1) / r.dumpRatio, 0), w.fixed(r.surfacePressure, 3)});
    return substitute(translate("dive::DiveTexts", "Dosierung %1 l/min, Dosiergas %2 % O2, Oberflächendruck %3 bar"),
                      {w.fixed(r.flow, 2), gas, w.fixed(r.surfacePressure, 0)});
}

// The bare name, as cellProblemSentence needs it inside a sentence. A new column needs a case
// here, in segmentColumnUnit and in segmentColumnHeader.
std::string segmentColumnName(SegmentColumn column)
{
    switch (column) {
    case SegmentColumn::Depth:
        return translate("dive::DiveTexts", "Tiefe");
    case SegmentColumn::Minutes:
        return translate("dive::DiveTexts", "Zeit");
    case SegmentColumn::ConsumptionMin:
        return translate("dive::DiveTexts", "O2-Verbrauch min");
    case SegmentColumn::ConsumptionMax:
        return translate("dive::DiveTexts", "O2-Verbrauch max");
    }
    return {};
}

std::string segmentColumnUnit(SegmentColumn column)
{
    switch (column) {
    case SegmentColumn::Depth:
        return translate("dive::DiveTexts", "m");
    case SegmentColumn::Minutes:
        return translate("dive::DiveTexts", "min");
    case SegmentColumn::ConsumptionMin:
    case SegmentColumn::ConsumptionMax:
        return translate("dive::DiveTexts", "l/min");
    }
    return {};
}

// A text of its own, not put together from name and unit: the consumption columns are shorter
// here, "O2 min, l/min" against "O2-Verbrauch min".
std::string segmentColumnHeader(SegmentColumn column)
{
    switch (column) {
    case SegmentColumn::Depth:
        return translate("dive::DiveTexts", "Tiefe, m");
    case SegmentColumn::Minutes:
        return translate("dive::DiveTexts", "Zeit, min");
    case SegmentColumn::ConsumptionMin:
        //: Column header of the lowest O2 consumption, short
        return translate("dive::DiveTexts", "O2 min, l/min");
    case SegmentColumn::ConsumptionMax:
        return translate("dive::DiveTexts", "O2 max, l/min");
    }
    return {};
}

// The sheet's settings table and cellProblemSentence both take the name from here, so a complaint
// about a cell uses the words of its row.
std::string settingName(DiveSetting s)
{
    switch (s) {
    case DiveSetting::DescentRate:
        return translate("dive::DiveTexts", "Abstiegsrate");
    case DiveSetting::AscentRate:
        return translate("dive::DiveTexts", "Aufstiegsrate");
    case DiveSetting::GfLow:
        return translate("dive::DiveTexts", "GF low");
    case DiveSetting::GfHigh:
        return translate("dive::DiveTexts", "GF high");
    case DiveSetting::BailoutGas:
        return translate("dive::DiveTexts", "Bailout-Gas");
    case DiveSetting::BailoutCylinder:
        return translate("dive::DiveTexts", "Bailout-Flasche");
    case DiveSetting::BailoutFill:
        return translate("dive::DiveTexts", "Bailout-Fülldruck");
    case DiveSetting::BailoutReserve:
        return translate("dive::DiveTexts", "Bailout-Reserve");
    case DiveSetting::BailoutSac:
        return translate("dive::DiveTexts", "AMV auf Bailout");
    case DiveSetting::OwnFlow:
        return translate("dive::DiveTexts", "Dosierung der eigenen Düse");
    case DiveSetting::OwnGas:
        return translate("dive::DiveTexts", "Dosiergas");
    }
    return {};
}

// The sheet prints this unit beside the text as typed, without converting anything, so it must be
// the unit in which the setting is entered.
std::string settingUnit(DiveSetting s)
{
    switch (s) {
    case DiveSetting::DescentRate:
    case DiveSetting::AscentRate:
        return translate("dive::DiveTexts", "m/min");
    case DiveSetting::GfLow:
    case DiveSetting::GfHigh:
        return translate("dive::DiveTexts", "%");
    case DiveSetting::BailoutGas:
    case DiveSetting::OwnGas:
        return translate("dive::DiveTexts", "% O2");
    case DiveSetting::BailoutCylinder:
        return translate("dive::DiveTexts", "l");
    case DiveSetting::BailoutFill:
    case DiveSetting::BailoutReserve:
        return translate("dive::DiveTexts", "bar");
    case DiveSetting::BailoutSac:
    case DiveSetting::OwnFlow:
        return translate("dive::DiveTexts", "l/min");
    }
    return {};
}

std::string settingToolTip(DiveSetting s)
{
    // The closing sentence is the same for all settings and is appended once at the end, so a new
    // case only has to set its own part.
    const std::string typed =
        translate("dive::DiveTexts", "Eine Zahl mit dem Dezimaltrennzeichen der Ländereinstellung.");
    std::string what;
    switch (s) {
    case DiveSetting::DescentRate:
        what = translate("dive::DiveTexts", "Abstiegsgeschwindigkeit in m/min, auch zwischen Segmenten nach unten.");
        break;
    case DiveSetting::AscentRate:
        what = translate("dive::DiveTexts",
                         "Aufstiegsgeschwindigkeit in m/min, auch zwischen Segmenten und Stopps nach oben.");
        break;
    case DiveSetting::GfLow:
        what = translate("dive::DiveTexts", "Gradientenfaktor low in %: bestimmt den ersten Stopp.");
        break;
    case DiveSetting::GfHigh:
        what = translate("dive::DiveTexts", "Gradientenfaktor high in %: gilt beim Auftauchen.");
        break;
    case DiveSetting::BailoutGas:
        what = translate("dive::DiveTexts", "O2-Anteil des offenen Bailout-Gases in %, der Rest Stickstoff.");
        break;
    case DiveSetting::BailoutCylinder:
        what =
            translate("dive::DiveTexts",
                      "Wasservolumen der Bailout-Flasche in Litern; ihre Gastemperatur ist die der Dosiergasflasche.");
        break;
    case DiveSetting::BailoutFill:
        what = translate("dive::DiveTexts", "Fülldruck der Bailout-Flasche in bar.");
        break;
    case DiveSetting::BailoutReserve:
        what = translate("dive::DiveTexts", "Reservedruck der Bailout-Flasche in bar.");
        break;
    case DiveSetting::BailoutSac:
        what = translate("dive::DiveTexts",
                         "Atemminutenvolumen an der Oberfläche beim Atmen aus der Bailout-Flasche, l/min.");
        break;
    case DiveSetting::OwnFlow:
        what = translate("dive::DiveTexts", "Konstante Dosierung der eigenen Düse in l/min freien Gases.");
        break;
    case DiveSetting::OwnGas:
        what = translate("dive::DiveTexts", "O2-Anteil des eigenen Dosiergases in %.");
        break;
    }
    return what + ' ' + typed;
}

// Gives only the complaint, without saying which cell it is about; cellProblemSentence adds that.
// The limits are taken from the constants, so the texts follow when a limit changes.
std::string cellProblem(CellProblem problem, std::string_view separator)
{
    const Writer w(separator);
    switch (problem) {
    case CellProblem::None:
        // No problem gives an empty text.
        return {};
    case CellProblem::NoNumber:
        return translate("dive::DiveTexts", "keine Zahl");
    case CellProblem::Negative:
        return translate("dive::DiveTexts", "unter 0");
    case CellProblem::NotAboveZero:
        return translate("dive::DiveTexts", "muss über 0 liegen");
    case CellProblem::AboveHundred:
        return translate("dive::DiveTexts", "über 100 %");
    case CellProblem::TooDeep:
        return substitute(translate("dive::DiveTexts", "tiefer als %1 m"), {w.fixed(kMaxDiveDepth, 0)});
    case CellProblem::RateOutOfRange:
        return substitute(translate("dive::DiveTexts", "nicht %1 bis %2 m/min"),
                          {w.fixed(kMinDiveRate, 1), w.fixed(kMaxDiveRate, 0)});
    case CellProblem::TooLong:
        return substitute(translate("dive::DiveTexts", "länger als %1 min"), {w.fixed(kMaxSegmentMinutes, 0)});
    case CellProblem::MinAboveMax:
        return translate("dive::DiveTexts", "über dem max. Verbrauch");
    case CellProblem::GfLowAboveHigh:
        return translate("dive::DiveTexts", "über GF high");
    }
    return {};
}

// A segment index of 0 or more marks a cell of the segment table, where the column counts; below 0
// the cell is a setting, and only then is cell.setting read. Index 1 in the minutes column with a
// negative number reads "Segment 2, Zeit: unter 0".
std::string cellProblemSentence(const DiveCellProblem& p, std::string_view separator)
{
    if (p.cell.segment >= 0)
        //: %1: segment number, %2: column name, %3: the problem
        return substitute(
            translate("dive::DiveTexts", "Segment %1, %2: %3"),
            {whole(p.cell.segment + 1), segmentColumnName(p.cell.column), cellProblem(p.problem, separator)});
    return substitute(translate("dive::DiveTexts", "%1: %2"),
                      {settingName(p.cell.setting), cellProblem(p.problem, separator)});
}

// The order is binding: diveSheetContent fills seven cells per phase and sets seven column weights
// by position, so a change here has to be made there too.
std::vector<std::string> runtimeColumns()
{
    return {translate("dive::DiveTexts", "Phase"),      translate("dive::DiveTexts", "Tiefe, m"),
            translate("dive::DiveTexts", "Dauer, min"), translate("dive::DiveTexts", "Laufzeit, min"),
            translate("dive::DiveTexts", "Loop-O2, %"), translate("dive::DiveTexts", "Loop-pO2, bar"),
            translate("dive::DiveTexts", "Ceiling, m")};
}

// Blames the dive's own cells. recompute sets this text first and replaces it when the cause lies
// in the calculator.
std::string notCurrent()
{
    return translate("dive::DiveTexts",
                     "Nicht aktuell: die Ergebnisse gehören nicht zu den Eingaben, solange eine Zelle keine gültige "
                     "Zahl enthält.");
}

// The cause is placed inside brackets before the full stop, and may be the calculator's own reason
// or the message of a caught error.
std::string calculatorNotCurrent(std::string_view cause)
{
    //: Above the dive's results while the calculator's own are not current; %1 says why.
    return substitute(
        translate("dive::DiveTexts", "Nicht aktuell: die Werte des Rechners gehören nicht zu seinen Eingaben (%1)."),
        {cause});
}

// States the rules of the computation in words. Only the gradient factors, the last stop and the
// sentence about the loop depend on the plan; the 16 compartments, the 3 m steps and the choice of
// consumption are fixed text, so a change to those rules needs a change here.
std::string modelParagraph(const DivePlan& plan, std::string_view separator)
{
    const Writer w(separator);
    const std::string loop =
        plan.rig.kind == DiveRigKind::Passive
            ? translate("dive::DiveTexts",
                        "Das Kreislaufgas kommt aus dem Modell des passiven Rechners (K, Dump-Verhältnis, Dosiergas) "
                        "in jeder Tiefe; es hängt nicht vom Verbrauch ab.")
            : translate("dive::DiveTexts",
                        "Das Kreislaufgas kommt aus der konstanten Dosierung: für Dekompression und Hypoxie mit dem "
                        "höchsten Verbrauch (magerster Kreislauf), für Sauerstoffvergiftung, CNS und OTU mit dem "
                        "niedrigsten (reichster Kreislauf).");
    return substitute(
        translate("dive::DiveTexts",
                  "Stickstoff nach Bühlmann ZH-L16C (16 Kompartimente) mit Gradientenfaktoren %1/%2 %, letzter Stopp "
                  "%3 m, Stopps in 3-m-Schritten. %4 Der Dosiergasbedarf gilt beim höchsten Verbrauch. Der Bailout "
                  "ist ein offener Aufstieg vom ungünstigsten Segmentende mit dem Bailout-Gas nach denselben Regeln."),
        {w.fixed(plan.gfLow, 0), w.fixed(plan.gfHigh, 0), w.fixed(plan.lastStop, 0), loop});
}

} // namespace divetexts

// Finds why the calculator's values do not count as current, or gives an empty text if there is no
// reason. A cause the calculator names itself goes before the refused inputs.
std::string diveCalculatorNotCurrent(const std::optional<std::string>& calculator,
                                     const std::vector<std::optional<std::string>>& refusedSectionTexts)
{
    if (calculator)
        return *calculator;
    // Rows and refused texts are matched by position, and the loop ends with the shorter list. The
    // first refused entry decides, but one for the calculator's dive time is passed over. The
    // message is built from the text as typed and the row's translated caption.
    const std::vector<SupplyInputRow>& rows = supplyInputRows();
    for (std::size_t i = 0; i < rows.size() && i < refusedSectionTexts.size(); ++i)
        if (refusedSectionTexts[i] && rows[i].field != &SupplyInputs::diveTime)
            return notCurrentCause(ConversionError(ErrorCode::NotADecimal, toUtf16(*refusedSectionTexts[i])),
                                   translate("core::DosageSupply", rows[i].caption));
    return {};
}

// Ends in one of four ways: cells with problems, an error from the computation, results from
// outdated calculator values, or current results. A refused dive is no error here: it is stored as
// a result like any other and can be current.
void DiveShownState::recompute(const DiveInputs& inputs, const DiveCalculatorInputs& calculator)
{
    // Not current until the new results are in: an error part way leaves them marked so.
    m_current = false;
    // The text for the most likely cause, faulty cells, is set in advance. After a success it
    // stays in place, so m_current decides whether it applies, not whether the text is empty.
    m_notCurrentText = divetexts::notCurrent();
    auto planOrProblems = divePlanOf(inputs, calculator);
    if (auto* problems = std::get_if<std::vector<DiveCellProblem>>(&planOrProblems)) {
        // Only the list of problems is replaced. View, plan and result keep the last computed
        // dive, which is why it must be marked as not current.
        m_problems = std::move(*problems);
        return;
    }
    // The cells are valid from here on, so old problems have to go even if the computation below
    // fails.
    m_problems.clear();
    // A reference into planOrProblems, which lives until the end of the function; m_plan gets a
    // copy.
    const DivePlan& plan = std::get<DivePlan>(planOrProblems);
    try {
        // Result and view are first built in local variables. If an Error is thrown by either
        // call, the three members still hold the previous dive as a matching set. Other exceptions
        // leave the function, with m_current already false.
        auto result = computeDive(plan);
        DiveView view = diveView(plan, result, inputs.separator());
        m_view = std::move(view);
        m_plan = plan;
        // Moved only after diveView has read it; moving it earlier would word an emptied result.
        m_result = std::move(result);
    } catch (const Error& error) {
        // Values the calculator could not compute with (a dump ratio of 0, say): the last results
        // stay, not current, with the calculator's reason where it has one.
        m_notCurrentText = divetexts::calculatorNotCurrent(calculator.notCurrent.empty() ? errorMessage(error)
                                                                                         : calculator.notCurrent);
        return;
    }
    // Computed, but from the calculator's values that no longer belong to what it shows.
    m_current = calculator.notCurrent.empty();
    // The new results are stored in this case as well, and only the mark and the text say that the
    // calculator's values behind them are outdated.
    if (!m_current)
        m_notCurrentText = divetexts::calculatorNotCurrent(calculator.notCurrent);
}

} // namespace core::u8
