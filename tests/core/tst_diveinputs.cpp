/*
 * Checks the text cells of the dive planner: how they are filled from a calculator, which problem
 * each bad cell reports, and what plan they yield. The tests write text through setSegmentText and
 * setSettingText, then read problemOf() and problems(), or let core::divePlanOf turn cells and
 * calculator into a plan. That call returns either a plan or the list of bad cells, never both.
 * Numbers are read with a program-wide decimal separator, which a test sets before it builds its
 * inputs and cleanup() puts back. The last test carries such a plan on into core::checkRig and
 * compares the limits of the rig with values worked by hand.
 */
#include "core/diveinputs.h"
#include "core/extended.h"
#include "core/numbertext.h"
#include "core/plancompute.h"

#include "support/divecalculators.h"

#include <QTest>

#include <optional>
#include <string>

using core::CellProblem;
using core::DiveCell;
using core::DiveSetting;
using core::SegmentColumn;

// Lets the tables of this file hold these types in their columns; for the optional depths, an
// empty value could then be told from a depth of 0.
Q_DECLARE_METATYPE(std::optional<double>)
Q_DECLARE_METATYPE(core::CellProblem)

namespace {

// QCOMPARE wants the same type on both sides, and the cell texts are std::string.
std::string utf8(const char* text) { return std::string(text); }

// The separator the inputs are read and written with: the one the test set.
std::string separatorInUse() { return QString(core::decimalSeparator()).toStdString(); }

// For tests whose inputs must be complete: a bad cell aborts the program instead of failing one
// test. Tests that expect problems call core::divePlanOf themselves.
core::DivePlan planOf(const core::DiveInputs& inputs, const core::DiveCalculatorInputs& calculator)
{
    const auto result = core::divePlanOf(inputs, calculator);
    if (!std::holds_alternative<core::DivePlan>(result))
        qFatal("the inputs make no plan");
    return std::get<core::DivePlan>(result);
}

} // namespace

class TestDiveInputs : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this after every test function and every data row, even a failed one. Without
    // it a comma set by one row would still hold in the next, and texts such as "0.1" in
    // settingCell_data, which sets no separator of its own, would stop being numbers.
    void cleanup() { core::setDecimalSeparator(QLatin1Char('.')); }
    void newPlanFromCalculator();
    void segmentCell_data();
    void segmentCell();
    void settingCell_data();
    void settingCell();
    void pairProblems();
    void problemsNameEveryBadCellInOrder();
    void segmentRows();
    void planOfPassive();
    void planOfActive_data();
    void planOfActive();
    void ownNozzleCellsCountOnlyWhenChosen();
    void roundTripThroughPlan();
    void rigCheck_data();
    void rigCheck();
};

void TestDiveInputs::newPlanFromCalculator()
{
    // Set before the inputs are built, since their constructor writes the numbers as text: 0.7 has
    // to come out as "0,7".
    core::setDecimalSeparator(QLatin1Char(','));
    core::DiveCalculatorInputs c = passiveCalculator();
    c.passive.vo2min = 0.7;
    const core::DiveInputs inputs(c, separatorInUse());
    QCOMPARE(inputs.segmentCount(), std::size_t(1));
    QCOMPARE(inputs.segmentText(0, SegmentColumn::Depth), utf8("30"));
    QCOMPARE(inputs.segmentText(0, SegmentColumn::Minutes), utf8("25"));
    QCOMPARE(inputs.segmentText(0, SegmentColumn::ConsumptionMin), utf8("0,7"));
    QCOMPARE(inputs.segmentText(0, SegmentColumn::ConsumptionMax), utf8("2"));
    // From here on the values are the planner's starting ones; they agree with the 18 and 9 m/min
    // on which the engine's expected runtimes rest.
    QCOMPARE(inputs.settingText(DiveSetting::DescentRate), utf8("18"));
    QCOMPARE(inputs.settingText(DiveSetting::AscentRate), utf8("9"));
    QCOMPARE(inputs.settingText(DiveSetting::GfLow), utf8("30"));
    QCOMPARE(inputs.settingText(DiveSetting::GfHigh), utf8("75"));
    QCOMPARE(inputs.settingText(DiveSetting::BailoutSac), utf8("20"));
    QCOMPARE(inputs.lastStop(), 3);
    QVERIFY(inputs.problems().empty());
}

