#include "active/activewindow.h"
#include "active/activewindowtexts.h"
#include "core/numbertext.h"
#include "forms/application.h"
#include "forms/controltexts.h"
#include "forms/fonts.h"
#include "passive/passivewindow.h"
#include "shell/program.h"
#include "support/calculatorcases.h"
#include "support/dosagesupplycases.h"
#include "support/screenreader.h"
#include "support/staleresults.h"
#include "support/windowdriver.h"

#include <QClipboard>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <memory>
#include <utility>

namespace {

// The separator is a parameter because the same window is tested with point and comma; expected
// texts with a decimal then go through loc(), while whole numbers such as "40" are compared as
// they stand.
std::unique_ptr<ActiveWindow> openWindow(QChar separator) { return shownWindow<ActiveWindow>(separator); }

// Positions are whole numbers: metres for the depths, tenths for consumption and pO2. Position 3
// of overmin is therefore 0.3 l/min, and 16 of pomax is 1.6 bar.
struct SliderState {
    int min, max, position;
    bool operator==(const SliderState& o) const { return min == o.min && max == o.max && position == o.position; }
};

// Range and position are taken together, so that one comparison also catches a thumb that moved
// because its range was narrowed.
SliderState state(const forms::TrackBar* bar) { return {bar->min(), bar->max(), bar->position()}; }

// QCOMPARE finds this overload through the argument's namespace and prints its text when two
// states differ, for example "0..10 @3". QTest frees the returned string, so it has to come from
// QTest::toString and not from a local buffer.
char* toString(const SliderState& s)
{
    return QTest::toString(QStringLiteral("%1..%2 @%3").arg(s.min).arg(s.max).arg(s.position));
}

// The start state of the window; Label19 and Label21 differ between activation and "Startwerte".
void verifyStartState(ActiveWindow* f, const QString& minUnit, const QString& maxUnit)
{
    // The slider ranges have to agree with the bound boxes checked below. The lower bound 0.16 bar
    // of pomin is 1.6 tenths, which rounds to position 2; the box keeps the text "0.16" all the
    // same.
    QCOMPARE(state(slider(f, "Tmin")), (SliderState{0, 10, 0}));
    QCOMPARE(state(slider(f, "Tmax")), (SliderState{10, 60, 40}));
    QCOMPARE(state(slider(f, "overmin")), (SliderState{2, 8, 3}));
    QCOMPARE(state(slider(f, "overmax")), (SliderState{8, 30, 20}));
    QCOMPARE(state(slider(f, "pomin")), (SliderState{2, 4, 2}));
    QCOMPARE(state(slider(f, "pomax")), (SliderState{10, 16, 16}));
    // The start texts of the depths have no decimal ("40"), whereas a moved slider writes one
    // ("35.0"). A test can thus tell from the label whether the change handler wrote it.
    const QList<QPair<QLabel*, QString>> labels = {
        {label(f, "Label11"), "0"},        {label(f, "Label12"), "40"},       {label(f, "Label13"), loc("0.3")},
        {label(f, "Label14"), loc("2.0")}, {label(f, "Label15"), loc("0.2")}, {label(f, "Label16"), loc("1.6")},
        {label(f, "Label17"), "EAD : "},   {label(f, "Label18"), "33"},       {label(f, "Label19"), minUnit},
        {label(f, "Label20"), "41"},       {label(f, "Label21"), maxUnit}};
    for (const auto& [label, text] : labels)
        QCOMPARE(label->text(), text);
    QCOMPARE(edit(f, "Edit13")->text(), loc("11.6"));
    QCOMPARE(edit(f, "Edit14")->text(), loc("33.8"));
    const QList<QPair<forms::Edit*, QString>> bounds = {
        {edit(f, "Tmin_l"), "0"},          {edit(f, "Tmin_h"), "10"},         {edit(f, "Tmax_l"), "10"},
        {edit(f, "Tmax_h"), "60"},         {edit(f, "overmi_l"), loc("0.2")}, {edit(f, "overmi_h"), loc("0.8")},
        {edit(f, "overma_l"), loc("0.8")}, {edit(f, "overma_h"), "3"},        {edit(f, "pomi_l"), loc("0.16")},
        {edit(f, "pomi_h"), loc("0.4")},   {edit(f, "poma_l"), "1"},          {edit(f, "poma_h"), loc("1.6")}};
    for (const auto& [edit, text] : bounds)
        QCOMPARE(edit->text(), text);
}

// Moves every input away from the start values, bounds included.
void changeEverything(ActiveWindow* f)
{
    // The bound is widened first so that End takes the slider to 20, a position outside the start
    // range. The keystroke "2" on the way sets the maximum to 2, which leaves the thumb at 0
    // untouched.
    typeInto(edit(f, "Tmin_h"), "20");
    QTest::keyClick(slider(f, "Tmin"), Qt::Key_End);
    QTest::keyClick(slider(f, "Tmax"), Qt::Key_Left);
    QTest::keyClick(slider(f, "overmin"), Qt::Key_Right);
    QTest::keyClick(slider(f, "overmax"), Qt::Key_PageUp);
    QTest::keyClick(slider(f, "pomin"), Qt::Key_End);
    // Raising the lower bound to 12 tenths before Home puts the slider at 1.2 bar instead of 1.0,
    // so bound, position and model value all differ from the start.
    typeInto(edit(f, "poma_l"), loc("1.2"));
    QTest::keyClick(slider(f, "pomax"), Qt::Key_Home);
}

} // namespace

class TestActiveWindow : public QObject {
    Q_OBJECT
private slots:
    // Runs before each test function and again before each of its data rows, so messages of one
    // row cannot be counted in the next. The tests rely on this when they compare the whole list
    // of texts.
    void init() { m_errors = std::make_unique<ErrorBoxes>(); }
    void cleanup() { m_errors.reset(); }

    void activation_data();
    void activation();
    void slidersRecomputeAndShowOneDecimal();
    void startwerteAfterChanges_data();
    void startwerteAfterChanges();
    void startwerteAfterLoweredMaximumDepth();
    void rangeEditors();
    void clearingABoundBox();
    void beendenHidesAndButton1DoesNothing();
    void openedFromTheMainWindow();
    void eachActionIsAnnouncedOnce_data();
    void eachActionIsAnnouncedOnce();
    void windowsFitTheScreen();
    void boundBoxesShowTheirWholeText_data();
    void boundBoxesShowTheirWholeText();
    void resultBoxesTakeNoTyping_data();
    void resultBoxesTakeNoTyping();
    void resultBoxesLookAsBefore();
    void tabKeyGoesThroughEveryControlInItsOrder();
    void accessibleNames_data();
    void accessibleNames();
    void everyControlIsNamedAndExplained();
    void toolTips_data();
    void toolTips();
    void sliderValuesInTheShownUnit_data();
    void sliderValuesInTheShownUnit();
    void typedSliderValue_data();
    void typedSliderValue();
    void resultDescriptions_data();
    void resultDescriptions();
    void dosageSupply_data();
    void dosageSupply();
    void startwerteResetsTheDosageSupply();

    void staleResults_data();
    void staleResults();
    void oneBoxPerKeystroke_data();
    void oneBoxPerKeystroke();
    void diveTimeTypoHoldsUpNothing();

private:
    std::unique_ptr<ErrorBoxes> m_errors;
};

