/*
 * Checks how plans are written to and read from their JSON text. Helpers build the start plans,
 * write them and change the text in one place, and the reader must return either an equal plan or
 * a German message that names the problem. Version 1 texts are made from version 2 ones by taking
 * out the dosage-gas inputs, which the reader then fills with start values. Further tests compute
 * plans to see those inputs arrive, check that a failed read keeps its target, and check the
 * length of messages and the text of numbers.
 */
#include "core/planfile.h"

#include "core/numbertext.h"
#include "core/plancompute.h"

#include <QFile>
#include <QRegularExpression>
#include <QTest>

#include <cmath>
#include <limits>

using core::Calculator;
using core::Plan;
using core::SliderInput;

Q_DECLARE_METATYPE(core::Plan)
Q_DECLARE_METATYPE(core::SupplyInputs)

namespace {

Plan passiveStartPlan()
{
    Plan plan;
    plan.calculator = Calculator::Passive;
    // The three numbers are value, minimum and maximum in slider steps. The consumptions count
    // tenths, so {3, 2, 8} is written to the file as 0.3, 0.2 and 0.8.
    plan.sliders = {
        {"minDepth", {0, 0, 10}},          {"maxDepth", {30, 10, 60}},      {"k", {25, 15, 30}},
        {"inverseDumpRatio", {10, 5, 15}}, {"minO2Consumption", {3, 2, 8}}, {"maxO2Consumption", {20, 8, 30}}};
    plan.numbers = {{"surfacePressure", 1},  {"dosageGasO2", 40},    {"cylinderVolume", 4}, {"fillPressure", 200},
                    {"reservePressure", 50}, {"gasTemperature", 15}, {"diveTime", 60}};
    return plan;
}

Plan activeStartPlan()
{
    Plan plan;
    plan.calculator = Calculator::Active;
    plan.sliders = {{"minDepth", {0, 0, 10}},          {"maxDepth", {40, 10, 60}}, {"minO2Consumption", {3, 2, 8}},
                    {"maxO2Consumption", {20, 8, 30}}, {"minPo2", {2, 2, 4}},      {"maxPo2", {16, 10, 16}}};
    // Unlike the passive plan, this one has no surface pressure or dosage gas; the reader takes
    // those as unknown keys in an active plan.
    plan.numbers = {{"cylinderVolume", 4},
                    {"fillPressure", 200},
                    {"reservePressure", 50},
                    {"gasTemperature", 15},
                    {"diveTime", 60}};
    return plan;
}

// The start plan as version 1 wrote it: no dosage-gas section.
QByteArray firstVersion(const Plan& plan)
{
    QByteArray text = core::writePlan(plan).replace("\"version\": 2", "\"version\": 1");
    // The pattern takes the comma before an entry along with it, as in ,\n    "diveTime": 60, so
    // the rest stays valid JSON. It relies on the writer's layout of one input per line, indented
    // by four spaces, and on another entry standing before the one removed.
    for (const char* key : {"cylinderVolume", "fillPressure", "reservePressure", "gasTemperature", "diveTime"})
        text = QString::fromUtf8(text)
                   .remove(QRegularExpression(QStringLiteral(",\\n    \"%1\": [^,\\n]*").arg(QLatin1String(key))))
                   .toUtf8();
    return text;
}

// The section's inputs a plan computes to, and whether its model is that of the start plan.
template <class Model>
std::pair<core::SupplyInputs, bool> computedSection(const core::Description<Model>& description, const Plan& plan,
                                                    const Plan& start)
{
    const core::ComputedPlan<Model> computed = core::computePlan(description, plan);
    // The start plan is computed anew under the same separator, so the two models differ only if
    // the section's inputs reach the model.
    return {computed.supply, core::sameModel(computed.model, core::computePlan(description, start).model)};
}

// The passive start plan as written, with one piece replaced: from -> to.
QByteArray passiveWith(const char* from, const char* to)
{
    QByteArray text = core::writePlan(passiveStartPlan());
    const QByteArray needle(from);
    // replace() does nothing when the needle is absent, and the row would then test the unchanged
    // plan. Stopping here exposes a needle that no longer fits the writer's output.
    if (!text.contains(needle))
        qFatal("the plan text has no %s", from);
    // Replaces every occurrence, so the needle has to be specific enough to occur once, such as
    // "value": 30, with its comma.
    return text.replace(needle, QByteArray(to));
}

QString readProblem(const QByteArray& bytes)
{
    // The reader returns a variant that holds either the plan or the text of the problem.
    const auto result = core::readPlan(bytes);
    const QString* problem = std::get_if<QString>(&result);
    return problem ? *problem : QStringLiteral("(read without a problem)");
}

} // namespace

