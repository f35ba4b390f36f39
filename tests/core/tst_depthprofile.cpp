// The depth profiles of both calculators (core/depthprofile.h): what the charts draw and the band
// sentence says, computed without any window.

#include "core/calculators.h"
#include "core/depthprofile.h"
#include "core/errors.h"
#include "core/limits.h"
#include "core/numbertext.h"

#include <QStringList>
#include <QTest>

#include <cmath>
#include <functional>
#include <optional>

using namespace core;

namespace {

// The runs as the sentence writes them, with a point: "0.3-36.0 40.1-60.0".
QString written(const std::vector<DepthRun>& runs)
{
    QStringList parts;
    for (const DepthRun& run : runs)
        parts << formatFixed(run.from, 1, '.') + '-' + formatFixed(run.to, 1, '.');
    return parts.join(' ');
}

// The reference: every 0.1 m depth from 0 m to maxDepth decided one by one, the slow way.
QString runsDepthByDepth(double maxDepth, const std::function<bool(double)>& holds)
{
    std::vector<double> depths;
    std::vector<bool> flags;
    const double last = std::ceil(maxDepth * 10);
    for (double k = 0; k <= last; ++k) {
        depths.push_back(std::min(k / 10, maxDepth));
        flags.push_back(holds(depths.back()));
    }
    return written(runsWhere(depths, flags));
}

PassiveScrModel passive(double pamb, double fo2, double inverseDumpRatio, double kquot)
{
    PassiveScrModel m;
    ResetToStartValues(m);
    m.pamb = pamb;
    m.fo2dosi = fo2;
    m.dumpratio = 1 / inverseDumpRatio;
    m.kquot = kquot;
    Recompute(m);
    return m;
}

ActiveScrModel active(double tmin, double tmax, double po2min, double po2max)
{
    ActiveScrModel m;
    ResetToStartValues(m);
    m.tmin = tmin;
    m.tmax = tmax;
    m.po2min = po2min;
    m.po2max = po2max;
    Recompute(m);
    return m;
}

} // namespace

Q_DECLARE_METATYPE(core::PassiveScrModel)
Q_DECLARE_METATYPE(core::ActiveScrModel)

class TestDepthProfile : public QObject {
    Q_OBJECT
private slots:
    void depthGridStaysBounded();
    void exactRunsOnACoarseGrid_data();
    void exactRunsOnACoarseGrid();
    void drawnCurveKeepsItsGaps();
    void passiveRunsAreEveryDepthDecided_data();
    void passiveRunsAreEveryDepthDecided();
    void passiveCurvesAreTheCalculator();
    void activeRunsAreEveryDepthDecided_data();
    void activeRunsAreEveryDepthDecided();
    void activeWithoutARealDosageHasNoCurves();
    void pressureAxisTop_data();
    void pressureAxisTop();
};

void TestDepthProfile::depthGridStaysBounded()
{
    QCOMPARE(depthGrid(60).size(), std::size_t(601));
    QCOMPARE(depthGrid(0.25).back(), 0.25);
    const auto deep = depthGrid(2147483647.0);
    QVERIFY(deep.size() <= std::size_t(kMaxDepthSamples) + 2);
    QCOMPARE(deep.back(), 2147483647.0);
    QCOMPARE(depthGrid(-5).size(), std::size_t(1));
}

void TestDepthProfile::exactRunsOnACoarseGrid_data()
{
    QTest::addColumn<double>("maxDepth");
    QTest::addColumn<double>("from"); // m, the condition holds from here ...
    QTest::addColumn<double>("to");   // ... to here, but not at `hole`
    QTest::addColumn<double>("hole");
    QTest::addColumn<QList<double>>("turns");
    QTest::addColumn<QString>("runs");
    const double none = -1;
    // clang-format off
    QTest::newRow("a run narrower than the drawn step") << 6500.0 << 38.06 << 38.24 << none << QList<double>{38.06, 38.24}
        << "38.1-38.2";
    QTest::newRow("one depth without a value") << 6000.0 << 0.0 << 6000.0 << 4.0 << QList<double>{4.0}
        << "0.0-3.9 4.1-6000.0";
    QTest::newRow("a change away from the drawn depths, found by halving") << 6500.0 << 1234.65 << 7000.0 << none
        << QList<double>{} << "1234.7-6500.0";
    QTest::newRow("a turn known only roughly") << 6500.0 << 0.0 << 181.85 << none << QList<double>{181.7} << "0.0-181.8";
    QTest::newRow("fine grid already") << 60.0 << 0.25 << 36.05 << none << QList<double>{} << "0.3-36.0";
    QTest::newRow("nowhere") << 6500.0 << 7000.0 << 8000.0 << none << QList<double>{1.0, 1e300} << "";
    QTest::newRow("to the very end, turns beyond it") << 2147483647.0 << 100.0 << 3e9 << none
        << QList<double>{-5.0, 3e9, std::nan("")} << "100.0-2147483647.0";
    // clang-format on
}

