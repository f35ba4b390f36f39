/*
 * Checks the litres a cylinder yields, the minutes they last and the litres a dive takes. A _data
 * function fills a table, and the test of the same stem runs once per row, fetching the columns by
 * name and type. The usable gas comes first: its figure, or the reason it has none, is handed on
 * to gasMinutes and exceedsUsableGas, while gasNeeded takes just the dosage and the time.
 * Unrounded real litres are held against a quadruple-precision reference, whole numbers against
 * the tables. The last test runs one cache through a chain of changed inputs and compares it with
 * fresh results.
 */
#include "core/dosagesupply.h"

#include "realgasreference.h"

#include <QTest>

#include <cmath>

using core::Dosage;
using core::DosageCylinder;
using core::Extended;
using core::Figure;
using core::Unavailable;
using core::UsableGas;

// Qt Test stores table cells as variants, so a type used in addColumn and QFETCH has to be
// declared as a metatype first, outside any namespace and with its qualified name.
Q_DECLARE_METATYPE(core::DosageCylinder)
Q_DECLARE_METATYPE(core::Dosage)
Q_DECLARE_METATYPE(core::Unavailable)

namespace {

// The function-local static is built on the first call and then shared by all rows. The path is
// joined at compile time, which works because MIXOLANT_SOURCE_DIR expands to a string literal.
const RealGasReference& reference()
{
    static const RealGasReference r(QStringLiteral(MIXOLANT_SOURCE_DIR "/src/core/realgas"));
    return r;
}

// The usable gas from the quadruple-precision reference's Z, in litres.
double referenceUsable(const DosageCylinder& c, double oxygenFraction)
{
    // The 273.15 is formed by a division in Quad: as a double literal it would already be rounded
    // and would spoil the reference. 15 °C gives 288.15 K.
    const Quad kelvin = Quad(c.celsius) + Quad(27315) / 100;
    const Quad zFill = reference().compressibility(c.fillPressure, kelvin, oxygenFraction);
    // At 0 bar nothing is left, whatever Z there.
    const Quad left = c.reservePressure == 0
                          ? 0
                          : c.reservePressure / reference().compressibility(c.reservePressure, kelvin, oxygenFraction);
    // Each pressure is divided by its own Z before subtracting, since Z differs between fill and
    // reserve. The last divisor is 1.01325 bar, again formed in Quad. With Z = 1 throughout, 10 l
    // at 300 bar would give 10 * 300 / 1.01325 = 2960.77 l.
    const Quad litres = Quad(c.volume) * (Quad(c.fillPressure) / zFill - left) / (Quad(101325) / 100000);
    return RealGasReference::toDouble(litres);
}

// Used for the messages of failed checks, where the unrounded value tells more than the whole
// number that was compared.
QString describe(const Figure<Extended>& f)
{
    return f.available() ? QString::number(double(f.value()), 'g', 19)
                         : QStringLiteral("unavailable (%1)").arg(int(f.reason()));
}

// What the section shows of a figure: the whole number as text, or the reason.
QString shown(const Figure<Extended>& f, bool roundUp)
{
    // A reason becomes text too, so one string column can expect either a number or a reason. The
    // wording has to match that of reason() below, or the rows expecting a reason fail.
    if (!f.available())
        return QStringLiteral("reason %1").arg(int(f.reason()));
    return QString::number(double(roundUp ? core::wholeUp(f.value()) : core::wholeDown(f.value())), 'f', 0);
}

QString reason(Unavailable r) { return QStringLiteral("reason %1").arg(int(r)); }

} // namespace

// Qt Test finds the private slots through the meta-object and pairs name() with name_data(), so a
// renamed test needs its table renamed with it.
class TestDosageSupply : public QObject {
    Q_OBJECT
private slots:
    void usableGas_data();
    void usableGas();
    void usableGasUnavailable_data();
    void usableGasUnavailable();
    void minutesAndNeed_data();
    void minutesAndNeed();
    void wholeNumbers_data();
    void wholeNumbers();
    void cacheFollowsItsInputs();
};

