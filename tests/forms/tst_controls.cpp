/*
 * Drives the form controls from code and through simulated keys and mouse, then compares their
 * state, the runs of their handlers, their painting and the error texts with expected values. A
 * slot whose name ends in _data fills a table, and the slot it is named after runs once per row
 * and picks the row up with QFETCH and QTEST. Two things are shared by the whole process and
 * outlive a single test: the error sink, which ErrorRecorder sets and resets, and the decimal
 * separator, which a test that parses decimals sets itself first. An ErrorRecorder therefore has
 * to exist before the action whose error it is to catch.
 */
#include "core/calculators.h"
#include "core/errors.h"
#include "core/numbertext.h"
#include "forms/application.h"
#include "forms/boundbox.h"
#include "forms/controls.h"
#include "forms/dispatch.h"
#include "forms/slidervalueedit.h"
#include "support/resultlook.h"
#include "support/tickcounter.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <QMessageBox>
#include <QSignalSpy>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <limits>
#include <variant>

using forms::TrackBar;

namespace {

// Collects what would go into error boxes.
struct ErrorRecorder {
    // The texts in the order they arrived. Tests compare the whole list, so one box too many fails
    // just as a missing one does.
    QStringList boxes;
    ErrorRecorder()
    {
        // The sink keeps a pointer to this object, so the recorder must stay at its address for as
        // long as the sink is set.
        forms::setErrorSink([this](const QString& text) { boxes << text; });
    }
    // Resetting the sink keeps later errors from being written into a destroyed list. It also
    // gives realErrorBox its message box, which appears while no sink is set.
    ~ErrorRecorder() { forms::setErrorSink(nullptr); }
};

// A shown window with one slider whose handler notes the position at every run. The window owns
// the slider and is declared before it, because the slider's initializer already needs it as
// parent.
struct Slider {
    QWidget window;
    TrackBar* bar = new TrackBar(&window);
    QList<int> seen; // the position each OnChange run saw
    // The bounds come before the position, which is clamped to them, and the handler comes last,
    // so that seen starts empty and holds nothing from the setup.
    Slider(int min, int max, int position)
    {
        bar->setMin(min);
        bar->setMax(max);
        bar->setPosition(position);
        bar->setOnChange([this] { seen << bar->position(); });
        window.show();
        bar->setFocus();
    }
};

// Sets both bounds in an order that neither refuses.
void setBounds(TrackBar* bar, int min, int max)
{
    // Min goes down first so that the new Max cannot lie below it and be ignored. From 0 to 10,
    // the range 15 to 30 is reached as Min 0, Max 30, Min 15; writing 15 first would be above Max
    // 10 and would be dropped.
    bar->setMin(std::min(min, bar->min()));
    bar->setMax(max);
    bar->setMin(min);
    // A failed QCOMPARE returns from this helper but not from the test that called it; the failure
    // is recorded and the test goes on.
    QCOMPARE(bar->min(), min);
    QCOMPARE(bar->max(), max);
}

} // namespace

// Qt Test finds the tests as private slots and runs them in the order declared here. A new test
// needs its slot in this list, and its table, if it has one, under the same name with _data added.
class TestControls : public QObject {
    Q_OBJECT
private slots:
    void notCurrentResultsAreGreyNeverRed_data();
    void notCurrentResultsAreGreyNeverRed();
    void trackBarBoundsFromCode_data();
    void trackBarBoundsFromCode();
    void trackBarUserKeys_data();
    void trackBarUserKeys();
    void trackBarDrag();
    void trackBarTicksLookAsTheStyleDraws_data();
    void trackBarTicksLookAsTheStyleDraws();
    void trackBarTicksAtFractionalScale_data();
    void trackBarTicksAtFractionalScale();
    void trackBarTicksStayBounded_data();
    void trackBarTicksStayBounded();
    void failingSliderHandlerEndsTheWriter();
    void failingUserSliderHandlerShowsOneBox();
    void editRunsOnChangeOncePerChange();
    void failingEditHandlerEndsOnlyItself();
    void comboBoxPickAndEdit();
    void comboBoxIsAnEditableListWithoutCompletion();
    void errorBoxText_data();
    void errorBoxText();
    void refusedTextInErrorBox_data();
    void refusedTextInErrorBox();
    void realErrorBox();
    void title_data();
    void title();
    void firstFormIsTheMainWindow();
    void boundBoxSetsOneBound_data();
    void boundBoxSetsOneBound();
    void sliderValue_data();
    void sliderValue();
    void sliderInputFromItsDescription_data();
    void sliderInputFromItsDescription();
    void sliderInputsComeForward();
    void labelFitsItsLastCaption_data();
    void labelFitsItsLastCaption();
    void announcedOncePerAction_data();
    void announcedOncePerAction();
    void activationIsAnnouncedOnce();
    void fittedFrame_data();
    void fittedFrame();
    void typedSliderPosition_data();
    void typedSliderPosition();
};

// Each row makes one write to a fresh slider and lists the bounds and position that must result,
// along with the position seen by each handler run. An empty list means that the handler must not
// run at all.
void TestControls::trackBarBoundsFromCode_data()
{
    QTest::addColumn<QString>("write");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("min");
    QTest::addColumn<int>("max");
    QTest::addColumn<int>("position");
    QTest::addColumn<QList<int>>("handlerRuns");

    // clang-format off
    // Start: Min 0, Max 10, Position 5.
    QTest::newRow("min above max is ignored") << "min" << 11 << 0 << 10 << 5 << QList<int>{};
    QTest::newRow("max below min is ignored") << "max" << -1 << 0 << 10 << 5 << QList<int>{};
    // Equal bounds are legal and leave one position, so the 5 is pushed up to 10 and the handler
    // runs once for that move.
    QTest::newRow("min equal to max is allowed") << "min" << 10 << 10 << 10 << 10 << QList<int>{10};
    QTest::newRow("min that clamps") << "min" << 7 << 7 << 10 << 7 << QList<int>{7};
    // Position 5 already lies within 3 to 10. A moved bound alone does not run the handler; only
    // the position it pushes along does.
    QTest::newRow("min below position") << "min" << 3 << 3 << 10 << 5 << QList<int>{};
    QTest::newRow("max that clamps") << "max" << 2 << 0 << 2 << 2 << QList<int>{2};
    QTest::newRow("max above position") << "max" << 60 << 0 << 60 << 5 << QList<int>{};
    // The handler runs once and sees the clamped 10, never the 99 that was written.
    QTest::newRow("position clamped high") << "position" << 99 << 0 << 10 << 10 << QList<int>{10};
    QTest::newRow("position clamped low") << "position" << -4 << 0 << 10 << 0 << QList<int>{0};
    QTest::newRow("same position runs nothing") << "position" << 5 << 0 << 10 << 5 << QList<int>{};
    // The smallest int is written as a subtraction because 2147483648 does not fit an int, so its
    // negation would have a wider type than the column.
    QTest::newRow("int32 extremes") << "min" << int(-2147483647 - 1) << int(-2147483647 - 1) << 10 << 5 << QList<int>{};
    // clang-format on
}

void TestControls::trackBarBoundsFromCode()
{
    QFETCH(QString, write);
    QFETCH(int, value);
    // The handler is attached before the write under test, so whatever seen holds afterwards was
    // caused by that write.
    Slider s(0, 10, 5);
    if (write == "min")
        s.bar->setMin(value);
    else if (write == "max")
        s.bar->setMax(value);
    else
        s.bar->setPosition(value);
    // QTEST compares with the named column of the current row, which is why these columns are not
    // fetched above.
    QTEST(s.bar->min(), "min");
    QTEST(s.bar->max(), "max");
    QTEST(s.bar->position(), "position");
    QTEST(s.seen, "handlerRuns");
}

