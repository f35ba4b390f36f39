/*
 * Checks the passive model from its inputs to the texts shown for its results. The rows build a
 * model from slider-like integers, Recompute fills in the results in place, and the tests compare
 * them with exact references, look at which fields are written before an error, and probe the red
 * limits one bit to either side. Another test scans the pressure range for changes of the verdict
 * and looks for a turning pressure at each. The last one runs a memo through a series of results
 * and compares it with a fresh display at each step.
 */
#include "core/calculators.h"
#include "core/errortext.h"
#include "core/extended.h"
#include "core/limits.h"
#include "core/numbertext.h"
#include "core/passivescrmodel.h"
#include "core/shownresults.h"

#include <QTest>

#include <algorithm>
#include <array>
#include <cmath>
#include <tuple>
#include <vector>

// The eight results of Recompute, named as in the model.
struct PassiveResults {
    // The rows fill this struct by position, so the order of the fields is the order of the
    // numbers in the table.
    double pmin, pmax, fio2min, fio2max, pio2min, pio2max, doseffmin, doseffmax;
};

// The six shown results of a model (pio2min, pio2max, fio2min, fio2max, doseffmin, doseffmax) and
// the decimal separator they are shown with.
struct ShownStep {
    // The order matters: keptResultsShowAsAnew unpacks the array by position into the fields of
    // the model.
    std::array<double, 6> results;
    char separator;
};
using ShownSteps = std::vector<ShownStep>;

using core::PassiveScrModel;
Q_DECLARE_METATYPE(PassiveScrModel)
Q_DECLARE_METATYPE(PassiveResults)
Q_DECLARE_METATYPE(ShownSteps)

using core::Extended;
using namespace core;

namespace {

bool isHypoxic(double po2) { return po2Verdict(po2) == Po2Verdict::BelowHypoxiaLimit; }
bool isToxic(double po2) { return po2Verdict(po2) == Po2Verdict::AboveToxicLimit; }

// The inputs as the window's handlers store them from slider positions and list texts.
PassiveScrModel inputs(int tmin, int tmax, int k, int dumpSlider, int vo2minTenths, int vo2maxTenths, double pamb,
                       int fo2Percent)
{
    PassiveScrModel m;
    m.tmin = tmin;
    m.tmax = tmax;
    m.kquot = k;
    // The slider holds the inverse of the ratio: 10 gives 0.1. Position 0 would divide by zero and
    // stands for no dump at all.
    m.dumpratio = dumpSlider == 0 ? 0 : core::storeDouble(1 / Extended(dumpSlider));
    // The slider counts tenths, so 3 becomes 0.3. The division runs in the extended type and is
    // rounded to double once, when it is stored.
    m.vo2min = core::storeDouble(Extended(vo2minTenths) / 10);
    m.vo2max = core::storeDouble(Extended(vo2maxTenths) / 10);
    m.pamb = pamb;
    m.fo2dosi = core::storeDouble(Extended(fo2Percent) * 0.01L);
    return m;
}

bool near(double actual, double expected)
{
    // The relative part does the work for ordinary values; the small absolute part keeps the
    // tolerance above zero when the expected value is 0.
    return std::fabs(actual - expected) <= 1e-12 * std::fabs(expected) + 1e-15;
}

} // namespace

class TestPassiveModel : public QObject {
    Q_OBJECT
private slots:
    void startValues();
    void recompute_data();
    void recompute();
    void limitsDecidedInExtendedPrecision();
    void divisionFaults_data();
    void divisionFaults();
    void overflowOnStore();
    void turningPressuresBracketEveryChange_data();
    void turningPressuresBracketEveryChange();
    void keptResultsShowAsAnew_data();
    void keptResultsShowAsAnew();
};

void TestPassiveModel::startValues()
{
    PassiveScrModel m;
    m.pamb = 0.7; // not a start value: stays
    ResetToStartValues(m);
    QCOMPARE(m.tmin, 0.0);
    QCOMPARE(m.tmax, 30.0); // where the window starts
    QCOMPARE(m.kquot, 25.0);
    QCOMPARE(m.dumpratio, 0.1);
    QCOMPARE(m.vo2min, 0.3);
    QCOMPARE(m.vo2max, 2.0);
    QCOMPARE(m.pio2min, 0.2);
    QCOMPARE(m.pio2max, 1.6);
    QCOMPARE(m.pamb, 0.7);
}

