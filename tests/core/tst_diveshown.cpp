/*
 * Checks how a DiveShownState follows its inputs: which results it shows, whether they count as
 * current, and which sentence says why not. The state tests call recompute with a DiveInputs and
 * the calculator's values, spoil one of the two, recompute the same state and compare the phases
 * with those from before. A bad cell or a failing computation must leave the old view standing,
 * while a calculator that is merely out of date still lets the dive compute. The last test goes
 * past the state and feeds a computed result directly to diveProfile.
 */
#include "core/diveshown.h"
#include "core/supplymodel.h"
#include "core/texts.h"

#include "support/divecalculators.h"

#include <QTest>

#include <optional>
#include <string>
#include <vector>

using core::DiveSetting;
using core::SegmentColumn;
using Texts = std::vector<std::optional<std::string>>;

// addColumn and QFETCH carry these types through Qt's meta-type system, which has to know them
// first. The macro specialises a Qt template, so it must stand outside the unnamed namespace.
Q_DECLARE_METATYPE(std::optional<std::string>)
Q_DECLARE_METATYPE(Texts)

namespace {

// Flattens the phases into one string so that two views compare in one step. A phase reads like
// "Abstieg 0,0 → 30,0 1,7 0,15 – 1,36;": name, depth, runtime, pO2. Other cells of a phase are not
// part of the comparison.
std::string phasesText(const core::u8::DiveView& view)
{
    std::string all;
    for (const core::u8::DivePhaseRow& p : view.phases)
        all += p.phase + " " + p.depth.text + " " + p.runtime.text + " " + p.po2.text + ";";
    return all;
}

} // namespace

class TestDiveShown : public QObject {
    Q_OBJECT
private slots:
    // Needed because one test switches to English: this puts German back after each row, even when
    // a check failed and left the test early.
    void cleanup() { core::setLanguage(core::Language::German); }
    void aCellWithoutANumberLeavesTheLastResultsNotCurrent_data();
    void aCellWithoutANumberLeavesTheLastResultsNotCurrent();
    void calculatorNotCurrent_data();
    void calculatorNotCurrent();
    void inputsThatDoNotComputeLeaveTheLastResults();
    void numbersWithTheSeparatorPassedIn_data();
    void numbersWithTheSeparatorPassedIn();
    void profileRunsThroughThePhases_data();
    void profileRunsThroughThePhases();
};

void TestDiveShown::aCellWithoutANumberLeavesTheLastResultsNotCurrent_data()
{
    QTest::addColumn<int>("segment"); // -1: a setting
    // Held as int because one column has to carry values of two enums; segment tells the test
    // which one to cast back to.
    QTest::addColumn<int>("which");   // the column or the setting
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("said");
    QTest::newRow("depth, letters") << 0 << int(SegmentColumn::Depth) << "3x"
                                    << "Segment 1, Tiefe: keine Zahl";
    // "2,5" is a valid number; it is refused because it exceeds the segment's highest consumption,
    // a cell this row does not touch. The problem is reported on the lowest one.
    QTest::newRow("lowest consumption above the highest") << 0 << int(SegmentColumn::ConsumptionMin) << "2,5"
                                                          << "Segment 1, O2-Verbrauch min: über dem max. Verbrauch";
    QTest::newRow("GF high empty") << -1 << int(DiveSetting::GfHigh) << ""
                                   << "GF high: keine Zahl";
    // Just past the upper limit of 100, and the sentence writes the lower limit with the comma
    // passed in.
    QTest::newRow("ascent rate too fast") << -1 << int(DiveSetting::AscentRate) << "101"
                                          << "Aufstiegsrate: nicht 0,1 bis 100 m/min";
    QTest::newRow("bailout gas above 100 %") << -1 << int(DiveSetting::BailoutGas) << "101"
                                             << "Bailout-Gas: über 100 %";
}

// The results of the last plan that computed stay, no longer current, and each bad cell is named;
// a number again computes anew.
void TestDiveShown::aCellWithoutANumberLeavesTheLastResultsNotCurrent()
{
    QFETCH(int, segment);
    QFETCH(int, which);
    QFETCH(QString, text);
    QFETCH(QString, said);
    const core::DiveCalculatorInputs calculator = passiveCalculator();
    core::DiveInputs inputs(calculator, ",");
    core::u8::DiveShownState state;
    state.recompute(inputs, calculator);
    QVERIFY(state.current());
    QVERIFY(state.view().has_value());
    const std::string before = phasesText(*state.view());
    // Two empty texts would compare equal below and prove nothing.
    QVERIFY(!before.empty());

    // Writes to a segment's cell or to a setting, as the row chose, so spoiling and restoring go
    // the same way.
    const auto set = [&](const std::string& t) {
        if (segment >= 0)
            inputs.setSegmentText(std::size_t(segment), SegmentColumn(which), t);
        else
            inputs.setSettingText(DiveSetting(which), t);
    };
    // Read before the cell is spoiled, so that exactly the text the inputs started with can be put
    // back.
    const std::string good = segment >= 0 ? inputs.segmentText(std::size_t(segment), SegmentColumn(which))
                                          : inputs.settingText(DiveSetting(which));
    set(text.toStdString());
    state.recompute(inputs, calculator);
    QVERIFY(!state.current());
    QCOMPARE(state.notCurrentText(), core::u8::divetexts::notCurrent());
    // One bad cell must give one problem, not a chain of them; the count also guards front() in
    // the next line.
    QCOMPARE(state.problems().size(), std::size_t(1));
    QCOMPARE(QString::fromStdString(core::u8::divetexts::cellProblemSentence(state.problems().front(), ",")), said);
    // The view is still there and unchanged, although the state no longer counts as current.
    QCOMPARE(phasesText(*state.view()), before);

    set(good);
    // With the old text back, the same state must recover fully: current again, no problems left
    // over, and the same phases as at the start.
    state.recompute(inputs, calculator);
    QVERIFY(state.current());
    QVERIFY(state.problems().empty());
    QCOMPARE(phasesText(*state.view()), before);
}

