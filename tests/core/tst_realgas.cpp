/*
 * Checks the compressibility factor Z of nitrogen-oxygen mixes against two sources: a CSV table at
 * 20 °C and a quadruple-precision evaluation over a grid of temperatures, mixes and pressures.
 * Further tests cover the limit of zero pressure, input that must give an empty result, and the
 * exact edges of the accepted range. The reference object is loaded once from the source tree and
 * shared by the tests; initTestCase checks it first, and Qt Test runs no test function after a
 * failure there.
 */
#include "core/realgas.h"

#include "realgasreference.h"

#include <QFile>
#include <QTest>

#include <cmath>

using core::Extended;

namespace {

const QString kDataFolder = QStringLiteral(MIXOLANT_SOURCE_DIR "/src/core/realgas");

// The gas constant the shared reference table was computed with (CoolProp's, the exact SI value).
const Extended kTableGasConstant = core::decimalConstant(8314462618, 9);

// Built on the first call and kept until the program ends, so the data folder is read once however
// many rows ask for it.
const RealGasReference& reference()
{
    static const RealGasReference r(kDataFolder);
    return r;
}

// The argument is widened before the addition, so the sum is formed in extended precision and not
// in double.
Extended kelvin(double celsius) { return Extended(celsius) + core::kKelvinAtZeroCelsius; }

// An extended value exactly in quadruple precision.
Quad toQuad(Extended x)
{
    // The value is significand times 2 to the exponent. Doubling and halving are exact in binary,
    // so the loops add no rounding; at most one of them runs. A significand of 3 with exponent -1
    // gives 1.5.
    const core::ExtendedBits bits = core::extendedBits(x);
    Quad q = Quad(bits.significand);
    for (int e = bits.exponent; e > 0; --e)
        q *= 2;
    for (int e = bits.exponent; e < 0; ++e)
        q /= 2;
    return bits.negative ? -q : q;
}

} // namespace

class TestRealGas : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void sharedTable_data();
    void sharedTable();
    void independentReference_data();
    void independentReference();
    void idealAtZeroPressure_data();
    void idealAtZeroPressure();
    void outsideItsDomainNothing_data();
    void outsideItsDomainNothing();
    void range_data();
    void range();
};

void TestRealGas::initTestCase() { QVERIFY2(reference().isValid(), qPrintable(kDataFolder)); }

