#include "core/calculatorstate.h"
#include "core/showntexts.h"

#include <QTest>

#include <cstring>

using namespace core;

namespace {

bool sameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// The passive results of the start inputs with these list numbers, computed the direct way.
PassiveScrModel passiveComputed(double pamb, double fo2, void (*change)(PassiveScrModel&) = nullptr)
{
    PassiveScrModel m;
    ResetToStartValues(m);
    m.pamb = pamb;
    m.fo2dosi = fo2;
    if (change)
        change(m);
    Recompute(m);
    return m;
}

} // namespace

// A calculator's state without Qt: the operations a user performs and the rules they carry.
class TestCalculatorState : public QObject {
    Q_OBJECT
private slots:
    void sliderBounds_data();
    void sliderBounds();
    void startsAsTheWindow();
    void maxDepthPutsKBack();
    void boundsThatWouldCrossAreIgnored();
    void boundPassingThePositionTakesIt();
    void listWithoutNumberLeavesResultsNotCurrent();
    void dumpRatioOfZeroFailsUntilMoved();
};

void TestCalculatorState::sliderBounds_data()
{
    QTest::addColumn<int>("min");
    QTest::addColumn<int>("max");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("operation");
    QTest::addColumn<int>("argument");
    QTest::addColumn<int>("expectedMin");
    QTest::addColumn<int>("expectedMax");
    QTest::addColumn<int>("expectedPosition");
    QTest::addColumn<bool>("moved");
    // clang-format off
    QTest::newRow("lower bound within") << 0 << 10 << 5 << "min" << 2 << 2 << 10 << 5 << false;
    QTest::newRow("lower bound passes the position") << 0 << 10 << 5 << "min" << 7 << 7 << 10 << 7 << true;
    QTest::newRow("lower bound on the upper") << 0 << 10 << 5 << "min" << 10 << 10 << 10 << 10 << true;
    QTest::newRow("lower bound above the upper: ignored") << 0 << 10 << 5 << "min" << 11 << 0 << 10 << 5 << false;
    QTest::newRow("upper bound below the lower: ignored") << 3 << 10 << 5 << "max" << 2 << 3 << 10 << 5 << false;
    QTest::newRow("upper bound passes the position") << 0 << 10 << 5 << "max" << 4 << 0 << 4 << 4 << true;
    QTest::newRow("negative bounds") << 0 << 10 << 0 << "min" << -10 << -10 << 10 << 0 << false;
    QTest::newRow("position clamped up") << 2 << 8 << 5 << "position" << 20 << 2 << 8 << 8 << true;
    QTest::newRow("position clamped down") << 2 << 8 << 5 << "position" << -3 << 2 << 8 << 2 << true;
    QTest::newRow("position unchanged") << 2 << 8 << 5 << "position" << 5 << 2 << 8 << 5 << false;
    // clang-format on
}

void TestCalculatorState::sliderBounds()
{
    QFETCH(int, min);
    QFETCH(int, max);
    QFETCH(int, position);
    QFETCH(QString, operation);
    QFETCH(int, argument);
    QFETCH(int, expectedMin);
    QFETCH(int, expectedMax);
    QFETCH(int, expectedPosition);
    QFETCH(bool, moved);
    SliderState slider(min, max, position);
    const bool didMove = operation == "min"   ? slider.setMin(argument)
                         : operation == "max" ? slider.setMax(argument)
                                              : slider.setPosition(argument);
    QCOMPARE(slider.min(), expectedMin);
    QCOMPARE(slider.max(), expectedMax);
    QCOMPARE(slider.position(), expectedPosition);
    QCOMPARE(didMove, moved);
}

void TestCalculatorState::startsAsTheWindow()
{
    const CalculatorState<PassiveScrModel> passive(passiveDescription(), ",");
    QCOMPARE(passive.slider("maxDepth").min(), 10);
    QCOMPARE(passive.slider("maxDepth").max(), 60);
    QCOMPARE(passive.slider("maxDepth").position(), 30);
    QCOMPARE(passive.slider("k").position(), 25);
    // A lower bound above the first range (0 to 10) takes when the start range is set again.
    QCOMPARE(passive.slider("k").min(), 15);
    QCOMPARE(passive.slider("k").max(), 30);
    const struct {
        const char* key;
        int min, max, position;
    } starts[] = {{"minDepth", 0, 10, 0},          {"maxDepth", 10, 60, 30},      {"k", 15, 30, 25},
                  {"inverseDumpRatio", 5, 15, 10}, {"minO2Consumption", 2, 8, 3}, {"maxO2Consumption", 8, 30, 20}};
    for (const auto& start : starts) {
        QCOMPARE(passive.slider(start.key).min(), start.min);
        QCOMPARE(passive.slider(start.key).max(), start.max);
        QCOMPARE(passive.slider(start.key).position(), start.position);
    }
    QCOMPARE(passive.listText("surfacePressure"), std::string("1"));
    QCOMPARE(passive.listText("dosageGasO2"), std::string("40"));
    QVERIFY(!passive.notCurrent());
    const PassiveScrModel expected = passiveComputed(1, 0.4);
    QVERIFY(sameBits(passive.shownModel().pio2min, expected.pio2min));
    QVERIFY(sameBits(passive.shownModel().doseffmax, expected.doseffmax));
    QCOMPARE(u8::showResults(passive.shownModel(), ",").pio2AtMinDepth.text,
             u8::showResults(expected, ",").pio2AtMinDepth.text);

    const CalculatorState<ActiveScrModel> active(activeDescription(), ".");
    QCOMPARE(active.slider("maxPo2").position(), 16);
    QCOMPARE(active.slider("maxPo2").max(), 16);
    QCOMPARE(active.slider("minPo2").min(), 2); // "0.16" in tenths, ties to even
    ActiveScrModel direct;
    ResetToStartValues(direct);
    Recompute(direct);
    QVERIFY(sameBits(active.shownModel().dosierung, direct.dosierung));
    QVERIFY(!active.notCurrent());
}