void TestDiveInputs::segmentCell_data()
{
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("text");
    QTest::addColumn<CellProblem>("problem");
    // Rows with a problem carry 0.0 only to fill the column; the test does not read it then.
    QTest::addColumn<double>("value"); // in the plan, where there is no problem
    const QChar comma(QLatin1Char(',')), point(QLatin1Char('.'));
    // The columns go through the table as int, and the test casts them back to SegmentColumn.
    const int depth = int(SegmentColumn::Depth), minutes = int(SegmentColumn::Minutes),
              low = int(SegmentColumn::ConsumptionMin), high = int(SegmentColumn::ConsumptionMax);
    QTest::newRow("depth with a comma") << comma << depth << "30,5" << CellProblem::None << 30.5;
    // Reading is strict: only the separator in use is accepted, and a point under a comma is not
    // quietly taken for a thousands mark, which would make 305 m out of 30.5.
    QTest::newRow("depth with a point under a comma") << comma << depth << "30.5" << CellProblem::NoNumber << 0.0;
    QTest::newRow("depth with a point") << point << depth << "30.5" << CellProblem::None << 30.5;
    QTest::newRow("a group separator is no number") << point << depth << "1,000" << CellProblem::NoNumber << 0.0;
    QTest::newRow("empty depth") << point << depth << "" << CellProblem::NoNumber << 0.0;
    QTest::newRow("letters") << point << minutes << "zwanzig" << CellProblem::NoNumber << 0.0;
    QTest::newRow("blanks around") << point << minutes << " 20 " << CellProblem::None << 20.0;
    QTest::newRow("negative depth") << point << depth << "-1" << CellProblem::Negative << 0.0;
    QTest::newRow("surface segment") << point << depth << "0" << CellProblem::None << 0.0;
    // The limits themselves are still allowed, 200 m here and 10000 min below; the rows just past
    // them must fail.
    QTest::newRow("200 m") << point << depth << "200" << CellProblem::None << 200.0;
    QTest::newRow("deeper than 200 m") << point << depth << "200.1" << CellProblem::TooDeep << 0.0;
    QTest::newRow("negative time") << point << minutes << "-0.5" << CellProblem::Negative << 0.0;
    QTest::newRow("no time") << point << minutes << "0" << CellProblem::None << 0.0;
    QTest::newRow("a week") << point << minutes << "10000" << CellProblem::None << 10000.0;
    QTest::newRow("more than a week") << point << minutes << "10000.5" << CellProblem::TooLong << 0.0;
    QTest::newRow("no consumption") << point << low << "0" << CellProblem::NotAboveZero << 0.0;
    // A high end of 0 also lies below the low end of 0.5, yet the test demands exactly one
    // problem. The check of the pair therefore has to stay silent while one of its cells is bad by
    // itself.
    QTest::newRow("high consumption 0") << point << high << "0" << CellProblem::NotAboveZero << 0.0;
    QTest::newRow("a tenth with a comma") << comma << high << "2,1" << CellProblem::None << 2.1;
    QTest::newRow("exponent") << point << minutes << "2e1" << CellProblem::None << 20.0;
    // Well formed, but too large for a double; it must be reported and not turn into infinity.
    QTest::newRow("beyond double range") << point << minutes << "1e400" << CellProblem::NoNumber << 0.0;
}

