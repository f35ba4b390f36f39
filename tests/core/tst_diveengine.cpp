/*
 * Checks the dive planning engine against numbers worked outside it: coefficients, gas loading,
 * ceilings, whole profiles, warnings and refusals. Most tests build a plan with makePlan and a rig
 * helper, run it through computed(), and compare the result with hand formulas, table rows or a
 * second plan that differs in one input. A method ending in _data fills the rows for the test of
 * the same name. Stop lists are compared as text, so one string pins depths, minutes and order
 * together. Plans meant to be refused go straight to core::computeDive, because computed() ends
 * the process on a refusal.
 */
#include "core/diveengine.h"
#include "core/tissues.h"

#include <QTest>

#include <algorithm>
#include <cmath>
#include <variant>

using core::DivePhaseKind;
using core::DivePlan;
using core::DiveRefusal;
using core::DiveRefusalKind;
using core::DiveResult;
using core::DiveRig;
using core::DiveRigKind;
using core::DiveSegment;
using core::DiveWarningKind;
using core::Extended;

// The columns of a test table keep their values in QVariant, and these declarations make the two
// types known to it. The macro has to stand at global scope, ahead of the first addColumn or
// QFETCH that names the type.
Q_DECLARE_METATYPE(core::DivePlan)
Q_DECLARE_METATYPE(core::DiveRefusalKind)