class TestPlanFile : public QObject {
    Q_OBJECT
private slots:
    void roundTrip_data();
    void roundTrip();
    void documentedExampleIsTheStartPlan();
    void rejects_data();
    void rejects();
    void firstVersionOpensWithTheSectionAtItsStart_data();
    void firstVersionOpensWithTheSectionAtItsStart();
    void computedPlanCarriesTheSection_data();
    void computedPlanCarriesTheSection();
    void rejectedInputLeavesTheTargetAlone();
    void quotedTextsStayShort();
    void shortestNumberText_data();
    void shortestNumberText();
};

void TestPlanFile::roundTrip_data()
{
    QTest::addColumn<Plan>("plan");
    Plan negative = activeStartPlan();
    // The smallest int is written as -2147483647 - 1 because 2147483648 does not fit an int, and
    // the minus sign is applied only after the literal.
    negative.sliders["minDepth"] = {-5, -2147483647 - 1, 2147483647};
    negative.sliders["minPo2"] = {-15, -21474836, 21474836};
    Plan lists = passiveStartPlan();
    // insert() with a map replaces the values of keys that are already there, so these override
    // the start values.
    lists.numbers.insert({{"surfacePressure", 0.9}, {"dosageGasO2", 1.0 / 3}});
    Plan extremes = passiveStartPlan();
    // The smallest and the largest magnitudes need exponents and many digits, and have to come
    // back as the same doubles.
    extremes.numbers.insert({{"surfacePressure", std::numeric_limits<double>::denorm_min()},
                             {"dosageGasO2", std::numeric_limits<double>::max()},
                             {"reservePressure", -std::numeric_limits<double>::max()}});
    Plan supply = activeStartPlan();
    supply.numbers.insert({{"cylinderVolume", 11.1},
                           {"fillPressure", 232},
                           {"reservePressure", 0},
                           {"gasTemperature", -3.5},
                           {"diveTime", 90.25}});
    // clang-format off
    QTest::newRow("passive start values") << passiveStartPlan();
    QTest::newRow("active start values") << activeStartPlan();
    QTest::newRow("negative and 32-bit bounds") << negative;
    QTest::newRow("list numbers with many digits") << lists;
    QTest::newRow("list numbers at the ends of double") << extremes;
    QTest::newRow("dosage-gas section with decimals and zero") << supply;
    // clang-format on
}

void TestPlanFile::roundTrip()
{
    QFETCH(Plan, plan);
    // Makes sure the plan is valid by itself, so that a later failure points to the text or the
    // reader.
    QCOMPARE(core::planProblem(plan), QString());
    const QByteArray text = core::writePlan(plan);
    const auto read = core::readPlan(text);
    QVERIFY2(std::holds_alternative<Plan>(read), qPrintable(readProblem(text)));
    // Compares without a tolerance: 1.0 / 3 must be written with enough digits to read back as the
    // same double.
    QVERIFY(std::get<Plan>(read) == plan);
    // Locale-independent: no decimal comma anywhere, tenths written with a point.
    QVERIFY(!QRegularExpression(QStringLiteral("\\d,\\d")).match(QString::fromUtf8(text)).hasMatch());
}