void TestDiveInputs::segmentCell()
{
    QFETCH(QChar, separator);
    QFETCH(int, column);
    QFETCH(QString, text);
    QFETCH(CellProblem, problem);
    QFETCH(double, value);
    core::setDecimalSeparator(separator);
    core::DiveCalculatorInputs c = passiveCalculator();
    core::DiveInputs inputs(c, separatorInUse());
    inputs.setSegmentText(0, SegmentColumn(column), text.toStdString());
    // A cell is addressed by segment and column, so the same key serves to ask for its problem
    // here and to recognise it in the list further down.
    const DiveCell cell = DiveCell::ofSegment(0, SegmentColumn(column));
    QCOMPARE(inputs.problemOf(cell), problem);
    // The calculator is passed again because the cells hold only the dive; the rig and the dosage
    // cylinder come from it.
    const auto result = core::divePlanOf(inputs, c);
    if (problem == CellProblem::None) {
        QVERIFY(std::holds_alternative<core::DivePlan>(result));
        const core::DiveSegment& s = std::get<core::DivePlan>(result).segments.at(0);
        // The order of this array has to follow the numbering of SegmentColumn, as the column
        // number is its index.
        const double values[] = {s.depth, s.minutes, s.consumptionMin, s.consumptionMax};
        QCOMPARE(values[column], value);
    } else {
        QVERIFY(std::holds_alternative<std::vector<core::DiveCellProblem>>(result));
        const auto& problems = std::get<std::vector<core::DiveCellProblem>>(result);
        QCOMPARE(problems.size(), std::size_t(1));
        QVERIFY(problems[0].cell == cell);
        QCOMPARE(problems[0].problem, problem);
    }
}

void TestDiveInputs::settingCell_data()
{
    QTest::addColumn<int>("setting");
    QTest::addColumn<QString>("text");
    QTest::addColumn<CellProblem>("problem");
    // Rates have a range of their own, 0.1 to 100 with both ends included, so a rate of 0 reports
    // RateOutOfRange and not NotAboveZero as the gradient factors do.
    QTest::newRow("descent 0") << int(DiveSetting::DescentRate) << "0" << CellProblem::RateOutOfRange;
    QTest::newRow("descent 0.1") << int(DiveSetting::DescentRate) << "0.1" << CellProblem::None;
    QTest::newRow("descent 0.09") << int(DiveSetting::DescentRate) << "0.09" << CellProblem::RateOutOfRange;
    QTest::newRow("ascent 100") << int(DiveSetting::AscentRate) << "100" << CellProblem::None;
    QTest::newRow("ascent 101") << int(DiveSetting::AscentRate) << "101" << CellProblem::RateOutOfRange;
    QTest::newRow("ascent 10") << int(DiveSetting::AscentRate) << "10" << CellProblem::None;
    QTest::newRow("ascent empty") << int(DiveSetting::AscentRate) << "" << CellProblem::NoNumber;
    QTest::newRow("GF low 0") << int(DiveSetting::GfLow) << "0" << CellProblem::NotAboveZero;
    QTest::newRow("GF high 101") << int(DiveSetting::GfHigh) << "101" << CellProblem::AboveHundred;
    QTest::newRow("GF high 100") << int(DiveSetting::GfHigh) << "100" << CellProblem::None;
    QTest::newRow("bailout gas 100") << int(DiveSetting::BailoutGas) << "100" << CellProblem::None;
    QTest::newRow("bailout gas 100.5") << int(DiveSetting::BailoutGas) << "100.5" << CellProblem::AboveHundred;
    // Gas, fill and reserve report Negative, cylinder size and SAC NotAboveZero. The difference is
    // whether 0 is a usable entry: a reserve of 0 is, a cylinder of 0 litres is not.
    QTest::newRow("bailout gas negative") << int(DiveSetting::BailoutGas) << "-1" << CellProblem::Negative;
    QTest::newRow("bailout cylinder 0") << int(DiveSetting::BailoutCylinder) << "0" << CellProblem::NotAboveZero;
    QTest::newRow("bailout fill negative") << int(DiveSetting::BailoutFill) << "-200" << CellProblem::Negative;
    QTest::newRow("bailout reserve 0") << int(DiveSetting::BailoutReserve) << "0" << CellProblem::None;
    QTest::newRow("SAC 0") << int(DiveSetting::BailoutSac) << "0" << CellProblem::NotAboveZero;
}

