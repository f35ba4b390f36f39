/*
 * Checks the JSON plan files: writing a plan, reading it back, refusing bad input with a German
 * message and computing a dive from it. Most rows start from one of two start plans, write it with
 * core::writePlan and replace one piece of the text, so that a single thing is wrong. Reading
 * gives either a Plan or a problem text; planProblem applies the same rules to a plan that never
 * was a file. Older versions are imitated by editing the text of the current writer. The start
 * plans, the writer and the examples in the documentation have to agree byte for byte, so a change
 * to one of them reaches many tests here.
 */
#include "core/planfile.h"

#include "core/diveengine.h"
#include "core/numbertext.h"
#include "core/plancompute.h"

#include <QFile>
#include <QRegularExpression>
#include <QTest>

#include <cmath>
#include <functional>
#include <limits>

using core::Calculator;
using core::Plan;
using core::SliderInput;

Q_DECLARE_METATYPE(core::Plan)
Q_DECLARE_METATYPE(core::SupplyInputs)
Q_DECLARE_METATYPE(core::DiveRigKind)

namespace {

// The core's plan files (UTF-8 std::string) at this test's Qt edge.
QByteArray writtenPlan(const Plan& plan) { return QByteArray::fromStdString(core::writePlan(plan)); }

// The view only borrows the bytes, so the QByteArray must outlive it. The size is passed along, so
// the text is not cut at a zero byte.
std::string_view viewOf(const QByteArray& bytes) { return {bytes.constData(), std::size_t(bytes.size())}; }

// Gives the plan, or the problem as a QString when the reader refused the input. The two cases
// exclude each other, and the callers tell them apart by the type held in the variant.
std::variant<Plan, QString> readText(const QByteArray& bytes)
{
    auto read = core::readPlan(viewOf(bytes));
    if (const std::string* problem = std::get_if<std::string>(&read))
        return QString::fromStdString(*problem);
    return std::get<Plan>(read);
}

QString readInto(const QByteArray& bytes, Plan& target)
{
    // An empty text means that the plan was read and stored in target. With a problem text the
    // target has to stay as it was, which rejectedInputLeavesTheTargetAlone checks.
    return QString::fromStdString(core::readPlanInto(viewOf(bytes), target));
}

QString problemOf(const Plan& plan) { return QString::fromStdString(core::planProblem(plan)); }

QString diveProblemOf(const core::PlanDive& dive, Calculator calculator)
{
    return QString::fromStdString(core::diveProblem(dive, calculator));
}

// Sets each of the numbers, replacing what the plan held for it.
void replaceNumbers(std::map<std::string, double>& numbers,
                    std::initializer_list<std::pair<const char*, double>> replacements)
{
    // Assigning through [] replaces an entry that is already there and adds a missing one, whereas
    // insert() would keep the old value.
    for (const auto& [key, value] : replacements)
        numbers[key] = value;
}

Plan passiveStartPlan()
{
    // A slider is {value, min, max} in whole steps. For minO2Consumption a step is a tenth, so {3,
    // 2, 8} is written as 0.3, 0.2 and 0.8, while depths are whole metres. The numbers below are
    // free doubles. Other tests take these values for the program's start values, the dosage-gas
    // section included.
    Plan plan;
    plan.calculator = Calculator::Passive;
    plan.sliders = {
        {"minDepth", {0, 0, 10}},          {"maxDepth", {30, 10, 60}},      {"k", {25, 15, 30}},
        {"inverseDumpRatio", {10, 5, 15}}, {"minO2Consumption", {3, 2, 8}}, {"maxO2Consumption", {20, 8, 30}}};
    plan.numbers = {{"surfacePressure", 1},  {"dosageGasO2", 40},    {"cylinderVolume", 4}, {"fillPressure", 200},
                    {"reservePressure", 50}, {"gasTemperature", 15}, {"diveTime", 60}};
    return plan;
}

Plan activeStartPlan()
{
    // The active calculator has no surfacePressure and no dosageGasO2 among its inputs. A file for
    // it that names them is refused for an unknown key, so they must not be added here.
    Plan plan;
    plan.calculator = Calculator::Active;
    plan.sliders = {{"minDepth", {0, 0, 10}},          {"maxDepth", {40, 10, 60}}, {"minO2Consumption", {3, 2, 8}},
                    {"maxO2Consumption", {20, 8, 30}}, {"minPo2", {2, 2, 4}},      {"maxPo2", {16, 10, 16}}};
    plan.numbers = {{"cylinderVolume", 4},
                    {"fillPressure", 200},
                    {"reservePressure", 50},
                    {"gasTemperature", 15},
                    {"diveTime", 60}};
    return plan;
}

// A dive of two segments, numbers as a diver types them.
core::PlanDive twoSegmentDive()
{
    // Rates, gradient factors and last stop keep the defaults of PlanDive. Many rows search the
    // written text for them: descentRate 18, ascentRate 9, gfLow 30, gfHigh 75, lastStop 3.
    // Changing a default therefore means changing those rows. No dosage is set, so the dive runs
    // on the calculator's own.
    core::PlanDive dive;
    // A segment is {depth, minutes, consumptionMin, consumptionMax}, and the bailout below is
    // {gas, cylinder, fill, reserve, sac}.
    dive.segments = {{30, 20, 0.5, 2}, {18, 15.5, 0.4, 1.6}};
    dive.bailout = {50, 7, 200, 50, 20};
    return dive;
}

Plan withDive(Plan plan, const core::PlanDive& dive = twoSegmentDive())
{
    // The plan was taken by value, so the caller's plan stays without a dive.
    plan.dive = dive;
    return plan;
}

// A plan (without a dive) as version 2 wrote it: the same keys.
QByteArray secondVersion(const Plan& plan) { return writtenPlan(plan).replace("\"version\": 3", "\"version\": 2"); }

// The start plan as version 1 wrote it: no dosage-gas section.
QByteArray firstVersion(const Plan& plan)
{
    // Only the number of the version changes here and the loop below removes the keys that version
    // 1 did not know. A dive in the plan stays in the text, which the row about a dive in version
    // 1 depends on.
    QByteArray text = writtenPlan(plan).replace("\"version\": 3", "\"version\": 1");
    // Each key is removed together with the comma and line break in front of it, which leaves
    // valid JSON as long as none of the five is the first key of its object. The value ends at the
    // next comma or line end.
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
    // The start plan is computed with the same description, so the models can be compared
    // directly. The supply inputs travel beside the model in ComputedPlan and are returned apart
    // from it.
    const core::ComputedPlan<Model> computed = core::computePlan(description, plan);
    return {computed.supply, core::sameModel(computed.model, core::computePlan(description, start).model)};
}

// The passive start plan as written, with one piece replaced: from -> to.
QByteArray passiveWith(const char* from, const char* to, const Plan& plan = passiveStartPlan())
{
    QByteArray text = writtenPlan(plan);
    const QByteArray needle(from);
    // A needle that is not in the text would leave a good plan and a row that tests something
    // else, so the run is aborted at once. This also catches a change of the writer's layout or of
    // a start value.
    if (!text.contains(needle))
        qFatal("the plan text has no %s", from);
    // QByteArray::replace changes every occurrence, not just the first. A needle therefore has to
    // hold enough of its surroundings to be found only where it is meant, such as a value together
    // with the key after it.
    return text.replace(needle, QByteArray(to));
}

// The passive start plan with the two-segment dive, written, with one piece replaced.
QByteArray diveWith(const char* from, const char* to) { return passiveWith(from, to, withDive(passiveStartPlan())); }

// The active start plan with the dive and the diver's own dosage, written, with one piece replaced.
QByteArray activeDiveWith(const char* from, const char* to)
{
    core::PlanDive dive = twoSegmentDive();
    dive.dosage = core::PlanDosage{9.5, 40};
    return passiveWith(from, to, withDive(activeStartPlan(), dive));
}

// The passive start plan with this dive, written.
QByteArray writtenDive(const core::PlanDive& dive) { return writtenPlan(withDive(passiveStartPlan(), dive)); }

// The segments of twoSegmentDive() as written.
const char kSegments[] = "[\n      {\"depth\": 30, \"minutes\": 20, \"consumptionMin\": 0.5, \"consumptionMax\": 2},\n"
                         "      {\"depth\": 18, \"minutes\": 15.5, \"consumptionMin\": 0.4, \"consumptionMax\": 1.6}\n"
                         "    ]";
// The bailout of twoSegmentDive() as written. It is used as a needle, so key order, blanks and
// numbers have to match the writer's output exactly.
const char kBailout[] = "{\"gas\": 50, \"cylinder\": 7, \"fill\": 200, \"reserve\": 50, \"sac\": 20}";

QString readProblem(const QByteArray& bytes)
{
    const auto result = readText(bytes);
    const QString* problem = std::get_if<QString>(&result);
    // No expected problem begins with this text, so a row of rejects() that is read without
    // complaint fails. The same helper supplies the failure message where a plan should have been
    // read.
    return problem ? *problem : QStringLiteral("(read without a problem)");
}

} // namespace

