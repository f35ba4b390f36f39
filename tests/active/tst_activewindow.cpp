#include "active/activewindow.h"
#include "core/numbertext.h"
#include "forms/application.h"
#include "passive/passivewindow.h"
#include "support/windowdriver.h"

#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

QString loc(const char* textWithPoint) { return core::localizedDecimal(QString::fromUtf8(textWithPoint)); }

std::unique_ptr<ActiveWindow> openWindow(QChar separator)
{
    core::setDecimalSeparator(separator);
    auto form = std::make_unique<ActiveWindow>();
    form->show();
    return form;
}

struct SliderState {
    int min, max, position;
    bool operator==(const SliderState& o) const { return min == o.min && max == o.max && position == o.position; }
};

SliderState state(const forms::TrackBar* bar) { return {bar->min(), bar->max(), bar->position()}; }

char* toString(const SliderState& s)
{
    return QTest::toString(QStringLiteral("%1..%2 @%3").arg(s.min).arg(s.max).arg(s.position));
}

// The start state of the window; Label19 and Label21 differ between activation and "Startwerte".
void verifyStartState(ActiveWindow* f, const QString& minUnit, const QString& maxUnit)
{
    QCOMPARE(state(slider(f, "Tmin")), (SliderState{0, 10, 0}));
    QCOMPARE(state(slider(f, "Tmax")), (SliderState{10, 60, 40}));
    QCOMPARE(state(slider(f, "overmin")), (SliderState{2, 8, 3}));
    QCOMPARE(state(slider(f, "overmax")), (SliderState{8, 30, 20}));
    QCOMPARE(state(slider(f, "pomin")), (SliderState{2, 4, 2}));
    QCOMPARE(state(slider(f, "pomax")), (SliderState{10, 16, 16}));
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
    typeInto(edit(f, "Tmin_h"), "20");
    QTest::keyClick(slider(f, "Tmin"), Qt::Key_End);
    QTest::keyClick(slider(f, "Tmax"), Qt::Key_Left);
    QTest::keyClick(slider(f, "overmin"), Qt::Key_Right);
    QTest::keyClick(slider(f, "overmax"), Qt::Key_PageUp);
    QTest::keyClick(slider(f, "pomin"), Qt::Key_End);
    typeInto(edit(f, "poma_l"), loc("1.2"));
    QTest::keyClick(slider(f, "pomax"), Qt::Key_Home);
}

} // namespace

class TestActiveWindow : public QObject {
    Q_OBJECT
private slots:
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
    QFETCH(QString, separator);
    auto f = openWindow(separator.at(0));
    QCOMPARE(m_errors->texts(), QStringList{});
    QCOMPARE(f->windowTitle(), QStringLiteral("Form1"));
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
    for (auto* label : f->findChildren<forms::Label*>())
        QVERIFY2(label->geometry().right() < f->width(), qPrintable(label->objectName()));
}

void TestActiveWindow::slidersRecomputeAndShowOneDecimal()
{
    auto f = openWindow(QLatin1Char('.'));
    for (int i = 0; i < 5; ++i)
        QTest::keyClick(slider(f, "Tmax"), Qt::Key_Left);
    QCOMPARE(label(f, "Label12")->text(), QStringLiteral("35.0"));
    QCOMPARE(f->model().tmax, 35.0);
    // At 35 m: D = 0.2 * 4.5 - 1.6 = -0.7, flow = (0.4 + 0.3 - 2) 4.5 - 0.48) / -0.7 = 9.0429.
    QCOMPARE(edit(f, "Edit13")->text(), QStringLiteral("9.0"));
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
    QTest::mouseClick(button(f, "Startwerte"), Qt::LeftButton); // right after the activation
    QCOMPARE(m_errors->texts(), QStringList{});
    verifyStartState(f.get(), "m min   ", "m max ");

    changeEverything(f.get());
    QVERIFY(edit(f, "Edit13")->text() != loc("11.6"));
    QTest::mouseClick(button(f, "Startwerte"), Qt::LeftButton);
    QCOMPARE(m_errors->texts(), QStringList{});
    verifyStartState(f.get(), "m min   ", "m max ");
    QCOMPARE(f->model().po2max, 1.6);
}

void TestActiveWindow::startwerteAfterLoweredMaximumDepth()
{
    auto f = openWindow(QLatin1Char('.'));
    typeInto(edit(f, "Tmax_h"), "30");
    QCOMPARE(slider(f, "Tmax")->position(), 30);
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
    typeInto(edit(f, "Tmin_h"), "20");
    QCOMPARE(state(slider(f, "Tmin")), (SliderState{1, 20, 1})); // "1" of "15" was applied on the way
    QCOMPARE(m_errors->texts(), QStringList{});

    edit(f, "Tmin_l")->setText("0");
    typeInto(edit(f, "Tmin_h"), "10");
    QTest::keyClick(slider(f, "Tmin"), Qt::Key_Home);
    for (int i = 0; i < 8; ++i)
        QTest::keyClick(slider(f, "Tmin"), Qt::Key_Right);
    QCOMPARE(slider(f, "Tmin")->position(), 8);
    typeInto(edit(f, "Tmin_h"), "5");
    QCOMPARE(state(slider(f, "Tmin")), (SliderState{0, 5, 5}));
    QCOMPARE(label(f, "Label11")->text(), QStringLiteral("5.0"));
    QCOMPARE(f->model().tmin, 5.0);
    QTest::keyClicks(edit(f, "Tmin_h"), "0"); // "50"
    QCOMPARE(state(slider(f, "Tmin")), (SliderState{0, 50, 5}));

    typeInto(edit(f, "pomi_l"), "0.25"); // ties go to the even tenth
    QCOMPARE(slider(f, "pomin")->min(), 2);
    typeInto(edit(f, "pomi_l"), "0.35");
    QCOMPARE(state(slider(f, "pomin")), (SliderState{4, 4, 4}));
    QCOMPARE(label(f, "Label15")->text(), QStringLiteral("0.4"));
    QCOMPARE(m_errors->texts(), QStringList{});
}