void TestDiveInputs::settingCell()
{
    QFETCH(int, setting);
    QFETCH(QString, text);
    QFETCH(CellProblem, problem);
    core::DiveInputs inputs(passiveCalculator(), separatorInUse());
    inputs.setSettingText(DiveSetting(setting), text.toStdString());
    QCOMPARE(inputs.problemOf(DiveCell::ofSetting(DiveSetting(setting))), problem);
    // The count shows that one bad setting does not drag a second cell into the list, for example
    // a GF high of 101 the GF low.
    QCOMPARE(inputs.problems().size(), std::size_t(problem == CellProblem::None ? 0 : 1));
}

void TestDiveInputs::pairProblems()
{
    core::DiveInputs inputs(passiveCalculator(), separatorInUse());
    // The calculator's high end is 2, so 2.5 puts the low end above it. Only the low cell is
    // blamed, which leaves one place to mark although either cell could cure it.
    inputs.setSegmentText(0, SegmentColumn::ConsumptionMin, "2.5");
    const DiveCell low = DiveCell::ofSegment(0, SegmentColumn::ConsumptionMin);
    const DiveCell high = DiveCell::ofSegment(0, SegmentColumn::ConsumptionMax);
    QCOMPARE(inputs.problemOf(low), CellProblem::MinAboveMax);
    QCOMPARE(inputs.problemOf(high), CellProblem::None);
    inputs.setSegmentText(0, SegmentColumn::ConsumptionMax, "2.5");
    QCOMPARE(inputs.problemOf(low), CellProblem::None); // equal ends: one consumption

    // 80 is above the starting GF high of 75. As with the consumption, the lower of the pair
    // carries the problem and equal values are fine.
    inputs.setSettingText(DiveSetting::GfLow, "80");
    QCOMPARE(inputs.problemOf(DiveCell::ofSetting(DiveSetting::GfLow)), CellProblem::GfLowAboveHigh);
    inputs.setSettingText(DiveSetting::GfHigh, "80");
    QCOMPARE(inputs.problemOf(DiveCell::ofSetting(DiveSetting::GfLow)), CellProblem::None);
    // A partner that is no number leaves only its own problem.
    inputs.setSettingText(DiveSetting::GfHigh, "x");
    QCOMPARE(inputs.problemOf(DiveCell::ofSetting(DiveSetting::GfLow)), CellProblem::None);
    QCOMPARE(inputs.problemOf(DiveCell::ofSetting(DiveSetting::GfHigh)), CellProblem::NoNumber);
}

void TestDiveInputs::problemsNameEveryBadCellInOrder()
{
    core::DiveInputs inputs(passiveCalculator(), separatorInUse());
    // The new row is a copy of the last one and starts without problems, so the three edits below
    // account for the whole list.
    QVERIFY(inputs.insertSegment(1));
    // The cells are spoiled out of order on purpose: the list has to follow the layout, segment by
    // segment and then the settings, and not the order of the edits.
    inputs.setSegmentText(1, SegmentColumn::Minutes, "");
    inputs.setSegmentText(0, SegmentColumn::Depth, "abc");
    inputs.setSettingText(DiveSetting::BailoutSac, "0");
    const auto problems = inputs.problems();
    QCOMPARE(problems.size(), std::size_t(3));
    QVERIFY(problems[0].cell == DiveCell::ofSegment(0, SegmentColumn::Depth));
    QVERIFY(problems[1].cell == DiveCell::ofSegment(1, SegmentColumn::Minutes));
    QVERIFY(problems[2].cell == DiveCell::ofSetting(DiveSetting::BailoutSac));
    QCOMPARE(problems[2].problem, CellProblem::NotAboveZero);
}

