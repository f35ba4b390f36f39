// What each result says beyond its text, without Qt: its name, its tool tip and the words its state
// adds, with the separator passed in, in both languages; and what a screen reader hears of it.
#include "core/calculatorstate.h"
#include "core/resultwords.h"
#include "core/texts.h"

#include <QTest>

using core::Calculator;
using core::Concern;

namespace {

// Qt decodes the std::string as UTF-8, so umlauts, dashes and the minus sign in the core's texts
// compare equal to the QString literals of the data rows.
QString q(const std::string& text) { return QString::fromStdString(text); }

} // namespace

// QTest pairs each slot ending in _data with the slot of the same name without it and runs that
// slot once per row. A new result or state is therefore covered by adding a row, with no change to
// the test body.
class TestResultWords : public QObject {
    Q_OBJECT
private slots:
    // QTest calls this after every test function and every data row, even when a check failed and
    // returned early. That is why englishFromTheTranslation can leave the language at English: the
    // next test still reads German.
    void cleanup() { core::setLanguage(core::Language::German); }

    void everyResultIsNamedAndExplained_data();
    void everyResultIsNamedAndExplained();
    void stateWords_data();
    void stateWords();
    void heardIsTheWordsOrElseTheToolTip_data();
    void heardIsTheWordsOrElseTheToolTip();
    void sectionToolTipsNameTheCalculatorsFlowAndPo2();
    void englishFromTheTranslation();
    void aRefusedListIsNamedByTheCaptionBesideIt_data();
    void aRefusedListIsNamedByTheCaptionBesideIt();
};

void TestResultWords::everyResultIsNamedAndExplained_data()
{
    QTest::addColumn<int>("calculator"); // -1: the section below the passive calculator
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("quotes"); // a number the tool tip writes with the separator ","
    const int passive = int(Calculator::Passive);
    const int active = int(Calculator::Active);
    QTest::newRow("passive pO2 min") << passive << "Label18"
                                     << "inspiratorischer pO2 min, bar: %1"
                                     << "0,16";
    QTest::newRow("passive pO2 max") << passive << "Label21"
                                     << "inspiratorischer pO2 max, bar: %1"
                                     << "1,6";
    QTest::newRow("passive O2 min") << passive << "Label39"
                                    << "insp. O2 Anteil min, %: %1"
                                    << "0 %";
    QTest::newRow("passive O2 max") << passive << "Label42"
                                    << "insp. O2 Anteil max, %: %1"
                                    << "0 %";
    QTest::newRow("passive dosage min") << passive << "Label33"
                                        << "Effektive Dosierung min, l/min: %1"
                                        << "0 l/min";
    QTest::newRow("passive dosage max") << passive << "Label36"
                                        << "Effektive Dosierung max, l/min: %1"
                                        << "0 l/min";
    // The names of Edit13 and Edit14 carry no %1, while the other names here leave that place for
    // the value. The expected names hold the marker itself, because the test asks for the name and
    // puts no value in.
    QTest::newRow("active dosage") << active << "Edit13"
                                   << "Dosierung, l/min"
                                   << "-1,0 heißt";
    QTest::newRow("active gas") << active << "Edit14"
                                << "%O2 Dosiergas, %"
                                << "-100,0 heißt";
    // This quote has no decimal comma, so the row looks for the same word with both separators. It
    // checks the explanation and not the number format.
    QTest::newRow("active EAD min") << active << "Label18"
                                    << "EAD min, m: %1"
                                    << "Lufttiefe";
    QTest::newRow("active EAD max") << active << "Label20"
                                    << "EAD max, m: %1"
                                    << "-10 heißt";
    QTest::newRow("usable gas") << -1 << "gas_usable"
                                << "nutzbares Dosiergas, l: %1"
                                << "1,01325 bar";
    QTest::newRow("minutes") << -1 << "gas_minutes"
                             << "reicht für, min: %1"
                             << "abgerundet";
    QTest::newRow("need") << -1 << "gas_needed"
                          << "Bedarf für die Tauchzeit, l: %1"
                          << "aufgerundet";
    QTest::newRow("CNS") << -1 << "cns_value"
                         << "CNS, %: %1"
                         << "ein pO2 über 1,6 bar";
    // One quote with four decimal numbers: with the point it has to read "((pO2 − 0.5) / 0.5) hoch
    // 0.83 über 0.5 bar". A single number written with a fixed comma would fail the second check.
    QTest::newRow("OTU") << -1 << "otu_value"
                         << "OTU: %1"
                         << "((pO2 − 0,5) / 0,5) hoch 0,83 über 0,5 bar";
}

