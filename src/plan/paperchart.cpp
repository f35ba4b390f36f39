#include "plan/paperchart.h"

#include "charts/chartwindow.h"
#include "charts/depthchart.h"

#include <QAreaSeries>
#include <QChart>
#include <QGraphicsScene>
#include <QLegend>
#include <QLineSeries>
#include <QMap>
#include <QPainter>

namespace plan {

namespace {

// The curves in the order they first appear, told apart by their dash pattern.
constexpr Qt::PenStyle kCurveStyles[] = {Qt::SolidLine, Qt::DashDotLine, Qt::DotLine};

void styleForPaper(QChart& chart)
{
    chart.setDropShadowEnabled(false);
    chart.setBackgroundBrush(Qt::white);
    chart.setBackgroundPen(Qt::NoPen);
    chart.setBackgroundRoundness(0);
    chart.legend()->setMarkerShape(QLegend::MarkerShapeFromSeries);
    QMap<QRgb, QPen> curvePens; // the parts of one curve (cut by its gaps) share its colour
    for (QAbstractSeries* series : chart.series()) {
        if (auto* line = qobject_cast<QLineSeries*>(series)) {
            QPen pen = line->pen();
            if (pen.style() == Qt::DashLine) { // the marks of the operating depths
                pen.setColor(Qt::black);
                line->setPen(pen);
                continue;
            }
            const QRgb colour = pen.color().rgb();
            if (!curvePens.contains(colour)) {
                const Qt::PenStyle style = kCurveStyles[curvePens.size() % std::size(kCurveStyles)];
                curvePens.insert(colour, QPen(curvePens.isEmpty() ? Qt::black : QColor(70, 70, 70), 2.2, style));
            }
            line->setPen(curvePens.value(colour));
        } else if (auto* band = qobject_cast<QAreaSeries*>(series)) {
            // Red (out of limits) hatched, any other band (the tolerated range) a light grey.
            const bool warning = band->brush().color().red() > 150 && band->brush().color().green() < 100;
            band->setBrush(warning ? QBrush(QColor(90, 90, 90), Qt::BDiagPattern) : QBrush(QColor(215, 215, 215)));
        }
    }
}

} // namespace

PaperChart::PaperChart(std::unique_ptr<charts::ChartWindow> window) : m_window(std::move(window))
{
    // Owned here alone, so that a sheet may outlive its calculator window.
    m_window->setParent(nullptr);
    m_window->redrawNow();
    styleForPaper(*m_window->chart()->chart());
}

PaperChart::~PaperChart() = default;

QString PaperChart::band() const { return m_window->summary(); }

void PaperChart::paint(QPainter& painter, const QRectF& target) const
{
    // Laid out at a screen size of the same shape, so that the chart's fonts keep their proportions.
    const QSizeF size(720, 720 * target.height() / target.width());
    QChart* chart = m_window->chart()->chart();
    chart->resize(size);
    chart->scene()->setSceneRect(QRectF(QPointF(), size));
    chart->scene()->render(&painter, target, QRectF(QPointF(), size), Qt::IgnoreAspectRatio);
}

} // namespace plan