// Qt Test runs the private slots in the order declared here. Those ending in _data are not tests
// themselves but fill the rows for the slot of the same name.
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
    void secondVersionOpensUnchanged_data();
    void secondVersionOpensUnchanged();
    void diveWrittenAsDocumented();
    void diveProblems_data();
    void diveProblems();
    void divePlanTakesTheRigFromTheCalculator_data();
    void divePlanTakesTheRigFromTheCalculator();
    void computedPlanCarriesTheSection_data();
    void computedPlanCarriesTheSection();
    void rejectedInputLeavesTheTargetAlone();
    void quotedTextsStayShort();
    void numbersReadToTheNearestDouble_data();
    void numbersReadToTheNearestDouble();
    void shortestNumberText_data();
    void shortestNumberText();
};

void TestPlanFile::roundTrip_data()
{
    QTest::addColumn<Plan>("plan");
    Plan negative = activeStartPlan();
    // Bounds at both ends of a 32-bit int, with a negative value between them: neither the writer
    // nor the reader may narrow them or lose the sign.
    negative.sliders["minDepth"] = {-5, -2147483647 - 1, 2147483647};
    negative.sliders["minPo2"] = {-15, -21474836, 21474836};
    Plan lists = passiveStartPlan();
    replaceNumbers(lists.numbers, {{"surfacePressure", 0.9}, {"dosageGasO2", 1.0 / 3}});
    Plan extremes = passiveStartPlan();
    // The list numbers have no range of their own in a file: the smallest and the largest double
    // and even a negative reserve pressure have to come back unchanged.
    replaceNumbers(extremes.numbers, {{"surfacePressure", std::numeric_limits<double>::denorm_min()},
                                      {"dosageGasO2", std::numeric_limits<double>::max()},
                                      {"reservePressure", -std::numeric_limits<double>::max()}});
    Plan supply = activeStartPlan();
    replaceNumbers(supply.numbers, {{"cylinderVolume", 11.1},
                                    {"fillPressure", 232},
                                    {"reservePressure", 0},
                                    {"gasTemperature", -3.5},
                                    {"diveTime", 90.25}});
    core::PlanDive ownDosage = twoSegmentDive();
    ownDosage.dosage = core::PlanDosage{9.5, 1.0 / 3 * 100};
    core::PlanDive longest = twoSegmentDive();
    longest.segments.clear();
    // Twenty segments are the most a dive may have. The values run on with many digits, every
    // third segment lasts 0 minutes, and the two consumptions are equal, which is allowed because
    // only a minimum above the maximum is refused.
    for (int i = 0; i < 20; ++i)
        longest.segments.push_back({i * 2.5 + 1.0 / 3, i % 3 == 0 ? 0.0 : i * 0.1, 0.1 * (i + 1), 0.1 * (i + 1)});
    longest.segments.front().depth = 0;
    longest.descentRate = core::kMinDiveRate;
    longest.ascentRate = core::kMaxDiveRate;
    // A low gradient factor equal to the high one is still in order, as is the upper end of 100
    // itself.
    longest.gfLow = longest.gfHigh = 100;
    longest.lastStop = 6;
    // Gas and reserve may be 0. The cylinder has to be greater than 0, so it gets a small positive
    // value.
    longest.bailout = {0, 0.1, 1e-300, 0, 1e300};
    core::PlanDive limits = twoSegmentDive();
    limits.segments = {{core::kMaxDiveDepth, 1e300, 1e-300, 1e-300}};
    // gfLow must be greater than 0, and this is the smallest double that is. gfHigh has to follow
    // it down, though not below it.
    limits.gfLow = std::numeric_limits<double>::denorm_min();
    limits.gfHigh = std::numeric_limits<double>::denorm_min();
    limits.bailout.gas = 100;
    // clang-format off
    QTest::newRow("passive start values") << passiveStartPlan();
    QTest::newRow("active start values") << activeStartPlan();
    QTest::newRow("negative and 32-bit bounds") << negative;
    QTest::newRow("list numbers with many digits") << lists;
    QTest::newRow("list numbers at the ends of double") << extremes;
    QTest::newRow("dosage-gas section with decimals and zero") << supply;
    QTest::newRow("passive with a dive") << withDive(passiveStartPlan());
    QTest::newRow("active with a dive on the computed dosage") << withDive(activeStartPlan());
    QTest::newRow("active with a dive on its own dosage") << withDive(activeStartPlan(), ownDosage);
    QTest::newRow("twenty segments, zeros and extremes") << withDive(supply, longest);
    QTest::newRow("a dive at the ends of its ranges") << withDive(lists, limits);
    // clang-format on
}

