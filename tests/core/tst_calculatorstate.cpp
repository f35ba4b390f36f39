/*
 * Drives the state object of a calculator through the operations of a user, such as moving a
 * slider, typing a bound or a value and choosing a list entry, and compares what it then holds and
 * shows. Each test builds its own state from a description and a decimal separator, so no test
 * depends on another. Expected results come from a model filled and recomputed directly, and are
 * compared bit by bit. Many tests follow the difference between the inputs, which take a new value
 * at once, and the shown results, which stay at the last successful computation while notCurrent
 * gives the reason. Later tests cover saving and applying a plan, and the shortening of messages
 * for the error box.
 */
#include "core/calculatorstate.h"
#include "core/errorboxtext.h"
#include "core/showntexts.h"

#include <QTest>

#include <cstring>

using namespace core;

namespace {

// Stricter than QCOMPARE, which accepts doubles that are nearly equal. Results that took the same
// steps with the same inputs have to match to the last bit; 0.0 and -0.0 count as different here.
bool sameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// The passive results of the start inputs with these list numbers, computed the direct way.
PassiveScrModel passiveComputed(double pamb, double fo2, void (*change)(PassiveScrModel&) = nullptr)
{
    PassiveScrModel m;
    // The start values come first, since they would overwrite the inputs set below.
    ResetToStartValues(m);
    m.pamb = pamb;
    // A fraction, not the percentage of the list: the entry "40" corresponds to 0.4.
    m.fo2dosi = fo2;
    // The optional function sets further inputs before the computation; null leaves the remaining
    // ones at their start values. As a plain function pointer it takes only lambdas that capture
    // nothing.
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
    void typedBound_data();
    void typedBound();
    void typedValue_data();
    void typedValue();
    void valueTextsFollowTheInputs_data();
    void valueTextsFollowTheInputs();
    void sectionListChangesTheSectionOnly();
    void startValuesPutBack();
    void planSettingsSetDirectly();
    void planThatDoesNotComputeIsRefused();
    void settingsOfAListWithoutNumber();
    void settingsHoldTheInputOffItsSlider();
    void failureSaysWhetherItEndedAComputation_data();
    void failureSaysWhetherItEndedAComputation();
    void errorBoxText_data();
    void errorBoxText();
};

// Each row starts a slider with a range and a position, performs one operation and lists the
// outcome. The moved column is about the position alone: a lower bound changed from 0 to 2 under a
// position of 5 counts as not moved.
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
    // The bound 7 passes the position 5, so the position is taken along to 7 and the slider
    // reports a move.
    QTest::newRow("lower bound passes the position") << 0 << 10 << 5 << "min" << 7 << 7 << 10 << 7 << true;
    // Equal bounds are allowed: the range shrinks to the single step 10 and the position goes
    // there.
    QTest::newRow("lower bound on the upper") << 0 << 10 << 5 << "min" << 10 << 10 << 10 << 10 << true;
    // One step further would cross the upper bound of 10. The call then changes nothing at all,
    // neither limiting the bound to 10 nor moving the position.
    QTest::newRow("lower bound above the upper: ignored") << 0 << 10 << 5 << "min" << 11 << 0 << 10 << 5 << false;
    QTest::newRow("upper bound below the lower: ignored") << 3 << 10 << 5 << "max" << 2 << 3 << 10 << 5 << false;
    QTest::newRow("upper bound passes the position") << 0 << 10 << 5 << "max" << 4 << 0 << 4 << 4 << true;
    QTest::newRow("negative bounds") << 0 << 10 << 0 << "min" << -10 << -10 << 10 << 0 << false;
    // A position outside is limited to the nearer bound, here 20 to 8. It counts as moved because
    // it was 5 before, not because it was limited.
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
    // A word other than "min" and "max" means a position. All three setters return whether the
    // position changed.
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
    // The separator is given when the state is made and then governs both the reading and the
    // writing of numbers; the active state below uses a point.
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
    // Positions are in slider steps, which are tenths for the consumptions: 3 stands for 0.3
    // l/min, and for the dump ratio the position is 1/r.
    for (const auto& start : starts) {
        QCOMPARE(passive.slider(start.key).min(), start.min);
        QCOMPARE(passive.slider(start.key).max(), start.max);
        QCOMPARE(passive.slider(start.key).position(), start.position);
    }
    // The lists hold the texts of their entries. "40" is a percentage, which is why the expected
    // model below is computed with 0.4.
    QCOMPARE(passive.listText("surfacePressure"), std::string("1"));
    QCOMPARE(passive.listText("dosageGasO2"), std::string("40"));
    // A new state has already computed, so its results belong to the start inputs without any
    // operation.
    QVERIFY(!passive.notCurrent());
    const PassiveScrModel expected = passiveComputed(1, 0.4);
    QVERIFY(sameBits(passive.shownModel().pio2min, expected.pio2min));
    QVERIFY(sameBits(passive.shownModel().doseffmax, expected.doseffmax));
    // The results also have to match as formatted texts, written with the same separator.
    QCOMPARE(u8::showResults(passive.shownModel(), ",").pio2AtMinDepth.text,
             u8::showResults(expected, ",").pio2AtMinDepth.text);

