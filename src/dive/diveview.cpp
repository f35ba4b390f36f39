/*
 * Passes the core's dive texts on to the Qt side, converting each returned std::string with qText.
 * The rig summary, the cell problems and the model paragraph also take the decimal separator,
 * which separator() asks for anew on every call, so nothing is cached here and a changed separator
 * shows in the next text. The methods keep no state and can be called in any order.
 */
#include "dive/diveview.h"

#include "core/diveshown.h"
#include "core/numbertext.h"

namespace dive {

namespace {

// The decimal separator in use, as the core takes it.
std::string separator() { return QString(core::decimalSeparator()).toStdString(); }

} // namespace

QString DiveTexts::planTitle(core::DiveRigKind kind) { return qText(core::u8::divetexts::planTitle(kind)); }
QString DiveTexts::windowTitle(core::DiveRigKind kind) { return qText(core::u8::divetexts::windowTitle(kind)); }
QString DiveTexts::rigSummary(const core::DivePlan& plan)
{
    return qText(core::u8::divetexts::rigSummary(plan, separator()));
}
QString DiveTexts::segmentColumnName(core::SegmentColumn c) { return qText(core::u8::divetexts::segmentColumnName(c)); }
QString DiveTexts::segmentColumnUnit(core::SegmentColumn c) { return qText(core::u8::divetexts::segmentColumnUnit(c)); }
QString DiveTexts::segmentColumnHeader(core::SegmentColumn c)
{
    return qText(core::u8::divetexts::segmentColumnHeader(c));
}
QString DiveTexts::settingName(core::DiveSetting s) { return qText(core::u8::divetexts::settingName(s)); }
QString DiveTexts::settingUnit(core::DiveSetting s) { return qText(core::u8::divetexts::settingUnit(s)); }
QString DiveTexts::settingToolTip(core::DiveSetting s) { return qText(core::u8::divetexts::settingToolTip(s)); }
QString DiveTexts::cellProblem(core::CellProblem problem)
{
    return qText(core::u8::divetexts::cellProblem(problem, separator()));
}
QString DiveTexts::cellProblemSentence(const core::DiveCellProblem& p)
{
    return qText(core::u8::divetexts::cellProblemSentence(p, separator()));
}
QStringList DiveTexts::runtimeColumns()
{
    QStringList columns;
    // The order is kept and matters: DiveWindow::showView() puts its cells under these headers by
    // index.
    for (const std::string& column : core::u8::divetexts::runtimeColumns())
        columns << qText(column);
    return columns;
}
QString DiveTexts::notCurrent() { return qText(core::u8::divetexts::notCurrent()); }
QString DiveTexts::calculatorNotCurrent(const QString& cause)
{
    // The cause travels the other way first, from QString to the core's std::string, and comes
    // back within the finished sentence.
    return qText(core::u8::divetexts::calculatorNotCurrent(cause.toStdString()));
}
QString DiveTexts::modelParagraph(const core::DivePlan& plan)
{
    return qText(core::u8::divetexts::modelParagraph(plan, separator()));
}

} // namespace dive
