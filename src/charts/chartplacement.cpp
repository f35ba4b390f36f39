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

namespace {

// One side of the results that a chart can take: the chart's frame and where the calculator's goes.
struct Candidate {
    QRect chart;
    QPoint calculator;
};

// The coordinate at which a length `size` starts on [first, end) (end one past the last), as near to
// `at` as it fits.
int along(int at, int size, int first, int end) { return std::max(first, std::min(at, end - size)); }

// The chart's places beside the results, each in the part of the area on one side of them (right,
// left, below, above): with the calculator where it is, and with the calculator moved (as little as it
// takes, staying on the area) to make that part as wide as the chart. None that leaves less room than
// the smallest chart.
std::vector<Candidate> besideTheResults(const QRect& c, const QSize& chart, const QSize& smallest, const QRect& a,
                                        const QRect& results)
{
    // The results relative to the calculator's frame, and how far the calculator can move on the area.
    const QRect r = results.translated(-c.topLeft());
    const int leftmost = a.left(), rightmost = std::max(a.left(), a.right() + 1 - c.width());
    const int topmost = a.top(), bottommost = std::max(a.top(), a.bottom() + 1 - c.height());
    const int fullHeight = std::min(chart.height(), a.height()), fullWidth = std::min(chart.width(), a.width());
    std::vector<Candidate> candidates;
    const auto add = [&](QPoint calculator, int x, int y, int w, int h) {
        if (w >= smallest.width() && h >= smallest.height())
            candidates.push_back({QRect(x, y, w, h), calculator});
    };
    // room(p): the room on that side with the calculator's frame at coordinate p, along the side's axis.
    const auto side = [&](int at, int first, int last, int wanted, const auto& room, const auto& place) {
        const int here = std::min(wanted, room(at));
        place(at, here);
        const int most = std::min(wanted, std::max(room(first), room(last)));
        if (most <= here)
            return;
        // The calculator moves towards the end that gives more room, each pixel one more of room,
        // until there is room for `most`.
        const int shift = most - room(at);
        place(room(first) >= room(last) ? std::max(first, at - shift) : std::min(last, at + shift), most);
    };
    const int y = along(c.top(), fullHeight, a.top(), a.bottom() + 1);
    const int x = along(c.left(), fullWidth, a.left(), a.right() + 1);
    side(
        c.left(), leftmost, rightmost, chart.width(), [&](int p) { return a.right() - (p + r.right()); },
        [&](int p, int w) {
            add({p, c.top()}, a.right() + 1 - w, y, w, fullHeight);
        });
    side(
        c.left(), leftmost, rightmost, chart.width(), [&](int p) { return p + r.left() - a.left(); },
        [&](int p, int w) {
            add({p, c.top()}, a.left(), y, w, fullHeight);
        });
    side(
        c.top(), topmost, bottommost, chart.height(), [&](int p) { return a.bottom() - (p + r.bottom()); },
        [&](int p, int h) {
            add({c.left(), p}, x, a.bottom() + 1 - h, fullWidth, h);
        });
    side(
        c.top(), topmost, bottommost, chart.height(), [&](int p) { return p + r.top() - a.top(); },
        [&](int p, int h) {
            add({c.left(), p}, x, a.top(), fullWidth, h);
        });
    return candidates;
}

qint64 areaOf(const QRect& rect) { return rect.isEmpty() ? 0 : qint64(rect.width()) * rect.height(); }

} // namespace

ChartPlacement chartPlacement(const QRect& calculatorFrame, const QSize& chartFrame, const QSize& smallestChart,
                              const QRect& available, const std::vector<QRect>& results)
{
    const QRect& c = calculatorFrame;
    const int w = chartFrame.width(), h = chartFrame.height();
    for (const QRect& place : {QRect(c.right() + 1, c.top(), w, h), QRect(c.left() - w, c.top(), w, h),
                               QRect(c.left(), c.bottom() + 1, w, h), QRect(c.left(), c.top() - h, w, h)})
        if (available.contains(place))
            return {place, c.topLeft()};

    QRect shown; // all results
    for (const QRect& result : results)
        shown |= result;
    if (!shown.isEmpty()) {
        const auto hidden = [&](const Candidate& place) {
            return areaOf(place.chart & QRect(place.calculator, c.size()));
        };
        const auto moved = [&](const Candidate& place) { return (place.calculator - c.topLeft()).manhattanLength(); };
        const std::vector<Candidate> candidates = besideTheResults(c, chartFrame, smallestChart, available, shown);
        const auto better = [&](const Candidate& x, const Candidate& y) {
            if (hidden(x) != hidden(y))
                return hidden(x) < hidden(y);
            if (moved(x) != moved(y))
                return moved(x) < moved(y);
            return areaOf(x.chart) > areaOf(y.chart);
        };
        if (const auto best = std::min_element(candidates.begin(), candidates.end(), better); best != candidates.end())
            return {best->chart, best->calculator};
    }
    return {QRect(chartPlace(c, chartFrame, available, results), chartFrame), c.topLeft()};
}

} // namespace charts
