#include "active/activewindow.h"

#include "active/activechartwindow.h"
#include "active/activewindowtexts.h"

#include "core/calculators.h"
#include "core/extended.h"
#include "core/numbertext.h"
#include "forms/application.h"
#include "forms/controltexts.h"
#include "forms/fonts.h"
#include "supply/dosagesupplysection.h"

#include <algorithm>

using core::formatFixed;
using core::localizedDecimal;
using forms::Bound;
using forms::Face;
using forms::makeFont;
using forms::Scale;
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
    m_minDepthSlider->setFocus();
}

void ActiveWindow::createControls()
{
    addCaption("Label1", 200, 0, 78, 33, titleFont(), tr("Mixolant für aktive SCR"))->setTextColor(forms::clBlue);
    addCaption("Label2", 224, 40, 50, 21, subtitleFont(), tr("(mit konstanter Massenstromdosierung)    "));
    addCaption("Label3", 72, 88, 41, 16, captionFont(), tr("min. Einsatztiefe [m]:"));
    addCaption("Label4", 488, 88, 41, 16, captionFont(), tr("max. Einsatztiefe [m]:"));
    addCaption("Label5", 72, 176, 41, 16, captionFont(), tr("min. O2 Verbrauch [l/min]:"));
    addCaption("Label6", 488, 176, 41, 16, captionFont(), tr("max. O2 Verbrauch [l/min]:"));
    addCaption("Label7", 72, 264, 41, 16, captionFont(), tr("min. tolerierter pO2 [bar]:"));
    addCaption("Label8", 496, 264, 41, 16, captionFont(), tr("max. tolerierter pO2 [bar]:"));
    addCaption("Label9", 32, 360, 55, 20, valueFont(), tr("Dosierung [l/min]:"));
    addCaption("Label10", 232, 360, 65, 20, valueFont(), tr(" %O2 Dosiergas [%]:"));
    m_minDepthValue = addLabel("Label11", 208, 88, 65, 20, valueFont());
    m_maxDepthValue = addLabel("Label12", 624, 88, 65, 20, valueFont());
    m_minConsumptionValue = addLabel("Label13", 232, 176, 65, 20, valueFont());
    m_maxConsumptionValue = addLabel("Label14", 656, 176, 65, 20, valueFont());
    m_minPo2Value = addLabel("Label15", 232, 264, 65, 20, valueFont());
    m_maxPo2Value = addLabel("Label16", 656, 264, 65, 20, valueFont());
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

    m_minDepthSlider = addTrackBar("Tmin", 64, 112, 209, 33, 0, 20, 0);
    m_maxDepthSlider = addTrackBar("Tmax", 480, 112, 209, 33, 6, 40, 6);
    m_minConsumptionSlider = addTrackBar("overmin", 64, 200, 209, 33, 0, 10, 0);
    m_maxConsumptionSlider = addTrackBar("overmax", 480, 200, 209, 33, 0, 20, 0);
    m_minPo2Slider = addTrackBar("pomin", 64, 288, 209, 33, 0, 10, 0);
    m_maxPo2Slider = addTrackBar("pomax", 480, 288, 209, 33, 0, 16, 0);

    m_minDepthLowerBound = addEdit("Tmin_l", 40, 112);
    m_minDepthUpperBound = addEdit("Tmin_h", 272, 112);
    m_maxDepthLowerBound = addEdit("Tmax_l", 456, 112);
    m_maxDepthUpperBound = addEdit("Tmax_h", 688, 112);
    m_minConsumptionLowerBound = addEdit("overmi_l", 40, 200);
    m_minConsumptionUpperBound = addEdit("overmi_h", 272, 200);
    m_maxConsumptionLowerBound = addEdit("overma_l", 456, 200);
    m_maxConsumptionUpperBound = addEdit("overma_h", 688, 200);
    m_minPo2LowerBound = addEdit("pomi_l", 40, 288);
    m_minPo2UpperBound = addEdit("pomi_h", 272, 288);
    m_maxPo2LowerBound = addEdit("poma_l", 456, 288);
    m_maxPo2UpperBound = addEdit("poma_h", 688, 288);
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
    const auto& inputs = core::activeDescription();
    const auto input = [this, &inputs](const char* key, forms::TrackBar* slider, forms::Label* value) {
        const auto& row = inputs.slider(key);
        slider->setOnChange(announcing([this, &row, slider, value] { takeSliderInput(row, *slider, *value); }));
    };
    input("minDepth", m_minDepthSlider, m_minDepthValue);
    input("maxDepth", m_maxDepthSlider, m_maxDepthValue);
    input("minO2Consumption", m_minConsumptionSlider, m_minConsumptionValue);
    input("maxO2Consumption", m_maxConsumptionSlider, m_maxConsumptionValue);
    input("minPo2", m_minPo2Slider, m_minPo2Value);
    input("maxPo2", m_maxPo2Slider, m_maxPo2Value);

    bindBoundBox(m_minDepthLowerBound, m_minDepthSlider, Bound::Min, Scale::Whole);
    bindBoundBox(m_minDepthUpperBound, m_minDepthSlider, Bound::Max, Scale::Whole);
    bindBoundBox(m_maxDepthLowerBound, m_maxDepthSlider, Bound::Min, Scale::Whole);
    bindBoundBox(m_maxDepthUpperBound, m_maxDepthSlider, Bound::Max, Scale::Whole);
    bindBoundBox(m_minConsumptionLowerBound, m_minConsumptionSlider, Bound::Min, Scale::Tenths);
    bindBoundBox(m_minConsumptionUpperBound, m_minConsumptionSlider, Bound::Max, Scale::Tenths);
    bindBoundBox(m_maxConsumptionLowerBound, m_maxConsumptionSlider, Bound::Min, Scale::Tenths);
    bindBoundBox(m_maxConsumptionUpperBound, m_maxConsumptionSlider, Bound::Max, Scale::Tenths);
    bindBoundBox(m_minPo2LowerBound, m_minPo2Slider, Bound::Min, Scale::Tenths);
    bindBoundBox(m_minPo2UpperBound, m_minPo2Slider, Bound::Max, Scale::Tenths);
    bindBoundBox(m_maxPo2LowerBound, m_maxPo2Slider, Bound::Min, Scale::Tenths);
    bindBoundBox(m_maxPo2UpperBound, m_maxPo2Slider, Bound::Max, Scale::Tenths);

    m_supply->setOnChange(announcing([this] { recomputeAndShow(); }));

    m_startValuesButton->setOnClick(announcing([this] { restoreStartValues(); }));
    m_closeButton->setOnClick([this] { close(); });
    m_chartButton->setOnClick([this] { showChart(); });
    // m_noActionButton has no action.
}

