/*
 * Drives the passive calculator's window as a user would, with keys, clicks, list picks and pasted
 * text, and checks what it shows, paints, announces and tells a screen reader. A test opens a
 * fresh window under a chosen decimal separator, changes inputs through the helpers, then reads
 * captions, slider positions, the model and the error boxes collected in m_errors. The expected
 * figures follow from s = 1 - r + r * K * p, with r = 1 / dump slider and p the pressure in bar at
 * the depth: O2 fraction (s * fO2 - 1) / (s - 1), dosage s times O2 consumption.
 */
#include "core/numbertext.h"
#include "forms/controltexts.h"
#include "forms/fonts.h"
#include "passive/passivewindow.h"
#include "passive/passivewindowtexts.h"
#include "support/calculatorcases.h"
#include "support/dosagesupplycases.h"
#include "support/screenreader.h"
#include "support/staleresults.h"
#include "support/tickcounter.h"
#include "support/windowdriver.h"

#include <QHelpEvent>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <QWheelEvent>

#include <memory>

using forms::Label;

namespace {

// The main window after its first activation, under the given decimal separator.
std::unique_ptr<PassiveWindow> startWindow(QChar separator) { return shownWindow<PassiveWindow>(separator); }

// Sends single key clicks, so a slider that moves one step for an arrow key moves by times steps.
// A count of zero or less sends nothing: a caller that computes the count from two positions has
// to choose the direction itself.
void press(forms::TrackBar* slider, Qt::Key key, int times = 1)
{
    for (int i = 0; i < times; ++i)
        QTest::keyClick(slider, key);
}

} // namespace

// Qt Test runs the private slots as tests; a slot whose name ends in _data supplies the rows for
// the slot named like it without the ending. Columns are looked up by name at run time, so a
// column renamed in one of the two has to be renamed in the other.
class TestPassiveWindow : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls init() before each test function and before each of its data rows, so the list
    // of boxes starts empty and a box from one row cannot count in the next.
    void init() { m_errors = std::make_unique<ErrorBoxes>(); }
    // Drops the collector as soon as the row is over. Without this the assignment in init() would
    // build the new collector while the old one still exists.
    void cleanup() { m_errors.reset(); }

    void startState_data();
    void startState();
    void captionsAndLayout();
    void resultCases_data();
    void resultCases();
    void pickingLowOxygenShowsErr();
    void typingIntoAList();
    void listTextThatDoesNotConvert();
    void pastedTextGivesABoxThatFits_data();
    void pastedTextGivesABoxThatFits();
    void listStepsFromTheEntryItShows_data();
    void listStepsFromTheEntryItShows();
    void maximumDepthPutsKBack();
    void kOfOneIsADivisionByZero();
    void dumpSliderAtZero();
    void rangeEditorTypingTwoDigits();
    void rangeEditorCrossingBoundIgnored();
    void rangeEditorEmptyAndInvalid_data();
    void rangeEditorEmptyAndInvalid();
    void decimalBoundsRound_data();
    void decimalBoundsRound();
    void upperBoundClampsAndRecomputes();
    void equalBoundsFreezeTheSlider();
    void hugeBoundsPaintBoundedTicks_data();
    void hugeBoundsPaintBoundedTicks();
    void keyboardFocusAndTabOrder();
    void endeEndsTheProgram();
    void eachActionIsAnnouncedOnce_data();
    void eachActionIsAnnouncedOnce();
    void accessibleNames_data();
    void accessibleNames();
    void everyControlIsNamedAndExplained();
    void toolTips_data();
    void toolTips();
    void sliderValuesInTheShownUnit_data();
    void sliderValuesInTheShownUnit();
    void screenReaderMovesASlider();
    void typedSliderValue_data();
    void typedSliderValue();
    void typedSliderValueExplained();
    void typedSliderValueLeftByFocus_data();
    void typedSliderValueLeftByFocus();
    void resultDescriptions_data();
    void resultDescriptions();
    void dosageSupply_data();
    void dosageSupply();
    void dosageSupplyRefusesTextThatIsNoNumber();
    void dosageSupplyBelowTheCalculator();
    void staleResults_data();
    void staleResults();
    void oneBoxPerKeystroke_data();
    void oneBoxPerKeystroke();
    void sectionTypoHoldsUpNothing();
    void failedRecomputeMarksResultsNotCurrent_data();
    void failedRecomputeMarksResultsNotCurrent();

private:
    // Holds a collector from init() to cleanup(), so a test body may dereference it without a
    // check.
    std::unique_ptr<ErrorBoxes> m_errors;
};

void TestPassiveWindow::startState_data()
{
    // Both separators are run because the start captions, the bound boxes and the entries of the
    // pressure list contain decimals that are written with it.
    QTest::addColumn<QString>("separator");
    // clang-format off
    QTest::newRow("point") << ".";
    QTest::newRow("comma") << ",";
    // clang-format on
}

void TestPassiveWindow::startState()
{
    QFETCH(QString, separator);
    auto f = startWindow(separator.at(0));
    // Opening the window must not raise an error box by itself, under either separator.
    QCOMPARE(m_errors->texts(), QStringList{});
    QVERIFY(f->hasBeenActivated());

    struct Bar {
        forms::TrackBar* bar;
        int min, max, position;
    };
    // Positions are whole numbers. The two consumption sliders count tenths of a litre per minute,
    // so overmax from 8 to 30 at 20 stands for 0.8 to 3.0 l/min at 2.0. The other four count in
    // the unit they show.
    for (const Bar& b : {Bar{slider(f, "Tmin"), 0, 10, 0}, Bar{slider(f, "Tmax"), 10, 60, 30},
                         Bar{slider(f, "Kquot_trackbar"), 15, 30, 25}, Bar{slider(f, "r_trackbar"), 5, 15, 10},
                         Bar{slider(f, "overmin"), 2, 8, 3}, Bar{slider(f, "overmax"), 8, 30, 20}}) {
        QCOMPARE(b.bar->min(), b.min);
        QCOMPARE(b.bar->max(), b.max);
        QCOMPARE(b.bar->position(), b.position);
    }

    // The bound boxes have to agree with the slider ranges checked above: overma_h reads 3 for a
    // greatest position of 30, overmi_l reads 0.2 for a least position of 2.
    const QList<QPair<forms::Edit*, QString>> bounds = {
        {edit(f, "Tmin_l"), "0"},          {edit(f, "Tmin_h"), "10"},           {edit(f, "Tmax_l"), "10"},
        {edit(f, "Tmax_h"), "60"},         {edit(f, "kquot_trackbar_l"), "15"}, {edit(f, "kquot_trackbar_h"), "30"},
        {edit(f, "r_trackbar_l"), "5"},    {edit(f, "r_trackbar_h"), "15"},     {edit(f, "overmi_l"), loc("0.2")},
        {edit(f, "overmi_h"), loc("0.8")}, {edit(f, "overma_l"), loc("0.8")},   {edit(f, "overma_h"), "3"}};
    for (const auto& [edit, text] : bounds)
        QCOMPARE(edit->text(), text);
    QCOMPARE(list(f, "pamb_box")->text(), QStringLiteral("1"));
    QCOMPARE(list(f, "fo2dosi_box")->text(), QStringLiteral("40"));

    struct Value {
        Label* label;
        QString text;
        bool red;
    };
    // At 0 m, p is 1 bar and s = 0.9 + 2.5 = 3.4: (3.4 * 0.4 - 1) / 2.4 = 15.0 %, so 0.15 bar, and
    // 3.4 * 0.3 = 1.02 l/min. At 30 m, p is 4 bar and s = 10.9: 3.36 / 9.9 = 33.9 %, so 1.36 bar,
    // and 10.9 * 2.0 = 21.8 l/min. 0.15 lies below the limit of 0.16 bar, hence the one red label.
    const QList<Value> values = {{label(f, "Label4"), "0", false},          {label(f, "Label7"), "30", false},
                                 {label(f, "Label11"), "25", false},        {label(f, "Label14"), "10", false},
                                 {label(f, "Label24"), loc("0.3"), false},  {label(f, "Label27"), loc("2.0"), false},
                                 {label(f, "Label39"), loc("15.0"), false}, {label(f, "Label42"), loc("33.9"), false},
                                 {label(f, "Label18"), loc("0.15"), true},  {label(f, "Label21"), loc("1.4"), false},
                                 {label(f, "Label33"), loc("1.0"), false},  {label(f, "Label36"), loc("21.8"), false}};
    for (const Value& v : values) {
        QCOMPARE(v.label->caption(), v.text);
        QCOMPARE(v.label->color(), v.red ? Label::Color::Red : Label::Color::BtnFace);
        // The property alone does not prove what is on screen, so the painted background is
        // compared as well: red for a warning, otherwise the window's own face colour.
        QCOMPARE(paintedBackground(v.label), v.red ? forms::clRed : f->btnFace());
    }
    // Every list entry converts under the user's separator.
    for (int i = 0; i < list(f, "pamb_box")->count(); ++i)
        QCOMPARE(core::parseDecimal(list(f, "pamb_box")->itemText(i)) > 0, true);
}

void TestPassiveWindow::captionsAndLayout()
{
    auto f = startWindow(QLatin1Char('.'));
    QCOMPARE(f->objectName(), QStringLiteral("Form2"));
    QCOMPARE(f->windowTitle(), QStringLiteral("Form2"));
    // The comparison is exact, blanks included: those in front of and behind a caption belong to
    // it. Label12 and Label15 have to be empty.
    const QList<QPair<Label*, QString>> captions = {
        {label(f, "Label1"), "Mixolant für passive SCR"},
        {label(f, "Label2"), "(mit konstantem Volumenverhältnis)    "},
        {label(f, "Label3"), "min. Einsatztiefe:"},
        {label(f, "Label5"), "m"},
        {label(f, "Label6"), "max. Einsatztiefe:"},
        {label(f, "Label8"), "m"},
        {label(f, "Label9"), "Umgebungsdruck"},
        {label(f, "Label10"), " K (=AMV/O2verb):"},
        {label(f, "Label12"), ""},
        {label(f, "Label13"), "Dump ratio (1/r):"},
        {label(f, "Label15"), ""},
        {label(f, "Label31"), "%O2 im Dosiergas"},
        {label(f, "Label16"), " inspiratorischer pO2:"},
        {label(f, "Label17"), "min"},
        {label(f, "Label19"), "bar"},
        {label(f, "Label20"), "max"},
        {label(f, "Label22"), "bar"},
        {label(f, "Label30"), " insp. O2 Anteil: "},
        {label(f, "Label38"), "min"},
        {label(f, "Label40"), "%"},
        {label(f, "Label41"), "max"},
        {label(f, "Label43"), "%"},
        {label(f, "Label23"), "min. O2 Verbrauch:"},
        {label(f, "Label25"), "l/min"},
        {label(f, "Label26"), "max. O2 Verbrauch:"},
        {label(f, "Label28"), "l/min"},
        {label(f, "Label29"), " Effektive Dosierung:"},
        {label(f, "Label32"), "min"},
        {label(f, "Label34"), "l/min"},
        {label(f, "Label35"), "max"},
        {label(f, "Label37"), "l/min"},
        {label(f, "Label45"), "TESTVERSION, Benutzung ohne Gewähr und auf eigene Gefahr!"}};
    for (const auto& [label, caption] : captions)
        QCOMPARE(label->caption(), caption);
    // Label44 must have some text; which one is left open.
    QVERIFY(!label(f, "Label44")->caption().isEmpty());
    QCOMPARE(button(f, "Button1")->text(), QStringLiteral("Ende"));

    // Every control is found by its name, at its place.
    QCOMPARE(f->findChild<forms::TrackBar*>("Tmax")->geometry(), QRect(336, 112, 206, 33));
    // Places and sizes are pinned to the pixel, so moving one of these controls means changing the
    // numbers here too.
    QCOMPARE(f->findChild<forms::Edit*>("overma_h")->geometry(), QRect(544, 344, 25, 21));
    QCOMPARE(f->findChild<forms::ComboBox*>("fo2dosi_box")->geometry(), QRect(600, 200, 65, 21));
    // The position alone is compared, because the size of this label follows from its text and
    // font.
    QCOMPARE(f->findChild<Label*>("Label45")->pos(), QPoint(336, 432));

    // Labels that size themselves must neither overlap their neighbours on a row nor leave
    // the window.
    const QList<QPair<Label*, QWidget*>> rightNeighbours = {
        {label(f, "Label3"), label(f, "Label4")},   {label(f, "Label6"), label(f, "Label7")},
        {label(f, "Label10"), label(f, "Label11")}, {label(f, "Label13"), label(f, "Label14")},
        {label(f, "Label16"), label(f, "Label17")}, {label(f, "Label30"), label(f, "Label38")},
        {label(f, "Label23"), label(f, "Label24")}, {label(f, "Label26"), label(f, "Label27")},
        {label(f, "Label29"), label(f, "Label32")}, {label(f, "Label18"), label(f, "Label19")},
        {label(f, "Label21"), label(f, "Label22")}, {label(f, "Label39"), label(f, "Label40")},
        {label(f, "Label42"), label(f, "Label43")}, {label(f, "Label33"), label(f, "Label34")},
        {label(f, "Label36"), label(f, "Label37")}};
    // QRect::right() is the last column inside the rectangle, x + width - 1, so a label may end
    // directly in front of its neighbour but may not share a column with it. The check covers the
    // captions of the start, such as 33.9 in Label42, and no longer ones.
    for (const auto& [left, right] : rightNeighbours)
        QVERIFY2(left->geometry().right() < right->x(), qPrintable(left->objectName()));
    for (auto* label : f->findChildren<Label*>())
        QVERIFY2(label->geometry().right() < f->width(), qPrintable(label->objectName()));
}