void TestPassiveModel::recompute_data()
{
    // The start state by hand: p = 1, r = 0.1 and K = 25 give s = 0.9 + 2.5 = 3.4, then fio2 =
    // (3.4 * 0.4 - 1) * 100 / (2.5 - 0.1) = 15 and pio2 = 0.15. The dosage is s times the
    // consumption, 3.4 * 0.3 = 1.02.
    QTest::addColumn<PassiveScrModel>("model");
    // Reference values computed with exact fractions from the physical formula.
    QTest::addColumn<PassiveResults>("expected");

    // clang-format off
    QTest::newRow("start state") << inputs(0, 30, 25, 10, 3, 20, 1, 40)
        << PassiveResults{1, 4, 15, 33.93939393939394, 0.15, 1.3575757575757577, 1.02, 21.8};
    // At 4 bar with r = 1/9, s is 12 and fio2 is 4.4 * 100 / 11 = 40, which makes pio2 exactly
    // 1.6.
    QTest::newRow("upper limit exactly") << inputs(0, 30, 25, 9, 3, 20, 1, 45)
        << PassiveResults{1, 4, 24.375, 40, 0.24375, 1.6, 1.1, 24};
    // A pio2 far above the toxic limit is stored as computed; the limit affects only the verdict
    // on it.
    QTest::newRow("deep, rich gas") << inputs(10, 60, 25, 10, 3, 20, 1, 50)
        << PassiveResults{2, 7, 39.795918367346935, 47.12643678160919, 0.7959183673469388, 3.2988505747126435, 1.77, 36.8};
    // The surface pressure goes into both ends, so 0.9 bar gives 0.9 and 3.9 bar for 0 and 30 m.
    QTest::newRow("mountain lake") << inputs(0, 30, 25, 10, 3, 20, 0.9, 40)
        << PassiveResults{0.9, 3.9, 12.093023255813954, 33.78238341968912, 0.10883720930232559, 1.3175129533678756, 0.945, 21.3};
    // clang-format on
}

void TestPassiveModel::recompute()
{
    QFETCH(PassiveScrModel, model);
    QFETCH(PassiveResults, expected);
    Recompute(model);
    const QList<std::tuple<const char*, double, double>> results = {{"pmin", model.pmin, expected.pmin},
                                                                    {"pmax", model.pmax, expected.pmax},
                                                                    {"fio2min", model.fio2min, expected.fio2min},
                                                                    {"fio2max", model.fio2max, expected.fio2max},
                                                                    {"pio2min", model.pio2min, expected.pio2min},
                                                                    {"pio2max", model.pio2max, expected.pio2max},
                                                                    {"doseffmin", model.doseffmin, expected.doseffmin},
                                                                    {"doseffmax", model.doseffmax, expected.doseffmax}};
    for (const auto& [name, actual, reference] : results)
        QVERIFY2(
            near(actual, reference),
            qPrintable(
                QStringLiteral("%1: %2 expected %3").arg(name).arg(actual, 0, 'g', 17).arg(reference, 0, 'g', 17)));
}