void TestDiveInputs::segmentRows()
{
    core::DiveInputs inputs(passiveCalculator(), separatorInUse());
    // A refused change returns false and leaves the rows as they are; at least one segment must
    // remain.
    QVERIFY(!inputs.removeSegment(0)); // the only one stays
    QVERIFY(!inputs.insertSegment(2)); // beyond the end
    QVERIFY(inputs.insertSegment(1));  // a copy of the last
    QCOMPARE(inputs.segmentText(1, SegmentColumn::Depth), utf8("30"));
    inputs.setSegmentText(1, SegmentColumn::Depth, "20");
    // The rows are now 30, 30, 20, and the next line turns the first into 40.
    QVERIFY(inputs.insertSegment(0)); // a copy of the first, before it
    inputs.setSegmentText(0, SegmentColumn::Depth, "40");
    // 40, 30, 20
    QVERIFY(inputs.moveSegment(2, 0)); // 20, 40, 30
    QCOMPARE(inputs.segmentText(0, SegmentColumn::Depth), utf8("20"));
    QCOMPARE(inputs.segmentText(1, SegmentColumn::Depth), utf8("40"));
    QCOMPARE(inputs.segmentText(2, SegmentColumn::Depth), utf8("30"));
    QVERIFY(!inputs.moveSegment(0, 3));
    QVERIFY(!inputs.moveSegment(1, 1));
    QVERIFY(inputs.removeSegment(1)); // 20, 30
    QCOMPARE(inputs.segmentCount(), std::size_t(2));
    QCOMPARE(inputs.segmentText(1, SegmentColumn::Depth), utf8("30"));
    // Appends until the limit is reached. The loop cannot run on for ever: if an insert is refused
    // early, QVERIFY leaves the test.
    while (inputs.segmentCount() < core::kMaxDiveSegments)
        QVERIFY(inputs.insertSegment(inputs.segmentCount()));
    QVERIFY(!inputs.insertSegment(0));
    QCOMPARE(inputs.segmentCount(), core::kMaxDiveSegments);
}

void TestDiveInputs::planOfPassive()
{
    const core::DiveCalculatorInputs c = passiveCalculator();
    core::DiveInputs inputs(c, separatorInUse());
    inputs.setSettingText(DiveSetting::BailoutGas, "32");
    QVERIFY(inputs.setLastStop(6));
    // Only the refused value is dropped; the 6 set before it must survive, as the plan's lastStop
    // shows further down.
    QVERIFY(!inputs.setLastStop(4));
    const core::DivePlan plan = planOf(inputs, c);
    QCOMPARE(plan.rig.kind, core::DiveRigKind::Passive);
    QCOMPARE(plan.rig.dosageO2Fraction, 0.4);
    QCOMPARE(plan.rig.kquot, 25.0);
    QCOMPARE(plan.rig.dumpRatio, 0.1);
    QCOMPARE(plan.rig.surfacePressure, 1.0);
    QCOMPARE(plan.segments.size(), std::size_t(1));
    // The extra parentheses are needed: the preprocessor does not see braces as grouping and would
    // split the commas into separate macro arguments.
    QVERIFY(plan.segments[0] == (core::DiveSegment{30, 25, 0.5, 2}));
    QCOMPARE(plan.lastStop, 6.0);
    QCOMPARE(plan.bailout.o2Fraction, 0.32); // 32 / 100 rounded once: the double nearest 0.32
    // Only the gas was typed; the cylinder, fill, reserve and SAC are what a new set of inputs
    // starts with.
    QVERIFY(plan.bailout == (core::DiveBailout{0.32, 7, 200, 50, 20}));
    QVERIFY(plan.dosageCylinder == c.supply.cylinder());
}