void TestPassiveWindow::resultCases_data()
{
    // The first three rows land on a limit at which a pO2 turns red. In the first, r = 1/9 gives s
    // = 12 at 4 bar: (12 * 0.45 - 1) / 11 = 40.0 %, times 4 bar = 1.6 bar, and 12 * 2.0 = 24.0
    // l/min. At 1 bar s is 11/3, which gives 24.4 % and 1.1 l/min.
    QTest::addColumn<QString>("fo2");
    QTest::addColumn<int>("k");
    QTest::addColumn<int>("dump");
    QTest::addColumn<int>("tmin");
    QTest::addColumn<int>("tmax");
    QTest::addColumn<QString>("fio2AtMinDepth");
    QTest::addColumn<QString>("fio2AtMaxDepth");
    QTest::addColumn<QString>("pio2AtMinDepth");
    QTest::addColumn<QString>("pio2AtMaxDepth");
    QTest::addColumn<QString>("dosageAtMinDepth");
    QTest::addColumn<QString>("dosageAtMaxDepth");
    QTest::addColumn<bool>("pio2AtMinDepthRed");
    QTest::addColumn<bool>("pio2AtMaxDepthRed");

    // clang-format off
    QTest::newRow("on the upper limit") << "45" << 25 << 9 << 0 << 30
        << "24.4" << "40.0" << "0.24" << "1.6" << "1.1" << "24.0" << false << true;
    // r is the double nearest 1/6, so the dosage 3.5 * 0.3 comes out a hair below 1.05.
    QTest::newRow("on the lower limit") << "40" << 16 << 6 << 0 << 30
        << "16.0" << "34.3" << "0.16" << "1.4" << "1.0" << "23.0" << false << false;
    // K = 26 and r = 1/5 give s = 1 + 25/5 = 6 at 1 bar, and (6 * 0.3 - 1) / 5 is 0.16 on paper.
    // Neither 0.3 nor 0.2 is exact in binary, so the precision of the arithmetic decides on which
    // side of the limit the result falls; it must not be red.
    QTest::newRow("precision decides") << "30" << 26 << 5 << 0 << 30
        << "16.0" << "26.6" << "0.16" << "1.1" << "1.8" << "43.2" << false << false;
    // Here the minimum depth is 10 m, so p is 2 bar and s = 5.9: 1.95 / 4.9 = 39.8 % and 0.80 bar.
    // At 60 m, p is 7 bar and s = 18.4: 8.2 / 17.4 = 47.1 %, which is 3.3 bar and red, with 18.4 *
    // 2.0 = 36.8 l/min.
    QTest::newRow("deep and rich") << "50" << 25 << 10 << 10 << 60
        << "39.8" << "47.1" << "0.80" << "3.3" << "1.8" << "36.8" << false << true;
    // clang-format on
}

void TestPassiveWindow::resultCases()
{
    QFETCH(QString, fo2);
    QFETCH(int, k);
    QFETCH(int, dump);
    QFETCH(int, tmin);
    QFETCH(int, tmax);

    auto f = startWindow(QLatin1Char('.'));
    // Lowering this bound widens the range and leaves K's thumb at 25, from which the key counts
    // below start.
    typeInto(edit(f, "kquot_trackbar_l"), "1");
    typeInto(edit(f, "Tmax_h"), "60");
    press(slider(f, "Tmax"), Qt::Key_Right, tmax - 30); // (puts K back to 25 each time)
    // The minimum depth starts at 0, so the number of key presses is the depth itself.
    press(slider(f, "Tmin"), Qt::Key_Right, tmin);
    // K has to come after the maximum depth: set earlier, the row's value would be lost to the
    // reset. The distance is counted from that 25, and the dump slider's from its start at 10.
    press(slider(f, "Kquot_trackbar"), k > 25 ? Qt::Key_Right : Qt::Key_Left, std::abs(k - 25));
    press(slider(f, "r_trackbar"), dump > 10 ? Qt::Key_Right : Qt::Key_Left, std::abs(dump - 10));
    pick(list(f, "fo2dosi_box"), fo2);
    QCOMPARE(m_errors->texts(), QStringList{});
    // Guards the key counts. A step stopped by a bound, or a tmax below 30, for which no key is
    // sent at all, is caught here and not as a puzzling result further down.
    QCOMPARE(slider(f, "Tmax")->position(), tmax);
    QCOMPARE(slider(f, "Kquot_trackbar")->position(), k);

    // QTEST compares with the column of that name in the current row, so the expected results need
    // no QFETCH.
    QTEST(label(f, "Label39")->caption(), "fio2AtMinDepth");
    QTEST(label(f, "Label42")->caption(), "fio2AtMaxDepth");
    QTEST(label(f, "Label18")->caption(), "pio2AtMinDepth");
    QTEST(label(f, "Label21")->caption(), "pio2AtMaxDepth");
    QTEST(label(f, "Label33")->caption(), "dosageAtMinDepth");
    QTEST(label(f, "Label36")->caption(), "dosageAtMaxDepth");
    QTEST(label(f, "Label18")->color() == Label::Color::Red, "pio2AtMinDepthRed");
    QTEST(label(f, "Label21")->color() == Label::Color::Red, "pio2AtMaxDepthRed");
}

void TestPassiveWindow::pickingLowOxygenShowsErr()
{
    auto f = startWindow(QLatin1Char('.'));
    // With 5 % O2, s * fO2 stays below 1 at both depths: 3.4 * 0.05 = 0.17 and 10.9 * 0.05 =
    // 0.545. The O2 fraction would come out negative, and "Err" stands in its place.
    pick(list(f, "fo2dosi_box"), "5");
    QCOMPARE(list(f, "fo2dosi_box")->text(), QStringLiteral("5"));
    for (Label* l : {label(f, "Label39"), label(f, "Label42"), label(f, "Label18"), label(f, "Label21")})
        QCOMPARE(l->caption(), QStringLiteral("Err"));
    // A pO2 that reads "Err" is red at either depth.
    QCOMPARE(label(f, "Label18")->color(), Label::Color::Red);
    QCOMPARE(label(f, "Label21")->color(), Label::Color::Red);
    // The dosage is s times the consumption and does not depend on the gas, so it keeps its start
    // values beside the "Err".
    QCOMPARE(label(f, "Label33")->caption(), QStringLiteral("1.0"));
    QCOMPARE(label(f, "Label36")->caption(), QStringLiteral("21.8"));

    // With 10 % the deep end just turns positive: (1.09 - 1) / 9.9 = 0.9 %, times 4 bar = 0.036
    // bar, shown as 0.0. That is a real value below the lower limit, so Label21 is red without an
    // "Err", while the shallow end still has one.
    pick(list(f, "fo2dosi_box"), "10");
    QCOMPARE(label(f, "Label39")->caption(), QStringLiteral("Err"));
    QCOMPARE(label(f, "Label42")->caption(), QStringLiteral("0.9"));
    QCOMPARE(label(f, "Label18")->caption(), QStringLiteral("Err"));
    QCOMPARE(label(f, "Label18")->color(), Label::Color::Red);
    QCOMPARE(label(f, "Label21")->caption(), QStringLiteral("0.0"));
    QCOMPARE(label(f, "Label21")->color(), Label::Color::Red); // hypoxic at the deep end too
    QCOMPARE(m_errors->texts(), QStringList{});
}

void TestPassiveWindow::typingIntoAList()
{
    auto f = startWindow(QLatin1Char(','));
    // typeInto() sends the text key by key, so the list also holds "0" and "0," on the way.
    // Neither may raise a box, which the check of the texts below includes.
    typeInto(list(f, "pamb_box")->lineEdit(), "0,75");
    QCOMPARE(list(f, "pamb_box")->text(), QStringLiteral("0,75"));
    QCOMPARE(f->model().pamb, 0.75);
    QCOMPARE(m_errors->texts(), QStringList{});

    pick(list(f, "pamb_box"), "0,9"); // the list entries follow the user's separator
    QCOMPARE(f->model().pamb, 0.9);
    // p = 0.9 gives s = 0.9 + 2.25 = 3.15 and (3.15 * 0.4 - 1) / 2.15 = 12.1 %.
    QCOMPARE(label(f, "Label39")->caption(), QStringLiteral("12,1"));
    QCOMPARE(m_errors->texts(), QStringList{});
}

void TestPassiveWindow::listTextThatDoesNotConvert()
{
    auto f = startWindow(QLatin1Char(','));
    typeInto(list(f, "pamb_box")->lineEdit(), "0.9"); // "0" computes, "0." and "0.9" fail
    QCOMPARE(m_errors->texts(),
             (QStringList{"'0.' ist kein gültiger Gleitkommawert.", "'0.9' ist kein gültiger Gleitkommawert."}));
    QCOMPARE(m_errors->icons().value(0), QMessageBox::Critical);
    // The results stay those of 0 bar: 100 (0.9 * 0.4 - 1) / (0 - 0.1) = 640 %.
    QCOMPARE(f->model().pamb, 0.0);
    QCOMPARE(label(f, "Label39")->caption(), QStringLiteral("640,0"));

    m_errors->clear();
    // A good number goes back into the pressure list first, so that the emptied gas list is the
    // one reason for a box. Emptying is a single change and gives a single message, with nothing
    // between its quotes.
    typeInto(list(f, "pamb_box")->lineEdit(), "1");
    typeInto(list(f, "fo2dosi_box")->lineEdit(), "");
    QCOMPARE(m_errors->texts(), QStringList{"'' ist kein gültiger Gleitkommawert."});
}

void TestPassiveWindow::maximumDepthPutsKBack()
{
    auto f = startWindow(QLatin1Char('.'));
    press(slider(f, "Kquot_trackbar"), Qt::Key_Left, 5);
    // The start caption is "25" without a decimal; once the slider has moved, K is written with
    // one.
    QCOMPARE(label(f, "Label11")->caption(), QStringLiteral("20.0"));
    press(slider(f, "Tmax"), Qt::Key_Right);
    // One step of the depth is enough for the reset, and it reaches the slider, its caption and
    // the model alike. The depth's own caption still moves on to 31.
    QCOMPARE(slider(f, "Kquot_trackbar")->position(), 25);
    QCOMPARE(label(f, "Label11")->caption(), QStringLiteral("25.0"));
    QCOMPARE(f->model().kquot, 25.0);
    QCOMPARE(label(f, "Label7")->caption(), QStringLiteral("31"));

    // With 25 outside the K bounds the thumb goes to the nearer bound.
    typeInto(edit(f, "kquot_trackbar_h"), "20");
    // Typing 20 passes through 2, which lies below the lower bound 15 and changes nothing; 20 then
    // pulls the thumb down from 25.
    QCOMPARE(slider(f, "Kquot_trackbar")->position(), 20);
    press(slider(f, "Tmax"), Qt::Key_Left);
    // The reset aims for 25, which the bounds 15 to 20 do not admit, so the thumb stays at 20
    // while the depth goes from 31 back to 30.
    QCOMPARE(slider(f, "Kquot_trackbar")->position(), 20);
    QCOMPARE(label(f, "Label7")->caption(), QStringLiteral("30"));
}

void TestPassiveWindow::kOfOneIsADivisionByZero()
{
    auto f = startWindow(QLatin1Char('.'));
    // The K range has to reach down to 1 first. At 0 m, p is 1 bar, and K = 1 gives s = 1 - r + r
    // = 1 whatever the dump ratio is, so the divisor s - 1 of the O2 fraction is zero.
    typeInto(edit(f, "kquot_trackbar_l"), "1");
    // Taken before the failing step. The same three captions must stand there after it: a
    // recompute that fails leaves the old results on screen.
    const QString results =
        label(f, "Label39")->caption() + label(f, "Label42")->caption() + label(f, "Label18")->caption();
    press(slider(f, "Kquot_trackbar"), Qt::Key_Home);
    QCOMPARE(label(f, "Label11")->caption(), QStringLiteral("1.0"));
    QCOMPARE(m_errors->texts(), QStringList{"Gleitkommadivision durch Null."});
    QCOMPARE(label(f, "Label39")->caption() + label(f, "Label42")->caption() + label(f, "Label18")->caption(), results);

    // Inside TmaxChange the failing K handler also ends TmaxChange: tmax and Label7 stay.
    m_errors->clear();
    press(slider(f, "Tmax"), Qt::Key_Right); // K back to 25: recomputes fine
    QCOMPARE(label(f, "Label7")->caption(), QStringLiteral("31"));
    press(slider(f, "Kquot_trackbar"), Qt::Key_Home);
    // With both bounds at 1 the reset by the maximum depth cannot bring K to 25. It stays at 1,
    // and the next depth step divides by zero again.
    typeInto(edit(f, "kquot_trackbar_h"), "1"); // K confined to 1
    m_errors->clear();
    press(slider(f, "Tmax"), Qt::Key_Right);
    QCOMPARE(slider(f, "Tmax")->position(), 32);
    QCOMPARE(label(f, "Label7")->caption(), QStringLiteral("32"));
    QCOMPARE(m_errors->texts(), QStringList{"Gleitkommadivision durch Null."});
}

void TestPassiveWindow::dumpSliderAtZero()
{
    auto f = startWindow(QLatin1Char('.'));
    // A lower bound of 0 is accepted without a box. The trouble starts when the thumb gets there,
    // since r is 1 divided by the position.
    typeInto(edit(f, "r_trackbar_l"), "0");
    press(slider(f, "r_trackbar"), Qt::Key_Home);
    // The slider's caption follows the thumb even though the computation fails, so the user sees
    // the 0 that caused the box.
    QCOMPARE(label(f, "Label14")->caption(), QStringLiteral("0"));
    QCOMPARE(m_errors->texts(), QStringList{"Gleitkommadivision durch Null."});
    // Every later change fails the same way until the dump slider moves.
    m_errors->clear();
    press(slider(f, "Tmin"), Qt::Key_Right);
    // The failure does not lock the other sliders: the minimum depth moves and shows its new
    // value, and just the results cannot be computed.
    QCOMPARE(label(f, "Label4")->caption(), QStringLiteral("1"));
    QCOMPARE(m_errors->texts(), QStringList{"Gleitkommadivision durch Null."});
    m_errors->clear();
    press(slider(f, "r_trackbar"), Qt::Key_Right);
    QCOMPARE(m_errors->texts(), QStringList{});
    // One step away from 0 is enough: the position is 1, so r = 1 / 1, and the recompute runs
    // without a box.
    QCOMPARE(f->model().dumpratio, 1.0);
}