void TestControls::trackBarUserKeys_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("key");
    QTest::addColumn<QList<int>>("handlerRuns");

    // clang-format off
    QTest::newRow("right arrow") << 5 << int(Qt::Key_Right) << QList<int>{6};
    QTest::newRow("left arrow") << 5 << int(Qt::Key_Left) << QList<int>{4};
    // PageUp raises the value: 5 plus a page step of 2 gives 7.
    QTest::newRow("page step is two") << 5 << int(Qt::Key_PageUp) << QList<int>{7};
    QTest::newRow("home") << 5 << int(Qt::Key_Home) << QList<int>{0};
    QTest::newRow("end") << 5 << int(Qt::Key_End) << QList<int>{10};
    // A notification at the end of the range still runs the handler once.
    QTest::newRow("right arrow at max") << 10 << int(Qt::Key_Right) << QList<int>{10};
    // The key leaves the position at 0 and still runs the handler, whereas writing the same
    // position from code runs nothing.
    QTest::newRow("home at min") << 0 << int(Qt::Key_Home) << QList<int>{0};
    // clang-format on
}

void TestControls::trackBarUserKeys()
{
    QFETCH(int, start);
    QFETCH(int, key);
    Slider s(0, 10, start);
    // A click is a press and a release. The comparison of the whole list also catches a second run
    // on the release.
    QTest::keyClick(s.bar, Qt::Key(key));
    QTEST(s.seen, "handlerRuns");
}

// Drags the handle from the left end to the right end in two moves and counts the handler runs.
void TestControls::trackBarDrag()
{
    Slider s(0, 10, 0);
    s.bar->resize(220, 33);
    // Describes the slider to its style, which then tells where it draws the handle at position 0.
    // The press has to land on the handle for the moves to drag it, and that place differs between
    // styles.
    QStyleOptionSlider option;
    option.initFrom(s.bar);
    option.minimum = s.bar->min();
    option.maximum = s.bar->max();
    option.sliderPosition = option.sliderValue = s.bar->position();
    option.orientation = Qt::Horizontal;
    const QPoint handle =
        s.bar->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, s.bar).center();

    QTest::mousePress(s.bar, Qt::LeftButton, {}, handle);
    QTest::mouseMove(s.bar, QPoint(s.bar->width() / 2, handle.y()));
    // The last pixel lies beyond the furthest point the handle's centre can reach, so the position
    // ends at the maximum.
    QTest::mouseMove(s.bar, QPoint(s.bar->width() - 1, handle.y()));
    QTest::mouseRelease(s.bar, Qt::LeftButton, {}, QPoint(s.bar->width() - 1, handle.y()));
    // One run per step of the drag, each seeing the new position, and one more at its end.
    QCOMPARE(s.seen.size(), 3);
    // The exact position at half the width depends on the style's handle size and rounding, so
    // only a place strictly between the ends is required.
    QVERIFY(s.seen[0] > 0 && s.seen[0] < 10);
    QCOMPARE(s.seen[1], 10);
    // The release does not change the position, yet it runs the handler a third time with the same
    // 10.
    QCOMPARE(s.seen[2], 10);
}

// The widths matter as much as the ranges: together they decide how many pixels fall to a position
// and how the ticks are rounded to whole pixels.
void TestControls::trackBarTicksLookAsTheStyleDraws_data()
{
    QTest::addColumn<int>("min");
    QTest::addColumn<int>("max");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("keyboardFocus");
    QTest::newRow("depth 0 to 10") << 0 << 10 << 0 << 209 << false;
    QTest::newRow("depth 10 to 60") << 10 << 60 << 40 << 209 << false;
    QTest::newRow("K 15 to 30") << 15 << 30 << 25 << 201 << false;
    QTest::newRow("tenths 8 to 30") << 8 << 30 << 20 << 209 << false;
    QTest::newRow("negative -7 to 3") << -7 << 3 << -2 << 201 << false;
    // A range of 200 on 209 px is too dense for a tick at every position, since 209 / 3 allows
    // about 69. This row covers ticks that are thinned out.
    QTest::newRow("one tick per 3 px") << 0 << 200 << 100 << 209 << false;
    // The span is zero, the case in which a division by the span has no result.
    QTest::newRow("min equal to max") << 4 << 4 << 4 << 209 << false;
    QTest::newRow("focus by keyboard") << 10 << 60 << 40 << 209 << true;
}

// For ordinary ranges the ticks are pixel for pixel those of a plain QSlider.
void TestControls::trackBarTicksLookAsTheStyleDraws()
{
    QFETCH(int, min);
    QFETCH(int, max);
    QFETCH(int, position);
    QFETCH(int, width);
    QFETCH(bool, keyboardFocus);
    QWidget window;
    auto* bar = new TrackBar(&window);
    bar->setGeometry(0, 0, width, 33);
    // Both bounds have to be in place before the position, which would otherwise be clamped to the
    // old range.
    setBounds(bar, min, max);
    bar->setPosition(position);
    auto* plain = new QSlider(Qt::Horizontal, &window);
    plain->setGeometry(0, 40, width, 33);
    plain->setTickPosition(QSlider::TicksBelow);
    plain->setRange(min, max);
    plain->setValue(position);
    // The plain slider borrows the interval, which is read after the range and width are set. The
    // test thus compares how the ticks are painted, not how their interval is chosen.
    plain->setTickInterval(bar->tickInterval());
    // Tab has to be able to reach this slider in the keyboard case below.
    plain->setFocusPolicy(Qt::StrongFocus);
    window.show();
    // Focus only takes effect in an active window; without the wait the hasFocus checks could fail
    // on a slow desktop.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // Qt 6.4's Fusion style paints the ticks in the groove's blue whenever it has just made a
    // groove picture for its cache; the second painting shows the colour it means.
    const auto painted = [](QWidget* slider) {
        slider->grab();
        return slider->grab().toImage();
    };
    QImage ours, theirs;
    if (keyboardFocus) { // each painted while it holds the focus, reached by Tab
        bar->setFocus();
        // Focus given by Tab makes the style draw its keyboard focus mark, which setFocus alone
        // need not do. The plain slider was created second, so Tab leads from ours to it and
        // Backtab leads back.
        QTest::keyClick(&window, Qt::Key_Tab);
        QVERIFY(plain->hasFocus());
        theirs = painted(plain);
        QTest::keyClick(&window, Qt::Key_Backtab);
        QVERIFY(bar->hasFocus());
        ours = painted(bar);
    } else {
        // An activated window may hand the focus to one of its sliders, and the two would then be
        // painted in different states.
        plain->clearFocus();
        bar->clearFocus();
        ours = painted(bar);
        theirs = painted(plain);
    }
    // The loop reads both images at the same coordinates, so the sizes must agree first.
    QCOMPARE(ours.size(), theirs.size());
    // Going pixel by pixel lets the failure name the first place that differs; QVERIFY2 leaves the
    // test there.
    for (int y = 0; y < ours.height(); ++y)
        for (int x = 0; x < ours.width(); ++x)
            QVERIFY2(ours.pixel(x, y) == theirs.pixel(x, y), qPrintable(QStringLiteral("pixel %1,%2").arg(x).arg(y)));
}

// The expected stroke is the scale rounded down to whole device pixels: 1.75 still gives 1, and 2
// gives 2.
void TestControls::trackBarTicksAtFractionalScale_data()
{
    QTest::addColumn<double>("scale");
    QTest::addColumn<int>("strokeWidth"); // device pixels
    QTest::newRow("1.25") << 1.25 << 1;
    QTest::newRow("1.5") << 1.5 << 1;
    QTest::newRow("1.75") << 1.75 << 1;
    QTest::newRow("2") << 2.0 << 2;
}

