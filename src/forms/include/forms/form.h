#pragma once

#include "forms/boundbox.h"
#include "forms/sliderinput.h"

#include <QWidget>

#include <initializer_list>

#include <functional>
#include <string>
#include <utility>
#include <vector>

class QMenuBar;

namespace forms {

class Button;
class Edit;
class Label;
class TrackBar;

// A top-level window laid out in pixels. Its activation sequence runs once, when it is
// first shown; the main window's closing ends the program, any other window only hides.
// Each user action on an input, and the activation, is announced once by modelChanged().
// The controls sit in a client area that fills the window, or the part below a menu bar.
class Form : public QWidget {
    Q_OBJECT
public:
    explicit Form(QWidget* parent = nullptr);

    void setMainForm(bool main) { m_mainForm = main; }
    bool isMainForm() const { return m_mainForm; }
    bool hasBeenActivated() const { return m_activated; }

    // Shows a window (a form runs its activation the first time) and raises it above the others.
    static void bringToFront(QWidget* window);

    // Tab goes from each widget to the next, in this order.
    static void setTabOrder(std::initializer_list<QWidget*> order);
    // The same for controls each given with its place in the order (0 first, in any sequence).
    static void setTabOrder(std::vector<std::pair<int, QWidget*>> places);

    // Where a window frame goes on a screen's available area: where it is, if it fits; otherwise
    // moved just enough to fit. A frame larger than the area keeps its top-left corner inside.
    static QRect fittedFrame(const QRect& frame, const QRect& available);
    // Moves a window that has a position of its own (its frame) to its fitted place on the screen
    // it is on; a laid-out window larger than that screen's available area is made smaller first.
    static void keepOnScreen(QWidget* window);
    // A window's frame margins: its own once the window system has framed it, before that those of
    // another framed window of the program (the window manager draws them all alike), else none.
    static QMargins frameMargins(const QWidget* window);
    // Once the window manager has framed the window (after it is shown), moves its frame onto the
    // screen if it was placed with other margins than the frame has (keepOnScreen with the real ones).
    static void keepFramedOnScreen(QWidget* window);

    // Placed on the screen before the window system makes the window: a position given then is the
    // frame's, which the window manager keeps; one given later is the client area's until it is framed.
    void setVisible(bool visible) override;

    // The controls that show results, with their captions and units: a window opened over this one
    // (its chart) keeps clear of them where the screen has room.
    virtual std::vector<const QWidget*> resultControls() const { return {}; }
    // The controls of the window of these names (none for a name without one).
    std::vector<const QWidget*> controlsNamed(const QStringList& names) const;

    // The window colour, which labels show when they are not red.
    QColor btnFace() const;

    // Puts a menu bar (the window takes it over) above the client area: the window grows by the
    // menu's height and every control keeps its place in the client area.
    void setMenuBar(QMenuBar* menuBar);
    QMenuBar* menuBar() const { return m_menuBar; }
    // The part of the window the controls are laid out in, at pixel coordinates.
    QWidget* clientArea() const { return m_clientArea; }

signals:
    // The window's model may have changed: emitted once after the activation and once after each
    // user action on an input, when its outermost handler has ended, also when it failed part way.
    void modelChanged();

protected:
    virtual void FormActivate() {}

    // Wraps the handler of an input control so that the action it belongs to is announced. Handlers
    // run from within another one (a slider moved by code, a bound box written by code) add nothing.
    std::function<void()> announcing(std::function<void()> handler);

    // A user's event for the window's state: announced, the state taking it and being shown in
    // `operation`, which runs with the user's decimal separator in `separator`. The OnChange a
    // control runs while the state is written into it (inside showingState) is ignored: the state
    // has the event already.
    std::function<void()> fromUser(std::function<void(const std::string& separator)> operation);
    // Writes the state into the controls (`show`), their OnChange from fromUser ignored meanwhile.
    void showingState(const std::function<void()>& show);

    // Makes every change of a bound box's text set one bound of its slider (see setBoundFromText).
    void bindBoundBox(Edit* box, TrackBar* slider, Bound bound, Scale scale);

    // Makes the controls of one slider input where the layout puts them, named as its description
    // names them, each bound box bound to one bound of the slider. The value label, made first, shows
    // its name until the activation. The window wires the slider's OnChange.
    template <class Model>
    SliderInput<Model> addSliderInput(const core::SliderDescription<Model>& description, const SliderLayout& layout,
                                      const QFont& valueFont)
    {
        return {description, addSliderControls(description.slider, description.lowerBox, description.upperBox,
                                               description.valueLabel, description.steps(), layout, valueFont)};
    }
    // The same where the description's row places it.
    template <class Model>
    SliderInput<Model> addSliderInput(const core::SliderDescription<Model>& description, const QFont& valueFont)
    {
        return addSliderInput(description, sliderLayout(description.place), valueFont);
    }
    // Puts the sliders of the slider inputs made so far in front of every control made before, and
    // their bound boxes in front of the sliders, whose ends they cover; a screen reader meets them in
    // that order too.
    void bringSliderInputsForward();

    // Creates a child control with its name and place (pixels, client coordinates).
    template <class W>
    W* add(const char* name, int left, int top, int width, int height)
    {
        auto* widget = new W(m_clientArea);
        widget->setObjectName(QString::fromLatin1(name));
        widget->setGeometry(left, top, width, height);
        return widget;
    }

    // The controls as the window is designed: a label and an edit box show their own name until
    // the activation replaces it; a slider gets its range and position without running OnChange.
    Label* addLabel(const char* name, int left, int top, int width, int height, const QFont& font);
    Edit* addEdit(const char* name, int left, int top, int width = 25, int height = 21);
    TrackBar* addTrackBar(const char* name, int left, int top, int width, int height, int min, int max, int position);
    Button* addButton(const char* name, int left, int top, int width, int height, const QString& caption);
    // A label with a fixed caption: it shows its name until the activation calls showCaptions().
    Label* addCaption(const char* name, int left, int top, int width, int height, const QFont& font,
                      const QString& caption);
    void showCaptions();

    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    SliderControls addSliderControls(const char* slider, const char* lowerBox, const char* upperBox,
                                     const char* valueLabel, Scale scale, const SliderLayout& layout,
                                     const QFont& valueFont);

    int menuHeight() const; // px the menu bar takes above the client area
    void layOutMenuAndClientArea();

    bool m_mainForm = false;
    bool m_activated = false;
    int m_runningHandlers = 0; // announced handlers on the stack
    bool m_showingState = false;
    std::vector<std::pair<Label*, QString>> m_captions;
    std::vector<SliderControls> m_sliderInputs;
    QWidget* m_clientArea;
    QMenuBar* m_menuBar = nullptr;
};

} // namespace forms
