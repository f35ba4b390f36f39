#pragma once

#include "core/passivescrmodel.h"
#include "core/shownresults.h"
#include "forms/controls.h"
#include "forms/form.h"
#include "passive/passivewindowtexts.h"

#include <functional>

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

    // What "Aktive SCR" does: the application shows the active-SCR calculator with it.
    void setOnOpenActive(std::function<void()> open) { m_openActive = std::move(open); }

private:
    void createControls();
    void wireEvents();
    void setTabOrder();

    void FormActivate() override;
    void showChart();
    void maxDepthChanged();
    void dumpRatioChanged();
    // Stores the slider's position in a model input, shows it in its value label, recomputes.
    void takeSliderInput(const core::SliderDescription<core::PassiveScrModel>& input, const forms::TrackBar& slider,
                         forms::Label& value);
    void readListInputs();
    void recomputeAndShow();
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
            QString text;
            QString words;
        };
        Kept m_kept[2];
        int m_next = 0;
    };

    core::PassiveScrModel m_model;
    const PassiveWindowTexts m_texts;
    Pio2Words m_pio2WordsAtMin;
    Pio2Words m_pio2WordsAtMax;
    std::function<void()> m_openActive;
    PassiveChartWindow* m_chart = nullptr;

    // The inputs: each slider with the boxes for its lower and upper bound and the label of its value.
    forms::TrackBar* m_minDepthSlider;
    forms::Edit* m_minDepthLowerBound;
    forms::Edit* m_minDepthUpperBound;
    forms::Label* m_minDepthValue;
    forms::TrackBar* m_maxDepthSlider;
    forms::Edit* m_maxDepthLowerBound;
    forms::Edit* m_maxDepthUpperBound;
    forms::Label* m_maxDepthValue;
    forms::TrackBar* m_kSlider;
    forms::Edit* m_kLowerBound;
    forms::Edit* m_kUpperBound;
    forms::Label* m_kValue;
    forms::TrackBar* m_dumpSlider; // 1/r
    forms::Edit* m_dumpLowerBound;
    forms::Edit* m_dumpUpperBound;
    forms::Label* m_dumpValue;
    forms::TrackBar* m_minConsumptionSlider; // tenths of l/min
    forms::Edit* m_minConsumptionLowerBound;
    forms::Edit* m_minConsumptionUpperBound;
    forms::Label* m_minConsumptionValue;
    forms::TrackBar* m_maxConsumptionSlider; // tenths of l/min
    forms::Edit* m_maxConsumptionLowerBound;
    forms::Edit* m_maxConsumptionUpperBound;
    forms::Label* m_maxConsumptionValue;
    forms::ComboBox* m_surfacePressureList;
    forms::ComboBox* m_dosageGasO2List;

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
