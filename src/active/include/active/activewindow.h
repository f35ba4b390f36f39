#pragma once

#include "core/activescrmodel.h"
#include "forms/controls.h"
#include "forms/form.h"

// The active-SCR calculator: six sliders with their bound boxes, the dosage flow and gas, and
// the EAD range. "Startwerte" goes back to the start values, "Beenden" hides the window.
class ActiveWindow : public forms::Form {
    Q_OBJECT
public:
    explicit ActiveWindow(QWidget* parent = nullptr);

    const ActiveScrModel& model() const { return m_model; }

    forms::Label *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label7, *Label8, *Label9, *Label10;
    forms::Label *Label11, *Label12, *Label13, *Label14, *Label15, *Label16, *Label17, *Label18, *Label19;
    forms::Label *Label20, *Label21, *Label22;
    forms::Bevel* Bevel1;
    forms::Bevel* Bevel2;
    forms::TrackBar* Tmin;
    forms::TrackBar* Tmax;
    forms::TrackBar* overmin;
    forms::TrackBar* overmax;
    forms::TrackBar* pomin;
    forms::TrackBar* pomax;
    forms::Edit *Tmin_l, *Tmin_h, *Tmax_l, *Tmax_h, *overmi_l, *overmi_h, *overma_l, *overma_h;
    forms::Edit *pomi_l, *pomi_h, *poma_l, *poma_h;
    forms::Edit* Edit13; // dosage flow, l/min (output)
    forms::Edit* Edit14; // O2 in the dosage gas, % (output)
    forms::Button* Startwerte;
    forms::Button* Beenden;
    forms::Button* Button1;
    forms::Button* Diagramm;

    // Handlers
    void FormActivate() override;
    void StartwerteClick();
    void BeendenClick();
    void DiagrammClick();
    void TminChange();
    void TmaxChange();
    void overminChange();
    void overmaxChange();
    void pominChange();
    void pomaxChange();
    void Tmin_lChange();
    void Tmin_hChange();
    void Tmax_lChange();
    void Tmax_hChange();
    void overmi_lChange();
    void overmi_hChange();
    void overma_lChange();
    void overma_hChange();
    void pomi_lChange();
    void pomi_hChange();
    void poma_lChange();
    void poma_hChange();

signals:
    // After every slider handler and "Startwerte": the model has changed.
    void modelChanged();

private:
    void createControls();
    void wireEvents();
    void setTabOrder();
    void SetStartPositions();
    void SetBoundTexts();
    void ShowValueLabels(const QString& minUnit, const QString& maxUnit);
    void RecomputeAndShow();
    void ShowResults();

    ActiveScrModel m_model;
    class ActiveChartWindow* m_chart = nullptr;
};