void TestPlanFile::roundTrip()
{
    QFETCH(Plan, plan);
    // The plan must count as good before it is written. Otherwise a failure further down could
    // come from the row and not from the writer or the reader.
    QCOMPARE(problemOf(plan), QString());
    const QByteArray text = writtenPlan(plan);
    const auto read = readText(text);
    QVERIFY2(std::holds_alternative<Plan>(read), qPrintable(readProblem(text)));
    // The plan read has to equal the one written in all its parts, so the writer must put out
    // enough digits to lead back to the same double: a third needs sixteen.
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
    // The lazy (.*?) stops at the first closing fence, and the option lets the dot match line
    // breaks, so captured(1) is the whole text of the first json block.
    const QRegularExpression block(QStringLiteral("```json\\n(.*?)```"),
                                   QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch match = block.match(text);
    QVERIFY(match.hasMatch());
    // Compared as text, so indentation, key order and the final line break count as well. A new
    // key in the format means changing the documentation, the writer and the start plan together.
    QCOMPARE(match.captured(1), QString::fromUtf8(writtenPlan(passiveStartPlan())));
}

void TestPlanFile::rejects_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // A row may give just the beginning of the message, because rejects() compares with
    // startsWith. Several JSON rows leave out the byte position this way, others the advice at the
    // end of the sentence.
    QTest::addColumn<QString>("problem");
    const QByteArray start = writtenPlan(passiveStartPlan());
    QByteArray junk(10 * 1024 * 1024, 'x');
    // clang-format off
    QTest::newRow("empty") << QByteArray() << "Die Datei ist kein gültiges JSON (Fehler bei Byte 0).";
    // Positions in the message count from 1, so the T at the very start is byte 1. An empty file
    // is reported as byte 0.
    QTest::newRow("not JSON") << QByteArray("Tiefe 30 m\n") << "Die Datei ist kein gültiges JSON (Fehler bei Byte 1).";
    QTest::newRow("cut short") << start.left(40) << "Die Datei ist kein gültiges JSON (Fehler bei Byte 41).";
    // JSON ends the number 0 at the comma and then wants a key in quotes, so the 2 is a syntax
    // error. A decimal comma is thus refused before any meaning is looked at.
    QTest::newRow("number with a comma, unquoted") << passiveWith("\"min\": 0.2", "\"min\": 0,2")
        << "Die Datei ist kein gültiges JSON";
    // The size is checked ahead of the syntax: the junk is no JSON either, yet the message speaks
    // of the size. Files over 65536 bytes never reach the parser.
    QTest::newRow("10 MB of junk") << junk << "Die Datei ist mit mehr als 65536 Bytes zu groß für einen Plan.";
    QTest::newRow("an array") << QByteArray("[1, 2]") << "Die Datei enthält kein JSON-Objekt.";
    QTest::newRow("another format") << QByteArray(R"({"format": "gpx", "version": 1})")
        << "Die Datei ist keine Mixolant-Plandatei: der Schlüssel „format“ mit dem Wert „mixolant-plan“ fehlt.";
    QTest::newRow("version 4") << passiveWith("\"version\": 3", "\"version\": 4")
        << "Der Plan hat die Version 4; dieses Programm liest die Versionen 1 bis 3.";
    QTest::newRow("version 1.5") << passiveWith("\"version\": 3", "\"version\": 1.5")
        << "Der Plan hat die Version 1.5; dieses Programm liest die Versionen 1 bis 3.";
    QTest::newRow("version 0") << passiveWith("\"version\": 3", "\"version\": 0")
        << "Der Plan hat die Version 0; dieses Programm liest die Versionen 1 bis 3.";
    QTest::newRow("version as text") << passiveWith("\"version\": 3", "\"version\": \"3\"")
        << "Der Plan nennt keine Versionsnummer.";
    QTest::newRow("no version") << passiveWith("\"version\": 3,", "") << "Der Plan nennt keine Versionsnummer.";
    // Many JSON readers silently keep one of two equal keys. Here a repeated key is refused,
    // because the file would otherwise say two things and one of them would be lost.
    QTest::newRow("a value given twice") << passiveWith("\"value\": 30,", "\"value\": 30, \"value\": 50,")
        << "Die Datei enthält den Schlüssel „inputs.maxDepth.value“ mehrmals.";
    QTest::newRow("the calculator given twice")
        << passiveWith("\"calculator\": \"passive\",", "\"calculator\": \"active\", \"calculator\": \"passive\",")
        << "Die Datei enthält den Schlüssel „calculator“ mehrmals.";
    QTest::newRow("a key repeated in another spelling")
        << passiveWith("\"dosageGasO2\": 40", "\"dosageGasO2\": 40, \"dosage\\u0047asO2\": 50")
        << "Die Datei enthält den Schlüssel „inputs.dosageGasO2“ mehrmals.";
    QTest::newRow("a key of the dosage-gas section given twice")
        << passiveWith("\"diveTime\": 60", "\"diveTime\": 60, \"diveTime\": 90")
        << "Die Datei enthält den Schlüssel „inputs.diveTime“ mehrmals.";
    QTest::newRow("unknown key at the top") << passiveWith("\"version\": 3,", "\"version\": 3, \"notes\": \"x\",")
        << "Die Datei enthält den unbekannten Schlüssel „notes“.";
    // Leaving out the dosage-gas section is allowed in version 1 alone. The same text labelled as
    // version 2 lacks a required key, and in the reverse case below the section's keys are unknown
    // to version 1.
    QTest::newRow("version 2 without the dosage-gas section") << firstVersion(passiveStartPlan()).replace("\"version\": 1", "\"version\": 2")
        << "Der Schlüssel „inputs.cylinderVolume“ fehlt.";
    QTest::newRow("version 2, dive time missing") << passiveWith(",\n    \"diveTime\": 60", "")
        << "Der Schlüssel „inputs.diveTime“ fehlt.";
    QTest::newRow("version 1 with a key of version 2") << passiveWith("\"version\": 3", "\"version\": 1")
        << "Die Datei enthält den unbekannten Schlüssel „inputs.cylinderVolume“.";
    QTest::newRow("dive time as text") << passiveWith("\"diveTime\": 60", "\"diveTime\": \"60\"")
        << "„inputs.diveTime“ ist der Text „60“, keine Zahl.";
    QTest::newRow("unknown calculator") << passiveWith("\"passive\"", "\"closed\"")
        << "„calculator“ muss „passive“ oder „active“ sein.";
    // Under the active calculator this file has both unknown and missing keys, minPo2 for one. The
    // message names an unknown key, so those are reported first; the row with K in place of k
    // relies on the same order.
    QTest::newRow("active inputs missing") << passiveWith("\"passive\"", "\"active\"")
        << "Die Datei enthält den unbekannten Schlüssel „inputs.dosageGasO2“.";
    QTest::newRow("input missing") << passiveWith("    \"k\": {\"value\": 25, \"min\": 15, \"max\": 30},\n", "")
        << "Der Schlüssel „inputs.k“ fehlt.";
    QTest::newRow("unknown input") << passiveWith("\"k\":", "\"K\":")
        << "Die Datei enthält den unbekannten Schlüssel „inputs.K“.";
    QTest::newRow("bound missing") << passiveWith("\"value\": 25, \"min\": 15, ", "\"value\": 25, ")
        << "Der Schlüssel „inputs.k.min“ fehlt.";
    QTest::newRow("input not an object") << passiveWith("{\"value\": 25, \"min\": 15, \"max\": 30}", "25")
        << "„inputs.k“ muss ein Objekt mit value, min und max sein.";
    QTest::newRow("number in a locale's format") << passiveWith("\"min\": 0.2", "\"min\": \"0,2\"")
        << "„inputs.minO2Consumption.min“ ist der Text „0,2“, keine Zahl. Zahlen stehen in einem Plan ohne "
           "Anführungszeichen und mit Dezimalpunkt, etwa 0.3.";
    QTest::newRow("null") << passiveWith("\"surfacePressure\": 1", "\"surfacePressure\": null")
        << "„inputs.surfacePressure“ ist keine Zahl.";
    QTest::newRow("fraction of a metre") << passiveWith("\"value\": 30,", "\"value\": 30.5,")
        << "„inputs.maxDepth.value“ = 30.5 ist keine ganze Zahl.";
    // minO2Consumption moves in tenths, and 0.35 would be three and a half steps. It is refused
    // and not rounded, since the plan would otherwise differ from its file.
    QTest::newRow("hundredths of l/min") << passiveWith("\"value\": 0.3,", "\"value\": 0.35,")
        << "„inputs.minO2Consumption.value“ = 0.35 ist kein Vielfaches von 0.1.";
    // 3e9 is a whole number but above 2147483647, so no int bound can hold it. The message writes
    // it out as 3000000000 and not in the exponent form of the file.
    QTest::newRow("beyond a slider") << passiveWith("\"max\": 60", "\"max\": 3e9")
        << "„inputs.maxDepth.max“ = 3000000000 liegt außerhalb dessen, was ein Schieberegler fassen kann.";
    QTest::newRow("cut short in a key") << start.left(20) << "Die Datei ist kein gültiges JSON (Fehler bei Byte 21).";
    // Where the text ends decides the position: cut inside a key, 20 bytes give 21, the place
    // after the end; cut behind a finished key, 12 bytes give 12, the last byte.
    QTest::newRow("cut short after a key") << start.left(12) << "Die Datei ist kein gültiges JSON (Fehler bei Byte 12).";
    // indexOf counts from 0 and the message from 1. The x stands five characters behind the start
    // of the needle, after the key, the colon and the blank, hence + 6.
    QTest::newRow("a stray letter") << passiveWith("\"k\": {", "\"k\": x{")
        << QStringLiteral("Die Datei ist kein gültiges JSON (Fehler bei Byte %1).").arg(start.indexOf("\"k\": {") + 6);
    QTest::newRow("text after the object") << start + "}" << QStringLiteral("Die Datei ist kein gültiges JSON (Fehler bei Byte %1).").arg(start.size() + 1);
    // A number without a digit before or after its point is fine for strtod and in C++ but not in
    // JSON, so the reader has to check the form of a number itself.
    QTest::newRow("a number without a digit before its point") << passiveWith("\"surfacePressure\": 1", "\"surfacePressure\": .5")
        << "Die Datei ist kein gültiges JSON";
    QTest::newRow("a number ending in its point") << passiveWith("\"surfacePressure\": 1", "\"surfacePressure\": 1.")
        << "Die Datei ist kein gültiges JSON";
    QTest::newRow("a line break inside a key") << passiveWith("\"diveTime\"", "\"dive\nTime\"") << "Die Datei ist kein gültiges JSON";
    QTest::newRow("half a UTF-16 pair in a key") << passiveWith("\"diveTime\"", "\"dive\\ud800Time\"") << "Die Datei ist kein gültiges JSON";
    QTest::newRow("no UTF-8") << passiveWith("\"diveTime\"", "\"dive\xffTime\"") << "Die Datei ist kein gültiges JSON";
    // 60,000 brackets stay under the size limit and do reach the parser. It has to give up at some
    // depth with an ordinary message and must not run out of stack.
    QTest::newRow("nested deeper than any plan") << QByteArray(60000, '[') << "Die Datei ist kein gültiges JSON";
    // This one is below the size limit too, so it is the parser that refuses the number and not
    // the size check.
    QTest::newRow("a number of 60,000 digits") << passiveWith("\"max\": 60", ("\"max\": 6" + QByteArray(60000, '0')).constData())
        << "Die Datei ist kein gültiges JSON";
    // The least double is about 4.94e-324, and 2e-324 is less than half of it, so the nearest
    // double would be 0. A number other than zero may not become zero unnoticed; 2.5e-324 in
    // numbersReadToTheNearestDouble lies above half and is read.
    QTest::newRow("a number below the least double") << passiveWith("\"surfacePressure\": 1", "\"surfacePressure\": 2e-324")
        << "Die Datei ist kein gültiges JSON";
    QTest::newRow("beyond double") << passiveWith("\"max\": 60", "\"max\": 1e999")
        << "Die Datei ist kein gültiges JSON";
    QTest::newRow("bounds crossed") << passiveWith("\"min\": 10, \"max\": 60", "\"min\": 61, \"max\": 60")
        << "Die Grenzen von „maxDepth“ sind vertauscht: min 61 ist größer als max 60.";
    // Tenths are held as whole steps, 9 and 8 here, but the message has to show them in the file's
    // unit, 0.9 and 0.8.
    QTest::newRow("tenths bounds crossed") << passiveWith("\"min\": 0.2, \"max\": 0.8", "\"min\": 0.9, \"max\": 0.8")
        << "Die Grenzen von „minO2Consumption“ sind vertauscht: min 0.9 ist größer als max 0.8.";
    QTest::newRow("value above its bounds") << passiveWith("\"value\": 30,", "\"value\": 61,")
        << "Der Wert von „maxDepth“ (61) liegt außerhalb seiner Grenzen 10 bis 60.";
    QTest::newRow("value below its bounds") << passiveWith("\"value\": 0.3,", "\"value\": -0.1,")
        << "Der Wert von „minO2Consumption“ (-0.1) liegt außerhalb seiner Grenzen 0.2 bis 0.8.";
    core::PlanDive none = twoSegmentDive();
    none.segments.clear();
    core::PlanDive tooMany = twoSegmentDive();
    // The 21 segments are good in themselves, so the count is the only thing to complain about.
    tooMany.segments.assign(core::kMaxDiveSegments + 1, {10, 1, 0.5, 1});
    QTest::newRow("dive not an object") << passiveWith("\"calculator\": \"passive\",", "\"calculator\": \"passive\", \"dive\": [],")
        << "„dive“ muss ein Objekt sein.";
    QTest::newRow("a dive in version 2") << diveWith("\"version\": 3", "\"version\": 2")
        << "Die Datei enthält den unbekannten Schlüssel „dive“.";
    QTest::newRow("a dive in version 1") << firstVersion(withDive(passiveStartPlan()))
        << "Die Datei enthält den unbekannten Schlüssel „dive“.";
    QTest::newRow("a dive key missing") << diveWith("    \"ascentRate\": 9,\n", "")
        << "Der Schlüssel „dive.ascentRate“ fehlt.";
    QTest::newRow("an unknown dive key") << diveWith("\"gfLow\":", "\"gflow\":")
        << "Die Datei enthält den unbekannten Schlüssel „dive.gflow“.";
    // A dosage of the diver's own belongs to active plans only. In a passive one flow and gas are
    // unknown keys, and the first of them is named.
    QTest::newRow("own dosage in a passive dive") << diveWith("\"lastStop\": 3,", "\"lastStop\": 3, \"flow\": 10, \"gas\": 40,")
        << "Die Datei enthält den unbekannten Schlüssel „dive.flow“.";
    // Flow and gas go together: with both the dive has its own dosage, with neither it uses the
    // computed one. A single one is refused and not completed from the calculator.
    QTest::newRow("own flow without its gas") << activeDiveWith("    \"gas\": 40,\n", "")
        << "Der Schlüssel „dive.gas“ fehlt: ein eigener Dosiergasstrom braucht „dive.flow“ und „dive.gas“, sonst gilt der berechnete.";
    QTest::newRow("own gas without its flow") << activeDiveWith("    \"flow\": 9.5,\n", "")
        << "Der Schlüssel „dive.flow“ fehlt";
    QTest::newRow("a dive key twice") << diveWith("\"gfHigh\": 75,", "\"gfHigh\": 75, \"gfHigh\": 80,")
        << "Die Datei enthält den Schlüssel „dive.gfHigh“ mehrmals.";
    // Segments are counted from 1 in the messages, so segments[2] is the second one, at index 1 in
    // the vector.
    QTest::newRow("a segment key twice") << diveWith("\"minutes\": 15.5,", "\"minutes\": 15.5, \"minutes\": 5,")
        << "Die Datei enthält den Schlüssel „dive.segments[2].minutes“ mehrmals.";
    QTest::newRow("a bailout key twice") << diveWith("\"sac\": 20}", "\"sac\": 20, \"sac\": 15}")
        << "Die Datei enthält den Schlüssel „dive.bailout.sac“ mehrmals.";
    QTest::newRow("no segments") << writtenDive(none) << "„dive.segments“ muss eine Liste von 1 bis 20 Segmenten sein.";
    QTest::newRow("21 segments") << writtenDive(tooMany) << "„dive.segments“ muss eine Liste von 1 bis 20 Segmenten sein.";
    QTest::newRow("segments not a list") << diveWith(kSegments, "{\"depth\": 30}")
        << "„dive.segments“ muss eine Liste von 1 bis 20 Segmenten sein.";
    QTest::newRow("a segment not an object") << diveWith(kSegments, "[[30, 20, 0.5, 2]]")
        << "„dive.segments[1]“ muss ein Objekt mit depth, minutes, consumptionMin und consumptionMax sein.";
    QTest::newRow("a segment key missing") << diveWith("\"depth\": 18, ", "")
        << "Der Schlüssel „dive.segments[2].depth“ fehlt.";
    QTest::newRow("an unknown segment key") << diveWith("\"depth\": 18,", "\"depth\": 18, \"speed\": 1,")
        << "Die Datei enthält den unbekannten Schlüssel „dive.segments[2].speed“.";
    QTest::newRow("a depth as text") << diveWith("\"depth\": 30,", "\"depth\": \"30\",")
        << "„dive.segments[1].depth“ ist der Text „30“, keine Zahl.";
    QTest::newRow("a negative depth") << diveWith("\"depth\": 18,", "\"depth\": -0.5,")
        << "„dive.segments[2].depth“ = -0.5 liegt außerhalb des Bereichs 0 bis 200.";
    QTest::newRow("deeper than the engine computes") << diveWith("\"depth\": 18,", "\"depth\": 200.5,")
        << "„dive.segments[2].depth“ = 200.5 liegt außerhalb des Bereichs 0 bis 200.";
    QTest::newRow("negative minutes") << diveWith("\"minutes\": 20,", "\"minutes\": -1,")
        << "„dive.segments[1].minutes“ = -1 darf nicht negativ sein.";
    QTest::newRow("a consumption of zero") << diveWith("\"consumptionMin\": 0.5", "\"consumptionMin\": 0")
        << "„dive.segments[1].consumptionMin“ = 0 muss größer als 0 sein.";
    // 1.7 is a good consumption in itself. Only the comparison with the 1.6 of the same segment
    // fails, and the message names both keys with their values.
    QTest::newRow("consumptions crossed") << diveWith("\"consumptionMin\": 0.4", "\"consumptionMin\": 1.7")
        << "„dive.segments[2].consumptionMin“ = 1.7 ist größer als „dive.segments[2].consumptionMax“ = 1.6.";
    QTest::newRow("a descent rate of zero") << diveWith("\"descentRate\": 18", "\"descentRate\": 0")
        << "„dive.descentRate“ = 0 liegt außerhalb des Bereichs 0.1 bis 100.";
    QTest::newRow("a negative ascent rate") << diveWith("\"ascentRate\": 9", "\"ascentRate\": -9")
        << "„dive.ascentRate“ = -9 liegt außerhalb des Bereichs 0.1 bis 100.";
    QTest::newRow("an ascent rate above the engine's") << diveWith("\"ascentRate\": 9", "\"ascentRate\": 100.5")
        << "„dive.ascentRate“ = 100.5 liegt außerhalb des Bereichs 0.1 bis 100.";
    QTest::newRow("GF low of zero") << diveWith("\"gfLow\": 30", "\"gfLow\": 0")
        << "„dive.gfLow“ = 0 muss größer als 0 und höchstens 100 sein.";
    // The message for gfHigh gives a range starting at 0, while gfLow must be greater than 0.
    // Because gfLow may not exceed gfHigh, a gfHigh of 0 cannot pass either.
    QTest::newRow("GF high above 100") << diveWith("\"gfHigh\": 75", "\"gfHigh\": 100.5")
        << "„dive.gfHigh“ = 100.5 liegt außerhalb des Bereichs 0 bis 100.";
    QTest::newRow("GF low above GF high") << diveWith("\"gfLow\": 30", "\"gfLow\": 80")
        << "„dive.gfLow“ = 80 ist größer als „dive.gfHigh“ = 75.";
    // The last stop is a choice between two depths and not a range, so 4.5 is refused although it
    // lies between them.
    QTest::newRow("a last stop of 4.5 m") << diveWith("\"lastStop\": 3", "\"lastStop\": 4.5")
        << "„dive.lastStop“ = 4.5 muss 3 oder 6 sein.";
    QTest::newRow("an own flow of zero") << activeDiveWith("\"flow\": 9.5", "\"flow\": 0")
        << "„dive.flow“ = 0 muss größer als 0 sein.";
    QTest::newRow("an own gas above 100 %") << activeDiveWith("    \"gas\": 40", "    \"gas\": 100.1")
        << "„dive.gas“ = 100.1 liegt außerhalb des Bereichs 0 bis 100.";
    QTest::newRow("bailout not an object") << diveWith(kBailout, "21")
        << "„dive.bailout“ muss ein Objekt mit gas, cylinder, fill, reserve und sac sein.";
    QTest::newRow("a bailout key missing") << diveWith(", \"sac\": 20", "")
        << "Der Schlüssel „dive.bailout.sac“ fehlt.";
    QTest::newRow("a negative bailout gas") << diveWith("\"gas\": 50", "\"gas\": -1")
        << "„dive.bailout.gas“ = -1 liegt außerhalb des Bereichs 0 bis 100.";
    QTest::newRow("a bailout cylinder of zero") << diveWith("\"cylinder\": 7", "\"cylinder\": 0")
        << "„dive.bailout.cylinder“ = 0 muss größer als 0 sein.";
    QTest::newRow("a bailout fill as text") << diveWith("\"fill\": 200", "\"fill\": \"200\"")
        << "„dive.bailout.fill“ ist der Text „200“, keine Zahl.";
    QTest::newRow("a negative bailout reserve") << diveWith("\"reserve\": 50", "\"reserve\": -1")
        << "„dive.bailout.reserve“ = -1 darf nicht negativ sein.";
    QTest::newRow("a bailout SAC of null") << diveWith("\"sac\": 20", "\"sac\": null")
        << "„dive.bailout.sac“ ist keine Zahl.";
    // clang-format on
}