void TestActiveWindow::activation_data()
{
    QTest::addColumn<QString>("separator");
    // clang-format off
    QTest::newRow("point") << ".";
    QTest::newRow("comma") << ",";
    // clang-format on
}

void TestActiveWindow::activation()
{
    // QFETCH reads the column of this name from the current row; name and type must match the
    // addColumn call, or the test aborts.
    QFETCH(QString, separator);
    auto f = openWindow(separator.at(0));
    QCOMPARE(m_errors->texts(), QStringList{});
    QCOMPARE(f->windowTitle(), QStringLiteral("Form1"));
    // Opening the window writes the unit texts with two spaces after "m"; the Startwerte button
    // writes them with one. The padding is part of the expected text, so it has to be kept
    // exactly.
    verifyStartState(f.get(), "m  min   ", "m  max ");
    const QList<QPair<QLabel*, QString>> captions = {{label(f, "Label1"), "Mixolant für aktive SCR"},
                                                     {label(f, "Label2"), "(mit konstanter Massenstromdosierung)    "},
                                                     {label(f, "Label3"), "min. Einsatztiefe [m]:"},
                                                     {label(f, "Label4"), "max. Einsatztiefe [m]:"},
                                                     {label(f, "Label5"), "min. O2 Verbrauch [l/min]:"},
                                                     {label(f, "Label6"), "max. O2 Verbrauch [l/min]:"},
                                                     {label(f, "Label7"), "min. tolerierter pO2 [bar]:"},
                                                     {label(f, "Label8"), "max. tolerierter pO2 [bar]:"},
                                                     {label(f, "Label9"), "Dosierung [l/min]:"},
                                                     {label(f, "Label10"), " %O2 Dosiergas [%]:"}};
    for (const auto& [label, text] : captions)
        QCOMPARE(label->text(), text);
    QVERIFY(!label(f, "Label22")->text().isEmpty());
    // QRect::right() is the last column a rectangle covers, so a label may end at width - 1 at the
    // furthest. Captions too wide for the window would fail here.
    for (auto* label : f->findChildren<forms::Label*>())
        QVERIFY2(label->geometry().right() < f->width(), qPrintable(label->objectName()));
}

void TestActiveWindow::slidersRecomputeAndShowOneDecimal()
{
    auto f = openWindow(QLatin1Char('.'));
    // Five single steps of 1 m take the depth from 40 to 35 and run the handler five times; the
    // checks below see the result of the last one.
    for (int i = 0; i < 5; ++i)
        QTest::keyClick(slider(f, "Tmax"), Qt::Key_Left);
    QCOMPARE(label(f, "Label12")->text(), QStringLiteral("35.0"));
    QCOMPARE(f->model().tmax, 35.0);
    // At 35 m: D = 0.2 * 4.5 - 1.6 = -0.7, flow = (0.4 + 0.3 - 2) 4.5 - 0.48) / -0.7 = 9.0429.
    QCOMPARE(edit(f, "Edit13")->text(), QStringLiteral("9.0"));
    // One step on a pO2 slider is a tenth of a bar: position 2 becomes 3, and the model gets 0.3.
    // QCOMPARE allows doubles a tiny relative difference, so the division by ten need not be
    // exact.
    QTest::keyClick(slider(f, "pomin"), Qt::Key_Right);
    QCOMPARE(label(f, "Label15")->text(), QStringLiteral("0.3"));
    QCOMPARE(f->model().po2min, 0.3);
    QCOMPARE(m_errors->texts(), QStringList{});
}

void TestActiveWindow::startwerteAfterChanges_data()
{
    QTest::addColumn<QString>("separator");
    // clang-format off
    QTest::newRow("point") << ".";
    QTest::newRow("comma") << ",";
    // clang-format on
}

void TestActiveWindow::startwerteAfterChanges()
{
    QFETCH(QString, separator);
    auto f = openWindow(separator.at(0));
    // Nothing has been changed yet, so the button must leave all values alone and alter just the
    // two unit labels.
    QTest::mouseClick(button(f, "Startwerte"), Qt::LeftButton); // right after the activation
    QCOMPARE(m_errors->texts(), QStringList{});
    verifyStartState(f.get(), "m min   ", "m max ");

    changeEverything(f.get());
    // Proves that the changes reached the result; without it the second reset could pass although
    // nothing had been moved.
    QVERIFY(edit(f, "Edit13")->text() != loc("11.6"));
    QTest::mouseClick(button(f, "Startwerte"), Qt::LeftButton);
    QCOMPARE(m_errors->texts(), QStringList{});
    verifyStartState(f.get(), "m min   ", "m max ");
    // The slider stood at 1.2 bar after changeEverything, so 1.6 here shows that the model was
    // reset along with the controls.
    QCOMPARE(f->model().po2max, 1.6);
}

void TestActiveWindow::startwerteAfterLoweredMaximumDepth()
{
    auto f = openWindow(QLatin1Char('.'));
    // The first keystroke gives "3", which lies below the lower bound 10 and is ignored. With "30"
    // the maximum drops to 30 and takes the thumb down from 40 with it.
    typeInto(edit(f, "Tmax_h"), "30");
    QCOMPARE(slider(f, "Tmax")->position(), 30);
    // The decimal in "30.0" shows that the clamping ran the slider's change handler, just as a key
    // press would.
    QCOMPARE(label(f, "Label12")->text(), QStringLiteral("30.0"));
    QTest::mouseClick(button(f, "Startwerte"), Qt::LeftButton);
    // The model and results go back to 40 m; the slider, clamped to 30 before "60" widened its
    // range, stays at 30 without a change handler.
    QCOMPARE(f->model().tmax, 40.0);
    QCOMPARE(edit(f, "Edit13")->text(), QStringLiteral("11.6"));
    QCOMPARE(label(f, "Label12")->text(), QStringLiteral("40"));
    QCOMPARE(state(slider(f, "Tmax")), (SliderState{10, 60, 30}));
}

void TestActiveWindow::rangeEditors()
{
    auto f = openWindow(QLatin1Char('.'));
    typeInto(edit(f, "Tmin_l"), "15"); // above Max 10: ignored without a message
    // Typing replaces the old text, so the box passes through "2" and "20". Both are above the
    // minimum 1 set before, so both are applied in turn.
    typeInto(edit(f, "Tmin_h"), "20");
    QCOMPARE(state(slider(f, "Tmin")), (SliderState{1, 20, 1})); // "1" of "15" was applied on the way
    QCOMPARE(m_errors->texts(), QStringList{});

    // The box still reads "15", a text that was not applied. Writing "0" brings box and slider
    // together again and restores the lower bound for the steps below.
    edit(f, "Tmin_l")->setText("0");
    typeInto(edit(f, "Tmin_h"), "10");
    QTest::keyClick(slider(f, "Tmin"), Qt::Key_Home);
    for (int i = 0; i < 8; ++i)
        QTest::keyClick(slider(f, "Tmin"), Qt::Key_Right);
    QCOMPARE(slider(f, "Tmin")->position(), 8);
    // The maximum falls below the thumb at 8, which is pushed to 5; label and model must follow,
    // as the next checks demand.
    typeInto(edit(f, "Tmin_h"), "5");
    QCOMPARE(state(slider(f, "Tmin")), (SliderState{0, 5, 5}));
    QCOMPARE(label(f, "Label11")->text(), QStringLiteral("5.0"));
    QCOMPARE(f->model().tmin, 5.0);
    // The caret stands after the "5", so the keystroke appends and the box reads "50". Widening
    // the range leaves the thumb where the clamping put it; it does not return to 8.
    QTest::keyClicks(edit(f, "Tmin_h"), "0"); // "50"
    QCOMPARE(state(slider(f, "Tmin")), (SliderState{0, 50, 5}));

    // 0.25 bar is 2.5 tenths and gives 2, the even neighbour; 0.35 is 3.5 tenths and gives 4.
    // Ordinary rounding half up would give 3 for the first.
    typeInto(edit(f, "pomi_l"), "0.25"); // ties go to the even tenth
    QCOMPARE(slider(f, "pomin")->min(), 2);
    typeInto(edit(f, "pomi_l"), "0.35");
    // The new minimum 4 equals the maximum, and equal bounds are accepted. The range shrinks to
    // one position and the thumb is pushed onto it.
    QCOMPARE(state(slider(f, "pomin")), (SliderState{4, 4, 4}));
    QCOMPARE(label(f, "Label15")->text(), QStringLiteral("0.4"));
    QCOMPARE(m_errors->texts(), QStringList{});
}

