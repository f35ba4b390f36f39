/*
 * Drives the active calculator window through simulated key presses and clicks and checks what its
 * sliders, labels, result boxes and model hold afterwards. Most tests get a fresh window from
 * openWindow, change inputs, and compare slider ranges and texts with worked values. The decimal
 * separator is shared state, so it has to be set before a window is built and before loc is
 * called. A recorder made anew for each test collects the error messages, which lets a test demand
 * either none or an exact list. Later tests run the window beside the passive one, check its
 * placement on a small screen and measure the text in its narrow boxes.
 */
#include "active/tform1.h"
#include "forms/application.h"
#include "forms/numbertext.h"
#include "passive/tform2.h"
#include "support/windowdriver.h"

#include <QScreen>
#include <QTest>

#include <memory>

namespace {

// The result depends on the separator in force at the moment of the call, so call this only after
// openWindow or setDecimalSeparator. Expected values can then be written once, with a point, for
// both separators.
QString loc(const char* textWithPoint) { return forms::localizedDecimal(QString::fromUtf8(textWithPoint)); }

std::unique_ptr<TForm1> openWindow(QChar separator)
{
    // Set before the constructor, so that texts written while the window is built or shown already
    // use it. The setting outlives the window, which is why each test sets its own.
    forms::setDecimalSeparator(separator);
    auto form = std::make_unique<TForm1>();
    form->show();
    return form;
}

// Holds the three numbers of a slider, so that one comparison covers them all and a failure shows
// them together.
struct SliderState {
    int min, max, position;
    bool operator==(const SliderState& o) const { return min == o.min && max == o.max && position == o.position; }
};

SliderState state(const forms::TrackBar* bar) { return {bar->min(), bar->max(), bar->position()}; }

// QCOMPARE finds this overload through the argument's namespace and frees the returned string
// itself. A slider from 10 to 60 standing at 40 prints as "10..60 @40".
char* toString(const SliderState& s) { return QTest::toString(QStringLiteral("%1..%2 @%3").arg(s.min).arg(s.max).arg(s.position)); }

// The start state of the window; Label19 and Label21 differ between activation and "Startwerte".
void verifyStartState(TForm1* f, const QString& minUnit, const QString& maxUnit)
{
    // Depth sliders count whole metres; the overmin, overmax, pomin and pomax sliders count
    // tenths, so position 3 goes with the text 0.3. A failed QCOMPARE leaves only this function,
    // and the calling test carries on.
    QCOMPARE(state(f->Tmin), (SliderState{0, 10, 0}));
    QCOMPARE(state(f->Tmax), (SliderState{10, 60, 40}));
    QCOMPARE(state(f->overmin), (SliderState{2, 8, 3}));
    QCOMPARE(state(f->overmax), (SliderState{8, 30, 20}));
    QCOMPARE(state(f->pomin), (SliderState{2, 4, 2}));
    QCOMPARE(state(f->pomax), (SliderState{10, 16, 16}));
    const QList<QPair<QLabel*, QString>> labels = {
        {f->Label11, "0"}, {f->Label12, "40"}, {f->Label13, loc("0.3")}, {f->Label14, loc("2.0")},
        {f->Label15, loc("0.2")}, {f->Label16, loc("1.6")}, {f->Label17, "EAD : "}, {f->Label18, "33"},
        {f->Label19, minUnit}, {f->Label20, "41"}, {f->Label21, maxUnit}};
    for (const auto& [label, text] : labels)
        QCOMPARE(label->text(), text);
    QCOMPARE(f->Edit13->text(), loc("11.6"));
    QCOMPARE(f->Edit14->text(), loc("33.8"));
    // Bounds appear in display units without a trailing ".0": the slider limit 8 reads 0.8, while
    // 30 reads 3 and 10 reads 1.
    const QList<QPair<forms::Edit*, QString>> bounds = {
        {f->Tmin_l, "0"}, {f->Tmin_h, "10"}, {f->Tmax_l, "10"}, {f->Tmax_h, "60"},
        {f->overmi_l, loc("0.2")}, {f->overmi_h, loc("0.8")}, {f->overma_l, loc("0.8")}, {f->overma_h, "3"},
        {f->pomi_l, loc("0.16")}, {f->pomi_h, loc("0.4")}, {f->poma_l, "1"}, {f->poma_h, loc("1.6")}};
    for (const auto& [edit, text] : bounds)
        QCOMPARE(edit->text(), text);
}

// Moves every input away from the start values, bounds included.
void changeEverything(TForm1* f)
{
    // The bound is widened before End is pressed, so the slider runs to 20 instead of stopping at
    // 10.
    typeInto(f->Tmin_h, "20");
    QTest::keyClick(f->Tmin, Qt::Key_End);
    QTest::keyClick(f->Tmax, Qt::Key_Left);
    QTest::keyClick(f->overmin, Qt::Key_Right);
    QTest::keyClick(f->overmax, Qt::Key_PageUp);
    QTest::keyClick(f->pomin, Qt::Key_End);
    // 1.2 raises the minimum to 12 tenths, so Home below lands on 12 and not on the old 10.
    typeInto(f->poma_l, loc("1.2"));
    QTest::keyClick(f->pomax, Qt::Key_Home);
}

} // namespace