void TestPlanFile::documentedExampleIsTheStartPlan()
{
    // The example in the format's documentation is exactly what the program writes at the start values.
    QFile doc(QStringLiteral(MIXOLANT_SOURCE_DIR "/docs/plan-format.md"));
    QVERIFY(doc.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(doc.readAll());
    // The lazy match ends at the first closing fence, and the option lets the dot run over line
    // ends. The comparison thus covers the first JSON block with its spaces and line breaks.
    const QRegularExpression block(QStringLiteral("```json\\n(.*?)```"),
                                   QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch match = block.match(text);
    QVERIFY(match.hasMatch());
    QCOMPARE(match.captured(1), QString::fromUtf8(core::writePlan(passiveStartPlan())));
}

void TestPlanFile::rejects_data()
{
    // The expected text needs to match only the beginning of the message, so some rows leave out
    // the byte position or a closing hint.
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("problem");
    const QByteArray start = core::writePlan(passiveStartPlan());
    // With 10485760 bytes it is far above the limit of 65536. The message names the size and not
    // the broken JSON, so the size is judged first.
    QByteArray junk(10 * 1024 * 1024, 'x');
    // clang-format off
    QTest::newRow("empty") << QByteArray() << "Die Datei ist kein gültiges JSON (Fehler bei Byte 0).";
    QTest::newRow("not JSON") << QByteArray("Tiefe 30 m\n") << "Die Datei ist kein gültiges JSON (Fehler bei Byte 1).";
    // The position counts from 1: with 40 bytes kept, the parser misses the next one, byte 41.
    QTest::newRow("cut short") << start.left(40) << "Die Datei ist kein gültiges JSON (Fehler bei Byte 41).";
    QTest::newRow("number with a comma, unquoted") << passiveWith("\"min\": 0.2", "\"min\": 0,2")
        << "Die Datei ist kein gültiges JSON";
    QTest::newRow("10 MB of junk") << junk << "Die Datei ist mit mehr als 65536 Bytes zu groß für einen Plan.";
    QTest::newRow("an array") << QByteArray("[1, 2]") << "Die Datei enthält kein JSON-Objekt.";
    QTest::newRow("another format") << QByteArray(R"({"format": "gpx", "version": 1})")
        << "Die Datei ist keine Mixolant-Plandatei: der Schlüssel „format“ mit dem Wert „mixolant-plan“ fehlt.";
    QTest::newRow("version 3") << passiveWith("\"version\": 2", "\"version\": 3")
        << "Der Plan hat die Version 3; dieses Programm liest die Versionen 1 bis 2.";
    // Lies between the two readable versions but is refused, since a version must also be a whole
    // number.
    QTest::newRow("version 1.5") << passiveWith("\"version\": 2", "\"version\": 1.5")
        << "Der Plan hat die Version 1.5; dieses Programm liest die Versionen 1 bis 2.";
    QTest::newRow("version 0") << passiveWith("\"version\": 2", "\"version\": 0")
        << "Der Plan hat die Version 0; dieses Programm liest die Versionen 1 bis 2.";
    QTest::newRow("version as text") << passiveWith("\"version\": 2", "\"version\": \"2\"")
        << "Der Plan nennt keine Versionsnummer.";
    QTest::newRow("no version") << passiveWith("\"version\": 2,", "") << "Der Plan nennt keine Versionsnummer.";
    // JSON parsers commonly accept a repeated key and keep one of its values. Here it is an error,
    // reported with its full path, because the plan would otherwise depend on which one wins.
    QTest::newRow("a value given twice") << passiveWith("\"value\": 30,", "\"value\": 30, \"value\": 50,")
        << "Die Datei enthält den Schlüssel „inputs.maxDepth.value“ mehrmals.";
    QTest::newRow("the calculator given twice")
        << passiveWith("\"calculator\": \"passive\",", "\"calculator\": \"active\", \"calculator\": \"passive\",")
        << "Die Datei enthält den Schlüssel „calculator“ mehrmals.";
    // The escape stands for G, so both keys are equal once decoded. The comparison has to use the
    // decoded keys and not the bytes of the file.
    QTest::newRow("a key repeated in another spelling")
        << passiveWith("\"dosageGasO2\": 40", "\"dosageGasO2\": 40, \"dosage\\u0047asO2\": 50")
        << "Die Datei enthält den Schlüssel „inputs.dosageGasO2“ mehrmals.";
    QTest::newRow("a key of the dosage-gas section given twice")
        << passiveWith("\"diveTime\": 60", "\"diveTime\": 60, \"diveTime\": 90")
        << "Die Datei enthält den Schlüssel „inputs.diveTime“ mehrmals.";
    QTest::newRow("unknown key at the top") << passiveWith("\"version\": 2,", "\"version\": 2, \"notes\": \"x\",")
        << "Die Datei enthält den unbekannten Schlüssel „notes“.";
    // Version 2 gets no start values for missing inputs; that leniency belongs to version 1. The
    // message names only one of the five missing keys.
    QTest::newRow("version 2 without the dosage-gas section") << firstVersion(passiveStartPlan()).replace("\"version\": 1", "\"version\": 2")
        << "Der Schlüssel „inputs.cylinderVolume“ fehlt.";
    QTest::newRow("version 2, dive time missing") << passiveWith(",\n    \"diveTime\": 60", "")
        << "Der Schlüssel „inputs.diveTime“ fehlt.";
    // The reverse case: version 1 does not know the section, so its keys are refused even though a
    // newer version has them.
    QTest::newRow("version 1 with a key of version 2") << passiveWith("\"version\": 2", "\"version\": 1")
        << "Die Datei enthält den unbekannten Schlüssel „inputs.cylinderVolume“.";
    QTest::newRow("dive time as text") << passiveWith("\"diveTime\": 60", "\"diveTime\": \"60\"")
        << "„inputs.diveTime“ ist der Text „60“, keine Zahl.";
    QTest::newRow("unknown calculator") << passiveWith("\"passive\"", "\"closed\"")
        << "„calculator“ muss „passive“ oder „active“ sein.";
    // The inputs are still those of the passive calculator, so minPo2 and maxPo2 are missing too.
    // The unknown key is the one reported.
    QTest::newRow("active inputs missing") << passiveWith("\"passive\"", "\"active\"")
        << "Die Datei enthält den unbekannten Schlüssel „inputs.dosageGasO2“.";
    QTest::newRow("input missing") << passiveWith("    \"k\": {\"value\": 25, \"min\": 15, \"max\": 30},\n", "")
        << "Der Schlüssel „inputs.k“ fehlt.";
    // Keys are case-sensitive. The plan now lacks "k" as well, but again the unknown key is named
    // before the missing one.
    QTest::newRow("unknown input") << passiveWith("\"k\":", "\"K\":")
        << "Die Datei enthält den unbekannten Schlüssel „inputs.K“.";
    QTest::newRow("bound missing") << passiveWith("\"value\": 25, \"min\": 15, ", "\"value\": 25, ")
        << "Der Schlüssel „inputs.k.min“ fehlt.";
    QTest::newRow("input not an object") << passiveWith("{\"value\": 25, \"min\": 15, \"max\": 30}", "25")
        << "„inputs.k“ muss ein Objekt mit value, min und max sein.";
    // A quoted number with a comma is valid JSON, so the parser lets it through and the reader of
    // the inputs has to explain the expected notation.
    QTest::newRow("number in a locale's format") << passiveWith("\"min\": 0.2", "\"min\": \"0,2\"")
        << "„inputs.minO2Consumption.min“ ist der Text „0,2“, keine Zahl. Zahlen stehen in einem Plan ohne "
           "Anführungszeichen und mit Dezimalpunkt, etwa 0.3.";
    QTest::newRow("null") << passiveWith("\"surfacePressure\": 1", "\"surfacePressure\": null")
        << "„inputs.surfacePressure“ ist keine Zahl.";
    QTest::newRow("fraction of a metre") << passiveWith("\"value\": 30,", "\"value\": 30.5,")
        << "„inputs.maxDepth.value“ = 30.5 ist keine ganze Zahl.";
    // This slider moves in tenths, and 0.35 would be 3.5 steps. It is refused instead of being
    // rounded to a neighbour.
    QTest::newRow("hundredths of l/min") << passiveWith("\"value\": 0.3,", "\"value\": 0.35,")
        << "„inputs.minO2Consumption.value“ = 0.35 ist kein Vielfaches von 0.1.";
    // 3000000000 is a whole number but above 2147483647, the largest value of a 32-bit int.
    QTest::newRow("beyond a slider") << passiveWith("\"max\": 60", "\"max\": 3e9")
        << "„inputs.maxDepth.max“ = 3000000000 liegt außerhalb dessen, was ein Schieberegler fassen kann.";
    // Too large even for a double, which ends near 1.8e308, so it already fails as JSON and not at
    // the check of the slider range.
    QTest::newRow("beyond double") << passiveWith("\"max\": 60", "\"max\": 1e999")
        << "Die Datei ist kein gültiges JSON";
    // The value 30 lies outside these bounds too, but crossed bounds are reported first; a range
    // that is upside down could not judge the value.
    QTest::newRow("bounds crossed") << passiveWith("\"min\": 10, \"max\": 60", "\"min\": 61, \"max\": 60")
        << "Die Grenzen von „maxDepth“ sind vertauscht: min 61 ist größer als max 60.";
    // The slider holds 9 and 8 steps, while the message gives the units of the file, 0.9 and 0.8.
    QTest::newRow("tenths bounds crossed") << passiveWith("\"min\": 0.2, \"max\": 0.8", "\"min\": 0.9, \"max\": 0.8")
        << "Die Grenzen von „minO2Consumption“ sind vertauscht: min 0.9 ist größer als max 0.8.";
    QTest::newRow("value above its bounds") << passiveWith("\"value\": 30,", "\"value\": 61,")
        << "Der Wert von „maxDepth“ (61) liegt außerhalb seiner Grenzen 10 bis 60.";
    QTest::newRow("value below its bounds") << passiveWith("\"value\": 0.3,", "\"value\": -0.1,")
        << "Der Wert von „minO2Consumption“ (-0.1) liegt außerhalb seiner Grenzen 0.2 bis 0.8.";
    // clang-format on
}

void TestPlanFile::rejects()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, problem);
    const QString actual = readProblem(bytes);
    QVERIFY2(actual.startsWith(problem), qPrintable(QStringLiteral("%1\n   expected: %2").arg(actual, problem)));
}