void TestActiveWindow::clearingABoundBox()
{
    auto f = openWindow(QLatin1Char('.'));
    typeInto(edit(f, "overma_h"), "");
    QCOMPARE(m_errors->texts(), QStringList{"'' ist kein gültiger Gleitkommawert."});
    QCOMPARE(state(slider(f, "overmax")), (SliderState{8, 30, 20}));
    m_errors->clear();
    typeInto(edit(f, "Tmax_l"), "1,5");
    QCOMPARE(m_errors->texts(),
             (QStringList{"'1,' ist kein gültiger Integerwert.", "'1,5' ist kein gültiger Integerwert."}));
}

void TestActiveWindow::beendenHidesAndButton1DoesNothing()
{
    auto f = openWindow(QLatin1Char('.'));
    typeInto(edit(f, "Edit13"), "99");
    QTest::mouseClick(button(f, "Button1"), Qt::LeftButton);
    QCOMPARE(edit(f, "Edit13")->text(), QStringLiteral("99")); // stays until the next recompute
    QTest::keyClick(slider(f, "Tmin"), Qt::Key_Right);
    // At 1 m: D = 1 - 1.76 = -0.76, N = (0.4 + 0.33 - 2.2) 5 - 0.528 = -7.878: 10.37 l/min.
    QCOMPARE(edit(f, "Edit13")->text(), QStringLiteral("10.4"));

    QTest::mouseClick(button(f, "Beenden"), Qt::LeftButton);
    QVERIFY(!f->isVisible());
    QCOMPARE(slider(f, "Tmin")->position(), 1);
}

void TestActiveWindow::openedFromTheMainWindow()
{
    core::setDecimalSeparator(QLatin1Char('.'));
    forms::Application app;
    auto* passive = app.createForm<PassiveWindow>();
    auto* active = app.createForm<ActiveWindow>();
    passive->setOnOpenActive([active] { forms::Form::bringToFront(active); });

    QTimer::singleShot(0, [&] {
        QVERIFY(passive->isVisible());
        QVERIFY(!active->isVisible() && !active->hasBeenActivated());

        QTest::mouseClick(button(passive, "AktiveScr"), Qt::LeftButton);
        QVERIFY(active->isVisible());
        verifyStartState(active, "m  min   ", "m  max ");

        // Inputs survive switching between the windows and closing and reopening.
        QTest::keyClick(slider(active, "Tmin"), Qt::Key_Right);
        typeInto(edit(active, "Tmax_h"), "50");
        QTest::keyClick(slider(passive, "Tmin"), Qt::Key_Right);
        passive->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(passive));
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
    QTimer::singleShot(10000, [] { QCoreApplication::exit(99); });
    QCOMPARE(app.run(), 0);
    QCOMPARE(m_errors->texts(), QStringList{});
}

void TestActiveWindow::eachActionIsAnnouncedOnce_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QStringList>("errorBoxes");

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
    // clang-format on
}

void TestActiveWindow::eachActionIsAnnouncedOnce()
{
    QFETCH(QStringList, before);
    QFETCH(QString, action);
    auto f = openWindow(QLatin1Char('.'));
    for (const QString& step : before)
        perform(f.get(), step);
    m_errors->clear();
    QSignalSpy announcements(f.get(), &forms::Form::modelChanged);
    perform(f.get(), action);
    QCOMPARE(announcements.size(), 1);
    QTEST(m_errors->texts(), "errorBoxes");
}

// The offscreen screen (800 x 600) is smaller than both windows' designed places: each is moved
// just enough to lie on it.
void TestActiveWindow::windowsFitTheScreen()
{
    core::setDecimalSeparator(QLatin1Char('.'));
    PassiveWindow passive;
    ActiveWindow active;
    for (QWidget* window : {static_cast<QWidget*>(&passive), static_cast<QWidget*>(&active)}) {
        const QPoint designed = window->pos();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        const QRect available = window->screen()->availableGeometry();
        const QRect frame = window->frameGeometry();
        QVERIFY2(available.contains(frame), qPrintable(window->objectName()));
        // Moved only as far as the frame sticks out.
        QCOMPARE(frame.left(), std::min(designed.x(), available.right() + 1 - frame.width()));
        QCOMPARE(frame.top(), std::min(designed.y(), available.bottom() + 1 - frame.height()));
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
        QCOMPARE(box->cursorPosition(), box->text().size());
        box->grab(); // QLineEdit decides its scrolling when it paints
        const QRect caret = box->inputMethodQuery(Qt::ImCursorRectangle).toRect(); // around the caret
        const int end = caret.x() + caret.width() / 2;
        const int start = end - qRound(QFontMetricsF(box->font()).horizontalAdvance(box->text()));
        QVERIFY2(start >= 1 && end <= box->width() - 2,
                 qPrintable(QStringLiteral("%1 '%2': from %3 to %4").arg(box->objectName(), box->text()).arg(start).arg(end)));
    }
}

QTEST_MAIN(TestActiveWindow)
#include "tst_activewindow.moc"