void TestActiveWindow::clearingABoundBox()
{
    auto f = openWindow(QLatin1Char('.'));
    // An empty box is no number: it raises one message and the slider keeps its old range.
    typeInto(edit(f, "overma_h"), "");
    QCOMPARE(m_errors->texts(), QStringList{"'' ist kein gültiger Gleitkommawert."});
    QCOMPARE(state(slider(f, "overmax")), (SliderState{8, 30, 20}));
    m_errors->clear();
    // A depth bound is a whole number, so a comma does not convert. "1" passes, then "1," and
    // "1,5" each raise a message, because the box is read after every keystroke.
    typeInto(edit(f, "Tmax_l"), "1,5");
    QCOMPARE(m_errors->texts(),
             (QStringList{"'1,' ist kein gültiger Integerwert.", "'1,5' ist kein gültiger Integerwert."}));
}

// Everything the window shows: texts, colours, slider positions and bounds, by objectName.
static QStringList screenState(const QWidget* window)
{
    QStringList state;
    // The order of findChildren follows the widget tree, so two lists from the same unchanged
    // window can be compared entry by entry. Widgets that are none of the three kinds below are
    // left out.
    for (const QWidget* w : window->findChildren<QWidget*>()) {
        QString shown;
        if (const auto* l = qobject_cast<const forms::Label*>(w))
            shown = l->text() + (l->color() == forms::Label::Color::Red ? " red" : "");
        else if (const auto* e = qobject_cast<const forms::Edit*>(w))
            shown = e->text() + (e->isRed() ? " red" : "");
        else if (const auto* t = qobject_cast<const forms::TrackBar*>(w))
            shown = QStringLiteral("%1 in %2..%3").arg(t->position()).arg(t->min()).arg(t->max());
        else
            continue;
        state << w->objectName() + QLatin1Char('=') + shown;
    }
    return state;
}

void TestActiveWindow::beendenHidesAndButton1DoesNothing()
{
    auto f = openWindow(QLatin1Char('.'));
    typeInto(edit(f, "Edit13"), "99");
    QCOMPARE(edit(f, "Edit13")->text(), QStringLiteral("11.6")); // a result box takes no typing
    // Away from the start values, so that a button that resets them would show.
    QTest::keyClick(slider(f, "pomax"), Qt::Key_Left);
    // The "7" on the way is below the lower bound 10 and ignored; "70" then widens the range, so
    // the state compared around the click differs from the start in a bound as well as in a
    // position.
    typeInto(edit(f, "Tmax_h"), "70");
    const QStringList before = screenState(f.get());
    QTest::mouseClick(button(f, "Button1"), Qt::LeftButton);
    QCOMPARE(screenState(f.get()), before);
    // Takes pomax back to 1.6 bar, so that the result below differs from the start value through
    // the minimum depth alone.
    QTest::keyClick(slider(f, "pomax"), Qt::Key_Right);
    QTest::keyClick(slider(f, "Tmin"), Qt::Key_Right);
    // At 1 m: D = 1 - 1.76 = -0.76, N = (0.4 + 0.33 - 2.2) 5 - 0.528 = -7.878: 10.37 l/min.
    QCOMPARE(edit(f, "Edit13")->text(), QStringLiteral("10.4"));

    // The button hides the window without destroying it or resetting its inputs, which is why the
    // slider can still be read afterwards.
    QTest::mouseClick(button(f, "Beenden"), Qt::LeftButton);
    QVERIFY(!f->isVisible());
    QCOMPARE(slider(f, "Tmin")->position(), 1);
}

void TestActiveWindow::openedFromTheMainWindow()
{
    shell::Program app({QLatin1Char('.')});
    PassiveWindow* passive = &app.passive();
    ActiveWindow* active = &app.active();

    // app.run() blocks until the program ends, so the steps are queued and run as soon as its
    // event loop turns. A failing QVERIFY leaves just this lambda: the closing click is then not
    // reached, and the watchdog ends the loop.
    QTimer::singleShot(0, [&] {
        QVERIFY(passive->isVisible());
        QVERIFY(!active->isVisible() && !active->hasBeenActivated());

        QTest::mouseClick(button(passive, "AktiveScr"), Qt::LeftButton);
        QVERIFY(active->isVisible());
        verifyStartState(active, "m  min   ", "m  max ");

        // Inputs survive switching between the windows and closing and reopening.
        QTest::keyClick(slider(active, "Tmin"), Qt::Key_Right);
        // "5" is below the lower bound and ignored, "50" is applied. The thumb at 40 still fits,
        // so the later check sees a changed range with an unchanged position.
        typeInto(edit(active, "Tmax_h"), "50");
        QTest::keyClick(slider(passive, "Tmin"), Qt::Key_Right);
        passive->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(passive));
        // The active window is already open behind the passive one here; the same button must
        // bring it to the front again with its inputs intact.
        QTest::mouseClick(button(passive, "AktiveScr"), Qt::LeftButton);
        QVERIFY(QTest::qWaitForWindowActive(active));
        QTest::mouseClick(button(active, "Beenden"), Qt::LeftButton);
        QVERIFY(!active->isVisible());
        QTest::mouseClick(button(passive, "AktiveScr"), Qt::LeftButton);
        QVERIFY(active->isVisible());
        QCOMPARE(label(active, "Label11")->text(), QStringLiteral("1.0"));
        QCOMPARE(state(slider(active, "Tmax")), (SliderState{10, 50, 40}));
        QCOMPARE(edit(active, "Edit13")->text(), QStringLiteral("10.4"));
        QCOMPARE(label(passive, "Label4")->text(), QStringLiteral("1"));

        // "Ende" ends the program with the active window open.
        QTest::mouseClick(button(passive, "Button1"), Qt::LeftButton);
    });
    // Ends the loop should the program not end itself; stopped when this test returns, so that it
    // cannot end the event loops of the tests after it on a slow machine.
    QTimer watchdog;
    watchdog.setSingleShot(true);
    // The exit code 99 differs from the 0 demanded of run(), so a program that does not end by
    // itself fails the test instead of hanging it.
    watchdog.callOnTimeout([] { QCoreApplication::exit(99); });
    watchdog.start(10000);
    QCOMPARE(app.run(), 0);
    QCOMPARE(m_errors->texts(), QStringList{});
}