    const CalculatorState<ActiveScrModel> active(activeDescription(), ".");
    // 16 tenths, so 1.6 bar, with the position starting on its upper bound.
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
    // K is moved away from 25 first, so that its return is visible below.
    state.moveSlider("k", 28);
    QCOMPARE(state.model().kquot, 28.0);
    state.moveSlider("maxDepth", 35);
    // Moving the maximum depth sets K to its start value 25 again, on the slider and in the model
    // alike, so the two stay in step.
    QCOMPARE(state.slider("k").position(), 25);
    QCOMPARE(state.model().kquot, 25.0);
    QCOMPARE(state.model().tmax, 35.0);
    // Only tmax is changed here, because K is back at the start value that passiveComputed uses
    // anyway.
    const PassiveScrModel expected = passiveComputed(1, 0.4, [](PassiveScrModel& m) { m.tmax = 35; });
    QVERIFY(sameBits(state.shownModel().pio2max, expected.pio2max));
    // With 25 outside the K bounds K goes to the nearer bound.
    state.setUpperBound("k", 20);
    // The new upper bound 20 lies below the position 25 and takes it along.
    QCOMPARE(state.slider("k").position(), 20);
    state.moveSlider("maxDepth", 30);
    // The move of the depth aims at 25 again, but the range 15 to 20 limits it to 20, and the
    // model takes the limited value.
    QCOMPARE(state.slider("k").position(), 20);
    QCOMPARE(state.model().kquot, 20.0);
    // Raising the bound opens the range and leaves the position where it is.
    state.setUpperBound("k", 30);
    // The minimum depth leaves K alone.
    state.moveSlider("k", 18);
    state.moveSlider("minDepth", 5);
    QCOMPARE(state.slider("k").position(), 18);
}

void TestCalculatorState::boundsThatWouldCrossAreIgnored()
{
    CalculatorState<PassiveScrModel> state(passiveDescription(), ",");
    // One above the upper bound of 60, so the call is ignored and the bound stays at 10.
    state.setLowerBound("maxDepth", 61);
    QCOMPARE(state.slider("maxDepth").min(), 10);
    // One below the lower bound of 15; neither the bound nor the position changes.
    state.setUpperBound("k", 14);
    QCOMPARE(state.slider("k").max(), 30);
    QCOMPARE(state.slider("k").position(), 25);
}

void TestCalculatorState::boundPassingThePositionTakesIt()
{
    CalculatorState<PassiveScrModel> state(passiveDescription(), ",");
    // Puts K off its start value, so that the effect of the maximum depth on it can be seen.
    state.moveSlider("k", 28);
    state.setUpperBound("maxDepth", 20); // the position 30 follows down, its handler puts K back
    QCOMPARE(state.slider("maxDepth").position(), 20);
    QCOMPARE(state.model().tmax, 20.0);
    QCOMPARE(state.slider("k").position(), 25);
    // A bound that pushes the position counts as a move: 25 becomes 27 and the model takes 27 as
    // well. K has no counterpart that puts it back here.
    state.setLowerBound("k", 27);
    QCOMPARE(state.slider("k").position(), 27);
    QCOMPARE(state.model().kquot, 27.0);
    QVERIFY(!state.notCurrent());
}

void TestCalculatorState::listWithoutNumberLeavesResultsNotCurrent()
{
    CalculatorState<PassiveScrModel> state(passiveDescription(), ",");
    // A copy, since the shown model is replaced by the next successful computation.
    const PassiveScrModel before = state.shownModel();
    state.setListText("surfacePressure", "0.9"); // a point where the separator is ","
    QVERIFY(state.notCurrent());
    QCOMPARE(QString::fromStdString(*state.notCurrent()), QStringLiteral("'0.9' in Umgebungsdruck ist keine Zahl"));
    // The failed computation has not touched the shown results; they are still those of the start
    // inputs.
    QVERIFY(sameBits(state.shownModel().pio2min, before.pio2min));
    // Every computation reads the lists: a slider moved meanwhile does not make the results current.
    state.moveSlider("maxDepth", 40);
    QVERIFY(state.notCurrent());
    // The depth reaches the inputs even though the computation fails, so it is not lost when the
    // list is put right.
    QCOMPARE(state.model().tmax, 40.0);
    state.setListText("surfacePressure", "0,9");
    QVERIFY(!state.notCurrent());
    // The corrected list brings in both changes at once, the pressure of 0.9 and the depth of 40
    // set in the meantime.
    const PassiveScrModel expected = passiveComputed(0.9, 0.4, [](PassiveScrModel& m) { m.tmax = 40; });
    QVERIFY(sameBits(state.shownModel().pio2max, expected.pio2max));
    QVERIFY(sameBits(state.shownModel().doseffmin, expected.doseffmin));
}

