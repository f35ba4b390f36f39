#include "charts/chartplacement.h"

#include <algorithm>
#include <limits>

namespace charts {

namespace {

// The frame moved just enough to lie on the available area (its top left kept visible if it is larger).
QRect fitted(QRect frame, const QRect& available)
{
    const auto along = [](int at, int size, int first, int end) { return std::max(first, std::min(at, end - size)); };
    frame.moveTo(along(frame.x(), frame.width(), available.x(), available.x() + available.width()),
                 along(frame.y(), frame.height(), available.y(), available.y() + available.height()));
    return frame;
}

qint64 coveredArea(const QRect& frame, const std::vector<QRect>& controls)
{
    qint64 area = 0;
    for (const QRect& control : controls) {
        const QRect both = frame.intersected(control);
        area += qint64(both.width()) * both.height();
    }
    return area;
}

} // namespace

QPoint chartPlace(const QRect& calculatorFrame, const QSize& chartFrame, const QRect& available,
                  const std::vector<QRect>& controls)
{
    const QRect& c = calculatorFrame;
    const int w = chartFrame.width(), h = chartFrame.height();
    const QRect beside[] = {QRect(c.right() + 1, c.top(), w, h), QRect(c.left() - w, c.top(), w, h),
                            QRect(c.left(), c.bottom() + 1, w, h), QRect(c.left(), c.top() - h, w, h)};
    for (const QRect& place : beside)
        if (available.contains(place))
            return place.topLeft();

    // No side has room: of the sides pushed onto the screen and the screen's corners, the place
    // that hides the least of the controls (the first of equals).
    std::vector<QRect> places;
    for (const QRect& place : beside)
        places.push_back(fitted(place, available));
    const QRect& a = available;
    for (const QPoint corner : {a.topLeft(), QPoint(a.right() + 1 - w, a.top()), QPoint(a.left(), a.bottom() + 1 - h),
                                QPoint(a.right() + 1 - w, a.bottom() + 1 - h)})
        places.push_back(fitted(QRect(corner, chartFrame), available));
    QRect best = places.front();
    qint64 least = std::numeric_limits<qint64>::max();
    for (const QRect& place : places) {
        const qint64 covered = coveredArea(place, controls);
        if (covered < least) {
            least = covered;
            best = place;
        }
    }
    return best.topLeft();
}

} // namespace charts