void TestActiveWindow::eachActionIsAnnouncedOnce_data()
{
    addAnnouncementColumns();
    // clang-format off
    QTest::newRow("slider key") << QStringList{} << "Tmin press Right" << QStringList{};
    QTest::newRow("decimal slider key") << QStringList{} << "pomin press End" << QStringList{};
    QTest::newRow("bound box keystroke that moves the thumb") << QStringList{"Tmin press End"} << "Tmin_h stroke 5"
                                                              << QStringList{};
    QTest::newRow("bound box keystroke below the other bound, ignored") << QStringList{} << "Tmax_h stroke 5"
                                                                        << QStringList{};
    QTest::newRow("bound box keystroke that does not convert")
        << QStringList{} << "overma_h stroke x" << QStringList{"'x' ist kein gültiger Gleitkommawert."};
    // Startwerte moves sliders and writes every bound box, each running its handler.
    QTest::newRow("Startwerte") << QStringList{"Tmin press End", "poma_l type 1.2", "pomax press Home"}
                                << "Startwerte click" << QStringList{};
    QTest::newRow("dosage-gas list pick") << QStringList{} << "temperature_box pick 4" << QStringList{};
    QTest::newRow("dosage-gas list keystroke that does not convert")
        << QStringList{} << "fill_box stroke x" << QStringList{"Fülldruck: 'x' ist kein gültiger Gleitkommawert."};
    // A slider key while a list of the section holds text that is no number: the section's lists are
    // no input of the calculator, so the step computes and shows no box.
    QTest::newRow("slider key while a list does not convert") << QStringList{"reserve_box stroke x"}
        << "Tmin press Right" << QStringList{};
    // clang-format on
}

void TestActiveWindow::eachActionIsAnnouncedOnce() { verifyAnnouncedOnce<ActiveWindow>(*m_errors); }

// The offscreen screen (800 x 600) is smaller than both windows' designed places: each is moved
// just enough to lie on it.
void TestActiveWindow::windowsFitTheScreen()
{
    // The windows are built directly, without openWindow, so the separator has to be set here
    // before their texts are written.
    core::setDecimalSeparator(QLatin1Char('.'));
    PassiveWindow passive;
    ActiveWindow active;
    for (QWidget* window : {static_cast<QWidget*>(&passive), static_cast<QWidget*>(&active)}) {
        // Has to be read before show(), because the window is moved when it is shown.
        const QPoint designed = window->pos();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // The comparison uses the frame with its title bar, not the client area. right() and
        // bottom() name the last pixel, hence the + 1 below: on a screen 800 wide starting at 0, a
        // frame 500 wide may start at 300 at most.
        const QRect available = window->screen()->availableGeometry();
        const QRect frame = window->frameGeometry();
        QVERIFY2(available.contains(frame), qPrintable(window->objectName()));
        // Moved only as far as the frame sticks out.
        QCOMPARE(frame.left(), std::min(designed.x(), available.right() + 1 - frame.width()));
        QCOMPARE(frame.top(), std::min(designed.y(), available.bottom() + 1 - frame.height()));
        // Makes sure that the designed place did not fit, so that the checks above have really
        // seen a move.
        QVERIFY(frame.topLeft() != designed);
    }
    QCOMPARE(m_errors->texts(), QStringList{});
}

void TestActiveWindow::boundBoxesShowTheirWholeText_data()
{
    QTest::addColumn<QString>("separator");
    QTest::newRow("point") << ".";
    QTest::newRow("comma") << ",";
}

// "0.16" is a little wider than a 25 px box less QLineEdit's inner margins; it must not scroll
// (which cut it to ").16"). With the caret after the text, as a written text has it, the text
// runs from inside the left frame line to inside the right one.
void TestActiveWindow::boundBoxesShowTheirWholeText()
{
    QFETCH(QString, separator);
    auto f = openWindow(separator.at(0));
    QVERIFY(QTest::qWaitForWindowExposed(f.get()));
    for (forms::Edit* box : f->findChildren<forms::Edit*>()) {
        if (box->width() != 25)
            continue; // the two result boxes are wide
        // The computation below takes the caret as the end of the text, which holds just while it
        // stands after the last character.
        QCOMPARE(box->cursorPosition(), box->text().size());
        box->grab(); // QLineEdit decides its scrolling when it paints
        const QRect caret = box->inputMethodQuery(Qt::ImCursorRectangle).toRect(); // around the caret
        const int end = caret.x() + caret.width() / 2;
        // The caret's centre marks the end of the text, and its start follows from the text's
        // width in the box's font. In a 25 px box the text may run from 1 to 23, as columns 0 and
        // 24 belong to the frame. A scrolled text would start further left.
        const int start = end - qRound(QFontMetricsF(box->font()).horizontalAdvance(box->text()));
        QVERIFY2(start >= 1 && end <= box->width() - 2,
                 qPrintable(
                     QStringLiteral("%1 '%2': from %3 to %4").arg(box->objectName(), box->text()).arg(start).arg(end)));
    }
}

void TestActiveWindow::resultBoxesTakeNoTyping_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("action");
    // clang-format off
    for (const char* box : {"Edit13", "Edit14"})
        for (const char* action : {"type", "paste", "delete", "cut"})
            QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(box, action))) << box << action;
    // clang-format on
}

// The dosage boxes show results: typing, pasting, deleting or cutting changes nothing, while the
// text can still be reached with the Tab key, selected and copied.
void TestActiveWindow::tabKeyGoesThroughEveryControlInItsOrder()
{
    auto f = openWindow(QLatin1Char(','));
    f->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.get()));
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(slider(f, "Tmin")));
    // The sliders, then their bound boxes line by line, the results, the buttons, then the section.
    const QStringList expected{"Tmin",         "Tmax",     "overmin",     "overmax",         "pomin",       "pomax",
                               "Tmin_l",       "Tmin_h",   "Tmax_l",      "Tmax_h",          "overmi_l",    "overmi_h",
                               "overma_l",     "overma_h", "pomi_l",      "pomi_h",          "poma_l",      "poma_h",
                               "Edit13",       "Edit14",   "Startwerte",  "Beenden",         "Button1",     "Diagramm",
                               "cylinder_box", "fill_box", "reserve_box", "temperature_box", "divetime_box"};
    QStringList order{QApplication::focusWidget()->objectName()};
    for (int i = 1; i < expected.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* w = QApplication::focusWidget();
        // An editable list takes the focus in its line edit.
        while (w && w->objectName().isEmpty() && w->parentWidget())
            w = w->parentWidget();
        order << (w ? w->objectName() : QString());
    }
    QCOMPARE(order, expected);
}

