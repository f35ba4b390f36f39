#pragma once

#include "charts/chartwindow.h"
#include "core/depthprofile.h"

class ActiveWindow;

namespace charts {
class DepthChart;
}

// The inspired pO2 of the active calculator over the whole depth range, with its dosage flow and
// gas, for the lowest and the highest O2 consumption; the tolerated band shaded and the depths
// where both curves stay inside it written out.
class ActiveChartWindow : public charts::ChartWindow {
    Q_OBJECT
public:
    explicit ActiveChartWindow(ActiveWindow& calculator);

    // Draws the core's depth profile into a chart, this window's or one on paper.
    static void draw(charts::DepthChart& chart, const core::ActiveDepthProfile& profile);

protected:
    void redraw() override;

private:
    ActiveWindow& m_calculator;
};
