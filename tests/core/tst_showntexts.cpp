/*
 * Checks the result texts that the u8 functions build with a separator handed to them, against
 * fixed expectations and against the QString results that use the program-wide separator. A data
 * row fills a model, the u8 result is compared first, and then the program-wide separator is set
 * to the same character and the Qt result is compared with it. That separator is shared state, so
 * init() puts it back to a point before each row. The last test sets two writers of shortest
 * number texts against each other, on picked values and on random bit patterns.
 */
#include "core/numbertext.h"
#include "core/planfile.h"
#include "core/shownresults.h"
#include "core/showntexts.h"
#include "core/supplymodel.h"

#include <cmath>
#include <cstring>
#include <random>

#include <QTest>

#include <string>

using namespace core;

namespace {

// Both overloads use the same wording, so a failure message can set a u8 result beside a Qt one.
// The concern appears as its enum number.
QString describe(const u8::ShownResult& r)
{
    return QStringLiteral("\"%1\" red %2 concern %3")
        .arg(QString::fromStdString(r.text))
        .arg(r.red)
        .arg(int(r.concern));
}

QString describe(const ShownResult& r)
{
    return QStringLiteral("\"%1\" red %2 concern %3").arg(r.text).arg(r.red).arg(int(r.concern));
}

} // namespace

// What each result shows without Qt, with the separator passed in: the texts a front end without Qt
// reads are those the windows show (through core/shownresults.h), and none of them depends on the
// separator set for the windows.
class TestShownTexts : public QObject {
    Q_OBJECT
private slots:
    // QTest runs this before each data row too, so a comma left behind by one row cannot reach the
    // next. The checks that the separator is still a point rely on it.
    void init() { core::setDecimalSeparator(QLatin1Char('.')); }
    void passiveResult_data();
    void passiveResult();
    void activeResultsAsTheWindowsShowThem_data();
    void activeResultsAsTheWindowsShowThem();
    void concernWordsNameTheLimitWithTheSeparator();
    void po2BeyondLimit_data();
    void po2BeyondLimit();
    void shortestTextWithoutToChars_data();
    void shortestTextWithoutToChars();
};

// The index counts the six results in the order of the fields table in passiveResult(): pO2, FiO2
// and dosage, with the value at the minimum depth before the one at the maximum depth. Index 0 is
// written with two decimals, the higher ones with one.
void TestShownTexts::passiveResult_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("red");
    QTest::addColumn<int>("concern");
    // clang-format off
    QTest::newRow("pO2 min safe, comma") << 0 << 0.2 << "," << "0,20" << false << int(Concern::None);
    QTest::newRow("pO2 min hypoxic, comma") << 0 << 0.15 << "," << "0,15" << true << int(Concern::BelowHypoxiaLimit);
    QTest::newRow("pO2 min negative") << 0 << -0.1 << "," << "Err" << true << int(Concern::NoValue);
    QTest::newRow("pO2 max toxic, point") << 1 << 1.7 << "." << "1.7" << true << int(Concern::AboveToxicLimit);
    // The double nearest 1.6 lies above 1.6 bar; the one below it is safe: both read "1,6".
    QTest::newRow("pO2 max at the double 1.6, red") << 1 << 1.6 << "," << "1,6" << true << int(Concern::AboveToxicLimit);
    // The largest double below 1.6 rounds to the same text as 1.6 itself, so this row shows that
    // red is decided from the value and not from the text.
    QTest::newRow("pO2 max one bit below 1.6") << 1 << std::nextafter(1.6, 0.0) << "," << "1,6" << false
                                               << int(Concern::None);
    // U+066B takes two bytes in UTF-8, so this row would fail if the separator were handled as a
    // single char. 20.14 also loses its second decimal here.
    QTest::newRow("FiO2 Arabic separator") << 2 << 20.14 << QStringLiteral("\u066b") << QStringLiteral("20\u066b1")
                                           << false << int(Concern::None);
    // Err does not imply red: a zero fraction has no value but is no danger colour, while the
    // negative pO2 above is both Err and red.
    QTest::newRow("FiO2 zero is Err, not red") << 3 << 0.0 << "," << "Err" << false << int(Concern::NoValue);
    // 8.25 is exact in binary and so a true tie. Rounding to even would give 8,2, and rounding
    // away from zero gives 8,3.
    QTest::newRow("dosage rounds half away") << 4 << 8.25 << "," << "8,3" << false << int(Concern::None);
    QTest::newRow("dosage negative is Err") << 5 << -2.0 << "." << "Err" << false << int(Concern::NoValue);
    // clang-format on
}

