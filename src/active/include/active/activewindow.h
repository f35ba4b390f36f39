#pragma once

#include "core/activescrmodel.h"
#include "core/calculatorstate.h"
#include "core/shownresults.h"
#include "forms/controls.h"
#include "forms/form.h"

#include <functional>
#include <optional>
#include <vector>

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

    const core::ActiveScrModel& model() const { return m_state.model(); }
    // What the user set, and what every input and result shows: the window renders it.
    const core::CalculatorState<core::ActiveScrModel>& state() const { return m_state; }

    // m: a chart of this calculator covers the depths from the surface to here, the larger of the
    // deepest maximum depth the slider allows and the maximum depth in the model.
    double depthRangeEnd() const;

    // A plan's inputs set into the state and shown, or why they do not compute (nothing changes then).
    std::optional<QString> applyPlan(const core::Plan& plan);

    // Why the results shown no longer belong to the inputs on screen; nothing while they do.
    const std::optional<core::NotCurrent>& notCurrent() const { return m_notCurrent; }
    // The results with their captions and units, those of the dosage-gas section too.
    std::vector<const QWidget*> resultControls() const override;

private:
    void createControls();
    void wireEvents();
    void setTabOrder();

    using SliderInput = forms::SliderInput<core::ActiveScrModel>;
    const SliderInput& sliderInput(const char* key) const;

    void FormActivate() override;
    void showChart();
    void showValueLabels(const QString& minUnit, const QString& maxUnit);
    // Writes the state into the widgets (and then `thenShow`, where the last operation did not
    // fail); the error that ended it then reaches the dispatch point.
    void showState(const std::function<void()>& thenShow = {});
    void showNotCurrent(const core::NotCurrent& reason);
    void showResults();

    core::CalculatorState<core::ActiveScrModel> m_state{core::activeDescription(), "."};
    std::optional<core::NotCurrent> m_notCurrent;
    ActiveChartWindow* m_chart = nullptr;

    // The inputs, in the order of the calculator's description: each slider with the boxes for its
    // lower and upper bound and the label of its value.
    std::vector<SliderInput> m_sliderInputs;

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
