#pragma once

#include "charts/depthscan.h"

#include <QChartView>
#include <QColor>
#include <QMap>

class QAbstractSeries;
class QAreaSeries;
class QLineSeries;
class QValueAxis;

namespace charts {

// A chart over depth (0 m at the left): curves with gaps on a pO2 axis (left) and an optional
// percentage axis (right), shaded bands of pO2, and vertical marks at chosen depths. Numbers on
// the axes use the user's decimal separator. Every item is kept by a key and updated in place.
class DepthChart : public QChartView {
    Q_OBJECT
public:
    enum class Axis { Pressure, Percent };
    // What a series shows, kept on it, so that a copy on paper is styled by what it is.
    enum class Role { Other, BandBelow, BandAbove, ToleratedBand, Curve, DepthMark };
    // The role of a series of a depth chart, and for a curve its key (its parts share it).
    static Role roleOf(const QAbstractSeries& series);
    static QString curveKeyOf(const QAbstractSeries& series);
    // Gives a series made from another (a part cut off it) the other's role and key.
    static void copyRole(const QAbstractSeries& from, QAbstractSeries& to);

    explicit DepthChart(bool withPercentAxis, QWidget* parent = nullptr);

    void setRanges(double maxDepth, double maxPressure);
    // bar, the top of the pO2 axis: maxPressure rounded up to a tick.
    double pressureTop() const { return m_maxPressure; }
    void setCurve(const QString& key, const QString& name, const QColor& color, const core::DepthCurve& curve,
                  Axis axis = Axis::Pressure);
    void setBand(const QString& key, Role role, const QString& name, double from, double to, const QColor& color);
    // Takes a band off the chart, with its legend entry; nothing if there is none of that key.
    void removeBand(const QString& key);
    // A dashed vertical line; the legend shows the name of the first mark only.
    void setMark(const QString& key, const QString& name, double depth);

    // For tests: the points of a curve, part by part.
    Segments curve(const QString& key) const;

private:
    QLineSeries* addLine(QValueAxis* yAxis, const QColor& color, bool dashed);

    QValueAxis* m_depthAxis;
    QValueAxis* m_pressureAxis;
    QValueAxis* m_percentAxis = nullptr;
    QMap<QString, QList<QLineSeries*>> m_curves;
    QMap<QString, QAreaSeries*> m_bands;
    QMap<QString, QLineSeries*> m_marks;
    double m_maxPressure = 2;
};

} // namespace charts