void TestPassiveModel::limitsDecidedInExtendedPrecision()
{
    // 0.16 exactly, reached two ways; neither is red.
    PassiveScrModel lower = inputs(0, 30, 16, 6, 3, 20, 1, 40);
    // With K = 16 and r = 1/6, s is 3.5 and fio2 = 0.4 * 100 / 2.5 = 16, thus pio2 = 0.16.
    Recompute(lower);
    QVERIFY(!isHypoxic(lower.pio2min));

    // With K = 26 and r = 0.2, s is 6 and fio2 = 0.8 * 100 / 5 = 16, the same limit by other
    // roundings.
    PassiveScrModel precise = inputs(0, 30, 26, 5, 3, 20, 1, 30);
    Recompute(precise);
    QVERIFY(!isHypoxic(precise.pio2min));
    // The same formula in double throughout lands just below 0.16: the case is a real test.
    {
        // Each intermediate is a double here, and the grouping of the terms is part of the case:
        // another order could round differently and miss the effect.
        const double r = precise.dumpratio, k = precise.kquot, p = 1.0, f = precise.fo2dosi;
        const double s = (1 - r) + (k * p) * r;
        const double fio2 = (s * f - 1) * 100 / ((k * p) * r - r);
        QVERIFY(p / 100 * fio2 < 0.16);
    }

    // The double nearest 1.6 is red (extended 1.6 lies below it); the next smaller is not.
    PassiveScrModel upper = inputs(0, 30, 25, 9, 3, 20, 1, 45);
    Recompute(upper);
    // QCOMPARE on doubles allows a small relative difference and cannot tell 1.6 from its
    // neighbour. The two verdicts after it settle the last bit.
    QCOMPARE(upper.pio2max, 1.6);
    QVERIFY(isToxic(upper.pio2max));
    QVERIFY(!isToxic(std::nextafter(1.6, 0.0)));
    // The double nearest 0.16 is not red; the next smaller is.
    QVERIFY(!isHypoxic(0.16));
    // The two limits work in opposite ways at their nearest double: 1.6 itself is already red,
    // 0.16 itself is still normal.
    QVERIFY(isHypoxic(std::nextafter(0.16, 0.0)));
    QVERIFY(isHypoxic(0.0));
}

void TestPassiveModel::divisionFaults_data()
{
    QTest::addColumn<PassiveScrModel>("model");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("fio2minStored");

    // clang-format off
    // K p = 1 at the surface: d = r - r = 0.
    QTest::newRow("K 1 at 1 bar") << inputs(0, 30, 1, 10, 3, 20, 1, 40) << "Gleitkommadivision durch Null" << false;
    // r = 0: d = 0 at every depth, n = (fo2 - 1) 100.
    QTest::newRow("no dump") << inputs(0, 30, 25, 0, 3, 20, 1, 40) << "Gleitkommadivision durch Null" << false;
    // With fo2 = 1 the numerator is (1 - 1) * 100 = 0 as well, so the division is 0 / 0 and
    // reported as an invalid operation instead of a division by zero.
    QTest::newRow("no dump, pure O2") << inputs(0, 30, 25, 0, 3, 20, 1, 100) << "Ungültige Gleitkommaoperation" << false;
    // K p = 1 only at the deep end (K 1, surface pressure 1 - 3 bar = -2 bar, tmax 30 m): step 4 fails.
    QTest::newRow("deep end only") << inputs(0, 30, 1, 10, 3, 20, -2, 40) << "Gleitkommadivision durch Null" << true;
    // clang-format on
}

void TestPassiveModel::divisionFaults()
{
    QFETCH(PassiveScrModel, model);
    QFETCH(QString, message);
    QFETCH(bool, fio2minStored);
    model.fio2min = model.fio2max = model.pio2min = model.doseffmin = -7; // marks "not written"
    try {
        Recompute(model);
        // Reached only if Recompute returns normally, which counts as a failure in each of these
        // rows.
        QFAIL("no error");
    } catch (const core::MathError& e) {
        QCOMPARE(core::errorMessage(e), message);
    }
    // Both pressures are stored before the first division, so they are up to date even when the
    // call throws.
    QCOMPARE(model.pmin, model.tmin / 10 + model.pamb);
    QCOMPARE(model.pmax, model.tmax / 10 + model.pamb);
    // Recompute keeps what it stored before the fault. In the row "deep end only" the shallow
    // divisor is -0.2 - 0.1 = -0.3, so fio2min is written before the deep end divides by zero.
    QCOMPARE(model.fio2min != -7, fio2minStored);
    // The remaining fields keep their mark, because the fault stops the call before it gets to
    // them.
    QCOMPARE(model.fio2max, -7.0);
    QCOMPARE(model.pio2min, -7.0);
    QCOMPARE(model.doseffmin, -7.0);
}

void TestPassiveModel::overflowOnStore()
{
    // K p r is 2.5e308 here, beyond the range of double, so the steps between need the extended
    // type. The shallow dosage, 2.5e308 * 0.3 = 7.5e307, fits a double again when stored.
    PassiveScrModel m = inputs(0, 30, 25, 10, 3, 20, 1e308, 40);
    m.doseffmax = -7;
    // Every step up to the effective dosage at depth fits; 2.5e308 l/min times 2 does not.
    QVERIFY_THROWS_EXCEPTION(core::OverflowError, Recompute(m));
    QCOMPARE(m.pmin, 1e308);
    QVERIFY(std::isfinite(m.doseffmin) && m.doseffmin > 1e307);
    // A result that does not fit is not stored; the field keeps its earlier value.
    QCOMPARE(m.doseffmax, -7.0);
}

