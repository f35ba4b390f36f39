#pragma once

#include "charts/chartwindow.h"

class TForm2;

// The inspired pO2 and O2 fraction of the passive calculator over the whole depth range, with the
// hypoxic and hyperoxic bands shaded and the depth band in between written out.
class PassiveChartWindow : public charts::ChartWindow {
    Q_OBJECT
public:
    explicit PassiveChartWindow(TForm2& calculator);

protected:
    void redraw() override;

private:
    TForm2& m_calculator;
};
