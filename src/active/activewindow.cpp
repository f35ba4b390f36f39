#include "active/activewindow.h"

#include "active/activechartwindow.h"
#include "active/activewindowtexts.h"

#include "core/calculators.h"
#include "core/errors.h"
#include "core/extended.h"
#include "core/numbertext.h"
#include "core/supplysection.h"
#include "forms/application.h"
#include "forms/controltexts.h"
#include "forms/fonts.h"
#include "supply/dosagesupplysection.h"

#include <algorithm>
#include <initializer_list>

using core::formatFixed;
using core::localizedDecimal;
using forms::Face;
using forms::makeFont;
using forms::Style;

namespace {

QFont titleFont() { return makeFont(Face::Serif, 29); }
QFont subtitleFont() { return makeFont(Face::Serif, 19); }
QFont captionFont() { return makeFont(Face::SansSerif, 13); }
// The input values and the captions of the dosage.
QFont valueFont() { return makeFont(Face::SansSerif, 16, Style::Bold); }
QFont resultFont() { return makeFont(Face::SansSerif, 13, Style::Bold); }
QFont creditFont() { return makeFont(Face::SansSerif, 11, Style::Italic); }

} // namespace

ActiveWindow::ActiveWindow(QWidget* parent) : Form(parent)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Form1")); // the designed caption, a name rather than a text: not translated
    move(68, 545);
    // The client area of the 799 x 480 window, tall enough for the lower frame (791 x 472), with the
    // dosage-gas section below it.
    resize(791, 472 + supply::DosageSupplySection::kHeight + 12);
    createControls();
    forms::applyControlTexts(*this, ActiveWindowTexts::controls());
    wireEvents();
    setTabOrder();
    m_sliderInputs.front().slider()->setFocus();
}

void ActiveWindow::createControls()
{
    addCaption("Label1", 200, 0, 78, 33, titleFont(), tr("Mixolant für aktive SCR"))->setTextColor(forms::clBlue);
    addCaption("Label2", 224, 40, 50, 21, subtitleFont(), tr("(mit konstanter Massenstromdosierung)    "));
    const auto& inputs = core::activeDescription();
    for (const auto& row : inputs.sliders) {
        const core::Place& caption = row.place.caption;
        addCaption(row.place.captionLabel, caption.left, caption.top, caption.width, caption.height, captionFont(),
                   QString::fromStdString(row.captionText()));
    }
    addCaption("Label9", 32, 360, 55, 20, valueFont(), tr("Dosierung [l/min]:"));
    addCaption("Label10", 232, 360, 65, 20, valueFont(), tr(" %O2 Dosiergas [%]:"));
    for (const auto& row : inputs.sliders)
        m_sliderInputs.push_back(addSliderInput(row, valueFont()));
    m_eadCaption = addLabel("Label17", 64, 408, 48, 16, captionFont());
    m_eadAtMinConsumption = addLabel("Label18", 112, 408, 56, 16, resultFont());
    m_eadMinUnit = addLabel("Label19", 128, 408, 48, 16, captionFont());
    m_eadAtMaxConsumption = addLabel("Label20", 200, 408, 56, 16, resultFont());
    m_eadMaxUnit = addLabel("Label21", 232, 408, 48, 16, captionFont());
    auto* dosageFrame = add<forms::Bevel>("Bevel1", 24, 384, 433, 81);
    addCaption("Label22", 480, 424, 44, 13, creditFont(), forms::Application::creditLine());
    auto* inputFrame = add<forms::Bevel>("Bevel2", 32, 80, 705, 249);
    dosageFrame->lower();
    inputFrame->lower();
    // The EAD values stand close before their units; a longer value such as "-10" must not
    // disappear under the unit text.
    m_eadAtMinConsumption->raise();
    m_eadAtMaxConsumption->raise();

    bringSliderInputsForward();

    m_dosageFlow = addEdit("Edit13", 176, 360, 41, 24);
    m_dosageGasO2 = addEdit("Edit14", 400, 360, 41, 24);
    m_dosageFlow->setFont(resultFont());
    m_dosageGasO2->setFont(resultFont());
    // Results: selectable and copyable, but a typed number would stand beside results it does not match.
    m_dosageFlow->setReadOnly(true);
    m_dosageGasO2->setReadOnly(true);

    m_startValuesButton = addButton("Startwerte", 496, 352, 73, 57, tr("Startwerte"));
    m_closeButton = addButton("Beenden", 616, 352, 75, 57, tr("Beenden"));
    m_noActionButton = addButton("Button1", 728, 16, 49, 33, QStringLiteral("Button1")); // its name: not translated
    m_chartButton = addButton("Diagramm", 640, 16, 81, 33, tr("Diagramm"));

    m_supply = new supply::DosageSupplySection(core::Calculator::Active, 713, clientArea());
    m_supply->move(24, 476);
}