void TestPassiveModel::turningPressuresBracketEveryChange_data()
{
    QTest::addColumn<PassiveScrModel>("model");
    // clang-format off
    QTest::newRow("start state") << inputs(0, 30, 25, 10, 3, 20, 1, 40);
    QTest::newRow("10 %, dump ratio 8, 0.7 bar") << inputs(0, 30, 25, 8, 3, 20, 0.7, 10);
    // At 1 bar s is 0.9 + 0.1 = 1, so numerator and divisor vanish together. The next row has the
    // same divisor but a numerator of -60, which makes it a pole.
    QTest::newRow("K 1, 100 %, 0.6 bar: 0 / 0 at 1 bar") << inputs(0, 30, 1, 10, 3, 20, 0.6, 100);
    QTest::newRow("K 1, 40 %: a pole at 1 bar") << inputs(0, 30, 1, 10, 3, 20, 1, 40);
    // The divisor p - 0.5 is zero at 0.5 bar and the numerator at 1.5 bar, so the value has a pole
    // and a change of sign at different pressures.
    QTest::newRow("K 2, 50 %, dump ratio 2") << inputs(0, 30, 2, 2, 3, 20, 1, 50);
    QTest::newRow("5 %: never a value") << inputs(0, 30, 25, 10, 3, 20, 1, 5);
    // clang-format on
}

// Sampled every 0.5 mbar from 0 to 40 bar, wherever the red/normal decision or the value itself
// changes between two samples, one of the turning pressures lies between them.
void TestPassiveModel::turningPressuresBracketEveryChange()
{
    QFETCH(PassiveScrModel, model);
    const std::vector<double> turns = pio2TurningPressures(model);
    // Reduces a pressure to one of four states: 0 without a value, 1 hypoxic, 2 normal, 3 toxic.
    // Comparing the states also catches a value that appears or vanishes.
    const auto state = [&model](double p) {
        const std::optional<InspiredGas> gas = inspiredGasAt(model, p);
        if (!gas)
            return 0;
        return isHypoxic(gas->pio2) ? 1 : isToxic(gas->pio2) ? 3 : 2;
    };
    int changes = 0;
    int before = state(0);
    for (int i = 1; i <= 80000; ++i) {
        // Both pressures come from the index and not from a running sum, so no rounding error
        // builds up over the 80000 steps.
        const double low = (i - 1) * 0.0005, high = i * 0.0005;
        const int now = state(high);
        if (now == before)
            continue;
        ++changes;
        // The margin of 1e-9 bar accepts a turning pressure that falls on a sample and lands just
        // outside the interval by rounding.
        const bool bracketed = std::any_of(turns.begin(), turns.end(),
                                           [&](double turn) { return turn >= low - 1e-9 && turn <= high + 1e-9; });
        QVERIFY2(bracketed, qPrintable(QStringLiteral("a change between %1 and %2 bar").arg(low).arg(high)));
        before = now;
    }
    // Caps the number of changes, so a verdict that flickers from sample to sample fails even
    // where the turning pressures would bracket it.
    QVERIFY(changes <= 6);
}