void TestRealGas::sharedTable_data()
{
    QTest::addColumn<double>("o2Percent");
    QTest::addColumn<double>("celsius");
    QTest::addColumn<double>("pressure");
    QTest::addColumn<double>("expected");

    QFile file(kDataFolder + QStringLiteral("/z-reference-20C.csv"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        QFAIL("z-reference-20C.csv cannot be read");
    // The columns are read by position below, so a table with another order or other units has to
    // fail here.
    QCOMPARE(file.readLine().trimmed(), QByteArray("o2_percent,T_C,p_bar,Z"));
    int rows = 0;
    while (!file.atEnd()) {
        const QList<QByteArray> f = file.readLine().trimmed().split(',');
        // Skips blank or incomplete lines; a data row lost this way shows up in the count at the
        // end.
        if (f.size() != 4)
            continue;
        QTest::addRow("%s %% O2, %s °C, %s bar", f[0].constData(), f[1].constData(), f[2].constData())
            << f[0].toDouble() << f[1].toDouble() << f[2].toDouble() << f[3].toDouble();
        ++rows;
    }
    QCOMPARE(rows, 42);
}

// The table's Z are printed to six decimals. With the gas constants of the two equations (8.31451 and
// 8.31434 J/(mol K), mole-weighted) the program lies within 2.5e-6 of every row; the table was made
// with the exact SI gas constant, and computed with that one (the same as scaling the pressure by the
// ratio of the constants) the program gives every printed digit: within 5e-7 of each row.
void TestRealGas::sharedTable()
{
    QFETCH(double, o2Percent);
    QFETCH(double, celsius);
    QFETCH(double, pressure);
    QFETCH(double, expected);
    // Widened before the division, so that 21 % is rounded once, to extended precision, and not to
    // a double first.
    const Extended x = Extended(o2Percent) / 100;
    const core::NitrogenOxygenMix mix(x, kelvin(celsius));

    const std::optional<Extended> z = mix.compressibility(pressure);
    // An empty result has to stop the test here, because the next line dereferences it.
    QVERIFY(z);
    QVERIFY2(core::abs(*z - expected) <= core::decimalConstant(25, 7),
             qPrintable(QStringLiteral("Z %1, table %2").arg(double(*z), 0, 'f', 9).arg(expected, 0, 'f', 6)));

    // Z depends on the pressure through p / (R T). Asking for p times the mix's own constant over
    // the table's therefore gives the Z the table's constant would give. With 8.31434 against
    // 8.314462618 the ratio is about 0.999985, and 200 bar becomes 199.997 bar.
    const Extended ownConstant = Extended(RealGasReference::toDouble(reference().gasConstant(toQuad(x))));
    const std::optional<Extended> zTableConstant = mix.compressibility(pressure * ownConstant / kTableGasConstant);
    QVERIFY(zTableConstant);
    // The limit is 5.0000001e-7: half a unit of the sixth printed decimal, and 1e-14 on top for a
    // row that lies right at the half.
    QVERIFY2(core::abs(*zTableConstant - expected) <= core::decimalConstant(50000001, 14),
             qPrintable(QStringLiteral("Z %1 with the table's gas constant, table %2")
                            .arg(double(*zTableConstant), 0, 'f', 9)
                            .arg(expected, 0, 'f', 6)));
}

void TestRealGas::independentReference_data()
{
    QTest::addColumn<double>("celsius");
    QTest::addColumn<double>("o2Percent");
    // Seven temperatures by eleven mixes make 77 rows, each of which runs through 33 pressures.
    for (int celsius : {-5, 5, 15, 20, 25, 35, 45})
        for (double o2 : {0.0, 21.0, 32.0, 36.0, 40.0, 50.0, 60.0, 70.0, 80.0, 90.0, 100.0})
            QTest::addRow("%d °C, %g %% O2", celsius, o2) << double(celsius) << o2;
}

// Every pressure from 10 to 300 bar in steps of 10 (and 1, 5, 232) at one temperature and mix, against
// the quadruple-precision evaluation: the two agree to 2e-17 in Z.
void TestRealGas::independentReference()
{
    QFETCH(double, celsius);
    QFETCH(double, o2Percent);
    const Extended x = Extended(o2Percent) / 100;
    const core::NitrogenOxygenMix mix(x, kelvin(celsius));
    // Both are formed from whole numbers in quadruple precision, so the reference does not inherit
    // the rounding of the extended inputs given to the mix.
    const Quad qx = Quad(o2Percent) / 100, qt = Quad(celsius) + Quad(27315) / 100;

    QList<double> pressures = {1, 5, 232};
    for (int p = 10; p <= 300; p += 10)
        pressures << p;
    for (double p : pressures) {
        const std::optional<Extended> z = mix.compressibility(p);
        QVERIFY2(z, qPrintable(QStringLiteral("no Z at %1 bar").arg(p)));
        const Quad expected = reference().compressibility(p, qt, qx);
        // Subtracted in quadruple precision and rounded to double afterwards. Doubles near 1 lie
        // about 2e-16 apart, so converting first would hide a difference of 2e-17.
        const double difference = RealGasReference::toDouble(toQuad(*z) - expected);
        QVERIFY2(std::fabs(difference) <= 2e-17, qPrintable(QStringLiteral("%1 bar: Z %2, reference %3, difference %4")
                                                                .arg(p)
                                                                .arg(double(*z), 0, 'g', 19)
                                                                .arg(RealGasReference::toDouble(expected), 0, 'g', 19)
                                                                .arg(difference, 0, 'g', 3)));
    }
}

void TestRealGas::idealAtZeroPressure_data()
{
    QTest::addColumn<double>("o2Percent");
    QTest::newRow("nitrogen") << 0.0;
    QTest::newRow("EAN40") << 40.0;
    QTest::newRow("oxygen") << 100.0;
}

void TestRealGas::idealAtZeroPressure()
{
    QFETCH(double, o2Percent);
    const core::NitrogenOxygenMix mix(Extended(o2Percent) / 100, kelvin(15));
    // QCOMPARE allows doubles a small relative difference. Against 0.0 that leaves none, so the
    // density on the next line has to be exactly zero.
    QCOMPARE(double(*mix.compressibility(0)), 1.0);
    QCOMPARE(double(*mix.density(0)), 0.0);
    // 1 mbar: within 1e-6 of the ideal gas, on the side of the second virial coefficient (below 1).
    const Extended z = *mix.compressibility(core::decimalConstant(1, 3));
    QVERIFY2(z < 1 && z > 1 - core::decimalConstant(1, 6), qPrintable(QString::number(double(z), 'g', 19)));
}

void TestRealGas::outsideItsDomainNothing_data()
{
    QTest::addColumn<double>("o2Fraction");
    QTest::addColumn<double>("kelvin");
    QTest::addColumn<double>("pressure");
    QTest::newRow("negative pressure") << 0.4 << 288.15 << -1.0;
    QTest::newRow("pressure not a number") << 0.4 << 288.15 << std::nan("");
    QTest::newRow("infinite pressure") << 0.4 << 288.15 << HUGE_VAL;
    QTest::newRow("oxygen above 1") << 1.01 << 288.15 << 200.0;
    QTest::newRow("oxygen below 0") << -0.01 << 288.15 << 200.0;
    QTest::newRow("0 K") << 0.4 << 0.0 << 200.0;
    // Oxygen at 100 K and 50 bar is a liquid: the gas's density does not solve it.
    QTest::newRow("liquid oxygen") << 1.0 << 100.0 << 50.0;
}

void TestRealGas::outsideItsDomainNothing()
{
    QFETCH(double, o2Fraction);
    // Here the temperature is already in kelvin, and the name hides the conversion helper above.
    QFETCH(double, kelvin);
    QFETCH(double, pressure);
    const std::optional<Extended> z = core::compressibility(pressure, kelvin, o2Fraction);
    // Z should be empty; value_or keeps the message defined in that case too.
    QVERIFY2(!z, qPrintable(QString::number(double(z.value_or(0)), 'g', 19)));
}

void TestRealGas::range_data()
{
    QTest::addColumn<double>("pressure");
    QTest::addColumn<double>("celsius");
    QTest::addColumn<double>("o2Fraction");
    QTest::addColumn<bool>("inside");
    QTest::newRow("corner 0 bar, -5 °C, N2") << 0.0 << -5.0 << 0.0 << true;
    QTest::newRow("corner 300 bar, 45 °C, O2") << 300.0 << 45.0 << 1.0 << true;
    QTest::newRow("pressure below 0") << -1e-9 << 15.0 << 0.4 << false;
    // The next double above 300. The corners above count as inside, so the limit is pinned to one
    // step of a double on either side.
    QTest::newRow("pressure above 300 bar") << std::nextafter(300.0, 400.0) << 15.0 << 0.4 << false;
    QTest::newRow("colder than -5 °C") << 200.0 << std::nextafter(-5.0, -6.0) << 0.4 << false;
    QTest::newRow("warmer than 45 °C") << 200.0 << std::nextafter(45.0, 46.0) << 0.4 << false;
    QTest::newRow("oxygen above 1") << 200.0 << 15.0 << std::nextafter(1.0, 2.0) << false;
    // Comparisons with NaN are false, so a check that merely rejects values below or above a limit
    // would let it through.
    QTest::newRow("temperature not a number") << 200.0 << std::nan("") << 0.4 << false;
}

void TestRealGas::range()
{
    QFETCH(double, pressure);
    QFETCH(double, celsius);
    QFETCH(double, o2Fraction);
    QFETCH(bool, inside);
    QCOMPARE(core::isInRealGasRange(pressure, celsius, o2Fraction), inside);
}

// No application object is created: nothing here needs an event loop or a window.
QTEST_APPLESS_MAIN(TestRealGas)
#include "tst_realgas.moc"
