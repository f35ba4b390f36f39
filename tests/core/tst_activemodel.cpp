/*
 * Checks the dosage model against known results. The table rows build a model with inputs(), run
 * Recompute on it and compare four results, first as numbers and then as formatted text. The other
 * tests look at the start values, the sign of a zero flow, and the way from a pressure to its pO2
 * and back. Inputs and results are fields of the same model, so Recompute has to run after an
 * input changes and before a result is read.
 */
#include "core/activescrmodel.h"
#include "core/calculators.h"
#include "core/extended.h"
#include "core/limits.h"
#include "core/numbertext.h"

#include <QTest>

#include <cmath>
#include <tuple>

using core::ActiveScrModel;
using core::Extended;
using namespace core;
using core::formatFixed;

namespace {

// The inputs as the slider handlers store them: depths in metres, the rest in tenths.
ActiveScrModel inputs(int tmin, int tmax, int vo2minTenths, int vo2maxTenths, int po2minTenths, int po2maxTenths)
{
    ActiveScrModel m;
    m.tmin = tmin;
    m.tmax = tmax;
    m.vo2min = core::storeDouble(Extended(vo2minTenths) / 10);
    m.vo2max = core::storeDouble(Extended(vo2maxTenths) / 10);
    m.po2min = core::storeDouble(Extended(po2minTenths) / 10);
    m.po2max = core::storeDouble(Extended(po2maxTenths) / 10);
    return m;
}

bool near(double actual, double expected)
{
    // The relative part allows 4e-11 at an expected 40. The absolute part is what remains when 0
    // is expected, as for the dosage of "zero consumptions".
    return std::fabs(actual - expected) <= 1e-12 * std::fabs(expected) + 1e-15;
}

} // namespace

// The results the window shows, named as in the model.
struct ActiveResults {
    double dosierung, fo2dosi, eadmin, eadmax;
};

// The same as the window writes them: the dosage flow in l/min and its O2 in % (one decimal each),
// the EADs in whole metres.
struct ShownResults {
    QString dosage, dosageGasO2, eadAtMinConsumption, eadAtMaxConsumption;
};

Q_DECLARE_METATYPE(ActiveScrModel)
Q_DECLARE_METATYPE(ActiveResults)
Q_DECLARE_METATYPE(ShownResults)

class TestActiveModel : public QObject {
    Q_OBJECT
private slots:
    // The separator is set outside the test object and the expected texts use a point, so it is
    // set again before each test function and each data row.
    void init() { core::setDecimalSeparator(QLatin1Char('.')); }
    void startValues();
    void recompute_data();
    void recompute();
    void zeroFlowKeepsItsSignButShowsNone();
    void pressureForAPo2();
};

void TestActiveModel::startValues()
{
    ActiveScrModel m;
    // A value that is no start value, so that a reset which also touched the results would be
    // noticed.
    m.eadmin = 5;
    ResetToStartValues(m);
    QCOMPARE(m.tmin, 0.0);
    QCOMPARE(m.tmax, 40.0);
    QCOMPARE(m.vo2min, 3 / 10.0);
    QCOMPARE(m.vo2max, 20 / 10.0);
    QCOMPARE(m.po2min, 2 / 10.0);
    QCOMPARE(m.po2max, 16 / 10.0);
    QCOMPARE(m.eadmin, 5.0); // results are not start values
}

void TestActiveModel::recompute_data()
{
    QTest::addColumn<ActiveScrModel>("model");
    // Reference values from exact fractions.
    QTest::addColumn<ActiveResults>("expected");
    QTest::addColumn<ShownResults>("shown");

    // clang-format off
    QTest::newRow("defaults") << inputs(0, 40, 3, 20, 2, 16)
        << ActiveResults{11.633333333333333, 0.3375358166189112, 33.037974683544306, 40.63291139240506}
        << ShownResults{"11.6", "33.8", "33", "41"};
    // The pressures are 1 and 4, so D = 0.4 × 4 - 1.6 × 1 = 0 and the dosage is the marker -1. The
    // expected O2 fraction is what that marker gives as a flow: (0.3 + 0.4 × (-1 - 0.3)) / -1 =
    // 0.22.
    QTest::newRow("D = 0") << inputs(0, 30, 3, 20, 4, 16)
        << ActiveResults{-1, 0.22, 20.379746835443036, -10} << ShownResults{"-1.0", "22.0", "20", "-10"};
    // 0.2 × 5 - 1.0 × 1 is zero on paper, but binary fractions can leave a tiny remainder.
    // Dividing by it would give a huge dosage instead of -1.
    QTest::newRow("D zero up to rounding") << inputs(0, 40, 3, 20, 2, 10)
        << ActiveResults{-1, -0.04, 40.63291139240506, -10} << ShownResults{"-1.0", "-4.0", "41", "-10"};
    QTest::newRow("equal consumptions") << inputs(0, 40, 8, 8, 2, 16)
        << ActiveResults{0.8, 1.0, 33.037974683544306, -10} << ShownResults{"0.8", "100.0", "33", "-10"};
    QTest::newRow("zero consumptions") << inputs(0, 40, 0, 0, 2, 16)
        << ActiveResults{0, -1, 33.037974683544306, -10} << ShownResults{"0.0", "-100.0", "33", "-10"};
    QTest::newRow("pmax = 0") << inputs(0, -10, 3, 20, 2, 16)
        << ActiveResults{0.3, -1, -30.253164556962027, -10} << ShownResults{"0.3", "-100.0", "-30", "-10"};
    QTest::newRow("one depth") << inputs(10, 10, 3, 20, 2, 16)
        << ActiveResults{2.4857142857142858, 0.8241379310344827, -4.936708860759493, 12.784810126582279}
        << ShownResults{"2.5", "82.4", "-5", "13"};
    // clang-format on
}