// Painted at a scale factor, every tick is equally wide and the gaps between them differ by at
// most one device pixel.
void TestControls::trackBarTicksAtFractionalScale()
{
    QFETCH(double, scale);
    QFETCH(int, strokeWidth);
    QWidget window;
    auto* bar = new TrackBar(&window);
    bar->setGeometry(0, 0, 209, 33);
    setBounds(bar, 10, 60); // a tick every 3.9 px
    window.show();
    // The size is rounded up so that no part of the slider is cut off: at 1.25, 209 x 33 becomes
    // 261.25 x 41.25 and the image 262 x 42.
    QImage image(QSize(int(std::ceil(209 * scale)), int(std::ceil(33 * scale))), QImage::Format_RGB32);
    // With the ratio set, the slider still paints in its own 209 x 33 units and the painter scales
    // them to device pixels.
    image.setDevicePixelRatio(scale);
    // A new QImage holds undefined pixels; white makes sure that leftovers are not taken for
    // ticks.
    image.fill(Qt::white);
    bar->render(&image);

    // The pixels are compared exactly, so this must be the very colour the ticks are painted in. A
    // blended edge pixel would not match, which makes a blurred stroke fail the width check below.
    const QRgb tick = bar->palette().color(QPalette::Window).darker(140).rgb();
    // Three px above the lower edge, in device pixels: at 1.25 this is 30 * 1.25 = 37.5, so row
    // 37.
    const int y = int((33 - 3) * scale); // a row through every tick
    QList<int> starts;
    for (int x = 0; x < image.width(); ++x) {
        if (image.pixel(x, y) != tick)
            continue;
        // Follows the run of tick-coloured pixels to its last one. A run from x to end is end - x
        // + 1 pixels wide, so a single pixel counts as 1.
        int end = x;
        while (end + 1 < image.width() && image.pixel(end + 1, y) == tick)
            ++end;
        QCOMPARE(end - x + 1, strokeWidth);
        starts << x;
        // Continues behind this stroke; otherwise a stroke two pixels wide would be found twice.
        x = end;
    }
    // From 10 to 60 there are 50 steps and, with both ends, 51 ticks. None is left out at this
    // width.
    QCOMPARE(starts.size(), 51);
    // The start values lie outside what a gap can be, so the first gap replaces both.
    int narrowest = image.width(), widest = 0;
    for (int i = 1; i < starts.size(); ++i) {
        narrowest = std::min(narrowest, starts[i] - starts[i - 1]);
        widest = std::max(widest, starts[i] - starts[i - 1]);
    }
    // At scale 1.25 a step of about 3.9 px is about 4.9 device pixels, so gaps of 4 and 5 side by
    // side pass, while 4 beside 6 fails.
    QVERIFY2(widest - narrowest <= 1, qPrintable(QStringLiteral("gaps %1 to %2").arg(narrowest).arg(widest)));
}

void TestControls::trackBarTicksStayBounded_data()
{
    QTest::addColumn<int>("min");
    QTest::addColumn<int>("max");
    // Near the top of the int range the style's own tick loop wrapped round and ran for minutes.
    QTest::newRow("2147483640") << 10 << 2147483640;
    QTest::newRow("214748364 tenths") << 8 << 2147483640;
    QTest::newRow("2147483646") << 15 << 2147483646;
    // No int lies above this maximum, so any step past the last tick would overflow.
    QTest::newRow("int max") << 0 << 2147483647;
    QTest::newRow("2000000000") << 10 << 2000000000;
    // The span, 4294967295, does not fit an int either, so it must be calculated in a wider type.
    QTest::newRow("int min to max") << int(-2147483647 - 1) << 2147483647;
    // A short range at the lower extreme: its span is 8, so each position has its tick and 9 are
    // expected.
    QTest::newRow("int min to -2147483640") << int(-2147483647 - 1) << -2147483640;
    QTest::newRow("ordinary 10 to 60") << 10 << 60;
}

void TestControls::trackBarTicksStayBounded()
{
    QFETCH(int, min);
    QFETCH(int, max);
    QWidget window;
    auto* bar = new TrackBar(&window);
    bar->setGeometry(0, 0, 209, 33);
    // Several of these ranges lie far from the initial one, which is why the bounds are set
    // through the helper and not in a fixed order.
    setBounds(bar, min, max);
    window.show();
    const int ticks = TickCounter::ticksOf(bar);
    // At least the two ends, at most one tick per 3 px (and the one at the maximum).
    QVERIFY2(ticks >= 2 && ticks <= bar->width() / 3 + 2, qPrintable(QString::number(ticks)));
    // The subtraction is done in 64 bits because the span from the smallest to the largest int
    // overflows 32. For 10 to 60 the span 50 is at most 209 / 3 = 69, so all 51 ticks must be
    // there; wider spans need only keep to the limits above.
    if (qint64(max) - min <= bar->width() / 3)
        QCOMPARE(ticks, max - min + 1);
}

// An exception from the slider's handler passes through setPosition into the code that wrote the
// position and ends that code too. dispatch catches it and turns it into one error box.
void TestControls::failingSliderHandlerEndsTheWriter()
{
    // Created before the slider and so destroyed after it, which keeps the sink set for the
    // slider's whole life.
    ErrorRecorder errors;
    Slider s(0, 10, 0);
    s.bar->setOnChange([] { throw core::DivisionByZeroError(); });
    bool writerGoesOn = false;
    forms::dispatch([&] {
        s.bar->setPosition(4);
        writerGoesOn = true;
    });
    // The opposite of what failingEditHandlerEndsOnlyItself expects of an edit box: here the
    // statement after the write must not be reached.
    QVERIFY(!writerGoesOn);
    QCOMPARE(s.bar->position(), 4); // stored before the handler ran
    QCOMPARE(errors.boxes, QStringList{"Gleitkommadivision durch Null."});
}

// With a key there is no calling code to end. The exception must be turned into a box before it
// reaches Qt's event loop, which does not support exceptions thrown through it, so the test calls
// no dispatch of its own.
void TestControls::failingUserSliderHandlerShowsOneBox()
{
    ErrorRecorder errors;
    Slider s(0, 10, 0);
    s.bar->setOnChange([] { throw core::OverflowError(); });
    QTest::keyClick(s.bar, Qt::Key_Right);
    // The failing handler does not undo the step the user made.
    QCOMPARE(s.bar->position(), 1);
    QCOMPARE(errors.boxes, QStringList{"Gleitkommaüberlauf."});
}

void TestControls::editRunsOnChangeOncePerChange()
{
    QWidget window;
    auto* edit = new forms::Edit(&window);
    QStringList seen;
    edit->setOnChange([&] { seen << edit->text(); });
    window.show();

    edit->setText("10");
    edit->setText("10"); // unchanged: nothing runs
    QCOMPARE(seen, QStringList{"10"});

    edit->setFocus();
    // With everything selected, the first key replaces the 10 in a single change, so the handler
    // sees "2" and no empty text before it.
    edit->selectAll();
    QTest::keyClicks(edit, "25");
    QTest::keyClick(edit, Qt::Key_Backspace);
    QCOMPARE(seen, (QStringList{"10", "2", "25", "2"}));
}

// setText on an edit box keeps its handler's exception to itself: the box is shown, and the code
// that wrote the text carries on. A slider's setPosition lets the exception through instead.
void TestControls::failingEditHandlerEndsOnlyItself()
{
    ErrorRecorder errors;
    QWidget window;
    auto* edit = new forms::Edit(&window);
    edit->setOnChange([] { throw core::ConversionError(core::ErrorCode::NotAnInteger, u"x"); });
    bool writerGoesOn = false;
    forms::dispatch([&] {
        edit->setText("x");
        writerGoesOn = true;
    });
    QVERIFY(writerGoesOn);
    // The text stays as written although the handler refused it.
    QCOMPARE(edit->text(), QStringLiteral("x"));
    QCOMPARE(errors.boxes, QStringList{"'x' ist kein gültiger Integerwert."});
}