void TestShownTexts::passiveResult()
{
    QFETCH(int, index);
    QFETCH(double, value);
    QFETCH(QString, separator);
    QFETCH(QString, text);
    QFETCH(bool, red);
    QFETCH(int, concern);
    // The other five fields get harmless values, so the one overwritten below is the only unusual
    // input of the row.
    PassiveScrModel m;
    m.pio2min = m.pio2max = 1.0;
    m.fio2min = m.fio2max = m.doseffmin = m.doseffmax = 10.0;
    // The order must match both the index column and u8::passiveResultField(). The comparison
    // after the assignment fails if the library counts the fields differently.
    double PassiveScrModel::*const fields[] = {&PassiveScrModel::pio2min,   &PassiveScrModel::pio2max,
                                               &PassiveScrModel::fio2min,   &PassiveScrModel::fio2max,
                                               &PassiveScrModel::doseffmin, &PassiveScrModel::doseffmax};
    m.*fields[index] = value;
    QCOMPARE(u8::passiveResultValue(m, index), value);

    // The windows' separator stays "." throughout: the text follows the one passed in.
    const u8::PassiveResultsShown shown = u8::showResults(m, separator.toStdString());
    // passiveResultField() gives a pointer to member, so the index picks a result out of the
    // struct without a switch here.
    const u8::ShownResult& result = shown.*u8::passiveResultField(index);
    const u8::ShownResult expected{text.toStdString(), red, Concern(concern)};
    QVERIFY2(result == expected, qPrintable(describe(result) + QStringLiteral(" instead of ") + describe(expected)));
    // The way in for a single value must give the same text, colour and concern as the one that
    // takes the whole model.
    QVERIFY(u8::showPassiveResult(value, index, separator.toStdString()) == expected);
    QCOMPARE(core::decimalSeparator(), QLatin1Char('.'));

    // The windows' view, with that separator set for them, shows the same.
    core::setDecimalSeparator(separator.at(0));
    const PassiveResultsShown qt = core::showResults(m);
    // Listed by hand in index order, since the Qt struct is read here by member name. A swapped
    // pair would compare the wrong results.
    const ShownResult* const qtResults[] = {&qt.pio2AtMinDepth, &qt.pio2AtMaxDepth,   &qt.fio2AtMinDepth,
                                            &qt.fio2AtMaxDepth, &qt.dosageAtMinDepth, &qt.dosageAtMaxDepth};
    QVERIFY2(qtResults[index]->text == text && qtResults[index]->red == red
                 && qtResults[index]->concern == Concern(concern),
             qPrintable(describe(*qtResults[index])));
}

// The three concern columns show how causes take precedence. A fault in the flow turns the gas and
// the EAD into NoDosage, although the fraction 0.5 is fine in itself.
void TestShownTexts::activeResultsAsTheWindowsShowThem_data()
{
    QTest::addColumn<double>("flow");
    QTest::addColumn<double>("o2Fraction");
    QTest::addColumn<double>("pmax");
    QTest::addColumn<double>("eadmax");
    QTest::addColumn<QString>("flowText");
    QTest::addColumn<int>("flowConcern");
    QTest::addColumn<int>("gasConcern");
    QTest::addColumn<int>("eadMaxConcern");
    // clang-format off
    QTest::newRow("a real dosage") << 8.0 << 0.5 << 5.0 << 20.0 << "8,0" << int(Concern::None) << int(Concern::None)
                                   << int(Concern::None);
    QTest::newRow("no solution") << -1.0 << 0.5 << 5.0 << 20.0 << "-1,0" << int(Concern::NoSolution)
                                 << int(Concern::NoDosage) << int(Concern::NoDosage);
    QTest::newRow("flow zero") << 0.0 << 0.5 << 5.0 << 20.0 << "0,0" << int(Concern::FlowNotAboveZero)
                               << int(Concern::NoDosage) << int(Concern::NoDosage);
    // The fraction is -1 here as well, yet the gas is expected to report the missing pressure
    // rather than an unreal gas.
    QTest::newRow("no pressure") << 8.0 << -1.0 << 0.0 << 20.0 << "8,0" << int(Concern::None)
                                 << int(Concern::NoPressure) << int(Concern::NoDosage);
    QTest::newRow("no real gas") << 8.0 << 1.2 << 5.0 << 20.0 << "8,0" << int(Concern::None)
                                 << int(Concern::NotARealGas) << int(Concern::NoDosage);
    // 2.0 times 0.5 supplies 1.0, less than the vo2max of 3 set in the test. The rows with 8.0
    // times 0.5 supply 4.0 and pass.
    QTest::newRow("does not supply the loop") << 2.0 << 0.5 << 5.0 << 20.0 << "2,0" << int(Concern::None)
                                              << int(Concern::None) << int(Concern::NoSupply);
    // 45 exceeds the tmax of 40 set in the test. The other rows use 20, which stays above that
    // depth.
    QTest::newRow("EAD deeper than the maximum depth") << 8.0 << 0.5 << 5.0 << 45.0 << "8,0" << int(Concern::None)
                                                       << int(Concern::None) << int(Concern::DeeperThanMaxDepth);
    // clang-format on
}