void TestResultWords::everyResultIsNamedAndExplained()
{
    QFETCH(int, calculator);
    QFETCH(QString, id);
    QFETCH(QString, name);
    QFETCH(QString, quotes);
    const std::string key = id.toStdString();
    const bool section = calculator < 0;
    // The -1 of the section rows is no Calculator value, so it is tested before the cast. The
    // section's tool tips still need a calculator, and these rows take the passive one; what
    // differs for the active one is checked in sectionToolTipsNameTheCalculatorsFlowAndPo2.
    const Calculator of = section ? Calculator::Passive : Calculator(calculator);
    const auto toolTip = [&](const char* separator) {
        return q(section ? core::u8::sectionResultToolTip(of, key, separator)
                         : core::u8::resultToolTip(of, key, separator));
    };
    QCOMPARE(q(section ? core::u8::sectionResultName(key) : core::u8::resultName(of, key)), name);
    QVERIFY2(toolTip(",").contains(quotes), qPrintable(toolTip(",")));
    // The separator passed in, and no other, in every number the tool tip quotes.
    QString withPoint = quotes;
    // This turns every comma of the quote into a point, not only those inside numbers. A quote in
    // the data must therefore hold no comma used as punctuation, or the row would look for a text
    // the tool tip does not have.
    withPoint.replace(QLatin1Char(','), QLatin1Char('.'));
    QVERIFY2(toolTip(".").contains(withPoint), qPrintable(toolTip(".")));
}

void TestResultWords::stateWords_data()
{
    QTest::addColumn<int>("calculator");
    QTest::addColumn<QString>("id");
    QTest::addColumn<Concern>("concern");
    // The value as the warning is to write it, already with its separator. It is filled only in
    // the rows where a limit is crossed and stays empty in the others.
    QTest::addColumn<QString>("beyond");
    QTest::addColumn<QString>("words");
    const int passive = int(Calculator::Passive);
    const int active = int(Calculator::Active);
    // A pO2 without concern still gets words, whereas the O2 fraction and the active dosage
    // without concern get none. The empty text matters to heardDescription, which then falls back
    // on the tool tip.
    QTest::newRow("pO2 between the limits") << passive << "Label21" << Concern::None << ""
                                            << "keine Warnung: zwischen 0,16 und 1,6 bar";
    QTest::newRow("pO2 below") << passive << "Label18" << Concern::BelowHypoxiaLimit << "0,15"
                               << "Warnung: 0,15 bar liegt unter 0,16 bar, Hypoxiegefahr";
    // Two decimals are needed here: at one decimal 1.62 would read 1,6, and the sentence would
    // claim that 1,6 bar lies above 1,6 bar.
    QTest::newRow("pO2 above, written beyond the limit")
        << passive << "Label21" << Concern::AboveToxicLimit << "1,62"
        << "Warnung: 1,62 bar liegt über 1,6 bar, Gefahr einer Sauerstoffvergiftung";
    QTest::newRow("pO2 Err") << passive << "Label18" << Concern::NoValue << ""
                             << "Warnung: kein sinnvoller pO2 für diese Eingaben";
    QTest::newRow("O2 fraction as a number") << passive << "Label39" << Concern::None << ""
                                             << "";
    QTest::newRow("O2 fraction Err") << passive << "Label42" << Concern::NoValue << ""
                                     << "kein sinnvoller Wert";
    QTest::newRow("dosage Err") << passive << "Label36" << Concern::NoValue << ""
                                << "kein sinnvoller Wert";
    QTest::newRow("active dosage as a number") << active << "Edit13" << Concern::None << ""
                                               << "";
    QTest::newRow("active gas beyond 100 %")
        << active << "Edit14" << Concern::NotARealGas << ""
        << "Warnung: keine Lösung – kein mögliches Dosiergas, es gibt nur 0 bis 100 % O2";
}

void TestResultWords::stateWords()
{
    QFETCH(int, calculator);
    QFETCH(QString, id);
    QFETCH(Concern, concern);
    QFETCH(QString, beyond);
    QFETCH(QString, words);
    QCOMPARE(q(core::u8::resultWords(Calculator(calculator), id.toStdString(), concern, beyond.toStdString(), ",")),
             words);
}

