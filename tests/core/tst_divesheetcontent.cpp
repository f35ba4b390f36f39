/*
 * Checks that the sheet built from a computed dive repeats what the dive's view holds, and that
 * the refusal sentence names the input cells without a valid number. Each test runs once per row
 * of its _data function. The sheet test types into a DiveInputs, recomputes a DiveShownState from
 * it, and hands that state's plan and view to diveSheetContent, so the recompute must come before
 * either is read. The expected words depend on the language set for the whole process, so it is
 * put back after each row.
 */
#include "core/divesheetcontent.h"
#include "core/texts.h"

#include "support/divecalculators.h"

#include <QTest>

#include <string>
#include <vector>

using core::DiveSetting;
using core::SegmentColumn;

namespace {

// Reads cell c of each row from top to bottom. A row too short for c makes at() throw instead of
// reading past its end; a table without rows gives an empty list.
std::vector<std::string> column(const core::u8::SheetTable& table, std::size_t c)
{
    std::vector<std::string> texts;
    for (const auto& row : table.rows)
        texts.push_back(row.at(c).text);
    return texts;
}

// As a QStringList a failed QCOMPARE reports the first index that differs. fromStdString decodes
// UTF-8, which the umlauts in the names need.
QStringList qstrings(const std::vector<std::string>& texts)
{
    QStringList list;
    for (const std::string& t : texts)
        list << QString::fromStdString(t);
    return list;
}

} // namespace

class TestDiveSheetContent : public QObject {
    Q_OBJECT
private slots:
    // Runs after each data row, also after a failed one: a failing QCOMPARE returns from the test
    // at once, so a reset at the test's end would be skipped and English would leak into the next
    // row.
    void cleanup() { core::setLanguage(core::Language::German); }
    void sheetOfTheShownDive_data();
    void sheetOfTheShownDive();
    void planDiveRefusalNamesEveryCell_data();
    void planDiveRefusalNamesEveryCell();
};

void TestDiveSheetContent::sheetOfTheShownDive_data()
{
    QTest::addColumn<bool>("active");
    QTest::addColumn<bool>("ownNozzle");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("gfLowTyped");
    QTest::addColumn<QStringList>("settingNames");
    QTest::addColumn<QString>("gfLowPrinted");
    QTest::addColumn<QString>("secondDepth"); // the second segment's depth as the sheet writes it
    // The lists are compared whole, so order counts: common first, bailout last, the own nozzle's
    // two names between them. GF low must stay at index 2, where the test reads its printed value.
    const QStringList common{"Abstiegsrate", "Aufstiegsrate", "GF low", "GF high", "letzter Stopp"};
    const QStringList bailout{"Bailout-Gas", "Bailout-Flasche", "Bailout-Fülldruck", "Bailout-Reserve",
                              "AMV auf Bailout"};
    QTest::newRow("passive, comma, blanks around a setting") << false << false << ","
                                                             << "  30 " << common + bailout << "30"
                                                             << "12,5";
    QTest::newRow("active from the calculator: no own dosage") << true << false << "."
                                                               << "30" << common + bailout << "30"
                                                               << "12.5";
    QTest::newRow("active, own nozzle: its flow and gas after the last stop")
        << true << true << ","
        << "35" << common + QStringList{"Dosierung der eigenen Düse", "Dosiergas"} + bailout << "35"
        << "12,5";
}

