#pragma once

#include <QString>

#include <memory>

class QChart;
class QPainter;
class QRectF;

namespace charts {
class ChartWindow;
}

namespace shell {

// Black and greys for paper, by what each series of a depth chart is: the curves black and dark
// grey with their own dash patterns, the bands beyond a limit hatched, the tolerated band light grey,
// the depth marks dashed black. A series' colour on screen plays no part.
void styleForPaper(QChart& chart);

// A calculator's depth chart for the plan sheet: a chart window of its own, never shown, drawn
// once for the model as it stands, in black and greys with dash patterns so that the curves and
// bands stay apart on a black-and-white printer.
class PaperChart {
public:
    // Takes a chart window just made for the calculator.
    explicit PaperChart(std::unique_ptr<charts::ChartWindow> window);
    ~PaperChart();

    // The sentence below the chart: the depth band in words.
    QString band() const;
    // Draws the chart into target, in the painter's logical coordinates.
    void paint(QPainter& painter, const QRectF& target) const;

private:
    std::unique_ptr<charts::ChartWindow> m_window;
};

} // namespace shell
