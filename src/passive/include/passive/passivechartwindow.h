#pragma once

#include "charts/chartwindow.h"
#include "core/depthprofile.h"

class PassiveWindow;

namespace charts {
class DepthChart;
}

// The inspired pO2 and O2 fraction of the passive calculator over the whole depth range, with the
// hypoxic and hyperoxic bands shaded and the depth band in between written out.
class PassiveChartWindow : public charts::ChartWindow {
    Q_OBJECT
public:
    explicit PassiveChartWindow(PassiveWindow& calculator);

    // Draws the core's depth profile into a chart, this window's or one on paper.
    static void draw(charts::DepthChart& chart, const core::PassiveDepthProfile& profile);

protected:
    void redraw() override;

private:
    PassiveWindow& m_calculator;
};
