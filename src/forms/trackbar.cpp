#include "forms/trackbar.h"

#include "core/numbertext.h"
#include "forms/accessibility.h"
#include "forms/dispatch.h"

#include <QPainter>
#include <QSignalBlocker>
#include <QStyleOptionSlider>
#include <QStylePainter>

#include <algorithm>
#include <cmath>
#include <limits>

namespace forms {

TrackBar::TrackBar(QWidget* parent) : QSlider(Qt::Horizontal, parent)
{
    installAccessibleInterfaces();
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

void TrackBar::setSpokenValue(Scale scale, const QString& pattern)
{
    m_scale = scale;
    m_spokenValuePattern = pattern;
}

QString TrackBar::spokenValue() const
{
    return m_spokenValuePattern.arg(core::formatFixed(valueAt(position()), m_scale == Scale::Tenths ? 1 : 0));
}

std::optional<int> TrackBar::positionFor(double value) const
{
    const double position = std::round(m_scale == Scale::Tenths ? value * 10 : value);
    if (std::isnan(position))
        return std::nullopt;
    if (position <= std::numeric_limits<int>::min())
        return std::numeric_limits<int>::min();
    if (position >= std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    return static_cast<int>(position);
}

void TrackBar::moveByUser(int position)
{
    {
        const QSignalBlocker blocker(this);
        setValue(position); // clamps into [min, max]
    }
    userNotification();
}

void TrackBar::resizeEvent(QResizeEvent* event)
{
    QSlider::resizeEvent(event);
    updateTickInterval();
}

void TrackBar::paintEvent(QPaintEvent*)
{
    // Groove and handle as QSlider paints them. The style's own tick loop is left out: it steps
    // an int past the maximum, and near the top of the int range it wraps round and runs for
    // minutes; it also strokes its ticks 1.5 device pixels wide at a scale factor of 1.5.
    QStylePainter painter(this);
    QStyleOptionSlider option;
    initStyleOption(&option);
    option.subControls = QStyle::SC_SliderGroove | QStyle::SC_SliderHandle;
    painter.drawComplexControl(QStyle::CC_Slider, option);
    if (tickPosition() != QSlider::NoTicks)
        paintTickMarks(painter, option);
}

namespace {

// The Fusion style's outline colour: blue-grey while the slider has the focus by keyboard.
QColor tickColor(const QStyleOptionSlider& option)
{
    if (!(option.state & QStyle::State_HasFocus) || !(option.state & QStyle::State_KeyboardFocusChange))
        return option.palette.color(QPalette::Window).darker(140);
    QColor highlighted = option.palette.color(QPalette::Highlight).darker(125);
    if (highlighted.value() > 160)
        highlighted.setHsl(highlighted.hue(), highlighted.saturation(), 160);
    return highlighted;
}

} // namespace

void TrackBar::paintTickMarks(QPainter& painter, const QStyleOptionSlider& option) const
{
    // Where and how long the Fusion style draws them: one at the minimum and every tick interval
    // after it, one at the maximum when the steps pass it by exactly one; the end ticks 1 px longer.
    const int tickSize = style()->pixelMetric(QStyle::PM_SliderTickmarkOffset, &option, this);
    const int handleLength = style()->pixelMetric(QStyle::PM_SliderLength, &option, this);
    const qint64 min = option.minimum, max = option.maximum, range = max - min;
    const qint64 interval = std::max(1, option.tickInterval);
    const double travel = std::max(0, option.rect.width() - handleLength); // px the handle moves
    const QRect r = option.rect;

    // Filled in whole device pixels, so that a fractional scale factor neither smears nor thickens them.
    const QTransform toDevice = painter.deviceTransform();
    painter.save();
    painter.setWorldTransform(toDevice.inverted());
    const QColor color = tickColor(option);
    const int strokeWidth = std::max(1, int(toDevice.m11())); // 1 logical px, whole device pixels
    const auto deviceRow = [&](int y) { return qRound(toDevice.map(QPointF(0, y)).y()); };
    const auto tick = [&](qint64 value) {
        const qint64 offset = option.upsideDown ? max - value : value - min;
        // Half past the pixel the style rounds to: its column is then this position's floor.
        const double x = (range > 0 ? double(offset) * travel / double(range) : 0.0) + handleLength / 2 + 0.5;
        const int column = int(std::floor(toDevice.map(QPointF(x, 0)).x() - (strokeWidth - 1) / 2.0));
        const int extra = value == min || value == max ? 1 : 2;
        const auto stroke = [&](int top, int bottom) {
            const int from = deviceRow(top);
            painter.fillRect(QRect(column, from, strokeWidth, std::max(1, deviceRow(bottom + 1) - from)), color);
        };
        if (option.tickPosition & QSlider::TicksAbove)
            stroke(r.top() + extra, r.top() + tickSize);
        if (option.tickPosition & QSlider::TicksBelow)
            stroke(r.bottom() - tickSize, r.bottom() - extra);
    };
    qint64 value = min; // 64 bits: no step can wrap round
    for (; value <= max; value += interval)
        tick(value);
    if (value == max + 1 && interval > 1)
        tick(max);
    painter.restore();
}

void TrackBar::changeRange(int min, int max)
{
    const int old = value();
    {
        const QSignalBlocker blocker(this);
        setRange(min, max);
    }
    updateTickInterval();
    notifyIfMoved(old);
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
