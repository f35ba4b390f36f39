#pragma once

#include "charts/chartwindow.h"

class PassiveWindow;

// The inspired pO2 and O2 fraction of the passive calculator over the whole depth range, with the
// hypoxic and hyperoxic bands shaded and the depth band in between written out.
class PassiveChartWindow : public charts::ChartWindow {
    Q_OBJECT
public:
    explicit PassiveChartWindow(PassiveWindow& calculator);

protected:
    void redraw() override;

private:
    PassiveWindow& m_calculator;
};
