#pragma once

#include <QSlider>

#include <functional>

namespace forms {

// A horizontal slider with the classic track-bar rules. The QSlider's own range and value are
// the one source of truth for Min, Max and Position.
// - A Min above Max, or a Max below Min, is ignored; otherwise Position is clamped into range.
// - A write from code that changes Position runs OnChange before the write returns; errors
//   thrown by it reach the writer.
// - Every user notification (key, click, drag step, end of a drag) runs OnChange once, through
//   the dispatch point, even when Position stayed where it was.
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

signals:
    // Min or Max changed (after OnChange, if the position moved too).
    void boundsChanged();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void changeRange(int min, int max);
    void userNotification();
    void notifyIfMoved(int oldPosition);
    void updateTickInterval();

    std::function<void()> m_onChange;
};

} // namespace forms