// The rows reach the ends of the accepted ranges: 0 and 300 bar, -5 and 45 °C, oxygen fractions
// 0.0 and 1.0. The table of unavailable cases steps just beyond several of these. Both expected
// columns are rounded down.
void TestDosageSupply::usableGas_data()
{
    QTest::addColumn<DosageCylinder>("cylinder");
    QTest::addColumn<double>("oxygenFraction");
    QTest::addColumn<int>("shownReal");
    QTest::addColumn<int>("shownIdeal");

    // clang-format off
    // 10 l of EAN50 at 300 bar and 20 °C: 2,961 l ideal (to the nearest litre; 2,960 rounded down) and
    // about 2,789 l real; the equations give 2,790.23 l.
    QTest::newRow("10 l EAN50 300 bar 20 °C, emptied") << DosageCylinder{10, 300, 0, 20} << 0.5 << 2790 << 2960;
    QTest::newRow("start values: 4 l EAN40 200 to 50 bar 15 °C") << DosageCylinder{4, 200, 50, 15} << 0.4 << 587 << 592;
    // Real gas is not always less than ideal: here 12 * 202 / 1.01325 gives 2392 l ideal, while
    // the real figure is 2621 l.
    QTest::newRow("12 l oxygen 232 to 30 bar 4 °C") << DosageCylinder{12, 232, 30, 4} << 1.0 << 2621 << 2392;
    QTest::newRow("3 l nitrox 32 300 to 20 bar 30 °C") << DosageCylinder{3, 300, 20, 30} << 0.32 << 750 << 829;
    QTest::newRow("corner: 15 l air 300 to 0 bar -5 °C") << DosageCylinder{15, 300, 0, -5} << 0.21 << 4079 << 4441;
    QTest::newRow("corner: 2 l oxygen 300 to 50 bar 45 °C") << DosageCylinder{2, 300, 50, 45} << 1.0 << 485 << 493;
    QTest::newRow("nitrogen 200 to 40 bar 10 °C") << DosageCylinder{7, 200, 40, 10} << 0.0 << 1045 << 1105;
    // An empty volume is a valid input that yields the figure 0, not a reason. The tolerance,
    // being relative, shrinks to 0 as well, so the real result must be exactly 0.
    QTest::newRow("no water volume") << DosageCylinder{0, 200, 50, 15} << 0.4 << 0 << 0;
    // clang-format on
}

void TestDosageSupply::usableGas()
{
    QFETCH(DosageCylinder, cylinder);
    QFETCH(double, oxygenFraction);
    QFETCH(int, shownReal);
    QFETCH(int, shownIdeal);

    const Figure<UsableGas> usable = core::usableGas(cylinder, oxygenFraction);
    QVERIFY(usable.available());
    const double expected = referenceUsable(cylinder, oxygenFraction);
    // The tolerance is relative, about 3e-11 l for 2790 l. The comparison must admit equality,
    // because the row without volume has an expected value and a tolerance of 0.
    QVERIFY2(std::fabs(double(usable.value().real) - expected) <= 1e-14 * expected,
             qPrintable(QStringLiteral("real %1 l, reference %2 l")
                            .arg(double(usable.value().real), 0, 'g', 19)
                            .arg(expected, 0, 'g', 19)));
    // Converting the volume first makes the product and the quotient run in Extended. For 4 l from
    // 200 to 50 bar this is 4 * 150 / 1.01325 = 592.15 l.
    const Extended ideal =
        Extended(cylinder.volume) * (cylinder.fillPressure - cylinder.reservePressure) / core::kFreeGasPressure;
    QCOMPARE(double(usable.value().ideal), double(ideal));
    QCOMPARE(double(core::wholeDown(usable.value().real)), double(shownReal));
    QCOMPARE(double(core::wholeDown(usable.value().ideal)), double(shownIdeal));
    // The row is picked by its values, so any further row with 10 l and a fraction of 0.5 would
    // have to meet this bound too. The allowance is 2.789 l, and the 2790.23 l computed lies 1.23
    // l away.
    if (cylinder.volume == 10 && oxygenFraction == 0.5) // the figure quoted for it: within 0.1 %
        QVERIFY(std::fabs(double(usable.value().real) - 2789) <= 0.001 * 2789);
}

void TestDosageSupply::usableGasUnavailable_data()
{
    QTest::addColumn<DosageCylinder>("cylinder");
    QTest::addColumn<double>("oxygenFraction");
    QTest::addColumn<Unavailable>("reason");

    const DosageCylinder start{4, 200, 50, 15};
    // Copies the valid start cylinder and changes one field through a pointer to member. Each row
    // built this way breaks a single condition, so the reason it expects is unambiguous.
    const auto with = [&](double DosageCylinder::*field, double value) {
        DosageCylinder c = start;
        c.*field = value;
        return c;
    };
    // clang-format off
    QTest::newRow("reserve = fill") << with(&DosageCylinder::reservePressure, 200) << 0.4 << Unavailable::ReserveNotBelowFill;
    // The fill drops to 40 bar under the unchanged reserve of 50 bar. Both pressures are within
    // range on their own, so it is their order that is rejected.
    QTest::newRow("reserve above fill") << with(&DosageCylinder::fillPressure, 40) << 0.4 << Unavailable::ReserveNotBelowFill;
    QTest::newRow("no dosage gas (-100 %)") << start << -1.0 << Unavailable::NoRealDosage;
    QTest::newRow("gas above 100 % O2") << start << 1.000001 << Unavailable::NoRealDosage;
    // Comparisons with NaN are false, so a range check that merely looks for values below 0 or
    // above 1 would let it through.
    QTest::newRow("gas not a number") << start << std::nan("") << Unavailable::NoRealDosage;
    QTest::newRow("fill above 300 bar") << with(&DosageCylinder::fillPressure, 300.000001) << 0.4 << Unavailable::OutsideRange;
    QTest::newRow("negative reserve") << with(&DosageCylinder::reservePressure, -1) << 0.4 << Unavailable::OutsideRange;
    QTest::newRow("negative volume") << with(&DosageCylinder::volume, -4) << 0.4 << Unavailable::OutsideRange;
    QTest::newRow("colder than -5 °C") << with(&DosageCylinder::celsius, -5.5) << 0.4 << Unavailable::OutsideRange;
    QTest::newRow("warmer than 45 °C") << with(&DosageCylinder::celsius, 45.5) << 0.4 << Unavailable::OutsideRange;
    QTest::newRow("volume infinite") << with(&DosageCylinder::volume, HUGE_VAL) << 0.4 << Unavailable::OutsideRange;
    // clang-format on
}

