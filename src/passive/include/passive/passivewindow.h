#pragma once

#include "core/passivescrmodel.h"
#include "core/shownresults.h"
#include "forms/controls.h"
#include "forms/form.h"
#include "passive/passivewindowtexts.h"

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

    const core::PassiveScrModel& model() const { return m_model; }

    // m: a chart of this calculator covers the depths from the surface to here, the larger of the
    // deepest maximum depth the slider allows and the maximum depth in the model.
    double depthRangeEnd() const;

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
    void maxDepthChanged();
    void dumpRatioChanged();
    // Stores the slider's position in its model input, shows it in its value label, recomputes.
    void takeSliderInput(const SliderInput& input);
    // A handler that recomputes: announced, and a failure marks the results not current.
    std::function<void()> recomputing(std::function<void()> handler);
    void readListInputs();
    void recomputeAndShow();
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

    core::PassiveScrModel m_model;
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
