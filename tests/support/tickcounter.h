/*
 * Counts the tick marks a widget draws by rendering it into a paint device that has no pixels.
 * ticksOf() sizes the device like the widget and renders it; QPainter asks the device for its
 * metrics and its engine, then hands its drawing calls to that engine, which counts lines and
 * narrow rectangles and discards other shapes. The engine is part of the device, so the count
 * starts at zero for each ticksOf() call.
 */
#pragma once

#include <QPaintDevice>
#include <QPaintEngine>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

// A paint device that only counts what a widget paints: tick marks are 1 px wide rectangles or
// lines. Painting that runs away (millions of marks) ends the test run with a message instead
// of leaving it hanging.
class TickCounter : public QPaintDevice {
public:
    explicit TickCounter(QSize size) : m_size(size) {}

    // Paints the widget once and returns the number of tick marks it drew.
    static int ticksOf(QWidget* widget)
    {
        TickCounter counter(widget->size());
        widget->render(&counter);
        return counter.m_engine.marks;
    }

    QPaintEngine* paintEngine() const override { return &m_engine; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
            return m_size.width();
        case PdmHeight:
            return m_size.height();
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            // Qt reads this metric as the ratio multiplied by its fixed scale, so the bare scale
            // means a ratio of 1, in agreement with the case above.
            return int(devicePixelRatioFScale());
        case PdmDepth:
            return 32;
        case PdmNumColors:
            return 0;
        default:
            return 0;
        }
    }

private:
    struct Engine : QPaintEngine {
        int marks = 0;
        // Claiming all features keeps QPainter from emulating what an engine lacks, which could
        // turn lines or rectangles into primitives that are not counted.
        Engine() : QPaintEngine(AllFeatures) {}
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState&) override {}
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {}
        void drawPath(const QPainterPath&) override {}
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
        void drawPolygon(const QPoint*, int, PolygonDrawMode) override {}
        void drawLines(const QLine*, int count) override { add(count); }
        void drawLines(const QLineF*, int count) override { add(count); }
        void drawRects(const QRect* rects, int count) override
        {
            for (int i = 0; i < count; ++i)
                add(rects[i].width() == 1 ? 1 : 0);
        }
        void drawRects(const QRectF* rects, int count) override
        {
            for (int i = 0; i < count; ++i)
                add(rects[i].width() == 1 ? 1 : 0);
        }
        Type type() const override { return User; }
        void add(int count)
        {
            marks += count;
            // Exactly 1000000 marks still pass; one more stops the process. _Exit() flushes no
            // streams, hence the explicit flush before it.
            if (marks > 1000000) {
                std::fprintf(stderr, "FAIL: more than a million tick marks painted; the painting would not end\n");
                std::fflush(stderr);
                std::_Exit(3);
            }
        }
    };
    QSize m_size;
    // Mutable because paintEngine() is const yet must return an engine that painting can change.
    mutable Engine m_engine;
};
