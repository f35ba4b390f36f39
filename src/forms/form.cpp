/*
 * Builds a window from a menu bar and a client area, creates its named controls, keeps its frame
 * on the screen and wraps its handlers. On the way to the screen the position is checked in
 * setVisible before the native window exists, in showEvent, and once more by FramedWatch when the
 * frame arrives later. Handlers go through announcing, which shares m_runningHandlers so that
 * nested runs end in one modelChanged. Those made by fromUser also do nothing while showingState
 * has m_showingState set.
 */
#include "forms/form.h"

#include "core/numbertext.h"

#include "forms/accessibility.h"
#include "forms/controls.h"
#include "forms/dispatch.h"
#include "forms/fonts.h"
#include "forms/slidervalueedit.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLayout>
#include <QMenuBar>
#include <QScopedValueRollback>
#include <QScreen>

#include <algorithm>

#include <exception>

namespace forms {

Form::Form(QWidget* parent) : QWidget(parent, Qt::Window), m_clientArea(new QWidget(this))
{
    installAccessibleInterfaces();
    m_clientArea->setObjectName(QStringLiteral("ClientArea"));
    setFont(windowFont());
    setAutoFillBackground(true);
}

void Form::setMenuBar(QMenuBar* menuBar)
{
    Q_ASSERT(!m_menuBar);
    m_menuBar = menuBar;
    menuBar->setParent(this);
    menuBar->show();
    // The window grows by the menu's height so that the client area keeps its size. The layout
    // call below is still needed: a hidden window gets its resize event only when shown, and a
    // native menu bar adds no height at all.
    resize(width(), height() + menuHeight());
    layOutMenuAndClientArea();
}

int Form::menuHeight() const
{
    // A menu bar that the desktop shows in its own place (a global menu) takes no room here.
    return m_menuBar && !m_menuBar->isNativeMenuBar() ? m_menuBar->sizeHint().height() : 0;
}

void Form::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layOutMenuAndClientArea();
}

void Form::layOutMenuAndClientArea()
{
    const int top = menuHeight();
    if (top > 0)
        m_menuBar->setGeometry(0, 0, width(), top);
    m_clientArea->setGeometry(0, top, width(), height() - top);
}

std::vector<const QWidget*> Form::controlsNamed(const QStringList& names) const
{
    std::vector<const QWidget*> controls;
    // Names without a control are skipped, so the result can be shorter than the list and its
    // indexes need not match.
    for (const QString& name : names)
        if (const QWidget* control = m_clientArea->findChild<const QWidget*>(name))
            controls.push_back(control);
    return controls;
}

QColor Form::btnFace() const { return palette().color(QPalette::Window); }

Label* Form::addLabel(const char* name, int left, int top, int width, int height, const QFont& font)
{
    auto* label = add<Label>(name, left, top, width, height);
    label->setFont(font);
    // The name stands in as the caption; for labels made by addCaption, showCaptions later
    // replaces it with the stored text.
    label->setCaption(QString::fromLatin1(name));
    return label;
}

Edit* Form::addEdit(const char* name, int left, int top, int width, int height)
{
    auto* edit = add<Edit>(name, left, top, width, height);
    edit->setText(QString::fromLatin1(name));
    return edit;
}

TrackBar* Form::addTrackBar(const char* name, int left, int top, int width, int height, int min, int max, int position)
{
    auto* bar = add<TrackBar>(name, left, top, width, height);
    bar->setRange(min, max); // no OnChange is attached yet
    bar->setValue(position);
    return bar;
}

Button* Form::addButton(const char* name, int left, int top, int width, int height, const QString& caption)
{
    auto* button = add<Button>(name, left, top, width, height);
    button->setText(caption);
    return button;
}

Label* Form::addCaption(const char* name, int left, int top, int width, int height, const QFont& font,
                        const QString& caption)
{
    Label* label = addLabel(name, left, top, width, height, font);
    m_captions.emplace_back(label, caption);
    return label;
}