void TestControls::comboBoxPickAndEdit()
{
    QWidget window;
    auto* combo = new forms::ComboBox(&window);
    combo->addItems({"1", "0.9", "0.8"});
    // Written before the handler is attached, so that it leaves no entry in seen.
    combo->setEditText("1");
    QStringList seen;
    combo->setOnChange([&] { seen << combo->text(); });
    window.show();
    combo->setFocus();

    QTest::keyClick(combo, Qt::Key_Down); // picks the next entry
    QCOMPARE(seen, QStringList{"0.9"});

    // Typing works as in any text field: reading the text leaves caret and selection alone.
    combo->lineEdit()->clear(); // a code change: no OnChange
    // Each key is one change and one run, including those that leave an unfinished number such as
    // "0.".
    QTest::keyClicks(combo->lineEdit(), "0.75");
    QCOMPARE(seen, (QStringList{"0.9", "0", "0.", "0.7", "0.75"}));
    QCOMPARE(combo->count(), 3); // typed text never becomes an entry
    // Return is the key at which an editable QComboBox would by default insert its text as a new
    // entry.
    QTest::keyClick(combo->lineEdit(), Qt::Key_Return);
    QCOMPARE(combo->count(), 3);
    QCOMPARE(combo->text(), QStringLiteral("0.75"));

    // An edit in the middle that makes the text an entry makes it the current one, and the caret
    // stays where the user put it.
    seen.clear();
    QTest::keyClick(combo->lineEdit(), Qt::Key_Backspace); // "0.7"
    QTest::keyClicks(combo->lineEdit(), "89");             // "0.789"
    QTest::keyClick(combo->lineEdit(), Qt::Key_Left);
    QTest::keyClick(combo->lineEdit(), Qt::Key_Backspace); // "0.79", caret before the 9
    QTest::keyClick(combo->lineEdit(), Qt::Key_Left);
    QTest::keyClick(combo->lineEdit(), Qt::Key_Delete); // "0.9"
    QCOMPARE(combo->text(), QStringLiteral("0.9"));
    QCOMPARE(combo->currentIndex(), 1);
    // The caret stands behind the point in "0.9". Had the box rewritten its text on finding the
    // entry, the caret would have jumped to the end, 3.
    QCOMPARE(combo->lineEdit()->cursorPosition(), 2);
    QCOMPARE(seen, (QStringList{"0.7", "0.78", "0.789", "0.79", "0.9"}));
    // Moves on from entry 1 to entry 2, which shows that the typed match really became the current
    // entry and not just the displayed text.
    QTest::keyClick(combo, Qt::Key_Down);
    QCOMPARE(combo->text(), QStringLiteral("0.8"));
}

// The list is what QComboBox makes with setEditable(true) once completion is taken away: the same
// line edit, drop-down list and picture, closed and open.
void TestControls::comboBoxIsAnEditableListWithoutCompletion()
{
    QWidget window;
    auto* focus = new QLineEdit(&window); // neither list has the focus (and a caret)
    focus->move(100, 0);
    auto* ours = new forms::ComboBox(&window);
    auto* qts = new QComboBox(&window);
    qts->setEditable(true);
    qts->setInsertPolicy(QComboBox::NoInsert);
    qts->setCompleter(nullptr);
    qts->setMaxVisibleItems(10);
    // The cast gives both elements of the braced list the same type; without it the loop's type
    // could not be deduced.
    for (QComboBox* combo : {static_cast<QComboBox*>(ours), qts}) {
        combo->addItems({"200", "232", "300"});
        combo->setCurrentIndex(1);
        combo->resize(65, 21);
    }
    ours->move(0, 40); // away from the pointer, which hovers over the window's corner
    qts->move(0, 80);
    window.show();
    focus->setFocus();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QVERIFY(ours->isEditable());
    QVERIFY(!ours->completer());
    QCOMPARE(ours->lineEdit()->hasFrame(), qts->lineEdit()->hasFrame());
    QCOMPARE(ours->lineEdit()->contextMenuPolicy(), qts->lineEdit()->contextMenuPolicy());
    QCOMPARE(ours->lineEdit()->palette(), qts->lineEdit()->palette());
    QCOMPARE(ours->focusPolicy(), qts->focusPolicy());
    QCOMPARE(ours->lineEdit()->geometry(), qts->lineEdit()->geometry());
    // The delegate draws the entries of the open list, so the same class is expected to draw them
    // alike.
    QCOMPARE(ours->itemDelegate()->metaObject()->className(), qts->itemDelegate()->metaObject()->className());
    QCOMPARE(ours->view()->verticalScrollBarPolicy(), qts->view()->verticalScrollBarPolicy());
    QCOMPARE(ours->grab().toImage(), qts->grab().toImage());
    QList<QImage> opened; // one open at a time: the open one has the focus
    for (QComboBox* combo : {static_cast<QComboBox*>(ours), qts}) {
        combo->showPopup();
        opened << combo->view()->grab().toImage();
        combo->hidePopup();
    }
    QCOMPARE(opened[0], opened[1]);

    // Typing the start of an entry leaves it at that.
    ours->setFocus();
    ours->lineEdit()->clear();
    // "23" begins the entry "232"; with completion on, the text could be filled up to it.
    QTest::keyClicks(ours->lineEdit(), "23");
    QCOMPARE(ours->text(), QStringLiteral("23"));
}

// Pairs a message with the text the box shows for it. The first rows establish that a full stop is
// added after a letter or a digit, and after no other ending listed here.
void TestControls::errorBoxText_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");
    // clang-format off
    QTest::newRow("letter gets a full stop") << "Gleitkommaüberlauf" << "Gleitkommaüberlauf.";
    QTest::newRow("quote gets none") << "'x'" << "'x'";
    QTest::newRow("full stop gets none") << "Fertig." << "Fertig.";
    QTest::newRow("digit gets a full stop") << "Wert 5" << "Wert 5.";
    QTest::newRow("closing bracket gets none") << "(x)" << "(x)";
    QTest::newRow("empty stays empty") << "" << "";

    // A run without a place to break the line (a file name) keeps its first 30 and its last 29
    // characters: the box stays narrower than the screen, and the reason below it shows.
    const QString reason = QStringLiteral(" lässt sich nicht öffnen.\nDie Datei ist kein gültiges JSON (Fehler bei Byte 1).");
    // A line may break after a slash, so the run that counts starts behind "/tmp/". Its first 30
    // characters are "Tauchplan_" (10) and 20 x; its last 29 are 19 x, ".mixolant" (9) and the
    // closing quote.
    QTest::newRow("a long file name, cut in the middle")
        << "Der Plan „/tmp/Tauchplan_" + QString(140, QLatin1Char('x')) + ".mixolant“" + reason
        << "Der Plan „/tmp/Tauchplan_" + QString(20, QLatin1Char('x')) + "…" + QString(19, QLatin1Char('x'))
               + ".mixolant“" + reason;
    // Behind the slash stand 59 x and the closing quote, 60 characters in all. Shortening would
    // give 30 + 1 + 29 = 60 as well and gain nothing, so 60 is the longest run left whole.
    QTest::newRow("60 characters without a break kept whole") << "Der Plan „/tmp/" + QString(59, QLatin1Char('x')) + "“" + reason
                                                              << "Der Plan „/tmp/" + QString(59, QLatin1Char('x')) + "“" + reason;
    // clang-format on
}

void TestControls::errorBoxText()
{
    QFETCH(QString, message);
    QTEST(forms::errorBoxText(message), "shown");
}

