/*
 * Moves plans between a calculator window and the rest of the program: checks a plan, applies it,
 * captures the window's state as a plan and builds the sheet from it. The steps that depend on the
 * model are left to calls such as computeError(), applyInputs(), stateToSave() and fillSheet().
 * Problems travel as text, where an empty string or the other variant alternative means success.
 */
#include "shell/calculatorbinding.h"

#include "core/errors.h"
#include "core/numbertext.h"
#include "core/supplysection.h"
#include "forms/application.h"
#include "forms/controls.h"
#include "forms/dispatch.h"
#include "forms/form.h"
#include "shell/planfileio.h"
#include "supply/dosagesupplysection.h"

#include <QCoreApplication>
#include <QLabel>

#include <stdexcept>
#include <utility>

namespace shell {

namespace {

class Texts {
    Q_DECLARE_TR_FUNCTIONS(CalculatorBinding)
};

// A missing control is a programming error, so it throws instead of returning null, and callers
// may use the reference unchecked.
template <class T>
T& child(const QWidget& window, const char* name)
{
    T* found = window.findChild<T*>(QString::fromLatin1(name));
    if (!found)
        throw std::logic_error(std::string("the calculator window has no control named ") + name);
    return *found;
}

} // namespace

// Tries a label, then a line edit, then a combo box. Only the last lookup throws, so a name that
// fits none of the three ends in std::logic_error.
QString CalculatorBinding::shownText(const char* objectName) const
{
    const QString name = QString::fromLatin1(objectName);
    if (const auto* label = window().findChild<QLabel*>(name))
        return label->text();
    if (const auto* edit = window().findChild<QLineEdit*>(name))
        return edit->text();
    return child<forms::ComboBox>(window(), objectName).text();
}

QString CalculatorBinding::problemComputing(const core::Plan& plan) const
{
    if (plan.calculator != calculator())
        return Texts::tr("Der Plan gehört zum anderen Rechner.");
    return checkedAndComputed(plan);
}

// The plan's own problems are told first; computeError() runs only on a plan that passed that
// check.
QString CalculatorBinding::checkedAndComputed(const core::Plan& plan) const
{
    const QString problem = planProblemText(plan);
    if (!problem.isEmpty())
        return problem;
    const QString error = computeError(plan);
    if (!error.isEmpty())
        return QString::fromStdString(core::planNotComputingText(error.toStdString()));
    return {};
}

std::variant<core::Plan, QString> CalculatorBinding::capture() const
{
    // The dive kept by apply() is the fallback: where a dive source is set, its answer replaces
    // it, and its problem text ends the capture.
    std::optional<core::PlanDive> dive = m_dive;
    if (m_diveSource) {
        const auto source = m_diveSource();
        if (const QString* problem = std::get_if<QString>(&source))
            return *problem;
        dive = std::get<core::PlanDive>(source);
    }
    auto toSave = stateToSave(std::move(dive));
    if (const std::string* problem = std::get_if<std::string>(&toSave))
        return QString::fromStdString(*problem);
    return std::get<core::Plan>(std::move(toSave));
}

// When the inputs are refused, the dive kept from before stays as it was.
bool CalculatorBinding::apply(const core::Plan& plan)
{
    if (applyInputs(plan))
        return false;
    m_dive = plan.dive;
    return true;
}

std::variant<PlanSheet, QString> CalculatorBinding::sheet() const
{
    // Going through capture() means that a state which cannot be captured gives no sheet either,
    // but the same problem text.
    const auto captured = capture();
    if (const QString* problem = std::get_if<QString>(&captured))
        return *problem;
    const core::Plan& plan = std::get<core::Plan>(captured);

    PlanSheet sheet;
    sheet.program = Texts::tr("Mixolant %1").arg(QStringLiteral(MIXOLANT_VERSION));
    sheet.created = QDateTime::currentDateTime();
    sheet.credit = forms::Application::creditLine();
    fillSheet(sheet);
    if (plan.dive && m_diveSheetSource)
        sheet.dive = m_diveSheetSource();
    return sheet;
}

} // namespace shell