void TestCalculatorState::dumpRatioOfZeroFailsUntilMoved()
{
    CalculatorState<PassiveScrModel> state(passiveDescription(), ".");
    // The range starts at 5, so without this bound the move to 0 would be limited to 5 and no
    // division by zero would come about.
    state.setLowerBound("inverseDumpRatio", 0);
    state.moveSlider("inverseDumpRatio", 0);
    QVERIFY(state.notCurrent());
    QCOMPARE(QString::fromStdString(*state.notCurrent()), QStringLiteral("Gleitkommadivision durch Null"));
    // A valid move of another slider does not make the results current, because the dump ratio
    // still has no value.
    state.moveSlider("k", 20);
    QVERIFY(state.notCurrent());
    // Ends the failure: position 8 is 1/r, so the model gets 1/8 = 0.125.
    state.moveSlider("inverseDumpRatio", 8);
    QVERIFY(!state.notCurrent());
    QCOMPARE(state.model().dumpratio, 0.125);
}

// The last five columns are the state after the text was typed: range, position, value label and
// error text. An empty error means that the text was a number, not that the bound was taken.
void TestCalculatorState::typedBound_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("lower");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("min");
    QTest::addColumn<int>("max");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("error");
    // clang-format off
    QTest::newRow("a lower bound within") << "maxDepth" << true << "20" << 20 << 60 << 30 << "30" << "";
    QTest::newRow("a lower bound that moves the position") << "maxDepth" << true << "40" << 40 << 60 << 40 << "40" << "";
    // 5 lies below the lower bound of 10, so the range stays as it was, without an error message.
    QTest::newRow("an upper bound that would cross: ignored") << "maxDepth" << false << "5" << 10 << 60 << 30 << "30" << "";
    QTest::newRow("no whole number") << "maxDepth" << true << "2x" << 10 << 60 << 30 << "30" << "'2x' ist kein gültiger Integerwert.";
    // The K slider goes in whole steps, so its bounds are read as integers and a decimal is
    // refused, not rounded.
    QTest::newRow("a decimal in a whole slider") << "k" << true << "1,5" << 15 << 30 << 25 << "25" << "'1,5' ist kein gültiger Integerwert.";
    // 0.25 is 2.5 steps, a tie that goes to the even 2. The range becomes 2 to 2, and the position
    // 3 follows down to 0.2.
    QTest::newRow("tenths") << "minO2Consumption" << false << "0,25" << 2 << 2 << 2 << "0,2" << "";
    QTest::newRow("tenths moving the position up") << "minO2Consumption" << true << "0,5" << 5 << 8 << 5 << "0,5" << "";
    // The text is refused for its separator alone; 0.5 would lie within the range.
    QTest::newRow("tenths with a point where the separator is a comma") << "minO2Consumption" << true << "0.5" << 2 << 8 << 3 << "0,3" << "'0.5' ist kein gültiger Gleitkommawert.";
    // An empty box is an error and not a zero, and the bound keeps its last value.
    QTest::newRow("an empty box") << "minO2Consumption" << true << "" << 2 << 8 << 3 << "0,3" << "'' ist kein gültiger Gleitkommawert.";
    // The position 10 follows the bound down to 7, and the label shows 7, not the ratio 1/7 that
    // the model holds.
    QTest::newRow("the dump ratio's label shows the position") << "inverseDumpRatio" << false << "7" << 5 << 7 << 7 << "7" << "";
    // clang-format on
}

void TestCalculatorState::typedBound()
{
    QFETCH(QString, key);
    QFETCH(bool, lower);
    QFETCH(QString, text);
    QFETCH(int, min);
    QFETCH(int, max);
    QFETCH(int, position);
    QFETCH(QString, value);
    QFETCH(QString, error);
    CalculatorState<PassiveScrModel> state(passiveDescription(), ",");
    // A named string, because the pointers from c_str() below are valid only while it lives.
    const std::string name = key.toStdString();
    if (lower)
        state.typeLowerBound(name.c_str(), text.toStdString());
    else
        state.typeUpperBound(name.c_str(), text.toStdString());
    // The box keeps the typed text whatever became of it, also where the bound was refused or
    // ignored.
    QCOMPARE(QString::fromStdString(lower ? state.lowerText(name.c_str()) : state.upperText(name.c_str())), text);
    QCOMPARE(state.slider(name.c_str()).min(), min);
    QCOMPARE(state.slider(name.c_str()).max(), max);
    QCOMPARE(state.slider(name.c_str()).position(), position);
    QCOMPARE(QString::fromStdString(state.valueText(name.c_str())), value);
    QCOMPARE(QString::fromStdString(state.error()), error);
    // A wrong bound text is reported through error() but does not touch the computation, so the
    // results stay current.
    QVERIFY(!state.notCurrent());
}