SliderControls Form::addSliderControls(const char* slider, const char* lowerBox, const char* upperBox,
                                       const char* valueLabel, Scale scale, const SliderLayout& layout,
                                       const QFont& valueFont)
{
    const QRect& value = layout.value;
    const QRect& bar = layout.slider;
    SliderControls controls;
    controls.value = addLabel(valueLabel, value.x(), value.y(), value.width(), value.height(), valueFont);
    controls.slider =
        addTrackBar(slider, bar.x(), bar.y(), bar.width(), bar.height(), layout.min, layout.max, layout.position);
    controls.lowerBox = addEdit(lowerBox, layout.lowerBox.x(), layout.lowerBox.y());
    controls.upperBox = addEdit(upperBox, layout.upperBox.x(), layout.upperBox.y());
    // Bound only after addEdit has written the control's name into the box. With the handler
    // already attached, that write would be taken for a bound and fail to convert.
    bindBoundBox(controls.lowerBox, controls.slider, Bound::Min, scale);
    bindBoundBox(controls.upperBox, controls.slider, Bound::Max, scale);
    new SliderValueEdit(*controls.slider, *controls.value, scale); // the slider's: it lives as long
    m_sliderInputs.push_back(controls);
    return controls;
}

void Form::bringSliderInputsForward()
{
    // Two passes put the boxes above all sliders. In a single loop, the slider of a later input
    // could cover a box of an earlier one.
    for (const SliderControls& input : m_sliderInputs)
        input.slider->raise();
    for (const SliderControls& input : m_sliderInputs) {
        input.lowerBox->raise();
        input.upperBox->raise();
    }
}

void Form::showCaptions()
{
    for (const auto& [label, caption] : m_captions)
        label->setCaption(caption);
}

void Form::bringToFront(QWidget* window)
{
    window->show();
    window->raise();
    window->activateWindow();
}

void Form::setTabOrder(std::initializer_list<QWidget*> order)
{
    for (auto it = order.begin(); it + 1 < order.end(); ++it)
        QWidget::setTabOrder(*it, *(it + 1));
}