class TestTForm1 : public QObject {
    Q_OBJECT
private slots:
    // Runs before every test function and every data row, so texts() holds messages of the current
    // run only.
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
    void windowsFitTheScreen();
    void boundBoxesShowTheirWholeText_data();
    void boundBoxesShowTheirWholeText();

private:
    std::unique_ptr<ErrorBoxes> m_errors;
};

void TestTForm1::activation_data()
{
    QTest::addColumn<QString>("separator");
    QTest::newRow("point") << ".";
    QTest::newRow("comma") << ",";
}

void TestTForm1::activation()
{
    QFETCH(QString, separator);
    auto f = openWindow(separator.at(0));
    QCOMPARE(m_errors->texts(), QStringList{});
    QCOMPARE(f->windowTitle(), QStringLiteral("Form1"));
    verifyStartState(f.get(), "m  min   ", "m  max ");
    const QList<QPair<QLabel*, QString>> captions = {
        {f->Label1, "Mixolant für aktive SCR"}, {f->Label2, "(mit konstanter Massenstromdosierung)    "},
        {f->Label3, "min. Einsatztiefe [m]:"}, {f->Label4, "max. Einsatztiefe [m]:"},
        {f->Label5, "min. O2 Verbrauch [l/min]:"}, {f->Label6, "max. O2 Verbrauch [l/min]:"},
        {f->Label7, "min. tolerierter pO2 [bar]:"}, {f->Label8, "max. tolerierter pO2 [bar]:"},
        {f->Label9, "Dosierung [l/min]:"}, {f->Label10, " %O2 Dosiergas [%]:"}};
    for (const auto& [label, text] : captions)
        QCOMPARE(label->text(), text);
    QVERIFY(!f->Label22->text().isEmpty());
    // QRect::right() is the last pixel inside the label, so "less than the width" means that no
    // label is cut off at the window's right edge.
    for (auto* label : f->findChildren<forms::Label*>())
        QVERIFY2(label->geometry().right() < f->width(), qPrintable(label->objectName()));
}

