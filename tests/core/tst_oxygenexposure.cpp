/*
 * Checks the oxygen exposure figures of a dive: the time limit for a given pO2, the share of that
 * limit used up (CNS) and the oxygen tolerance units (OTU). The limit comes from a table with
 * steps of 0.1 bar, and the percentage is the dive time divided by that limit, so the table rows
 * are tested first and the figures built on them afterwards. A Figure holds either a value or the
 * reason why there is none; the tests turn both into text, so that one column can expect either.
 */
#include "core/dosagesupply.h"
#include "core/oxygenexposure.h"

#include <QTest>

#include <cmath>
#include <optional>

using core::Extended;
using core::Figure;
using core::Unavailable;

// QTest::addColumn needs the column type to be a Qt meta type. The declaration has to stand
// outside any namespace and ahead of the first use as a column.
Q_DECLARE_METATYPE(std::optional<double>)

namespace {

// A typed empty optional: streaming std::nullopt into a row would add a value of another type than
// the column's and be refused.
const std::optional<double> kNoPo2;

QString reason(Unavailable r) { return QStringLiteral("reason %1").arg(int(r)); }

// What the section shows: the figure rounded up, or the reason there is none.
QString shownUp(const Figure<Extended>& f)
{
    // The reason is read only when no value is available, and the value only when there is one.
    // wholeUp rounds up to the next whole number, so 33.3 is shown as 34, while a whole 30 stays
    // 30.
    return f.available() ? QString::number(double(core::wholeUp(f.value())), 'f', 0) : reason(f.reason());
}

} // namespace

class TestOxygenExposure : public QObject {
    Q_OBJECT
private slots:
    void cnsLimit_data();
    void cnsLimit();
    void exposure_data();
    void exposure();
    void otuAgainstReference_data();
    void otuAgainstReference();
};

void TestOxygenExposure::cnsLimit_data()
{
    QTest::addColumn<double>("po2");
    QTest::addColumn<int>("minutes"); // 0: no limit; a solved pO2, within 1e-9 bar of a row on it
    // A pO2 a window judges itself is taken as it is: the double nearest a tenth that lies above it
    // (0.8, 0.9, 1.1, 1.3, 1.6) is above that row, as the window calls 1.6000000000000001 above 1.6 bar;
    // at the table's lower end, where the double nearest 0.6 lies below it, within 1e-9 bar still counts.
    QTest::addColumn<int>("judgedMinutes");
    const double above = 1e-6;
    // The limit is that of the lowest row at or above the pO2: 0.65 bar lies between two rows and
    // gets the 570 minutes of 0.7 bar. Below the first row and above the last there is no limit,
    // written as 0.
    QTest::newRow("below 0.6 bar") << 0.59 << 0 << 0;
    QTest::newRow("on 0.6 bar") << 0.6 << 720 << 720; // the double lies below 0.6
    QTest::newRow("a bit below 0.6 bar, within 1e-9") << 0.6 - 1e-12 << 720 << 720;
    QTest::newRow("below 0.6 bar by more than 1e-9") << 0.6 - 1e-8 << 0 << 0;
    QTest::newRow("just above 0.6 bar") << 0.6 + above << 570 << 570;
    QTest::newRow("between 0.6 and 0.7") << 0.65 << 570 << 570;
    QTest::newRow("on 0.7 bar") << 0.7 << 570 << 570;
    QTest::newRow("on 0.8 bar") << 0.8 << 450 << 360;
    QTest::newRow("on 0.9 bar") << 0.9 << 360 << 300;
    QTest::newRow("on 1.0 bar") << 1.0 << 300 << 300;
    QTest::newRow("on 1.1 bar") << 1.1 << 240 << 210;
    QTest::newRow("on 1.2 bar") << 1.2 << 210 << 210;
    QTest::newRow("just above 1.2 bar") << 1.2 + above << 180 << 180;
    QTest::newRow("on 1.3 bar") << 1.3 << 180 << 150;
    QTest::newRow("on 1.4 bar") << 1.4 << 150 << 150;
    // The two origins part here: a solved pO2 may exceed the row by up to 1e-9 bar and keeps 150
    // minutes, while a judged one counts as above 1.4 bar and drops to the 120 minutes of 1.5 bar.
    QTest::newRow("1.4 bar, 1e-12 above it") << 1.4 + 1e-12 << 150 << 120;
    QTest::newRow("1.4 bar, 1e-8 above it") << 1.4 + 1e-8 << 120 << 120;
    QTest::newRow("on 1.5 bar") << 1.5 << 120 << 120;
    QTest::newRow("between 1.5 and 1.6") << 1.55 << 45 << 45;
    QTest::newRow("on 1.6 bar") << 1.6 << 45 << 0;
    QTest::newRow("1.6 bar, one bit above") << std::nextafter(1.6, 2.0) << 45 << 0;
    QTest::newRow("1.6 bar, one bit below") << std::nextafter(1.6, 1.0) << 45 << 45;
    QTest::newRow("just above 1.6 bar") << 1.6 + above << 0 << 0;
    QTest::newRow("above 1.6 bar") << 2.0 << 0 << 0;
}

