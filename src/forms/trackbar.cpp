#include "forms/trackbar.h"

#include "forms/dispatch.h"

#include <QSignalBlocker>

#include <algorithm>

namespace forms {

TrackBar::TrackBar(QWidget* parent) : QSlider(Qt::Horizontal, parent)
{
    setSingleStep(1);
    setPageStep(2);
    setTickPosition(QSlider::TicksBelow);
    setFocusPolicy(Qt::StrongFocus);
    changeRange(0, 10);

    connect(this, &QAbstractSlider::actionTriggered, this, [this](int action) {
        if (action == QAbstractSlider::SliderNoAction)
            return;
        {
            // The position the action moves to; Qt would only apply it after this signal.
            const QSignalBlocker blocker(this);
            setValue(sliderPosition());
        }
        userNotification();
    });
    connect(this, &QAbstractSlider::sliderReleased, this, [this] { userNotification(); });
}

void TrackBar::setMin(int min)
{
    if (min > maximum())
        return;
    changeRange(min, maximum());
}

void TrackBar::setMax(int max)
{
    if (max < minimum())
        return;
    changeRange(minimum(), max);
}

void TrackBar::setPosition(int position)
{
    const int old = value();
    {
        const QSignalBlocker blocker(this);
        setValue(position); // clamps into [min, max]
    }
    notifyIfMoved(old);
}

void TrackBar::resizeEvent(QResizeEvent* event)
{
    QSlider::resizeEvent(event);
    updateTickInterval();
}

void TrackBar::changeRange(int min, int max)
{
    const int old = value();
    const bool changed = min != minimum() || max != maximum();
    {
        const QSignalBlocker blocker(this);
        setRange(min, max);
    }
    updateTickInterval();
    notifyIfMoved(old);
    if (changed)
        emit boundsChanged();
}

void TrackBar::userNotification()
{
    if (m_onChange)
        dispatch(m_onChange);
}

void TrackBar::notifyIfMoved(int oldPosition)
{
    if (value() != oldPosition && m_onChange)
        m_onChange();
}

void TrackBar::updateTickInterval()
{
    // A tick at every unit, as long as the ticks stay at least 3 px apart; a wide range
    // would otherwise paint a solid bar (and take as many paint steps as it has units).
    const qint64 span = qint64(maximum()) - minimum();
    const qint64 room = std::max(1, width() / 3);
    const qint64 interval = std::max<qint64>(1, (span + room - 1) / room);
    setTickInterval(static_cast<int>(std::min<qint64>(interval, 1 << 30)));
}

} // namespace forms
