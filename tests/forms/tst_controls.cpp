#include "core/errors.h"
#include "core/numbertext.h"
#include "forms/application.h"
#include "forms/boundbox.h"
#include "forms/controls.h"
#include "forms/dispatch.h"

#include <QMessageBox>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QTimer>

using forms::TrackBar;

namespace {

// Collects what would go into error boxes.
struct ErrorRecorder {
    QStringList boxes;
    ErrorRecorder()
    {
        forms::setErrorSink([this](const QString& text) { boxes << text; });
    }
    ~ErrorRecorder() { forms::setErrorSink(nullptr); }
};

struct Slider {
    QWidget window;
    TrackBar* bar = new TrackBar(&window);
    QList<int> seen; // the position each OnChange run saw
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

} // namespace

class TestControls : public QObject {
    Q_OBJECT
private slots:
    void trackBarBoundsFromCode_data();
    void trackBarBoundsFromCode();
    void trackBarUserKeys_data();
    void trackBarUserKeys();
    void trackBarDrag();
    void failingSliderHandlerEndsTheWriter();
    void failingUserSliderHandlerShowsOneBox();
    void editRunsOnChangeOncePerChange();
    void failingEditHandlerEndsOnlyItself();
    void comboBoxPickAndEdit();
    void errorBoxText_data();
    void errorBoxText();
    void realErrorBox();
    void title_data();
    void title();
    void firstFormIsTheMainWindow();
    void boundBoxSetsOneBound_data();
    void boundBoxSetsOneBound();
    void sliderValue_data();
    void sliderValue();
    void announcedOncePerAction_data();
    void announcedOncePerAction();
    void activationIsAnnouncedOnce();
};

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
    QTest::newRow("min equal to max is allowed") << "min" << 10 << 10 << 10 << 10 << QList<int>{10};
    QTest::newRow("min that clamps") << "min" << 7 << 7 << 10 << 7 << QList<int>{7};
    QTest::newRow("min below position") << "min" << 3 << 3 << 10 << 5 << QList<int>{};
    QTest::newRow("max that clamps") << "max" << 2 << 0 << 2 << 2 << QList<int>{2};
    QTest::newRow("max above position") << "max" << 60 << 0 << 60 << 5 << QList<int>{};
    QTest::newRow("position clamped high") << "position" << 99 << 0 << 10 << 10 << QList<int>{10};
    QTest::newRow("position clamped low") << "position" << -4 << 0 << 10 << 0 << QList<int>{0};
    QTest::newRow("same position runs nothing") << "position" << 5 << 0 << 10 << 5 << QList<int>{};
    QTest::newRow("int32 extremes") << "min" << int(-2147483647 - 1) << int(-2147483647 - 1) << 10 << 5 << QList<int>{};
    // clang-format on
}

void TestControls::trackBarBoundsFromCode()
{
    QFETCH(QString, write);
    QFETCH(int, value);
    Slider s(0, 10, 5);
    if (write == "min")
        s.bar->setMin(value);
    else if (write == "max")
        s.bar->setMax(value);
    else
        s.bar->setPosition(value);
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
    QTest::newRow("page step is two") << 5 << int(Qt::Key_PageUp) << QList<int>{7};
    QTest::newRow("home") << 5 << int(Qt::Key_Home) << QList<int>{0};
    QTest::newRow("end") << 5 << int(Qt::Key_End) << QList<int>{10};
    // A notification at the end of the range still runs the handler once.
    QTest::newRow("right arrow at max") << 10 << int(Qt::Key_Right) << QList<int>{10};
    QTest::newRow("home at min") << 0 << int(Qt::Key_Home) << QList<int>{0};
    // clang-format on
}

void TestControls::trackBarUserKeys()
{
    QFETCH(int, start);
    QFETCH(int, key);
    Slider s(0, 10, start);
    QTest::keyClick(s.bar, Qt::Key(key));
    QTEST(s.seen, "handlerRuns");
}

void TestControls::trackBarDrag()
{
    Slider s(0, 10, 0);
    s.bar->resize(220, 33);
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
    QTest::mouseMove(s.bar, QPoint(s.bar->width() - 1, handle.y()));
    QTest::mouseRelease(s.bar, Qt::LeftButton, {}, QPoint(s.bar->width() - 1, handle.y()));
    // One run per step of the drag, each seeing the new position, and one more at its end.
    QCOMPARE(s.seen.size(), 3);
    QVERIFY(s.seen[0] > 0 && s.seen[0] < 10);
    QCOMPARE(s.seen[1], 10);
    QCOMPARE(s.seen[2], 10);
}

void TestControls::failingSliderHandlerEndsTheWriter()
{
    ErrorRecorder errors;
    Slider s(0, 10, 0);
    s.bar->setOnChange([] { throw core::DivisionByZeroError(); });
    bool writerGoesOn = false;
    forms::dispatch([&] {
        s.bar->setPosition(4);
        writerGoesOn = true;
    });
    QVERIFY(!writerGoesOn);
    QCOMPARE(s.bar->position(), 4); // stored before the handler ran
    QCOMPARE(errors.boxes, QStringList{"Gleitkommadivision durch Null."});
}

void TestControls::failingUserSliderHandlerShowsOneBox()
{
    ErrorRecorder errors;
    Slider s(0, 10, 0);
    s.bar->setOnChange([] { throw core::OverflowError(); });
    QTest::keyClick(s.bar, Qt::Key_Right);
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
    edit->selectAll();
    QTest::keyClicks(edit, "25");
    QTest::keyClick(edit, Qt::Key_Backspace);
    QCOMPARE(seen, (QStringList{"10", "2", "25", "2"}));
}