void TestControls::refusedTextInErrorBox_data()
{
    // The error code travels through the table as an int and is turned back into its enum in the
    // test.
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("refused");
    QTest::addColumn<QString>("shown");
    // A refused text: its first line, at most 40 characters of it, and "…" where it was cut.
    const int integer = int(core::ErrorCode::NotAnInteger), decimal = int(core::ErrorCode::NotADecimal);
    const QString digits40 = QString(40, QLatin1Char('7'));
    const QString notInteger = QStringLiteral("' ist kein gültiger Integerwert.");
    // clang-format off
    QTest::newRow("10,000 digits") << integer << QString(10000, QLatin1Char('7')) << "'" + digits40 + "…" + notInteger;
    // The first line is far below 40 characters, but lines follow it, so the mark still stands
    // behind "0,5".
    QTest::newRow("300 lines") << decimal << QStringLiteral("0,5\n").repeated(300)
                               << QStringLiteral("'0,5…' ist kein gültiger Gleitkommawert.");
    // The first line has 41 digits and a second line follows. Both are cut off, and one mark
    // stands for both.
    QTest::newRow("a long first line") << integer << digits40 + "1\r\n2" << "'" + digits40 + "…" + notInteger;
    QTest::newRow("40 characters quoted whole") << integer << digits40 << "'" + digits40 + notInteger;
    QTest::newRow("41 characters cut") << integer << digits40 + "8" << "'" + digits40 + "…" + notInteger;
    QTest::newRow("apostrophes inside") << integer << "a'b" << "'a'b" + notInteger;
    // The apostrophe is character 46 and falls away with the rest; the one at the end of the
    // quotation belongs to the message.
    QTest::newRow("an apostrophe at the end of a long text") << integer << QString(45, QLatin1Char('a')) + "'"
                                                             << "'" + QString(40, QLatin1Char('a')) + "…" + notInteger;
    // The emoji takes two UTF-16 units, numbers 40 and 41 here. A cut after 40 would leave half of
    // it, so the quotation ends after 39.
    QTest::newRow("no half character") << integer << QString(39, QLatin1Char('a')) + QStringLiteral("\U0001F600b")
                                       << "'" + QString(39, QLatin1Char('a')) + "…" + notInteger;
    QTest::newRow("empty") << integer << QString() << "'" + notInteger;
    // clang-format on
}

void TestControls::refusedTextInErrorBox()
{
    QFETCH(int, code);
    QFETCH(QString, refused);
    QTEST(forms::errorBoxText(core::ConversionError(core::ErrorCode(code), refused.toStdU16String())), "shown");
}

// No ErrorRecorder is created, so dispatch opens a real QMessageBox and does not return before it
// is closed.
void TestControls::realErrorBox()
{
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    // The timer is set before the box opens and fires inside the box's own event loop, the one
    // moment at which the box can be inspected.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // Returns from the lambda only. The strings outside then stay empty and the comparisons
        // below fail as well.
        QVERIFY(box);
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        // Closes the box, without which dispatch would wait for a user.
        box->accept();
    });
    forms::dispatch([] { throw core::ConversionError(core::ErrorCode::NotAnInteger, u""); });
    QCOMPARE(text, QStringLiteral("'' ist kein gültiger Integerwert."));
    QCOMPARE(title, forms::Application::title());
    QCOMPARE(icon, QMessageBox::Critical);
}

// The title is the file name without its directory, cut at the first dot, with its first letter as
// it is and the others in lower case: MIXOLANT becomes Mixolant.
void TestControls::title_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("expected");
    // clang-format off
    QTest::newRow("plain") << "/usr/bin/mixolant" << "mixolant";
    QTest::newRow("capital first letter kept") << "/opt/Mixolant" << "Mixolant";
    QTest::newRow("rest lower case") << "/opt/MIXOLANT" << "Mixolant";
    QTest::newRow("cut at first dot") << "/x/Mixo.lant.bin" << "Mixo";
    // clang-format on
}

void TestControls::title()
{
    QFETCH(QString, path);
    QTEST(forms::Application::titleFromProgramPath(path), "expected");
}

namespace {
// Counts the runs of the activation hook, which a form is expected to run at its first showing
// only.
class CountingForm : public forms::Form {
public:
    int activations = 0;

protected:
    void FormActivate() override { ++activations; }
};
} // namespace

// Runs the real event loop of the application with two windows. The checks sit in a timer because
// run returns only when the program ends.
void TestControls::firstFormIsTheMainWindow()
{
    forms::Application app;
    auto* main = app.createForm<CountingForm>();
    auto* second = app.createForm<CountingForm>();
    QCOMPARE(app.mainForm(), main);
    QVERIFY(main->isMainForm() && !second->isMainForm());

    QTimer::singleShot(0, [&] {
        QVERIFY(main->isVisible() && !second->isVisible());
        QCOMPARE(main->activations, 1);
        QCOMPARE(second->activations, 0);
        second->show();  // activation once, on the first show
        // Closing a window that is not the main one must neither destroy it nor end the program,
        // since the next line shows it again and the loop goes on.
        second->close(); // hides only
        second->show();
        QCOMPARE(second->activations, 1);
        // Hiding and showing the main window must not count as a new activation either.
        main->hide();
        main->show();
        QCOMPARE(main->activations, 1);
        QVERIFY(second->isVisible());
        main->close(); // ends the program although another window is open
    });
    // Ends the loop should the program not end itself; stopped when this test returns, so that it
    // cannot end the event loops of the tests after it on a slow machine.
    QTimer watchdog;
    watchdog.setSingleShot(true);
    // Exit code 99 makes the comparison with 0 fail. It also covers a failed check in the timer
    // above, which returns before main is closed and would leave the loop running.
    watchdog.callOnTimeout([] { QCoreApplication::exit(99); });
    watchdog.start(5000);
    QCOMPARE(app.run(), 0);
}

namespace {

// A window with one slider (0 to 10 at 5) and one bound box, and the form's helpers at hand.
class BoundForm : public forms::Form {
public:
    // Made by the form's own helpers in the member initializers, which may call them because the
    // base class is complete by then. The last three numbers are Min, Max and position.
    forms::TrackBar* bar = addTrackBar("bar", 0, 0, 100, 30, 0, 10, 5);
    forms::Edit* box = addEdit("box", 0, 40);
    QList<int> seen; // the position each OnChange run of the slider saw

    BoundForm()
    {
        // Attached once the slider has its range and position, so seen starts empty.
        bar->setOnChange([this] { seen << bar->position(); });
    }
    using Form::announcing;
    using Form::bindBoundBox;
};

} // namespace