void TestPlanFile::rejects()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, problem);
    const QString actual = readProblem(bytes);
    // On a failure the message shows the actual text above the expected one, which QVERIFY alone
    // would not do.
    QVERIFY2(actual.startsWith(problem), qPrintable(QStringLiteral("%1\n   expected: %2").arg(actual, problem)));
}

void TestPlanFile::firstVersionOpensWithTheSectionAtItsStart_data()
{
    QTest::addColumn<Plan>("plan");
    // A slider away from its start value shows that opening an old file fills in the section only
    // and does not reset the rest to the start plan.
    Plan deeper = activeStartPlan();
    deeper.sliders["maxDepth"] = {55, 10, 60};
    QTest::newRow("passive start values") << passiveStartPlan();
    QTest::newRow("active start values") << activeStartPlan();
    QTest::newRow("active, deeper") << deeper;
}

// A plan saved before the dosage-gas section existed opens with the section at its start values,
// and is written again as the version of today with them.
void TestPlanFile::firstVersionOpensWithTheSectionAtItsStart()
{
    QFETCH(Plan, plan);
    const QByteArray old = firstVersion(plan);
    QVERIFY(old.contains("\"version\": 1"));
    // Makes sure that firstVersion() really took the section out. If its pattern no longer fitted
    // the writer's layout, the old text would still hold the keys that version 1 does not know.
    QVERIFY2(!old.contains("diveTime") && !old.contains("cylinderVolume"), old.constData());
    const auto read = readText(old);
    QVERIFY2(std::holds_alternative<Plan>(read), qPrintable(readProblem(old)));
    QVERIFY(std::get<Plan>(read) == plan); // the start plans hold the section's start values
    QVERIFY(writtenPlan(std::get<Plan>(read)).contains("\"version\": 3"));
}

