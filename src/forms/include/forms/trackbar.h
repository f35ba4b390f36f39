#pragma once

#include "forms/boundbox.h"

#include <QSlider>

#include <functional>
#include <optional>

class QPainter;
class QStyleOptionSlider;

namespace forms {

class SliderValueEdit;

// A horizontal slider with the classic track-bar rules. The QSlider's own range and value hold
// Min, Max and Position; a calculator window writes its state's bounds and position into them.
// - A Min above Max, or a Max below Min, is ignored; otherwise Position is clamped into range.
//   A calculator's bounds are its state's (core::SliderState holds this rule for them), written
//   in an order in which neither is ignored; the widget keeps the rule for any other writer.
// - A write from code that changes Position runs OnChange before the write returns; errors
//   thrown by it reach the writer.
// - Every user notification (key, click, drag step, end of a drag) runs OnChange once, through
//   the dispatch point, even when Position stayed where it was.
// - It paints its tick marks itself: at most one per 3 px for any range of int, and on whole
//   device pixels at fractional scale factors; at scale 1 they are the Fusion style's ticks.
class TrackBar : public QSlider {
    Q_OBJECT
public:
    explicit TrackBar(QWidget* parent);

    int min() const { return minimum(); }
    int max() const { return maximum(); }
    int position() const { return value(); }

    void setMin(int min);
    void setMax(int max);
    void setPosition(int position);

    void setOnChange(std::function<void()> handler) { m_onChange = std::move(handler); }

    // What a screen reader hears: the value a position stands for (whole units or tenths) and that
    // value written in the unit the user sees, `pattern` with the number for %1 ("%1 l/min").
    void setSpokenValue(Scale scale, const QString& pattern);
    Scale scale() const { return m_scale; }
    double valueAt(int position) const { return sliderValue(position, m_scale); }
    QString spokenValue() const;
    // The position nearest to a value in the slider's unit, within the range of int; none for NaN.
    std::optional<int> positionFor(double value) const;
    // A move asked for by assistive technology: clamped into the range and announced like a key press.
    void moveByUser(int position);

    // The edit its value can be typed into, if it has one (SliderValueEdit sets itself).
    SliderValueEdit* valueEdit() const { return m_valueEdit; }
    void setValueEdit(SliderValueEdit* edit) { m_valueEdit = edit; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void changeRange(int min, int max);
    void userNotification();
    void notifyIfMoved(int oldPosition);
    void updateTickInterval();
    void paintTickMarks(QPainter& painter, const QStyleOptionSlider& option) const;

    std::function<void()> m_onChange;
    Scale m_scale = Scale::Whole;
    QString m_spokenValuePattern = QStringLiteral("%1");
    SliderValueEdit* m_valueEdit = nullptr;
};

} // namespace forms