// Each row types one text into a box bound to Min or Max and lists what becomes of the slider.
// Text that cannot be read gives an error box and leaves the slider alone.
void TestControls::boundBoxSetsOneBound_data()
{
    QTest::addColumn<forms::Scale>("scale");
    QTest::addColumn<forms::Bound>("bound");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("min");
    QTest::addColumn<int>("max");
    QTest::addColumn<QList<int>>("handlerRuns");
    QTest::addColumn<QStringList>("errorBoxes");

    using forms::Bound;
    using forms::Scale;
    // clang-format off
    // Start: Min 0, Max 10, Position 5.
    QTest::newRow("whole Min") << Scale::Whole << Bound::Min << "3" << 3 << 10 << QList<int>{} << QStringList{};
    QTest::newRow("whole Max that clamps") << Scale::Whole << Bound::Max << "4" << 0 << 4 << QList<int>{4}
                                           << QStringList{};
    // A box for whole numbers also reads hexadecimal with a leading dollar sign.
    QTest::newRow("hex Min") << Scale::Whole << Bound::Min << "$2" << 2 << 10 << QList<int>{} << QStringList{};
    // A readable number on the wrong side of the other bound is dropped without an error box.
    QTest::newRow("Min above Max is ignored") << Scale::Whole << Bound::Min << "11" << 0 << 10 << QList<int>{}
                                              << QStringList{};
    // In tenths the position is ten times the typed value, so 0.8 makes Max 8.
    QTest::newRow("tenths Max") << Scale::Tenths << Bound::Max << "0.8" << 0 << 8 << QList<int>{}
                                << QStringList{};
    // 0.65 is 6.5 tenths, a tie that goes to the even 6. Position 5 then lies below Min and is
    // pushed to 6, which runs the slider's handler once.
    QTest::newRow("tenths Min that clamps") << Scale::Tenths << Bound::Min << "0.65" << 6 << 10 << QList<int>{6}
                                            << QStringList{};
    // 2.5 tenths go to the even 2; rounding halves up would give 3.
    QTest::newRow("tenths tie to even") << Scale::Tenths << Bound::Min << "0.25" << 2 << 10 << QList<int>{}
                                        << QStringList{};
    QTest::newRow("decimal in a whole-number box") << Scale::Whole << Bound::Min << "0.5" << 0 << 10 << QList<int>{}
                                                   << QStringList{"'0.5' ist kein gültiger Integerwert."};
    QTest::newRow("empty tenths box") << Scale::Tenths << Bound::Max << "" << 0 << 10 << QList<int>{}
                                      << QStringList{"'' ist kein gültiger Gleitkommawert."};
    // clang-format on
}

void TestControls::boundBoxSetsOneBound()
{
    QFETCH(forms::Scale, scale);
    QFETCH(forms::Bound, bound);
    QFETCH(QString, text);
    // The separator is shared by the whole process, and another test sets a comma, so it is set
    // here and not assumed.
    core::setDecimalSeparator(QLatin1Char('.'));
    ErrorRecorder errors;
    BoundForm form;
    // Binding has to come first: it is the change made by setText that carries the number to the
    // slider.
    form.bindBoundBox(form.box, form.bar, bound, scale);
    form.box->setText(text);
    QTEST(form.bar->min(), "min");
    QTEST(form.bar->max(), "max");
    QTEST(form.seen, "handlerRuns");
    QTEST(errors.boxes, "errorBoxes");
}

void TestControls::sliderValue_data()
{
    QTest::addColumn<forms::Scale>("scale");
    QTest::addColumn<int>("position");
    QTest::addColumn<double>("value");
    // clang-format off
    QTest::newRow("whole") << forms::Scale::Whole << 7 << 7.0;
    QTest::newRow("negative whole") << forms::Scale::Whole << -3 << -3.0;
    QTest::newRow("tenths: the double nearest 0.3") << forms::Scale::Tenths << 3 << 0.3;
    QTest::newRow("negative tenths") << forms::Scale::Tenths << -15 << -1.5;
    // The largest int divided by ten still has to come out with its last tenth, so the calculation
    // must not leave the range of int on the way.
    QTest::newRow("largest position") << forms::Scale::Tenths << 2147483647 << 214748364.7;
    // clang-format on
}

void TestControls::sliderValue()
{
    QFETCH(forms::Scale, scale);
    QFETCH(int, position);
    QTEST(forms::sliderValue(position, scale), "value");
}

namespace {

// A window for slider inputs, with the form's helpers at hand.
class SliderInputForm : public forms::Form {
public:
    using Form::add;
    using Form::addSliderInput;
    using Form::bringSliderInputsForward;
};

// The controls of one input of a calculator made from its description's row: their names, places
// and the range and position the layout designs. What they show from the activation on is the
// calculator state's (tests/core/tst_calculatorstate.cpp).
template <class Model>
void verifySliderInput(const core::SliderDescription<Model>& row)
{
    SliderInputForm form;
    // The braces give, in this order, the label's rectangle, the lower box's corner, the slider's
    // rectangle, the upper box's corner, then Min, Max and position.
    const auto input =
        form.addSliderInput(row, {{40, 0, 55, 20}, {0, 30}, {30, 30, 100, 33}, {140, 30}, 0, 10, 0}, form.font());
    const QStringList names{row.slider, row.lowerBox, row.upperBox, row.valueLabel};
    QCOMPARE(QStringList({input.slider()->objectName(), input.lowerBox()->objectName(), input.upperBox()->objectName(),
                          input.value()->objectName()}),
             names);
    QCOMPARE(input.slider()->geometry(), QRect(30, 30, 100, 33));
    // The layout gives a bound box just its corner; the size of 25 x 21 is the form's own.
    QCOMPARE(input.lowerBox()->geometry(), QRect(0, 30, 25, 21));
    QCOMPARE(input.upperBox()->geometry(), QRect(140, 30, 25, 21));
    // The label's size is not compared, because a label fits itself to its caption and so depends
    // on the font.
    QCOMPARE(input.value()->pos(), QPoint(40, 0));
    QCOMPARE(input.value()->caption(), QString::fromLatin1(row.valueLabel)); // until the activation
    QCOMPARE(input.slider()->min(), 0);
    QCOMPARE(input.slider()->max(), 10);
    QCOMPARE(input.slider()->position(), 0);
}

} // namespace

void TestControls::sliderInputFromItsDescription_data()
{
    QTest::addColumn<QString>("calculator");
    QTest::addColumn<QString>("key");
    QTest::newRow("passive depth, whole metres") << "passive"
                                                 << "maxDepth";
    QTest::newRow("passive consumption, tenths") << "passive"
                                                 << "minO2Consumption";
    QTest::newRow("active depth, whole metres") << "active"
                                                << "minDepth";
    QTest::newRow("active pO2, tenths of a bar") << "active"
                                                 << "minPo2";
    QTest::newRow("passive dump ratio, reciprocal") << "passive"
                                                    << "inverseDumpRatio";
}

void TestControls::sliderInputFromItsDescription()
{
    QFETCH(QString, calculator);
    QFETCH(QString, key);
    const QByteArray row = key.toLatin1();
    // The helper takes its Model from the row it is passed, so each calculator gets a call of its
    // own.
    if (calculator == "passive")
        verifySliderInput(core::passiveDescription().slider(row.constData()));
    else
        verifySliderInput(core::activeDescription().slider(row.constData()));
}

// The value labels stay where they were made among the other labels; the sliders come in front of
// them, and the bound boxes in front of the sliders, whose ends they cover.
void TestControls::sliderInputsComeForward()
{
    core::setDecimalSeparator(QLatin1Char('.'));
    const auto& inputs = core::activeDescription();
    SliderInputForm form;
    // The two inputs and the unit labels are created in turn, so before the call below the sliders
    // and boxes are mixed in among the labels.
    form.addSliderInput(inputs.slider("minDepth"), {{0, 0, 20, 20}, {0, 30}, {24, 30, 100, 33}, {124, 30}, 0, 10, 0},
                        form.font());
    form.add<forms::Label>("unit1", 30, 0, 20, 20);
    form.addSliderInput(inputs.slider("maxDepth"),
                        {{200, 0, 20, 20}, {200, 30}, {224, 30, 100, 33}, {324, 30}, 0, 10, 0}, form.font());
    form.add<forms::Label>("unit2", 230, 0, 20, 20);
    form.bringSliderInputsForward();
    QStringList order;
    // Among the children of a widget the later one is painted in front, so this list reads from
    // back to front.
    for (const QObject* child : form.clientArea()->children())
        order << child->objectName();
    // Three groups: labels, sliders, bound boxes. Within each the order of creation is kept, so
    // Label12 still comes after unit1.
    QCOMPARE(order, (QStringList{"Label11", "unit1", "Label12", "unit2", "Tmin", "Tmax", "Tmin_l", "Tmin_h", "Tmax_l",
                                 "Tmax_h"}));
}

