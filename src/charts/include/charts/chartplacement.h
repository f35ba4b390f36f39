#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include <vector>

namespace charts {

// Where a chart window's frame goes when it first opens: beside its calculator's frame (right, left,
// below, above, in that order) where the available screen area has room for it; otherwise the place
// wholly on that area that covers the least of the calculator's controls (`controls`, in screen
// coordinates). Never off the available area, as far as the chart fits on it at all.
QPoint chartPlace(const QRect& calculatorFrame, const QSize& chartFrame, const QRect& available,
                  const std::vector<QRect>& controls);

// Where a chart window's frame goes when it first opens, with its size, and where its calculator's
// frame goes to make room for it.
struct ChartPlacement {
    QRect chart;
    QPoint calculator; // the top left of the calculator's frame
};

// The chart's frame wholly on the available area, frames as the window manager draws them (screen
// coordinates throughout). In this order:
// 1. beside the calculator at the chart's size, as chartPlace();
// 2. else where it hides none of the calculator's results (`results`): in the part of the area to one
//    side of them, made smaller down to `smallestChart` where the part is narrower than the chart;
//    the calculator is moved (staying on the area) where only that makes such a part wide enough.
//    Of these places the one that hides the least of the calculator, then the one that moves it least,
//    then the largest chart;
// 3. else at its size where it hides the least of the results (chartPlace with the results).
ChartPlacement chartPlacement(const QRect& calculatorFrame, const QSize& chartFrame, const QSize& smallestChart,
                              const QRect& available, const std::vector<QRect>& results);

} // namespace charts