void TestTForm1::slidersRecomputeAndShowOneDecimal()
{
    auto f = openWindow(QLatin1Char('.'));
    for (int i = 0; i < 5; ++i)
        QTest::keyClick(f->Tmax, Qt::Key_Left);
    QCOMPARE(f->Label12->text(), QStringLiteral("35.0"));
    // QCOMPARE on doubles allows a tiny relative difference, so the last bit of a scaled slider
    // position does not matter.
    QCOMPARE(f->model().tmax, 35.0);
    // At 35 m: D = 0.2 * 4.5 - 1.6 = -0.7, flow = (0.4 + 0.3 - 2) 4.5 - 0.48) / -0.7 = 9.0429.
    QCOMPARE(f->Edit13->text(), QStringLiteral("9.0"));
    QTest::keyClick(f->pomin, Qt::Key_Right);
    QCOMPARE(f->Label15->text(), QStringLiteral("0.3"));
    QCOMPARE(f->model().po2min, 0.3);
    QCOMPARE(m_errors->texts(), QStringList{});
}

void TestTForm1::startwerteAfterChanges_data()
{
    QTest::addColumn<QString>("separator");
    QTest::newRow("point") << ".";
    QTest::newRow("comma") << ",";
}

void TestTForm1::startwerteAfterChanges()
{
    QFETCH(QString, separator);
    auto f = openWindow(separator.at(0));
    QTest::mouseClick(f->Startwerte, Qt::LeftButton); // right after the activation
    QCOMPARE(m_errors->texts(), QStringList{});
    verifyStartState(f.get(), "m min   ", "m max ");

    changeEverything(f.get());
    // Proves that the changes reached the result; otherwise the restored state below would show
    // nothing.
    QVERIFY(f->Edit13->text() != loc("11.6"));
    QTest::mouseClick(f->Startwerte, Qt::LeftButton);
    QCOMPARE(m_errors->texts(), QStringList{});
    verifyStartState(f.get(), "m min   ", "m max ");
    QCOMPARE(f->model().po2max, 1.6);
}

void TestTForm1::startwerteAfterLoweredMaximumDepth()
{
    auto f = openWindow(QLatin1Char('.'));
    typeInto(f->Tmax_h, "30");
    QCOMPARE(f->Tmax->position(), 30);
    QCOMPARE(f->Label12->text(), QStringLiteral("30.0"));
    QTest::mouseClick(f->Startwerte, Qt::LeftButton);
    // The model and results go back to 40 m; the slider, clamped to 30 before "60" widened its
    // range, stays at 30 without a change handler.
    QCOMPARE(f->model().tmax, 40.0);
    QCOMPARE(f->Edit13->text(), QStringLiteral("11.6"));
    QCOMPARE(f->Label12->text(), QStringLiteral("40"));
    QCOMPARE(state(f->Tmax), (SliderState{10, 60, 30}));
}

void TestTForm1::rangeEditors()
{
    auto f = openWindow(QLatin1Char('.'));
    typeInto(f->Tmin_l, "15"); // above Max 10: ignored without a message
    typeInto(f->Tmin_h, "20");
    // Raising the minimum to 1 pushed the position up from 0. Widening the maximum to 20 does not
    // read the 15 still standing in the lower box again.
    QCOMPARE(state(f->Tmin), (SliderState{1, 20, 1})); // "1" of "15" was applied on the way
    QCOMPARE(m_errors->texts(), QStringList{});

    // setText applies the bound as typing does: Home and eight steps reach 8 only if the minimum
    // is back at 0.
    f->Tmin_l->setText("0");
    typeInto(f->Tmin_h, "10");
    QTest::keyClick(f->Tmin, Qt::Key_Home);
    for (int i = 0; i < 8; ++i)
        QTest::keyClick(f->Tmin, Qt::Key_Right);
    QCOMPARE(f->Tmin->position(), 8);
    // The maximum drops below position 8, so the slider is clamped to 5, and this time label and
    // model follow.
    typeInto(f->Tmin_h, "5");
    QCOMPARE(state(f->Tmin), (SliderState{0, 5, 5}));
    QCOMPARE(f->Label11->text(), QStringLiteral("5.0"));
    QCOMPARE(f->model().tmin, 5.0);
    // Appends to the "5" already there. Widening a range leaves the position alone.
    QTest::keyClicks(f->Tmin_h, "0"); // "50"
    QCOMPARE(state(f->Tmin), (SliderState{0, 50, 5}));

    typeInto(f->pomi_l, "0.25"); // ties go to the even tenth
    QCOMPARE(f->pomin->min(), 2);
    // 3.5 tenths round to 4, which equals the maximum and is still accepted; the position is
    // pushed from 2 to 4.
    typeInto(f->pomi_l, "0.35");
    QCOMPARE(state(f->pomin), (SliderState{4, 4, 4}));
    QCOMPARE(f->Label15->text(), QStringLiteral("0.4"));
    QCOMPARE(m_errors->texts(), QStringList{});
}

