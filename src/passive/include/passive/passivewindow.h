#pragma once

#include "core/calculatorstate.h"
#include "core/passivescrmodel.h"
#include "core/shownresults.h"
#include "forms/controls.h"
#include "forms/form.h"
#include "passive/passivewindowtexts.h"

#include <array>
#include <exception>
#include <functional>
#include <optional>
#include <vector>

class PassiveChartWindow;
namespace supply {
class DosageSupplySection;
}

// The main window: the passive-SCR calculator. Every slider or list change stores its input,
// recomputes all results and writes them; every bound box sets one bound of its slider.
class PassiveWindow : public forms::Form {
    Q_OBJECT
public:
    explicit PassiveWindow(QWidget* parent = nullptr);

    const core::PassiveScrModel& model() const { return m_state.model(); }
    // What the user set, and what every input and result shows: the window renders it.
    const core::CalculatorState<core::PassiveScrModel>& state() const { return m_state; }

    // m: a chart of this calculator covers the depths from the surface to here, the larger of the
    // deepest maximum depth the slider allows and the maximum depth in the model.
    double depthRangeEnd() const;

    // A plan's inputs set into the state and shown, or why they do not compute (nothing changes then).
    std::optional<QString> applyPlan(const core::Plan& plan);

    // Why the results shown no longer belong to the inputs on screen; nothing while they do.
    const std::optional<core::NotCurrent>& notCurrent() const { return m_notCurrent; }
    // The results with their captions and units, those of the dosage-gas section too.
    std::vector<const QWidget*> resultControls() const override;

    // What "Aktive SCR" does: the application shows the active-SCR calculator with it.
    void setOnOpenActive(std::function<void()> open) { m_openActive = std::move(open); }

private:
    void createControls();
    void wireEvents();
    void setTabOrder();

    using SliderInput = forms::SliderInput<core::PassiveScrModel>;
    const SliderInput& sliderInput(const char* key) const;

    void FormActivate() override;
    void showChart();
    // Writes the state into the widgets; the error that ended the last operation then reaches the
    // dispatch point.
    void showState();
    core::NotCurrent notCurrentAfter(const std::exception_ptr& failure) const;
    void showNotCurrent(const core::NotCurrent& reason);
    void showResults();
    void showResult(forms::Label& label, const core::ShownResult& shown, const QString& words);

    // The words of a pO2 result, made anew only when what they say changes.
    class Pio2Words {
    public:
        const QString& of(const PassiveWindowTexts& texts, const core::ShownResult& shown, double value, int decimals);

    private:
        struct Kept {
            bool valid = false;
            core::Concern concern = core::Concern::None;
            double value = 0; // bar, beyond a limit; 0 otherwise
            QChar separator;
            QString words;
        };
        Kept m_kept[2];
        int m_next = 0;
    };

    core::CalculatorState<core::PassiveScrModel> m_state{core::passiveDescription(), "."};
    core::PassiveResultsMemo m_shownResults;
    std::optional<core::NotCurrent> m_notCurrent;
    const PassiveWindowTexts m_texts;
    Pio2Words m_pio2WordsAtMin;
    Pio2Words m_pio2WordsAtMax;
    std::function<void()> m_openActive;
    PassiveChartWindow* m_chart = nullptr;

    // The inputs, in the order of the calculator's description: each slider with the boxes for its
    // lower and upper bound and the label of its value (the dump ratio's shows 1/r).
    std::vector<SliderInput> m_sliderInputs;
    forms::ComboBox* m_surfacePressureList;
    forms::ComboBox* m_dosageGasO2List;
    std::optional<std::string> m_shownListTexts[2]; // the texts last shown in the two lists
    forms::Label* m_surfacePressureCaption;
    forms::Label* m_dosageGasO2Caption;

    // The results
    forms::Label* m_pio2AtMinDepth;
    forms::Label* m_pio2AtMaxDepth;
    forms::Label* m_fio2AtMinDepth;
    forms::Label* m_fio2AtMaxDepth;
    forms::Label* m_dosageAtMinDepth;
    forms::Label* m_dosageAtMaxDepth;

    forms::Button* m_endButton;
    forms::Button* m_activeScrButton;
    forms::Button* m_chartButton;

    // Below the calculator: the dosage gas's supply and the planned dive time.
    supply::DosageSupplySection* m_supply;
};