void TestOxygenExposure::cnsLimit()
{
    QFETCH(double, po2);
    QFETCH(int, minutes);
    QFETCH(int, judgedMinutes);
    // Without an origin the function must behave as with Solved. value_or(0) turns the missing
    // limit into the 0 of the table.
    QCOMPARE(core::cnsLimitMinutes(po2).value_or(0), minutes);
    QCOMPARE(core::cnsLimitMinutes(po2, core::Po2Origin::Solved).value_or(0), minutes);
    QCOMPARE(core::cnsLimitMinutes(po2, core::Po2Origin::Judged).value_or(0), judgedMinutes);
    // The percentage follows the same limit; the table's end is said as such.
    const core::Figure<core::Extended> judged = core::cnsPercent(po2, 45, core::Po2Origin::Judged);
    // No limit has two meanings, below the table and above it, and only the second has to give
    // Po2AboveTable. Testing for more than 1 bar separates them; rows below 0.6 bar make no claim
    // about the percentage here.
    if (judgedMinutes == 0 && po2 > 1)
        QVERIFY(!judged.available() && judged.reason() == core::Unavailable::Po2AboveTable);
    else if (judgedMinutes > 0)
        QCOMPARE(double(judged.value()), double(core::Extended(45) * 100 / judgedMinutes));
}

void TestOxygenExposure::exposure_data()
{
    QTest::addColumn<std::optional<double>>("po2");
    QTest::addColumn<double>("diveTime");
    QTest::addColumn<QString>("cns"); // % rounded up
    QTest::addColumn<bool>("cnsRed");
    QTest::addColumn<QString>("otu"); // rounded up

    // clang-format off
    // 60 / 180 = 33.3 %; 60 (0.8 / 0.5)^0.83 = 88.63 OTU.
    QTest::newRow("60 min at 1.3 bar") << std::optional(1.3) << 60.0 << "34" << false << "89";
    QTest::newRow("on a row: 60 min at 1.2 bar") << std::optional(1.2) << 60.0 << "29" << false << "80";
    QTest::newRow("just above a row: 60 min at 1.2 bar + 1e-6") << std::optional(1.2 + 1e-6) << 60.0 << "34" << false << "80";
    // 90 of 300 minutes is exactly 30 %, which rounding up must not turn into 31. At 1.0 bar the
    // base (1.0 - 0.5) / 0.5 is 1, so the OTU equal the minutes.
    QTest::newRow("whole: 90 min at 1.0 bar") << std::optional(1.0) << 90.0 << "30" << false << "90";
    QTest::newRow("whole: 100 min at 1.0 bar") << std::optional(1.0) << 100.0 << "34" << false << "100";
    // The limit is 45 min at 1.6 bar: 36 min are 80 %, red; 35.55 min are 79 %; 35.6 min 79.1 %, shown 80: red.
    QTest::newRow("CNS 80 % at 1.6 bar") << std::optional(1.6) << 36.0 << "80" << true << "70";
    QTest::newRow("CNS 79 % at 1.6 bar") << std::optional(1.6) << 35.55 << "79" << false << "69";
    QTest::newRow("CNS 79.1 %, shown 80") << std::optional(1.6) << 35.6 << "80" << true << "69";
    QTest::newRow("CNS 100 %") << std::optional(1.6) << 45.0 << "100" << true << "87";
    // The two figures start at different pressures: OTU count from 0.5 bar, CNS only from 0.6 bar.
    // At 0.55 bar the CNS is 0 while 60 * 0.1^0.83 = 8.87 OTU show as 9.
    QTest::newRow("below 0.6 bar: no CNS") << std::optional(0.55) << 60.0 << "0" << false << "9";
    QTest::newRow("at 0.5 bar: no OTU") << std::optional(0.5) << 60.0 << "0" << false << "0";
    QTest::newRow("below 0.5 bar") << std::optional(0.21) << 600.0 << "0" << false << "0";
    // Above the table the CNS has no value, only a reason, and is not red. The OTU formula needs
    // no table and still gives 124.09, shown as 125.
    QTest::newRow("above 1.6 bar") << std::optional(1.7) << 60.0 << reason(Unavailable::Po2AboveTable) << false << "125";
    QTest::newRow("no dive time") << std::optional(1.4) << 0.0 << "0" << false << "0";
    QTest::newRow("no pO2") << kNoPo2 << 60.0 << reason(Unavailable::NoPo2) << false << reason(Unavailable::NoPo2);
    QTest::newRow("negative pO2 (Err)") << std::optional(-0.1) << 60.0 << reason(Unavailable::NoPo2) << false << reason(Unavailable::NoPo2);
    QTest::newRow("negative dive time") << std::optional(1.4) << -1.0
        << reason(Unavailable::OutsideRange) << false << reason(Unavailable::OutsideRange);
    // clang-format on
}