void TestDepthProfile::exactRunsOnACoarseGrid()
{
    QFETCH(double, maxDepth);
    QFETCH(double, from);
    QFETCH(double, to);
    QFETCH(double, hole);
    QFETCH(QList<double>, turns);
    const auto holds = [&](double depth) { return depth >= from && depth <= to && depth != hole; };
    const std::vector<double> grid = depthGrid(maxDepth);
    std::vector<bool> drawn(grid.size());
    for (std::size_t i = 0; i < grid.size(); ++i)
        drawn[i] = holds(grid[i]);
    int decided = 0;
    const auto runs = exactRuns(grid, drawn, std::vector<double>(turns.begin(), turns.end()), [&](double depth) {
        ++decided;
        return holds(depth);
    });
    QTEST(written(runs), "runs");
    QVERIFY2(decided <= 200, qPrintable(QString::number(decided))); // a few depths, not the whole fine grid
}

void TestDepthProfile::drawnCurveKeepsItsGaps()
{
    // Values at 0.0 .. 99.9 m with a gap at exactly 50.0 m and none from 70.0 m.
    const auto grid = depthGrid(99.9);
    std::vector<std::optional<double>> values(grid.size());
    for (std::size_t i = 0; i < grid.size(); ++i)
        if (i != 500 && i < 700)
            values[i] = grid[i];
    const DepthCurve parts = curveSegments(grid, values);
    QCOMPARE(parts.size(), std::size_t(2));
    QCOMPARE(parts[0].front().depth, 0.0);
    QCOMPARE(parts[0].back().depth, 49.9);
    QCOMPARE(parts[1].front().depth, 50.1);
    QCOMPARE(parts[1].back().depth, 69.9);
    QVERIFY(parts[0].size() + parts[1].size() <= std::size_t(kDrawnPoints) + 4);
}

void TestDepthProfile::passiveRunsAreEveryDepthDecided_data()
{
    QTest::addColumn<PassiveScrModel>("model");
    QTest::addColumn<double>("maxDepth");
    QTest::addColumn<QString>("runs");
    // clang-format off
    // EAN40, 1/r 10, K 25 at 1 bar: pO2 = p (p - 0.64) / (2.5 p - 0.1), 0.16 bar at 1.0244 bar, 1.6 bar at 4.6052 bar.
    QTest::newRow("start values, 60 m") << passive(1, 0.4, 10, 25) << 60.0 << "0.3-36.0";
    QTest::newRow("start values, 3,000 m: drawn every 0.2 m") << passive(1, 0.4, 10, 25) << 3000.0 << "0.3-36.0";
    QTest::newRow("start values, 6,500 m: drawn every 0.4 m") << passive(1, 0.4, 10, 25) << 6500.0 << "0.3-36.0";
    // pO2 = p (1.25 p - 0.55) / (2.5 p - 0.1): 1.6 bar at 3.60449 bar (28.04 m), 0.19 bar at the surface.
    QTest::newRow("EAN50 at 0.8 bar") << passive(0.8, 0.5, 10, 25) << 60.0 << "0.0-28.0";
    // pO2 = p (0.25 p - 0.81) / (1.25 p - 0.05): 0.16 bar at 4.03206 bar (30.32 m), 1.6 bar only at 102 m;
    // no O2 left (Err) up to 3.24 bar.
    QTest::newRow("EAN20 and 1/r 20: hypoxic down to 30 m") << passive(1, 0.2, 20, 25) << 60.0 << "30.4-60.0";
    QTest::newRow("a dosage gas too lean: Err everywhere") << passive(1, 0.05, 10, 25) << 60.0 << "";
    QTest::newRow("no depth") << passive(1, 0.4, 10, 25) << 0.0 << "";
    // clang-format on
}

void TestDepthProfile::passiveRunsAreEveryDepthDecided()
{
    QFETCH(PassiveScrModel, model);
    QFETCH(double, maxDepth);
    const PassiveDepthProfile profile = passiveDepthProfile(model, maxDepth);
    QTEST(written(profile.safe), "runs");
    // The same as deciding each 0.1 m depth as the main window decides its pO2.
    QCOMPARE(written(profile.safe), runsDepthByDepth(maxDepth, [&](double depth) {
                 const auto gas = inspiredGasAt(model, pressureAtDepth(depth, model.pamb));
                 return gas && isPo2Safe(gas->pio2);
             }));
    QCOMPARE(profile.deepest, std::max(0.0, maxDepth));
    QCOMPARE(profile.minDepth, model.tmin);
    QCOMPARE(profile.maxDepth, model.tmax);
}

