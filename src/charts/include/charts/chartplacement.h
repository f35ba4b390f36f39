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

} // namespace charts