// The dosage boxes show results: typing, pasting, deleting or cutting changes nothing, while the
// text can still be reached with the Tab key, selected and copied.
void TestActiveWindow::resultBoxesTakeNoTyping()
{
    QFETCH(QString, box);
    QFETCH(QString, action);
    auto f = openWindow(QLatin1Char(','));
    auto* result = f->findChild<forms::Edit*>(box);
    QVERIFY(result);
    const QString shown = result->text();
    // Counts the window's announcements: a refused entry must not even trigger a recompute that
    // gives the same result.
    QSignalSpy announced(f.get(), &forms::Form::modelChanged);
    result->setFocus();
    // With the whole text selected, each action would replace or remove all of it if the box took
    // input, so a change could not be missed.
    result->selectAll();
    if (action == "type") {
        QTest::keyClicks(result, "99");
    } else if (action == "paste") {
        QApplication::clipboard()->setText(QStringLiteral("99"));
        QTest::keyClick(result, Qt::Key_V, Qt::ControlModifier);
    } else if (action == "delete") {
        QTest::keyClick(result, Qt::Key_Delete);
        // End drops the selection and sets the caret after the text, so Backspace is tried on a
        // single character after Delete was tried on the selection.
        QTest::keyClick(result, Qt::Key_End);
        QTest::keyClick(result, Qt::Key_Backspace);
    } else {
        QTest::keyClick(result, Qt::Key_X, Qt::ControlModifier);
    }
    QCOMPARE(result->text(), shown);
    QCOMPARE(announced.size(), 0);
    QVERIFY(accessible(result)->state().readOnly);

    result->selectAll();
    // In the paste row the clipboard still holds "99", so finding the shown text there proves that
    // copying works on a read-only box.
    QTest::keyClick(result, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), shown);
    QVERIFY(result->focusPolicy() & Qt::TabFocus);
    QCOMPARE(m_errors->texts(), QStringList{});
}

// Read-only, the boxes look as they did: the same pixels as a box that takes typing.
void TestActiveWindow::resultBoxesLookAsBefore()
{
    auto f = openWindow(QLatin1Char('.'));
    for (const char* name : {"Edit13", "Edit14"}) {
        forms::Edit* result = edit(f, name);
        // The reference box is a child of the same window, so it inherits the same palette and
        // style. Being on the stack, it is removed from the window at the end of each pass, before
        // the window itself goes.
        forms::Edit editable(f.get());
        editable.setGeometry(result->geometry());
        editable.setFont(result->font());
        editable.setText(result->text());
        // A child added to a window that is already visible stays hidden until it is shown itself.
        editable.show();
        QVERIFY(result->isReadOnly());
        QCOMPARE(result->grab().toImage(), editable.grab().toImage());
    }
}

void TestActiveWindow::accessibleNames_data()
{
    // The rows are separator, control and the name a screen reader is to speak. The unit is part
    // of that name, and the EAD labels carry their current value too.
    addControlColumns("name");
    // clang-format off
    const QList<QPair<QString, QString>> names = {
        {"Form1", "Mixolant für aktive SCR"},
        {"Tmin", "min. Einsatztiefe, m"},
        {"Tmin_l", "Untergrenze min. Einsatztiefe, m"},
        {"Tmin_h", "Obergrenze min. Einsatztiefe, m"},
        {"Tmax", "max. Einsatztiefe, m"},
        {"Tmax_l", "Untergrenze max. Einsatztiefe, m"},
        {"Tmax_h", "Obergrenze max. Einsatztiefe, m"},
        {"overmin", "min. O2 Verbrauch, l/min"},
        {"overmi_l", "Untergrenze min. O2 Verbrauch, l/min"},
        {"overmi_h", "Obergrenze min. O2 Verbrauch, l/min"},
        {"overmax", "max. O2 Verbrauch, l/min"},
        {"overma_l", "Untergrenze max. O2 Verbrauch, l/min"},
        {"overma_h", "Obergrenze max. O2 Verbrauch, l/min"},
        {"pomin", "min. tolerierter pO2, bar"},
        {"pomi_l", "Untergrenze min. tolerierter pO2, bar"},
        {"pomi_h", "Obergrenze min. tolerierter pO2, bar"},
        {"pomax", "max. tolerierter pO2, bar"},
        {"poma_l", "Untergrenze max. tolerierter pO2, bar"},
        {"poma_h", "Obergrenze max. tolerierter pO2, bar"},
        {"Edit13", "Dosierung, l/min"},
        {"Edit14", "%O2 Dosiergas, %"},
        {"Label18", "EAD min, m: 33"},
        {"Label20", "EAD max, m: 41"},
        {"Startwerte", "Startwerte"},
        {"Beenden", "Beenden"},
        {"Button1", "Button1"},
        {"Diagramm", "Diagramm"},
    };
    // Form1 is the window's own objectName, so this list covers the window as well as its
    // controls.
    for (const auto& [control, name] : names)
        QTest::newRow(qPrintable(control)) << "." << control << name;
    QTest::newRow("Tmin, comma") << "," << "Tmin" << "min. Einsatztiefe, m";
    // clang-format on
}

void TestActiveWindow::accessibleNames() { verifyHeardName<ActiveWindow>(); }

// Every control a user reaches with the keyboard has a name and a tool tip, and every row of the
// window's table finds its control.
void TestActiveWindow::everyControlIsNamedAndExplained()
{
    // 6 + 12 + 2 + 4 + 5 = 29 controls; adding or removing one the keyboard reaches means changing
    // that number together with the texts table. The two EAD labels are passed by name, as they
    // are not part of the sum.
    auto f = openWindow(QLatin1Char('.'));
    // 6 sliders, 12 bound boxes, 2 result boxes, 4 buttons, 5 lists
    verifyEveryControlNamedAndExplained(f.get(), ActiveWindowTexts::controls(), 29, {"Label18", "Label20"});
}

void TestActiveWindow::toolTips_data()
{
    // The last column is a part of the tool tip, so rows may quote just its beginning. Numbers
    // inside the text follow the decimal separator too: "-1.0" with a point, "-1,0" with a comma.
    addControlColumns("part");
    // clang-format off
    QTest::newRow("no solution") << "." << "Edit13" << "-1.0 heißt: keine Lösung, für diese Tiefen und pO2-Grenzen gibt es keine konstante Dosierung.";
    QTest::newRow("no solution, comma") << "," << "Edit13" << "-1,0 heißt: keine Lösung";
    QTest::newRow("no gas") << "," << "Edit14" << "-100,0 heißt: kein Wert, weil die Dosierung oder der Druck bei der max. Einsatztiefe 0 ist.";
    QTest::newRow("no EAD") << "." << "Label20" << "-10 heißt: kein Wert, weil die Dosierung den max. O2-Verbrauch nicht übersteigt.";
    QTest::newRow("EAD") << "." << "Label18" << "Äquivalente Lufttiefe (EAD) in m";
    QTest::newRow("pO2 bound") << "," << "poma_h" << "Setzt die Obergrenze des Schiebereglers „max. tolerierter pO2, bar“. Eine Dezimalzahl";
    QTest::newRow("button") << "." << "Beenden" << "Schließt diesen Rechner; das Hauptfenster bleibt offen.";
    // clang-format on
}

void TestActiveWindow::toolTips() { verifyToolTip<ActiveWindow>(); }

void TestActiveWindow::sliderValuesInTheShownUnit_data()
{
    // After the shown text come value, minimum, maximum and step in the shown unit, not in slider
    // positions: pomin stands at position 2 and reports 0.2. Its minimum is 0.2 as well, although
    // the bound box reads 0.16.
    addSliderValueColumns();
    // clang-format off
    QTest::newRow("pO2") << "." << "" << "pomin" << "0.2 bar" << 0.2 << 0.2 << 0.4 << 0.1;
    QTest::newRow("pO2, comma") << "," << "" << "pomax" << "1,6 bar" << 1.6 << 1.0 << 1.6 << 0.1;
    QTest::newRow("consumption, comma") << "," << "" << "overmax" << "2,0 l/min" << 2.0 << 0.8 << 3.0 << 0.1;
    QTest::newRow("depth") << "." << "" << "Tmax" << "40 m" << 40.0 << 10.0 << 60.0 << 1.0;
    // clang-format on
}