void TestShownTexts::activeResultsAsTheWindowsShowThem()
{
    QFETCH(double, flow);
    QFETCH(double, o2Fraction);
    QFETCH(double, pmax);
    QFETCH(double, eadmax);
    QFETCH(QString, flowText);
    QFETCH(int, flowConcern);
    QFETCH(int, gasConcern);
    QFETCH(int, eadMaxConcern);
    ActiveScrModel m;
    m.tmax = 40;
    m.vo2max = 3;
    m.dosierung = flow;
    m.fo2dosi = o2Fraction;
    m.pmax = pmax;
    m.eadmin = 10;
    m.eadmax = eadmax;
    m.po2min = 0.4;
    m.po2max = 1.6;

    const u8::ActiveResultsShown shown = u8::showResults(m, ",");
    QCOMPARE(QString::fromStdString(shown.dosageFlow.text), flowText);
    QCOMPARE(int(shown.dosageFlow.concern), flowConcern);
    QCOMPARE(int(shown.dosageGasO2.concern), gasConcern);
    QCOMPARE(int(shown.eadAtMaxConsumption.concern), eadMaxConcern);
    QCOMPARE(QString::fromStdString(shown.loopPo2AtMaxDepth.text), QStringLiteral("1,6"));

    core::setDecimalSeparator(QLatin1Char(','));
    const ActiveResultsShown qt = core::showResults(m);
    // The pairs take in results that have no expected column, such as the EAD at the lowest
    // consumption, so for those the two views are checked against each other.
    const std::pair<const u8::ShownResult*, const ShownResult*> pairs[] = {
        {&shown.dosageFlow, &qt.dosageFlow},
        {&shown.dosageGasO2, &qt.dosageGasO2},
        {&shown.eadAtMinConsumption, &qt.eadAtMinConsumption},
        {&shown.eadAtMaxConsumption, &qt.eadAtMaxConsumption},
        {&shown.loopPo2AtMinDepth, &qt.loopPo2AtMinDepth},
        {&shown.loopPo2AtMaxDepth, &qt.loopPo2AtMaxDepth}};
    for (const auto& [a, b] : pairs)
        QVERIFY2(QString::fromStdString(a->text) == b->text && a->red == b->red && a->concern == b->concern,
                 qPrintable(describe(*a) + QStringLiteral(" / ") + describe(*b)));
}

void TestShownTexts::concernWordsNameTheLimitWithTheSeparator()
{
    // The value text goes in as it was passed, while the limit is written by the function itself
    // with the given separator: 1,6 here and 0.16 in the next check.
    QCOMPARE(QString::fromStdString(u8::concernWords(Concern::AboveToxicLimit, "1,7", ",")),
             QStringLiteral("Warnung: 1,7 bar liegt über 1,6 bar, Gefahr einer Sauerstoffvergiftung"));
    QCOMPARE(QString::fromStdString(u8::concernSentence(Concern::BelowHypoxiaLimit, "pO2", "0.15", ".")),
             QStringLiteral("WARNUNG: pO2 – 0.15 bar liegt unter 0.16 bar, Hypoxiegefahr."));
    // This concern needs no figure, so the value text may be empty and no unit or gap is left in
    // the sentence.
    QCOMPARE(QString::fromStdString(u8::concernSentence(Concern::NoPressure, "O2", "", ",")),
             QStringLiteral("WARNUNG: O2 – kein Wert: der Druck bei der max. Einsatztiefe ist 0."));
    QVERIFY(u8::concernWords(Concern::None, "", ",").empty());
    QCOMPARE(core::decimalSeparator(), QLatin1Char('.'));
    // The windows' view says the same with their separator.
    core::setDecimalSeparator(QLatin1Char(','));
    QCOMPARE(core::concernWords(Concern::AboveToxicLimit, QStringLiteral("1,7")),
             QString::fromStdString(u8::concernWords(Concern::AboveToxicLimit, "1,7", ",")));
}