void TestDosageSupply::usableGasUnavailable()
{
    QFETCH(DosageCylinder, cylinder);
    QFETCH(double, oxygenFraction);
    QFETCH(Unavailable, reason);
    const Figure<UsableGas> usable = core::usableGas(cylinder, oxygenFraction);
    QVERIFY2(!usable.available(), qPrintable(QString::number(double(usable.value().real))));
    QCOMPARE(usable.reason(), reason);
}

// The expected minutes and litres are text because either may be a reason. The red flag is
// expected to be false wherever the need or the usable gas has no figure.
void TestDosageSupply::minutesAndNeed_data()
{
    QTest::addColumn<DosageCylinder>("cylinder");
    QTest::addColumn<Dosage>("dosage");
    QTest::addColumn<double>("diveTime");
    QTest::addColumn<QString>("minutes"); // rounded down
    QTest::addColumn<QString>("needed");  // rounded up
    QTest::addColumn<bool>("neededRed");

    const DosageCylinder start{4, 200, 50, 15}; // 587.249 l of EAN40
    const DosageCylinder big{12, 232, 30, 4};
    // clang-format off
    // 587.249 l at 21.8 l/min: 26.94 min; 60 min take 1,308 l.
    QTest::newRow("passive start, 60 min") << start << Dosage{21.8, 0.4} << 60.0 << "26" << "1308" << true;
    QTest::newRow("a short dive fits") << start << Dosage{21.8, 0.4} << 20.0 << "26" << "436" << false;
    // 7.1 l/min as a double lies just below 7.1; 60 min of it are 426 l, not 427 (nor 425).
    QTest::newRow("7.1 l/min for 60 min") << big << Dosage{7.1, 1.0} << 60.0 << "369" << "426" << false;
    // 1.1 as a double lies just above 1.1; 10 min are 11 l, not 12.
    QTest::newRow("1.1 l/min for 10 min") << start << Dosage{1.1, 0.4} << 10.0 << "533" << "11" << false;
    // 10 l/min for 58.8 min need 588 l against the 587 l shown, one litre too many. The next row
    // needs exactly 587 l and is not red, so the comparison is strict and works on the whole
    // numbers.
    QTest::newRow("need above the gas") << start << Dosage{10, 0.4} << 58.8 << "58" << "588" << true;
    QTest::newRow("need as shown equal to the gas") << start << Dosage{10, 0.4} << 58.7 << "58" << "587" << false;
    // 587.1 l need 588 as shown against 587 usable: red, though the unrounded gas would just do.
    QTest::newRow("need shown above the gas shown") << start << Dosage{10, 0.4} << 58.71 << "58" << "588" << true;
    QTest::newRow("no dive time") << start << Dosage{21.8, 0.4} << 0.0 << "26" << "0" << false;
    // Without flow the minutes would be a division by zero and get a reason of their own, while
    // the need is a plain 0 l.
    QTest::newRow("flow 0") << start << Dosage{0, 0.4} << 60.0 << reason(Unavailable::ZeroFlow) << "0" << false;
    QTest::newRow("no real dosage: flow -1") << start << Dosage{-1, 0.4} << 60.0
        << reason(Unavailable::NoRealDosage) << reason(Unavailable::NoRealDosage) << false;
    QTest::newRow("no real dosage: gas -100 %") << start << Dosage{5, -1} << 60.0
        << reason(Unavailable::NoRealDosage) << reason(Unavailable::NoRealDosage) << false;
    // The minutes take over the reason of the usable gas. The need does not depend on the cylinder
    // and stays 5 * 60 = 300 l.
    QTest::newRow("reserve = fill") << DosageCylinder{4, 200, 200, 15} << Dosage{5, 0.4} << 60.0
        << reason(Unavailable::ReserveNotBelowFill) << "300" << false;
    // The mirror case: the dive time affects the need alone, and the minutes remain 587.249 / 5 =
    // 117.4, shown as 117.
    QTest::newRow("negative dive time") << start << Dosage{5, 0.4} << -1.0 << "117" << reason(Unavailable::OutsideRange) << false;
    // clang-format on
}