void ActiveWindow::setTabOrder()
{
    Form::setTabOrder({m_minDepthSlider,
                       m_maxDepthSlider,
                       m_minConsumptionSlider,
                       m_maxConsumptionSlider,
                       m_minPo2Slider,
                       m_maxPo2Slider,
                       m_minDepthLowerBound,
                       m_minDepthUpperBound,
                       m_maxDepthLowerBound,
                       m_maxDepthUpperBound,
                       m_minConsumptionLowerBound,
                       m_minConsumptionUpperBound,
                       m_maxConsumptionLowerBound,
                       m_maxConsumptionUpperBound,
                       m_minPo2LowerBound,
                       m_minPo2UpperBound,
                       m_maxPo2LowerBound,
                       m_maxPo2UpperBound,
                       m_dosageFlow,
                       m_dosageGasO2,
                       m_startValuesButton,
                       m_closeButton,
                       m_noActionButton,
                       m_chartButton});
    m_supply->setTabOrderAfter(m_chartButton);
}

double ActiveWindow::depthRangeEnd() const { return std::max<double>(m_maxDepthSlider->max(), m_model.tmax); }

// ---- Activation and the buttons ----------------------------------------------------------

void ActiveWindow::FormActivate()
{
    showCaptions();
    core::ResetToStartValues(m_model);
    setStartPositions();
    setBoundTexts();
    //: The units after the two EAD values, at the lowest and the highest O2 consumption; the blanks are
    //: part of the layout (the activation writes two blanks after "m", the start values one).
    showValueLabels(tr("m  min   "), tr("m  max "));
}

void ActiveWindow::restoreStartValues()
{
    core::ResetToStartValues(m_model);
    m_supply->restoreStartValues();
    recomputeAndShow();
    setStartPositions();
    setBoundTexts();
    showValueLabels(tr("m min   "), tr("m max "));
}