// The decimals column is the precision wanted at first. Where rounding would make an exceeded
// limit look kept, the full digits are expected: 1.6 to one decimal reads 1,6, so
// 1,6000000000000001 is shown, while 1.7 already differs from the limit and stays short.
void TestShownTexts::po2BeyondLimit_data()
{
    QTest::addColumn<double>("po2");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("expected");
    QTest::newRow("safe") << 1.2 << 1 << "1,2";
    QTest::newRow("the double 1.6") << 1.6 << 1 << "1,6000000000000001";
    QTest::newRow("one bit above 1.6") << std::nextafter(1.6, 2.0) << 1 << "1,6000000000000003";
    // To two decimals this would read 0,16, the limit itself, although the value lies below it.
    QTest::newRow("one bit below 0.16") << std::nextafter(0.16, 0.0) << 2 << "0,15999999999999998";
    QTest::newRow("well above") << 1.7 << 1 << "1,7";
}

void TestShownTexts::po2BeyondLimit()
{
    QFETCH(double, po2);
    QFETCH(int, decimals);
    QFETCH(QString, expected);
    QCOMPARE(QString::fromStdString(u8::po2BeyondLimitText(po2, decimals, ",")), expected);
    core::setDecimalSeparator(QLatin1Char(','));
    QCOMPARE(core::po2BeyondLimitText(po2, decimals), expected);
}

// The rows lie on both sides of 1e-6 and 1e21, at the ends of the double range, and at values such
// as 0.1 + 0.2 that need 17 digits to read back unchanged.
void TestShownTexts::shortestTextWithoutToChars_data()
{
    QTest::addColumn<double>("value");
    QTest::newRow("whole") << 60.0;
    QTest::newRow("tenths") << 0.1;
    QTest::newRow("negative") << -12.5;
    // Negative zero compares equal to zero, so a writer that tests the value by comparison alone
    // cannot tell the two apart.
    QTest::newRow("negative zero") << -0.0;
    QTest::newRow("zero") << 0.0;
    QTest::newRow("1e-6") << 1e-6;
    QTest::newRow("just below 1e-6") << std::nextafter(1e-6, 0.0);
    QTest::newRow("1e-7") << 1e-7;
    QTest::newRow("1.5e-7") << 1.5e-7;
    QTest::newRow("1e20") << 1e20;
    QTest::newRow("just below 1e21") << std::nextafter(1e21, 0.0);
    QTest::newRow("1e21") << 1e21;
    QTest::newRow("1e300") << 1e300;
    QTest::newRow("smallest subnormal") << 4.9e-324;
    QTest::newRow("largest") << 1.7976931348623157e308;
    QTest::newRow("2^53 + 2") << 9007199254740994.0;
    QTest::newRow("one third") << 1.0 / 3.0;
    QTest::newRow("0.1 + 0.2") << 0.1 + 0.2;
}

// The text the web build writes for a list number (its C++ library has no std::to_chars for double)
// is the one std::to_chars writes here.
void TestShownTexts::shortestTextWithoutToChars()
{
    QFETCH(double, value);
    QCOMPARE(QString::fromStdString(core::detail::shortestDoubleText(value)),
             core::shortestNumberText(value, QLatin1Char('.')));
    // And a fixed sample of doubles around it, of every magnitude.
    std::mt19937_64 bits(std::hash<double>{}(value));
    // The seed is the hash of the row's value, so a failing sample comes back on the next run with
    // the same standard library. The rows for 0.0 and -0.0 draw the same samples, since equal keys
    // must hash equally.
    for (int i = 0; i < 2000; ++i) {
        // Random bits spread the samples evenly over the exponents, which a uniform range of
        // numbers would not do. memcpy reads them as a double without breaking the aliasing rules.
        const std::uint64_t word = bits();
        double sample;
        std::memcpy(&sample, &word, sizeof sample);
        // One exponent pattern in 2048 means infinity or NaN, so about one sample in a run is
        // passed over here.
        if (!std::isfinite(sample))
            continue;
        const QString expected = core::shortestNumberText(sample, QLatin1Char('.'));
        const QString actual = QString::fromStdString(core::detail::shortestDoubleText(sample));
        QVERIFY2(actual == expected, qPrintable(actual + QStringLiteral(" instead of ") + expected));
    }
}

// The class is declared in a .cpp file, so moc's output has to be included after it, or the
// functions Q_OBJECT declares would have no definition.
QTEST_MAIN(TestShownTexts)
#include "tst_showntexts.moc"