// A label sizes itself to its caption: after any run of captions, a font or margins set later, it
// has the size of a label made with the last of them, and that holds the caption's whole advance.
void TestControls::labelFitsItsLastCaption_data()
{
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<int>("pointSize"); // set after the captions; 0: the window's font stays
    QTest::addColumn<int>("margin");    // contents margins on every side, set after the captions
    QTest::newRow("a number grows") << QStringList{"1", "10.5", "-105.25"} << 0 << 0;
    QTest::newRow("a number shrinks") << QStringList{"-105.25", "10.5", "0"} << 0 << 0;
    QTest::newRow("a number turns into a word and back") << QStringList{"1.6", "Err", "1.6"} << 0 << 0;
    QTest::newRow("a number turns into words") << QStringList{"0.15", "keine Dosierung"} << 0 << 0;
    QTest::newRow("a larger font after the caption") << QStringList{"12.5"} << 24 << 0;
    QTest::newRow("a smaller font after the caption") << QStringList{"Err"} << 6 << 0;
    QTest::newRow("margins after the caption") << QStringList{"12.5"} << 0 << 3;
}

void TestControls::labelFitsItsLastCaption()
{
    QFETCH(QStringList, captions);
    QFETCH(int, pointSize);
    QFETCH(int, margin);
    QWidget window;
    auto* label = new forms::Label(&window);
    // Shown before the captions are set, so each change meets a visible label that must resize
    // itself.
    window.show();
    for (const QString& caption : captions)
        label->setCaption(caption);
    QFont font = label->font();
    if (pointSize > 0) {
        font.setPointSize(pointSize);
        label->setFont(font);
    }
    label->setContentsMargins(margin, margin, margin, margin);

    // The reference gets font and margins before its one caption, the reverse of the label under
    // test, so equal sizes show that the order does not matter. It lives on the stack and is
    // destroyed before its parent, which then no longer tries to delete it.
    forms::Label fresh(&window);
    fresh.setFont(font);
    fresh.setContentsMargins(margin, margin, margin, margin);
    fresh.setCaption(captions.last());
    QCOMPARE(label->size(), fresh.size());
    const QFontMetrics metrics(font);
    // Equal sizes could both be too small, so the text's own width is checked too; a margin of 3
    // adds 6 for the two sides.
    QVERIFY2(label->width() >= metrics.horizontalAdvance(captions.last()) + 2 * margin,
             qPrintable(QString::number(label->width())));
    QVERIFY2(label->height() >= metrics.height() + 2 * margin, qPrintable(QString::number(label->height())));
}

// nestedHandlers counts the handlers around the innermost one, so 2 makes three layers. Whatever
// the depth, one announcement is expected, even if the innermost handler fails.
void TestControls::announcedOncePerAction_data()
{
    QTest::addColumn<int>("nestedHandlers");
    QTest::addColumn<bool>("innermostFails");
    QTest::addColumn<QStringList>("errorBoxes");
    // clang-format off
    QTest::newRow("one handler") << 0 << false << QStringList{};
    QTest::newRow("one handler that fails") << 0 << true << QStringList{"Gleitkommaüberlauf."};
    QTest::newRow("handlers run from a handler") << 2 << false << QStringList{};
    QTest::newRow("a handler run from a handler fails") << 2 << true << QStringList{"Gleitkommaüberlauf."};
    // clang-format on
}

void TestControls::announcedOncePerAction()
{
    QFETCH(int, nestedHandlers);
    QFETCH(bool, innermostFails);
    ErrorRecorder errors;
    BoundForm form;
    QSignalSpy announcements(&form, &forms::Form::modelChanged);
    // The start value -1 tells a handler that never ran from one that ran before any announcement,
    // which gives 0.
    int announcedWhileRunning = -1;
    // The innermost handler, then as many around it, each run through the announcing wrapper.
    std::function<void()> handler = form.announcing([&] {
        announcedWhileRunning = int(announcements.size());
        if (innermostFails)
            throw core::OverflowError();
    });
    // Each turn wraps the handler made so far. The lambda must hold its own copy, since handler
    // itself is overwritten by the result; a reference would end up calling itself without end.
    for (int i = 0; i < nestedHandlers; ++i)
        handler = form.announcing([inner = handler] { inner(); });
    forms::dispatch(handler);
    // Nothing is announced while the innermost handler runs, so receivers see the model when the
    // whole action is over.
    QCOMPARE(announcedWhileRunning, 0);
    // The inner layers leave the announcement to the outermost one, and a failure does not
    // suppress it, since a handler may have changed something before it threw.
    QCOMPARE(announcements.size(), 1);
    QTEST(errors.boxes, "errorBoxes");
}

void TestControls::activationIsAnnouncedOnce()
{
    BoundForm form;
    form.bindBoundBox(form.box, form.bar, forms::Bound::Max, forms::Scale::Whole);
    QSignalSpy announcements(&form, &forms::Form::modelChanged);
    form.show();
    // The first showing activates the form, and that alone is one announced action.
    QCOMPARE(announcements.size(), 1);
    form.hide();
    form.show(); // activation runs once only
    QCOMPARE(announcements.size(), 1);
    form.box->setText(QStringLiteral("8")); // a bound box written by code outside any handler
    QCOMPARE(form.bar->max(), 8);
    // Without an outer handler, the change in the box counts as an action of its own and adds one
    // announcement.
    QCOMPARE(announcements.size(), 2);
}

// A frame that sticks out of the available area is moved back by just as much as needed, each axis
// by itself, and is never resized. On 1366 x 738 a frame 502 high must start at 738 - 502 = 236 at
// the latest.
void TestControls::fittedFrame_data()
{
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QPoint>("fitted");
    const QRect laptop(0, 0, 1366, 738); // 1366 x 768 less a 30 px panel at the bottom
    // The active window as designed: 791 x 472 inside, 799 x 502 with its frame, at 68, 545.
    QTest::newRow("active window on 1366 x 768") << QRect(68, 545, 799, 502) << laptop << QPoint(68, 236);
    QTest::newRow("main window fits and stays") << QRect(255, 176, 743, 501) << laptop << QPoint(255, 176);
    QTest::newRow("active window on 1280 x 1024")
        << QRect(68, 545, 799, 502) << QRect(0, 0, 1280, 1024) << QPoint(68, 522);
    // 567 + 799 = 1366 and 236 + 502 = 738: touching both edges still counts as inside.
    QTest::newRow("exactly at the edge stays") << QRect(567, 236, 799, 502) << laptop << QPoint(567, 236);
    QTest::newRow("past the right edge") << QRect(900, 10, 799, 502) << laptop << QPoint(567, 10);
    QTest::newRow("past the left and top") << QRect(-40, -5, 300, 200) << laptop << QPoint(0, 0);
    QTest::newRow("panel at the top") << QRect(68, 10, 300, 200) << QRect(0, 32, 1366, 736) << QPoint(68, 32);
    // The area starts at x = 1366, so the limits are its own edges and not the origin: 1400 + 799
    // = 2199 lies well before its right edge at 3286.
    QTest::newRow("second screen to the right")
        << QRect(1400, 545, 799, 502) << QRect(1366, 0, 1920, 1050) << QPoint(1400, 545);
    // Moving it back from the right edge would give 640 - 799 = -159. The left and top edges take
    // precedence, so the title bar's corner stays in view.
    QTest::newRow("larger than the screen keeps its corner")
        << QRect(68, 545, 799, 502) << QRect(0, 0, 640, 480) << QPoint(0, 0);
}

void TestControls::fittedFrame()
{
    QFETCH(QRect, frame);
    QFETCH(QRect, available);
    const QRect fitted = forms::Form::fittedFrame(frame, available);
    QCOMPARE(fitted.size(), frame.size());
    QTEST(fitted.topLeft(), "fitted");
}

