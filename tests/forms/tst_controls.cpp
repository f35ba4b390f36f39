#include "forms/application.h"
#include "forms/controls.h"
#include "forms/dispatch.h"
#include "core/errors.h"

#include <QMessageBox>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QTimer>

using forms::TrackBar;

namespace {

// Collects what would go into error boxes.
struct ErrorRecorder {
    QStringList boxes;
    ErrorRecorder() { forms::setErrorSink([this](const QString& text) { boxes << text; }); }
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
};

void TestControls::trackBarBoundsFromCode_data()
{
    QTest::addColumn<QString>("write");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("min");
    QTest::addColumn<int>("max");
    QTest::addColumn<int>("position");
    QTest::addColumn<QList<int>>("handlerRuns");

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

    QTest::newRow("right arrow") << 5 << int(Qt::Key_Right) << QList<int>{6};
    QTest::newRow("left arrow") << 5 << int(Qt::Key_Left) << QList<int>{4};
    QTest::newRow("page step is two") << 5 << int(Qt::Key_PageUp) << QList<int>{7};
    QTest::newRow("home") << 5 << int(Qt::Key_Home) << QList<int>{0};
    QTest::newRow("end") << 5 << int(Qt::Key_End) << QList<int>{10};
    // A notification at the end of the range still runs the handler once.
    QTest::newRow("right arrow at max") << 10 << int(Qt::Key_Right) << QList<int>{10};
    QTest::newRow("home at min") << 0 << int(Qt::Key_Home) << QList<int>{0};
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
    const QPoint handle = s.bar->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, s.bar).center();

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
    QTest::newRow("letter gets a full stop") << "Gleitkommaüberlauf" << "Gleitkommaüberlauf.";
    QTest::newRow("quote gets none") << "'x'" << "'x'";
    QTest::newRow("full stop gets none") << "Fertig." << "Fertig.";
    QTest::newRow("digit gets a full stop") << "Wert 5" << "Wert 5.";
    QTest::newRow("closing bracket gets none") << "(x)" << "(x)";
    QTest::newRow("empty stays empty") << "" << "";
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
    QTest::newRow("plain") << "/usr/bin/mixolant" << "mixolant";
    QTest::newRow("capital first letter kept") << "/opt/Mixolant" << "Mixolant";
    QTest::newRow("rest lower case") << "/opt/MIXOLANT" << "Mixolant";
    QTest::newRow("cut at first dot") << "/x/Mixo.lant.bin" << "Mixo";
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
        second->show(); // activation once, on the first show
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

QTEST_MAIN(TestControls)
#include "tst_controls.moc"
