#include "shell/paperchart.h"

#include "charts/depthchart.h"

#include <QAreaSeries>
#include <QChart>
#include <QGraphicsScene>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QMap>
#include <QPainter>
#include <QValueAxis>

#include <algorithm>

namespace shell {

namespace {

// The part of the segment from a to b inside rect (Liang-Barsky); false if none.
bool clipSegment(QPointF& a, QPointF& b, const QRectF& rect)
{
    const double dx = b.x() - a.x(), dy = b.y() - a.y();
    double enter = 0, leave = 1; // along the segment
    // Each edge keeps the points where p * t <= q.
    const auto edge = [&](double p, double q) {
        if (p == 0)
            return q >= 0;
        const double t = q / p;
        if (p < 0)
            enter = std::max(enter, t);
        else
            leave = std::min(leave, t);
        return enter <= leave;
    };
    if (!edge(-dx, a.x() - rect.left()) || !edge(dx, rect.right() - a.x()) || !edge(-dy, a.y() - rect.top())
        || !edge(dy, rect.bottom() - a.y()))
        return false;
    const QPointF start = a;
    if (leave < 1)
        b = QPointF(start.x() + leave * dx, start.y() + leave * dy);
    if (enter > 0)
        a = QPointF(start.x() + enter * dx, start.y() + enter * dy);
    return true;
}

// The pieces of a polyline that lie inside rect.
QList<QList<QPointF>> clipPolyline(const QList<QPointF>& points, const QRectF& rect)
{
    QList<QList<QPointF>> pieces;
    QList<QPointF> piece;
    const auto endPiece = [&] {
        if (!piece.isEmpty())
            pieces << piece;
        piece.clear();
    };
    if (points.size() == 1 && rect.contains(points.first()))
        pieces << points;
    for (qsizetype i = 1; i < points.size(); ++i) {
        QPointF a = points[i - 1], b = points[i];
        if (!clipSegment(a, b, rect)) {
            endPiece();
            continue;
        }
        if (piece.isEmpty() || piece.last() != a) { // entered the rectangle
            endPiece();
            piece << a;
        }
        piece << b;
        if (b != points[i]) // left it
            endPiece();
    }
    endPiece();
    return pieces;
}

// The range of the chart's axes that a series is drawn against, in its values.
QRectF plotRange(QAbstractSeries& series)
{
    QRectF range;
    for (const QAbstractAxis* axis : series.attachedAxes())
        if (const auto* values = qobject_cast<const QValueAxis*>(axis)) {
            if (values->orientation() == Qt::Horizontal)
                range.setLeft(values->min()), range.setRight(values->max());
            else
                range.setTop(values->min()), range.setBottom(values->max());
        }
    return range;
}

// Cuts every line and band at the edges of the plot. Qt Charts clips what lies beyond them only
// when it paints, and the PDF engine writes a coordinate millions of points off the page as
// malformed numbers: at a maximum depth of 2,000,000,000 m the page was no valid PDF. A curve that
// leaves the plot and comes back is drawn as several lines of the same pen.
void clipToPlot(QChart& chart)
{
    for (QAbstractSeries* series : chart.series()) {
        const QRectF range = plotRange(*series);
        if (auto* band = qobject_cast<QAreaSeries*>(series)) {
            // A band clipped to the plot is the band between its edges clamped to the plot.
            for (QLineSeries* edge : {band->upperSeries(), band->lowerSeries()}) {
                if (!edge)
                    continue;
                QList<QPointF> points = edge->points();
                for (QPointF& p : points)
                    p = QPointF(std::clamp(p.x(), range.left(), range.right()),
                                std::clamp(p.y(), range.top(), range.bottom()));
                edge->replace(points);
            }
        } else if (auto* line = qobject_cast<QLineSeries*>(series)) {
            const QList<QList<QPointF>> pieces = clipPolyline(line->points(), range);
            line->replace(pieces.value(0));
            for (qsizetype i = 1; i < pieces.size(); ++i) {
                auto* more = new QLineSeries;
                more->setPen(line->pen());
                charts::DepthChart::copyRole(*line, *more);
                chart.addSeries(more);
                for (QAbstractAxis* axis : line->attachedAxes())
                    more->attachAxis(axis);
                more->replace(pieces[i]);
                for (QLegendMarker* marker : chart.legend()->markers(more))
                    marker->setVisible(false);
            }
        }
    }
}

// The curves in the order they first appear, told apart by their dash pattern.
constexpr Qt::PenStyle kCurveStyles[] = {Qt::SolidLine, Qt::DashDotLine, Qt::DotLine};

} // namespace

void styleForPaper(QChart& chart)
{
    using Role = charts::DepthChart::Role;
    chart.setDropShadowEnabled(false);
    chart.setBackgroundBrush(Qt::white);
    chart.setBackgroundPen(Qt::NoPen);
    chart.setBackgroundRoundness(0);
    chart.legend()->setMarkerShape(QLegend::MarkerShapeFromSeries);
    QMap<QString, QPen> curvePens; // the parts of one curve (cut by its gaps) share its pen
    for (QAbstractSeries* series : chart.series()) {
        switch (charts::DepthChart::roleOf(*series)) {
        case Role::DepthMark: {
            auto* line = static_cast<QLineSeries*>(series);
            QPen pen = line->pen();
            pen.setColor(Qt::black);
            line->setPen(pen);
            break;
        }
        case Role::Curve: {
            const QString key = charts::DepthChart::curveKeyOf(*series);
            if (!curvePens.contains(key)) {
                const Qt::PenStyle style = kCurveStyles[curvePens.size() % std::size(kCurveStyles)];
                curvePens.insert(key, QPen(curvePens.isEmpty() ? Qt::black : QColor(70, 70, 70), 2.2, style));
            }
            static_cast<QLineSeries*>(series)->setPen(curvePens.value(key));
            break;
        }
        case Role::BandBelow:
        case Role::BandAbove: // beyond a limit: hatched
            static_cast<QAreaSeries*>(series)->setBrush(QBrush(QColor(90, 90, 90), Qt::BDiagPattern));
            break;
        case Role::ToleratedBand: // the range to stay in: a light grey
            static_cast<QAreaSeries*>(series)->setBrush(QBrush(QColor(215, 215, 215)));
            break;
        case Role::Other:
            break;
        }
    }
}

PaperChart::PaperChart(std::unique_ptr<charts::DepthChart> chart) : m_chart(std::move(chart))
{
    clipToPlot(*m_chart->chart());
    styleForPaper(*m_chart->chart());
}

PaperChart::~PaperChart() = default;

void PaperChart::paint(QPainter& painter, const QRectF& target) const
{
    // Laid out at a screen size of the same shape, so that the chart's fonts keep their proportions.
    const QSizeF size(720, 720 * target.height() / target.width());
    QChart* chart = m_chart->chart();
    chart->resize(size);
    chart->scene()->setSceneRect(QRectF(QPointF(), size));
    chart->scene()->render(&painter, target, QRectF(QPointF(), size), Qt::IgnoreAspectRatio);
}

} // namespace shell