void TestTForm1::clearingABoundBox()
{
    auto f = openWindow(QLatin1Char('.'));
    // An empty box reports an error and leaves the slider's range as it was.
    typeInto(f->overma_h, "");
    QCOMPARE(m_errors->texts(), QStringList{"'' ist kein gültiger Gleitkommawert."});
    QCOMPARE(state(f->overmax), (SliderState{8, 30, 20}));
    m_errors->clear();
    // Each keystroke is parsed by itself: "1" is a valid integer, "1," and "1,5" are not, hence
    // two messages.
    typeInto(f->Tmax_l, "1,5");
    QCOMPARE(m_errors->texts(), (QStringList{"'1,' ist kein gültiger Integerwert.", "'1,5' ist kein gültiger Integerwert."}));
}

void TestTForm1::beendenHidesAndButton1DoesNothing()
{
    auto f = openWindow(QLatin1Char('.'));
    typeInto(f->Edit13, "99");
    QTest::mouseClick(f->Button1, Qt::LeftButton);
    QCOMPARE(f->Edit13->text(), QStringLiteral("99")); // stays until the next recompute
    QTest::keyClick(f->Tmin, Qt::Key_Right);
    // At 1 m: D = 1 - 1.76 = -0.76, N = (0.4 + 0.33 - 2.2) 5 - 0.528 = -7.878: 10.37 l/min.
    QCOMPARE(f->Edit13->text(), QStringLiteral("10.4"));

    QTest::mouseClick(f->Beenden, Qt::LeftButton);
    QVERIFY(!f->isVisible());
    // Closing only hides the window; its inputs stay.
    QCOMPARE(f->Tmin->position(), 1);
}

void TestTForm1::openedFromTheMainWindow()
{
    forms::setDecimalSeparator(QLatin1Char('.'));
    forms::Application app;
    auto* passive = app.createForm<TForm2>();
    auto* active = app.createForm<TForm1>();
    passive->setOnOpenActive([active] { forms::Form::bringToFront(active); });

    // Queued until run() starts the event loop. Capturing locals by reference works because run()
    // does not return before the steps are over.
    QTimer::singleShot(0, [&] {
        QVERIFY(passive->isVisible());
        QVERIFY(!active->isVisible() && !active->hasBeenActivated());

        QTest::mouseClick(passive->AktiveScr, Qt::LeftButton);
        QVERIFY(active->isVisible());
        verifyStartState(active, "m  min   ", "m  max ");

        // Inputs survive switching between the windows and closing and reopening.
        QTest::keyClick(active->Tmin, Qt::Key_Right);
        typeInto(active->Tmax_h, "50");
        QTest::keyClick(passive->Tmin, Qt::Key_Right);
        // Window activation is asynchronous, so each switch is awaited before the next click.
        passive->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(passive));
        QTest::mouseClick(passive->AktiveScr, Qt::LeftButton);
        QVERIFY(QTest::qWaitForWindowActive(active));
        QTest::mouseClick(active->Beenden, Qt::LeftButton);
        QVERIFY(!active->isVisible());
        QTest::mouseClick(passive->AktiveScr, Qt::LeftButton);
        QVERIFY(active->isVisible());
        // A second initialisation on reopening would show "0" and 11.6 here.
        QCOMPARE(active->Label11->text(), QStringLiteral("1.0"));
        // The "5" on the way to "50" lies below the minimum 10 and does not clamp the slider, so
        // it stays at 40.
        QCOMPARE(state(active->Tmax), (SliderState{10, 50, 40}));
        QCOMPARE(active->Edit13->text(), QStringLiteral("10.4"));
        QCOMPARE(passive->Label4->text(), QStringLiteral("1"));

        // "Ende" ends the program with the active window open.
        QTest::mouseClick(passive->Button1, Qt::LeftButton);
    });
    // A failed check in the steps above returns before "Ende" is clicked. This timer then ends the
    // loop with 99, so the test fails instead of hanging.
    QTimer::singleShot(10000, [] { QCoreApplication::exit(99); });
    QCOMPARE(app.run(), 0);
    QCOMPARE(m_errors->texts(), QStringList{});
}

