#include "dive/diveview.h"

#include "core/divetext.h"
#include "core/dosagesupply.h"
#include "core/limits.h"
#include "core/numbertext.h"
#include "core/oxygenexposure.h"
#include "core/shownresults.h"

namespace dive {

namespace {

using core::formatFixed;

QString metres(double m) { return formatFixed(m, 1); }
QString minutesText(double min) { return formatFixed(min, 1); }
QString percentText(double p) { return formatFixed(p, 1); }
// A pO2 with two decimals, and more where two would read on the safe side of a limit it lies beyond.
QString po2Text(double bar) { return core::po2BeyondLimitText(bar, 2); }
QString litresDown(core::Extended l) { return formatFixed(core::wholeDown(l), 0); }
QString litresUp(core::Extended l) { return formatFixed(core::wholeUp(l), 0); }

QString lowLimit() { return formatFixed(core::kHypoxiaPo2, 2); }
QString highLimit() { return formatFixed(core::kToxicPo2, 1); }

// What a pO2 beyond a limit means, or nothing.
QString po2Words(double po2)
{
    switch (core::po2Verdict(po2)) {
    case core::Po2Verdict::BelowHypoxiaLimit:
        return DiveTexts::tr("unter %1 bar: Gefahr der Hypoxie").arg(lowLimit());
    case core::Po2Verdict::AboveToxicLimit:
        return DiveTexts::tr("über %1 bar: Gefahr der Sauerstoffvergiftung").arg(highLimit());
    case core::Po2Verdict::Safe:
        break;
    }
    return {};
}

Shown po2Shown(std::optional<double> po2)
{
    if (!po2)
        return {DiveTexts::tr("keiner"), true, DiveTexts::tr("kein echter O2-Anteil: hypoxisch")};
    const QString words = po2Words(*po2);
    return {po2Text(*po2), !words.isEmpty(), words};
}

QString phaseName(const core::DivePhase& p)
{
    switch (p.kind) {
    case core::DivePhaseKind::Descent:
        return DiveTexts::tr("Abstieg");
    case core::DivePhaseKind::Travel:
        return DiveTexts::tr("Wechsel zu Segment %1").arg(p.segment + 1);
    case core::DivePhaseKind::Segment:
        return DiveTexts::tr("Segment %1").arg(p.segment + 1);
    case core::DivePhaseKind::Ascent:
        return DiveTexts::tr("Aufstieg");
    case core::DivePhaseKind::Stop:
        return DiveTexts::tr("Stopp");
    }
    return {};
}

PhaseRow phaseRow(const core::DivePhase& p)
{
    PhaseRow row;
    row.phase = phaseName(p);
    row.depth.text = p.depthFrom == p.depthTo ? metres(p.depthTo)
                                              : QStringLiteral("%1 → %2").arg(metres(p.depthFrom), metres(p.depthTo));
    row.minutes.text = minutesText(p.minutes);
    row.runtime.text = minutesText(p.runtimeEnd);
    row.ceiling.text = metres(p.ceiling);
    if (p.hypoxic) {
        const QString words = DiveTexts::tr("kein echter O2-Anteil im Kreislauf: hypoxisch");
        row.loopO2 = {DiveTexts::tr("hypoxisch"), true, words};
        row.po2 = {DiveTexts::tr("hypoxisch"), true, words};
        return row;
    }
    row.loopO2.text = p.loopO2Lowest == p.loopO2Highest
                          ? percentText(p.loopO2Lowest)
                          : QStringLiteral("%1 – %2").arg(percentText(p.loopO2Lowest), percentText(p.loopO2Highest));
    row.po2.text = p.po2Lowest == p.po2Highest
                       ? po2Text(p.po2Lowest)
                       : QStringLiteral("%1 – %2").arg(po2Text(p.po2Lowest), po2Text(p.po2Highest));
    QStringList words;
    for (const double po2 : {p.po2Lowest, p.po2Highest}) {
        const QString w = po2Words(po2);
        if (!w.isEmpty() && !words.contains(w))
            words << w;
    }
    row.po2.red = !words.isEmpty();
    row.po2.words = words.join(QStringLiteral("; "));
    return row;
}

QString stopsText(const std::vector<core::DiveStop>& stops)
{
    if (stops.empty())
        return DiveTexts::tr("keine");
    QStringList parts;
    for (const core::DiveStop& s : stops)
        parts << DiveTexts::tr("%1 m %2 min").arg(formatFixed(s.depth, 0)).arg(s.minutes);
    return parts.join(QStringLiteral(", "));
}

QString unavailableWords(core::Unavailable reason)
{
    switch (reason) {
    case core::Unavailable::NoRealDosage:
        return DiveTexts::tr("kein echtes Gas");
    case core::Unavailable::ZeroFlow:
        return DiveTexts::tr("keine Dosierung");
    case core::Unavailable::ReserveNotBelowFill:
        return DiveTexts::tr("Reserve nicht unter Fülldruck");
    case core::Unavailable::NoPo2:
        return DiveTexts::tr("kein pO2");
    case core::Unavailable::Po2AboveTable:
        return DiveTexts::tr("pO2 über %1 bar: keine Angabe").arg(highLimit());
    case core::Unavailable::OutsideRange:
        return DiveTexts::tr("außerhalb des Rechenbereichs");
    case core::Unavailable::LoopNotSupplied:
        return DiveTexts::tr("Kreislauf nicht versorgt");
    }
    return {};
}

// Gas needed against the usable gas of its cylinder: needed (rounded up), usable (rounded down) and
// what is left; red where the need exceeds what is usable, or nothing is usable.
void addGasRows(std::vector<ShownRow>& rows, const QString& neededCaption, double needed,
                const core::Figure<core::UsableGas>& usable, const core::Figure<core::Extended>* left)
{
    const QString l = DiveTexts::tr("l");
    const bool short_ = !usable.available() || core::exceedsUsableGas(core::Figure<core::Extended>(needed), usable);
    const QString shortWords = DiveTexts::tr("mehr als nutzbar: das Gas reicht nicht");
    rows.push_back({neededCaption, {litresUp(needed), short_, short_ ? shortWords : QString()}, l});
    if (!usable.available()) {
        const QString why = unavailableWords(usable.reason());
        rows.push_back({DiveTexts::tr("nutzbar"), {why, true, why}, QString()});
        return;
    }
    rows.push_back({DiveTexts::tr("nutzbar"), {litresDown(usable.value().real), false, {}}, l});
    if (left && left->available())
        rows.push_back(
            {DiveTexts::tr("übrig"), {litresDown(left->value()), short_, short_ ? shortWords : QString()}, l});
}

QString phaseAt(const std::vector<core::DivePhase>& phases, int index)
{
    if (index < 0 || std::size_t(index) >= phases.size())
        return DiveTexts::tr("im Plan");
    return phaseName(phases[std::size_t(index)]);
}

QString warningText(const core::DiveWarning& w, const core::DiveResult& r)
{
    const QString depth = metres(w.depth);
    switch (w.kind) {
    case core::DiveWarningKind::LoopHypoxic:
        return DiveTexts::tr("WARNUNG: Der pO2 im Kreislauf liegt unter %1 bar (%2, %3 m: %4): Gefahr der Hypoxie.")
            .arg(lowLimit(), phaseAt(r.phases, w.phase), depth,
                 w.po2 > 0 ? DiveTexts::tr("%1 bar").arg(po2Text(w.po2)) : DiveTexts::tr("kein echter O2-Anteil"));
    case core::DiveWarningKind::LoopToxic:
        return DiveTexts::tr("WARNUNG: Der pO2 im Kreislauf liegt über %1 bar (%2, %3 m: %4 bar): Gefahr der "
                             "Sauerstoffvergiftung.")
            .arg(highLimit(), phaseAt(r.phases, w.phase), depth, po2Text(w.po2));
    case core::DiveWarningKind::CnsHigh:
        return DiveTexts::tr("WARNUNG: Die CNS-Belastung erreicht %1 %.").arg(litresUp(w.value));
    case core::DiveWarningKind::CnsAboveTable:
        return DiveTexts::tr("WARNUNG: Ein pO2 von %1 bar liegt über %2 bar, wo die CNS-Tabelle keine Grenze hat.")
            .arg(po2Text(w.po2), highLimit());
    case core::DiveWarningKind::DosageGasShort:
        return DiveTexts::tr("WARNUNG: Das Dosiergas reicht nicht: %1 l gebraucht, %2 l nutzbar.")
            .arg(litresUp(w.value), litresDown(w.limit));
    case core::DiveWarningKind::BailoutGasShort:
        return DiveTexts::tr("WARNUNG: Das Bailout-Gas reicht nicht: %1 l gebraucht, %2 l nutzbar.")
            .arg(litresUp(w.value), litresDown(w.limit));
    case core::DiveWarningKind::BailoutToxic:
        return DiveTexts::tr("WARNUNG: Das Bailout-Gas hat in %1 m einen pO2 von %2 bar, über %3 bar.")
            .arg(depth, po2Text(w.po2), highLimit());
    case core::DiveWarningKind::BailoutHypoxic:
        return DiveTexts::tr("WARNUNG: Das Bailout-Gas hat an der Oberfläche einen pO2 von %1 bar, unter %2 bar.")
            .arg(po2Text(w.po2), lowLimit());
    case core::DiveWarningKind::AboveCeiling:
        return DiveTexts::tr(
                   "WARNUNG: Der Plan bringt den Taucher über die Ceiling (%1, %2 m bei einer Ceiling von %3 m "
                   "mit GF high): zu schnell oder zu weit aufgestiegen; die Stopps machen das nicht gut.")
            .arg(phaseAt(r.phases, w.phase), depth, metres(w.value));
    }
    return {};
}

std::vector<ShownRow> rigCheckRows(const core::DivePlan& plan)
{
    const core::DiveRigCheck c = core::checkRig(plan);
    const bool active = plan.rig.kind == core::DiveRigKind::Active;
    std::vector<ShownRow> rows;
    const auto o2 = [](std::optional<double> percent) -> Shown {
        if (!percent)
            return {DiveTexts::tr("keiner"), true, DiveTexts::tr("kein echter O2-Anteil: hypoxisch")};
        return {percentText(*percent), false, {}};
    };
    const QString pct = DiveTexts::tr("%");
    const QString bar = DiveTexts::tr("bar");
    const QString m = DiveTexts::tr("m");
    const QString lowest = formatFixed(c.consumptionLowest, 2), highest = formatFixed(c.consumptionHighest, 2);
    if (active) {
        rows.push_back(
            {DiveTexts::tr("Loop-O2 beim höchsten Verbrauch (%1 l/min)").arg(highest), o2(c.leanestO2), pct});
        rows.push_back(
            {DiveTexts::tr("Loop-O2 beim niedrigsten Verbrauch (%1 l/min)").arg(lowest), o2(c.richestO2), pct});
    } else {
        rows.push_back({DiveTexts::tr("Loop-O2 an der Oberfläche"), o2(c.leanestO2), pct});
        rows.push_back({DiveTexts::tr("Loop-O2 in %1 m").arg(metres(c.deepest)), o2(c.richestO2), pct});
    }
    rows.push_back({DiveTexts::tr("Loop-pO2 an der Oberfläche, magerster Kreislauf"), po2Shown(c.po2Lowest), bar});
    rows.push_back(
        {DiveTexts::tr("Loop-pO2 in %1 m, reichster Kreislauf").arg(metres(c.deepest)), po2Shown(c.po2Highest), bar});

    Shown maxDepth;
    if (c.toxicAtSurface) {
        maxDepth = {DiveTexts::tr("keine"), true,
                    DiveTexts::tr("schon an der Oberfläche über %1 bar").arg(highLimit())};
    } else if (!c.maxDepth) {
        maxDepth = {DiveTexts::tr("bis %1 m nicht erreicht").arg(formatFixed(core::kMaxDiveDepth, 0)), false, {}};
    } else {
        maxDepth.text = metres(*c.maxDepth);
        maxDepth.red = c.maxDepthRed();
        if (maxDepth.red)
            maxDepth.words = DiveTexts::tr("flacher als das tiefste Segment (%1 m): dort über %2 bar")
                                 .arg(metres(c.deepest), highLimit());
    }
    rows.push_back({DiveTexts::tr("max. Tiefe für höchstens %1 bar").arg(highLimit()), maxDepth,
                    c.maxDepth && !c.toxicAtSurface ? m : QString()});

    Shown minDepth;
    if (!c.minDepth) {
        minDepth = {DiveTexts::tr("keine"), true,
                    DiveTexts::tr("auch in %1 m unter %2 bar").arg(metres(c.deepest), lowLimit())};
    } else {
        minDepth.text = metres(*c.minDepth);
        minDepth.red = c.minDepthRed();
        if (minDepth.red)
            minDepth.words =
                DiveTexts::tr("flacher hypoxisch: beim Aufstieg und an der Oberfläche unter %1 bar").arg(lowLimit());
    }
    rows.push_back(
        {DiveTexts::tr("min. Tiefe für mindestens %1 bar").arg(lowLimit()), minDepth, c.minDepth ? m : QString()});
    return rows;
}

} // namespace

QString DiveTexts::planTitle(core::DiveRigKind kind)
{
    return kind == core::DiveRigKind::Passive ? tr("Tauchgangsplanung (passive SCR)")
                                              : tr("Tauchgangsplanung (aktive SCR)");
}

QString DiveTexts::windowTitle(core::DiveRigKind kind) { return tr("Mixolant – %1").arg(planTitle(kind)); }

QString DiveTexts::rigSummary(const core::DivePlan& plan)
{
    const core::DiveRig& r = plan.rig;
    const QString gas = formatFixed(core::Extended(r.dosageO2Fraction) * 100, 1);
    if (r.kind == core::DiveRigKind::Passive)
        //: %1: dosage gas % O2, %2: K, %3: 1/r, %4: surface pressure in bar
        return tr("Dosiergas %1 % O2, K %2, Dump-Verhältnis 1/%3, Oberflächendruck %4 bar")
            .arg(gas, formatFixed(r.kquot, 0), formatFixed(core::Extended(1) / r.dumpRatio, 0),
                 formatFixed(r.surfacePressure, 3));
    return tr("Dosierung %1 l/min, Dosiergas %2 % O2, Oberflächendruck %3 bar")
        .arg(formatFixed(r.flow, 2), gas, formatFixed(r.surfacePressure, 0));
}

QString DiveTexts::segmentColumnName(core::SegmentColumn column)
{
    switch (column) {
    case core::SegmentColumn::Depth:
        return tr("Tiefe");
    case core::SegmentColumn::Minutes:
        return tr("Zeit");
    case core::SegmentColumn::ConsumptionMin:
        return tr("O2-Verbrauch min");
    case core::SegmentColumn::ConsumptionMax:
        return tr("O2-Verbrauch max");
    }
    return {};
}

QString DiveTexts::segmentColumnUnit(core::SegmentColumn column)
{
    switch (column) {
    case core::SegmentColumn::Depth:
        return tr("m");
    case core::SegmentColumn::Minutes:
        return tr("min");
    case core::SegmentColumn::ConsumptionMin:
    case core::SegmentColumn::ConsumptionMax:
        return tr("l/min");
    }
    return {};
}

QString DiveTexts::segmentColumnHeader(core::SegmentColumn column)
{
    switch (column) {
    case core::SegmentColumn::Depth:
        return tr("Tiefe, m");
    case core::SegmentColumn::Minutes:
        return tr("Zeit, min");
    case core::SegmentColumn::ConsumptionMin:
        //: Column header of the lowest O2 consumption, short
        return tr("O2 min, l/min");
    case core::SegmentColumn::ConsumptionMax:
        return tr("O2 max, l/min");
    }
    return {};
}

QString DiveTexts::settingName(core::DiveSetting s)
{
    switch (s) {
    case core::DiveSetting::DescentRate:
        return tr("Abstiegsrate");
    case core::DiveSetting::AscentRate:
        return tr("Aufstiegsrate");
    case core::DiveSetting::GfLow:
        return tr("GF low");
    case core::DiveSetting::GfHigh:
        return tr("GF high");
    case core::DiveSetting::BailoutGas:
        return tr("Bailout-Gas");
    case core::DiveSetting::BailoutCylinder:
        return tr("Bailout-Flasche");
    case core::DiveSetting::BailoutFill:
        return tr("Bailout-Fülldruck");
    case core::DiveSetting::BailoutReserve:
        return tr("Bailout-Reserve");
    case core::DiveSetting::BailoutSac:
        return tr("AMV auf Bailout");
    case core::DiveSetting::OwnFlow:
        return tr("Dosierung der eigenen Düse");
    case core::DiveSetting::OwnGas:
        return tr("Dosiergas");
    }
    return {};
}

QString DiveTexts::settingUnit(core::DiveSetting s)
{
    switch (s) {
    case core::DiveSetting::DescentRate:
    case core::DiveSetting::AscentRate:
        return tr("m/min");
    case core::DiveSetting::GfLow:
    case core::DiveSetting::GfHigh:
        return tr("%");
    case core::DiveSetting::BailoutGas:
    case core::DiveSetting::OwnGas:
        return tr("% O2");
    case core::DiveSetting::BailoutCylinder:
        return tr("l");
    case core::DiveSetting::BailoutFill:
    case core::DiveSetting::BailoutReserve:
        return tr("bar");
    case core::DiveSetting::BailoutSac:
    case core::DiveSetting::OwnFlow:
        return tr("l/min");
    }
    return {};
}

QString DiveTexts::settingToolTip(core::DiveSetting s)
{
    const QString typed = tr("Eine Zahl mit dem Dezimaltrennzeichen der Ländereinstellung.");
    QString what;
    switch (s) {
    case core::DiveSetting::DescentRate:
        what = tr("Abstiegsgeschwindigkeit in m/min, auch zwischen Segmenten nach unten.");
        break;
    case core::DiveSetting::AscentRate:
        what = tr("Aufstiegsgeschwindigkeit in m/min, auch zwischen Segmenten und Stopps nach oben.");
        break;
    case core::DiveSetting::GfLow:
        what = tr("Gradientenfaktor low in %: bestimmt den ersten Stopp.");
        break;
    case core::DiveSetting::GfHigh:
        what = tr("Gradientenfaktor high in %: gilt beim Auftauchen.");
        break;
    case core::DiveSetting::BailoutGas:
        what = tr("O2-Anteil des offenen Bailout-Gases in %, der Rest Stickstoff.");
        break;
    case core::DiveSetting::BailoutCylinder:
        what = tr("Wasservolumen der Bailout-Flasche in Litern; ihre Gastemperatur ist die der Dosiergasflasche.");
        break;
    case core::DiveSetting::BailoutFill:
        what = tr("Fülldruck der Bailout-Flasche in bar.");
        break;
    case core::DiveSetting::BailoutReserve:
        what = tr("Reservedruck der Bailout-Flasche in bar.");
        break;
    case core::DiveSetting::BailoutSac:
        what = tr("Atemminutenvolumen an der Oberfläche beim Atmen aus der Bailout-Flasche, l/min.");
        break;
    case core::DiveSetting::OwnFlow:
        what = tr("Konstante Dosierung der eigenen Düse in l/min freien Gases.");
        break;
    case core::DiveSetting::OwnGas:
        what = tr("O2-Anteil des eigenen Dosiergases in %.");
        break;
    }
    return what + QLatin1Char(' ') + typed;
}

QString DiveTexts::cellProblem(core::CellProblem problem)
{
    switch (problem) {
    case core::CellProblem::None:
        return {};
    case core::CellProblem::NoNumber:
        return tr("keine Zahl");
    case core::CellProblem::Negative:
        return tr("unter 0");
    case core::CellProblem::NotAboveZero:
        return tr("muss über 0 liegen");
    case core::CellProblem::AboveHundred:
        return tr("über 100 %");
    case core::CellProblem::TooDeep:
        return tr("tiefer als %1 m").arg(formatFixed(core::kMaxDiveDepth, 0));
    case core::CellProblem::RateOutOfRange:
        return tr("nicht %1 bis %2 m/min").arg(formatFixed(core::kMinDiveRate, 1), formatFixed(core::kMaxDiveRate, 0));
    case core::CellProblem::TooLong:
        return tr("länger als %1 min").arg(formatFixed(core::kMaxSegmentMinutes, 0));
    case core::CellProblem::MinAboveMax:
        return tr("über dem max. Verbrauch");
    case core::CellProblem::GfLowAboveHigh:
        return tr("über GF high");
    }
    return {};
}

QString DiveTexts::cellProblemSentence(const core::DiveCellProblem& p)
{
    if (p.cell.segment >= 0)
        //: %1: segment number, %2: column name, %3: the problem
        return tr("Segment %1, %2: %3")
            .arg(p.cell.segment + 1)
            .arg(segmentColumnName(p.cell.column), cellProblem(p.problem));
    return tr("%1: %2").arg(settingName(p.cell.setting), cellProblem(p.problem));
}

QStringList DiveTexts::runtimeColumns()
{
    return {tr("Phase"),      tr("Tiefe, m"),      tr("Dauer, min"), tr("Laufzeit, min"),
            tr("Loop-O2, %"), tr("Loop-pO2, bar"), tr("Ceiling, m")};
}

QString DiveTexts::notCurrent()
{
    return tr("Nicht aktuell: die Ergebnisse gehören nicht zu den Eingaben, solange eine Zelle keine gültige Zahl "
              "enthält.");
}

QString DiveTexts::calculatorNotCurrent(const QString& cause)
{
    //: Above the dive's results while the calculator's own are not current; %1 says why.
    return tr("Nicht aktuell: die Werte des Rechners gehören nicht zu seinen Eingaben (%1).").arg(cause);
}

QString DiveTexts::modelParagraph(const core::DivePlan& plan)
{
    const QString loop =
        plan.rig.kind == core::DiveRigKind::Passive
            ? tr("Das Kreislaufgas kommt aus dem Modell des passiven Rechners (K, Dump-Verhältnis, Dosiergas) in jeder "
                 "Tiefe; es hängt nicht vom Verbrauch ab.")
            : tr("Das Kreislaufgas kommt aus der konstanten Dosierung: für Dekompression und Hypoxie mit dem höchsten "
                 "Verbrauch (magerster Kreislauf), für Sauerstoffvergiftung, CNS und OTU mit dem niedrigsten "
                 "(reichster Kreislauf).");
    return tr("Stickstoff nach Bühlmann ZH-L16C (16 Kompartimente) mit Gradientenfaktoren %1/%2 %, letzter Stopp "
              "%3 m, Stopps in 3-m-Schritten. %4 Der Dosiergasbedarf gilt beim höchsten Verbrauch. Der Bailout ist "
              "ein offener Aufstieg vom ungünstigsten Segmentende mit dem Bailout-Gas nach denselben Regeln.")
        .arg(formatFixed(plan.gfLow, 0), formatFixed(plan.gfHigh, 0), formatFixed(plan.lastStop, 0), loop);
}

DiveView diveView(const core::DivePlan& plan, const std::variant<core::DiveResult, core::DiveRefusal>& result)
{
    DiveView view;
    view.rigCheck = rigCheckRows(plan);
    if (const auto* refusal = std::get_if<core::DiveRefusal>(&result)) {
        view.refusal = core::diveRefusalText(*refusal, plan); // as --compute says it
        return view;
    }
    const core::DiveResult& r = std::get<core::DiveResult>(result);
    for (const core::DivePhase& p : r.phases)
        view.phases.push_back(phaseRow(p));

    const QString min = DiveTexts::tr("min");
    auto& t = view.totals;
    t.push_back({DiveTexts::tr("Laufzeit"), {minutesText(r.runtime), false, {}}, min});
    t.push_back({DiveTexts::tr("Dekompressionszeit"), {formatFixed(r.decoMinutes, 0), false, {}}, min});
    t.push_back({DiveTexts::tr("Zeit bis zur Oberfläche"), {minutesText(r.timeToSurface), false, {}}, min});
    t.push_back({DiveTexts::tr("Stopps"), {stopsText(r.stops), false, {}}, QString()});
    for (std::size_t i = 0; i < r.noStopMinutes.size(); ++i) {
        const std::optional<int>& n = r.noStopMinutes[i];
        const QString caption = DiveTexts::tr("Nullzeit nach Segment %1").arg(int(i) + 1);
        // 0: not one whole minute more without a stop (at the limit, or in decompression already).
        if (!n)
            t.push_back({caption, {DiveTexts::tr("unbegrenzt"), false, {}}, QString()});
        else
            t.push_back({caption, {formatFixed(*n, 0), false, {}}, min});
    }
    if (r.cns.available()) {
        const bool red = core::isCnsRed(r.cns.value());
        t.push_back({DiveTexts::tr("CNS"),
                     {formatFixed(core::wholeUp(r.cns.value()), 0), red,
                      red ? DiveTexts::tr("ab %1 %: zu nah an der Grenze").arg(formatFixed(80, 0)) : QString()},
                     DiveTexts::tr("%")});
    } else {
        const QString why = unavailableWords(r.cns.reason());
        t.push_back({DiveTexts::tr("CNS"), {why, true, why}, QString()});
    }
    t.push_back({DiveTexts::tr("OTU"), {formatFixed(core::wholeUp(r.otu), 0), false, {}}, QString()});
    addGasRows(t, DiveTexts::tr("Dosiergas verbraucht"), r.dosageGasUsed, r.dosageGasUsable, &r.dosageGasLeft);
    const auto where = [](const core::Po2Where& w) {
        const QString words = po2Words(w.po2);
        return Shown{DiveTexts::tr("%1 bar in %2 m, Laufzeit %3 min")
                         .arg(po2Text(w.po2), metres(w.depth), minutesText(w.runtime)),
                     !words.isEmpty(), words};
    };
    t.push_back({DiveTexts::tr("niedrigster Loop-pO2"), where(r.lowestPo2), QString()});
    t.push_back({DiveTexts::tr("höchster Loop-pO2"), where(r.highestPo2), QString()});

    const core::DiveBailoutResult& b = r.bailout;
    auto& bo = view.bailout;
    bo.push_back({DiveTexts::tr("ungünstigster Punkt"),
                  {DiveTexts::tr("Ende von Segment %1").arg(b.fromSegment + 1), false, {}},
                  QString()});
    bo.push_back({DiveTexts::tr("Stopps"), {stopsText(b.stops), false, {}}, QString()});
    bo.push_back({DiveTexts::tr("Dauer bis zur Oberfläche"), {minutesText(b.minutes), false, {}}, min});
    bo.push_back({DiveTexts::tr("Laufzeit"), {minutesText(b.runtimeEnd), false, {}}, min});
    addGasRows(bo, DiveTexts::tr("Gas benötigt"), b.gasNeeded, b.usable, nullptr);
    const bool deepRed = core::po2Verdict(b.po2AtDepth) == core::Po2Verdict::AboveToxicLimit;
    bo.push_back({DiveTexts::tr("pO2 des Bailout-Gases dort"),
                  {po2Text(b.po2AtDepth), deepRed, deepRed ? po2Words(b.po2AtDepth) : QString()},
                  DiveTexts::tr("bar")});
    const bool surfaceRed = core::po2Verdict(b.po2AtSurface) == core::Po2Verdict::BelowHypoxiaLimit;
    bo.push_back({DiveTexts::tr("pO2 des Bailout-Gases an der Oberfläche"),
                  {po2Text(b.po2AtSurface), surfaceRed, surfaceRed ? po2Words(b.po2AtSurface) : QString()},
                  DiveTexts::tr("bar")});

    for (const core::DiveWarning& w : r.warnings)
        view.warnings << warningText(w, r);
    return view;
}

} // namespace dive