// The typed value is in the unit of the label, the expected position in slider steps. A refused
// text leaves position, value and input as they were and gives a message that begins with the name
// passed in.
void TestCalculatorState::typedValue_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("error");
    // clang-format off
    QTest::newRow("a whole value") << "maxDepth" << "45" << 45 << "45" << "";
    QTest::newRow("blanks around") << "maxDepth" << " 45 " << 45 << "45" << "";
    QTest::newRow("a tenth") << "maxO2Consumption" << "1,7" << 17 << "1,7" << "";
    // After a change K is written with a decimal, so "27" typed comes back as "27,0".
    QTest::newRow("K with its decimal") << "k" << "27" << 27 << "27,0" << "";
    // The number typed is 1/r, as on the label: 12 is the position, and the model gets 1/12.
    QTest::newRow("the dump ratio typed as 1/r") << "inverseDumpRatio" << "12" << 12 << "12" << "";
    // A typed value beyond the range is refused with a message, unlike a slider move, which is
    // limited to the nearer bound.
    QTest::newRow("beyond the bounds") << "maxDepth" << "61" << 30 << "30" << "S: '61' liegt außerhalb der Grenzen des Reglers, 10 bis 60.";
    // The message states the range in the unit shown, so the bounds 8 and 30 appear as 0,8 and
    // 3,0.
    QTest::newRow("beyond the bounds in tenths") << "maxO2Consumption" << "0,5" << 20 << "2,0" << "S: '0,5' liegt außerhalb der Grenzen des Reglers, 0,8 bis 3,0.";
    QTest::newRow("off the whole steps") << "maxDepth" << "30,5" << 30 << "30" << "S: '30,5' ist keine ganze Zahl; der Regler geht in ganzen Schritten.";
    // 1.25 would be 12.5 steps. A typed value is not rounded to a step, whereas a typed bound is.
    QTest::newRow("off the tenths") << "maxO2Consumption" << "1,25" << 20 << "2,0" << "S: '1,25' liegt nicht auf einem Schritt des Reglers, der in Zehnteln geht.";
    QTest::newRow("no number") << "maxDepth" << "x" << 30 << "30" << "S: 'x' ist kein gültiger Gleitkommawert.";
    // The 50 digits are quoted as the first 40 and an ellipsis, which keeps the message short.
    QTest::newRow("a long paste quoted short") << "maxDepth" << "12345678901234567890123456789012345678901234567890" << 30 << "30" << "S: '1234567890123456789012345678901234567890…' liegt außerhalb der Grenzen des Reglers, 10 bis 60.";
    // clang-format on
}

void TestCalculatorState::typedValue()
{
    QFETCH(QString, key);
    QFETCH(QString, text);
    QFETCH(int, position);
    QFETCH(QString, value);
    QFETCH(QString, error);
    CalculatorState<PassiveScrModel> state(passiveDescription(), ",");
    const std::string name = key.toStdString();
    // "S" stands where a caller passes the name of the input; it opens each message expected in
    // the table.
    state.typeValue(name.c_str(), text.toStdString(), "S");
    QCOMPARE(state.slider(name.c_str()).position(), position);
    QCOMPARE(QString::fromStdString(state.valueText(name.c_str())), value);
    QCOMPARE(QString::fromStdString(state.error()), error);
    const auto& row = passiveDescription().slider(name.c_str());
    // Checks model and slider against each other, in refused rows too: there the input has to
    // belong to the unchanged position.
    QCOMPARE(state.model().*row.field, inputFromPosition(position, row.reading));
}