void TestPassiveWindow::rangeEditorTypingTwoDigits()
{
    auto f = startWindow(QLatin1Char('.'));
    press(slider(f, "Tmin"), Qt::Key_End); // thumb at 10
    typeInto(edit(f, "Tmin_h"), "20");     // "2" clamps the thumb to 2, "20" widens again
    QCOMPARE(slider(f, "Tmin")->max(), 20);
    // Widening the range does not bring the thumb back to 10: it stays at 2, where the first digit
    // put it, and caption and model agree with it.
    QCOMPARE(slider(f, "Tmin")->position(), 2);
    QCOMPARE(label(f, "Label4")->caption(), QStringLiteral("2"));
    QCOMPARE(f->model().tmin, 2.0);
    // Recomputed for 1.2 bar: s = 0.9 + 3 = 3.9, 100 (3.9 * 0.4 - 1) / 2.9 = 19.31 %.
    QCOMPARE(label(f, "Label39")->caption(), QStringLiteral("19.3"));
    QCOMPARE(m_errors->texts(), QStringList{});
}

void TestPassiveWindow::rangeEditorCrossingBoundIgnored()
{
    auto f = startWindow(QLatin1Char('.'));
    typeInto(edit(f, "kquot_trackbar_l"), "40"); // "4" sets Min 4, "40" lies above Max 30
    // The 4 typed on the way stays in force. A text that would cross the other bound remains in
    // its box without effect and without an error box, so box and slider can differ: 40 against 4.
    QCOMPARE(slider(f, "Kquot_trackbar")->min(), 4);
    QCOMPARE(edit(f, "kquot_trackbar_l")->text(), QStringLiteral("40"));
    QCOMPARE(m_errors->texts(), QStringList{});
}

void TestPassiveWindow::rangeEditorEmptyAndInvalid_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    // One message is expected for each text on the way that does not convert. Typing 1.5 into a
    // whole-number box gives two, for "1." and "1.5", while the "1" before them is a good number.
    QTest::addColumn<QStringList>("boxes");
    // clang-format off
    QTest::newRow("emptied whole-number box") << "Tmax_h" << "" << QStringList{"'' ist kein gültiger Integerwert."};
    // The wording depends on the kind of box: one for whole numbers speaks of an Integerwert, one
    // for decimals of a Gleitkommawert.
    QTest::newRow("emptied decimal box") << "overma_h" << "" << QStringList{"'' ist kein gültiger Gleitkommawert."};
    QTest::newRow("lone sign") << "Tmin_l" << "-" << QStringList{"'-' ist kein gültiger Integerwert."};
    QTest::newRow("decimal point in a whole-number box") << "r_trackbar_h" << "1.5"
        << QStringList{"'1.' ist kein gültiger Integerwert.", "'1.5' ist kein gültiger Integerwert."};
    QTest::newRow("comma in a decimal box under point") << "overmi_h" << "0,5"
        << QStringList{"'0,' ist kein gültiger Gleitkommawert.", "'0,5' ist kein gültiger Gleitkommawert."};
    QTest::newRow("letter") << "overmi_l" << "x" << QStringList{"'x' ist kein gültiger Gleitkommawert."};
    // The 9 alone is a valid bound. 9e9 is a number too, but in tenths it would be 90,000,000,000,
    // far above the 2,147,483,647 an int can hold, and it is refused in the same words as a text
    // that is no number.
    QTest::newRow("decimal bound beyond 32 bits") << "overma_h" << "9e9"
        << QStringList{"'9e' ist kein gültiger Gleitkommawert.", "'9e9' ist kein gültiger Gleitkommawert."};
    // clang-format on
}

void TestPassiveWindow::rangeEditorEmptyAndInvalid()
{
    QFETCH(QString, box);
    QFETCH(QString, typed);
    auto f = startWindow(QLatin1Char('.'));
    // Records range and position of each slider in the window, so a change to one that the box
    // does not belong to would show as well.
    auto snapshot = [&] {
        QList<int> s;
        for (auto* bar : f->findChildren<forms::TrackBar*>())
            s << bar->min() << bar->max() << bar->position();
        return s;
    };
    const QList<int> before = snapshot();
    const QString label39 = label(f, "Label39")->caption();
    auto* edit = f->findChild<forms::Edit*>(box);
    QVERIFY(edit);
    typeInto(edit, typed);
    // A sign or digit typed on the way may have been applied; the failing texts apply nothing.
    if (typed.isEmpty() || typed == "-" || typed == "x")
        QCOMPARE(snapshot(), before);
    // The refused text stays in the box exactly as typed, and the result below keeps the value it
    // had before the typing.
    QCOMPARE(edit->text(), typed);
    QTEST(m_errors->texts(), "boxes");
    QCOMPARE(label(f, "Label39")->caption(), label39);
}

void TestPassiveWindow::decimalBoundsRound_data()
{
    // A decimal bound is kept in tenths: the typed number times ten, rounded to a whole position.
    // 0.26 becomes 2.6 and so 3, 0.24 becomes 2.4 and so 2.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("min");
    // clang-format off
    QTest::newRow("0.26 gives 3") << "0.26" << 3;
    QTest::newRow("0.24 gives 2") << "0.24" << 2;
    // The two ties belong together: 2.5 going to 2 rules out rounding halves up, and 3.5 going to
    // 4 in the next row rules out rounding them down.
    QTest::newRow("0.25 tie to even gives 2") << "0.25" << 2;
    QTest::newRow("0.35 tie to even gives 4") << "0.35" << 4;
    // clang-format on
}

void TestPassiveWindow::decimalBoundsRound()
{
    QFETCH(QString, typed);
    auto f = startWindow(QLatin1Char('.'));
    typeInto(edit(f, "overmi_l"), typed);
    QTEST(slider(f, "overmin")->min(), "min");
    // The texts on the way count here too: a lone "0." has to convert, or typing 0.26 would raise
    // a box.
    QCOMPARE(m_errors->texts(), QStringList{});
}

void TestPassiveWindow::upperBoundClampsAndRecomputes()
{
    auto f = startWindow(QLatin1Char('.'));
    press(slider(f, "r_trackbar"), Qt::Key_End);
    QCOMPARE(label(f, "Label14")->caption(), QStringLiteral("15"));
    typeInto(edit(f, "r_trackbar_h"), "12");
    // The 1 typed on the way lies below the lower bound 5 and has no effect. 12 pulls the thumb
    // down from 15, and the value 1 / 12 in the model shows that the clamped position was used for
    // a recompute.
    QCOMPARE(slider(f, "r_trackbar")->max(), 12);
    QCOMPARE(slider(f, "r_trackbar")->position(), 12);
    QCOMPARE(label(f, "Label14")->caption(), QStringLiteral("12"));
    QCOMPARE(f->model().dumpratio, 1.0 / 12);

    // A decimal bound that clamps: overmin at 3, Min 0.5 moves it to 5 (0.5 l/min).
    typeInto(edit(f, "overmi_l"), "0.5");
    QCOMPARE(slider(f, "overmin")->position(), 5);
    QCOMPARE(label(f, "Label24")->caption(), QStringLiteral("0.5"));
    QCOMPARE(label(f, "Label33")->caption(), QStringLiteral("1.5")); // s = 1 - 1/12 + 25/12 = 3, times 0.5
    QCOMPARE(m_errors->texts(), QStringList{});
}

void TestPassiveWindow::equalBoundsFreezeTheSlider()
{
    auto f = startWindow(QLatin1Char('.'));
    typeInto(edit(f, "Tmax_h"), "10"); // "1" is below Min 10 and ignored; "10" clamps
    QCOMPARE(slider(f, "Tmax")->position(), 10);
    // With both bounds at 10 none of these keys has anywhere to go. Single steps in both
    // directions, a jump to the end and a page step are tried, and neither thumb nor caption may
    // move.
    for (Qt::Key key : {Qt::Key_Right, Qt::Key_End, Qt::Key_PageUp, Qt::Key_Left})
        press(slider(f, "Tmax"), key);
    QCOMPARE(slider(f, "Tmax")->position(), 10);
    QCOMPARE(label(f, "Label7")->caption(), QStringLiteral("10"));
}

void TestPassiveWindow::keyboardFocusAndTabOrder()
{
    auto f = startWindow(QLatin1Char('.'));
    f->activateWindow();
    // A widget gets the keyboard focus when its window is active, so the test waits for the
    // activation before it asks who has the focus.
    QVERIFY(QTest::qWaitForWindowActive(f.get()));
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(slider(f, "Tmin")));
    QWidget* w = slider(f, "Tmin");
    QStringList order;
    // Follows Qt's focus chain through 21 stops. The chain also contains widgets that take no
    // focus, hidden ones and inner parts such as the line edit of an editable list, which hands
    // its focus on to the list; the inner loop steps over them.
    for (int i = 0; i < 21; ++i, w = w->nextInFocusChain()) {
        while (w->focusPolicy() == Qt::NoFocus || !w->isVisibleTo(f.get()) || w->focusProxy())
            w = w->nextInFocusChain();
        order << w->objectName();
    }
    // The comparison ends at overma_h. The five lists of the dosage-gas section, further along the
    // chain, are followed in dosageSupplyBelowTheCalculator().
    QCOMPARE(order,
             (QStringList{
                 "Tmin",         "Tmax",     "Kquot_trackbar", "r_trackbar",       "pamb_box",         "Tmin_l",
                 "Tmin_h",       "Tmax_l",   "Tmax_h",         "kquot_trackbar_l", "kquot_trackbar_h", "r_trackbar_l",
                 "r_trackbar_h", "overmin",  "overmax",        "fo2dosi_box",      "Button1",          "overmi_l",
                 "overmi_h",     "overma_l", "overma_h"}));
}

void TestPassiveWindow::endeEndsTheProgram()
{
    auto f = startWindow(QLatin1Char('.'));
    f->setMainForm(true);
    // The click is queued with a zero timer, because exec() below does not return until the
    // program ends; it is delivered once the event loop runs.
    QTimer::singleShot(0, f.get(), [&] { QTest::mouseClick(button(f, "Button1"), Qt::LeftButton); });
    // Ends the loop should the program not end itself; stopped when this test returns, so that it
    // cannot end the event loops of the tests after it on a slow machine.
    QTimer watchdog;
    watchdog.setSingleShot(true);
    // The code 99 sets a forced end apart from the regular one, which returns 0. A button that
    // does nothing therefore fails the test after five seconds, where it would otherwise hang.
    watchdog.callOnTimeout([] { QCoreApplication::exit(99); });
    watchdog.start(5000);
    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(!f->isVisible());
}

void TestPassiveWindow::eachActionIsAnnouncedOnce_data()
{
    // A row gives the steps that set the scene, the one action under test and the boxes this
    // action raises. Many rows pick an action that touches more than one control or handler, where
    // a second announcement could slip in.
    addAnnouncementColumns();
    // clang-format off
    QTest::newRow("slider key") << QStringList{} << "Tmin press Right" << QStringList{};
    // Tmin already stands at 0, so Home is a key press that moves nothing.
    QTest::newRow("slider key at the end of its range") << QStringList{} << "Tmin press Home" << QStringList{};
    QTest::newRow("slider key that fails") << QStringList{"kquot_trackbar_l type 1"} << "Kquot_trackbar press Home"
                                           << QStringList{"Gleitkommadivision durch Null."};
    // K is moved off 25 first. The depth step then changes two sliders, its own and K's.
    QTest::newRow("maximum depth key that puts K back") << QStringList{"Kquot_trackbar press Left"}
                                                        << "Tmax press Right" << QStringList{};
    // 1e308 bar at the surface: every recompute overflows, here inside the K handler that the
    // maximum depth handler runs.
    QTest::newRow("maximum depth key whose K handler fails")
        << QStringList{"pamb_box type 1e308", "Kquot_trackbar press Left"} << "Tmax press Right"
        << QStringList{"Gleitkommaüberlauf."};
    // End puts the thumb at 10. The digit then lowers the upper bound to 2, so a single keystroke
    // changes the bound and moves the thumb with it.
    QTest::newRow("bound box keystroke that moves the thumb") << QStringList{"Tmin press End"} << "Tmin_h stroke 2"
                                                              << QStringList{};
    QTest::newRow("bound box keystroke that does not convert")
        << QStringList{} << "Tmin_l stroke x" << QStringList{"'x' ist kein gültiger Integerwert."};
    QTest::newRow("decimal bound box keystroke") << QStringList{} << "overmi_h stroke 5" << QStringList{};
    QTest::newRow("list pick") << QStringList{} << "fo2dosi_box pick 45" << QStringList{};
    QTest::newRow("list keystroke that does not convert")
        << QStringList{} << "pamb_box stroke x" << QStringList{"'x' ist kein gültiger Gleitkommawert."};
    // The lists of the dosage-gas section are covered as well: this row with a good entry, the
    // next with a text that does not convert, whose message starts with the caption of its list.
    QTest::newRow("dosage-gas list pick") << QStringList{} << "cylinder_box pick 10" << QStringList{};
    QTest::newRow("dosage-gas list keystroke that does not convert")
        << QStringList{} << "divetime_box stroke x"
        << QStringList{"geplante Tauchzeit: 'x' ist kein gültiger Gleitkommawert."};
    QTest::newRow("slider key while a dosage-gas list does not convert")
        << QStringList{"cylinder_box stroke x"} << "Tmax press Right" << QStringList{};
    // clang-format on
}

void TestPassiveWindow::eachActionIsAnnouncedOnce() { verifyAnnouncedOnce<PassiveWindow>(*m_errors); }

void TestPassiveWindow::pastedTextGivesABoxThatFits_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("shown");
    // The message quotes the text up to its first line break and marks the cut with an ellipsis.
    // Quoted whole, it would make the box 300 lines high.
    QTest::newRow("300 lines into a list")
        << "pamb_box" << QStringLiteral("0.5\n").repeated(300) << "'0.5…' ist kein gültiger Gleitkommawert.";
    // Without a line break the quote ends after 40 characters, followed by the ellipsis.
    QTest::newRow("10,000 digits into a bound box")
        << "Tmax_h" << QString(10000, QLatin1Char('9'))
        << "'" + QString(40, QLatin1Char('9')) + "…' ist kein gültiger Integerwert.";
}