void TestOxygenExposure::exposure()
{
    QFETCH(std::optional<double>, po2);
    QFETCH(double, diveTime);
    QFETCH(QString, cns);
    QFETCH(bool, cnsRed);
    QFETCH(QString, otu);

    const Figure<Extended> cnsFigure = core::cnsPercent(po2, diveTime);
    const Figure<Extended> otuFigure = core::oxygenToleranceUnits(po2, diveTime);
    QCOMPARE(shownUp(cnsFigure), cns);
    // isCnsRed gets the unrounded value, yet 79.1 % has to be red because it is shown as 80, so
    // the rounding up belongs to isCnsRed. The && keeps value() from being read when there is only
    // a reason.
    QCOMPARE(cnsFigure.available() && core::isCnsRed(cnsFigure.value()), cnsRed);
    QCOMPARE(shownUp(otuFigure), otu);
}

void TestOxygenExposure::otuAgainstReference_data()
{
    QTest::addColumn<double>("po2");
    QTest::addColumn<double>("diveTime");
    QTest::addColumn<double>("expected"); // t ((pO2 - 0.5) / 0.5)^0.83 in 40-digit decimal arithmetic

    QTest::newRow("1.3 bar, 60 min") << 1.3 << 60.0 << 88.62797693217584863739619093340333938324;
    QTest::newRow("1.6 bar, 45 min") << 1.6 << 45.0 << 86.58114778644546217016714250236940853808;
    QTest::newRow("0.55 bar, 60 min") << 0.55 << 60.0 << 8.874650329009244533196078081130937706154;
    QTest::newRow("1.7 bar, 60 min") << 1.7 << 60.0 << 124.0870845942121264614837399517978748551;
    QTest::newRow("1.4 bar, 90 min") << 1.4 << 90.0 << 146.5948416393877051796678847862327031184;
    QTest::newRow("0.6 bar, 30 min") << 0.6 << 30.0 << 7.888167992852361207259934296757172828300;
}

void TestOxygenExposure::otuAgainstReference()
{
    QFETCH(double, po2);
    QFETCH(double, diveTime);
    QFETCH(double, expected);
    const Figure<Extended> otu = core::oxygenToleranceUnits(po2, diveTime);
    QVERIFY(otu.available());
    // The allowed relative error of 1e-14 is about 45 times the spacing of doubles near 1.
    // QCOMPARE would let doubles differ by about 1e-12, too coarse for this check. Printing 17
    // digits tells any two doubles apart.
    QVERIFY2(
        std::fabs(double(otu.value()) - expected) <= 1e-14 * expected,
        qPrintable(QStringLiteral("%1, expected %2").arg(double(otu.value()), 0, 'g', 17).arg(expected, 0, 'g', 17)));
}

QTEST_APPLESS_MAIN(TestOxygenExposure)
#include "tst_oxygenexposure.moc"