void TestActiveWindow::sliderValuesInTheShownUnit() { verifySliderValue<ActiveWindow>(); }

void TestActiveWindow::resultDescriptions_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("red");
    QTest::addColumn<QString>("description"); // empty: none of its own, so the tool tip is heard
    const QString noFlowMeetsBoth = "Warnung: keine Lösung – für diese Tiefen und pO2-Grenzen hält keine konstante "
                                    "Dosierung den pO2 an beiden Grenzen";
    const QString noFlowAboveZero =
        "Warnung: keine Lösung – keine Dosierung über 0 l/min hält den pO2 an beiden Grenzen";
    const QString fromNoDosage = "Warnung: keine Lösung – berechnet aus einer Dosierung, die es nicht gibt";
    const QString noSupply = "Warnung: keine Lösung – die Dosierung übersteigt den max. O2-Verbrauch nicht, der "
                             "Kreislauf wird nicht versorgt";
    const QString deeper = "Hinweis: die EAD liegt tiefer als die max. Einsatztiefe – der Kreislauf hält dort mehr "
                           "Stickstoff als Luft";
    // clang-format off
    QTest::newRow("start: flow") << QStringList{} << "Edit13" << "11.6" << false << "";
    QTest::newRow("start: gas") << QStringList{} << "Edit14" << "33.8" << false << "";
    QTest::newRow("start: EAD min") << QStringList{} << "Label18" << "33" << false << "";
    // 41 m of EAD at 40 m: the loop holds more nitrogen than air there; said, not red.
    QTest::newRow("start: EAD max deeper than the depth") << QStringList{} << "Label20" << "41" << false << deeper;
    // 0.4 bar at 0 m and 1.6 bar at 30 m: no dosage solves both.
    const QStringList noSolution{"Tmax_h type 30", "pomin press End"};
    QTest::newRow("no solution: flow") << noSolution << "Edit13" << "-1.0" << true << noFlowMeetsBoth;
    QTest::newRow("no solution: gas") << noSolution << "Edit14" << "22.0" << true << fromNoDosage;
    QTest::newRow("no solution: EAD max") << noSolution << "Label20" << "-10" << true << fromNoDosage;
    QTest::newRow("no solution: EAD min") << noSolution << "Label18" << "20" << true << fromNoDosage;
    // 0 to 60 m with at most 1.2 bar: a negative flow.
    const QStringList negative{"Tmax press End", "pomax press Home", "pomax press Right", "pomax press Right"};
    QTest::newRow("negative flow") << negative << "Edit13" << "-47.3" << true << noFlowAboveZero;
    QTest::newRow("negative flow: gas") << negative << "Edit14" << "16.6" << true << fromNoDosage;
    QTest::newRow("negative flow: EAD min") << negative << "Label18" << "63" << true << fromNoDosage;
    QTest::newRow("negative flow: EAD max") << negative << "Label20" << "-10" << true << fromNoDosage;
    // Equal consumptions: 0.8 l/min of pure O2, which does not exceed the consumption.
    const QStringList equal{"overmin press End", "overmax press Home"};
    QTest::newRow("equal consumptions: flow") << equal << "Edit13" << "0.8" << false << "";
    QTest::newRow("equal consumptions: EAD max") << equal << "Label20" << "-10" << true << noSupply;
    // The tolerated pO2s are the loop's at the two ends: red outside 0.16 to 1.6 bar, in words too; the
    // start's 1.6 bar, a tenth solved for, is on the limit.
    QTest::newRow("start: min. tolerated pO2") << QStringList{} << "Label15" << "0.2" << false << "";
    QTest::newRow("start: max. tolerated pO2 on the limit") << QStringList{} << "Label16" << "1.6" << false << "";
    QTest::newRow("min. tolerated pO2 0.1 bar") << QStringList{"pomi_l type 0.1", "pomin press Home"} << "Label15"
        << "0.1" << true << "Warnung: 0.1 bar liegt unter 0.16 bar, Hypoxiegefahr";
    QTest::newRow("max. tolerated pO2 1.7 bar") << QStringList{"poma_h type 1.7", "pomax press End"} << "Label16"
        << "1.7" << true << "Warnung: 1.7 bar liegt über 1.6 bar, Gefahr einer Sauerstoffvergiftung";
    QTest::newRow("min. tolerated pO2 back to 0.2 bar") << QStringList{"pomi_l type 0.1", "pomin press Home",
                                                                       "pomin press Right"}
        << "Label15" << "0.2" << false << "";
    QTest::newRow("back to the start values") << QStringList{"Tmax_h type 30", "pomin press End", "Startwerte click"}
        << "Label20" << "41" << false << deeper;
    QTest::newRow("back to the start values: flow") << QStringList{"Tmax_h type 30", "pomin press End", "Startwerte click"}
        << "Edit13" << "11.6" << false << "";
    // clang-format on
}

void TestActiveWindow::resultDescriptions()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, result);
    QFETCH(QString, description);
    auto f = openWindow(QLatin1Char('.'));
    for (const QString& step : steps)
        perform(f.get(), step);
    auto* shown = f->findChild<QWidget*>(result);
    QVERIFY(shown);
    QFETCH(bool, red);
    // The colour as painted: a box inside its frame, a label at its right edge (texts start at the left).
    const QImage painted = shown->grab().toImage();
    // The point four pixels from the right edge at half height lies inside the frame and beyond
    // the left-aligned text, so it shows the background colour and not a letter.
    if (auto* box = qobject_cast<QLineEdit*>(shown)) {
        QTEST(box->text(), "shown");
        QCOMPARE(painted.pixelColor(shown->width() - 4, shown->height() / 2) == forms::clRed, red);
    } else {
        QTEST(qobject_cast<QLabel*>(shown)->text(), "shown");
        QCOMPARE(painted.pixelColor(shown->width() - 1, 0) == forms::clRed, red);
    }
    // A result without a description of its own is heard with its tool tip, so an empty column
    // stands for that tool tip and not for silence.
    QCOMPARE(heardDescription(shown), description.isEmpty() ? shown->toolTip() : description);
    if (!description.isEmpty()) // the tool tip says it in words too
        QVERIFY2(forms::shownToolTip(*shown).endsWith(QStringLiteral("\n\n") + description),
                 qPrintable(forms::shownToolTip(*shown)));
    QCOMPARE(m_errors->texts(), QStringList{});
}