void TestPlanFile::secondVersionOpensUnchanged_data()
{
    QTest::addColumn<Plan>("plan");
    Plan supply = activeStartPlan();
    replaceNumbers(supply.numbers, {{"cylinderVolume", 11.1}, {"reservePressure", 0}, {"diveTime", 90.25}});
    Plan moved = passiveStartPlan();
    moved.sliders["maxDepth"] = {42, 5, 200};
    replaceNumbers(moved.numbers, {{"dosageGasO2", 32.5}, {"gasTemperature", -3.5}});
    QTest::newRow("passive start values") << passiveStartPlan();
    QTest::newRow("passive, moved") << moved;
    QTest::newRow("active, section with decimals and zero") << supply;
}

// A version 2 plan holds what version 3 holds without a dive: it opens as it was written, and is
// written again as version 3 without a dive.
void TestPlanFile::secondVersionOpensUnchanged()
{
    QFETCH(Plan, plan);
    const QByteArray old = secondVersion(plan);
    QVERIFY(old.contains("\"version\": 2"));
    const auto read = readText(old);
    QVERIFY2(std::holds_alternative<Plan>(read), qPrintable(readProblem(old)));
    QVERIFY(std::get<Plan>(read) == plan);
    QVERIFY(!std::get<Plan>(read).dive);
    const QByteArray again = writtenPlan(std::get<Plan>(read));
    // Apart from the version number the text written again has to be the same byte for byte.
    // replace() works in place, so it is given a copy of old.
    QCOMPARE(again, QByteArray(old).replace("\"version\": 2", "\"version\": 3"));
    QVERIFY(!again.contains("\"dive\""));
}