// Covers both calculators and both separators. The first group of columns is the display before
// any move, the second the outcome of a single move.
void TestCalculatorState::valueTextsFollowTheInputs_data()
{
    QTest::addColumn<QString>("calculator");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("key");
    // What the activation shows: the bound boxes' texts, the slider's range and position, the value.
    QTest::addColumn<QString>("lowerText");
    QTest::addColumn<QString>("upperText");
    QTest::addColumn<int>("min");
    QTest::addColumn<int>("max");
    QTest::addColumn<int>("startPosition");
    QTest::addColumn<QString>("start");
    // A move there: the input the model takes and the value shown.
    QTest::addColumn<int>("position");
    QTest::addColumn<double>("input");
    QTest::addColumn<QString>("moved");
    // clang-format off
    QTest::newRow("passive depth") << "passive" << "," << "maxDepth" << "10" << "60" << 10 << 60 << 30 << "30"
        << 31 << 31.0 << "31";
    // The start value shows as "25" but a moved one as "26,0": the decimal comes with the first
    // move, so the two texts are compared separately.
    QTest::newRow("passive K, a decimal after a move") << "passive" << "," << "k" << "15" << "30" << 15 << 30 << 25
        << "25" << 26 << 26.0 << "26,0";
    // Three forms of one input: position 8, label "8" and the model's 1/8 = 0.125.
    QTest::newRow("passive dump ratio as 1/r") << "passive" << "." << "inverseDumpRatio" << "5" << "15" << 5 << 15
        << 10 << "10" << 8 << 0.125 << "8";
    QTest::newRow("passive consumption in tenths") << "passive" << "." << "minO2Consumption" << "0.2" << "0.8" << 2
        << 8 << 3 << "0.3" << 4 << 0.4 << "0.4";
    QTest::newRow("passive consumption in tenths, comma") << "passive" << "," << "minO2Consumption" << "0,2" << "0,8"
        << 2 << 8 << 3 << "0,3" << 7 << 0.7 << "0,7";
    QTest::newRow("active depth, a decimal after a move") << "active" << "," << "minDepth" << "0" << "10" << 0 << 10
        << 0 << "0" << 1 << 1.0 << "1,0";
    // The boxes show the bounds as designed while the slider has whole tenths: 0.16 is 1.6 steps,
    // rounded to 2, so its lowest position stands for 0.2.
    QTest::newRow("active pO2, bounds in hundredths") << "active" << "." << "minPo2" << "0.16" << "0.4" << 2 << 4
        << 2 << "0.2" << 4 << 0.4 << "0.4";
    // clang-format on
}

namespace {

// A template, because the state type depends on the model of the calculator. QFETCH and QTEST read
// the current data row, so they work in this helper as they do in the test function itself.
template <class Model>
void verifyValueTexts(const Description<Model>& description)
{
    QFETCH(QString, separator);
    QFETCH(QString, key);
    CalculatorState<Model> state(description, separator.toStdString());
    const std::string name = key.toStdString();
    // Points into name, which therefore has to stay alive and unchanged to the end of the
    // function.
    const char* k = name.c_str();
    QTEST(QString::fromStdString(state.lowerText(k)), "lowerText");
    QTEST(QString::fromStdString(state.upperText(k)), "upperText");
    QTEST(state.slider(k).min(), "min");
    QTEST(state.slider(k).max(), "max");
    QTEST(state.slider(k).position(), "startPosition");
    QTEST(QString::fromStdString(state.valueText(k)), "start");
    QFETCH(int, position);
    state.moveSlider(k, position);
    // The positions in the table lie within the range, so the move arrives without being limited.
    QCOMPARE(state.slider(k).position(), position);
    // The row's pointer to member picks the input that belongs to the key, without a case for each
    // slider.
    QTEST(state.model().*description.slider(k).field, "input");
    QTEST(QString::fromStdString(state.valueText(k)), "moved");
    QCOMPARE(state.error(), std::string());
}

} // namespace

void TestCalculatorState::valueTextsFollowTheInputs()
{
    QFETCH(QString, calculator);
    if (calculator == QLatin1String("passive"))
        verifyValueTexts(passiveDescription());
    else
        verifyValueTexts(activeDescription());
}

void TestCalculatorState::sectionListChangesTheSectionOnly()
{
    CalculatorState<ActiveScrModel> state(activeDescription(), ",");
    const ActiveScrModel before = state.shownModel();
    state.setSectionListText("cylinderVolume", "7");
    QCOMPARE(state.sectionInputs().volume, 7.0);
    QCOMPARE(state.sectionListText("cylinderVolume"), std::string("7"));
    // Index 0 is the cylinder volume's place among the section's lists. An empty optional means
    // that its text was read as a number.
    QVERIFY(!state.sectionRefused()[0]);
    // The section's inputs do not enter the calculator's results, so these stay the same to the
    // last bit.
    QVERIFY(sameBits(state.shownModel().dosierung, before.dosierung));
    QCOMPARE(state.error(), std::string());
    state.setSectionListText("cylinderVolume", "7l");
    QCOMPARE(state.sectionInputs().volume, 7.0); // the input keeps its number
    // The refused text is kept beside the old number, so the state knows both what was typed and
    // what still counts.
    QCOMPARE(state.sectionRefused()[0], std::optional<std::string>("7l"));
    QCOMPARE(QString::fromStdString(state.error()),
             QStringLiteral("Flaschenvolumen: '7l' ist kein gültiger Gleitkommawert."));
    QVERIFY(!state.notCurrent());                     // the calculator's results still belong to its inputs
    state.setSectionListText("cylinderVolume", "7l"); // the same text again: no second box
    // error() belongs to the last operation; repeating a text already refused leaves it empty
    // while the refusal itself remains.
    QCOMPARE(state.error(), std::string());
    QCOMPARE(state.sectionRefused()[0], std::optional<std::string>("7l"));
    state.setSectionListText("cylinderVolume", "3,5");
    QCOMPARE(state.sectionInputs().volume, 3.5);
    // A text that is a number takes the refusal away.
    QVERIFY(!state.sectionRefused()[0]);
}

