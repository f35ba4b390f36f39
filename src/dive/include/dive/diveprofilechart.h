#pragma once

#include "core/diveengine.h"

#include <QChartView>

class QLineSeries;
class QAreaSeries;
class QValueAxis;

namespace dive {

// The dive's profile over its runtime: the depth (down the left axis), the ceiling, the loop pO2 on
// the right axis with the bands below 0.16 and above 1.6 bar shaded, and the bailout ascent from its
// worst point dashed. In colour on screen; in black and greys for paper.
class DiveProfileChart : public QChartView {
    Q_OBJECT
public:
    enum class Ink { Screen, Paper };
    explicit DiveProfileChart(Ink ink, QWidget* parent = nullptr);

    void show(const core::DiveResult& result, core::DiveRigKind kind);
    // Nothing to draw (a refused plan).
    void clear();

    // For tests: the points of a series by its key ("depth", "ceiling", "po2Leanest", "po2Richest",
    // "bailout").
    QList<QPointF> points(const QString& key) const;

private:
    QLineSeries* line(const QString& key, const QString& name, const QColor& color, Qt::PenStyle style,
                      QValueAxis* yAxis, qreal width);
    void setBands(double runtimeEnd);

    Ink m_ink;
    QValueAxis* m_runtimeAxis;
    QValueAxis* m_depthAxis;
    QValueAxis* m_po2Axis;
    QMap<QString, QLineSeries*> m_lines;
    QAreaSeries* m_lowBand;
    QAreaSeries* m_highBand;
};

} // namespace dive