void TestPassiveWindow::pastedTextGivesABoxThatFits()
{
    QFETCH(QString, box);
    QFETCH(QString, pasted);
    QFETCH(QString, shown);
    auto f = startWindow(QLatin1Char('.'));
    auto* target = f->findChild<QWidget*>(box);
    // A bound box is a line edit itself; an editable list takes its text through the line edit
    // inside it. A name that is neither leaves edit null, which the check below reports.
    auto* edit = qobject_cast<QLineEdit*>(target);
    if (auto* list = qobject_cast<QComboBox*>(target))
        edit = list->lineEdit();
    QVERIFY(edit);
    // Pasting changes the text once, so one box is expected and not one for each character.
    pasteInto(edit, pasted);
    // The shortening concerns the message alone: the control keeps the whole text.
    QCOMPARE(edit->text(), pasted);
    QCOMPARE(m_errors->texts(), QStringList{shown});
    // value(0) yields an invalid size when no box was recorded, where an index into the empty list
    // would be out of range.
    const QSize size = m_errors->sizes().value(0);
    const QRect screen = f->screen()->availableGeometry();
    QVERIFY2(size.width() <= screen.width() && size.height() <= screen.height(),
             qPrintable(QStringLiteral("%1 x %2").arg(size.width()).arg(size.height())));
}

void TestPassiveWindow::listStepsFromTheEntryItShows_data()
{
    QTest::addColumn<QString>("typed"); // before the step; empty: the text of the start
    QTest::addColumn<QString>("step");
    QTest::addColumn<QString>("text");
    // The list goes in steps of five, and its order runs upwards: below the start value 40 comes
    // 45, above it 35.
    QTest::newRow("Down from 40") << ""
                                  << "Down"
                                  << "45";
    QTest::newRow("Up from 40") << ""
                                << "Up"
                                << "35";
    QTest::newRow("list opened, Enter keeps 40") << ""
                                                 << "Enter in the list"
                                                 << "40";
    QTest::newRow("wheel down from 40") << ""
                                        << "wheel down"
                                        << "45";
    QTest::newRow("wheel up from 40") << ""
                                      << "wheel up"
                                      << "35";
    // Typing the text of an entry moves the list to that entry, so Down goes from 10 to 15 and not
    // from the 40 of the start.
    QTest::newRow("typed 10, Down") << "10"
                                    << "Down"
                                    << "15";
    QTest::newRow("typed 42 matches nothing, Down from 40") << "42"
                                                            << "Down"
                                                            << "45";
    QTest::newRow("typed 50, Down stays at the last") << "50"
                                                      << "Down"
                                                      << "50";
}