void TestCalculatorState::startValuesPutBack()
{
    CalculatorState<ActiveScrModel> state(activeDescription(), ",");
    // An untouched state serves as the reference, so the start values need not be listed again
    // here.
    const CalculatorState<ActiveScrModel> start(activeDescription(), ",");
    state.moveSlider("maxDepth", 50);
    // Bounds are typed and not just set, so that the texts of the boxes have to come back as well
    // as the ranges.
    state.typeUpperBound("minPo2", "0,5");
    state.typeLowerBound("maxO2Consumption", "1,5");
    state.setSectionListText("fillPressure", "232");
    state.restoreStartValues();
    QCOMPARE(state.error(), std::string());
    // Goes through the description's rows, so a slider added there is covered without a change
    // here.
    for (const auto& row : activeDescription().sliders) {
        QCOMPARE(state.slider(row.key).position(), start.slider(row.key).position());
        QCOMPARE(state.lowerText(row.key), start.lowerText(row.key));
        QCOMPARE(state.upperText(row.key), start.upperText(row.key));
        QCOMPARE(state.valueText(row.key), start.valueText(row.key));
    }
    // The positions go back within the ranges the sliders have before their bound texts return.
    QCOMPARE(state.slider("maxO2Consumption").min(), 8);
    QCOMPARE(state.slider("minPo2").max(), 4);
    QCOMPARE(state.sectionListText("fillPressure"), std::string("200"));
    // The whole struct is compared, which includes the section inputs this test has not changed.
    QCOMPARE(state.sectionInputs(), supplyStartValues());
    QVERIFY(sameBits(state.shownModel().dosierung, start.shownModel().dosierung));
    QVERIFY(!state.notCurrent());
}

namespace {

// Slider inputs are {value, min, max} in steps.
Plan passivePlan()
{
    Plan plan;
    plan.calculator = Calculator::Passive;
    plan.sliders = {
        {"minDepth", {6, 0, 12}},         {"maxDepth", {42, 20, 50}},      {"k", {22, 10, 30}},
        {"inverseDumpRatio", {8, 4, 12}}, {"minO2Consumption", {5, 2, 9}}, {"maxO2Consumption", {31, 9, 35}}};
    plan.numbers = {{"surfacePressure", 0.9}, {"dosageGasO2", 32},    {"cylinderVolume", 3}, {"fillPressure", 232},
                    {"reservePressure", 40},  {"gasTemperature", 15}, {"diveTime", 75}};
    return plan;
}

} // namespace

void TestCalculatorState::planSettingsSetDirectly()
{
    CalculatorState<PassiveScrModel> state(passiveDescription(), ",");
    Plan plan = passivePlan();
    plan.dive = PlanDive{}; // a plan's dive is not the state's: it neither sets nor comes back
    // nullopt means that the plan was taken over; a refused plan gives the reason as a text.
    QCOMPARE(state.apply(plan), std::nullopt);
    // Bounds and positions as the plan has them: no K put back by the maximum depth, no bound ignored.
    QCOMPARE(state.slider("k").position(), 22);
    QCOMPARE(state.slider("maxDepth").min(), 20);
    QCOMPARE(state.slider("maxDepth").max(), 50);
    // The box texts are written anew from the steps, 2 as "0,2", with the state's separator.
    QCOMPARE(state.lowerText("minO2Consumption"), std::string("0,2"));
    QCOMPARE(state.upperText("maxO2Consumption"), std::string("3,5"));
    QCOMPARE(state.upperText("minDepth"), std::string("12"));
    QCOMPARE(state.valueText("k"), std::string("22,0"));
    QCOMPARE(state.valueText("inverseDumpRatio"), std::string("8"));
    QCOMPARE(state.listText("surfacePressure"), std::string("0,9"));
    QCOMPARE(state.sectionListText("diveTime"), std::string("75"));
    QCOMPARE(state.sectionInputs().fillPressure, 232.0);
    // The plan's numbers in the units of the model: 32 percent is 0.32, the position 8 is 1/8 =
    // 0.125, and 5 and 31 tenths are 0.5 and 3.1.
    const PassiveScrModel expected = passiveComputed(0.9, 0.32, [](PassiveScrModel& m) {
        m.tmin = 6;
        m.tmax = 42;
        m.kquot = 22;
        m.dumpratio = 0.125;
        m.vo2min = 0.5;
        m.vo2max = 3.1;
    });
    QVERIFY(sameBits(state.shownModel().pio2max, expected.pio2max));
    QVERIFY(sameBits(state.shownModel().doseffmin, expected.doseffmin));
    // What a save writes is what was set.
    const auto saved = state.settings();
    QVERIFY(std::holds_alternative<Plan>(saved));
    const Plan& back = std::get<Plan>(saved);
    QCOMPARE(back.calculator, Calculator::Passive);
    QVERIFY(!back.dive);
    // With equal sizes and each key found below, the saved plan has exactly the same keys and no
    // extra ones.
    QCOMPARE(back.sliders.size(), plan.sliders.size());
    for (const auto& [key, input] : plan.sliders) {
        const auto found = back.sliders.find(key);
        QVERIFY2(found != back.sliders.end(), key.c_str());
        QCOMPARE(found->second.min, input.min);
        QCOMPARE(found->second.max, input.max);
        QCOMPARE(found->second.value, input.value);
    }
    QCOMPARE(back.numbers.size(), plan.numbers.size());
    for (const auto& [key, number] : plan.numbers) {
        const auto found = back.numbers.find(key);
        QVERIFY2(found != back.numbers.end(), key.c_str());
        // The numbers have to survive the way through the list texts and back unchanged: 0.9
        // becomes "0,9" and returns as the same double.
        QVERIFY2(sameBits(found->second, number), key.c_str());
    }
}