void TestPlanFile::firstVersionOpensWithTheSectionAtItsStart_data()
{
    QTest::addColumn<Plan>("plan");
    // Differs from the start plan outside the section, which shows that the other inputs of an old
    // file are kept and not reset.
    Plan deeper = activeStartPlan();
    deeper.sliders["maxDepth"] = {55, 10, 60};
    QTest::newRow("passive start values") << passiveStartPlan();
    QTest::newRow("active start values") << activeStartPlan();
    QTest::newRow("active, deeper") << deeper;
}

// A plan saved before the dosage-gas section existed opens with the section at its start values,
// and is written again as version 2 with them.
void TestPlanFile::firstVersionOpensWithTheSectionAtItsStart()
{
    QFETCH(Plan, plan);
    const QByteArray old = firstVersion(plan);
    // Checks the helper first: had its replacements found nothing, the test would read an ordinary
    // version 2 text and pass without testing anything.
    QVERIFY(old.contains("\"version\": 1"));
    QVERIFY2(!old.contains("diveTime") && !old.contains("cylinderVolume"), old.constData());
    const auto read = core::readPlan(old);
    QVERIFY2(std::holds_alternative<Plan>(read), qPrintable(readProblem(old)));
    QVERIFY(std::get<Plan>(read) == plan); // the start plans hold the section's start values
    QVERIFY(core::writePlan(std::get<Plan>(read)).contains("\"version\": 2"));
}