void TestPassiveWindow::listStepsFromTheEntryItShows()
{
    QFETCH(QString, typed);
    QFETCH(QString, step);
    QFETCH(QString, text);
    auto f = startWindow(QLatin1Char('.'));
    forms::ComboBox* list = f->findChild<forms::ComboBox*>("fo2dosi_box");
    QVERIFY(list);
    if (!typed.isEmpty())
        typeInto(list->lineEdit(), typed);
    list->setFocus();
    // The spy is made after the typing, so it counts the recomputes of the step alone.
    QSignalSpy recomputes(f.get(), SIGNAL(modelChanged()));
    if (step == "Down" || step == "Up") {
        QTest::keyClick(list, step == "Down" ? Qt::Key_Down : Qt::Key_Up);
    } else if (step == "Enter in the list") {
        list->showPopup();
        // The key goes to the view of the opened list, which handles the choice, and not to the
        // closed box.
        QTest::keyClick(list->view(), Qt::Key_Return);
    } else {
        const QPoint at = list->rect().center();
        // 120 is one notch of the wheel in Qt's unit of an eighth of a degree. A negative angle
        // turns the wheel towards the user, which moves down the list.
        QWheelEvent wheel(at, list->mapToGlobal(at), QPoint(), QPoint(0, step == "wheel down" ? -120 : 120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(list, &wheel);
    }
    QCOMPARE(list->text(), text);
    QCOMPARE(list->currentText(), text);
    // A step that leaves the text as it was, such as Down at 50, recomputes nothing. The exception
    // is Enter in the opened list: choosing the entry already shown still counts as a choice and
    // recomputes once.
    const bool moved = list->text() != (typed.isEmpty() ? QStringLiteral("40") : typed);
    QCOMPARE(recomputes.size(), moved || step == "Enter in the list" ? 1 : 0);
    // The list holds a percentage and the model a fraction, so 45 becomes 0.45. The expected value
    // is made with the core's own functions for parsing, scaling and storing.
    QCOMPARE(f->model().fo2dosi, core::storeDouble(core::parseDecimal(text) * core::decimalConstant(1, 2)));
    QCOMPARE(m_errors->texts(), QStringList{});
}

void TestPassiveWindow::hugeBoundsPaintBoundedTicks_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("slider");
    QTest::addColumn<int>("bound");
    QTest::addColumn<QStringList>("boxes");
    QTest::newRow("max depth 2147483640") << "Tmax_h"
                                          << "2147483640"
                                          << "Tmax" << 2147483640 << QStringList{};
    // Typed in l/min and kept in tenths: 214748364 becomes 2147483640, the largest multiple of ten
    // that an int holds.
    QTest::newRow("consumption 214748364 l/min") << "overma_h"
                                                 << "214748364"
                                                 << "overmax" << 2147483640 << QStringList{};
    QTest::newRow("K 2147483646") << "kquot_trackbar_h"
                                  << "2147483646"
                                  << "Kquot_trackbar" << 2147483646 << QStringList{};
    // The largest int itself: adding even one step to this bound would overflow.
    QTest::newRow("max depth 2147483647") << "Tmax_h"
                                          << "2147483647"
                                          << "Tmax" << 2147483647 << QStringList{};
    QTest::newRow("max depth 2000000000") << "Tmax_h"
                                          << "2000000000"
                                          << "Tmax" << 2000000000 << QStringList{};
    // The smallest int. The sign typed first is no number yet, hence the one box; with the digits
    // after it the text converts. The bound is written as -2147483647 - 1 because 2147483648 does
    // not fit an int, so the minus cannot simply be put in front of it.
    QTest::newRow("min depth -2147483648")
        << "Tmin_l"
        << "-2147483648"
        << "Tmin" << int(-2147483647 - 1) << QStringList{"'-' ist kein gültiger Integerwert."};
}

// Any bound in the int range leaves the slider with a few dozen ticks, before and after a step.
void TestPassiveWindow::hugeBoundsPaintBoundedTicks()
{
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(QString, slider);
    QFETCH(int, bound);
    auto f = startWindow(QLatin1Char('.'));
    auto* edit = f->findChild<forms::Edit*>(box);
    auto* bar = f->findChild<forms::TrackBar*>(slider);
    QVERIFY(edit && bar);
    typeInto(edit, typed);
    // The row with the minus sign sets a lower bound, the others an upper one.
    QCOMPARE(typed.startsWith('-') ? bar->min() : bar->max(), bound);
    // The ticks are counted in front of each key: once with the thumb where the typing left it,
    // and again after one step to the right. End then has to pass without a box.
    for (Qt::Key key : {Qt::Key_Right, Qt::Key_End}) {
        const int ticks = TickCounter::ticksOf(bar);
        // One tick for each unit would mean billions of lines. At least two ticks are asked for,
        // and at most about one for every three pixels: for a slider 206 pixels wide that is 206 /
        // 3 + 2 = 70.
        QVERIFY2(ticks >= 2 && ticks <= bar->width() / 3 + 2, qPrintable(QString::number(ticks)));
        QTest::keyClick(bar, key);
    }
    QTEST(m_errors->texts(), "boxes");
}

void TestPassiveWindow::accessibleNames_data()
{
    // The names follow a pattern: a slider has its caption, with the unit if it has one, a bound
    // box puts Untergrenze or Obergrenze in front of its slider's name, and a result adds its
    // current value after a colon. A changed slider name therefore changes three rows, and changed
    // start values change the results' rows.
    addControlColumns("name");
    // clang-format off
    const QList<QPair<QString, QString>> names = {
        {"Form2", "Mixolant für passive SCR"},
        {"Tmin", "min. Einsatztiefe, m"},
        {"Tmin_l", "Untergrenze min. Einsatztiefe, m"},
        {"Tmin_h", "Obergrenze min. Einsatztiefe, m"},
        {"Tmax", "max. Einsatztiefe, m"},
        {"Tmax_l", "Untergrenze max. Einsatztiefe, m"},
        {"Tmax_h", "Obergrenze max. Einsatztiefe, m"},
        {"Kquot_trackbar", "K (=AMV/O2verb)"},
        {"kquot_trackbar_l", "Untergrenze K (=AMV/O2verb)"},
        {"kquot_trackbar_h", "Obergrenze K (=AMV/O2verb)"},
        {"r_trackbar", "Dump ratio (1/r)"},
        {"r_trackbar_l", "Untergrenze Dump ratio (1/r)"},
        {"r_trackbar_h", "Obergrenze Dump ratio (1/r)"},
        {"overmin", "min. O2 Verbrauch, l/min"},
        {"overmi_l", "Untergrenze min. O2 Verbrauch, l/min"},
        {"overmi_h", "Obergrenze min. O2 Verbrauch, l/min"},
        {"overmax", "max. O2 Verbrauch, l/min"},
        {"overma_l", "Untergrenze max. O2 Verbrauch, l/min"},
        {"overma_h", "Obergrenze max. O2 Verbrauch, l/min"},
        {"pamb_box", "Umgebungsdruck, bar"},
        {"fo2dosi_box", "%O2 im Dosiergas"},
        {"Label18", "inspiratorischer pO2 min, bar: 0.15"},
        {"Label21", "inspiratorischer pO2 max, bar: 1.4"},
        {"Label39", "insp. O2 Anteil min, %: 15.0"},
        {"Label42", "insp. O2 Anteil max, %: 33.9"},
        {"Label33", "Effektive Dosierung min, l/min: 1.0"},
        {"Label36", "Effektive Dosierung max, l/min: 21.8"},
        {"Button1", "Ende"},
        {"AktiveScr", "Aktive SCR"},
        {"Diagramm", "Diagramm"},
        {"cylinder_box", "Flaschenvolumen, l"},
        {"fill_box", "Fülldruck, bar"},
        {"reserve_box", "Reserve, bar"},
        {"temperature_box", "Gastemperatur, °C"},
        {"divetime_box", "geplante Tauchzeit, min"},
        {"gas_usable", "nutzbares Dosiergas, l: 587"},
        {"gas_minutes", "reicht für, min: 26"},
        {"gas_needed", "Bedarf für die Tauchzeit, l: 1308"},
        {"cns_value", "CNS, %: 40"},
        {"otu_value", "OTU: 94"},
    };
    for (const auto& [control, name] : names)
        QTest::newRow(qPrintable(control)) << "." << control << name;
    // A result is heard as the user reads it.
    QTest::newRow("Label18, comma") << "," << "Label18" << "inspiratorischer pO2 min, bar: 0,15";
    QTest::newRow("Label36, comma") << "," << "Label36" << "Effektive Dosierung max, l/min: 21,8";
    // clang-format on
}

void TestPassiveWindow::accessibleNames() { verifyHeardName<PassiveWindow>(); }

// Every control a user reaches with the keyboard has a name and a tool tip, and every row of the
// window's table finds its control.
void TestPassiveWindow::everyControlIsNamedAndExplained()
{
    // The 28 is made up of the 21 stops of keyboardFocusAndTabOrder(), the buttons AktiveScr and
    // Diagramm and the five lists of the section. The six result labels are passed by name, since
    // the Tab key does not reach them.
    auto f = startWindow(QLatin1Char('.'));
    // 6 sliders, 12 bound boxes, 2 lists, 3 buttons, the 5 lists of the section
    verifyEveryControlNamedAndExplained(f.get(), PassiveWindowTexts::controls(), 28,
                                        {"Label18", "Label21", "Label39", "Label42", "Label33", "Label36"});
}

void TestPassiveWindow::toolTips_data()
{
    // A row quotes a part of the tool tip, so a tip may say more than the test shows. Numbers
    // inside the tip follow the separator: 0,16 bar in the first row, 0.16 bar in the second.
    addControlColumns("part");
    // clang-format off
    QTest::newRow("low pO2") << "," << "Label18"
                             << "Rot heißt: Warnung, unter 0,16 bar (Hypoxiegefahr) oder über 1,6 bar (Gefahr einer "
                                "Sauerstoffvergiftung), entschieden am ungerundeten Wert.";
    QTest::newRow("high pO2") << "." << "Label21"
                              << "Rot heißt: Warnung, unter 0.16 bar (Hypoxiegefahr) oder über 1.6 bar (Gefahr einer "
                                 "Sauerstoffvergiftung), entschieden am ungerundeten Wert.";
    QTest::newRow("Err") << "." << "Label39" << "„Err“ heißt: kein sinnvoller Wert";
    QTest::newRow("Err of a dosage") << "." << "Label36" << "„Err“ heißt: kein sinnvoller Wert (0 l/min oder weniger)";
    QTest::newRow("K") << "." << "Kquot_trackbar" << "K = Atemminutenvolumen (AMV) / O2-Verbrauch, ohne Einheit";
    // The dump slider shows 1/r, so a position of 10 means r = 0.1; the tip has to say so, since
    // the caption alone is easily read the other way round.
    QTest::newRow("dump ratio") << "," << "r_trackbar" << "10 heißt r = 0,1, ein Zehntel";
    QTest::newRow("K back to 25") << "." << "Tmax" << "setzt K auf 25 zurück";
    QTest::newRow("surface pressure") << "." << "pamb_box" << "Umgebungsdruck an der Oberfläche in bar";
    QTest::newRow("decimal bound") << "," << "overmi_l" << "Setzt die Untergrenze des Schiebereglers „min. O2 Verbrauch, l/min“. Eine Dezimalzahl";
    QTest::newRow("whole bound") << "." << "Tmin_h" << "Setzt die Obergrenze des Schiebereglers „min. Einsatztiefe, m“. Eine ganze Zahl";
    QTest::newRow("button") << "." << "Button1" << "Beendet das Programm.";
    // The ideal-gas figure is 4 l * (200 - 50) bar / 1.01325 bar = 592.2 l, shown as 592. The
    // real-gas result beside it is 587.
    QTest::newRow("usable gas: real, and the ideal gas beside it") << "," << "gas_usable"
        << "Als reales Gas gerechnet: mit dem Realgasfaktor Z des Gemischs aus Stickstoff und Sauerstoff nach den "
           "Referenz-Zustandsgleichungen beider Gase. Ein Wort statt einer Zahl sagt, warum sich nichts berechnen lässt. "
           "Als ideales Gas gerechnet wären es 592 l.";
    QTest::newRow("usable gas: free gas at 1.01325 bar") << "," << "gas_usable" << "in Litern freien Gases bei 1,01325 bar";
    QTest::newRow("minutes: the worst-case flow") << "." << "gas_minutes"
        << "bei der größeren der beiden effektiven Dosierungen des Rechners (dem ungünstigsten Fall), abgerundet.";
    QTest::newRow("need: red") << "." << "gas_needed" << "Rot heißt: Warnung, mehr als das nutzbare Dosiergas.";
    QTest::newRow("CNS: the higher pO2 of the two depths") << "," << "cns_value"
        << "beim höheren der beiden inspiratorischen pO2 des Rechners, aufgerundet. Rot heißt: Warnung, 80 % oder mehr, "
           "oder ein pO2 über 1,6 bar";
    // At the start's 1.3576 bar the formula gives (0.8576 / 0.5) to the power of 0.83 = 1.5648 for
    // each minute, 93.9 in 60 minutes, which otu_value shows as 94.
    QTest::newRow("OTU") << "," << "otu_value" << "Minuten mal ((pO2 − 0,5) / 0,5) hoch 0,83 über 0,5 bar";
    QTest::newRow("a list") << "," << "temperature_box" << "von -5 bis 45 °C";
    // clang-format on
}

void TestPassiveWindow::toolTips() { verifyToolTip<PassiveWindow>(); }

void TestPassiveWindow::sliderValuesInTheShownUnit_data()
{
    // After separator, steps and slider a row lists the text heard, then the value, its lower and
    // upper bound and the step as numbers. They are in the unit shown and not in positions:
    // overmin at 3, from 2 to 8, is 0.3, 0.2, 0.8 and 0.1.
    addSliderValueColumns();
    // clang-format off
    QTest::newRow("consumption") << "." << "" << "overmin" << "0.3 l/min" << 0.3 << 0.2 << 0.8 << 0.1;
    QTest::newRow("consumption, comma") << "," << "" << "overmin" << "0,3 l/min" << 0.3 << 0.2 << 0.8 << 0.1;
    QTest::newRow("after a key") << "," << "overmax press Right" << "overmax" << "2,1 l/min" << 2.1 << 0.8 << 3.0 << 0.1;
    QTest::newRow("depth") << "." << "" << "Tmax" << "30 m" << 30.0 << 10.0 << 60.0 << 1.0;
    // K has no unit, so the text heard is the bare number. The same holds for the dump ratio in
    // the next row.
    QTest::newRow("K") << "," << "" << "Kquot_trackbar" << "25" << 25.0 << 15.0 << 30.0 << 1.0;
    QTest::newRow("dump ratio") << "." << "r_trackbar press Left" << "r_trackbar" << "9" << 9.0 << 5.0 << 15.0 << 1.0;
    // clang-format on
}

void TestPassiveWindow::sliderValuesInTheShownUnit() { verifySliderValue<PassiveWindow>(); }

// A value set by a screen reader moves the slider the way a key does: clamped, and the results follow.
void TestPassiveWindow::screenReaderMovesASlider()
{
    auto f = startWindow(QLatin1Char('.'));
    // The change through the accessibility interface must be announced once, like a key press. The
    // count is read before the later values are set, so it belongs to the first one alone.
    QSignalSpy announced(f.get(), &forms::Form::modelChanged);
    QAccessibleValueInterface* value = accessible(slider(f, "overmin"))->valueInterface();
    // 0.5 l/min is position 5 of a slider that counts tenths; the interface speaks in the unit
    // shown.
    value->setCurrentValue(0.5);
    QCOMPARE(slider(f, "overmin")->position(), 5);
    QCOMPARE(f->model().vo2min, 0.5);
    QCOMPARE(label(f, "Label24")->caption(), QStringLiteral("0.5"));
    QCOMPARE(label(f, "Label33")->caption(), QStringLiteral("1.7")); // 3.4 l/min per l/min of O2 at 1 bar
    QCOMPARE(announced.size(), 1);
    value->setCurrentValue(5.0); // beyond the upper bound 0.8 l/min
    QCOMPARE(slider(f, "overmin")->position(), 8);
    QCOMPARE(label(f, "Label24")->caption(), QStringLiteral("0.8"));
    // Read as a number this text would become 0 in a QVariant, and clamped to the range that would
    // move the thumb to 2. That it stays at 8 shows that such a value is dropped, and no box is
    // raised for it either.
    value->setCurrentValue(QStringLiteral("keine Zahl"));
    QCOMPARE(slider(f, "overmin")->position(), 8);
    QCOMPARE(m_errors->texts(), QStringList{});
}

void TestPassiveWindow::resultDescriptions_data()
{
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("red");
    QTest::addColumn<QString>("description"); // empty: none of its own, so the tool tip is heard
    // clang-format off
    QTest::newRow("start: low pO2 red") << "." << QStringList{} << "Label18" << "0.15" << true
        << "Warnung: 0.15 bar liegt unter 0.16 bar, Hypoxiegefahr";
    QTest::newRow("start: low pO2 red, comma") << "," << QStringList{} << "Label18" << "0,15" << true
        << "Warnung: 0,15 bar liegt unter 0,16 bar, Hypoxiegefahr";
    // The pO2 at 30 m is 1.3576 bar, shown as 1.4. A pO2 within the limits gets words too, so the
    // absence of a warning can be heard.
    QTest::newRow("start: high pO2 normal") << "." << QStringList{} << "Label21" << "1.4" << false
        << "keine Warnung: zwischen 0.16 und 1.6 bar";
    QTest::newRow("start: O2 fraction") << "." << QStringList{} << "Label39" << "15.0" << false << "";
    // pamb 1, 45 %, K 25, dump slider 9: pio2max is the double nearest 1.6, which is red.
    QTest::newRow("on the upper limit: red") << "." << QStringList{"fo2dosi_box pick 45", "r_trackbar press Left"}
        << "Label21" << "1.6" << true
        << "Warnung: 1.6000000000000001 bar liegt über 1.6 bar, Gefahr einer Sauerstoffvergiftung";
    // At 1 bar s is 11/3, so the O2 fraction is 0.65 / (8/3) = 24.4 % and the pO2 0.24 bar: within
    // the limits, although the deep end of the same input is beyond them.
    QTest::newRow("on the upper limit: low pO2 normal") << "." << QStringList{"fo2dosi_box pick 45", "r_trackbar press Left"}
        << "Label18" << "0.24" << false << "keine Warnung: zwischen 0.16 und 1.6 bar";
    // EAN20, dump ratio 15, 0 to 20 m: hypoxic at the deep end as well.
    QTest::newRow("deep end hypoxic") << "," << QStringList{"fo2dosi_box pick 20", "r_trackbar press End", "Tmax press Home",
                                                                  "Tmax press PgUp", "Tmax press PgUp", "Tmax press PgUp",
                                                                  "Tmax press PgUp", "Tmax press PgUp"}
        << "Label21" << "0,1" << true << "Warnung: 0,1 bar liegt unter 0,16 bar, Hypoxiegefahr";
    // Pure O2 at 10 m: hyperoxic at the shallow end as well.
    QTest::newRow("shallow end hyperoxic") << "," << QStringList{"fo2dosi_box type 100", "Tmin press End"}
        << "Label18" << "2,00" << true << "Warnung: 2,00 bar liegt über 1,6 bar, Gefahr einer Sauerstoffvergiftung";
    // 5 % O2: every result that can read "Err" does; a pO2 that reads "Err" is red at either depth.
    QTest::newRow("Err, still red") << "." << QStringList{"fo2dosi_box pick 5"} << "Label18" << "Err" << true
        << "Warnung: kein sinnvoller pO2 für diese Eingaben";
    QTest::newRow("Err of the high pO2") << "." << QStringList{"fo2dosi_box pick 5"} << "Label21" << "Err" << true
        << "Warnung: kein sinnvoller pO2 für diese Eingaben";
    // An O2 fraction that reads "Err" gets words but no red: the colour belongs to the pO2 labels
    // beside it.
    QTest::newRow("Err of an O2 fraction") << "," << QStringList{"fo2dosi_box pick 5"} << "Label42" << "Err" << false
        << "kein sinnvoller Wert";
    // Back at 40 % the words of the "Err" have to be gone as well, not just the caption. The row
    // below checks the same for a label that goes back to another warning.
    QTest::newRow("Err gone") << "." << QStringList{"fo2dosi_box pick 5", "fo2dosi_box pick 40"} << "Label39" << "15.0"
        << false << "";
    QTest::newRow("Err gone from the low pO2") << "." << QStringList{"fo2dosi_box pick 5", "fo2dosi_box pick 40"}
        << "Label18" << "0.15" << true << "Warnung: 0.15 bar liegt unter 0.16 bar, Hypoxiegefahr";
    // The dosage-gas section says in words what its red and its words mean.
    QTest::newRow("need above the gas") << "." << QStringList{} << "gas_needed" << "1308" << true
        << "Warnung: mehr als das nutzbare Dosiergas (587 l)";
    // 30 min at 21.8 l/min need 654 l, and the 10 l cylinder holds 1468 l of usable gas at the
    // start's pressures.
    QTest::newRow("need within the gas") << "." << QStringList{"divetime_box pick 30", "cylinder_box pick 10"}
        << "gas_needed" << "654" << false << "keine Warnung: nicht mehr als das nutzbare Dosiergas";
    // 60 of the 150 minutes allowed at this pO2 are 40 %.
    QTest::newRow("CNS below 80 %") << "." << QStringList{} << "cns_value" << "40" << false
        << "keine Warnung: unter 80 % der CNS-Grenze";
    // 120 of 150 minutes are exactly 80 %: the limit itself is already red.
    QTest::newRow("CNS from 80 %") << "." << QStringList{"divetime_box pick 120"} << "cns_value" << "80" << true
        << "Warnung: 80 % oder mehr der CNS-Grenze";
    // 50 % O2 at 60 m gives 3.3 bar. The table has no limit for that, so words take the place of
    // the percentage.
    QTest::newRow("CNS above the table") << "," << QStringList{"fo2dosi_box pick 50", "Tmax press End"} << "cns_value"
        << "pO2 über 1,6 bar" << true
        << "Warnung: pO2 über 1,6 bar, Gefahr einer Sauerstoffvergiftung; die CNS-Tabelle kennt dafür keine Grenze";
    // Equal pressures are enough for the warning: the reserve has to lie below the fill, not at
    // it. The reserve is lowered to 20 first, so that both stand at 20 bar.
    QTest::newRow("usable gas not computable") << "," << QStringList{"reserve_box pick 20", "fill_box type 20"}
        << "gas_usable" << "Reserve ≥ Fülldruck" << true
        << "Warnung: kein nutzbares Dosiergas – der Reservedruck liegt nicht unter dem Fülldruck";
    // The fill of 40 bar lies below the reserve of 50. The need can still be computed and keeps
    // its number; it is the missing supply that makes it red.
    QTest::newRow("need without usable gas") << "," << QStringList{"fill_box type 40"}
        << "gas_needed" << "1308" << true
        << "Warnung: kein nutzbares Dosiergas für diesen Bedarf – der Reservedruck liegt nicht unter dem Fülldruck";
    QTest::newRow("gas outside the model's range") << "," << QStringList{"fill_box type 301"}
        << "gas_minutes" << "außerhalb" << true
        << "Warnung: kein nutzbares Dosiergas – eine Eingabe liegt außerhalb des Rechenbereichs (Drücke 0 bis 300 bar, "
           "Gastemperatur -5 bis 45 °C, Volumen, Reserve und Tauchzeit nicht negativ)";
    // The lower bound has to go to 0 first, so that Home can take the maximum consumption there.
    // The dosage is then 0 l/min and reads "Err", and without a flow there is no need to state.
    // That is no warning, so the label is not red.
    QTest::newRow("a dosage that reads Err") << "," << QStringList{"overma_l type 0", "overmax press Home"}
        << "gas_needed" << "keine Dosierung" << false
        << "nicht berechenbar: keine reale Dosierung (eine Dosierung über 0 l/min mit 0 bis 100 % O2)";
    // clang-format on
}

void TestPassiveWindow::resultDescriptions()
{
    QFETCH(QString, separator);
    QFETCH(QStringList, steps);
    QFETCH(QString, result);
    QFETCH(QString, caption);
    QFETCH(bool, red);
    QFETCH(QString, description);
    auto f = startWindow(separator.at(0));
    for (const QString& step : steps)
        perform(f.get(), step);
    auto* shown = f->findChild<Label*>(result);
    QVERIFY(shown);
    QCOMPARE(shown->caption(), caption);
    // The colour as painted, at the label's right edge (its text starts at the left).
    const QColor painted = shown->grab().toImage().pixelColor(shown->width() - 1, 0);
    QCOMPARE(painted == forms::clRed, red);
    QCOMPARE(heardDescription(shown), description.isEmpty() ? shown->toolTip() : description);
    if (red) { // the tool tip says it in words too, as it shows when the pointer rests on the result
        QVERIFY2(forms::shownToolTip(*shown).endsWith(QStringLiteral("\n\n") + description),
                 qPrintable(forms::shownToolTip(*shown)));
        // A help event at a point just inside the label stands in for the pointer resting there.
        QHelpEvent rest(QEvent::ToolTip, QPoint(2, 2), shown->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(shown, &rest);
        // The tool tip may appear a moment after the event, so the comparison is repeated until it
        // holds or the time runs out. Hiding the tip afterwards keeps it out of the next row.
        QTRY_COMPARE(QToolTip::text(), forms::shownToolTip(*shown));
        QToolTip::hideText();
    }
    // The name heard has to end in the caption on screen, so that a new result cannot leave an old
    // number in the name.
    QVERIFY(heardName(shown).endsWith(QStringLiteral(": ") + caption));
    QCOMPARE(m_errors->texts(), QStringList{});
}

void TestPassiveWindow::dosageSupply_data()
{
    QTest::addColumn<QString>("separator");
    // After the steps come usable gas, minutes, need, CNS and OTU; a true marks a red result. The
    // first two are rounded down (587.25 to 587, 26.9 to 26), the other three up (a CNS of 13.3 to
    // 14), so a rounded figure does not promise more than was computed.
    addDosageSupplyColumns();

    // At the start: 4 l of EAN40 from 200 to 50 bar at 15 °C are 587.25 l (the real-gas reference of
    // tst_dosagesupply); the worst-case flow is 21.8 l/min and the pO2 at 30 m 1.3576 bar, whose CNS
    // limit is the 1.4 bar row's 150 min; OTU per minute (1.3576 / 0.5 - 1)^0.83 = 1.564837.
    // clang-format off
    QTest::newRow("start values") << "," << QStringList{}
        << SupplyShown{"587"} << SupplyShown{"26"} << SupplyShown{"1308", true} << SupplyShown{"40", false} << "94";
    QTest::newRow("a short dive: the gas lasts") << "," << QStringList{"divetime_box pick 30"}
        << SupplyShown{"587"} << SupplyShown{"26"} << SupplyShown{"654", true} << SupplyShown{"20", false} << "47";
    // 20 * 21.8 = 436 l, less than the 587 l at hand and so not red. 20 of 150 minutes are 13.3 %,
    // shown as 14, and 31.3 OTU are shown as 32.
    QTest::newRow("20 min: need below the gas") << "," << QStringList{"divetime_box type 20"}
        << SupplyShown{"587"} << SupplyShown{"26"} << SupplyShown{"436", false} << SupplyShown{"14", false} << "32";
    // 45.5 * 21.8 = 991.9 l, shown as 992. The dive time need not be a whole number, nor one of
    // the list's entries.
    QTest::newRow("a typed decimal dive time") << "," << QStringList{"divetime_box type 45,5"}
        << SupplyShown{"587"} << SupplyShown{"26"} << SupplyShown{"992", true} << SupplyShown{"31", false} << "72";
    QTest::newRow("a typed decimal dive time, point") << "." << QStringList{"divetime_box type 45.5"}
        << SupplyShown{"587"} << SupplyShown{"26"} << SupplyShown{"992", true} << SupplyShown{"31", false} << "72";
    // 10 l from 232 to 50 bar: 1741.04 l, 79.86 min at 21.8 l/min.
    QTest::newRow("a bigger cylinder") << "," << QStringList{"cylinder_box pick 10", "fill_box pick 232"}
        << SupplyShown{"1741"} << SupplyShown{"79"} << SupplyShown{"1308", false} << SupplyShown{"40", false} << "94";
    // No usable gas is a shortfall, whatever the need: red, and a warning in words.
    QTest::newRow("reserve = fill") << "," << QStringList{"reserve_box type 200"}
        << SupplyShown{"Reserve ≥ Fülldruck", true} << SupplyShown{"Reserve ≥ Fülldruck", true} << SupplyShown{"1308", true} << SupplyShown{"40", false} << "94";
    // CNS and OTU depend on the pO2 and the time, not on the cylinder, so they keep 40 and 94
    // while the supply cannot be computed.
    QTest::newRow("reserve above the fill") << "," << QStringList{"fill_box type 40"}
        << SupplyShown{"Reserve ≥ Fülldruck", true} << SupplyShown{"Reserve ≥ Fülldruck", true} << SupplyShown{"1308", true} << SupplyShown{"40", false} << "94";
    QTest::newRow("reserve above the fill, a short dive") << "," << QStringList{"fill_box type 40", "divetime_box type 1"}
        << SupplyShown{"Reserve ≥ Fülldruck", true} << SupplyShown{"Reserve ≥ Fülldruck", true} << SupplyShown{"22", true} << SupplyShown{"1", false} << "2";
    // The model's range ends at 45 °C, one degree below. What follows from the gas law turns into
    // a word; need, CNS and OTU stay numbers.
    QTest::newRow("warmer than the model's range") << "," << QStringList{"temperature_box type 46"}
        << SupplyShown{"außerhalb", true} << SupplyShown{"außerhalb", true} << SupplyShown{"1308", true} << SupplyShown{"40", false} << "94";
    QTest::newRow("a fill above 300 bar") << "," << QStringList{"fill_box type 301"}
        << SupplyShown{"außerhalb", true} << SupplyShown{"außerhalb", true} << SupplyShown{"1308", true} << SupplyShown{"40", false} << "94";
    // Typed key by key, "-" alone is refused with the error box first.
    QTest::newRow("a negative dive time") << "," << QStringList{"divetime_box type -5"}
        << SupplyShown{"587"} << SupplyShown{"26"} << SupplyShown{"außerhalb", false} << SupplyShown{"außerhalb", false} << "außerhalb";
    // A maximum consumption of 0 l/min: the effective dosage there is 0, "Err" in the window: no flow
    // to count the supply with, however large the other dosage. The pO2 does not depend on it.
    QTest::newRow("a dosage that reads Err") << "," << QStringList{"overma_l type 0", "overmax press Home"}
        << SupplyShown{"587"} << SupplyShown{"keine Dosierung"} << SupplyShown{"keine Dosierung", false} << SupplyShown{"40", false} << "94";
    // Differs from the row above in the minimum consumption, which is 0 here as well. The outcome
    // is the same, because one missing dosage is already enough.
    QTest::newRow("both dosages read Err") << "," << QStringList{"overma_l type 0", "overmax press Home", "overmi_l type 0", "overmin press Home"}
        << SupplyShown{"587"} << SupplyShown{"keine Dosierung"} << SupplyShown{"keine Dosierung", false} << SupplyShown{"40", false} << "94";
    // The worst case is the larger dosage and the higher pO2 of the two ends. At 100 m minimum depth
    // with 3.0 l/min: 85.2 l/min there (0.9 + 25 * 11 * 0.1 = 28.4 per l/min) against 21.8 at 30 m;
    // 587.25 / 85.2 = 6.9 min, 85.2 * 60 = 5112 l. The pO2 at 100 m: 11 * 10.36 / 27.4 = 4.159 bar,
    // above the table; OTU 60 (4.159124 / 0.5 - 1)^0.83 = 313.05.
    QTest::newRow("the larger dosage and pO2 at the minimum depth") << "," << QStringList{"Tmin_h type 100", "Tmin press End", "overmi_h type 3", "overmin press End"}
        << SupplyShown{"587"} << SupplyShown{"6"} << SupplyShown{"5112", true} << SupplyShown{"pO2 über 1,6 bar", true} << "314";
    // More than 100 % O2 is no gas, so here all five results turn into words, those for pO2 and
    // time included.
    QTest::newRow("a gas above 100 % O2") << "," << QStringList{"fo2dosi_box type 101"}
        << SupplyShown{"keine Dosierung"} << SupplyShown{"keine Dosierung"} << SupplyShown{"keine Dosierung", false}
        << SupplyShown{"keine Dosierung", false} << "keine Dosierung";
    // 5 % O2: the pO2 at the maximum depth reads "Err"; 558.48 l of the lean gas, 25.6 min.
    QTest::newRow("pO2 Err") << "," << QStringList{"fo2dosi_box pick 5"}
        << SupplyShown{"558"} << SupplyShown{"25"} << SupplyShown{"1308", true} << SupplyShown{"kein pO2", false} << "kein pO2";
    // 45 %, 1/r = 9: the pO2 at 30 m is the double nearest 1.6, which lies above 1.6 bar, red in the
    // window: above the table here too, also for a short dive. 24 l/min, 591.55 l; OTU per minute
    // 2.2^0.83 = 1.924025.
    QTest::newRow("pO2 the double above 1.6 bar") << "," << QStringList{"fo2dosi_box pick 45", "r_trackbar press Left"}
        << SupplyShown{"591"} << SupplyShown{"24"} << SupplyShown{"1440", true} << SupplyShown{"pO2 über 1,6 bar", true} << "116";
    // 30 minutes would be a small share of a limit, but above the table there is none to count
    // against, so the words and the red stay. 30 * 24 = 720 l, and 57.7 OTU are shown as 58.
    QTest::newRow("pO2 the double above 1.6 bar, 30 min") << "," << QStringList{"fo2dosi_box pick 45", "r_trackbar press Left", "divetime_box pick 30"}
        << SupplyShown{"591"} << SupplyShown{"24"} << SupplyShown{"720", true} << SupplyShown{"pO2 über 1,6 bar", true} << "58";
    // At the start's 1.3576 bar (150 min): 120 min are 80 %, 117 min 78 %.
    QTest::newRow("CNS 80 %: red") << "," << QStringList{"divetime_box type 120"}
        << SupplyShown{"587"} << SupplyShown{"26"} << SupplyShown{"2616", true} << SupplyShown{"80", true} << "188";
    // 117 / 150 = 78 %, just below the red. 117 * 21.8 = 2550.6 l is shown as 2551.
    QTest::newRow("CNS 78 %: not red") << "," << QStringList{"divetime_box type 117"}
        << SupplyShown{"587"} << SupplyShown{"26"} << SupplyShown{"2551", true} << SupplyShown{"78", false} << "184";
    // 50 % at 60 m: pO2 3.2989 bar, above the table; OTU 60 (3.2989 / 0.5 - 1)^0.83 = 250.6;
    // 595.91 l at 36.8 l/min.
    QTest::newRow("pO2 above 1.6 bar") << "," << QStringList{"fo2dosi_box pick 50", "Tmax press End"}
        << SupplyShown{"595"} << SupplyShown{"16"} << SupplyShown{"2208", true} << SupplyShown{"pO2 über 1,6 bar", true} << "251";
    // 21 % at 10 m: pO2 0.0976 bar, below 0.6 (no CNS) and 0.5 bar (no OTU); 571.37 l at 11.8 l/min.
    QTest::newRow("pO2 below 0.5 bar") << "," << QStringList{"fo2dosi_box type 21", "Tmax press Home"}
        << SupplyShown{"571"} << SupplyShown{"48"} << SupplyShown{"708", true} << SupplyShown{"0", false} << "0";
    // clang-format on
}

void TestPassiveWindow::dosageSupply()
{
    QFETCH(QString, separator);
    auto f = startWindow(separator.at(0));
    verifyDosageSupply(f.get(), *m_errors);
    // A comparison that fails inside verifyDosageSupply() returns from that function alone.
    // Without this check the test would go on with a window already found wrong and report
    // follow-up failures.
    if (QTest::currentTestFailed())
        return;
    // A number has its unit right beside it; a word stands alone.
    for (const char* name : {"gas_usable", "gas_minutes", "gas_needed", "cns_value", "otu_value"}) {
        Label* result = label(f, name);
        auto* unit = f->findChild<Label*>(QString::fromLatin1(name) + QStringLiteral("_unit"));
        QVERIFY(unit);
        // The words that stand in for a result start with a letter, as in "pO2 über 1,6 bar", so
        // the first character tells them from a number.
        const bool number = result->caption().at(0).isDigit();
        // A unit whose caption is empty stays hidden beside a number too.
        QCOMPARE(unit->isVisibleTo(f.get()), number && !unit->caption().isEmpty());
        if (number)
            QVERIFY2(unit->x() > result->x() + result->width() - 1, name);
    }
}

void TestPassiveWindow::dosageSupplyRefusesTextThatIsNoNumber()
{
    auto f = startWindow(QLatin1Char(','));
    typeInto(list(f, "cylinder_box")->lineEdit(), "10");
    // 10 l hold 10/4 of the start's 587.25 l, which is 1468.1 l.
    QCOMPARE(label(f, "gas_usable")->caption(), QStringLiteral("1468"));
    typeInto(list(f, "cylinder_box")->lineEdit(), "1.5"); // "1" computes, "1." and "1.5" fail
    // The section's messages start with the caption of their list; those of the calculator's own
    // lists do not, as listTextThatDoesNotConvert() shows.
    QCOMPARE(m_errors->texts(), (QStringList{"Flaschenvolumen: '1.' ist kein gültiger Gleitkommawert.",
                                             "Flaschenvolumen: '1.5' ist kein gültiger Gleitkommawert."}));
    // What the volume feeds says that its list holds no number; what it does not feed stays.
    QCOMPARE(label(f, "gas_usable")->caption(), QStringLiteral("Flaschenvolumen: keine Zahl"));
    QCOMPARE(label(f, "gas_usable")->accessibleDescription(),
             QStringLiteral("nicht berechenbar: '1.5' in Flaschenvolumen ist keine Zahl"));
    QCOMPARE(label(f, "gas_minutes")->caption(), QStringLiteral("Flaschenvolumen: keine Zahl"));
    QCOMPARE(label(f, "gas_needed")->caption(), QStringLiteral("Flaschenvolumen: keine Zahl"));
    // A need that cannot be computed is not a warning, so the label must not be red, although the
    // start's need of 1308 l was.
    QCOMPARE(paintedBackground(label(f, "gas_needed")) == forms::clRed, false);
    QCOMPARE(label(f, "cns_value")->caption(), QStringLiteral("40"));
    // The calculator is not held up by the section's list: a slider step computes, without a box.
    m_errors->clear();
    QTest::keyClick(slider(f, "Tmax"), Qt::Key_Right);
    QCOMPARE(m_errors->texts(), QStringList{});
    QCOMPARE(f->model().tmax, 31.0);
    // The pressure at depth is the surface pressure plus 1 bar for every 10 m: 1 + 31 / 10 = 4.1
    // bar.
    QCOMPARE(f->model().pmax, 4.1);
    QCOMPARE(label(f, "Label21")->isNotCurrent(), false);
    typeInto(list(f, "cylinder_box")->lineEdit(), "1,5");
    QCOMPARE(m_errors->texts(), QStringList{});
    // 1.5 l hold 1.5/4 of 587.25 l, which is 220.2 l. The list recovers as soon as its text is a
    // number again, and the "1," on the way raised no box.
    QCOMPARE(label(f, "gas_usable")->caption(), QStringLiteral("220"));
}

// The section sits below what was there, which keeps its place; the window is that much taller.
void TestPassiveWindow::dosageSupplyBelowTheCalculator()
{
    auto f = startWindow(QLatin1Char('.'));
    QCOMPARE(f->findChild<QWidget*>("ClientArea")->size(), QSize(735, 625));
    // The section ends at 467 + 150 = 617, eight pixels above the lower edge of the client area at
    // 625.
    QCOMPARE(f->findChild<QWidget*>("DosageSupply")->geometry(), QRect(8, 467, 673, 150));
    QCOMPARE(label(f, "Label44")->pos(), QPoint(408, 448));
    // The list's geometry counts from the top of the section, so the section's own y of 467 is
    // added before the comparison with the height of the client area.
    QCOMPARE(f->findChild<forms::ComboBox*>("divetime_box")->geometry().bottom() + 467 < 625, true);
    const QList<std::pair<const char*, QString>> captions = {{"cylinder_box_caption", "Flaschenvolumen"},
                                                             {"fill_box_caption", "Fülldruck"},
                                                             {"reserve_box_caption", "Reserve"},
                                                             {"temperature_box_caption", "Gastemperatur"},
                                                             {"divetime_box_caption", "geplante Tauchzeit"},
                                                             {"supply_title", "Dosiergasvorrat und Tauchzeit"}};
    for (const auto& [name, caption] : captions)
        QCOMPARE(label(f, name)->caption(), caption);
    const QList<std::pair<const char*, QStringList>> entries = {
        {"cylinder_box", {"2", "3", "4", "5", "7", "10", "12", "15"}},
        {"fill_box", {"200", "232", "300"}},
        {"reserve_box", {"20", "30", "40", "50"}},
        {"temperature_box", {"4", "10", "15", "20", "25", "30"}},
        {"divetime_box", {"30", "45", "60", "75", "90", "120"}}};
    // In the order of entries, since the loop below pairs the two lists by index.
    const QStringList starts = {"4", "200", "50", "15", "60"};
    for (int i = 0; i < entries.size(); ++i) {
        forms::ComboBox* box = list(f, entries[i].first);
        QStringList items;
        for (int j = 0; j < box->count(); ++j)
            items << box->itemText(j);
        QCOMPARE(items, entries[i].second);
        QCOMPARE(box->text(), starts[i]);
    }
    // Tab goes on from the last control of the calculator through the five lists.
    QWidget* w = button(f, "Diagramm");
    QStringList order;
    for (int i = 0; i < 5; ++i) {
        // The walk starts on the button itself, which is not to be listed, so w moves on before
        // anything is skipped. keyboardFocusAndTabOrder() starts on a control that counts and
        // moves on afterwards.
        w = w->nextInFocusChain();
        while (w->focusPolicy() == Qt::NoFocus || w->focusProxy())
            w = w->nextInFocusChain();
        order << w->objectName();
    }
    QCOMPARE(order, (QStringList{"cylinder_box", "fill_box", "reserve_box", "temperature_box", "divetime_box"}));
}

namespace {

// The calculator's own six results, shared by staleResults() and
// failedRecomputeMarksResultsNotCurrent(). The results of the dosage-gas section come from
// supplyResultNames().
const QList<const char*> kResults = {"Label18", "Label21", "Label39", "Label42", "Label33", "Label36"};

} // namespace

void TestPassiveWindow::staleResults_data()
{
    // A row types a text that is no number into a list and then moves other controls. It is true
    // for pamb_box and fo2dosi_box, which feed the calculator, together with the reason its
    // results have to give. It is false for the lists of the section, which do not hold up the
    // calculator, so there is no reason to give.
    addStaleResultColumns();
    // clang-format off
    QTest::newRow("Umgebungsdruck '0.9' under a comma, a maximum depth step")
        << "," << QStringList{} << "pamb_box" << "0.9" << QStringList{"Tmax press Right"} << true
        << "'0.9' in Umgebungsdruck ist keine Zahl";
    QTest::newRow("Umgebungsdruck '0,9' under a point, dump ratio and minimum depth")
        << "." << QStringList{} << "pamb_box" << "0,9" << QStringList{"r_trackbar press Left", "Tmin press Right"} << true
        << "'0,9' in Umgebungsdruck ist keine Zahl";
    // A number with its unit behind it is refused as a whole; the 45 is not picked out of the
    // text.
    QTest::newRow("%O2 '45 %', K") << "." << QStringList{} << "fo2dosi_box" << "45 %" << QStringList{"Kquot_trackbar press Left"}
        << true << "'45 %' in %O2 im Dosiergas ist keine Zahl";
    QTest::newRow("%O2 emptied, maximum consumption") << "," << QStringList{} << "fo2dosi_box" << ""
        << QStringList{"overmax press Left"} << true << "'' in %O2 im Dosiergas ist keine Zahl";
    QTest::newRow("Flaschenvolumen '4,5' under a point, 45 %, 1/r 9, deepest")
        << "." << QStringList{} << "cylinder_box" << "4,5" << QStringList{"fo2dosi_box pick 45", "r_trackbar press Left", "Tmax press End"}
        << false << "";
    QTest::newRow("Fülldruck '232 bar', deepest") << "," << QStringList{} << "fill_box" << "232 bar" << QStringList{"Tmax press End"}
        << false << "";
    // The second character is the letter O, not a zero, a typo that is hard to see in the box.
    QTest::newRow("Reserve '5O', least consumption") << "." << QStringList{} << "reserve_box" << "5O"
        << QStringList{"overmax press Home"} << false << "";
    QTest::newRow("Gastemperatur '-', minimum depth") << "," << QStringList{} << "temperature_box" << "-" << QStringList{"Tmin press End"}
        << false << "";
    QTest::newRow("Tauchzeit '60 min', deepest") << "." << QStringList{} << "divetime_box" << "60 min" << QStringList{"Tmax press End"}
        << false << "";
    QTest::newRow("Tauchzeit emptied, K and surface pressure") << "," << QStringList{} << "divetime_box" << ""
        << QStringList{"Kquot_trackbar press Right", "pamb_box pick 0,8"} << false << "";
    // Results red before the text that is no number are not current after it: greyed, not red.
    QTest::newRow("Umgebungsdruck 'x' after a red pO2, minimum depth")
        << "." << QStringList{"fo2dosi_box pick 50", "Tmax press End"} << "pamb_box" << "x"
        << QStringList{"Tmin press Right"} << true << "'x' in Umgebungsdruck ist keine Zahl";
    QTest::newRow("Tauchzeit 'x' after a red pO2 and CNS, maximum depth")
        << "." << QStringList{"fo2dosi_box pick 50", "Tmax press End"} << "divetime_box" << "x"
        << QStringList{"Tmax press Left"} << false << "";
    // clang-format on
}

void TestPassiveWindow::staleResults() { verifyStaleResults<PassiveWindow>(*m_errors, kResults, {"po2", "o2"}); }

void TestPassiveWindow::oneBoxPerKeystroke_data()
{
    // The last column has one entry for each key, in the order typed: the message that key raises,
    // or an empty string where no box may appear.
    addKeystrokeBoxColumns();
    const QString x = QStringLiteral("'%1' ist kein gültiger Gleitkommawert.");
    // Builds the message of a list in the section: its caption and a colon in front of the
    // sentence that the calculator's lists use alone.
    const auto named = [&x](const char* caption, const char* text) {
        return QString::fromUtf8(caption) + QStringLiteral(": ") + x.arg(QString::fromUtf8(text));
    };
    // clang-format off
    QTest::newRow("Flaschenvolumen '4,5'") << QStringList{} << "cylinder_box" << "4,5"
        << QStringList{"", named("Flaschenvolumen", "4,"), named("Flaschenvolumen", "4,5")};
    // A trailing blank reads as the number before it.
    QTest::newRow("Tauchzeit '60 min'") << QStringList{} << "divetime_box" << "60 min"
        << QStringList{"", "", "", named("geplante Tauchzeit", "60 m"),
                       named("geplante Tauchzeit", "60 mi"), named("geplante Tauchzeit", "60 min")};
    // A section list while the calculator's own list holds no number: the section's box alone.
    QTest::newRow("Reserve 'x' while Umgebungsdruck holds '1,0'") << QStringList{"pamb_box type 1,0"}
        << "reserve_box" << "x" << QStringList{named("Reserve", "x")};
    // 5 is a good temperature. The bad "1,0" in the pressure list was reported when it was typed,
    // and a key in the section must not report it again.
    QTest::newRow("Gastemperatur '5' while Umgebungsdruck holds '1,0'") << QStringList{"pamb_box type 1,0"}
        << "temperature_box" << "5" << QStringList{""};
    // The calculator's own list while a section list holds no number: its box alone, as before.
    QTest::newRow("Umgebungsdruck '0,9' while Fülldruck holds 'x'") << QStringList{"fill_box type x"}
        << "pamb_box" << "0,9" << QStringList{"", x.arg("0,"), x.arg("0,9")};
    // clang-format on
}

void TestPassiveWindow::oneBoxPerKeystroke() { verifyOneBoxPerKeystroke<PassiveWindow>(*m_errors); }

// A typo in a section list holds up none of the calculator's results: at 45 % O2, 1/r 9 and 50 m
// the pO2 there is 2.5 bar, red, and said as a warning.
void TestPassiveWindow::sectionTypoHoldsUpNothing()
{
    auto f = startWindow(QLatin1Char('.'));
    typeInto(list(f, "cylinder_box")->lineEdit(), "4,5");
    QCOMPARE(m_errors->texts(), (QStringList{"Flaschenvolumen: '4,' ist kein gültiger Gleitkommawert.",
                                             "Flaschenvolumen: '4,5' ist kein gültiger Gleitkommawert."}));
    m_errors->clear();
    pick(list(f, "fo2dosi_box"), "45");
    press(slider(f, "r_trackbar"), Qt::Key_Left);
    // 20 steps from 30 give 50 m, so p is 6 bar. With r = 1/9, s = 1 + 149/9 = 17.56, and (17.56 *
    // 0.45 - 1) / 16.56 * 6 = 2.5 bar.
    press(slider(f, "Tmax"), Qt::Key_Right, 20);
    QCOMPARE(m_errors->texts(), QStringList{});
    QCOMPARE(label(f, "Label7")->caption(), QStringLiteral("50"));
    const ResultLook po2 = lookOf(f.get(), "Label21");
    QCOMPARE(po2.text, QStringLiteral("2.5"));
    QVERIFY(po2.red && !po2.notCurrent);
    QVERIFY2(po2.heard.startsWith(QStringLiteral("Warnung")), qPrintable(po2.heard));
    // The section goes on naming its own list as the trouble while the calculator computes beside
    // it.
    QCOMPARE(label(f, "gas_usable")->caption(), QStringLiteral("Flaschenvolumen: keine Zahl"));
}

void TestPassiveWindow::failedRecomputeMarksResultsNotCurrent_data()
{
    // "before" brings the failure within reach, "failing" sets it off, "box" is the message
    // expected last, and "recovering" is a step after which the computation succeeds again.
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QString>("failing");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("recovering");
    // clang-format off
    QTest::newRow("K of 1") << QStringList{"kquot_trackbar_l type 1"} << "Kquot_trackbar press Home"
        << "Gleitkommadivision durch Null." << "Kquot_trackbar press Right";
    // One step to the right of 0 gives r = 1 / 1, which is enough to recover.
    QTest::newRow("dump slider at 0") << QStringList{"r_trackbar_l type 0"} << "r_trackbar press Home"
        << "Gleitkommadivision durch Null." << "r_trackbar press Right";
    // r * K * p would be 0.1 * 25 * 1e308 = 2.5e308, more than the largest double, about 1.8e308.
    QTest::newRow("surface pressure of 1e308") << QStringList{} << "pamb_box type 1e308" << "Gleitkommaüberlauf."
        << "pamb_box pick 1";
    // clang-format on
}

// A recompute that fails from a math error leaves results that belong to no input on screen: they
// say so, greyed, neither red nor black, until the next recompute that succeeds.
void TestPassiveWindow::failedRecomputeMarksResultsNotCurrent()
{
    QFETCH(QStringList, before);
    QFETCH(QString, failing);
    QFETCH(QString, box);
    QFETCH(QString, recovering);
    auto f = startWindow(QLatin1Char('.'));
    for (const QString& step : before)
        perform(f.get(), step);
    m_errors->clear();
    perform(f.get(), failing);
    QVERIFY(!m_errors->texts().isEmpty());
    // The last box is compared, since a step may raise others on the way: 1e308 is typed key by
    // key and passes through "1e", which is no number yet.
    QCOMPARE(m_errors->texts().last(), box);
    QString words = box;
    // The description quotes the message without its full stop, so the last character is cut off
    // before the comparison.
    words.chop(1);
    words = QStringLiteral("nicht aktuell: ") + words;
    QList<const char*> all = kResults;
    // The section's results are added to a copy of the calculator's six: a failed computation
    // makes both kinds not current, unlike a typo in one of the section's lists.
    all << supplyResultNames();
    for (const char* name : all) {
        const ResultLook look = lookOf(f.get(), name);
        QVERIFY2(look.notCurrent && !look.red && !look.black && look.heard.startsWith(words)
                     && look.toolTip.contains(words),
                 qPrintable(QStringLiteral("%1: %2").arg(name, lookText(look))));
    }
    m_errors->clear();
    perform(f.get(), recovering);
    QCOMPARE(m_errors->texts(), QStringList{});
    for (const char* name : all) {
        // Looked up again after the recovering step, since a look taken earlier describes the
        // label as it was then. The words have to be gone along with the grey.
        const ResultLook look = lookOf(f.get(), name);
        QVERIFY2(!look.notCurrent && !look.heard.contains(QStringLiteral("nicht aktuell")),
                 qPrintable(QStringLiteral("%1: %2").arg(name, lookText(look))));
    }
}

void TestPassiveWindow::typedSliderValue_data()
{
    // A row reads: separator, steps before, slider, its value label, how the edit is opened, the
    // text it opens with, the text typed, the key that ends it, the position afterwards and the
    // boxes.
    addTypedSliderValueColumns();
    const QStringList none;
    const QString k = "Kquot_trackbar", r = "r_trackbar", low = "overmin", high = "overmax", maxDepth = "Tmax";
    const QString outsideK = "K (=AMV/O2verb): '%1' liegt außerhalb der Grenzen des Reglers, 15 bis 30.";
    const QString notWholeK = "K (=AMV/O2verb): '%1' ist keine ganze Zahl; der Regler geht in ganzen Schritten.";
    // %1 takes the text as it was typed. The bounds are placeholders as well, because they are
    // decimals written with the row's separator and because one row changes the upper one; K's
    // bounds stay 15 and 30 and stand in the wording itself.
    const QString outsideLow = "min. O2 Verbrauch, l/min: '%1' liegt außerhalb der Grenzen des Reglers, %2 bis %3.";
    const QString offStepLow =
        "min. O2 Verbrauch, l/min: '%1' liegt nicht auf einem Schritt des Reglers, der in Zehnteln geht.";
    // clang-format off
    // K: whole steps, 15 to 30, at 25.
    QTest::newRow("K typed, Enter") << "," << none << k << "Label11" << "double-click" << "25" << "18" << "Enter" << 18 << none;
    QTest::newRow("K typed, Return") << "." << none << k << "Label11" << "double-click" << "25" << "29" << "Return" << 29 << none;
    // The value counts and not the spelling: 18,0 is the whole number 18, and the 2e1 of the next
    // row is 20.
    QTest::newRow("K with a zero decimal") << "," << none << k << "Label11" << "double-click" << "25" << "18,0" << "Return" << 18 << none;
    QTest::newRow("K as an exponent") << "." << none << k << "Label11" << "double-click" << "25" << "2e1" << "Return" << 20 << none;
    // The bounds themselves are allowed, here the lower and in the next row the upper one.
    QTest::newRow("K at its lower bound") << "," << none << k << "Label11" << "F2" << "25" << "15" << "Return" << 15 << none;
    QTest::newRow("K at its upper bound") << "," << none << k << "Label11" << "F2" << "25" << "30" << "Return" << 30 << none;
    QTest::newRow("K where it is") << "," << none << k << "Label11" << "F2" << "25" << "25" << "Return" << 25 << none;
    QTest::newRow("K after a key step") << "," << QStringList{"Kquot_trackbar press Left"} << k << "Label11" << "F2" << "24" << "27" << "Return" << 27 << none;
    QTest::newRow("K below its bounds") << "," << none << k << "Label11" << "double-click" << "25" << "14" << "Return" << 25 << QStringList{outsideK.arg("14")};
    QTest::newRow("K above its bounds") << "," << none << k << "Label11" << "F2" << "25" << "31" << "Return" << 25 << QStringList{outsideK.arg("31")};
    // 14,9 is both below 15 and no whole number. The message about the bounds takes precedence.
    QTest::newRow("K just below its bounds") << "," << none << k << "Label11" << "F2" << "25" << "14,9" << "Return" << 25 << QStringList{outsideK.arg("14,9")};
    QTest::newRow("K negative") << "." << none << k << "Label11" << "F2" << "25" << "-20" << "Return" << 25 << QStringList{outsideK.arg("-20")};
    QTest::newRow("K off its steps") << "," << none << k << "Label11" << "double-click" << "25" << "25,5" << "Return" << 25 << QStringList{notWholeK.arg("25,5")};
    // 25 + 1e-18 is 25 as a double, not in extended precision: off the steps.
    QTest::newRow("K a hair above a step") << "." << none << k << "Label11" << "F2" << "25" << "25.000000000000000001" << "Return" << 25 << QStringList{notWholeK.arg("25.000000000000000001")};
    // A point is no decimal sign under a comma setting, so the text is refused although 18 would
    // fit the range.
    QTest::newRow("K with the other separator") << "," << none << k << "Label11" << "F2" << "25" << "18.0" << "Return" << 25 << QStringList{"K (=AMV/O2verb): '18.0' ist kein gültiger Gleitkommawert."};
    QTest::newRow("K empty") << "," << none << k << "Label11" << "F2" << "25" << "" << "Return" << 25 << QStringList{"K (=AMV/O2verb): '' ist kein gültiger Gleitkommawert."};
    QTest::newRow("K with a unit") << "," << none << k << "Label11" << "F2" << "25" << "20 K" << "Return" << 25 << QStringList{"K (=AMV/O2verb): '20 K' ist kein gültiger Gleitkommawert."};
    // The same text that Enter accepts in the first row is dropped by Escape, without a box.
    QTest::newRow("K typed, Escape") << "," << none << k << "Label11" << "double-click" << "25" << "18" << "Escape" << 25 << none;
    // The dump ratio shows 1/r, and its position is 1/r: 5 to 15, at 10.
    QTest::newRow("1/r typed") << "," << none << r << "Label14" << "double-click" << "10" << "12" << "Return" << 12 << none;
    QTest::newRow("1/r off its steps") << "," << none << r << "Label14" << "F2" << "10" << "12,5" << "Return" << 10 << QStringList{"Dump ratio (1/r): '12,5' ist keine ganze Zahl; der Regler geht in ganzen Schritten."};
    // 0.1 is r itself where the slider wants 1/r. It is no whole number either, but here too the
    // bounds are reported first.
    QTest::newRow("1/r as r") << "." << none << r << "Label14" << "F2" << "10" << "0.1" << "Return" << 10 << QStringList{"Dump ratio (1/r): '0.1' liegt außerhalb der Grenzen des Reglers, 5 bis 15."};
    // The minimum consumption: tenths, 0.2 to 0.8 l/min, at 0.3.
    QTest::newRow("tenths typed, comma") << "," << none << low << "Label24" << "double-click" << "0,3" << "0,5" << "Return" << 5 << none;
    QTest::newRow("tenths typed, point") << "." << none << low << "Label24" << "F2" << "0.3" << "0.7" << "Enter" << 7 << none;
    QTest::newRow("tenths with a trailing zero") << "," << none << low << "Label24" << "F2" << "0,3" << "0,50" << "Return" << 5 << none;
    QTest::newRow("tenths without the leading zero") << "," << none << low << "Label24" << "F2" << "0,3" << ",6" << "Return" << 6 << none;
    QTest::newRow("tenths as an exponent") << "." << none << low << "Label24" << "F2" << "0.3" << "4e-1" << "Return" << 4 << none;
    QTest::newRow("tenths at the lower bound") << "," << none << low << "Label24" << "F2" << "0,3" << "0,2" << "Return" << 2 << none;
    QTest::newRow("tenths at the upper bound") << "," << none << low << "Label24" << "F2" << "0,3" << "0,8" << "Return" << 8 << none;
    QTest::newRow("tenths below the bounds") << "," << none << low << "Label24" << "F2" << "0,3" << "0,1" << "Return" << 3 << QStringList{outsideLow.arg("0,1", "0,2", "0,8")};
    QTest::newRow("tenths above the bounds") << "." << none << low << "Label24" << "double-click" << "0.3" << "0.9" << "Return" << 3 << QStringList{outsideLow.arg("0.9", "0.2", "0.8")};
    // 3 is read as 3 l/min, which would be position 30, and not as the position 3 where the slider
    // stands.
    QTest::newRow("a whole number above the tenths") << "," << none << low << "Label24" << "F2" << "0,3" << "3" << "Return" << 3 << QStringList{outsideLow.arg("3", "0,2", "0,8")};
    // 0,45 would be position 4.5. It is refused and not rounded, unlike a number typed into a
    // bound box, which decimalBoundsRound() shows going to the nearest tenth.
    QTest::newRow("off the tenths") << "," << none << low << "Label24" << "double-click" << "0,3" << "0,45" << "Return" << 3 << QStringList{offStepLow.arg("0,45")};
    // The excess of 1e-19 is far smaller than the spacing of doubles near 0.3, about 5.6e-17. As a
    // double the text would be 0.3 exactly and pass, so the check needs more precision than that.
    QTest::newRow("a hair off a tenth") << "." << none << low << "Label24" << "F2" << "0.3" << "0.3000000000000000001" << "Return" << 3 << QStringList{offStepLow.arg("0.3000000000000000001")};
    QTest::newRow("tenths, no number") << "," << none << low << "Label24" << "F2" << "0,3" << "0,3,4" << "Return" << 3 << QStringList{"min. O2 Verbrauch, l/min: '0,3,4' ist kein gültiger Gleitkommawert."};
    QTest::newRow("tenths, Escape") << "," << none << low << "Label24" << "F2" << "0,3" << "0,6" << "Escape" << 3 << none;
    QTest::newRow("tenths of the maximum consumption") << "," << none << high << "Label27" << "double-click" << "2,0" << "2,7" << "Return" << 27 << none;
    // After a new upper bound the bounds are the slider's own.
    QTest::newRow("tenths beyond a new bound") << "," << QStringList{"overmi_h type 0,6"} << low << "Label24" << "F2" << "0,3" << "0,7" << "Return" << 3 << QStringList{outsideLow.arg("0,7", "0,2", "0,6")};
    // The maximum depth as a drag there: it puts K back to 25.
    QTest::newRow("maximum depth puts K back") << "," << QStringList{"Kquot_trackbar press Left"} << maxDepth << "Label7" << "double-click" << "30" << "45" << "Return" << 45 << none;
    // clang-format on
}

void TestPassiveWindow::typedSliderValue() { verifyTypedSliderValue<PassiveWindow>(*m_errors); }

void TestPassiveWindow::typedSliderValueExplained()
{
    auto f = startWindow(QLatin1Char(','));
    // The wording has to match how a slider counts: whole steps for the depths, K and the dump
    // ratio, tenths for the two consumptions.
    const QString whole = "Doppelklick auf den Wert oder F2 am Regler öffnet ein Feld, in das sich der Wert tippen "
                          "lässt: eine ganze Zahl zwischen den Grenzen des Reglers. Die Eingabetaste setzt ihn, "
                          "Escape bricht ab.";
    const QString tenths = "Doppelklick auf den Wert oder F2 am Regler öffnet ein Feld, in das sich der Wert tippen "
                           "lässt: in Zehnteln, mit dem Dezimaltrennzeichen der Ländereinstellung, zwischen den "
                           "Grenzen des Reglers. Die Eingabetaste setzt ihn, Escape bricht ab.";
    verifyTypedValueExplained(f.get(), "Tmin", "Label4", whole);
    verifyTypedValueExplained(f.get(), "Tmax", "Label7", whole);
    verifyTypedValueExplained(f.get(), "Kquot_trackbar", "Label11", whole);
    verifyTypedValueExplained(f.get(), "r_trackbar", "Label14", whole);
    verifyTypedValueExplained(f.get(), "overmin", "Label24", tenths);
    verifyTypedValueExplained(f.get(), "overmax", "Label27", tenths);
    // The slider's own tool tip stays in front.
    QVERIFY(slider(f, "Kquot_trackbar")->toolTip().startsWith("K = Atemminutenvolumen (AMV) / O2-Verbrauch"));
}

void TestPassiveWindow::typedSliderValueLeftByFocus_data()
{
    QTest::addColumn<QString>("leaving");
    // clang-format off
    QTest::newRow("Tab") << "Tab";
    QTest::newRow("a click on another control") << "click";
    // clang-format on
}

// Leaving the edit for another control of the window drops the typed text: the slider stays.
void TestPassiveWindow::typedSliderValueLeftByFocus()
{
    QFETCH(QString, leaving);
    auto f = startWindow(QLatin1Char(','));
    // The edit closes because the focus leaves it, and focus moves reliably in an active window
    // alone, so the test waits for the activation first.
    f->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.get()));
    forms::TrackBar* k = slider(f, "Kquot_trackbar");
    k->setFocus();
    QTest::keyClick(k, Qt::Key_F2);
    auto* typed = f->findChild<QLineEdit*>("Kquot_trackbar_edit");
    QVERIFY(typed);
    // F2 hands the focus to the edit, so the digits that follow belong to it and not to the
    // slider.
    QCOMPARE(QApplication::focusWidget(), typed);
    QTest::keyClicks(typed, "18");
    // Made after the typing, so whatever it records would come from leaving the edit.
    QSignalSpy announcements(f.get(), &forms::Form::modelChanged);
    if (leaving == "Tab")
        QTest::keyClick(typed, Qt::Key_Tab);
    else
        QTest::mouseClick(edit(f, "Tmin_h"), Qt::LeftButton);
    QVERIFY(!typed->isVisible());
    QVERIFY(QApplication::focusWidget() != typed);
    // 18 lies within K's bounds and would be taken with the Enter key, so the 25 shows that the
    // text was dropped and not refused. No box and no announcement go with it.
    QCOMPARE(k->position(), 25);
    QCOMPARE(announcements.size(), 0);
    QCOMPARE(m_errors->texts(), QStringList{});
    // Opened again, it holds the slider's value, not the text dropped.
    QTest::mouseDClick(label(f, "Label11"), Qt::LeftButton);
    QCOMPARE(typed->text(), QStringLiteral("25"));
}

// The moc output is included below the class because Q_OBJECT stands in a source file here and not
// in a header; without it the meta-object code of the class would be missing when the test is
// linked.
QTEST_MAIN(TestPassiveWindow)
#include "tst_passivewindow.moc"