void TestCalculatorState::planThatDoesNotComputeIsRefused()
{
    CalculatorState<PassiveScrModel> state(passiveDescription(), ",");
    // Moves the state off its start values, so that a refusal that reset it would be told apart
    // from one that left it alone.
    state.moveSlider("maxDepth", 44);
    Plan plan = passivePlan();
    // Position 0 lies within its own range of 0 to 12; the plan fails in the computation, where
    // the reciprocal is taken.
    plan.sliders["inverseDumpRatio"] = {0, 0, 12}; // 1/0
    QCOMPARE(state.apply(plan), std::optional<std::string>("Gleitkommadivision durch Null."));
    // A plan is taken over as a whole or not at all: sliders, bounds, both kinds of lists and the
    // model keep what they had before.
    QCOMPARE(state.slider("maxDepth").position(), 44);
    QCOMPARE(state.slider("inverseDumpRatio").min(), 5);
    QCOMPARE(state.listText("surfacePressure"), std::string("1"));
    QCOMPARE(state.sectionListText("diveTime"), std::string("60"));
    QCOMPARE(state.model().tmax, 44.0);
    // The failure was that of the plan, so the results of the state still belong to its inputs.
    QVERIFY(!state.notCurrent());
}

void TestCalculatorState::settingsOfAListWithoutNumber()
{
    CalculatorState<PassiveScrModel> state(passiveDescription(), ",");
    // The second character is the letter O and not a zero, so the text is not a number.
    state.setListText("dosageGasO2", "4O");
    const auto saved = state.settings();
    // A plan needs a number for each list, so saving gives a message in place of a plan; it names
    // the list and quotes the text.
    QVERIFY(std::holds_alternative<std::string>(saved));
    QCOMPARE(QString::fromStdString(std::get<std::string>(saved)),
             QStringLiteral("O2 im Dosiergas: '4O' ist kein gültiger Gleitkommawert."));
}

void TestCalculatorState::settingsHoldTheInputOffItsSlider()
{
    // "Startwerte" after a lowered maximum depth leaves the slider at 30 while the model computes
    // 40 m (the start position is clamped before the bound texts return, and the slider did not
    // move): a plan holds the 40 m the results belong to.
    CalculatorState<ActiveScrModel> state(activeDescription(), ",");
    // The start position 40 follows the new upper bound down to 30.
    state.typeUpperBound("maxDepth", "30");
    state.restoreStartValues();
    // The start position 40 was limited to the upper bound 30 still in force, and only afterwards
    // did the bound go back to 60.
    QCOMPARE(state.slider("maxDepth").position(), 30);
    QCOMPARE(state.slider("maxDepth").max(), 60);
    QCOMPARE(state.model().tmax, 40.0);
    QCOMPARE(state.valueText("maxDepth"), std::string("40"));
    const auto saved = state.settings();
    QVERIFY(std::holds_alternative<Plan>(saved));
    // The value is taken from the model, 40, and not from the slider, which would give 30.
    QCOMPARE(std::get<Plan>(saved).sliders.at("maxDepth").value, 40);
    // A dump ratio whose reciprocal failed holds no input on its slider's steps.
    CalculatorState<PassiveScrModel> passive(passiveDescription(), ",");
    passive.typeLowerBound("inverseDumpRatio", "0");
    passive.moveSlider("inverseDumpRatio", 0);
    // A further move after the failure, so the refusal has to hold beyond the operation that
    // caused it.
    passive.moveSlider("maxDepth", 31);
    const auto refused = passive.settings();
    QVERIFY(std::holds_alternative<std::string>(refused));
}