void TestDosageSupply::minutesAndNeed()
{
    QFETCH(DosageCylinder, cylinder);
    QFETCH(Dosage, dosage);
    QFETCH(double, diveTime);
    QFETCH(QString, minutes);
    QFETCH(QString, needed);
    QFETCH(bool, neededRed);

    const Figure<UsableGas> usable = core::usableGas(cylinder, dosage.oxygenFraction);
    const Figure<Extended> lasts = core::gasMinutes(usable, dosage);
    const Figure<Extended> need = core::gasNeeded(dosage, diveTime);
    QVERIFY2(shown(lasts, false) == minutes, qPrintable(describe(lasts)));
    QVERIFY2(shown(need, true) == needed, qPrintable(describe(need)));
    QCOMPARE(core::exceedsUsableGas(need, usable), neededRed);
    // The value may be read only when there is one. The quotient uses the real litres, not the
    // ideal ones.
    if (lasts.available()) // the unrounded figures: usable gas over flow, flow times time
        QCOMPARE(double(lasts.value()), double(usable.value().real / dosage.flow));
}

void TestDosageSupply::wholeNumbers_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("down");
    QTest::addColumn<double>("up");
    QTest::newRow("whole") << 426.0 << 426.0 << 426.0;
    QTest::newRow("zero") << 0.0 << 0.0 << 0.0;
    QTest::newRow("a half") << 2.5 << 2.0 << 3.0;
    QTest::newRow("just below, as stored") << 7.1 * 60 << 426.0 << 426.0;
    QTest::newRow("just above, as stored") << 1.1 * 10 << 11.0 << 11.0;
    QTest::newRow("a thousandth above") << 426.001 << 426.0 << 427.0;
    QTest::newRow("a thousandth below") << 425.999 << 425.0 << 426.0;
    // The excess is about 4e-10 and must still count as above, giving 427. Whatever slack the
    // rounding grants for values such as 7.1 * 60 therefore has to stay under a relative 1e-12.
    QTest::newRow("1e-12 of it above") << 426 * (1 + 1e-12) << 426.0 << 427.0;
    QTest::newRow("below 1") << 0.3 << 0.0 << 1.0;
}

void TestDosageSupply::wholeNumbers()
{
    QFETCH(double, value);
    QFETCH(double, down);
    QFETCH(double, up);
    QCOMPARE(double(core::wholeDown(value)), down);
    QCOMPARE(double(core::wholeUp(value)), up);
}

// The lambda captures the cylinder by reference, so the assignments between the checks change what
// the next call passes. A cache that overlooked a changed input would return the previous figure
// and differ from the fresh one.
void TestDosageSupply::cacheFollowsItsInputs()
{
    core::UsableGasCache cache;
    DosageCylinder cylinder{4, 200, 50, 15};
    const auto matchesFresh = [&](double fraction) {
        const Figure<UsableGas> fresh = core::usableGas(cylinder, fraction);
        return cache.usableGas(cylinder, fraction) == fresh;
    };
    QVERIFY(matchesFresh(0.4));
    QVERIFY(matchesFresh(0.4)); // from the cache
    QVERIFY(matchesFresh(0.5));
    cylinder.volume = 5;
    QVERIFY(matchesFresh(0.5));
    cylinder.fillPressure = 232;
    QVERIFY(matchesFresh(0.5));
    cylinder.reservePressure = 232;
    QVERIFY(matchesFresh(0.5));
    // Repeats the inputs of the preceding call, so an unavailable result has to survive caching
    // with its reason intact.
    QCOMPARE(cache.usableGas(cylinder, 0.5).reason(), Unavailable::ReserveNotBelowFill);
    cylinder.reservePressure = 30;
    cylinder.celsius = 30;
    QVERIFY(matchesFresh(0.5));
    // NaN is unequal even to itself, so a comparison of stored inputs can't recognise it. The call
    // after it checks that the unavailable result does not stick once the fraction is 0.5 again.
    QVERIFY(matchesFresh(std::nan("")));
    QVERIFY(matchesFresh(0.5));
}

// This main creates no application object, so the tests can't use anything that needs one. The moc
// include below is required because the Q_OBJECT class is defined in a source file.
QTEST_APPLESS_MAIN(TestDosageSupply)
#include "tst_dosagesupply.moc"