namespace {

// Open circuit through the passive formula: every breath dumped (r = 1) at an enormous minute volume,
// so that the inspired O2 fraction is the gas's within 1e-12.
DiveRig openCircuit(double o2Fraction) { return {DiveRigKind::Passive, o2Fraction, 1e12, 1.0, 1.0, 0}; }
// With K 25 and r 0.1 the loop is fed r K p + (1 - r) litres of gas per litre of oxygen consumed:
// at 3 m (1.3 bar) 2.5 * 1.3 + 0.9 = 4.15. One litre of that is used up as oxygen, so the loop
// fraction is (4.15 f - 1) / 3.15.
DiveRig passiveRig(double o2Fraction) { return {DiveRigKind::Passive, o2Fraction, 25, 0.1, 1.0, 0}; }
// The loop fraction of an active rig is (Q f - v) / (Q - v) for flow Q, gas f and consumption v,
// whatever the depth. The three zeros are values that only the passive formula uses; a K of 0 is
// refused for a passive rig but does not matter here.
DiveRig activeRig(double flow, double o2Fraction) { return {DiveRigKind::Active, o2Fraction, 0, 0, 0, flow}; }

// Rates and gradient factors stay at the defaults of DivePlan, and the expected profiles rest on
// them: 18 m/min down and 9 m/min up turn 30 min at 18 m into 1 + 30 + 2 = 33 min. The cylinder
// sizes, 3 l for dosage and 11 l for bailout, decide which rows of warnings_data report gas as
// short.
DivePlan makePlan(const DiveRig& rig, std::vector<DiveSegment> segments, double bailoutO2, double lastStop = 3)
{
    DivePlan plan;
    plan.rig = rig;
    plan.segments = std::move(segments);
    plan.lastStop = lastStop;
    plan.dosageCylinder = {3, 200, 50, 20};
    plan.bailout = {bailoutO2, 11, 200, 50, 20};
    return plan;
}

DiveResult computed(const DivePlan& plan)
{
    const auto outcome = core::computeDive(plan);
    // An unexpected refusal aborts the whole test program and prints its kind. A helper that
    // returns a value cannot use QVERIFY or QFAIL, since both leave the function with a plain
    // return.
    if (const auto* refused = std::get_if<DiveRefusal>(&outcome))
        qFatal("the plan was refused (kind %d)", int(refused->kind));
    return std::get<DiveResult>(outcome);
}

// Gives depth/minutes pairs in the order of the engine, such as "18/1 15/2", and an empty string
// for a dive without stops.
QString stopsText(const std::vector<core::DiveStop>& stops)
{
    QStringList parts;
    for (const core::DiveStop& stop : stops)
        parts << QStringLiteral("%1/%2").arg(stop.depth).arg(stop.minutes);
    return parts.join(QLatin1Char(' '));
}

// One entry per segment. "null" and "0" are opposites: null means that no length of stay at that
// depth would call for a stop, 0 that stops are due already.
QString noStopText(const std::vector<std::optional<int>>& minutes)
{
    QStringList parts;
    for (const std::optional<int>& m : minutes)
        parts << (m ? QString::number(*m) : QStringLiteral("null"));
    return parts.join(QLatin1Char(' '));
}

// The tolerance is relative for expected values beyond 1 and absolute, 1e-9, below that, so an
// expected 0 can still be matched. A NaN on either side fails, because the comparison with it is
// false.
bool near(double actual, double expected, double relative = 1e-9)
{
    return std::fabs(actual - expected) <= relative * std::max(1.0, std::fabs(expected));
}

// A macro rather than a function, so that QFAIL reports the line of the caller and returns from
// the test itself; it therefore fits only in functions returning void. Both arguments are
// evaluated once, and the do/while makes it a single statement, which the unbraced if in
// profiles() relies on.
#define QCOMPARE_NEAR(actual, expected)                                                                                \
    do {                                                                                                               \
        const double a_ = (actual), e_ = (expected);                                                                   \
        if (!near(a_, e_))                                                                                             \
            QFAIL(qPrintable(                                                                                          \
                QStringLiteral("%1: %2, expected %3").arg(#actual).arg(a_, 0, 'g', 17).arg(e_, 0, 'g', 17)));          \
    } while (false)

// ZH-L16C for nitrogen as the book prints it.
const double kHalfTimes[16] = {5, 8, 12.5, 18.5, 27, 38.3, 54.3, 77, 109, 146, 187, 239, 305, 390, 498, 635};
const double kA[16] = {1.1696, 1.0,  0.8618, 0.7562, 0.62,   0.5043, 0.441, 0.4,
                       0.375,  0.35, 0.3295, 0.3065, 0.2835, 0.261,  0.248, 0.2327};
const double kB[16] = {0.5578, 0.6514, 0.7222, 0.7825, 0.8126, 0.8434, 0.8693, 0.8910,
                       0.9092, 0.9222, 0.9319, 0.9403, 0.9477, 0.9544, 0.9602, 0.9653};

} // namespace

class TestDiveEngine : public QObject {
    Q_OBJECT
private slots:
    void coefficientTable_data();
    void coefficientTable();
    void oneCompartment_data();
    void oneCompartment();
    void ceiling_data();
    void ceiling();
    void profiles_data();
    void profiles();
    void hypoxicPassiveAscent();
    void activeLoopLeanerThanItsGas();
    void consumptionBandEnds();
    void aboveCeiling();
    void warnings_data();
    void warnings();
    void refusals_data();
    void refusals();
};

void TestDiveEngine::coefficientTable_data()
{
    // Row names count compartments from 1, the fetched index from 0: "compartment 8 (77 min)"
    // carries index 7.
    QTest::addColumn<int>("compartment");
    for (int i = 0; i < 16; ++i)
        QTest::addRow("compartment %d (%g min)", i + 1, kHalfTimes[i]) << i;
}

void TestDiveEngine::coefficientTable()
{
    QFETCH(int, compartment);
    // The expected values are the copies typed in above, not read from the engine, so a slip in
    // the engine's table shows here before it blurs the tests that depend on it.
    const core::TissueCompartment& c = core::zhl16cNitrogen()[std::size_t(compartment)];
    QCOMPARE(c.halfTime, kHalfTimes[compartment]);
    QCOMPARE(c.a, kA[compartment]);
    QCOMPARE(c.b, kB[compartment]);
}

void TestDiveEngine::oneCompartment_data()
{
    // Inspired pressures (bar) at the start and end of the interval: equal for a constant depth.
    QTest::addColumn<double>("tension");
    QTest::addColumn<double>("inspiredFrom");
    QTest::addColumn<double>("inspiredTo");
    QTest::addColumn<double>("minutes");
    // Pressure at depth d is 1 + d / 10 bar, so 40 m is 5.0 bar; 0.0627 bar comes off before the
    // nitrogen share of 0.79 is taken, which gives 3.900467 bar. The start and end columns repeat
    // the same expression, and the test tells a constant depth by their exact equality.
    QTest::newRow("constant, on-gassing 10 min at 40 m on air")
        << 0.7405 << (5.0 - 0.0627) * 0.79 << (5.0 - 0.0627) * 0.79 << 10.0;
    QTest::newRow("constant, off-gassing 30 min at 3 m")
        << 2.5 << (1.3 - 0.0627) * 0.79 << (1.3 - 0.0627) * 0.79 << 30.0;
    QTest::newRow("Schreiner, descent 0 to 40 m in 2 min")
        << 0.7405 << (1.0 - 0.0627) * 0.79 << (5.0 - 0.0627) * 0.79 << 2.0;
    QTest::newRow("Schreiner, ascent 40 to 3 m in 3.7 min")
        << 2.9 << (5.0 - 0.0627) * 0.79 << (1.3 - 0.0627) * 0.79 << 3.7;
}

// Each compartment by hand in double precision: p_i0 + R (t - 1/k) - (p_i0 - p0 - R/k) 2^(-t/T).
void TestDiveEngine::oneCompartment()
{
    QFETCH(double, tension);
    QFETCH(double, inspiredFrom);
    QFETCH(double, inspiredTo);
    QFETCH(double, minutes);
    core::Tissues tissues(tension);
    // Equal ends must go to constant(): both routes have the same closed form, but each is a
    // method of its own and has to be covered. Rows with different ends exercise linear().
    if (inspiredFrom == inspiredTo)
        tissues.constant(inspiredFrom, core::tissueDecay(minutes));
    else
        tissues.linear(inspiredFrom, inspiredTo, minutes, core::tissueDecay(minutes));
    // With a rate of 0 the formula shrinks to p_i0 - (p_i0 - p0) 2^(-t/T). In the first row,
    // compartment 1 goes through two half-times of 5 min in 10 min: 3.900467 - 3.159967 / 4 =
    // 3.110475 bar.
    for (int i = 0; i < 16; ++i) {
        const double k = std::log(2.0) / kHalfTimes[i];
        const double rate = (inspiredTo - inspiredFrom) / minutes;
        const double expected = inspiredFrom + rate * (minutes - 1 / k)
                                - (inspiredFrom - tension - rate / k) * std::pow(2.0, -minutes / kHalfTimes[i]);
        QCOMPARE_NEAR(double(tissues.tensions()[std::size_t(i)]), expected);
    }
}

void TestDiveEngine::ceiling_data()
{
    QTest::addColumn<double>("tension");
    QTest::addColumn<double>("gradient");
    QTest::newRow("2.5 bar at GF 30 %") << 2.5 << 0.3;
    QTest::newRow("2.5 bar at GF 75 %") << 2.5 << 0.75;
    QTest::newRow("1.6 bar at GF 100 %") << 1.6 << 1.0;
    QTest::newRow("surface-saturated: above the surface") << 0.7405 << 0.3;
}

void TestDiveEngine::ceiling()
{
    QFETCH(double, tension);
    QFETCH(double, gradient);
    const core::Tissues tissues(tension);
    // The compartment that tolerates the least pressure drop decides, hence the maximum over all
    // 16. At a gradient of 1 the expression becomes (p - a) b: for 1.6 bar compartment 16 leads
    // with (1.6 - 0.2327) * 0.9653 = 1.3199 bar, a ceiling of about 3.2 m.
    double tolerated = -1;
    for (int i = 0; i < 16; ++i)
        tolerated = std::max(tolerated, (tension - gradient * kA[i]) / (gradient / kB[i] - gradient + 1));
    QCOMPARE_NEAR(double(tissues.toleratedPressure(gradient)), tolerated);
    // A tolerated pressure under the surface pressure would put the ceiling above the water; it is
    // cut to 0. The surface-saturated row exists for this case.
    QCOMPARE_NEAR(double(tissues.ceiling(gradient, 1.0)), std::max(0.0, 10 * (tolerated - 1.0)));
}

void TestDiveEngine::profiles_data()
{
    // Worked independently in double precision by validation/dive_reference.py from the same rules;
    // dosage gas is checked only for the rebreathers (the open-circuit stand-in doses absurdly).
    QTest::addColumn<DivePlan>("plan");
    QTest::addColumn<QString>("stops");
    QTest::addColumn<double>("runtime");
    QTest::addColumn<double>("timeToSurface");
    QTest::addColumn<QString>("noStop");
    QTest::addColumn<double>("cns"); // -1: above the table
    QTest::addColumn<double>("otu");
    QTest::addColumn<double>("dosageGas"); // -1: not checked
    QTest::addColumn<int>("bailoutFrom");
    QTest::addColumn<QString>("bailoutStops");
    QTest::addColumn<double>("bailoutMinutes");
    QTest::addColumn<double>("bailoutGas");

    // clang-format off
    QTest::newRow("no-stop air 18 m 30 min")
        << makePlan(openCircuit(0.21), {{18, 30, 1, 1}}, 0.21)
        << "" << 33.0 << 2.0 << "2" << 0.0 << 7.204833533460328 << -1.0 << 0 << "" << 2.0 << 78.0;
    // At 5 m the oxygen pressure is 0.21 * 1.5 = 0.315 bar, which earns neither CNS nor OTU.
    // Bailout gas is charged metre by metre at the pressure of each metre's deeper end, hence the
    // sum from 1.5 down to 1.1 bar, at 1/9 min per metre and 20 l/min.
    QTest::newRow("air 5 m 60 min: no time there would need a stop")
        << makePlan(openCircuit(0.21), {{5, 60, 1, 1}}, 0.21)
        << "" << 61.0 + 5.0 / 18 + 5.0 / 9 - 1 << 5.0 / 9 << "null" << 0.0 << 0.0 << -1.0 << 0 << "" << 5.0 / 9
        << 20 * (1.5 + 1.4 + 1.3 + 1.2 + 1.1) / 9;
    QTest::newRow("air 6 m 60 min: a long no-stop time")
        << makePlan(openCircuit(0.21), {{6, 60, 1, 1}}, 0.21)
        << "" << 61.0 << 0.6666666666666856 << "3235" << 0.0 << 0.0 << -1.0 << 0 << "" << 0.6666666666666856 << 18.0;
    // The stops add up to 48 min and the way up takes 40 / 9 = 4.44 min, together the 52.44 min to
    // the surface; with 2.22 min of descent and 25 min at depth the runtime is 79.67 min.
    QTest::newRow("decompression on air 40 m 25 min")
        << makePlan(openCircuit(0.21), {{40, 25, 1, 1}}, 0.21)
        << "18/1 15/2 12/4 9/5 6/11 3/25" << 79.6666666666667 << 52.44444444444448 << "0" << 11.4193469785575
        << 30.13334913523646 << -1.0 << 0 << "18/1 15/2 12/4 9/5 6/11 3/25" << 52.44444444444448 << 1795.111111111111;
    // Decompression from the 4 m segment is held at 4 m, since going down to the last stop at 6 m
    // is no part of an ascent. The bailout starts from the end of segment 0 at 40 m and so does
    // use 6 m as its last stop.
    QTest::newRow("air 40 m 25 min, a 4 m segment above the last stop of 6 m")
        << makePlan(openCircuit(0.21), {{40, 25, 1, 1}, {4, 0, 1, 1}}, 0.21, 6)
        << "4/38" << 69.66666666666666 << 38.44444444444445 << "0 0" << 11.4193469785575 << 29.73047108349252
        << -1.0 << 0 << "18/1 15/2 12/4 9/5 6/55" << 71.44444444444449 << 2553.1111111111113;
    // The second segment lasts 0 min at the same depth, so both ends need the same bailout and the
    // tie has to go to index 0. Its 440 l are 170 for the ascent and 44 + 96 + 130 for the stops
    // at 2.2, 1.6 and 1.3 bar.
    QTest::newRow("equal bailouts from two ends at 30 m: the earlier")
        << makePlan(openCircuit(0.21), {{30, 20, 1, 1}, {30, 0, 1, 1}}, 0.21)
        << "12/1 6/3 3/5" << 34.0 << 12.333333333333332 << "0 0" << 5.979532163742689 << 15.65332289420608 << -1.0
        << 0 << "12/1 6/3 3/5" << 12.333333333333332 << 440.0;
    QTest::newRow("passive EAN40, 30 m 40 min, 20 m 20 min")
        << makePlan(passiveRig(0.4), {{30, 40, 0.5, 1.5}, {20, 20, 0.5, 1.5}}, 0.32)
        << "9/1 6/5 3/21" << 92.00000000000009 << 29.22222222222228 << "0 0" << 34.546574770258985
        << 84.38105451535094 << 1136.5124999999991 << 1 << "9/1 6/5 3/16" << 24.22222222222228 << 705.1111111111111;
    // Dosage gas by hand, at 1.5 (2.5 p + 0.9) l/min: 378 l for 30 min at 3 bar, 8.475 at 9 m,
    // 24.9 for 4 min at 3 m and 30.125 for both ways, again metre by metre at the deeper end:
    // 441.5 l.
    QTest::newRow("passive EAN28 20 m 30 min, no real loop gas near the surface")
        << makePlan(passiveRig(0.28), {{20, 30, 0.5, 1.5}}, 0.28)
        << "9/1 3/4" << 38.333333333333364 << 7.222222222222253 << "0" << 0.0 << 4.33289873172413
        << 441.5000000000001 << 0 << "9/1 3/2" << 5.222222222222253 << 181.11111111111111;
    // At 35 m and the lowest consumption the loop holds (3.275 - 0.5) / 6.05 = 45.9 % O2, about
    // 2.06 bar, which is beyond the CNS table; hence the -1.
    QTest::newRow("active EAN50 6.55 l/min, 35 m 35 min, 15 m 15 min")
        << makePlan(activeRig(6.55, 0.5), {{35, 35, 0.5, 1.5}, {15, 15, 0.5, 1.0}}, 0.5)
        << "6/2 3/9" << 66.83333333333344 << 12.666666666666714 << "0 0" << -1.0 << 120.33412582004316
        << 437.7583333333334 << 0 << "12/1 6/4 3/9" << 17.888888888889 << 623.7777777777777;
    // clang-format on
}

void TestDiveEngine::profiles()
{
    QFETCH(DivePlan, plan);
    QFETCH(QString, stops);
    QFETCH(double, runtime);
    QFETCH(double, timeToSurface);
    QFETCH(QString, noStop);
    QFETCH(double, cns);
    QFETCH(double, otu);
    QFETCH(double, dosageGas);
    QFETCH(int, bailoutFrom);
    QFETCH(QString, bailoutStops);
    QFETCH(double, bailoutMinutes);
    QFETCH(double, bailoutGas);
    const DiveResult r = computed(plan);
    QCOMPARE(stopsText(r.stops), stops);
    QCOMPARE_NEAR(r.runtime, runtime);
    QCOMPARE_NEAR(r.timeToSurface, timeToSurface);
    QCOMPARE(noStopText(r.noStopMinutes), noStop);
    // The reason is asked for only when there is no CNS value, and the value only when there is
    // one.
    if (cns < 0) {
        QVERIFY(!r.cns.available());
        QCOMPARE(r.cns.reason(), core::Unavailable::Po2AboveTable);
    } else {
        QVERIFY(r.cns.available());
        QCOMPARE_NEAR(double(r.cns.value()), cns);
    }
    QCOMPARE_NEAR(r.otu, otu);
    if (dosageGas >= 0)
        QCOMPARE_NEAR(r.dosageGasUsed, dosageGas);
    QCOMPARE(r.bailout.fromSegment, bailoutFrom);
    QCOMPARE(stopsText(r.bailout.stops), bailoutStops);
    QCOMPARE_NEAR(r.bailout.minutes, bailoutMinutes);
    QCOMPARE_NEAR(r.bailout.gasNeeded, bailoutGas);

    // The phases join up: each starts where the last ended, and their minutes make the runtime.
    double depth = 0, minutes = 0;
    // A stop keeps its depth, so the chain of depths must run unbroken from the surface at 0 back
    // to 0. The summed minutes are compared at every phase, which points to the first one that is
    // off rather than only to a wrong total.
    for (const core::DivePhase& phase : r.phases) {
        QCOMPARE(phase.depthFrom, depth);
        depth = phase.depthTo;
        minutes += phase.minutes;
        QCOMPARE_NEAR(phase.runtimeEnd, minutes);
    }
    QCOMPARE(depth, 0.0);
    QCOMPARE_NEAR(minutes, r.runtime);
    double deco = 0;
    for (const core::DiveStop& stop : r.stops)
        deco += stop.minutes;
    QCOMPARE(r.decoMinutes, deco);
}

// EAN28 on K 25, r 1/10 has no real loop gas above 0.69 m and is hypoxic down to 6 m: the tissues
// count those depths with F = 0, and every phase there warns with its depths.
void TestDiveEngine::hypoxicPassiveAscent()
{
    const DiveResult r = computed(makePlan(passiveRig(0.28), {{20, 30, 0.5, 1.5}}, 0.28));
    QCOMPARE(r.lowestPo2.po2, 0.0);
    QCOMPARE(r.lowestPo2.depth, 0.0);
    QCOMPARE(r.lowestPo2.runtime, 0.0); // the earliest of the two surfaces
    QCOMPARE(r.lowestPo2.phase, 0);
    const core::DivePhase& last = r.phases.back();
    QCOMPARE(last.kind, DivePhaseKind::Ascent);
    // The phase flag is narrower than the warning: it is set here, where the loop has no real gas,
    // but not at the 3 m stop, although 5.14 % of 1.3 bar is only 0.067 bar and the list below
    // expects a LoopHypoxic warning for that stop.
    QVERIFY(last.hypoxic);
    QCOMPARE(last.po2Lowest, 0.0);

    // The stop at 3 m breathes (1.3 bar) 100 (4.15 * 0.28 - 1) / 3.15 = 5.14 % O2.
    const core::DivePhase& stop3 = r.phases[r.phases.size() - 2];
    QCOMPARE(stop3.kind, DivePhaseKind::Stop);
    QCOMPARE(stop3.depthTo, 3.0);
    QVERIFY(!stop3.hypoxic);
    QCOMPARE_NEAR(stop3.loopO2Lowest, 100 * (4.15 * 0.28 - 1) / 3.15);

    // Each entry is the number of the phase kind and the hypoxic depth range, deeper end first
    // whichever way the diver moves, so the descent from 0 to 6 m reads "0 6-0". Renumbering
    // DivePhaseKind changes this text.
    QStringList hypoxic;
    for (const core::DiveWarning& w : r.warnings)
        if (w.kind == DiveWarningKind::LoopHypoxic)
            hypoxic
                << QStringLiteral("%1 %2-%3").arg(int(r.phases[std::size_t(w.phase)].kind)).arg(w.depth).arg(w.depthTo);
    // descent 0-6 m; the stop at 9 m is not; the ascent 9 to 3 m from 6 m, the stop at 3 m, the ascent 3-0 m.
    QCOMPARE(hypoxic.join(QStringLiteral(", ")), QStringLiteral("0 6-0, 3 6-3, 4 3-3, 3 3-0"));
}

// An active loop at the highest consumption is leaner than its dosage gas: its decompression is
// the open-circuit one on the loop's own fraction, not on the dosage gas's.
void TestDiveEngine::activeLoopLeanerThanItsGas()
{
    const double q = 6.55, f = 0.5, v = 1.5;
    // (3.275 - 1.5) / 5.05 = 0.3515, well under the 0.5 of the dosage gas. Both comparison dives
    // use the same depth and time, so their stops differ through the breathed fraction alone.
    const double loopFraction = (q * f - v) / (q - v);
    const DiveResult loop = computed(makePlan(activeRig(q, f), {{30, 40, 0.5, v}}, 0.5));
    const DiveResult onLoopGas = computed(makePlan(openCircuit(loopFraction), {{30, 40, 1, 1}}, 0.5));
    const DiveResult onDosageGas = computed(makePlan(openCircuit(f), {{30, 40, 1, 1}}, 0.5));
    // Phase 0 is the descent, phase 1 the stay at 30 m.
    QCOMPARE_NEAR(loop.phases[1].loopO2Lowest, 100 * loopFraction);
    QCOMPARE(stopsText(loop.stops), stopsText(onLoopGas.stops));
    QVERIFY2(loop.decoMinutes > onDosageGas.decoMinutes,
             qPrintable(stopsText(loop.stops) + QStringLiteral(" against ") + stopsText(onDosageGas.stops)));
}

// Decompression and hypoxia take the highest consumption, oxygen the lowest, dosage gas the highest.
void TestDiveEngine::consumptionBandEnds()
{
    const auto active = [](double low, double high) {
        return computed(makePlan(activeRig(6.55, 0.5), {{30, 40, low, high}}, 0.5));
    };
    const DiveResult base = active(0.5, 1.5);
    const DiveResult lowerMin = active(0.3, 1.5);
    const DiveResult lowerMax = active(0.5, 1.0);
    // Only the low end moves, from 0.5 to 0.3 l/min. The leanest loop, and with it the stops and
    // the lowest pO2, must not notice; the richest rises from 45.9 % to 47.6 % O2.
    QCOMPARE(stopsText(lowerMin.stops), stopsText(base.stops));
    QVERIFY(lowerMin.otu > base.otu); // a richer loop
    QVERIFY(lowerMin.highestPo2.po2 > base.highestPo2.po2);
    QCOMPARE(lowerMin.lowestPo2.po2, base.lowestPo2.po2);
    // Now only the high end moves, from 1.5 to 1.0 l/min, and the leanest loop goes from 35.1 % to
    // 41.0 % O2. The highest pO2 is compared instead of OTU, because OTU also depends on the
    // length of the stops, which changes here.
    QVERIFY(lowerMax.decoMinutes < base.decoMinutes); // a richer leanest loop
    QCOMPARE(lowerMax.highestPo2.po2, base.highestPo2.po2);
    QCOMPARE(lowerMax.phases[1].po2Highest, base.phases[1].po2Highest);
    QCOMPARE_NEAR(base.dosageGasUsed, 6.55 * base.runtime); // the active flow is constant
    QCOMPARE_NEAR(lowerMax.dosageGasUsed, 6.55 * lowerMax.runtime);

    // Passive: the loop does not depend on the consumption, the dosage gas is proportional to the highest.
    const auto passive = [](double low, double high) {
        return computed(makePlan(passiveRig(0.4), {{30, 40, low, high}}, 0.32));
    };
    const DiveResult p = passive(0.5, 1.5);
    const DiveResult pDoubleMax = passive(0.5, 3.0);
    const DiveResult pOtherMin = passive(1.0, 1.5);
    QCOMPARE(stopsText(pDoubleMax.stops), stopsText(p.stops));
    QCOMPARE(pDoubleMax.otu, p.otu);
    QCOMPARE_NEAR(pDoubleMax.dosageGasUsed, 2 * p.dosageGasUsed);
    QCOMPARE(pOtherMin.dosageGasUsed, p.dosageGasUsed);
}

// The travel up from 30 m reaches 3 m with the ceiling at GF 75 % below it; the stops that follow
// do not make that safe, so the plan says where.
void TestDiveEngine::aboveCeiling()
{
    const DiveResult r = computed(makePlan(passiveRig(0.4), {{30, 60, 0.5, 1.5}, {3, 10, 0.5, 1.5}}, 0.32));
    // Finds the first such warning, which belongs to the travel; the 3 m segment after it gets one
    // of its own, as the "8 8" in warnings_data shows. The check against end() must come before w
    // is dereferenced, and QVERIFY leaves the test if it fails.
    const auto w = std::find_if(r.warnings.begin(), r.warnings.end(),
                                [](const core::DiveWarning& x) { return x.kind == DiveWarningKind::AboveCeiling; });
    QVERIFY(w != r.warnings.end());
    QCOMPARE(r.phases[std::size_t(w->phase)].kind, DivePhaseKind::Travel);
    QCOMPARE(w->depth, 3.0);
    // For this kind the warning's value is the ceiling in metres, and its depth is where the diver
    // was.
    QVERIFY2(w->value > 3, qPrintable(QString::number(w->value)));
    // Staying at 30 m instead, nothing of the kind.
    const DiveResult deep = computed(makePlan(passiveRig(0.4), {{30, 60, 0.5, 1.5}, {30, 10, 0.5, 1.5}}, 0.32));
    QVERIFY(std::none_of(deep.warnings.begin(), deep.warnings.end(),
                         [](const core::DiveWarning& x) { return x.kind == DiveWarningKind::AboveCeiling; }));
}

void TestDiveEngine::warnings_data()
{
    QTest::addColumn<DivePlan>("plan");
    QTest::addColumn<QString>("kinds"); // DiveWarningKind numbers in order, phases' warnings first

    DivePlan longDive = makePlan(activeRig(6.55, 0.5), {{20, 150, 0.5, 1.0}}, 0.5);
    // 150 min at 6.55 l/min take more than 980 l, while 3 l at 200 bar hold about 600. The larger
    // cylinder keeps the gas warning out of the row, so that CNS stands alone.
    longDive.dosageCylinder.volume = 20;
    DivePlan smallCylinder = makePlan(passiveRig(0.4), {{30, 40, 0.5, 1.5}}, 0.32);
    smallCylinder.dosageCylinder.volume = 1;
    smallCylinder.bailout.volume = 1;
    const DivePlan hypoxicBailout = makePlan(activeRig(6.55, 0.5), {{18, 20, 0.5, 1.0}}, 0.12);
    QTest::newRow("CNS 80 % or more") << longDive << "2";
    QTest::newRow("pO2 above 1.6 bar: loop, CNS, bailout")
        << makePlan(activeRig(6.55, 0.5), {{40, 10, 0.3, 1.5}}, 0.5) << "1 1 1 3 6";
    // The two zeros are the hypoxic loop near the surface on the way down and up: passive EAN40
    // holds 15 % O2 there, 0.15 bar. The dive-wide warnings for the two cylinders follow the
    // phases' own.
    QTest::newRow("dosage and bailout gas short") << smallCylinder << "0 0 4 5";
    QTest::newRow("bailout hypoxic at the surface") << hypoxicBailout << "7";
    QTest::newRow("none") << makePlan(activeRig(6.55, 0.5), {{18, 20, 0.5, 1.0}}, 0.5) << "";
    // The open-circuit stand-in doses its whole minute volume: far beyond any cylinder.
    // From 30 m after an hour straight up to a 3 m segment: the travel and the segment above the ceiling
    // (besides the loop's hypoxia at the surface and a dosage cylinder too small).
    QTest::newRow("a travel up past the ceiling")
        << makePlan(passiveRig(0.4), {{30, 60, 0.5, 1.5}, {3, 10, 0.5, 1.5}}, 0.32) << "0 8 8 0 4";
    QTest::newRow("open circuit: only the dosage gas") << makePlan(openCircuit(0.21), {{18, 20, 1, 1}}, 0.21) << "4";
}

void TestDiveEngine::warnings()
{
    QFETCH(DivePlan, plan);
    QFETCH(QString, kinds);
    const DiveResult r = computed(plan);
    QStringList actual;
    // The order counts as well as the kinds, and the expected texts hold enumerator numbers: a new
    // DiveWarningKind in the middle of the list shifts them.
    for (const core::DiveWarning& w : r.warnings)
        actual << QString::number(int(w.kind));
    QCOMPARE(actual.join(QLatin1Char(' ')), kinds);
}

void TestDiveEngine::refusals_data()
{
    QTest::addColumn<DivePlan>("plan");
    QTest::addColumn<DiveRefusalKind>("kind");
    QTest::addColumn<int>("segment");
    QTest::addColumn<double>("depth");
    QTest::addColumn<bool>("bailout");

    const DivePlan good = makePlan(passiveRig(0.4), {{30, 20, 0.5, 1.5}}, 0.32);
    // Each row gets its own copy of the good plan with one thing changed, so a refusal can only
    // come from that change.
    const auto with = [&good](auto change) {
        DivePlan p = good;
        change(p);
        return p;
    };
    const auto range = DiveRefusalKind::InputOutOfRange;
    // Segment -1 and depth 0 mark a refusal that concerns the plan as a whole; a refusal over one
    // segment carries its index and its own depth. Too many segments share the kind used for none
    // at all.
    QTest::newRow("no segments") << with([](DivePlan& p) { p.segments.clear(); }) << DiveRefusalKind::NoSegments << -1
                                 << 0.0 << false;
    QTest::newRow("21 segments") << with([](DivePlan& p) {
        p.segments.assign(21, {10, 1, 0.5, 1.5});
    }) << DiveRefusalKind::NoSegments
                                 << -1 << 0.0 << false;
    QTest::newRow("negative depth") << with([](DivePlan& p) {
        p.segments.push_back({-1, 1, 0.5, 1.5});
    }) << range << 1 << -1.0 << false;
    QTest::newRow("negative time") << with([](DivePlan& p) { p.segments[0].minutes = -1; }) << range << 0 << 30.0
                                   << false;
    QTest::newRow("a segment longer than a week")
        << with([](DivePlan& p) { p.segments[0].minutes = 1e300; }) << range << 0 << 30.0 << false;
    QTest::newRow("a segment below 200 m")
        << with([](DivePlan& p) { p.segments[0].depth = 201; }) << range << 0 << 201.0 << false;
    QTest::newRow("consumption min above max")
        << with([](DivePlan& p) { p.segments[0].consumptionMin = 2; }) << range << 0 << 30.0 << false;
    QTest::newRow("consumption 0") << with([](DivePlan& p) { p.segments[0].consumptionMin = 0; }) << range << 0 << 30.0
                                   << false;
    QTest::newRow("GF low above high") << with([](DivePlan& p) { p.gfLow = 80; }) << range << -1 << 0.0 << false;
    QTest::newRow("GF high above 100") << with([](DivePlan& p) { p.gfHigh = 101; }) << range << -1 << 0.0 << false;
    QTest::newRow("last stop 4 m") << with([](DivePlan& p) { p.lastStop = 4; }) << range << -1 << 0.0 << false;
    QTest::newRow("ascent rate 0") << with([](DivePlan& p) { p.ascentRate = 0; }) << range << -1 << 0.0 << false;
    // Every ordered comparison with NaN is false, so a range check has to ask whether the rate is
    // inside its limits; asking whether it is outside would let NaN through.
    QTest::newRow("descent rate not a number")
        << with([](DivePlan& p) { p.descentRate = std::nan(""); }) << range << -1 << 0.0 << false;
    QTest::newRow("K 0") << with([](DivePlan& p) { p.rig.kquot = 0; }) << range << -1 << 0.0 << false;
    QTest::newRow("dosage gas above 100 %")
        << with([](DivePlan& p) { p.rig.dosageO2Fraction = 1.01; }) << range << -1 << 0.0 << false;
    QTest::newRow("active flow 0") << with([](DivePlan& p) { p.rig = activeRig(0, 0.5); }) << range << -1 << 0.0
                                   << false;
    // At 1 bar the feed is 2.5 + 0.9 = 3.4, and 3.4 * 0.28 = 0.952 litres of oxygen do not cover
    // the one litre consumed. Passing through such depths is allowed, staying there as a segment
    // is not.
    QTest::newRow("a segment at the surface on a passive EAN28 loop")
        << makePlan(passiveRig(0.28), {{20, 30, 0.5, 1.5}, {0, 5, 0.5, 1.5}}, 0.28)
        << DiveRefusalKind::SegmentNoRealLoopGas << 1 << 0.0 << false;
    QTest::newRow("an active flow below the highest consumption")
        << makePlan(activeRig(1.2, 0.5), {{20, 30, 0.5, 1.5}}, 0.5) << DiveRefusalKind::SegmentNoRealLoopGas << 0
        << 20.0 << false;
    // At 3 m the EAN28 loop holds 5.1 % O2: its 1.174 bar of nitrogen are more than compartments 8 to 16
    // may hold to surface at GF 30 % (compartment 8: 1.157 bar), and compartment 8 holds more already.
    QTest::newRow("a passive loop too lean to clear the 3 m stop") << with([](DivePlan& p) {
        p.rig = passiveRig(0.28);
        p.gfLow = p.gfHigh = 30;
        p.segments = {{25, 40, 0.5, 1.5}};
        p.bailout.o2Fraction = 0.28;
    }) << DiveRefusalKind::StopDoesNotClear << -1 << 3.0 << false;
    // Without oxygen the inspired nitrogen at 3 m is 1.3 - 0.0627 = 1.237 bar, above the 1.157 bar
    // allowed to compartment 8. The dive on the loop itself can be computed, so the refusal has
    // bailout set and names the segment at whose end the bailout began.
    QTest::newRow("a bailout gas without oxygen cannot decompress") << with([](DivePlan& p) {
        p.bailout.o2Fraction = 0;
        p.gfLow = p.gfHigh = 30;
    }) << DiveRefusalKind::StopDoesNotClear << 0 << 3.0 << true;
}

void TestDiveEngine::refusals()
{
    QFETCH(DivePlan, plan);
    QFETCH(DiveRefusalKind, kind);
    QFETCH(int, segment);
    QFETCH(double, depth);
    QFETCH(bool, bailout);
    const auto outcome = core::computeDive(plan);
    const auto* refused = std::get_if<DiveRefusal>(&outcome);
    // Has to precede the comparisons: the pointer is null when the plan was accepted, and QVERIFY
    // then leaves the test.
    QVERIFY(refused);
    QCOMPARE(refused->kind, kind);
    QCOMPARE(refused->segment, segment);
    QCOMPARE(refused->depth, depth);
    QCOMPARE(refused->bailout, bailout);
}

// No test here needs an application object or an event loop. The moc file is included below
// because a class with Q_OBJECT defined in a .cpp has no header through which its meta-object code
// could be built.
QTEST_APPLESS_MAIN(TestDiveEngine)
#include "tst_diveengine.moc"
