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

namespace shell {

namespace {

class Texts {
    Q_DECLARE_TR_FUNCTIONS(CalculatorBinding)
};

template <class T>
T& child(const QWidget& window, const char* name)
{
    T* found = window.findChild<T*>(QString::fromLatin1(name));
    if (!found)
        throw std::logic_error(std::string("the calculator window has no control named ") + name);
    return *found;
}

// The text a bound box gets for a bound in slider steps, as short as it reads: "3", "0,8".
QString boundText(qint32 steps, forms::Scale scale)
{
    if (scale == forms::Scale::Whole)
        return core::formatFixed(steps, 0);
    return core::formatFixed(core::Extended(steps) / 10, steps % 10 == 0 ? 0 : 1);
}

// Takes what the dispatch point would show in error boxes, for as long as it lives.
class ErrorCollector {
public:
    ErrorCollector() : m_previous(forms::setErrorSink([this](const QString& text) { m_errors << text; })) {}
    ~ErrorCollector() { forms::setErrorSink(std::move(m_previous)); }
    ErrorCollector(const ErrorCollector&) = delete;
    ErrorCollector& operator=(const ErrorCollector&) = delete;

    QStringList take() { return std::exchange(m_errors, {}); }

private:
    QStringList m_errors;
    forms::ErrorSink m_previous;
};

// Types a bound into its box. The box may already show the text while its slider has another
// bound (a bound typed there that would have crossed the other one was ignored); a leading blank
// reads the same and makes the text a change, so that the box's handler runs.
void enterBound(forms::Edit& box, const QString& text, bool boundIsSet)
{
    if (box.text() == text) {
        if (boundIsSet)
            return;
        box.setText(QLatin1Char(' ') + text);
    }
    box.setText(text);
}

const supply::DosageSupplySection& supplySection(const QWidget& window)
{
    return child<supply::DosageSupplySection>(window, "DosageSupply");
}

// Moves a slider as a user's drag does: it takes the position and notifies once, also where it
// already stood.
void drag(forms::TrackBar& slider, int position)
{
    if (slider.sliderPosition() != position)
        slider.setSliderPosition(position);
    else
        slider.triggerAction(QAbstractSlider::SliderMove);
}

} // namespace

QString CalculatorBinding::shownText(const char* objectName) const
{
    const QString name = QString::fromLatin1(objectName);
    if (const auto* label = window().findChild<QLabel*>(name))
        return label->text();
    if (const auto* edit = window().findChild<QLineEdit*>(name))
        return edit->text();
    return child<forms::ComboBox>(window(), objectName).text();
}

const core::SupplyInputs& CalculatorBinding::supplyInputs() const { return supplySection(window()).inputs(); }

QList<CalculatorBinding::ListRow> CalculatorBinding::allListRows() const
{
    QList<ListRow> rows = listRows();
    for (const core::SupplyInputRow& row : core::supplyInputRows())
        rows << ListRow{QLatin1String(row.key), row.list,
                        QCoreApplication::translate("core::DosageSupply", row.caption), QString::fromUtf8(row.unit)};
    return rows;
}

namespace {

// A plan's input by the key of its row; one it lacks (planProblem names it) as 0.
core::SliderInput sliderOf(const core::Plan& plan, const QString& key)
{
    const auto found = plan.sliders.find(key.toStdString());
    return found == plan.sliders.end() ? core::SliderInput() : found->second;
}

double numberOf(const core::Plan& plan, const QString& key)
{
    const auto found = plan.numbers.find(key.toStdString());
    return found == plan.numbers.end() ? 0 : found->second;
}

} // namespace

void CalculatorBinding::run(const core::Plan& plan) const
{
    // The states in between may not compute; their errors are not shown.
    ErrorCollector errors;
    forms::Form& window = this->window();
    // The lists first: every handler below reads them.
    for (const ListRow& row : allListRows())
        child<forms::ComboBox>(window, row.list)
            .setEditText(core::shortestNumberText(numberOf(plan, row.key), core::decimalSeparator()));

    const QList<SliderRow> rows = sliderRows();
    for (const SliderRow& row : rows) {
        auto& slider = child<forms::TrackBar>(window, row.slider);
        const core::SliderInput input = sliderOf(plan, row.key);
        const auto setLower = [&] {
            enterBound(child<forms::Edit>(window, row.lowerBound), boundText(input.min, row.scale),
                       slider.min() == input.min);
        };
        const auto setUpper = [&] {
            enterBound(child<forms::Edit>(window, row.upperBound), boundText(input.max, row.scale),
                       slider.max() == input.max);
        };
        // A bound that would cross the other one is ignored: the lower bound goes first unless it
        // lies above the present upper bound.
        if (input.min <= slider.max()) {
            setLower();
            setUpper();
        } else {
            setUpper();
            setLower();
        }
    }
    for (const SliderRow& row : rows)
        drag(child<forms::TrackBar>(window, row.slider), sliderOf(plan, row.key).value);
}

QString CalculatorBinding::problemComputing(const core::Plan& plan) const
{
    if (plan.calculator != calculator())
        return Texts::tr("Der Plan gehört zum anderen Rechner.");
    return checkedAndComputed(plan);
}

QString CalculatorBinding::checkedAndComputed(const core::Plan& plan) const
{
    const QString problem = planProblemText(plan);
    if (!problem.isEmpty())
        return problem;
    const QString error = computeError(plan);
    if (!error.isEmpty())
        return Texts::tr("Mit diesen Eingaben lässt sich nicht rechnen: %1").arg(error);
    return {};
}

std::variant<core::Plan, QString> CalculatorBinding::capture() const
{
    core::Plan plan;
    plan.calculator = calculator();
    plan.dive = m_dive;
    if (m_diveSource) {
        const auto dive = m_diveSource();
        if (const QString* problem = std::get_if<QString>(&dive))
            return *problem;
        plan.dive = std::get<core::PlanDive>(dive);
    }
    for (const SliderRow& row : sliderRows()) {
        const auto& slider = child<forms::TrackBar>(window(), row.slider);
        const std::optional<qint32> value = modelSteps(row.key);
        if (!value)
            return Texts::tr("%1 zeigt %2, keinen Wert, den der Schieberegler annehmen kann.")
                .arg(row.caption, shownText(row.valueLabel));
        plan.sliders[row.key.toStdString()] = {*value, slider.min(), slider.max()};
    }
    for (const ListRow& row : allListRows()) {
        try {
            plan.numbers[row.key.toStdString()] =
                core::storeDouble(core::parseDecimal(child<forms::ComboBox>(window(), row.list).text()));
        } catch (const core::Error& error) {
            return Texts::tr("%1: %2").arg(row.caption, forms::errorBoxText(error));
        }
    }
    const QString problem = checkedAndComputed(plan);
    if (!problem.isEmpty())
        return problem;
    if (!holdsResultsOf(plan))
        return Texts::tr("Die Ergebnisse auf dem Bildschirm gehören nicht zu den Eingaben, die er zeigt: die letzte "
                         "Rechnung ist fehlgeschlagen. Ändern Sie eine Eingabe, damit neu gerechnet wird.");
    return plan;
}

bool CalculatorBinding::showsPlan(const core::Plan& plan) const
{
    for (const SliderRow& row : sliderRows()) {
        const auto& slider = child<forms::TrackBar>(window(), row.slider);
        const core::SliderInput input = sliderOf(plan, row.key);
        if (slider.min() != input.min || slider.max() != input.max || slider.position() != input.value
            || modelSteps(row.key) != input.value)
            return false;
    }
    for (const ListRow& row : allListRows())
        if (child<forms::ComboBox>(window(), row.list).text()
            != core::shortestNumberText(numberOf(plan, row.key), core::decimalSeparator()))
            return false;
    return true;
}

bool CalculatorBinding::apply(const core::Plan& plan)
{
    const bool computes = computeError(plan).isEmpty();
    m_dive = plan.dive;
    run(plan);
    return computes && showsPlan(plan) && holdsResultsOf(plan);
}

std::variant<PlanSheet, QString> CalculatorBinding::sheet() const
{
    const auto captured = capture();
    if (const QString* problem = std::get_if<QString>(&captured))
        return *problem;
    const core::Plan& plan = std::get<core::Plan>(captured);

    PlanSheet sheet;
    sheet.program = Texts::tr("Mixolant %1").arg(QStringLiteral(MIXOLANT_VERSION));
    sheet.created = QDateTime::currentDateTime();
    sheet.credit = forms::Application::creditLine();
    fillSheet(sheet, plan);
    if (plan.dive && m_diveSheetSource)
        sheet.dive = m_diveSheetSource();
    return sheet;
}

} // namespace shell
