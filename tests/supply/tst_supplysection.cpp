#include "core/numbertext.h"
#include "core/shownresults.h"
#include "core/supplysection.h"
#include "supply/dosagesupplysection.h"
#include "support/resultlook.h"
#include "support/windowdriver.h"

#include <QTest>

#include <memory>

namespace {

// What a calculator hands the section: l/min, O2 fraction, bar.
core::SupplySource source(double flow, double oxygenFraction, double po2)
{
    core::SupplySource from;
    from.dosage = {flow, oxygenFraction};
    from.po2 = po2;
    return from;
}

// A section as its window has it: shown, its lists wired to their own change, fed by a calculator.
std::unique_ptr<supply::DosageSupplySection> shownSection(const core::SupplySource& from)
{
    auto section = std::make_unique<supply::DosageSupplySection>(core::Calculator::Passive, 673, nullptr);
    supply::DosageSupplySection* s = section.get();
    section->setOnChange([s] { s->listChanged(); });
    section->show();
    section->readInputs();
    section->showFor(from);
    return section;
}

} // namespace

Q_DECLARE_METATYPE(core::SupplySource)

class TestSupplySection : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        core::setDecimalSeparator(QLatin1Char('.'));
        m_errors = std::make_unique<ErrorBoxes>();
    }
    void cleanup() { m_errors.reset(); }

    void listWithoutNumber_data();
    void listWithoutNumber();
    void calculatorNotCurrent_data();
    void calculatorNotCurrent();

private:
    std::unique_ptr<ErrorBoxes> m_errors;
};

void TestSupplySection::listWithoutNumber_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("bad");
    QTest::addColumn<core::SupplySource>("later"); // the calculator's values after a slider move
    // clang-format off
    QTest::newRow("Flaschenvolumen '4,5', a richer gas") << "cylinder_box" << "4,5" << source(9.5, 0.45, 2.5);
    QTest::newRow("Fülldruck '200 bar', a larger flow") << "fill_box" << "200 bar" << source(12, 0.4, 1.4);
    QTest::newRow("Reserve emptied, a lower pO2") << "reserve_box" << "" << source(2, 0.4, 0.9);
    QTest::newRow("Gastemperatur '1e', no pO2") << "temperature_box" << "1e" << source(2, 0.4, -1);
    QTest::newRow("Tauchzeit '60 min', a pO2 above 1.6 bar") << "divetime_box" << "60 min" << source(2, 0.4, 1.7);
    QTest::newRow("Tauchzeit 'x', a flow of 0") << "divetime_box" << "x" << source(0, 0.4, 1.2);
    // clang-format on
}

// A list that holds no number raises one box naming it, and the results it feeds say so in their
// place (neither red nor a number); every other result follows the calculator's values, and a later
// change of them raises no box.
void TestSupplySection::listWithoutNumber()
{
    QFETCH(QString, list);
    QFETCH(QString, bad);
    QFETCH(core::SupplySource, later);
    const core::SupplySource start = source(2, 0.4, 1.4);
    auto section = shownSection(start);
    auto reference = shownSection(start);
    const QString caption = supplyListCaption(section.get(), list);

    enterListText(::list(section.get(), list.toLatin1().constData()), bad);
    QCOMPARE(m_errors->texts(),
             QStringList{caption + QStringLiteral(": '%1' ist kein gültiger Gleitkommawert.").arg(bad)});
    m_errors->clear();
    section->readInputs(); // as every slider step does
    section->showFor(later);
    reference->readInputs();
    reference->showFor(later);
    QCOMPARE(m_errors->texts(), QStringList{});

    const QString why = QStringLiteral("'%1' in %2 ist keine Zahl").arg(bad, caption);
    const QList<const char*> fed = supplyResultsFedBy(list);
    for (const char* name : supplyResultNames()) {
        const ResultLook look = lookOf(section.get(), name), expected = lookOf(reference.get(), name);
        const bool ok = fed.contains(name)
                            ? look.text == caption + QStringLiteral(": keine Zahl") && !look.red && !look.notCurrent
                                  && look.heard == "nicht berechenbar: " + why && look.toolTip.contains(why)
                            : look.text == expected.text && look.red == expected.red && look.heard == expected.heard
                                  && !look.notCurrent;
        QVERIFY2(ok, qPrintable(QStringLiteral("%1: %2, expected %3").arg(name, lookText(look), lookText(expected))));
    }
    // What the plan sheet reads is the same.
    QCOMPARE(section->refusedTexts().size(), std::size_t(5));
    QCOMPARE(section->view().usable.number, !fed.contains("gas_usable"));
}

void TestSupplySection::calculatorNotCurrent_data()
{
    QTest::addColumn<core::SupplySource>("from");
    QTest::addColumn<QString>("reddened"); // a result red while current, "" for none
    // clang-format off
    QTest::newRow("a need above the usable gas") << source(20, 0.4, 1.4) << "gas_needed";
    QTest::newRow("a pO2 above 1.6 bar") << source(2, 0.4, 1.7) << "cns_value";
    QTest::newRow("nothing red") << source(2, 0.4, 1.4) << "";
    // clang-format on
}

// While the calculator's results are not current, so is everything the section computed from them:
// greyed, not red, not black, and said so; the next values make them current again.
void TestSupplySection::calculatorNotCurrent()
{
    QFETCH(core::SupplySource, from);
    QFETCH(QString, reddened);
    auto section = shownSection(from);
    if (!reddened.isEmpty())
        QVERIFY(lookOf(section.get(), reddened.toLatin1().constData()).red);
    const core::NotCurrent reason{QStringLiteral("'0.9' in Umgebungsdruck ist keine Zahl")};
    section->showNotCurrent(reason);
    for (const char* name : supplyResultNames()) {
        const ResultLook look = lookOf(section.get(), name);
        QVERIFY2(look.notCurrent && !look.red && !look.black
                     && look.heard.startsWith(QStringLiteral("nicht aktuell: '0.9' in Umgebungsdruck ist keine Zahl"))
                     && look.toolTip.contains(reason.words()),
                 qPrintable(QStringLiteral("%1: %2").arg(name, lookText(look))));
    }
    // A list changed meanwhile is computed from the same values: still not current.
    enterListText(list(section.get(), "cylinder_box"), QStringLiteral("10"));
    QVERIFY(lookOf(section.get(), "gas_usable").notCurrent);
    section->showFor(from);
    for (const char* name : supplyResultNames()) {
        const ResultLook look = lookOf(section.get(), name);
        QVERIFY2(!look.notCurrent && !look.heard.contains(QStringLiteral("nicht aktuell")),
                 qPrintable(QStringLiteral("%1: %2").arg(name, lookText(look))));
    }
    QCOMPARE(m_errors->texts(), QStringList{});
}

QTEST_MAIN(TestSupplySection)
#include "tst_supplysection.moc"