void TestDiveInputs::planOfActive_data()
{
    QTest::addColumn<bool>("own");
    QTest::addColumn<double>("flow");
    QTest::addColumn<double>("gas");
    // Both rows type 15 and 36 into the own nozzle cells. This one leaves the source at the
    // calculator, so its 10 l/min of EAN50 must win over the typed text.
    QTest::newRow("from the calculator") << false << 10.0 << 0.5;
    QTest::newRow("own nozzle 15 l/min of EAN 36") << true << 15.0 << 0.36;
}

void TestDiveInputs::planOfActive()
{
    QFETCH(bool, own);
    QFETCH(double, flow);
    QFETCH(double, gas);
    const core::DiveCalculatorInputs c = activeCalculator();
    core::DiveInputs inputs(c, separatorInUse());
    // The own nozzle cells start out with the calculator's values, so switching the source without
    // typing keeps the same dosage.
    QCOMPARE(inputs.settingText(DiveSetting::OwnFlow), utf8("10.0")); // as Edit13 shows it
    QCOMPARE(inputs.settingText(DiveSetting::OwnGas), utf8("50"));
    inputs.setSettingText(DiveSetting::OwnFlow, "15");
    inputs.setSettingText(DiveSetting::OwnGas, "36");
    if (own)
        inputs.setActiveRigSource(core::ActiveRigSource::OwnNozzle);
    const core::DivePlan plan = planOf(inputs, c);
    QCOMPARE(plan.rig.kind, core::DiveRigKind::Active);
    QCOMPARE(plan.rig.flow, flow);
    QCOMPARE(plan.rig.dosageO2Fraction, gas);
    QCOMPARE(plan.rig.surfacePressure, 1.0);
    QVERIFY(plan.segments[0] == (core::DiveSegment{40, c.supply.diveTime, 0.5, 2}));
}

void TestDiveInputs::ownNozzleCellsCountOnlyWhenChosen()
{
    const core::DiveCalculatorInputs c = activeCalculator();
    core::DiveInputs inputs(c, separatorInUse());
    inputs.setSettingText(DiveSetting::OwnFlow, "viel");
    // The text is no number, but nothing reads the cell while the calculator supplies the dosage.
    // Choosing the own nozzle makes the same text a problem, without a further edit.
    QVERIFY(inputs.problems().empty());
    inputs.setActiveRigSource(core::ActiveRigSource::OwnNozzle);
    const auto problems = inputs.problems();
    QCOMPARE(problems.size(), std::size_t(1));
    QVERIFY(problems[0].cell == DiveCell::ofSetting(DiveSetting::OwnFlow));
    // A passive plan has no own nozzle at all.
    core::DiveInputs passive(passiveCalculator(), separatorInUse());
    passive.setSettingText(DiveSetting::OwnGas, "");
    // Choosing the source is possible on a passive plan too, but it must have no effect: the empty
    // gas cell is still not reported.
    passive.setActiveRigSource(core::ActiveRigSource::OwnNozzle);
    QVERIFY(passive.problems().empty());
}