void TestPlanFile::diveWrittenAsDocumented()
{
    // The dive example in the format's documentation reads as the two-segment dive of the active start
    // plan on the diver's own dosage, and the program writes it exactly so.
    QFile doc(QStringLiteral(MIXOLANT_SOURCE_DIR "/docs/plan-format.md"));
    QVERIFY(doc.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(doc.readAll());
    const QRegularExpression block(QStringLiteral("```json\\n(.*?)```"),
                                   QRegularExpression::DotMatchesEverythingOption);
    // The documentation holds the start plan in its first json block and the dive in its second.
    // The first is skipped here, so another block placed ahead of them would break both tests.
    // next() may be called only after hasNext() has said yes.
    auto blocks = block.globalMatch(text);
    QVERIFY(blocks.hasNext());
    blocks.next();
    QVERIFY(blocks.hasNext());
    const QByteArray example = blocks.next().captured(1).toUtf8();
    core::PlanDive dive = twoSegmentDive();
    dive.dosage = core::PlanDosage{9.5, 40};
    const Plan expected = withDive(activeStartPlan(), dive);
    const auto read = readText(example);
    QVERIFY2(std::holds_alternative<Plan>(read), qPrintable(readProblem(example)));
    // The example is checked in both directions: it reads as the expected plan, and the expected
    // plan is written as the example. The first alone would allow another layout or spelling of
    // numbers.
    QVERIFY(std::get<Plan>(read) == expected);
    QCOMPARE(QString::fromUtf8(writtenPlan(expected)), QString::fromUtf8(example));
}

void TestPlanFile::diveProblems_data()
{
    QTest::addColumn<Plan>("plan");
    QTest::addColumn<QString>("problem");
    // JSON has no spelling for NaN or infinity, so these values can reach the check only through a
    // plan made in the program.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();
    // Puts a fresh two-segment dive with one change into the plan. Both are copies, so the rows do
    // not influence each other, and each row is sure to hold a dive, which diveProblems()
    // dereferences.
    const auto changed = [](Plan plan, const std::function<void(core::PlanDive&)>& change) {
        core::PlanDive dive = twoSegmentDive();
        change(dive);
        plan.dive = dive;
        return plan;
    };
    // clang-format off
    QTest::newRow("a passive dive on its own dosage") << changed(passiveStartPlan(), [](auto& d) { d.dosage = core::PlanDosage{10, 40}; })
        << "Die Datei enthält den unbekannten Schlüssel „dive.flow“.";
    QTest::newRow("no segments") << changed(activeStartPlan(), [](auto& d) { d.segments.clear(); })
        << "„dive.segments“ muss eine Liste von 1 bis 20 Segmenten sein.";
    QTest::newRow("an infinite descent rate") << changed(passiveStartPlan(), [=](auto& d) { d.descentRate = infinity; })
        << "„dive.descentRate“ ist keine Zahl.";
    QTest::newRow("a depth that is no number") << changed(passiveStartPlan(), [=](auto& d) { d.segments[1].depth = nan; })
        << "„dive.segments[2].depth“ ist keine Zahl.";
    QTest::newRow("an infinite consumption") << changed(passiveStartPlan(), [=](auto& d) { d.segments[0].consumptionMax = infinity; })
        << "„dive.segments[1].consumptionMax“ ist keine Zahl.";
    QTest::newRow("an own flow that is no number") << changed(activeStartPlan(), [=](auto& d) { d.dosage = core::PlanDosage{nan, 40}; })
        << "„dive.flow“ ist keine Zahl.";
    QTest::newRow("an infinite bailout SAC") << changed(activeStartPlan(), [=](auto& d) { d.bailout.sac = infinity; })
        << "„dive.bailout.sac“ ist keine Zahl.";
    // gfLow keeps its default of 30, so lowering gfHigh to 29.5 crosses the two. The problem is
    // reported under gfLow, whichever of them was changed.
    QTest::newRow("GF high below GF low") << changed(activeStartPlan(), [](auto& d) { d.gfHigh = 29.5; })
        << "„dive.gfLow“ = 30 ist größer als „dive.gfHigh“ = 29.5.";
    // An own dosage gas of 0 % is within its range of 0 to 100, whereas a flow of 0 would be
    // refused. The empty text stands for no problem.
    QTest::newRow("a good dive") << changed(activeStartPlan(), [](auto& d) { d.dosage = core::PlanDosage{10, 0}; }) << "";
    // clang-format on
}

// A plan made in the program is checked as a file is: planProblem names what a file would be refused for.
void TestPlanFile::diveProblems()
{
    QFETCH(Plan, plan);
    QFETCH(QString, problem);
    QCOMPARE(problemOf(plan), problem);
    // Checking the dive by itself must give the same text as checking the whole plan. diveProblem
    // needs the calculator because the passive one allows no dosage of its own.
    QCOMPARE(diveProblemOf(*plan.dive, plan.calculator), problem);
}

void TestPlanFile::divePlanTakesTheRigFromTheCalculator_data()
{
    QTest::addColumn<Plan>("plan");
    QTest::addColumn<bool>("ownDosage");
    Plan passive = passiveStartPlan();
    replaceNumbers(
        passive.numbers,
        {{"surfacePressure", 0.9}, {"dosageGasO2", 32.5}, {"cylinderVolume", 7.5}, {"gasTemperature", -4.25}});
    passive.sliders["k"] = {20, 15, 30};
    passive.sliders["inverseDumpRatio"] = {8, 5, 15};
    core::PlanDive own = twoSegmentDive();
    own.dosage = core::PlanDosage{9.5, 32.5};
    // A third in percent does not come out even, so the conversion to a fraction is checked with
    // more than round numbers.
    own.bailout.gas = 1.0 / 3 * 100;
    QTest::newRow("passive") << withDive(passive) << false;
    QTest::newRow("active, the calculator's dosage") << withDive(activeStartPlan()) << false;
    QTest::newRow("active, the diver's own dosage") << withDive(activeStartPlan(), own) << true;
}

void TestPlanFile::divePlanTakesTheRigFromTheCalculator()
{
    QFETCH(Plan, plan);
    QFETCH(bool, ownDosage);
    const core::PlanDive& dive = *plan.dive;
    core::DivePlan divePlan;
    core::SupplyInputs supply;
    // The two calculators have different model types, so each branch computes its own ComputedPlan
    // and checks the rig there. Only the dive plan and the supply inputs, whose types are the same
    // for both, are carried on to the common checks.
    if (plan.calculator == Calculator::Passive) {
        const auto computed = core::computePlan(core::passiveDescription(), plan);
        divePlan = core::divePlanOf(computed, dive);
        supply = computed.supply;
        QCOMPARE(divePlan.rig.kind, core::DiveRigKind::Passive);
        // The plan holds percent and the dive plan a fraction: 32.5 becomes 0.325. The
        // calculator's model must have come to the same fraction.
        QCOMPARE(divePlan.rig.dosageO2Fraction, 0.325);
        QCOMPARE(divePlan.rig.dosageO2Fraction, computed.model.fo2dosi);
        QCOMPARE(divePlan.rig.kquot, 20.0);
        // The slider holds the inverse of the ratio: 8 stands for 1 / 8 = 0.125.
        QCOMPARE(divePlan.rig.dumpRatio, 0.125);
        QCOMPARE(divePlan.rig.surfacePressure, 0.9);
    } else {
        const auto computed = core::computePlan(core::activeDescription(), plan);
        divePlan = core::divePlanOf(computed, dive);
        supply = computed.supply;
        QCOMPARE(divePlan.rig.kind, core::DiveRigKind::Active);
        // The active plan has no surfacePressure among its inputs, and the rig gets 1.0.
        QCOMPARE(divePlan.rig.surfacePressure, 1.0);
        // The calculator's own dosage unrounded, not the 0.1 l/min and 0.1 % its window shows.
        QVERIFY(computed.model.dosierung > 0);
        QCOMPARE(divePlan.rig.flow, ownDosage ? 9.5 : computed.model.dosierung);
        QCOMPARE(divePlan.rig.dosageO2Fraction, ownDosage ? 0.325 : computed.model.fo2dosi);
    }
    QCOMPARE(divePlan.bailout.o2Fraction, ownDosage ? 1.0 / 3 : 0.5);
    // The dosage cylinder comes from the section's inputs and not from the dive, whose own
    // cylinder belongs to the bailout.
    QVERIFY(divePlan.dosageCylinder == supply.cylinder());
    QCOMPARE(divePlan.dosageCylinder.volume, plan.numbers.at("cylinderVolume"));
    QCOMPARE(divePlan.dosageCylinder.celsius, plan.numbers.at("gasTemperature"));
    // From here on the dive's values have to pass through as typed, without conversion. Only the
    // gas shares change from percent to a fraction.
    QVERIFY(divePlan.segments == dive.segments);
    QCOMPARE(divePlan.descentRate, dive.descentRate);
    QCOMPARE(divePlan.ascentRate, dive.ascentRate);
    QCOMPARE(divePlan.gfLow, dive.gfLow);
    QCOMPARE(divePlan.gfHigh, dive.gfHigh);
    QCOMPARE(divePlan.lastStop, dive.lastStop);
    QCOMPARE(divePlan.bailout.volume, dive.bailout.cylinder);
    QCOMPARE(divePlan.bailout.fillPressure, dive.bailout.fill);
    QCOMPARE(divePlan.bailout.reservePressure, dive.bailout.reserve);
    QCOMPARE(divePlan.bailout.sac, dive.bailout.sac);
}

void TestPlanFile::computedPlanCarriesTheSection_data()
{
    QTest::addColumn<Plan>("plan");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<core::SupplyInputs>("expected"); // volume, fill, reserve, temperature, dive time
    const auto withSection = [](Plan plan) {
        // All five values differ from the start values, so an input left at its start or swapped
        // with another shows up. A third has no short decimal form and needs all its digits on the
        // way through the text.
        replaceNumbers(plan.numbers, {{"cylinderVolume", 7.5},
                                      {"fillPressure", 300},
                                      {"reservePressure", 20},
                                      {"gasTemperature", -4.25},
                                      {"diveTime", 1.0 / 3}});
        return plan;
    };
    const core::SupplyInputs entered{7.5, 300, 20, -4.25, 1.0 / 3};
    QTest::newRow("passive, decimal comma") << withSection(passiveStartPlan()) << "," << entered;
    QTest::newRow("passive, decimal point") << withSection(passiveStartPlan()) << "." << entered;
    QTest::newRow("active") << withSection(activeStartPlan()) << "," << entered;
    Plan withoutSection = passiveStartPlan();
    // Without these keys computePlan has to fall back on the start values 4, 200, 50, 15 and 60,
    // which the row expects.
    for (const char* key : {"cylinderVolume", "fillPressure", "reservePressure", "gasTemperature", "diveTime"})
        withoutSection.numbers.erase(key);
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
    // The separator is global, so the old one is kept and put back before the first check. A
    // failing QVERIFY returns at once and would otherwise leave the comma behind for the tests
    // that follow.
    const QChar previous = core::decimalSeparator();
    core::setDecimalSeparator(separator.at(0));
    const auto [supply, sameModelAsStart] = plan.calculator == Calculator::Passive
                                                ? computedSection(core::passiveDescription(), plan, passiveStartPlan())
                                                : computedSection(core::activeDescription(), plan, activeStartPlan());
    core::setDecimalSeparator(previous);
    QVERIFY(core::sameSupplyInputs(supply, expected));
    QVERIFY(sameModelAsStart);
    // One input apart is told apart.
    core::SupplyInputs other = expected;
    // The neighbouring double is the smallest possible change, so sameSupplyInputs has to compare
    // exactly and without a tolerance.
    other.diveTime = std::nextafter(other.diveTime, 1000.0);
    QVERIFY(!core::sameSupplyInputs(supply, other));
}

void TestPlanFile::rejectedInputLeavesTheTargetAlone()
{
    Plan target = activeStartPlan();
    const Plan before = target;
    // This text is good JSON with all its keys, and only the value 61 lies outside the bounds of
    // 10 to 60. The reader may already have taken in much of the plan at that point, yet none of
    // it may show in the target.
    QVERIFY(!readInto(passiveWith("\"value\": 30,", "\"value\": 61,"), target).isEmpty());
    QVERIFY(target == before);
    QCOMPARE(readInto(writtenPlan(passiveStartPlan()), target), QString());
    // A good file replaces the whole target, the calculator included: nothing of the active plan
    // may remain.
    QVERIFY(target == passiveStartPlan());
}

void TestPlanFile::numbersReadToTheNearestDouble_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<double>("expected");
    QTest::newRow("a tenth") << QByteArray("0.9") << 0.9;
    QTest::newRow("the double after 0.3") << QByteArray("0.30000000000000004") << std::nextafter(0.3, 1.0);
    // 9007199254740993 is 2^53 + 1, halfway between the doubles 2^53 and 2^53 + 2, and goes to the
    // even one. In the next row the far digit lifts the number above the tie. Rounding to 64 bits
    // first would drop that digit and end at 2^53 as well, so the conversion has to round once.
    QTest::newRow("halfway between two doubles, to even") << QByteArray("9007199254740993") << 9007199254740992.0;
    QTest::newRow("just above halfway") << QByteArray("9007199254740993.0000000000000000001") << 9007199254740994.0;
    QTest::newRow("beyond 64 bits") << QByteArray("18446744073709551617") << 18446744073709551616.0;
    QTest::newRow("an exponent") << QByteArray("1.5E1") << 15.0;
    QTest::newRow("the least double") << QByteArray("4.9406564584124654e-324")
                                      << std::numeric_limits<double>::denorm_min();
    // Half of the least double is about 2.47e-324, so this number is nearer to the least double
    // than to 0.
    QTest::newRow("rounded up to the least double")
        << QByteArray("2.5e-324") << std::numeric_limits<double>::denorm_min();
    QTest::newRow("the greatest double") << QByteArray("1.7976931348623157e308") << std::numeric_limits<double>::max();
    QTest::newRow("minus zero is zero") << QByteArray("-0") << 0.0;
    QTest::newRow("minus zero with a point is zero") << QByteArray("-0.0") << 0.0;
    // The text is longer than a buffer of ordinary size would hold, and the last digit is far
    // below what a double can show. It has to be read as 1 without an error.
    QTest::newRow("many digits") << QByteArray("1." + QByteArray(3000, '0') + "1") << 1.0;
}