void ActiveWindow::wireEvents()
{
    // Every input's event goes to the state; what the widgets then show comes from it.
    const auto handing = [this](std::function<void()> operation, std::function<void()> thenShow = {}) {
        return fromUser(
            [this, operation = std::move(operation), thenShow = std::move(thenShow)](const std::string& separator) {
                m_state.setSeparator(separator);
                operation();
                showState(thenShow);
            });
    };
    for (const SliderInput& input : m_sliderInputs)
        input.handTo(m_state, handing);

    // The section's lists are no input of the calculator: they change the section alone.
    m_supply->setOnChange(announcing([this] {
        const auto& rows = core::supplyInputRows();
        for (std::size_t i = 0; i < rows.size(); ++i)
            m_state.setSectionListText(rows[i].key, m_supply->listText(i));
        m_supply->listChanged();
    }));

    m_startValuesButton->setOnClick(
        handing([this] { m_state.restoreStartValues(); }, [this] { showValueLabels(tr("m min   "), tr("m max ")); }));
    m_closeButton->setOnClick([this] { close(); });
    m_chartButton->setOnClick([this] { showChart(); });
    // m_noActionButton has no action.
}

void ActiveWindow::setTabOrder()
{
    std::vector<std::pair<int, QWidget*>> places{{18, m_dosageFlow},  {19, m_dosageGasO2},    {20, m_startValuesButton},
                                                 {21, m_closeButton}, {22, m_noActionButton}, {23, m_chartButton}};
    for (const SliderInput& input : m_sliderInputs)
        for (const auto& place : input.tabPlaces())
            places.push_back(place);
    Form::setTabOrder(std::move(places));
    m_supply->setTabOrderAfter(m_chartButton);
}

const ActiveWindow::SliderInput& ActiveWindow::sliderInput(const char* key) const
{
    return forms::inputWithKey(m_sliderInputs, key);
}

double ActiveWindow::depthRangeEnd() const { return m_state.depthRangeEnd(); }

std::vector<const QWidget*> ActiveWindow::resultControls() const
{
    // Each row from its caption to its last unit.
    QStringList names{"Label9", "Edit13", "Label10", "Edit14", "Label17", "Label18", "Label19", "Label20", "Label21"};
    for (const core::SupplyResultRow& row : core::supplyResultRows())
        for (const char* part : {"_caption", "", "_unit"})
            names << QString::fromLatin1(row.objectName) + QLatin1String(part);
    return controlsNamed(names);
}

// ---- Activation and the buttons ----------------------------------------------------------

void ActiveWindow::FormActivate()
{
    showCaptions();
    // Start values, start positions, the bound boxes' start texts, computed.
    m_state.setSeparator(QString(core::decimalSeparator()).toStdString());
    m_state.activate();
    showState();
    //: The units after the two EAD values, at the lowest and the highest O2 consumption; the blanks are
    //: part of the layout (the activation writes two blanks after "m", the start values one).
    showValueLabels(tr("m  min   "), tr("m  max "));
}

// The chart window is created on the first click and kept in m_chart, so later clicks bring the
// same window forward instead of opening another.
void ActiveWindow::showChart()
{
    if (!m_chart)
        m_chart = new ActiveChartWindow(*this);
    bringToFront(m_chart);
}

void ActiveWindow::showValueLabels(const QString& minUnit, const QString& maxUnit)
{
    // The EAD range as the start values write it: its numbers whole, its units after them.
    const core::ActiveScrModel& model = m_state.model();
    m_eadCaption->setCaption(tr("EAD : "));
    m_eadAtMinConsumption->setCaption(formatFixed(model.eadmin, 0));
    m_eadMinUnit->setCaption(minUnit);
    m_eadAtMaxConsumption->setCaption(formatFixed(model.eadmax, 0));
    m_eadMaxUnit->setCaption(maxUnit);
}

// ---- The state shown -----------------------------------------------------------------------