void Form::setTabOrder(std::vector<std::pair<int, QWidget*>> places)
{
    // Places should be distinct: std::sort does not keep the order of equal ones.
    std::sort(places.begin(), places.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    // Written as i + 1 < size() because size() - 1 would wrap around for an empty list.
    for (std::size_t i = 0; i + 1 < places.size(); ++i)
        QWidget::setTabOrder(places[i].second, places[i + 1].second);
}

QRect Form::fittedFrame(const QRect& frame, const QRect& available)
{
    const auto fitted = [](int at, int size, int first, int end) { // end: one past the last
        // The lower limit is applied last, so a frame too large for the screen keeps its top left
        // corner visible. With 0 to 1920 available, a 400 wide frame at 1700 moves to 1520, while
        // a 2000 wide one gets -80 from the inner step and ends at 0.
        return std::max(first, std::min(at, end - size));
    };
    return QRect(QPoint(fitted(frame.x(), frame.width(), available.x(), available.x() + available.width()),
                        fitted(frame.y(), frame.height(), available.y(), available.y() + available.height())),
                 frame.size());
}

QMargins Form::frameMargins(const QWidget* window)
{
    const auto margins = [](const QWidget* w) {
        const QRect frame = w->frameGeometry(), client = w->geometry();
        return QMargins(client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
                        frame.bottom() - client.bottom());
    };
    if (!margins(window).isNull())
        return margins(window);
    // A window without a frame of its own yet borrows the margins of another visible window as an
    // estimate; with none to ask, the margins are zero.
    for (const QWidget* other : QApplication::topLevelWidgets())
        if (other != window && other->isVisible() && other->isWindow() && !margins(other).isNull())
            return margins(other);
    return {};
}

namespace {

// Waits for the window manager to frame a window just shown, then keeps the frame on the screen.
class FramedWatch : public QObject {
public:
    explicit FramedWatch(QWidget* window) : QObject(window) { window->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* window = static_cast<QWidget*>(watched);
        const QEvent::Type type = event->type();
        // Hidden before any frame came: the watch ends here, and the next show starts a new one if
        // it is needed.
        if (type == QEvent::Hide) {
            deleteLater();
        } else if ((type == QEvent::Move || type == QEvent::Resize || type == QEvent::WindowActivate)
                   && window->frameGeometry() != window->geometry()) {
            // The filter goes first because keepOnScreen may move or resize the window, and those
            // events would otherwise come back in here. The object is deleted later since its own
            // method is still running.
            window->removeEventFilter(this);
            deleteLater();
            Form::keepOnScreen(window);
        }
        return false;
    }
};

} // namespace

void Form::keepFramedOnScreen(QWidget* window)
{
    if (window->frameGeometry() == window->geometry()) // not framed yet, or never
        new FramedWatch(window);
}

void Form::keepOnScreen(QWidget* window)
{
    // pos() is where the frame goes, also before the window system has made the window.
    const QMargins margins = frameMargins(window);
    const auto frameAround = [&] { return QRect(window->pos(), window->size().grownBy(margins)); };
    QRect frame = frameAround();
    QScreen* screen = QGuiApplication::screenAt(frame.topLeft());
    // No screen contains the top left corner, for instance when the saved position lies outside
    // them all, so the window's own screen decides.
    if (!screen)
        screen = window->screen();
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    // Only a window with a layout is shrunk, as its contents can adapt. The room is the available
    // area less the frame: 1920 x 1040 with margins of 1, 30, 1 and 1 leaves 1918 x 1009. The
    // minimum size wins over that, so the frame may still be too large.
    if (window->layout() && (frame.width() > available.width() || frame.height() > available.height())) {
        const QSize room = available.marginsRemoved(margins).size();
        window->resize(window->size().boundedTo(room).expandedTo(window->minimumSize()));
        frame = frameAround();
    }
    if (!window->testAttribute(Qt::WA_Moved))
        return; // placed by the window manager
    const QRect fitted = fittedFrame(frame, available);
    if (fitted.topLeft() != frame.topLeft())
        window->move(fitted.topLeft()); // a window's position is that of its frame
}

void Form::setVisible(bool visible)
{
    // Only before the native window is created, so that it first appears in its corrected place.
    if (visible && !testAttribute(Qt::WA_WState_Created))
        keepOnScreen(this);
    QWidget::setVisible(visible);
}

void Form::showEvent(QShowEvent* event)
{
    // Spontaneous show events come from the window system, such as on restoring a minimised
    // window; they neither move the window nor activate the form.
    if (!event->spontaneous()) {
        keepOnScreen(this);
        keepFramedOnScreen(this);
    }
    QWidget::showEvent(event);
    if (m_activated || event->spontaneous())
        return;
    // Once only: running it again when focus comes back from the other window would throw
    // away what the user set.
    m_activated = true;
    dispatch(announcing([this] { FormActivate(); }));
}

std::function<void()> Form::announcing(std::function<void()> handler)
{
    return [this, handler = std::move(handler)] {
        // Counts nesting: when a handler writes to an edit box whose own announcing handler then
        // runs, the count goes 1, 2, 1, 0 and modelChanged is emitted once, at the end of the
        // outer one. The catch below makes sure that a failing handler is counted down too;
        // otherwise the signal would never come again.
        ++m_runningHandlers;
        std::exception_ptr failure;
        try {
            handler();
        } catch (...) {
            failure = std::current_exception(); // announced first, then shown by the dispatch point
        }
        if (--m_runningHandlers == 0)
            emit modelChanged();
        if (failure)
            std::rethrow_exception(failure);
    };
}

std::function<void()> Form::fromUser(std::function<void(const std::string& separator)> operation)
{
    return [this, handler = announcing([operation = std::move(operation)] {
                      // The separator is read at each run, so a later change of it takes effect.
                      // ASCII becomes one char, anything else its UTF-8 bytes, which is why the
                      // operation takes a string.
                      const QChar separator = core::decimalSeparator();
                      operation(separator.unicode() < 0x80 ? std::string(1, char(separator.unicode()))
                                                           : QString(separator).toStdString());
                  })] {
        // The check stands outside the announcing wrapper, so a skipped operation emits no
        // modelChanged either.
        if (!m_showingState)
            handler();
    };
}

void Form::showingState(const std::function<void()>& show)
{
    // Restores the previous value instead of clearing it, also when show throws, so a nested call
    // does not end the outer one's protection.
    const QScopedValueRollback<bool> showing(m_showingState, true);
    show();
}

void Form::bindBoundBox(Edit* box, TrackBar* slider, Bound bound, Scale scale)
{
    // The text is read when the handler runs. This uses announcing and not fromUser, so a text
    // written while state is being shown still sets the slider's bound.
    box->setOnChange(announcing([box, slider, bound, scale] { setBoundFromText(*slider, bound, scale, box->text()); }));
}

void Form::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    // Checked after the base class call, since a refused close must not end the program. For the
    // main form an accepted one quits even with other windows open.
    if (m_mainForm && event->isAccepted())
        QCoreApplication::quit();
}

} // namespace forms