// The offscreen screen (800 x 600) is smaller than both windows' designed places: each is moved
// just enough to lie on it.
void TestTForm1::windowsFitTheScreen()
{
    forms::setDecimalSeparator(QLatin1Char('.'));
    TForm2 passive;
    TForm1 active;
    for (QWidget* window : {static_cast<QWidget*>(&passive), static_cast<QWidget*>(&active)}) {
        // Read before show(), which is when the window gets moved.
        const QPoint designed = window->pos();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        const QRect available = window->screen()->availableGeometry();
        // right() + 1 is the screen's true edge: with 800 px available, a frame 700 px wide may
        // start at 100 at most.
        const QRect frame = window->frameGeometry();
        QVERIFY2(available.contains(frame), qPrintable(window->objectName()));
        // Moved only as far as the frame sticks out.
        QCOMPARE(frame.left(), std::min(designed.x(), available.right() + 1 - frame.width()));
        QCOMPARE(frame.top(), std::min(designed.y(), available.bottom() + 1 - frame.height()));
        QVERIFY(frame.topLeft() != designed);
    }
    QCOMPARE(m_errors->texts(), QStringList{});
}

void TestTForm1::boundBoxesShowTheirWholeText_data()
{
    QTest::addColumn<QString>("separator");
    QTest::newRow("point") << ".";
    QTest::newRow("comma") << ",";
}

// "0.16" is a little wider than a 25 px box less QLineEdit's inner margins; it must not scroll
// (which cut it to ").16"). With the caret after the text, as a written text has it, the text
// runs from inside the left frame line to inside the right one.
void TestTForm1::boundBoxesShowTheirWholeText()
{
    QFETCH(QString, separator);
    auto f = openWindow(separator.at(0));
    QVERIFY(QTest::qWaitForWindowExposed(f.get()));
    for (forms::Edit* box : f->findChildren<forms::Edit*>()) {
        if (box->width() != 25)
            continue; // the two result boxes are wide
        // The measurement below takes the caret as the end of the text, so it must stand there.
        QCOMPARE(box->cursorPosition(), box->text().size());
        box->grab(); // QLineEdit decides its scrolling when it paints
        const QRect caret = box->inputMethodQuery(Qt::ImCursorRectangle).toRect(); // around the caret
        const int end = caret.x() + caret.width() / 2;
        // Works back from the caret by the text's width. In a 25 px box, an end at 23 and a width
        // of 21 give a start of 2, which passes; a width of 24 gives -1, which means the text has
        // scrolled out on the left.
        const int start = end - qRound(QFontMetricsF(box->font()).horizontalAdvance(box->text()));
        QVERIFY2(start >= 1 && end <= box->width() - 2,
                 qPrintable(QStringLiteral("%1 '%2': from %3 to %4").arg(box->objectName(), box->text()).arg(start).arg(end)));
    }
}

// The test class is declared in this .cpp, so its moc output has to be included here, after the
// class.
QTEST_MAIN(TestTForm1)
#include "tst_tform1.moc"