void ActiveWindow::showChart()
{
    if (!m_chart)
        m_chart = new ActiveChartWindow(*this);
    bringToFront(m_chart);
}

void ActiveWindow::setStartPositions()
{
    // Each position is clamped into the range the slider has now, before the bound texts.
    const auto& inputs = core::activeDescription();
    m_minDepthSlider->setPosition(inputs.slider("minDepth").start);
    m_maxDepthSlider->setPosition(inputs.slider("maxDepth").start);
    m_minConsumptionSlider->setPosition(inputs.slider("minO2Consumption").start);
    m_maxConsumptionSlider->setPosition(inputs.slider("maxO2Consumption").start);
    m_minPo2Slider->setPosition(inputs.slider("minPo2").start);
    m_maxPo2Slider->setPosition(inputs.slider("maxPo2").start);
}

void ActiveWindow::setBoundTexts()
{
    const auto& inputs = core::activeDescription();
    const auto boundTexts = [&](const char* key, forms::Edit* lower, forms::Edit* upper) {
        forms::writeStartBounds(inputs.slider(key), lower, upper);
    };
    boundTexts("minDepth", m_minDepthLowerBound, m_minDepthUpperBound);
    boundTexts("maxDepth", m_maxDepthLowerBound, m_maxDepthUpperBound);
    boundTexts("minO2Consumption", m_minConsumptionLowerBound, m_minConsumptionUpperBound);
    boundTexts("maxO2Consumption", m_maxConsumptionLowerBound, m_maxConsumptionUpperBound);
    boundTexts("minPo2", m_minPo2LowerBound, m_minPo2UpperBound);
    boundTexts("maxPo2", m_maxPo2LowerBound, m_maxPo2UpperBound);
}

void ActiveWindow::showValueLabels(const QString& minUnit, const QString& maxUnit)
{
    m_minDepthValue->setCaption(formatFixed(m_model.tmin, 0));
    m_maxDepthValue->setCaption(formatFixed(m_model.tmax, 0));
    m_minConsumptionValue->setCaption(formatFixed(m_model.vo2min, 1));
    m_maxConsumptionValue->setCaption(formatFixed(m_model.vo2max, 1));
    m_minPo2Value->setCaption(formatFixed(m_model.po2min, 1));
    m_maxPo2Value->setCaption(formatFixed(m_model.po2max, 1));
    m_eadCaption->setCaption(tr("EAD : "));
    m_eadAtMinConsumption->setCaption(formatFixed(m_model.eadmin, 0));
    m_eadMinUnit->setCaption(minUnit);
    m_eadAtMaxConsumption->setCaption(formatFixed(m_model.eadmax, 0));
    m_eadMaxUnit->setCaption(maxUnit);
}

// ---- Slider handlers ---------------------------------------------------------------------

void ActiveWindow::takeSliderInput(const core::SliderDescription<core::ActiveScrModel>& input,
                                   const forms::TrackBar& slider, forms::Label& value)
{
    m_model.*input.field = core::inputFromPosition(slider.position(), input.reading);
    value.setCaption(formatFixed(m_model.*input.field, input.valueDecimals));
    recomputeAndShow();
}

void ActiveWindow::recomputeAndShow()
{
    m_supply->readInputs();
    core::Recompute(m_model);
    showResults();
    m_supply->showFor(core::supplySource(m_model));
}

void ActiveWindow::showResults()
{
    using forms::Label;
    const core::ActiveResultsShown shown = core::showResults(m_model);
    m_dosageFlow->setText(shown.dosageFlow.text);
    m_dosageFlow->setRed(shown.dosageFlow.red);
    m_dosageGasO2->setText(shown.dosageGasO2.text);
    m_dosageGasO2->setRed(shown.dosageGasO2.red);
    m_eadAtMinConsumption->setCaption(shown.eadAtMinConsumption.text);
    m_eadAtMinConsumption->setColor(shown.eadAtMinConsumption.red ? Label::Color::Red : Label::Color::BtnFace);
    m_eadAtMaxConsumption->setCaption(shown.eadAtMaxConsumption.text);
    m_eadAtMaxConsumption->setColor(shown.eadAtMaxConsumption.red ? Label::Color::Red : Label::Color::BtnFace);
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
}