// A plan's numbers are the doubles nearest to what the file says, and a zero carries no sign (it is
// written again as 0).
void TestPlanFile::numbersReadToTheNearestDouble()
{
    QFETCH(QByteArray, text);
    QFETCH(double, expected);
    const QByteArray bytes = passiveWith("\"surfacePressure\": 1", ("\"surfacePressure\": " + text).constData());
    const auto read = readText(bytes);
    QVERIFY2(std::holds_alternative<Plan>(read), qPrintable(readProblem(bytes)));
    const double value = std::get<Plan>(read).numbers.at("surfacePressure");
    // 0.0 == -0.0 is true, so the comparison alone would not notice a minus sign kept on a zero.
    // signbit tells the two apart.
    QVERIFY2(value == expected && std::signbit(value) == std::signbit(expected),
             qPrintable(QStringLiteral("%1 read as %2, expected %3")
                            .arg(QString::fromLatin1(text.left(60)))
                            .arg(value, 0, 'g', 17)
                            .arg(expected, 0, 'g', 17)));
}

void TestPlanFile::quotedTextsStayShort()
{
    // A key or text from the file is quoted on one line and cut, so that an error box stays small.
    const QString longKey = QString(5000, QLatin1Char('k'));
    // The doubled backslash leaves the JSON escape \n in the key, which the reader decodes to a
    // line break. The message has to show a blank in its place and end the 5000 letters early with
    // an ellipsis, U+2026.
    const QString problem = readProblem(
        passiveWith("\"version\": 3,", qPrintable(QStringLiteral("\"version\": 3, \"a\\nb%1\": 0,").arg(longKey))));
    QVERIFY2(problem.size() < 120, qPrintable(problem));
    QVERIFY(!problem.contains(QLatin1Char('\n')));
    QVERIFY(problem.contains(QStringLiteral("„a b")));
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
    // The text holds as few digits as will read back as the same double: 0.9 needs one, a third
    // needs sixteen. Very large numbers go over to the exponent form, which here contains no
    // separator to replace.
    QTest::newRow("third") << 1.0 / 3 << "," << "0,3333333333333333";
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