void TestActiveWindow::dosageSupply_data()
{
    addDosageSupplyColumns();

    // The flow is the constant dosage and the pO2 the loop's at the maximum depth with the minimum
    // consumption: the maximum tolerated pO2 it is solved for. Usable gas from tst_dosagesupply's
    // reference: 581.95 l of the start's 33.75 % gas (4 l, 200 to 50 bar, 15 °C). OTU per minute at
    // 1.6 bar 2.2^0.83 = 1.924025, at 1.5 bar 1.777685, at 1.4 bar 1.628832.
    // clang-format off
    QTest::newRow("start values: 1.6 bar, 11.63 l/min") << QStringList{}
        << SupplyShown{"581"} << SupplyShown{"50"} << SupplyShown{"698", true} << SupplyShown{"134", true} << "116";
    QTest::newRow("CNS 80 % at 1.6 bar: red") << QStringList{"divetime_box type 36"}
        << SupplyShown{"581"} << SupplyShown{"50"} << SupplyShown{"419", false} << SupplyShown{"80", true} << "70";
    QTest::newRow("CNS 77.8 %, shown 78: not red") << QStringList{"divetime_box type 35"}
        << SupplyShown{"581"} << SupplyShown{"50"} << SupplyShown{"408", false} << SupplyShown{"78", false} << "68";
    // 13.9 l/min of 31.51 %: 580.07 l; 60 of the 120 min at 1.5 bar.
    QTest::newRow("on the 1.5 bar row") << QStringList{"pomax press Left"}
        << SupplyShown{"580"} << SupplyShown{"41"} << SupplyShown{"834", true} << SupplyShown{"50", false} << "107";
    // 17.3 l/min of 29.25 %: 578.18 l; 60 of the 150 min at 1.4 bar.
    QTest::newRow("on the 1.4 bar row") << QStringList{"pomax press Left", "pomax press Left"}
        << SupplyShown{"578"} << SupplyShown{"33"} << SupplyShown{"1038", true} << SupplyShown{"40", false} << "98";
    // 10 l from 232 to 30 bar at 20 °C: 1916.21 l, 164.7 min.
    QTest::newRow("a bigger cylinder") << QStringList{"cylinder_box type 10", "fill_box pick 232", "reserve_box pick 30",
                                                      "temperature_box pick 20"}
        << SupplyShown{"1916"} << SupplyShown{"164"} << SupplyShown{"698", false} << SupplyShown{"134", true} << "116";
    // No usable gas is a shortfall: red, and a warning in words.
    QTest::newRow("reserve = fill") << QStringList{"fill_box type 50"}
        << SupplyShown{"Reserve ≥ Fülldruck", true} << SupplyShown{"Reserve ≥ Fülldruck", true} << SupplyShown{"698", true} << SupplyShown{"134", true} << "116";
    QTest::newRow("no dosage solves the limits") << QStringList{"pomax press Home"}
        << SupplyShown{"keine Dosierung"} << SupplyShown{"keine Dosierung"} << SupplyShown{"keine Dosierung", false}
        << SupplyShown{"keine Dosierung", false} << "keine Dosierung";
    QTest::newRow("a dosage gas above 100 % O2") << QStringList{"overmin press End", "overmax press Home",
                                                                 "overmax press Right", "pomin press End"}
        << SupplyShown{"keine Dosierung"} << SupplyShown{"keine Dosierung"} << SupplyShown{"keine Dosierung", false}
        << SupplyShown{"keine Dosierung", false} << "keine Dosierung";
    QTest::newRow("colder than the model's range") << QStringList{"temperature_box type 6", "temperature_box type -6"}
        << SupplyShown{"außerhalb", true} << SupplyShown{"außerhalb", true} << SupplyShown{"698", true} << SupplyShown{"134", true} << "116";
    // Equal consumptions: the flow, 0.8 l/min of oxygen, does not exceed the maximum consumption, the
    // window says the loop is not supplied. 643 l of oxygen in the start's cylinder; no steady loop pO2.
    QTest::newRow("equal consumptions: the loop is not supplied") << QStringList{"overmin press End", "overmax press Home"}
        << SupplyShown{"643"} << SupplyShown{"nicht versorgt", true} << SupplyShown{"nicht versorgt", true}
        << SupplyShown{"kein pO2", false} << "kein pO2";
    // Maximum tolerated pO2 1.0 bar with 0.2 l/min: no flow solves the limits (-1.0 l/min), the gas
    // computed from it, 1.2 / 5 - 0.2 = 4 %, is no solution either: no usable gas of it to count.
    // 0 to 60 m with at most 1.2 bar: a negative flow, the gas computed from it 16.6 %: no solution.
    QTest::newRow("a negative flow, its gas within 0 to 100 %") << QStringList{"Tmax press End", "pomax press Home",
                                                                               "pomax press Right", "pomax press Right"}
        << SupplyShown{"keine Dosierung"} << SupplyShown{"keine Dosierung"} << SupplyShown{"keine Dosierung", false}
        << SupplyShown{"keine Dosierung", false} << "keine Dosierung";
    QTest::newRow("no solution, its gas within 0 to 100 %") << QStringList{"pomax press Home", "overmin press Left"}
        << SupplyShown{"keine Dosierung"} << SupplyShown{"keine Dosierung"} << SupplyShown{"keine Dosierung", false}
        << SupplyShown{"keine Dosierung", false} << "keine Dosierung";
    QTest::newRow("no dive time") << QStringList{"divetime_box type 0"}
        << SupplyShown{"581"} << SupplyShown{"50"} << SupplyShown{"0", false} << SupplyShown{"0", false} << "0";
    // clang-format on
}

void TestActiveWindow::dosageSupply()
{
    auto f = openWindow(QLatin1Char(','));
    verifyDosageSupply(f.get(), *m_errors);
    if (QTest::currentTestFailed())
        return;
    QFETCH(SupplyShown, usable);
    // The tool tip shows the usable gas as an ideal gas beside the real one: V (p_fill - p_reserve) /
    // 1.01325 rounded down, 592 l at the start (600 / 1.01325 = 592.15), 1993 l for 10 l from 232 to
    // 30 bar (2020 / 1.01325 = 1993.58).
    const QString toolTip = label(f, "gas_usable")->toolTip();
    const QString ideal = usable.text == QLatin1String("1916") ? QStringLiteral("1993") : QStringLiteral("592");
    if (usable.text.at(0).isDigit())
        QVERIFY2(toolTip.endsWith(QStringLiteral(" Als ideales Gas gerechnet wären es %1 l.").arg(ideal)),
                 qPrintable(toolTip));
    else
        QVERIFY2(!toolTip.contains(QStringLiteral("ideales Gas")), qPrintable(toolTip));
}

void TestActiveWindow::startwerteResetsTheDosageSupply()
{
    auto f = openWindow(QLatin1Char(','));
    // Each list gets a value other than its start value, so a list the button left out would show
    // below.
    for (const char* step : {"cylinder_box pick 10", "fill_box pick 300", "reserve_box pick 20",
                             "temperature_box pick 4", "divetime_box pick 120"})
        perform(f.get(), QString::fromLatin1(step));
    // Confirms that the picks changed the result before the reset is tested.
    QVERIFY(label(f, "gas_usable")->caption() != QStringLiteral("581"));
    perform(f.get(), "Startwerte click");
    QCOMPARE(m_errors->texts(), QStringList{});
    const QList<std::pair<const char*, const char*>> starts = {{"cylinder_box", "4"},
                                                               {"fill_box", "200"},
                                                               {"reserve_box", "50"},
                                                               {"temperature_box", "15"},
                                                               {"divetime_box", "60"}};
    for (const auto& [name, text] : starts)
        QCOMPARE(list(f, name)->text(), QString::fromLatin1(text));
    // The lists alone would not prove a reset: the results must also have been computed anew from
    // them, with the window's own start flow and pO2.
    QCOMPARE(label(f, "gas_usable")->caption(), QStringLiteral("581"));
    QCOMPARE(label(f, "gas_needed")->caption(), QStringLiteral("698"));
    QCOMPARE(label(f, "cns_value")->caption(), QStringLiteral("134"));
}