void TestControls::notCurrentResultsAreGreyNeverRed_data()
{
    QTest::addColumn<bool>("edit"); // a result in an edit box, else in a label
    QTest::addColumn<bool>("red");
    // clang-format off
    QTest::newRow("label") << false << false;
    QTest::newRow("red label") << false << true;
    QTest::newRow("edit box") << true << false;
    QTest::newRow("red edit box") << true << true;
    // clang-format on
}

// A result that is not current is painted grey on the usual colour, a red one too, and its colours
// come back when it is current again.
void TestControls::notCurrentResultsAreGreyNeverRed()
{
    QFETCH(bool, edit);
    QFETCH(bool, red);
    QWidget window;
    window.resize(200, 60);
    forms::Label* label = nullptr;
    forms::Edit* box = nullptr;
    QWidget* result = nullptr;
    if (edit) {
        box = new forms::Edit(&window);
        box->setGeometry(10, 10, 80, 24);
        // Large bold strokes contain pixels in the full text colour, not just blended edges, and
        // the search for an exact grey below depends on that.
        box->setFont(QFont(box->font().family(), 14, QFont::Bold));
        box->setText(QStringLiteral("11.6"));
        box->setRed(red);
        result = box;
    } else {
        label = new forms::Label(&window);
        label->setObjectName(QStringLiteral("result"));
        label->move(10, 10);
        label->setFont(QFont(label->font().family(), 14, QFont::Bold));
        label->setCaption(QStringLiteral("11.6"));
        label->setColor(red ? forms::Label::Color::Red : forms::Label::Color::BtnFace);
        result = label;
    }
    window.show();
    // The edit box's background is read from its palette, the label's from what it really paints.
    const auto paintedRed = [&] {
        return edit ? box->palette().color(QPalette::Base) == forms::clRed : paintedBackground(label) == forms::clRed;
    };
    // Checks the starting state as well, so that the disappearance of red and black below is known
    // to come from setNotCurrent.
    QCOMPARE(paintedRed(), red);
    QVERIFY(paintsBlack(result));

    // Only one of the two pointers is set, and the conditional makes sure that only that one is
    // used.
    edit ? box->setNotCurrent(true) : label->setNotCurrent(true);
    QVERIFY(!paintedRed());
    QVERIFY(!paintsBlack(result));
    const QImage grey = result->grab().toImage();
    // One pixel of exactly the grey is enough. Without this check, a result that painted no text
    // at all would pass the two checks above.
    bool greyText = false;
    for (int y = 0; y < grey.height() && !greyText; ++y)
        for (int x = 0; x < grey.width() && !greyText; ++x)
            greyText = grey.pixelColor(x, y) == forms::clNotCurrent;
    QVERIFY(greyText);

    edit ? box->setNotCurrent(false) : label->setNotCurrent(false);
    // A red result must turn red again and a plain one must stay plain, so the grey state may not
    // overwrite the colour that was set.
    QCOMPARE(paintedRed(), red);
    QVERIFY(paintsBlack(result));
}

// The position a typed value stands for, at the edges of the range of int and of the text reader;
// -1 for a refusal, whose box names the slider ("S") and quotes the text.
void TestControls::typedSliderPosition_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("tenths");
    QTest::addColumn<int>("min");
    QTest::addColumn<int>("max");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("box");
    const int most = std::numeric_limits<int>::max(), least = std::numeric_limits<int>::min();
    // clang-format off
    QTest::newRow("minus zero") << "-0" << false << 0 << 10 << 0 << "";
    QTest::newRow("minus zero in tenths") << "-0,0" << true << 0 << 10 << 0 << "";
    QTest::newRow("negative whole") << "-5" << false << -10 << 10 << -5 << "";
    QTest::newRow("negative tenth") << "-0,5" << true << -10 << 10 << -5 << "";
    QTest::newRow("blanks around") << " 7 " << false << 0 << 10 << 7 << "";
    QTest::newRow("the largest int") << "2147483647" << false << 0 << most << most << "";
    QTest::newRow("the smallest int") << "-2147483648" << false << least << 0 << least << "";
    // In tenths, 214748364,7 is position 2147483647, the last one an int holds.
    QTest::newRow("the largest int in tenths") << "214748364,7" << true << 0 << most << most << "";
    QTest::newRow("the smallest int in tenths") << "-214748364,8" << true << least << 0 << least << "";
    // One more than an int holds: it must be refused and not wrap round to a negative position.
    // The text carries no full stop, unlike one that has passed through errorBoxText.
    QTest::newRow("beyond the largest int") << "2147483648" << false << 0 << most << -1 << "S: '2147483648' liegt außerhalb der Grenzen des Reglers, 0 bis 2147483647";
    QTest::newRow("far beyond") << "1e30" << false << 0 << 10 << -1 << "S: '1e30' liegt außerhalb der Grenzen des Reglers, 0 bis 10";
    // Too large for the text reader itself, so it is refused as no number, while 1e30 is read and
    // then found outside the range.
    QTest::newRow("beyond extended") << "1e5000" << false << 0 << 10 << -1 << "S: '1e5000' ist kein gültiger Gleitkommawert";
    // It lies 1e-20 below 0,3, a difference a double cannot hold. It must still be refused and not
    // rounded to position 3.
    QTest::newRow("a hair below a tenth") << "0,29999999999999999999" << true << 0 << 10 << -1 << "S: '0,29999999999999999999' liegt nicht auf einem Schritt des Reglers, der in Zehnteln geht";
    // A bound box for whole numbers reads this notation, but a typed slider value does not.
    QTest::newRow("hex is no value") << "$A" << false << 0 << 10 << -1 << "S: '$A' ist kein gültiger Gleitkommawert";
    // Fifty digits are read in full and judged by their value; the limit of 40 characters applies
    // to the quotation alone.
    QTest::newRow("a long paste is quoted short") << "12345678901234567890123456789012345678901234567890" << false << 0 << 10 << -1 << "S: '1234567890123456789012345678901234567890…' liegt außerhalb der Grenzen des Reglers, 0 bis 10";
    QTest::newRow("a whole range of one") << "3" << false << 3 << 3 << 3 << "";
    // clang-format on
}

void TestControls::typedSliderPosition()
{
    QFETCH(QString, text);
    QFETCH(bool, tenths);
    QFETCH(int, min);
    QFETCH(int, max);
    QFETCH(int, position);
    QFETCH(QString, box);
    // The table is written with decimal commas, and an earlier test may have left the point in
    // place.
    core::setDecimalSeparator(QLatin1Char(','));
    const auto typed = forms::SliderValueEdit::typedPosition(text, tenths ? forms::Scale::Tenths : forms::Scale::Whole,
                                                             min, max, QStringLiteral("S"));
    // An expected position within the bounds and no expected box mark a row that must be accepted.
    // The box text is needed for that, as -1 could itself be a legal position in a range such as
    // -10 to 10.
    if (position >= min && position <= max && box.isEmpty()) {
        // Reports the refusal's own text; going straight to std::get<int> would throw and hide the
        // reason.
        if (const QString* refused = std::get_if<QString>(&typed))
            QFAIL(qPrintable(*refused));
        QCOMPARE(std::get<int>(typed), position);
    } else {
        // Checked first because std::get throws if the variant holds a position instead.
        QVERIFY(std::holds_alternative<QString>(typed));
        QCOMPARE(std::get<QString>(typed), box);
    }
}

// Supplies main with the application object the widgets need. The moc file is included below
// because a class with Q_OBJECT that is defined in a source file needs its generated code in the
// same translation unit.
QTEST_MAIN(TestControls)
#include "tst_controls.moc"