void TestDepthProfile::passiveCurvesAreTheCalculator()
{
    const PassiveScrModel m = passive(1, 0.4, 10, 25);
    const PassiveDepthProfile profile = passiveDepthProfile(m, 60);
    QCOMPARE(profile.pio2.size(), std::size_t(1));
    QCOMPARE(profile.fio2.size(), std::size_t(1));
    QCOMPARE(profile.pio2[0].size(), profile.fio2[0].size());
    double highest = 0;
    for (std::size_t i = 0; i < profile.pio2[0].size(); ++i) {
        const double depth = profile.pio2[0][i].depth;
        const auto gas = inspiredGasAt(m, pressureAtDepth(depth, 1));
        QVERIFY(gas);
        QCOMPARE(profile.pio2[0][i].value, gas->pio2); // bit for bit
        QCOMPARE(profile.fio2[0][i], (DepthPoint{depth, gas->fio2}));
        highest = std::max(highest, gas->pio2);
    }
    QCOMPARE(profile.pio2[0].front().depth, 0.0);
    QCOMPARE(profile.pio2[0].back().depth, 60.0);
    // 60 m: p 7 bar, pO2 7 (7 - 0.64) / 17.4 = 2.5586 bar, the highest; the axis 10 % above it.
    QVERIFY(std::fabs(highest - 7 * 6.36 / 17.4) < 1e-12);
    QCOMPARE(profile.pressureTop, highest * 1.1);
}

void TestDepthProfile::activeRunsAreEveryDepthDecided_data()
{
    QTest::addColumn<ActiveScrModel>("model");
    QTest::addColumn<double>("maxDepth");
    QTest::addColumn<QString>("runs");
    // clang-format off
    // The dosage meets po2min at the minimum depth and po2max at the maximum: the band ends exactly
    // there, whichever way the last bit of a curve is rounded (the 1e-9 bar slack).
    QTest::newRow("start values, 0 to 40 m") << active(0, 40, 0.2, 1.6) << 60.0 << "0.0-40.0";
    QTest::newRow("0 to 35 m") << active(0, 35, 0.2, 1.6) << 60.0 << "0.0-35.0";
    QTest::newRow("0 to 35 m, 6,500 m: drawn every 0.4 m") << active(0, 35, 0.2, 1.6) << 6500.0 << "0.0-35.0";
    QTest::newRow("6 to 40 m") << active(6, 40, 0.2, 1.6) << 60.0 << "6.0-40.0";
    QTest::newRow("10 to 60 m") << active(10, 60, 0.2, 1.6) << 60.0 << "10.0-60.0";
    // clang-format on
}

void TestDepthProfile::activeRunsAreEveryDepthDecided()
{
    QFETCH(ActiveScrModel, model);
    QFETCH(double, maxDepth);
    const ActiveDepthProfile profile = activeDepthProfile(model, maxDepth);
    QVERIFY(profile.hasCurves);
    QTEST(written(profile.tolerated), "runs");
    const auto inBand = [&](std::optional<double> po2) {
        return po2 && withinLimits(*po2, model.po2min, model.po2max, kToleratedSlack);
    };
    QCOMPARE(written(profile.tolerated), runsDepthByDepth(maxDepth, [&](double depth) {
                 const double p = pressureAtDepth(depth, kActiveSurfacePressure);
                 return inBand(inspiredPo2At(model, p, model.vo2min)) && inBand(inspiredPo2At(model, p, model.vo2max));
             }));
    // Without the slack the band would hang on the last bit of the solved dosage.
    QCOMPARE(kToleratedSlack, 1e-9);
    QCOMPARE(profile.minConsumption, model.vo2min);
    QCOMPARE(profile.maxConsumption, model.vo2max);
    QCOMPARE(profile.toleratedLow, model.po2min);
    QCOMPARE(profile.toleratedHigh, model.po2max);
    QCOMPARE(profile.minDepth, model.tmin);
    QCOMPARE(profile.maxDepth, model.tmax);
    QCOMPARE(profile.atMinConsumption.size(), std::size_t(1));
    QCOMPARE(profile.atMaxConsumption.size(), std::size_t(1));
}

void TestDepthProfile::activeWithoutARealDosageHasNoCurves()
{
    const ActiveScrModel m = active(0, 30, 0.4, 1.6); // D = 0: no dosage solves the pair of limits
    QCOMPARE(m.dosierung, -1.0);
    const ActiveDepthProfile profile = activeDepthProfile(m, 60);
    QVERIFY(!profile.hasCurves);
    QVERIFY(profile.atMinConsumption.empty());
    QVERIFY(profile.atMaxConsumption.empty());
    QVERIFY(profile.tolerated.empty());
    QCOMPARE(profile.pressureTop, 1.8); // the tolerated band still shows, on the lowest axis
}

void TestDepthProfile::pressureAxisTop_data()
{
    QTest::addColumn<double>("highest");
    QTest::addColumn<double>("top");
    // clang-format off
    QTest::newRow("nothing drawn: room above 1.6 bar") << 0.0 << 1.8;
    QTest::newRow("just below the floor") << 1.6 << 1.8;
    QTest::newRow("10 % above") << 2.0 << 2.0 * 1.1;
    QTest::newRow("at the ceiling") << 4.0 / 1.1 << 4.0 / 1.1 * 1.1;
    QTest::newRow("beyond the ceiling: the curve leaves at the top") << 50.0 << 4.0;
    // clang-format on
}

void TestDepthProfile::pressureAxisTop()
{
    QFETCH(double, highest);
    QTEST(core::pressureAxisTop(highest), "top");
}

QTEST_APPLESS_MAIN(TestDepthProfile)
#include "tst_depthprofile.moc"