// The settings in the desktop's order, each as typed without its blanks; the segments as the plan
// holds them with the separator passed in; the runtime table and its red as the dive plan shows them.
void TestDiveSheetContent::sheetOfTheShownDive()
{
    QFETCH(bool, active);
    QFETCH(bool, ownNozzle);
    QFETCH(QString, separator);
    QFETCH(QString, gfLowTyped);
    QFETCH(QStringList, settingNames);
    QFETCH(QString, gfLowPrinted);
    QFETCH(QString, secondDepth);
    const std::string sep = separator.toStdString();
    const core::DiveCalculatorInputs calculator = active ? activeCalculator() : passiveCalculator();
    core::DiveInputs inputs(calculator, sep);
    // The new segment takes index 1, so it has to exist before its depth is typed below.
    QVERIFY(inputs.insertSegment(1));
    // Typed with the separator the inputs were built with: a comma gives "12,5", and the sheet
    // must write the same text back.
    inputs.setSegmentText(1, SegmentColumn::Depth, "12" + sep + "5");
    inputs.setSettingText(DiveSetting::GfLow, gfLowTyped.toStdString());
    if (ownNozzle) {
        inputs.setActiveRigSource(core::ActiveRigSource::OwnNozzle);
        inputs.setSettingText(DiveSetting::OwnFlow, "12");
        inputs.setSettingText(DiveSetting::OwnGas, "40");
    }
    core::u8::DiveShownState state;
    state.recompute(inputs, calculator);
    // A failure returns here, before the plan and the view are dereferenced.
    QVERIFY(state.current());
    const core::u8::DiveSheetContent sheet = core::u8::diveSheetContent(inputs, *state.plan(), *state.view(), sep);

    QCOMPARE(sheet.title, core::u8::divetexts::planTitle(inputs.kind()));
    QCOMPARE(qstrings(column(sheet.settings, 0)), settingNames);
    QCOMPARE(QString::fromStdString(column(sheet.settings, 1).at(2)), gfLowPrinted);
    // Also guards the index in the next line: with fewer than two rows the test ends here.
    QCOMPARE(sheet.segments.rows.size(), std::size_t(2));
    QCOMPARE(QString::fromStdString(sheet.segments.rows[1][1].text), secondDepth);
    QCOMPARE(sheet.segments.header.size(), sheet.segments.columnWeights.size());
    QCOMPARE(sheet.rigSummary, state.view()->rigSummary);

    const core::u8::DiveView& view = *state.view();
    QCOMPARE(sheet.refusal, view.refusal);
    QCOMPARE(sheet.warnings, view.warnings);
    // The loop counts the view's phases but indexes the sheet's rows, so equal sizes must be
    // established first.
    QCOMPARE(sheet.runtime.rows.size(), view.phases.size());
    for (std::size_t r = 0; r < view.phases.size(); ++r) {
        const auto& row = sheet.runtime.rows[r];
        QCOMPARE(row[0].text, view.phases[r].phase);
        QCOMPARE(row[4].warning, view.phases[r].loopO2.red);
        QCOMPARE(row[5].warning, view.phases[r].po2.red);
        // Cells 1 and 6 must stay unmarked whatever the phase's red values are.
        QVERIFY(!row[1].warning && !row[6].warning);
    }
    QCOMPARE(sheet.totals.rows.size(), view.totals.size());
    for (std::size_t r = 0; r < view.totals.size(); ++r) {
        const auto& row = sheet.totals.rows[r];
        QCOMPARE(row[1].warning, view.totals[r].value.red);
        // What a red value means stands beside it, and only beside a red one.
        QCOMPARE(row[2].text, view.totals[r].value.words);
        // A red value without words leaves its words cell unmarked, so an empty cell is not
        // flagged.
        QCOMPARE(row[2].warning, view.totals[r].value.red && !view.totals[r].value.words.empty());
    }
}

void TestDiveSheetContent::planDiveRefusalNamesEveryCell_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("depth");   // the first segment's depth typed
    QTest::addColumn<QString>("bailout"); // the bailout SAC typed
    QTest::addColumn<QString>("said");
    QTest::newRow("one cell") << false << "x"
                              << "20"
                              << "Im Tauchgang hält eine Zelle keine gültige Zahl: Segment 1, Tiefe: keine Zahl.";
    // An empty cell counts as no number, just like letters. The problems are joined by a semicolon
    // under one opening.
    QTest::newRow("two cells, segments first")
        << false << ""
        << ""
        << "Im Tauchgang hält eine Zelle keine gültige Zahl: Segment 1, Tiefe: keine Zahl; AMV auf Bailout: keine "
           "Zahl.";
    // "-1" does parse, so the reason given is the range and not a missing number.
    QTest::newRow("in English") << true << "20"
                                << "-1"
                                << "A cell of the dive holds no valid number: SAC on bailout: must be above 0.";
}

void TestDiveSheetContent::planDiveRefusalNamesEveryCell()
{
    QFETCH(bool, english);
    QFETCH(QString, depth);
    QFETCH(QString, bailout);
    QFETCH(QString, said);
    core::setLanguage(english ? core::Language::English : core::Language::German);
    const std::string sep = english ? "." : ",";
    core::DiveInputs inputs(passiveCalculator(), sep);
    inputs.setSegmentText(0, SegmentColumn::Depth, depth.toStdString());
    inputs.setSettingText(DiveSetting::BailoutSac, bailout.toStdString());
    // Takes the problems straight from the inputs; no plan has to be computed for the sentence.
    QCOMPARE(QString::fromStdString(core::u8::planDiveRefusal(inputs.problems(), sep)), said);
}

// Runs without an application object. The class is declared in this .cpp, so its moc output has to
// be included below.
QTEST_APPLESS_MAIN(TestDiveSheetContent)
#include "tst_divesheetcontent.moc"