void TestControls::failingEditHandlerEndsOnlyItself()
{
    ErrorRecorder errors;
    QWidget window;
    auto* edit = new forms::Edit(&window);
    edit->setOnChange([] { throw core::ConversionError("'x' ist kein gültiger Integerwert"); });
    bool writerGoesOn = false;
    forms::dispatch([&] {
        edit->setText("x");
        writerGoesOn = true;
    });
    QVERIFY(writerGoesOn);
    QCOMPARE(edit->text(), QStringLiteral("x"));
    QCOMPARE(errors.boxes, QStringList{"'x' ist kein gültiger Integerwert."});
}

void TestControls::comboBoxPickAndEdit()
{
    QWidget window;
    auto* combo = new forms::ComboBox(&window);
    combo->addItems({"1", "0.9", "0.8"});
    combo->setEditText("1");
    QStringList seen;
    combo->setOnChange([&] { seen << combo->text(); });
    window.show();
    combo->setFocus();

    QTest::keyClick(combo, Qt::Key_Down); // picks the next entry
    QCOMPARE(seen, QStringList{"0.9"});

    // Typing works as in any text field: reading the text leaves caret and selection alone.
    combo->lineEdit()->clear(); // a code change: no OnChange
    QTest::keyClicks(combo->lineEdit(), "0.75");
    QCOMPARE(seen, (QStringList{"0.9", "0", "0.", "0.7", "0.75"}));
    QCOMPARE(combo->count(), 3); // typed text never becomes an entry
    QTest::keyClick(combo->lineEdit(), Qt::Key_Return);
    QCOMPARE(combo->count(), 3);
    QCOMPARE(combo->text(), QStringLiteral("0.75"));
}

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
    // clang-format on
}

void TestControls::errorBoxText()
{
    QFETCH(QString, message);
    QTEST(forms::errorBoxText(message), "shown");
}

void TestControls::realErrorBox()
{
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        box->accept();
    });
    forms::dispatch([] { throw core::ConversionError("'' ist kein gültiger Integerwert"); });
    QCOMPARE(text, QStringLiteral("'' ist kein gültiger Integerwert."));
    QCOMPARE(title, forms::Application::title());
    QCOMPARE(icon, QMessageBox::Critical);
}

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
class CountingForm : public forms::Form {
public:
    int activations = 0;

protected:
    void FormActivate() override { ++activations; }
};
} // namespace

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
        second->close(); // hides only
        second->show();
        QCOMPARE(second->activations, 1);
        main->hide();
        main->show();
        QCOMPARE(main->activations, 1);
        QVERIFY(second->isVisible());
        main->close(); // ends the program although another window is open
    });
    QTimer::singleShot(5000, [] { QCoreApplication::exit(99); });
    QCOMPARE(app.run(), 0);
}

namespace {

// A window with one slider (0 to 10 at 5) and one bound box, and the form's helpers at hand.
class BoundForm : public forms::Form {
public:
    forms::TrackBar* bar = addTrackBar("bar", 0, 0, 100, 30, 0, 10, 5);
    forms::Edit* box = addEdit("box", 0, 40);
    QList<int> seen; // the position each OnChange run of the slider saw

    BoundForm()
    {
        bar->setOnChange([this] { seen << bar->position(); });
    }
    using Form::announcing;
    using Form::bindBoundBox;
};

} // namespace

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
    QTest::newRow("hex Min") << Scale::Whole << Bound::Min << "$2" << 2 << 10 << QList<int>{} << QStringList{};
    QTest::newRow("Min above Max is ignored") << Scale::Whole << Bound::Min << "11" << 0 << 10 << QList<int>{}
                                              << QStringList{};
    QTest::newRow("tenths Max") << Scale::Tenths << Bound::Max << "0.8" << 0 << 8 << QList<int>{}
                                << QStringList{};
    QTest::newRow("tenths Min that clamps") << Scale::Tenths << Bound::Min << "0.65" << 6 << 10 << QList<int>{6}
                                            << QStringList{};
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
    core::setDecimalSeparator(QLatin1Char('.'));
    ErrorRecorder errors;
    BoundForm form;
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
    QTest::newRow("largest position") << forms::Scale::Tenths << 2147483647 << 214748364.7;
    // clang-format on
}

void TestControls::sliderValue()
{
    QFETCH(forms::Scale, scale);
    QFETCH(int, position);
    QTEST(forms::sliderValue(position, scale), "value");
}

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
    int announcedWhileRunning = -1;
    // The innermost handler, then as many around it, each run through the announcing wrapper.
    std::function<void()> handler = form.announcing([&] {
        announcedWhileRunning = int(announcements.size());
        if (innermostFails)
            throw core::OverflowError();
    });
    for (int i = 0; i < nestedHandlers; ++i)
        handler = form.announcing([inner = handler] { inner(); });
    forms::dispatch(handler);
    QCOMPARE(announcedWhileRunning, 0);
    QCOMPARE(announcements.size(), 1);
    QTEST(errors.boxes, "errorBoxes");
}

void TestControls::activationIsAnnouncedOnce()
{
    BoundForm form;
    form.bindBoundBox(form.box, form.bar, forms::Bound::Max, forms::Scale::Whole);
    QSignalSpy announcements(&form, &forms::Form::modelChanged);
    form.show();
    QCOMPARE(announcements.size(), 1);
    form.hide();
    form.show(); // activation runs once only
    QCOMPARE(announcements.size(), 1);
    form.box->setText(QStringLiteral("8")); // a bound box written by code outside any handler
    QCOMPARE(form.bar->max(), 8);
    QCOMPARE(announcements.size(), 2);
}

QTEST_MAIN(TestControls)
#include "tst_controls.moc"
