#pragma once

#include <memory>

class QChart;
class QPainter;
class QRectF;

namespace charts {
class DepthChart;
}

namespace shell {

// Black and greys for paper, by what each series of a depth chart is: the curves black and dark
// grey with their own dash patterns, the bands beyond a limit hatched, the tolerated band light grey,
// the depth marks dashed black. A series' colour on screen plays no part.
void styleForPaper(QChart& chart);

// A calculator's depth chart for the plan sheet: a chart drawn for the model as it stands (never
// shown), in black and greys with dash patterns so that the curves and bands stay apart on a
// black-and-white printer.
class PaperChart {
public:
    // Takes a chart just drawn from the calculator's depth profile.
    explicit PaperChart(std::unique_ptr<charts::DepthChart> chart);
    ~PaperChart();

    // Draws the chart into target, in the painter's logical coordinates.
    void paint(QPainter& painter, const QRectF& target) const;

private:
    std::unique_ptr<charts::DepthChart> m_chart;
};

} // namespace shell
