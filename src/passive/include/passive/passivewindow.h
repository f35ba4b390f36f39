#pragma once

#include "forms/controls.h"
#include "forms/form.h"
#include "core/passivescrmodel.h"

#include <functional>

// The main window: the passive-SCR calculator. Every slider or list change stores its input,
// recomputes all results and writes them; every bound box sets one bound of its slider.
class PassiveWindow : public forms::Form {
    Q_OBJECT
public:
    explicit PassiveWindow(QWidget* parent = nullptr);

    const PassiveScrModel& model() const { return m_model; }

    // What "Aktive SCR" does: the application shows the active-SCR calculator with it.
    void setOnOpenActive(std::function<void()> open) { m_openActive = std::move(open); }


    // Sliders
    forms::TrackBar* Tmin;
    forms::TrackBar* Tmax;
    forms::TrackBar* Kquot_trackbar;
    forms::TrackBar* r_trackbar;
    forms::TrackBar* overmin;
    forms::TrackBar* overmax;
    // Bound boxes
    forms::Edit* Tmin_l;
    forms::Edit* Tmin_h;
    forms::Edit* Tmax_l;
    forms::Edit* Tmax_h;
    forms::Edit* kquot_trackbar_l;
    forms::Edit* kquot_trackbar_h;
    forms::Edit* r_trackbar_l;
    forms::Edit* r_trackbar_h;
    forms::Edit* overmi_l;
    forms::Edit* overmi_h;
    forms::Edit* overma_l;
    forms::Edit* overma_h;
    // Lists
    forms::ComboBox* pamb_box;
    forms::ComboBox* fo2dosi_box;
    // Buttons and frames
    forms::Button* Button1;
    forms::Button* AktiveScr;
    forms::Button* Diagramm;
    forms::Bevel* Bevel1;
    forms::Bevel* Bevel3;
    // Labels
    forms::Label *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label7, *Label8, *Label9;
    forms::Label *Label10, *Label11, *Label12, *Label13, *Label14, *Label15, *Label16, *Label17;
    forms::Label *Label18, *Label19, *Label20, *Label21, *Label22, *Label23, *Label24, *Label25;
    forms::Label *Label26, *Label27, *Label28, *Label29, *Label30, *Label31, *Label32, *Label33;
    forms::Label *Label34, *Label35, *Label36, *Label37, *Label38, *Label39, *Label40, *Label41;
    forms::Label *Label42, *Label43, *Label44, *Label45;

    // Handlers
    void FormActivate() override;
    void Button1Click();
    void AktiveScrClick();
    void DiagrammClick();
    void TminChange();
    void TmaxChange();
    void Kquot_trackbarChange();
    void r_trackbarChange();
    void overminChange();
    void overmaxChange();
    void fo2dosi_boxChange();
    void pamb_boxChange();
    void Tmin_lChange();
    void Tmin_hChange();
    void Tmax_lChange();
    void Tmax_hChange();
    void Kquot_trackbar_lChange();
    void Kquot_trackbar_hChange();
    void r_trackbar_lChange();
    void r_trackbar_hChange();
    void overmi_lChange();
    void overmi_hChange();
    void overma_lChange();
    void overma_hChange();

signals:
    // After every recompute handler, also one that failed part way: the model may have changed.
    void modelChanged();

private:
    // Runs a recompute handler and then announces the model change, however the handler ends.
    std::function<void()> announcing(void (PassiveWindow::*handler)());

    void createControls();
    void wireEvents();
    void setTabOrder();
    void ReadComboInputs();
    void RecomputeAndShow();
    void ShowResults();

    PassiveScrModel m_model;
    std::function<void()> m_openActive;
    class PassiveChartWindow* m_chart = nullptr;
};