void TestResultWords::heardIsTheWordsOrElseTheToolTip_data()
{
    QTest::addColumn<QString>("words");
    QTest::addColumn<QString>("heard");
    QTest::newRow("no words") << ""
                              << "the tool tip";
    QTest::newRow("words") << "kein sinnvoller Wert"
                           << "kein sinnvoller Wert";
}

void TestResultWords::heardIsTheWordsOrElseTheToolTip()
{
    QFETCH(QString, words);
    QFETCH(QString, heard);
    // Only an empty first argument selects the tool tip. With words present the result is the
    // words alone, so the tool tip is not appended to them.
    QCOMPARE(q(core::u8::heardDescription(words.toStdString(), "the tool tip")), heard);
}

void TestResultWords::sectionToolTipsNameTheCalculatorsFlowAndPo2()
{
    // The same id is asked for both calculators, since the minutes rest on a different flow in
    // each: the larger of two effective dosages in the passive one, the constant dosage in the
    // active one.
    const QString passive = q(core::u8::sectionResultToolTip(Calculator::Passive, "gas_minutes", ","));
    const QString active = q(core::u8::sectionResultToolTip(Calculator::Active, "gas_minutes", ","));
    QVERIFY2(passive.contains("der größeren der beiden effektiven Dosierungen"), qPrintable(passive));
    QVERIFY2(active.contains("der konstanten Dosierung"), qPrintable(active));
    // The usable gas ends with the same taken as an ideal gas, where there is one.
    const QString usable = q(core::u8::sectionResultToolTip(Calculator::Passive, "gas_usable", ",", "592"));
    // The last argument is the ideal-gas volume as text. Checking the end of the tool tip, with
    // the full stop before the added sentence, shows that it follows the normal explanation; the
    // next check leaves the argument out and expects no such sentence.
    QVERIFY2(usable.endsWith("lässt. Als ideales Gas gerechnet wären es 592 l."), qPrintable(usable));
    QVERIFY(!q(core::u8::sectionResultToolTip(Calculator::Passive, "gas_usable", ",")).contains("ideales"));
}

void TestResultWords::englishFromTheTranslation()
{
    core::setLanguage(core::Language::English);
    QCOMPARE(q(core::u8::resultName(Calculator::Passive, "Label18")), QStringLiteral("inspired pO2 min, bar: %1"));
    // The empty braces are the value beyond a limit, which a result without a value does not have.
    QCOMPARE(q(core::u8::resultWords(Calculator::Passive, "Label39", Concern::NoValue, {}, ".")),
             QStringLiteral("no meaningful value"));
    QVERIFY(q(core::u8::resultToolTip(Calculator::Active, "Edit13", ".")).startsWith("Constant dosage flow"));
}

void TestResultWords::aRefusedListIsNamedByTheCaptionBesideIt_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("cause");
    QTest::newRow("surface pressure") << "surfacePressure"
                                      << "'x' in Umgebungsdruck ist keine Zahl";
    QTest::newRow("dosage gas") << "dosageGasO2"
                                << "'x' in %O2 im Dosiergas ist keine Zahl";
}

void TestResultWords::aRefusedListIsNamedByTheCaptionBesideIt()
{
    QFETCH(QString, list);
    QFETCH(QString, cause);
    // The passive calculator is used because both lists of the data rows, surface pressure and
    // dosage gas, belong to it.
    core::CalculatorState<core::PassiveScrModel> state(core::passiveDescription(), ",");
    const std::string key = list.toStdString();
    // The try block alone proves nothing: it passes whether or not setListText throws. What counts
    // is the state afterwards, which must report that its results are not current and give the
    // cause.
    try {
        state.setListText(key.c_str(), "x");
    } catch (const core::Error&) {
        // The error box's; the results stay, not current.
    }
    // QVERIFY returns from the test on failure, so the dereference in the next line is reached
    // only when there is a cause to read.
    QVERIFY(state.notCurrent());
    QCOMPARE(q(*state.notCurrent()), cause);
}

// This main creates no application object, which is enough because the test uses only strings and
// the core. The .moc include below is needed since the Q_OBJECT class is defined in a .cpp file.
QTEST_APPLESS_MAIN(TestResultWords)
#include "tst_resultwords.moc"