void TestActiveModel::recompute()
{
    QFETCH(ActiveScrModel, model);
    QFETCH(ActiveResults, expected);
    QFETCH(ShownResults, shown);
    Recompute(model);
    const QList<std::tuple<const char*, double, double>> results = {{"dosierung", model.dosierung, expected.dosierung},
                                                                    {"fo2dosi", model.fo2dosi, expected.fo2dosi},
                                                                    {"eadmin", model.eadmin, expected.eadmin},
                                                                    {"eadmax", model.eadmax, expected.eadmax}};
    for (const auto& [name, actual, reference] : results)
        QVERIFY2(
            near(actual, reference),
            qPrintable(
                QStringLiteral("%1: %2 expected %3").arg(name).arg(actual, 0, 'g', 17).arg(reference, 0, 'g', 17)));
    QCOMPARE(formatFixed(model.dosierung, 1), shown.dosage);
    // The percentage is formed in Extended, so the product is not rounded to a double before it is
    // rounded to one decimal.
    QCOMPARE(formatFixed(Extended(model.fo2dosi) * 100, 1), shown.dosageGasO2);
    QCOMPARE(formatFixed(model.eadmin, 0), shown.eadAtMinConsumption);
    QCOMPARE(formatFixed(model.eadmax, 0), shown.eadAtMaxConsumption);
}

void TestActiveModel::zeroFlowKeepsItsSignButShowsNone()
{
    ActiveScrModel m = inputs(0, 40, 0, 0, 2, 16);
    Recompute(m);
    QCOMPARE(m.dosierung, 0.0);
    // QCOMPARE takes 0.0 and -0.0 as equal, so the sign needs a check of its own.
    QVERIFY(std::signbit(m.dosierung)); // N = 0 over D = -0.6
    QCOMPARE(m.pmin, 1.0);
    QCOMPARE(m.pmax, 5.0);
    QCOMPARE(m.ppn2min, 3.4);
}

// The pressure where a curve of the chart meets a pO2: the dosage meets po2max at pmax with the
// least consumption and po2min at pmin with the largest.
void TestActiveModel::pressureForAPo2()
{
    ActiveScrModel m;
    ResetToStartValues(m);
    Recompute(m);
    // With the start values these should be 5 at 40 m and 1 at 0 m.
    const std::optional<double> deepest = pressureForPo2(m, m.vo2min, m.po2max);
    const std::optional<double> shallowest = pressureForPo2(m, m.vo2max, m.po2min);
    QVERIFY(deepest && shallowest);
    QVERIFY(std::fabs(*deepest - m.pmax) < 1e-12);
    QVERIFY(std::fabs(*shallowest - m.pmin) < 1e-12);
    // Here 3 is a pressure between pmin and pmax, and the pO2 found for it must lead back to 3.
    const std::optional<double> po2 = inspiredPo2At(m, 3, m.vo2max);
    QVERIFY(po2);
    const std::optional<double> back = pressureForPo2(m, m.vo2max, *po2);
    QVERIFY(back);
    QVERIFY(std::fabs(*back - 3) < 1e-12);

    // The pressures are now 1 and 4, which makes D zero as in the row "D = 0". The curve then has
    // no pressure to return, so the optional must be empty.
    m.po2min = 0.4;
    m.tmax = 30;
    Recompute(m); // no dosage solves 0.4 bar at 0 m and 1.6 bar at 30 m
    QCOMPARE(m.dosierung, -1.0);
    QVERIFY(!pressureForPo2(m, m.vo2min, m.po2max));
}

QTEST_APPLESS_MAIN(TestActiveModel)
#include "tst_activemodel.moc"