namespace {

const QList<const char*> kResults = {"Edit13", "Edit14", "Label18", "Label20"};

} // namespace

void TestActiveWindow::staleResults_data()
{
    addStaleResultColumns();
    // clang-format off
    QTest::newRow("Flaschenvolumen '4,5' under a point, deepest") << "." << QStringList{} << "cylinder_box" << "4,5"
        << QStringList{"Tmax press End"} << false << "";
    QTest::newRow("Fülldruck 'x', maximum pO2") << "," << QStringList{} << "fill_box" << "x"
        << QStringList{"pomax press Left"} << false << "";
    QTest::newRow("Reserve '50 bar', consumptions") << "." << QStringList{} << "reserve_box" << "50 bar"
        << QStringList{"overmin press Right", "overmax press Home"} << false << "";
    QTest::newRow("Gastemperatur '15.5' under a comma, minimum depth") << "," << QStringList{} << "temperature_box"
        << "15.5" << QStringList{"Tmin press End"} << false << "";
    QTest::newRow("Tauchzeit '60 min', maximum depth 40 to 60 m") << "." << QStringList{} << "divetime_box"
        << "60 min" << QStringList{"Tmax press End"} << false << "";
    // A dosage that is no solution (red) before; the section's list holds none of it up.
    QTest::newRow("Tauchzeit emptied after a red dosage, minimum pO2") << "."
        << QStringList{"pomi_h type 1", "pomin press End", "pomax press Home"} << "divetime_box" << ""
        << QStringList{"pomin press Left"} << false << "";
    // clang-format on
}

void TestActiveWindow::staleResults() { verifyStaleResults<ActiveWindow>(*m_errors, kResults, {"vo2min", "vo2max"}); }

void TestActiveWindow::oneBoxPerKeystroke_data()
{
    addKeystrokeBoxColumns();
    const auto named = [](const char* caption, const char* text) {
        return QStringLiteral("%1: '%2' ist kein gültiger Gleitkommawert.")
            .arg(QString::fromUtf8(caption), QString::fromUtf8(text));
    };
    // clang-format off
    QTest::newRow("Tauchzeit '60 min'") << QStringList{} << "divetime_box" << "60 min"
        << QStringList{"", "", "", named("geplante Tauchzeit", "60 m"), named("geplante Tauchzeit", "60 mi"),
                       named("geplante Tauchzeit", "60 min")};
    QTest::newRow("Gastemperatur '1x5' while Fülldruck holds 'x'") << QStringList{"fill_box type x"}
        << "temperature_box" << "1x5"
        << QStringList{"", named("Gastemperatur", "1x"), named("Gastemperatur", "1x5")};
    QTest::newRow("Reserve '40' after Flaschenvolumen 'x'") << QStringList{"cylinder_box type x"} << "reserve_box"
        << "40" << QStringList{"", ""};
    // clang-format on
}

void TestActiveWindow::oneBoxPerKeystroke() { verifyOneBoxPerKeystroke<ActiveWindow>(*m_errors); }

// "60 min" as the dive time holds up nothing: the dosage follows the maximum depth from 40 to 60 m
// (at 40 m it is 11.6 l/min of 33.8 % O2).
void TestActiveWindow::diveTimeTypoHoldsUpNothing()
{
    auto f = openWindow(QLatin1Char('.'));
    QCOMPARE(edit(f, "Edit13")->text(), QStringLiteral("11.6"));
    QCOMPARE(edit(f, "Edit14")->text(), QStringLiteral("33.8"));
    typeInto(list(f, "divetime_box")->lineEdit(), "60 min");
    QCOMPARE(m_errors->texts().size(), 3); // "60 m", "60 mi", "60 min"
    m_errors->clear();
    QTest::keyClick(slider(f, "Tmax"), Qt::Key_End);
    QCOMPARE(m_errors->texts(), QStringList{});
    QCOMPARE(slider(f, "Tmax")->position(), 60);
    QCOMPARE(f->model().tmax, 60.0);
    // Solved anew for 1 and 7 bar: ((2 * 0.2 + 0.3 - 2) * 7 - 0.3 * 1.6) / (0.2 * 7 - 1.6) = 47.9 l/min,
    // (47.9 - 0.3) * 1.6 / 47.9 / 7 + 0.3 / 47.9 = 23.3 % O2.
    QCOMPARE(edit(f, "Edit13")->text(), QStringLiteral("47.9"));
    QCOMPARE(edit(f, "Edit14")->text(), QStringLiteral("23.3"));
    QVERIFY(!edit(f, "Edit13")->isNotCurrent());
    QCOMPARE(label(f, "cns_value")->caption(), QStringLiteral("geplante Tauchzeit: keine Zahl"));
    QCOMPARE(label(f, "gas_usable")->caption().at(0).isDigit(), true);
}

// The pO2 sliders step in tenths of a bar, the depths in whole metres although their labels show a decimal.
void TestActiveWindow::typedSliderValue_data()
{
    addTypedSliderValueColumns();
    const QStringList none;
    // clang-format off
    QTest::newRow("maximum pO2 typed") << "," << none << "pomax" << "Label16" << "double-click" << "1,6" << "1,4" << "Return" << 14 << none;
    QTest::newRow("maximum pO2 by F2, point") << "." << none << "pomax" << "Label16" << "F2" << "1.6" << "1.2" << "Enter" << 12 << none;
    QTest::newRow("maximum pO2 above its bounds") << "," << none << "pomax" << "Label16" << "F2" << "1,6" << "1,7" << "Return" << 16 << QStringList{"max. tolerierter pO2, bar: '1,7' liegt außerhalb der Grenzen des Reglers, 1,0 bis 1,6."};
    QTest::newRow("minimum pO2 off the tenths") << "," << none << "pomin" << "Label15" << "double-click" << "0,2" << "0,25" << "Return" << 2 << QStringList{"min. tolerierter pO2, bar: '0,25' liegt nicht auf einem Schritt des Reglers, der in Zehnteln geht."};
    QTest::newRow("minimum pO2 typed") << "," << none << "pomin" << "Label15" << "F2" << "0,2" << "0,3" << "Return" << 3 << none;
    QTest::newRow("maximum depth typed") << "," << none << "Tmax" << "Label12" << "double-click" << "40" << "55" << "Return" << 55 << none;
    QTest::newRow("maximum depth with a decimal") << "," << none << "Tmax" << "Label12" << "F2" << "40" << "55,5" << "Return" << 40 << QStringList{"max. Einsatztiefe, m: '55,5' ist keine ganze Zahl; der Regler geht in ganzen Schritten."};
    QTest::newRow("minimum consumption, Escape") << "," << none << "overmin" << "Label13" << "F2" << "0,3" << "0,5" << "Escape" << 3 << none;
    // clang-format on
}

void TestActiveWindow::typedSliderValue() { verifyTypedSliderValue<ActiveWindow>(*m_errors); }

// Supplies main() with a QApplication, which the widgets need. The .moc file has to be included
// below because the class with Q_OBJECT is declared in a source file and not in a header.
QTEST_MAIN(TestActiveWindow)
#include "tst_activewindow.moc"