void TestPassiveModel::keptResultsShowAsAnew_data()
{
    QTest::addColumn<ShownSteps>("steps");
    const std::array<double, 6> start{0.2, 1.4, 20.1, 17.5, 8.3, 8.3};
    // Works on a copy of the start results, so a step differs from them in one place only.
    auto with = [&start](std::size_t index, double value) {
        std::array<double, 6> results = start;
        results[index] = value;
        return results;
    };
    const double justBelowToxic = std::nextafter(1.6, 0.0);    // "1.6", not red
    const double justBelowHypoxic = std::nextafter(0.16, 0.0); // "0.16", red
    // Going back to the first values shows whether the memo holds on to the result of the middle
    // step.
    QTest::newRow("one result moves and back") << ShownSteps{{start, '.'}, {with(0, 0.25), '.'}, {start, '.'}};
    // The text stays "1.6" and "0.16" while the colour turns: a result is kept by its value, not its text.
    QTest::newRow("pO2 max across 1.6 by one bit")
        << ShownSteps{{with(1, 1.6), '.'}, {with(1, justBelowToxic), '.'}, {with(1, 1.6), '.'}};
    QTest::newRow("pO2 min across 0.16 by one bit")
        << ShownSteps{{with(0, 0.16), '.'}, {with(0, justBelowHypoxic), '.'}, {with(0, 0.16), '.'}};
    // The third step puts index 2 back to its start value while index 0 turns negative, so one
    // result recovers as another fails.
    QTest::newRow("results turn Err and back")
        << ShownSteps{{start, '.'}, {with(2, -3.0), '.'}, {with(0, -0.1), '.'}, {start, '.'}};
    // 0.0 and -0.0 compare equal though their bits differ, so a memo that compares values keeps
    // the earlier result. That must show the same as a fresh one.
    QTest::newRow("zero and negative zero") << ShownSteps{{with(4, 0.0), '.'}, {with(4, -0.0), '.'}, {start, '.'}};
    // The values do not move at all here, so the memo has to notice the separator by itself or it
    // would show the old texts.
    QTest::newRow("separator changes, values stay") << ShownSteps{{start, '.'}, {start, ','}, {start, '.'}};
    QTest::newRow("separator and a value change together")
        << ShownSteps{{start, ','}, {with(5, 0.1), '.'}, {with(5, 0.1), ','}};
}

void TestPassiveModel::keptResultsShowAsAnew()
{
    QFETCH(ShownSteps, steps);
    // The separator is a setting outside this test; it is read before the loop changes it and put
    // back after the loop.
    const QChar previousSeparator = core::decimalSeparator();
    // One memo serves all steps of a row. A new one for each step would have nothing to keep, and
    // the comparison would prove nothing.
    core::PassiveResultsMemo memo;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        PassiveScrModel m;
        // tuple_cat turns the array into a tuple of six values, which tie assigns in the order
        // given for ShownStep.
        std::tie(m.pio2min, m.pio2max, m.fio2min, m.fio2max, m.doseffmin, m.doseffmax) =
            std::tuple_cat(steps[i].results);
        core::setDecimalSeparator(QLatin1Char(steps[i].separator));
        // Both calls follow the change of separator and get the same model, so a difference can
        // come only from what the memo kept.
        const core::PassiveResultsShown kept = memo.showResults(m);
        const core::PassiveResultsShown anew = core::showResults(m);
        // Pointers to members let one loop compare all six results and name the one that differs.
        const std::pair<const char*, core::ShownResult core::PassiveResultsShown::*> results[] = {
            {"pio2AtMinDepth", &core::PassiveResultsShown::pio2AtMinDepth},
            {"pio2AtMaxDepth", &core::PassiveResultsShown::pio2AtMaxDepth},
            {"fio2AtMinDepth", &core::PassiveResultsShown::fio2AtMinDepth},
            {"fio2AtMaxDepth", &core::PassiveResultsShown::fio2AtMaxDepth},
            {"dosageAtMinDepth", &core::PassiveResultsShown::dosageAtMinDepth},
            {"dosageAtMaxDepth", &core::PassiveResultsShown::dosageAtMaxDepth}};
        for (const auto& [name, result] : results) {
            const core::ShownResult& a = kept.*result;
            const core::ShownResult& b = anew.*result;
            QVERIFY2(a.text == b.text && a.red == b.red && a.concern == b.concern,
                     qPrintable(QStringLiteral("step %1, %2: kept \"%3\" red %4 concern %5, anew \"%6\" red %7 "
                                               "concern %8")
                                    .arg(i)
                                    .arg(QLatin1String(name), a.text)
                                    .arg(a.red)
                                    .arg(int(a.concern))
                                    .arg(b.text)
                                    .arg(b.red)
                                    .arg(int(b.concern))));
        }
    }
    core::setDecimalSeparator(previousSeparator);
}

QTEST_APPLESS_MAIN(TestPassiveModel)
#include "tst_passivemodel.moc"