void TestDiveInputs::roundTripThroughPlan()
{
    // With a comma, the round trip also proves that writing and reading the cells agree on the
    // separator.
    core::setDecimalSeparator(QLatin1Char(','));
    const core::DiveCalculatorInputs c = activeCalculator();
    core::PlanDive dive;
    // Fractional values on purpose: they survive only if the cells hold every digit, since the
    // dive that comes back is compared for equality.
    dive.segments = {{35.5, 12, 0.6, 1.8}, {21, 10.25, 0.5, 1.2}};
    dive.descentRate = 15;
    dive.ascentRate = 8.5;
    dive.gfLow = 40;
    dive.gfHigh = 85;
    dive.lastStop = 6;
    // The plan dive keeps gases in percent, the engine's plan in fractions: the bailout's 50 below
    // must arrive there as 0.5.
    dive.dosage = core::PlanDosage{14.7, 36.1};
    dive.bailout = {50, 5.5, 230, 40, 17.5};
    core::DiveInputs inputs(c, separatorInUse());
    inputs.setFromPlanDive(dive);
    QCOMPARE(inputs.segmentText(0, SegmentColumn::Depth), utf8("35,5"));
    QCOMPARE(inputs.settingText(DiveSetting::OwnGas), utf8("36,1"));
    // A dive with a dosage of its own has to switch the source as well as fill the cells;
    // otherwise the typed 14.7 l/min would be ignored.
    QCOMPARE(inputs.activeRigSource(), core::ActiveRigSource::OwnNozzle);
    const auto back = core::planDiveOf(inputs);
    QVERIFY(std::holds_alternative<core::PlanDive>(back));
    QVERIFY(std::get<core::PlanDive>(back) == dive);
    // The engine's plan is the one a plan file of these inputs gives it, to the bit.
    const core::DivePlan plan = planOf(inputs, c);
    // The second way to a plan goes past the text cells altogether. Agreement of both shows that a
    // dive typed in and the same dive from a file are computed alike.
    const core::DivePlan fromFile =
        core::divePlanOf(core::ComputedPlan<core::ActiveScrModel>{c.active, c.supply}, dive);
    QCOMPARE(plan.rig.flow, 14.7);
    QCOMPARE(plan.rig.dosageO2Fraction, fromFile.rig.dosageO2Fraction);
    QCOMPARE(plan.bailout.o2Fraction, fromFile.bailout.o2Fraction);
    QCOMPARE(plan.bailout.o2Fraction, 0.5);
    for (std::size_t i = 0; i < dive.segments.size(); ++i)
        QVERIFY(plan.segments[i] == dive.segments[i]);
    // Without its own dosage the dive takes the calculator's again.
    dive.dosage.reset();
    inputs.setFromPlanDive(dive);
    QCOMPARE(inputs.activeRigSource(), core::ActiveRigSource::Calculator);
    QCOMPARE(planOf(inputs, c).rig.flow, c.active.dosierung);
}

void TestDiveInputs::rigCheck_data()
{
    QTest::addColumn<bool>("active");
    QTest::addColumn<double>("deepest"); // m
    QTest::addColumn<double>("leanestO2");
    QTest::addColumn<double>("richestO2");
    QTest::addColumn<double>("po2Lowest");
    QTest::addColumn<double>("po2Highest");
    QTest::addColumn<std::optional<double>>("maxDepth");
    QTest::addColumn<std::optional<double>>("minDepth");
    // The marks follow from limits of 0.16 and 1.6 bar. Passive at 40 m reaches 5 * 4.36 / 12.4 =
    // 1.76 bar and lies below 36.0 m, so h and x join the l and n that its 0.15 bar at the surface
    // already causes.
    QTest::addColumn<QString>("red"); // l: lowest pO2, h: highest, x: max depth, n: min depth
    // Active, 10 l/min EAN50, 0.5 to 2 l/min: F = (Q f - v) / (Q - v) = 4.5 / 9.5 and 3 / 8 at every
    // depth; 1.6 bar at 1.6 * 9.5 / 4.5 = 3.3778 bar, 23.78 m.
    QTest::newRow("active at 20 m") << true << 20.0 << 37.5 << 100 * 4.5 / 9.5 << 0.375 << 3 * 4.5 / 9.5
                                    << std::optional<double>(23.7) << std::optional<double>(0.0) << "";
    // The loop fraction is the same at every depth, so going from 20 to 40 m changes only the
    // highest pO2, from 1.42 to 2.37 bar. Depth limits are rounded to tenths on the cautious side:
    // 23.78 m becomes 23.7, and the passive 0.24 m becomes 0.3.
    QTest::newRow("active at 40 m") << true << 40.0 << 37.5 << 100 * 4.5 / 9.5 << 0.375 << 5 * 4.5 / 9.5
                                    << std::optional<double>(23.7) << std::optional<double>(0.0) << "hx";
    // Passive EAN40, K 25, r 0.1, 1 bar: pO2 = p (p - 0.64) / (2.5 p - 0.1), F = 100 (p - 0.64) / (2.5 p - 0.1):
    // 15 % and 0.15 bar at the surface; 0.16 bar at p^2 - 1.04 p + 0.016 = 0, p = 1.02438 (0.24 m);
    // 1.6 bar at p^2 - 4.64 p + 0.16 = 0, p = 4.60526 (36.05 m).
    QTest::newRow("passive at 30 m") << false << 30.0 << 15.0 << 100 * 3.36 / 9.9 << 0.15 << 4 * 3.36 / 9.9
                                     << std::optional<double>(36.0) << std::optional<double>(0.3) << "ln";
    QTest::newRow("passive at 40 m") << false << 40.0 << 15.0 << 100 * 4.36 / 12.4 << 0.15 << 5 * 4.36 / 12.4
                                     << std::optional<double>(36.0) << std::optional<double>(0.3) << "lhxn";
}