// Tells two questions apart: whether the operation failed, and whether it was a computation that
// failed. refusedList is the index of the list at fault, with -1 in the table for none.
void TestCalculatorState::failureSaysWhetherItEndedAComputation_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("failed");
    QTest::addColumn<bool>("computing");
    QTest::addColumn<QString>("notCurrent");
    QTest::addColumn<int>("refusedList");
    // clang-format off
    QTest::newRow("a move that computes") << "move" << "" << false << false << "" << -1;
    // Fails before any computation: the bound is not taken, and the results remain current.
    QTest::newRow("a bound that is no number") << "bound" << "x" << true << false << "" << -1;
    // The text is read as part of the computation, so both flags are set. The oxygen list is the
    // second of the passive lists, hence index 1.
    QTest::newRow("a list that is no number") << "list" << "x" << true << true << "'x' in %O2 im Dosiergas ist keine Zahl" << 1;
    // 99 lies outside 15 to 30 and is turned away with a message, but that counts neither as a
    // failure nor as the end of a computation.
    QTest::newRow("a typed value off the bounds") << "value" << "99" << false << false << "" << -1;
    // The computation fails without a list being at fault, so the reason is given and the index
    // stays at -1.
    QTest::newRow("a reciprocal of 0") << "dump" << "" << true << true << "Gleitkommadivision durch Null" << -1;
    // clang-format on
}

void TestCalculatorState::failureSaysWhetherItEndedAComputation()
{
    QFETCH(QString, operation);
    QFETCH(QString, text);
    QFETCH(bool, failed);
    QFETCH(bool, computing);
    QFETCH(QString, notCurrent);
    QFETCH(int, refusedList);
    CalculatorState<PassiveScrModel> state(passiveDescription(), ",");
    if (operation == "move")
        state.moveSlider("k", 20);
    else if (operation == "bound")
        state.typeLowerBound("k", text.toStdString());
    else if (operation == "list")
        state.setListText("dosageGasO2", text.toStdString());
    else if (operation == "value")
        state.typeValue("k", text.toStdString(), "K");
    else {
        // Opens the range down to 0; otherwise the move below would stop at 5.
        state.setLowerBound("inverseDumpRatio", 0);
        state.moveSlider("inverseDumpRatio", 0);
    }
    QCOMPARE(bool(state.failure()), failed);
    QCOMPARE(bool(state.computeFailure()), computing);
    QCOMPARE(QString::fromStdString(state.notCurrent().value_or(std::string())), notCurrent);
    // Compared through the dereferenced optional, because index 0 would be a valid list and has to
    // differ from none.
    QCOMPARE(state.refusedList() ? int(*state.refusedList()) : -1, refusedList);
    // The error box says something exactly where the operation was refused.
    QCOMPARE(state.error().empty(), !failed && operation != "value");
}

void TestCalculatorState::errorBoxText_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("box");
    // One character more than the longest run that is left whole.
    const QString run61 = QString(61, QLatin1Char('a'));
    // clang-format off
    QTest::newRow("a full stop added") << "Gleitkommaüberlauf" << "Gleitkommaüberlauf.";
    QTest::newRow("one kept") << "Ende." << "Ende.";
    // A message that ends with a quotation mark is taken as complete and gets no full stop.
    QTest::newRow("none after a closing quote") << "'x'" << "'x'";
    QTest::newRow("a run of 60 kept") << QString(60, QLatin1Char('b')) << QString(60, QLatin1Char('b')) + ".";
    // 30 characters, the ellipsis and 29 more make 60 again, so the start and the end of a long
    // name both stay readable. "Datei " is not part of the run, because the blank ends it.
    QTest::newRow("a run of 61 shortened") << "Datei " + run61 << "Datei " + QString(30, QLatin1Char('a')) + QChar(0x2026) + QString(29, QLatin1Char('a')) + ".";
    // More than 80 characters in all, but each run between the slashes has 40, so nothing is
    // shortened.
    QTest::newRow("a slash breaks the run") << "/" + QString(40, QLatin1Char('c')) + "/" + QString(40, QLatin1Char('c')) << "/" + QString(40, QLatin1Char('c')) + "/" + QString(40, QLatin1Char('c')) + ".";
    // No message stays no message; a lone full stop would make the box appear to say something.
    QTest::newRow("empty") << "" << "";
    // clang-format on
}

void TestCalculatorState::errorBoxText()
{
    QFETCH(QString, message);
    QFETCH(QString, box);
    QCOMPARE(QString::fromStdString(u8::errorBoxText(message.toStdString())), box);
    // The UTF-16 overload has to give the same text as the UTF-8 one. Umlauts and the ellipsis
    // take several bytes in UTF-8, so counting bytes there would shorten at other places.
    QCOMPARE(QString::fromStdU16String(u8::errorBoxText(std::u16string_view(message.toStdU16String()))), box);
}

// Creates an application object before the tests run. The include below brings in the moc output,
// which a Q_OBJECT class declared in a .cpp file needs.
QTEST_MAIN(TestCalculatorState)
#include "tst_calculatorstate.moc"