void TestPlanFile::computedPlanCarriesTheSection_data()
{
    QTest::addColumn<Plan>("plan");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<core::SupplyInputs>("expected"); // volume, fill, reserve, temperature, dive time
    // Takes the plan by value and returns the changed copy, so the start plans stay as they are
    // for the comparison of models.
    const auto withSection = [](Plan plan) {
        plan.numbers.insert({{"cylinderVolume", 7.5},
                             {"fillPressure", 300},
                             {"reservePressure", 20},
                             {"gasTemperature", -4.25},
                             {"diveTime", 1.0 / 3}});
        return plan;
    };
    // A third has no finite decimal form, so it arrives unchanged only if the text on the way
    // carries enough digits under either separator.
    const core::SupplyInputs entered{7.5, 300, 20, -4.25, 1.0 / 3};
    QTest::newRow("passive, decimal comma") << withSection(passiveStartPlan()) << "," << entered;
    QTest::newRow("passive, decimal point") << withSection(passiveStartPlan()) << "." << entered;
    QTest::newRow("active") << withSection(activeStartPlan()) << "," << entered;
    Plan withoutSection = passiveStartPlan();
    for (const char* key : {"cylinderVolume", "fillPressure", "reservePressure", "gasTemperature", "diveTime"})
        withoutSection.numbers.remove(key);
    // The missing inputs get the same numbers that the start plans spell out.
    QTest::newRow("a plan without the section: its start values")
        << withoutSection << "," << core::SupplyInputs{4, 200, 50, 15, 60};
}

