/*
 * Draws curves, bands and marks over depth by creating Qt Charts series on the first call for a
 * key and refilling their points on later calls. setRanges comes first: setBand takes its width
 * from the depth axis and setMark its height from the stored top pressure, so both have to be
 * called again after a range changes. Role and curve key travel on the series as dynamic
 * properties, which lets code holding only a series tell what it shows.
 */
#include "charts/depthchart.h"

#include "charts/axes.h"
#include "core/numbertext.h"
#include "forms/fonts.h"

#include <QAreaSeries>
#include <QChart>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLocale>
#include <QValueAxis>

#include <cmath>

namespace charts {

// The view owns the chart it is made with (setChart() would orphan a default chart).
DepthChart::DepthChart(bool withPercentAxis, QWidget* parent) : QChartView(new QChart, parent)
{
    // The chart's locale affects the axis labels only while number localization is on, so both
    // calls are needed.
    chart()->setLocalizeNumbers(true);
    chart()->setLocale(axisLocale());
    chart()->legend()->setAlignment(Qt::AlignBottom);
    chart()->legend()->setFont(forms::windowFont());
    setRenderHint(QPainter::Antialiasing);

    m_depthAxis = makeAxis(tr("Tiefe [m]"), "%.0f");
    m_pressureAxis = makeAxis(tr("inspiratorischer pO2 [bar]"), "%.1f");
    chart()->addAxis(m_depthAxis, Qt::AlignBottom);
    chart()->addAxis(m_pressureAxis, Qt::AlignLeft);
    if (withPercentAxis) {
        m_percentAxis = makeAxis(tr("inspiratorischer O2-Anteil [%]"), "%.0f");
        m_percentAxis->setRange(0, 100);
        m_percentAxis->setGridLineVisible(false);
        chart()->addAxis(m_percentAxis, Qt::AlignRight);
    }
}

namespace {

// Qt Charts lays a series out anew on every replace(); skip the ones that would change nothing.
void replaceIfChanged(QXYSeries* series, const QList<QPointF>& points)
{
    // Points compare with QPointF's tolerance, so a shift within rounding error causes no new
    // layout either.
    if (series->points() != points)
        series->replace(points);
}

} // namespace

void DepthChart::setRanges(double maxDepth, double maxPressure)
{
    // A depth of zero or less still gets an axis 1 m wide, so the range is never empty.
    const double right = maxDepth > 0 ? maxDepth : 1;
    if (m_depthAxis->max() != right || m_depthAxis->min() != 0)
        m_depthAxis->setRange(0, right);
    // Ticks every 0.2 bar (every 0.4 bar above 2 bar), ending on a tick.
    const double step = maxPressure > 2 ? 0.4 : 0.2;
    // The 1e-9 keeps a quotient that rounding left just above a whole number from adding a tick.
    // Example: 1.7 bar / 0.2 = 8.5 gives 9 steps and a top of 1.8 bar; 2.1 / 0.4 = 5.25 gives 6
    // steps and 2.4 bar.
    const int ticks = int(std::ceil(maxPressure / step - 1e-9));
    // m_maxPressure starts at 2 before the axis has that range, so the axis is compared too. The
    // tick count needs no test: tops up to 2 bar use the 0.2 step, higher ones 0.4, so equal tops
    // mean equal counts.
    if (m_maxPressure != ticks * step || m_pressureAxis->max() != ticks * step) {
        m_maxPressure = ticks * step;
        m_pressureAxis->setRange(0, m_maxPressure);
        m_pressureAxis->setTickCount(ticks + 1);
    }
}

namespace {

constexpr char kRole[] = "mixolantRole";
constexpr char kCurveKey[] = "mixolantCurve";

} // namespace

DepthChart::Role DepthChart::roleOf(const QAbstractSeries& series)
{
    // A series without the property yields 0, which is Role::Other; that enumerator has to stay
    // first.
    return static_cast<Role>(series.property(kRole).toInt());
}

QString DepthChart::curveKeyOf(const QAbstractSeries& series) { return series.property(kCurveKey).toString(); }

void DepthChart::copyRole(const QAbstractSeries& from, QAbstractSeries& to)
{
    to.setProperty(kRole, from.property(kRole));
    to.setProperty(kCurveKey, from.property(kCurveKey));
}

QLineSeries* DepthChart::addLine(QValueAxis* yAxis, const QColor& color, bool dashed)
{
    auto* series = new QLineSeries;
    // The series must be in the chart before an axis can be attached; from here the chart owns it.
    chart()->addSeries(series);
    series->attachAxis(m_depthAxis);
    series->attachAxis(yAxis);
    QPen pen(color, dashed ? 1.5 : 2.5);
    if (dashed)
        pen.setStyle(Qt::DashLine);
    series->setPen(pen);
    return series;
}

void DepthChart::setCurve(const QString& key, const QString& name, const QColor& color, const core::DepthCurve& curve,
                          Axis axis)
{
    Segments segments;
    for (const std::vector<core::DepthPoint>& part : curve) {
        segments.emplace_back();
        for (const core::DepthPoint& point : part)
            segments.back().emplace_back(point.depth, point.value);
    }
    QList<QLineSeries*>& parts = m_curves[key];
    QValueAxis* yAxis = axis == Axis::Percent && m_percentAxis ? m_percentAxis : m_pressureAxis;
    // Parts are added but never removed, and at least one exists even for an empty curve, so
    // first() below is valid. Colour and axis take effect only when a part is created.
    while (parts.size() < qsizetype(segments.size()) || parts.isEmpty()) {
        QLineSeries* series = addLine(yAxis, color, false);
        series->setProperty(kRole, int(Role::Curve));
        series->setProperty(kCurveKey, key);
        // One legend entry per curve, however many parts its gaps cut it into.
        if (!parts.isEmpty())
            for (QLegendMarker* marker : chart()->legend()->markers(series))
                marker->setVisible(false);
        parts << series;
    }
    if (parts.first()->name() != name)
        parts.first()->setName(name);
    // Surplus parts are emptied: after three segments, a curve of one leaves two lines without
    // points, ready for reuse.
    for (qsizetype i = 0; i < parts.size(); ++i)
        replaceIfChanged(parts[i], i < qsizetype(segments.size())
                                       ? QList<QPointF>(segments[i].begin(), segments[i].end())
                                       : QList<QPointF>());
}

void DepthChart::setBand(const QString& key, Role role, const QString& name, double from, double to,
                         const QColor& color)
{
    QAreaSeries*& band = m_bands[key];
    if (!band) {
        band = new QAreaSeries(new QLineSeries, new QLineSeries);
        band->setProperty(kRole, int(role));
        band->upperSeries()->setParent(band); // an area series does not own its boundary lines
        band->lowerSeries()->setParent(band);
        band->setPen(Qt::NoPen);
        band->setBrush(color);
        chart()->addSeries(band);
        band->attachAxis(m_depthAxis);
        band->attachAxis(m_pressureAxis);
    }
    if (band->name() != name)
        band->setName(name);
    const double left = m_depthAxis->min(), right = m_depthAxis->max();
    replaceIfChanged(band->upperSeries(), {QPointF(left, to), QPointF(right, to)});
    replaceIfChanged(band->lowerSeries(), {QPointF(left, from), QPointF(right, from)});
}

void DepthChart::removeBand(const QString& key)
{
    QAreaSeries* band = m_bands.take(key);
    if (!band)
        return;
    // removeSeries hands ownership back to the caller, hence the delete, which also frees the two
    // boundary lines as children of the band.
    chart()->removeSeries(band);
    delete band;
}

void DepthChart::setMark(const QString& key, const QString& name, double depth)
{
    // operator[] has already inserted the new entry, so the size is 1 for the first mark and above
    // 1 for later ones.
    QLineSeries*& mark = m_marks[key];
    if (!mark) {
        mark = addLine(m_pressureAxis, Qt::darkGray, true);
        mark->setProperty(kRole, int(Role::DepthMark));
        // All marks look alike: the legend names them once.
        if (m_marks.size() > 1)
            for (QLegendMarker* marker : chart()->legend()->markers(mark))
                marker->setVisible(false);
    }
    if (mark->name() != name)
        mark->setName(name);
    replaceIfChanged(mark, {QPointF(depth, 0), QPointF(depth, m_maxPressure)});
}

Segments DepthChart::curve(const QString& key) const
{
    Segments segments;
    for (const QLineSeries* series : m_curves.value(key)) {
        const QList<QPointF> points = series->points();
        // Skips the emptied spare parts, so the result matches the segments last set, less any
        // that had no points. An unknown key gives an empty result.
        if (!points.isEmpty())
            segments.emplace_back(points.begin(), points.end());
    }
    return segments;
}

} // namespace charts
