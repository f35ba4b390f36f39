#pragma once

#include "core/activescrmodel.h"
#include "forms/controls.h"
#include "forms/form.h"

class ActiveChartWindow;
namespace supply {
class DosageSupplySection;
}

// The active-SCR calculator: six sliders with their bound boxes, the dosage flow and gas, and
// the EAD range. "Startwerte" goes back to the start values, "Beenden" hides the window.
class ActiveWindow : public forms::Form {
    Q_OBJECT
public:
    explicit ActiveWindow(QWidget* parent = nullptr);

    const core::ActiveScrModel& model() const { return m_model; }

    // m: a chart of this calculator covers the depths from the surface to here, the larger of the
    // deepest maximum depth the slider allows and the maximum depth in the model.
    double depthRangeEnd() const;

private:
    void createControls();
    void wireEvents();
    void setTabOrder();

    void FormActivate() override;
    void restoreStartValues();
    void showChart();
    void setStartPositions();
    void setBoundTexts();
    void showValueLabels(const QString& minUnit, const QString& maxUnit);
    // Stores the slider's position in a model input, shows it in its value label, recomputes.
    void takeSliderInput(const core::SliderDescription<core::ActiveScrModel>& input, const forms::TrackBar& slider,
                         forms::Label& value);
    void recomputeAndShow();
    void showResults();

    core::ActiveScrModel m_model;
    ActiveChartWindow* m_chart = nullptr;

    // The inputs: each slider with the boxes for its lower and upper bound and the label of its value.
    forms::TrackBar* m_minDepthSlider;
    forms::Edit* m_minDepthLowerBound;
    forms::Edit* m_minDepthUpperBound;
    forms::Label* m_minDepthValue;
    forms::TrackBar* m_maxDepthSlider;
    forms::Edit* m_maxDepthLowerBound;
    forms::Edit* m_maxDepthUpperBound;
    forms::Label* m_maxDepthValue;
    forms::TrackBar* m_minConsumptionSlider; // tenths of l/min
    forms::Edit* m_minConsumptionLowerBound;
    forms::Edit* m_minConsumptionUpperBound;
    forms::Label* m_minConsumptionValue;
    forms::TrackBar* m_maxConsumptionSlider; // tenths of l/min
    forms::Edit* m_maxConsumptionLowerBound;
    forms::Edit* m_maxConsumptionUpperBound;
    forms::Label* m_maxConsumptionValue;
    forms::TrackBar* m_minPo2Slider; // tenths of a bar
    forms::Edit* m_minPo2LowerBound;
    forms::Edit* m_minPo2UpperBound;
    forms::Label* m_minPo2Value;
    forms::TrackBar* m_maxPo2Slider; // tenths of a bar
    forms::Edit* m_maxPo2LowerBound;
    forms::Edit* m_maxPo2UpperBound;
    forms::Label* m_maxPo2Value;

    // The results: the dosage in two read-only boxes, the EAD range with its units.
    forms::Edit* m_dosageFlow;  // l/min
    forms::Edit* m_dosageGasO2; // %
    forms::Label* m_eadCaption;
    forms::Label* m_eadAtMinConsumption;
    forms::Label* m_eadMinUnit;
    forms::Label* m_eadAtMaxConsumption;
    forms::Label* m_eadMaxUnit;

    forms::Button* m_startValuesButton;
    forms::Button* m_closeButton;
    forms::Button* m_noActionButton;
    forms::Button* m_chartButton;

    // Below the calculator: the dosage gas's supply and the planned dive time.
    supply::DosageSupplySection* m_supply;
};