// The section's inputs are part of what a plan computes to, read as the section's lists read the
// texts they show for them; they leave the calculator's model alone.
void TestPlanFile::computedPlanCarriesTheSection()
{
    QFETCH(Plan, plan);
    QFETCH(QString, separator);
    QFETCH(core::SupplyInputs, expected);
    const QChar previous = core::decimalSeparator();
    core::setDecimalSeparator(separator.at(0));
    // The two calculators have descriptions of different types, so each needs its own call; the
    // helper returns the same pair for both.
    const auto [supply, sameModelAsStart] = plan.calculator == Calculator::Passive
                                                ? computedSection(core::passiveDescription(), plan, passiveStartPlan())
                                                : computedSection(core::activeDescription(), plan, activeStartPlan());
    // Put back before the checks, since a failing QVERIFY leaves the function at once and would
    // skip this line.
    core::setDecimalSeparator(previous);
    QVERIFY(core::sameSupplyInputs(supply, expected));
    QVERIFY(sameModelAsStart);
    // One input apart is told apart.
    core::SupplyInputs other = expected;
    // The next double towards 1000 is one bit larger for the dive times used here, so the
    // comparison must be exact to see it.
    other.diveTime = std::nextafter(other.diveTime, 1000.0);
    QVERIFY(!core::sameSupplyInputs(supply, other));
}

void TestPlanFile::rejectedInputLeavesTheTargetAlone()
{
    Plan target = activeStartPlan();
    const Plan before = target;
    // A non-empty text means the read failed. The value 61 is above its bound of 60, a fault that
    // shows only after the JSON itself has been parsed.
    QVERIFY(!core::readPlanInto(passiveWith("\"value\": 30,", "\"value\": 61,"), target).isEmpty());
    QVERIFY(target == before);
    // On success the text is empty and the whole plan is replaced, including the change from the
    // active to the passive calculator.
    QCOMPARE(core::readPlanInto(core::writePlan(passiveStartPlan()), target), QString());
    QVERIFY(target == passiveStartPlan());
}

void TestPlanFile::quotedTextsStayShort()
{
    // A key or text from the file is quoted on one line and cut, so that an error box stays small.
    const QString longKey = QString(5000, QLatin1Char('k'));
    // The key holds an escaped line break followed by 5000 letters. qPrintable's buffer lives
    // until the end of this statement, and passiveWith copies the text before that.
    const QString problem = readProblem(
        passiveWith("\"version\": 2,", qPrintable(QStringLiteral("\"version\": 2, \"a\\nb%1\": 0,").arg(longKey))));
    QVERIFY2(problem.size() < 120, qPrintable(problem));
    QVERIFY(!problem.contains(QLatin1Char('\n')));
    // The line break inside the key is shown as a space.
    QVERIFY(problem.contains(QStringLiteral("„a b")));
    // U+2026 is the ellipsis that marks where the quoted key was cut.
    QVERIFY(problem.contains(QChar(0x2026)));
}

void TestPlanFile::shortestNumberText_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("text");
    // clang-format off
    QTest::newRow("whole") << 40.0 << "," << "40";
    QTest::newRow("tenth, comma") << 0.9 << "," << "0,9";
    QTest::newRow("tenth, point") << 0.9 << "." << "0.9";
    // Sixteen digits are the fewest that read back as the same double; fewer would give a
    // neighbouring value.
    QTest::newRow("third") << 1.0 / 3 << "," << "0,3333333333333333";
    // Very large values switch to exponent form, and without a fraction no separator appears.
    QTest::newRow("large") << 1e300 << "," << "1e+300";
    QTest::newRow("negative") << -2.5 << "," << "-2,5";
    // clang-format on
}

void TestPlanFile::shortestNumberText()
{
    QFETCH(double, value);
    QFETCH(QString, separator);
    QFETCH(QString, text);
    QCOMPARE(core::shortestNumberText(value, separator.at(0)), text);
}

QTEST_APPLESS_MAIN(TestPlanFile)
#include "tst_planfile.moc"
