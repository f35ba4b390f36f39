#include "dive/diveview.h"

#include "core/diveshown.h"
#include "core/numbertext.h"

namespace dive {

namespace {

QString qs(const std::string& text) { return QString::fromStdString(text); }

// The decimal separator in use, as the core takes it.
std::string separator() { return QString(core::decimalSeparator()).toStdString(); }

Shown shown(const core::u8::DiveShown& s) { return {qs(s.text), s.red, qs(s.words)}; }

std::vector<ShownRow> rows(const std::vector<core::u8::DiveShownRow>& from)
{
    std::vector<ShownRow> to;
    for (const core::u8::DiveShownRow& row : from)
        to.push_back({qs(row.caption), shown(row.value), qs(row.unit)});
    return to;
}

} // namespace

QString DiveTexts::planTitle(core::DiveRigKind kind) { return qs(core::u8::divetexts::planTitle(kind)); }
QString DiveTexts::windowTitle(core::DiveRigKind kind) { return qs(core::u8::divetexts::windowTitle(kind)); }
QString DiveTexts::rigSummary(const core::DivePlan& plan)
{
    return qs(core::u8::divetexts::rigSummary(plan, separator()));
}
QString DiveTexts::segmentColumnName(core::SegmentColumn c) { return qs(core::u8::divetexts::segmentColumnName(c)); }
QString DiveTexts::segmentColumnUnit(core::SegmentColumn c) { return qs(core::u8::divetexts::segmentColumnUnit(c)); }
QString DiveTexts::segmentColumnHeader(core::SegmentColumn c)
{
    return qs(core::u8::divetexts::segmentColumnHeader(c));
}
QString DiveTexts::settingName(core::DiveSetting s) { return qs(core::u8::divetexts::settingName(s)); }
QString DiveTexts::settingUnit(core::DiveSetting s) { return qs(core::u8::divetexts::settingUnit(s)); }
QString DiveTexts::settingToolTip(core::DiveSetting s) { return qs(core::u8::divetexts::settingToolTip(s)); }
QString DiveTexts::cellProblem(core::CellProblem problem)
{
    return qs(core::u8::divetexts::cellProblem(problem, separator()));
}
QString DiveTexts::cellProblemSentence(const core::DiveCellProblem& p)
{
    return qs(core::u8::divetexts::cellProblemSentence(p, separator()));
}
QStringList DiveTexts::runtimeColumns()
{
    QStringList columns;
    for (const std::string& column : core::u8::divetexts::runtimeColumns())
        columns << qs(column);
    return columns;
}
QString DiveTexts::notCurrent() { return qs(core::u8::divetexts::notCurrent()); }
QString DiveTexts::calculatorNotCurrent(const QString& cause)
{
    return qs(core::u8::divetexts::calculatorNotCurrent(cause.toStdString()));
}
QString DiveTexts::modelParagraph(const core::DivePlan& plan)
{
    return qs(core::u8::divetexts::modelParagraph(plan, separator()));
}

DiveView diveView(const core::u8::DiveView& from)
{
    DiveView view;
    view.rigCheck = rows(from.rigCheck);
    if (from.refusal)
        view.refusal = qs(*from.refusal);
    for (const core::u8::DivePhaseRow& p : from.phases)
        view.phases.push_back({qs(p.phase), shown(p.depth), shown(p.minutes), shown(p.runtime), shown(p.loopO2),
                               shown(p.po2), shown(p.ceiling)});
    view.totals = rows(from.totals);
    view.bailout = rows(from.bailout);
    for (const std::string& warning : from.warnings)
        view.warnings << qs(warning);
    return view;
}

DiveView diveView(const core::DivePlan& plan, const std::variant<core::DiveResult, core::DiveRefusal>& result)
{
    return diveView(core::u8::diveView(plan, result, separator()));
}

} // namespace dive
