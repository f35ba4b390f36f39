/*
 * Draws a dive over its runtime: depth, ceiling and bailout ascent against the left axis, the
 * loop's pO2 against the right one. The constructor builds the axes, the two warning bands and the
 * lines once and files each line in m_lines under a key. show() then turns a result into point
 * lists, fits the axes, has setBands() stretch the bands and swaps the points of those lines that
 * differ. The order inside show() matters, because setBands() reads the top of the pO2 axis.
 */
#include "dive/diveprofilechart.h"

#include "charts/axes.h"
#include "core/diveshown.h"
#include "core/limits.h"
#include "core/numbertext.h"
#include "forms/fonts.h"

#include <QAreaSeries>
#include <QChart>
#include <QLineSeries>
#include <QLocale>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace dive {

namespace {

// An axis end a little beyond the largest value, on a whole step.
double niceTop(double value, double step) { return std::max(step, std::ceil(value / step - 1e-9) * step); }

} // namespace

DiveProfileChart::DiveProfileChart(Ink ink, QWidget* parent) : QChartView(new QChart, parent), m_ink(ink)
{
    setObjectName(QStringLiteral("Profile"));
    chart()->setLocalizeNumbers(true);
    chart()->setLocale(charts::axisLocale());
    chart()->legend()->setAlignment(Qt::AlignBottom);
    chart()->legend()->setFont(forms::windowFont());
    chart()->setMargins(QMargins(4, 4, 4, 4));
    setRenderHint(QPainter::Antialiasing);

    m_runtimeAxis = charts::makeAxis(tr("Laufzeit [min]"), "%.0f");
    m_depthAxis = charts::makeAxis(tr("Tiefe [m]"), "%.0f");
    m_depthAxis->setReverse(true); // the surface at the top, as a diver draws a dive
    m_po2Axis = charts::makeAxis(tr("Loop-pO2 [bar]"), "%.1f");
    m_po2Axis->setGridLineVisible(false);
    // An axis has to belong to the chart before a series can be attached to it, so all three go in
    // ahead of the bands and lines.
    chart()->addAxis(m_runtimeAxis, Qt::AlignBottom);
    chart()->addAxis(m_depthAxis, Qt::AlignLeft);
    chart()->addAxis(m_po2Axis, Qt::AlignRight);

    const bool paper = ink == Ink::Paper;
    // The bands first, so that the lines are drawn over them.
    const QColor band = paper ? QColor(0, 0, 0, 40) : QColor(255, 0, 0, 60);
    // A band is the area between two edge lines that setBands() fills later. The edges are
    // children of this view, while addSeries() hands the area itself to the chart.
    const auto makeBand = [&](const QString& name) {
        auto* upper = new QLineSeries(this);
        auto* lower = new QLineSeries(this);
        auto* area = new QAreaSeries(upper, lower);
        area->setName(name);
        area->setBrush(band);
        area->setPen(Qt::NoPen);
        chart()->addSeries(area);
        area->attachAxis(m_runtimeAxis);
        area->attachAxis(m_po2Axis);
        return area;
    };
    // The names are built from the same limits that setBands() draws, so legend and band cannot
    // drift apart.
    m_lowBand = makeBand(tr("unter %1 bar").arg(core::formatFixed(core::kHypoxiaPo2, 2)));
    m_highBand = makeBand(tr("über %1 bar").arg(core::formatFixed(core::kToxicPo2, 1)));

    const QColor depth = paper ? Qt::black : QColor(0, 70, 200);
    const QColor ceiling = paper ? QColor(90, 90, 90) : QColor(200, 110, 0);
    const QColor po2 = paper ? QColor(60, 60, 60) : QColor(0, 140, 60);
    line(QStringLiteral("depth"), tr("Tiefe"), depth, Qt::SolidLine, m_depthAxis, 2.5);
    line(QStringLiteral("ceiling"), tr("Ceiling"), ceiling, Qt::DotLine, m_depthAxis, 2);
    line(QStringLiteral("bailout"), tr("Bailout"), depth, Qt::DashLine, m_depthAxis, 2);
    line(QStringLiteral("po2Leanest"), tr("pO2 mager"), po2, Qt::SolidLine, m_po2Axis, 1.5);
    line(QStringLiteral("po2Richest"), tr("pO2 reich"), po2, Qt::DashDotLine, m_po2Axis, 1.5);
}

// Adds an empty line and files it under its key. The chart owns the series; m_lines only points to
// it, and show(), points() and clear() find it there.
QLineSeries* DiveProfileChart::line(const QString& key, const QString& name, const QColor& color, Qt::PenStyle style,
                                    QValueAxis* yAxis, qreal width)
{
    auto* series = new QLineSeries;
    series->setName(name);
    QPen pen(color, width);
    pen.setStyle(style);
    series->setPen(pen);
    chart()->addSeries(series);
    series->attachAxis(m_runtimeAxis);
    series->attachAxis(yAxis);
    m_lines.insert(key, series);
    return series;
}

QList<QPointF> DiveProfileChart::points(const QString& key) const
{
    // value() gives a null pointer for an unknown key without adding an entry, and the caller then
    // gets an empty list.
    const QLineSeries* series = m_lines.value(key);
    return series ? series->points() : QList<QPointF>();
}