void TestDiveShown::calculatorNotCurrent_data()
{
    QTest::addColumn<std::optional<std::string>>("calculator");
    QTest::addColumn<Texts>("refused"); // in the order of supplyInputRows()
    QTest::addColumn<QString>("cause");
    const std::size_t lists = core::supplyInputRows().size();
    // One entry per supply input row. An empty optional stands for a field with nothing to refuse,
    // a string for the text that is no number.
    Texts none(lists);
    Texts volume = none;
    volume[0] = "4x";
    Texts diveTime = none;
    // Finds the entry by its member pointer and not by a fixed index, so the test does not depend
    // on where the dive time stands among the rows.
    for (std::size_t i = 0; i < lists; ++i)
        if (core::supplyInputRows()[i].field == &core::SupplyInputs::diveTime)
            diveTime[i] = "lang";
    QTest::newRow("all current") << std::optional<std::string>() << none << "";
    // Both causes are present here: the calculator's own goes first, and "4x" is not mentioned.
    QTest::newRow("the calculator's own cause")
        << std::optional<std::string>("Gleitkommadivision durch Null") << volume << "Gleitkommadivision durch Null";
    QTest::newRow("the cylinder volume holds no number")
        << std::optional<std::string>() << volume << "'4x' in Flaschenvolumen ist keine Zahl";
    // The dive counts its own time: the section's planned one does not make it stale.
    QTest::newRow("only the planned dive time holds none") << std::optional<std::string>() << diveTime << "";
}

void TestDiveShown::calculatorNotCurrent()
{
    QFETCH(std::optional<std::string>, calculator);
    QFETCH(Texts, refused);
    QFETCH(QString, cause);
    // An empty string means the calculator is current; the checks below rely on that.
    const std::string found = core::u8::diveCalculatorNotCurrent(calculator, refused);
    QCOMPARE(QString::fromStdString(found), cause);

    // The dive says so above its results, computed all the same.
    core::DiveCalculatorInputs c = passiveCalculator();
    // Set before the recompute, which is handed this same c and has to pass the cause on.
    c.notCurrent = found;
    const core::DiveInputs inputs(c, ",");
    core::u8::DiveShownState state;
    state.recompute(inputs, c);
    QCOMPARE(state.current(), cause.isEmpty());
    // Unlike a bad cell, a stale calculator does not stop the computation: a fresh state has a
    // view after its first recompute.
    QVERIFY(state.view().has_value());
    if (!cause.isEmpty())
        QCOMPARE(state.notCurrentText(), core::u8::divetexts::calculatorNotCurrent(found));
}

void TestDiveShown::inputsThatDoNotComputeLeaveTheLastResults()
{
    core::DiveCalculatorInputs c = passiveCalculator();
    // Built while the calculator was still good and left alone afterwards, so the second recompute
    // can fail only through the changed c.
    const core::DiveInputs inputs(c, ",");
    core::u8::DiveShownState state;
    state.recompute(inputs, c);
    QVERIFY(state.current());
    const std::string phases = phasesText(*state.view());

    // The dump ratio's slider at 0: the calculator's inputs hold a ratio of 0, and its last
    // computation failed.
    c.passive.dumpratio = 0;
    c.notCurrent = "Gleitkommadivision durch Null";
    state.recompute(inputs, c);
    QVERIFY(!state.current());
    QCOMPARE(state.notCurrentText(), core::u8::divetexts::calculatorNotCurrent(c.notCurrent));
    // The phases are those of the first recompute, as the second produced none to replace them.
    QCOMPARE(phasesText(*state.view()), phases);
}