void TestDiveInputs::rigCheck()
{
    QFETCH(bool, active);
    QFETCH(double, deepest);
    QFETCH(double, leanestO2);
    QFETCH(double, richestO2);
    QFETCH(double, po2Lowest);
    QFETCH(double, po2Highest);
    QFETCH(std::optional<double>, maxDepth);
    QFETCH(std::optional<double>, minDepth);
    QFETCH(QString, red);
    const core::DiveCalculatorInputs c = active ? activeCalculator() : passiveCalculator();
    core::DiveInputs inputs(c, separatorInUse());
    // The band is the widest of all segments: 0.5 from the first, 2 from the second.
    inputs.setSegmentText(0, SegmentColumn::ConsumptionMax, "1");
    inputs.setSegmentText(0, SegmentColumn::Depth, "10");
    QVERIFY(inputs.insertSegment(1));
    inputs.setSegmentText(1, SegmentColumn::ConsumptionMin, "1");
    inputs.setSegmentText(1, SegmentColumn::ConsumptionMax, "2");
    // The deepest segment is the second, so a check that took the first depth would report 10 m.
    inputs.setSegmentText(1, SegmentColumn::Depth, std::to_string(int(deepest)));
    const core::DiveRigCheck check = core::checkRig(planOf(inputs, c));
    QCOMPARE(check.consumptionLowest, 0.5);
    QCOMPARE(check.consumptionHighest, 2.0);
    QCOMPARE(check.deepest, deepest);
    // An empty optional counts as a mismatch, and the messages below then print -1 for it.
    const auto near = [](std::optional<double> actual, double expected) {
        return actual && qAbs(*actual - expected) < 1e-12 * qMax(1.0, qAbs(expected));
    };
    QVERIFY2(near(check.leanestO2, leanestO2), qPrintable(QString::number(check.leanestO2.value_or(-1), 'g', 17)));
    QVERIFY2(near(check.richestO2, richestO2), qPrintable(QString::number(check.richestO2.value_or(-1), 'g', 17)));
    QVERIFY2(near(check.po2Lowest, po2Lowest), qPrintable(QString::number(check.po2Lowest.value_or(-1), 'g', 17)));
    QVERIFY2(near(check.po2Highest, po2Highest), qPrintable(QString::number(check.po2Highest.value_or(-1), 'g', 17)));
    // Compared as optionals and without tolerance, so the rounded depth must be the very double
    // that 23.7 or 36.0 stands for.
    QCOMPARE(check.maxDepth, maxDepth);
    QCOMPARE(check.minDepth, minDepth);
    QCOMPARE(check.toxicAtSurface, false);
    QCOMPARE(check.po2LowestRed(), red.contains(QLatin1Char('l')));
    QCOMPARE(check.po2HighestRed(), red.contains(QLatin1Char('h')));
    QCOMPARE(check.maxDepthRed(), red.contains(QLatin1Char('x')));
    QCOMPARE(check.minDepthRed(), red.contains(QLatin1Char('n')));
}

QTEST_APPLESS_MAIN(TestDiveInputs)
#include "tst_diveinputs.moc"