// Lays the low band from 0 to the hypoxia limit and the high band from the toxic limit to the top
// of the pO2 axis, so that axis must have its new range before this is called.
void DiveProfileChart::setBands(double runtimeEnd)
{
    const double top = m_po2Axis->max();
    const double low = double(core::kHypoxiaPo2), high = double(core::kToxicPo2);
    const auto set = [](QLineSeries* series, const QList<QPointF>& points) {
        if (series->points() != points)
            series->replace(points);
    };
    set(m_lowBand->upperSeries(), {{0, low}, {runtimeEnd, low}});
    set(m_lowBand->lowerSeries(), {{0, 0}, {runtimeEnd, 0}});
    set(m_highBand->upperSeries(), {{0, top}, {runtimeEnd, top}});
    set(m_highBand->lowerSeries(), {{0, high}, {runtimeEnd, high}});
}

// Only the lines are emptied; axes and bands stay as the last show() left them.
void DiveProfileChart::clear()
{
    for (QLineSeries* series : std::as_const(m_lines))
        series->clear();
}

void DiveProfileChart::show(const core::DiveResult& r, core::DiveRigKind kind)
{
    const core::u8::DiveProfile profile = core::u8::diveProfile(r, kind);
    const auto points = [](const std::vector<core::u8::DiveProfilePoint>& from) {
        QList<QPointF> to;
        for (const core::u8::DiveProfilePoint& p : from)
            to << QPointF(p.runtime, p.value);
        return to;
    };
    const QList<QPointF> depth = points(profile.depth), ceiling = points(profile.ceiling),
                         leanest = points(profile.po2Leanest), richest = points(profile.po2Richest),
                         bailout = points(profile.bailout);
    const double end = profile.runtimeEnd, deepest = profile.deepest, po2Top = profile.po2Top;
    const bool passive = profile.passive;
    // Ticks on whole steps from 0: about five to ten of them.
    const auto step = [](double range) {
        // The first step that divides the range into at most ten parts wins: 45 gives 5, since 45
        // / 2 is 22.5 but 45 / 5 is 9. Ranges beyond 2400 get 480.
        for (const double s : {1.0, 2.0, 5.0, 10.0, 15.0, 20.0, 30.0, 60.0, 120.0, 240.0})
            if (range / s <= 10)
                return s;
        return 480.0;
    };
    // Each setter lays the axis out anew with its labels: only what changed is set, and of a new
    // range and interval the one that makes fewer ticks first (a longer range at the last, shorter
    // interval would lay out ten times the labels only to drop them at once).
    const auto setAxis = [](QValueAxis* axis, double top, double interval) {
        // An interval of 0 leaves the axis' ticks as they are and sets the range alone.
        const bool rangeChanged = axis->min() != 0 || axis->max() != top;
        const bool intervalChanged =
            interval > 0 && (axis->tickType() != QValueAxis::TicksDynamic || axis->tickInterval() != interval);
        const auto setRange = [&] {
            if (rangeChanged)
                axis->setRange(0, top);
        };
        const auto setInterval = [&] {
            if (!intervalChanged)
                return;
            axis->setTickType(QValueAxis::TicksDynamic);
            axis->setTickAnchor(0);
            axis->setTickInterval(interval);
        };
        // Going from 45 in steps of 5 to 135 in steps of 15, the interval goes first; the other
        // way round, 135 would briefly be laid out in 27 steps of 5.
        if (intervalChanged && axis->tickType() == QValueAxis::TicksDynamic && interval > axis->tickInterval()) {
            setInterval();
            setRange();
        } else {
            setRange();
            setInterval();
        }
    };
    const double timeStep = step(end), depthStep = step(deepest);
    // A deepest point of 42 m has a step of 5 and an axis to 45, while 40 m ends at exactly 40. An
    // empty range still gets one whole step, so no axis has zero length.
    setAxis(m_runtimeAxis, niceTop(end, timeStep), timeStep);
    setAxis(m_depthAxis, niceTop(deepest, depthStep), depthStep);
    // Five per cent of headroom, then up to the next 0.2: a highest pO2 of 1.3 becomes 1.365 and
    // the axis ends at 1.4.
    setAxis(m_po2Axis, niceTop(po2Top * 1.05, 0.2), 0);
    setBands(niceTop(end, timeStep));
    const auto replace = [this](const char* key, const QList<QPointF>& points) {
        // operator[] would insert a null pointer for an unknown key, so the keys below must be
        // ones the constructor registered.
        QLineSeries* series = m_lines[QLatin1String(key)];
        if (series->points() != points)
            series->replace(points);
    };
    replace("depth", depth);
    replace("ceiling", ceiling);
    replace("bailout", bailout);
    replace("po2Leanest", leanest);
    // A passive loop is one loop: its curve once.
    replace("po2Richest", richest);
    QLineSeries* richestLine = m_lines[QStringLiteral("po2Richest")];
    // Visible and passive being equal means that the line is in the wrong state, as it shall be
    // visible exactly when the loop is not passive.
    if (richestLine->isVisible() == passive)
        richestLine->setVisible(!passive);
    QLineSeries* leanestLine = m_lines[QStringLiteral("po2Leanest")];
    const QString leanestName = passive ? tr("Loop-pO2") : tr("pO2 mager");
    if (leanestLine->name() != leanestName)
        leanestLine->setName(leanestName);
}

} // namespace dive