void TestCalculatorState::maxDepthPutsKBack()
{
    CalculatorState<PassiveScrModel> state(passiveDescription(), ",");
    state.moveSlider("k", 28);
    QCOMPARE(state.model().kquot, 28.0);
    state.moveSlider("maxDepth", 35);
    QCOMPARE(state.slider("k").position(), 25);
    QCOMPARE(state.model().kquot, 25.0);
    QCOMPARE(state.model().tmax, 35.0);
    const PassiveScrModel expected = passiveComputed(1, 0.4, [](PassiveScrModel& m) { m.tmax = 35; });
    QVERIFY(sameBits(state.shownModel().pio2max, expected.pio2max));
    // With 25 outside the K bounds K goes to the nearer bound.
    state.setUpperBound("k", 20);
    QCOMPARE(state.slider("k").position(), 20);
    state.moveSlider("maxDepth", 30);
    QCOMPARE(state.slider("k").position(), 20);
    QCOMPARE(state.model().kquot, 20.0);
    state.setUpperBound("k", 30);
    // The minimum depth leaves K alone.
    state.moveSlider("k", 18);
    state.moveSlider("minDepth", 5);
    QCOMPARE(state.slider("k").position(), 18);
}

void TestCalculatorState::boundsThatWouldCrossAreIgnored()
{
    CalculatorState<PassiveScrModel> state(passiveDescription(), ",");
    state.setLowerBound("maxDepth", 61);
    QCOMPARE(state.slider("maxDepth").min(), 10);
    state.setUpperBound("k", 14);
    QCOMPARE(state.slider("k").max(), 30);
    QCOMPARE(state.slider("k").position(), 25);
}

void TestCalculatorState::boundPassingThePositionTakesIt()
{
    CalculatorState<PassiveScrModel> state(passiveDescription(), ",");
    state.moveSlider("k", 28);
    state.setUpperBound("maxDepth", 20); // the position 30 follows down, its handler puts K back
    QCOMPARE(state.slider("maxDepth").position(), 20);
    QCOMPARE(state.model().tmax, 20.0);
    QCOMPARE(state.slider("k").position(), 25);
    state.setLowerBound("k", 27);
    QCOMPARE(state.slider("k").position(), 27);
    QCOMPARE(state.model().kquot, 27.0);
    QVERIFY(!state.notCurrent());
}

void TestCalculatorState::listWithoutNumberLeavesResultsNotCurrent()
{
    CalculatorState<PassiveScrModel> state(passiveDescription(), ",");
    const PassiveScrModel before = state.shownModel();
    state.setListText("surfacePressure", "0.9"); // a point where the separator is ","
    QVERIFY(state.notCurrent());
    QCOMPARE(QString::fromStdString(*state.notCurrent()),
             QStringLiteral("'0.9' in Umgebungsdruck an der Oberfläche ist keine Zahl"));
    QVERIFY(sameBits(state.shownModel().pio2min, before.pio2min));
    // Every computation reads the lists: a slider moved meanwhile does not make the results current.
    state.moveSlider("maxDepth", 40);
    QVERIFY(state.notCurrent());
    QCOMPARE(state.model().tmax, 40.0);
    state.setListText("surfacePressure", "0,9");
    QVERIFY(!state.notCurrent());
    const PassiveScrModel expected = passiveComputed(0.9, 0.4, [](PassiveScrModel& m) { m.tmax = 40; });
    QVERIFY(sameBits(state.shownModel().pio2max, expected.pio2max));
    QVERIFY(sameBits(state.shownModel().doseffmin, expected.doseffmin));
}

void TestCalculatorState::dumpRatioOfZeroFailsUntilMoved()
{
    CalculatorState<PassiveScrModel> state(passiveDescription(), ".");
    state.setLowerBound("inverseDumpRatio", 0);
    state.moveSlider("inverseDumpRatio", 0);
    QVERIFY(state.notCurrent());
    QCOMPARE(QString::fromStdString(*state.notCurrent()), QStringLiteral("Gleitkommadivision durch Null"));
    state.moveSlider("k", 20);
    QVERIFY(state.notCurrent());
    state.moveSlider("inverseDumpRatio", 8);
    QVERIFY(!state.notCurrent());
    QCOMPARE(state.model().dumpratio, 0.125);
}

QTEST_MAIN(TestCalculatorState)
#include "tst_calculatorstate.moc"