void TestDiveShown::numbersWithTheSeparatorPassedIn_data()
{
    // Separator and language are passed in separately, so numbers and words are checked as two
    // independent choices.
    QTest::addColumn<QString>("separator");
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("rigSummary");
    QTest::addColumn<QString>("firstPhase");
    QTest::newRow("German, comma") << "," << false
                                   << "Dosiergas 40,0 % O2, K 25, Dump-Verhältnis 1/10, Oberflächendruck 1,000 bar"
                                   << "Abstieg 0,0 → 30,0 1,7 0,15 – 1,36;";
    QTest::newRow("English, point") << "." << true
                                    << "Dosage gas 40.0 % O2, K 25, dump ratio 1/10, surface pressure 1.000 bar"
                                    << "Descent 0.0 → 30.0 1.7 0.15 – 1.36;";
}

void TestDiveShown::numbersWithTheSeparatorPassedIn()
{
    QFETCH(QString, separator);
    QFETCH(bool, english);
    QFETCH(QString, rigSummary);
    QFETCH(QString, firstPhase);
    core::setLanguage(english ? core::Language::English : core::Language::German);
    const core::DiveCalculatorInputs calculator = passiveCalculator();
    const core::DiveInputs inputs(calculator, separator.toStdString());
    // The inputs write the calculator's values out as text with the given separator when they are
    // built: "0,5" or "0.5".
    QCOMPARE(QString::fromStdString(inputs.segmentText(0, SegmentColumn::ConsumptionMin)), "0" + separator + "5");
    core::u8::DiveShownState state;
    state.recompute(inputs, calculator);
    QVERIFY(state.current());
    QCOMPARE(QString::fromStdString(state.view()->rigSummary), rigSummary);
    // rfind with position 0 can match only at the very start, so this tests for a prefix. The
    // second argument prints the actual phases on failure.
    QVERIFY2(phasesText(*state.view()).rfind(firstPhase.toStdString(), 0) == 0, phasesText(*state.view()).c_str());
}

void TestDiveShown::profileRunsThroughThePhases_data()
{
    QTest::addColumn<bool>("active");
    QTest::newRow("passive: one loop, one pO2 curve") << false;
    QTest::newRow("active: the leanest and the richest loop") << true;
}

void TestDiveShown::profileRunsThroughThePhases()
{
    QFETCH(bool, active);
    const core::DiveCalculatorInputs calculator = active ? activeCalculator() : passiveCalculator();
    core::DiveInputs inputs(calculator, ".");
    QVERIFY(inputs.insertSegment(1));
    // Shallower than the first segment, so the deepest point checked below must come from the
    // first one.
    inputs.setSegmentText(1, SegmentColumn::Depth, "15");
    const auto plan = core::divePlanOf(inputs, calculator);
    // A plan or a result arrives in a variant that may hold something else. Checking the
    // alternative first turns that into a failed test, where std::get would throw.
    QVERIFY(std::holds_alternative<core::DivePlan>(plan));
    const auto result = core::computeDive(std::get<core::DivePlan>(plan));
    QVERIFY(std::holds_alternative<core::DiveResult>(result));
    const core::DiveResult& r = std::get<core::DiveResult>(result);
    const core::u8::DiveProfile profile = core::u8::diveProfile(r, calculator.kind);

    // The depth from the surface through every phase's end back to it; the ceiling beside it.
    QCOMPARE(profile.depth.size(), r.phases.size() + 1);
    // The extra parentheses keep the preprocessor from splitting the braced pair at its comma into
    // another macro argument.
    QCOMPARE(profile.depth.front(), (core::u8::DiveProfilePoint{0, 0}));
    QCOMPARE(profile.depth.back(), (core::u8::DiveProfilePoint{r.runtime, 0}));
    QCOMPARE(profile.ceiling.size(), profile.depth.size());
    QCOMPARE(profile.deepest, active ? 40.0 : 30.0); // the calculator's maximum depth
    // The bailout leaves from the end of its segment and ends when its ascent does.
    QVERIFY(!profile.bailout.empty());
    QCOMPARE(profile.bailout.back().value, 0.0);
    QCOMPARE(profile.bailout.back().runtime, r.bailout.runtimeEnd);
    // The time axis has to hold both the dive and the bailout, whichever surfaces later.
    QCOMPARE(profile.runtimeEnd, std::max(r.runtime, r.bailout.runtimeEnd));
    // The pO2 curves run forward in time and reach the highest pO2 of any phase.
    QCOMPARE(profile.po2Richest.empty(), !active);
    // Starts at 1 to compare each point with the one before. Equal times pass, so a curve may step
    // straight up or down.
    for (const auto* curve : {&profile.po2Leanest, &profile.po2Richest})
        for (std::size_t i = 1; i < curve->size(); ++i)
            QVERIFY((*curve)[i - 1].runtime <= (*curve)[i].runtime);
    double highest = 0;
    for (const core::DivePhase& p : r.phases)
        highest = std::max(highest, p.po2Highest);
    // The scale never ends below 1.6: a highest pO2 of 1.36 gives 1.6, one of 1.7 gives 1.7.
    QCOMPARE(profile.po2Top, std::max(highest, 1.6));
}

// No application object is created for these tests. The moc include that follows belongs to the
// Q_OBJECT class declared in this .cpp.
QTEST_APPLESS_MAIN(TestDiveShown)
#include "tst_diveshown.moc"