std::optional<QString> ActiveWindow::applyPlan(const core::Plan& plan)
{
    m_state.setSeparator(QString(core::decimalSeparator()).toStdString());
    if (const std::optional<std::string> refused = m_state.apply(plan))
        return QString::fromStdString(*refused);
    announcing([this] { showState(); })();
    return std::nullopt;
}

void ActiveWindow::showState(const std::function<void()>& thenShow)
{
    showingState([this, &thenShow] {
        for (const SliderInput& input : m_sliderInputs)
            input.show(m_state);
        const auto& rows = core::supplyInputRows();
        for (std::size_t i = 0; i < rows.size(); ++i)
            m_supply->showListText(i, m_state.sectionListText(rows[i].key));
        m_supply->readInputs();
        if (const std::exception_ptr& failure = m_state.computeFailure()) {
            try {
                std::rethrow_exception(failure);
            } catch (const core::Error& error) {
                showNotCurrent(core::notCurrentAfter(error));
            }
        } else if (!m_state.notCurrent()) {
            m_notCurrent.reset();
            showResults();
            m_supply->showFor(core::supplySource(m_state.shownModel()));
        }
        if (!m_state.failure() && thenShow)
            thenShow();
    });
    // The error box, shown by the dispatch point as for any handler's error.
    if (const std::exception_ptr& failure = m_state.failure())
        std::rethrow_exception(failure);
}

void ActiveWindow::showNotCurrent(const core::NotCurrent& reason)
{
    // The results keep their texts, but none reads as a current verdict or warning.
    m_notCurrent = reason;
    const QString words = reason.words();
    for (forms::Edit* result : {m_dosageFlow, m_dosageGasO2})
        result->setNotCurrent(true);
    for (forms::Label* result : {m_eadAtMinConsumption, m_eadAtMaxConsumption})
        result->setNotCurrent(true);
    for (QWidget* result :
         std::initializer_list<QWidget*>{m_dosageFlow, m_dosageGasO2, m_eadAtMinConsumption, m_eadAtMaxConsumption}) {
        forms::describe(*result, words);
        forms::warnInToolTip(*result, words);
    }
    m_supply->showNotCurrent(reason);
}

void ActiveWindow::showResults()
{
    using forms::Label;
    const core::ActiveResultsShown shown = core::showResults(m_state.shownModel());
    m_dosageFlow->setText(shown.dosageFlow.text);
    m_dosageFlow->setRed(shown.dosageFlow.red);
    m_dosageFlow->setNotCurrent(false);
    m_dosageGasO2->setText(shown.dosageGasO2.text);
    m_dosageGasO2->setRed(shown.dosageGasO2.red);
    m_dosageGasO2->setNotCurrent(false);
    m_eadAtMinConsumption->setCaption(shown.eadAtMinConsumption.text);
    m_eadAtMinConsumption->setColor(shown.eadAtMinConsumption.red ? Label::Color::Red : Label::Color::BtnFace);
    m_eadAtMinConsumption->setNotCurrent(false);
    m_eadAtMaxConsumption->setCaption(shown.eadAtMaxConsumption.text);
    m_eadAtMaxConsumption->setColor(shown.eadAtMaxConsumption.red ? Label::Color::Red : Label::Color::BtnFace);
    m_eadAtMaxConsumption->setNotCurrent(false);
    // What a red result or a placeholder (-1.0 l/min, -100 %, -10 m) stands for, in words.
    const auto explain = [](QWidget& result, const core::ShownResult& shown) {
        const QString words = ActiveWindowTexts::words(shown.concern);
        forms::describe(result, words);
        forms::warnInToolTip(result, words);
    };
    explain(*m_dosageFlow, shown.dosageFlow);
    explain(*m_dosageGasO2, shown.dosageGasO2);
    explain(*m_eadAtMinConsumption, shown.eadAtMinConsumption);
    explain(*m_eadAtMaxConsumption, shown.eadAtMaxConsumption);
    // A tolerated pO2 outside 0.16 to 1.6 bar is the loop's at one end of the plan: red as a result.
    const auto warnPo2 = [](Label& value, const core::ShownResult& po2) {
        value.setColor(po2.red ? Label::Color::Red : Label::Color::BtnFace);
        const QString words = ActiveWindowTexts::words(po2.concern, po2.text);
        forms::describe(value, words);
        forms::warnInToolTip(value, words);
    };
    warnPo2(*sliderInput("minPo2").value(), shown.loopPo2AtMinDepth);
    warnPo2(*sliderInput("maxPo2").value(), shown.loopPo2AtMaxDepth);
}
