/*
 * Runs plans through shell::computedPlanJson and computedPlanFileJson and checks the JSON against
 * the same plan sent straight through core, with doubles compared to the bit. Both functions
 * return a variant: the JSON bytes, or one German sentence saying why there are none, so a test
 * checks which alternative it holds before reading it. Small helpers turn a start plan into the
 * variants that the data slots list as rows. Lists are matched by position, so the order in which
 * core's figures are collected here must be the order in which the JSON writes them. The decimal
 * separator is shared by the whole process; the test that changes it puts it back.
 */
#include "shell/computedplan.h"
#include "shell/planfileio.h"

#include "core/diveengine.h"
#include "core/numbertext.h"
#include "core/plancompute.h"
#include "core/shownresults.h"
#include "core/supplysection.h"
#include "support/startplan.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <cstdlib>
#include <cstring>

using core::Calculator;
using core::Plan;

// Lets a Plan travel as a column of test data, which QTest stores by meta type. The macro has to
// stand outside any namespace and ahead of the first addColumn<Plan>.
Q_DECLARE_METATYPE(core::Plan)

namespace {

// Takes the plan by value, so several rows can start from one start plan without changing it for
// each other. Whether the plan knows the key is not checked here.
Plan with(Plan plan, const QString& key, double number)
{
    plan.numbers[key.toStdString()] = number;
    return plan;
}

// Replaces position and bounds together, in the order value, min, max: {30, 61, 60} is a position
// of 30 with min 61 above max 60. Nothing is clamped, so impossible sliders can be built for the
// refusals.
Plan withSlider(Plan plan, const QString& key, core::SliderInput input)
{
    plan.sliders[key.toStdString()] = input;
    return plan;
}

// Text for a failing QVERIFY2. It uses get_if because the message may be built even when the check
// holds, and std::get<QString> would throw on a result that holds JSON.
QString problemOf(const std::variant<QByteArray, QString>& json)
{
    const QString* problem = std::get_if<QString>(&json);
    return problem ? *problem : QString();
}

// A segment begins with depth and minutes: {40, 25, ...} is 40 m for 25 min. The bailout is the
// same for all dives built here, and what is not set keeps PlanDive's defaults; in particular no
// dosage of the diver's own is given.
core::PlanDive diveOf(std::vector<core::DiveSegment> segments)
{
    core::PlanDive dive;
    dive.segments = std::move(segments);
    dive.bailout = {50, 7, 200, 50, 20};
    return dive;
}

// Only a plan that went through here has a dive; the start plans used in the results test must
// produce no "dive" key.
Plan withDive(Plan plan, core::PlanDive dive)
{
    plan.dive = std::move(dive);
    return plan;
}

// Whether two doubles are the same to the bit (a JSON number read back, against the model's).
bool sameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Each "value" of the text as written, read back with strtod, in order: the numbers a script reads.
QList<double> writtenValues(const QByteArray& json)
{
    QList<double> values;
    // Tied to the writer's layout: exactly one blank after the colon, and a lower-case e in
    // exponents. A different spacing would match nothing.
    const QRegularExpression value(QStringLiteral("\"value\": ([-0-9.e+]+|null)"));
    for (auto it = value.globalMatch(QString::fromUtf8(json)); it.hasNext();) {
        const QString text = it.next().captured(1);
        // A null still takes a place in the list, as NaN, so that the i-th entry stays the i-th
        // "value" of the text.
        values << (text == QLatin1String("null") ? qQNaN() : std::strtod(text.toLatin1().constData(), nullptr));
    }
    return values;
}

} // namespace

// QTest runs the private slots in order. A slot with a partner named ..._data runs once for each
// row that partner adds, so the two names must change together; a slot without one runs once.
class TestComputedPlan : public QObject {
    Q_OBJECT
private slots:
    void resultsAsTheWindowShowsThem_data();
    void resultsAsTheWindowShowsThem();
    void sectionAsTheWindowShowsIt();
    void diveAsTheEngineComputesIt_data();
    void diveAsTheEngineComputesIt();
    void refusals_data();
    void refusals();
    void planFiles_data();
    void planFiles();
};

// Each row names one result by objectName and fixes its text, colour and concern by hand. The
// other results of the same plan are compared as well, but with what core shows, so only the
// hand-made anchor would reveal a mistake that core and the JSON share.
void TestComputedPlan::resultsAsTheWindowShowsThem_data()
{
    QTest::addColumn<Plan>("plan");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("objectName");
    QTest::addColumn<QString>("text"); // of that result, an anchor worked out independently
    QTest::addColumn<bool>("red");
    QTest::addColumn<QString>("concern");
    const Plan passive = startPlan(Calculator::Passive);
    const Plan active = startPlan(Calculator::Active);
    // clang-format off
    // EAN40 in a passive loop at 30 m with K 25 and r 0.1: 33.9 % O2, leaner than its dosage gas.
    QTest::newRow("passive start, the loop at the maximum depth") << passive << "," << "Label42" << "33,9" << false << "none";
    // The plan of the row above with only the separator changed: the text must follow it, 33,9
    // becoming 33.9, while the number in the JSON keeps its point in both.
    QTest::newRow("passive start, decimal point") << passive << "." << "Label42" << "33.9" << false << "none";
    // 15 % O2 at the surface: 0.15 bar, below the hypoxia limit.
    QTest::newRow("passive start, hypoxic at the surface") << passive << "," << "Label18" << "0,15" << true << "belowHypoxiaLimit";
    // "Err" replaces only the text. The value must still be written as the double the model holds.
    QTest::newRow("passive, a dosage gas of 5 %") << with(passive, "dosageGasO2", 5) << "," << "Label18" << "Err" << true << "noValue";
    QTest::newRow("active start, the dosage flow") << active << "," << "Edit13" << "11,6" << false << "none";
    // With maxPo2 at its lower bound of 10 the calculator finds no solution. That is shown as a
    // red -1,0 with its own concern, unlike the "Err" of a missing value.
    QTest::newRow("active, no solution") << withSlider(active, "maxPo2", {10, 10, 16}) << "," << "Edit13" << "-1,0" << true << "noSolution";
    // clang-format on
}

// Every result with the text, colour and concern the window shows and the exact double behind it.
void TestComputedPlan::resultsAsTheWindowShowsThem()
{
    QFETCH(Plan, plan);
    QFETCH(QString, separator);
    QFETCH(QString, objectName);
    QFETCH(QString, text);
    QFETCH(bool, red);
    QFETCH(QString, concern);
    // Kept because the separator outlives this row.
    const QChar previous = core::decimalSeparator();
    core::setDecimalSeparator(separator.at(0));
    // Called under the row's separator, since the texts are made during the call. Its outcome is
    // checked only after the separator is back.
    const auto json = shell::computedPlanJson(plan);
    QStringList shownTexts;
    QList<double> modelValues;
    if (plan.calculator == Calculator::Passive) {
        // The two calculators have different descriptions and so different models and result
        // structs, which is why the branches cannot share this step.
        const auto model = core::computePlan(core::passiveDescription(), plan).model;
        const core::PassiveResultsShown shown = core::showResults(model);
        for (const core::ShownResult* r : {&shown.pio2AtMinDepth, &shown.pio2AtMaxDepth, &shown.fio2AtMinDepth,
                                           &shown.fio2AtMaxDepth, &shown.dosageAtMinDepth, &shown.dosageAtMaxDepth})
            shownTexts << r->text;
        // Same order as the texts above: entry i of both lists belongs to result i of the JSON.
        modelValues = {model.pio2min, model.pio2max, model.fio2min, model.fio2max, model.doseffmin, model.doseffmax};
    } else {
        const auto model = core::computePlan(core::activeDescription(), plan).model;
        const core::ActiveResultsShown shown = core::showResults(model);
        for (const core::ShownResult* r :
             {&shown.dosageFlow, &shown.dosageGasO2, &shown.eadAtMinConsumption, &shown.eadAtMaxConsumption})
            shownTexts << r->text;
        modelValues = {model.dosierung, model.fo2dosi, model.eadmin, model.eadmax};
    }
    // Has to come after showResults, whose texts must use the same separator as the JSON, and
    // before the first check: a failing QVERIFY or QCOMPARE returns at once and would leave the
    // separator changed for the next row.
    core::setDecimalSeparator(previous);
    QVERIFY2(std::holds_alternative<QByteArray>(json), qPrintable(problemOf(json)));
    const QByteArray bytes = std::get<QByteArray>(json);
    QJsonParseError error;
    const QJsonObject root = QJsonDocument::fromJson(bytes, &error).object();
    // Checked before root is used, because a document that failed to parse gives an empty object
    // and the later failures would mislead.
    QCOMPARE(error.error, QJsonParseError::NoError);
    QCOMPARE(root.value("calculator").toString(), QString::fromStdString(core::calculatorKey(plan.calculator)));
    const QJsonArray results = root.value("results").toArray();
    // Also guards the access to shownTexts by index in the loop.
    QCOMPARE(results.size(), shownTexts.size());
    // The numbers are read twice, from the raw text with strtod and through Qt's parser, so
    // neither reader's rounding can hide a digit lost in writing. The "value" entries of the
    // results must come first in the text for the indexes to fit.
    const QList<double> written = writtenValues(bytes);
    bool found = false;
    for (qsizetype i = 0; i < results.size(); ++i) {
        const QJsonObject result = results.at(i).toObject();
        QCOMPARE(result.value("text").toString(), shownTexts.at(i));
        // The number reads back as the model's double, to the bit.
        QVERIFY2(sameBits(written.at(i), modelValues.at(i)), qPrintable(QStringLiteral("%1: %2 written, %3 computed")
                                                                            .arg(result.value("objectName").toString())
                                                                            .arg(written.at(i), 0, 'g', 17)
                                                                            .arg(modelValues.at(i), 0, 'g', 17)));
        QVERIFY(sameBits(result.value("value").toDouble(), modelValues.at(i)));
        if (result.value("objectName").toString() == objectName) {
            found = true;
            QCOMPARE(result.value("text").toString(), text);
            QCOMPARE(result.value("red").toBool(), red);
            QCOMPARE(result.value("concern").toString(), concern);
        }
    }
    // Without this, a row whose objectName matches no result would pass with its anchor never
    // compared.
    QVERIFY(found);
    QVERIFY(!root.contains("dive"));
}

// The section's results as its window shows them, with the unrounded figures behind them.
void TestComputedPlan::sectionAsTheWindowShowsIt()
{
    // 60 min at 11.6 l/min: more than the usable gas of 4 l at 200 bar.
    const Plan plan = startPlan(Calculator::Active);
    // Repeats the section's path by hand: the model gives the dosage, the cylinder and the
    // dosage's O2 fraction give the usable gas, and both with the dive time give the view (texts
    // and colours) and the figures (unrounded numbers).
    const auto computed = core::computePlan(core::activeDescription(), plan);
    const core::SupplySource source = core::supplySource(computed.model);
    const auto usable = core::usableGas(computed.supply.cylinder(), source.dosage.oxygenFraction);
    const core::SupplyView view = core::supplyView(usable, source, computed.supply.diveTime);
    const core::SupplyFigures figures = core::supplyFigures(usable, source, computed.supply.diveTime);
    // The start plan must yield these figures, because their value() is read below.
    QVERIFY(usable.available() && figures.minutes.available() && figures.needed.available());

    const auto json = shell::computedPlanJson(plan);
    QVERIFY2(std::holds_alternative<QByteArray>(json), qPrintable(problemOf(json)));
    const QJsonObject section =
        QJsonDocument::fromJson(std::get<QByteArray>(json)).object().value("section").toObject();
    const QJsonArray results = section.value("results").toArray();
    QCOMPARE(results.size(), 5);
    // Usable, minutes, needed, CNS, OTU: the order of supplyResultRows(), which the JSON's
    // objectNames are checked against. The values below follow it too.
    const core::SupplyResultView* views[] = {&view.usable, &view.minutes, &view.needed, &view.cns, &view.otu};
    // storeDouble turns the engine's figure into the double that is written, so the comparison to
    // the bit has to go through it as well.
    const double values[] = {core::storeDouble(usable.value().real), core::storeDouble(figures.minutes.value()),
                             core::storeDouble(figures.needed.value()), core::storeDouble(figures.cns.value()),
                             core::storeDouble(figures.otu.value())};
    for (int i = 0; i < 5; ++i) {
        const QJsonObject result = results.at(i).toObject();
        QCOMPARE(result.value("objectName").toString(), QString::fromLatin1(core::supplyResultRows()[i].objectName));
        QCOMPARE(result.value("text").toString(), views[i]->text);
        QCOMPARE(result.value("red").toBool(), views[i]->red);
        QCOMPARE(result.value("description").toString(), views[i]->description);
        QVERIFY(sameBits(result.value("value").toDouble(), values[i]));
    }
    // Index 2 is the need. 60 min at 11.6 l/min is 696 l, while 4 l at 200 bar is about 800 l
    // before the reserve is held back.
    QVERIFY(results.at(2).toObject().value("red").toBool()); // the need exceeds the usable gas
    QCOMPARE(section.value("warnings").toArray().size(), view.warnings.size());
    QVERIFY(section.value("warnings").toArray().at(0).toString().startsWith(QStringLiteral("WARNUNG: Bedarf ")));
    QVERIFY(sameBits(section.value("idealUsable").toDouble(), core::storeDouble(usable.value().ideal)));

    // A figure that cannot be computed has no number, and says why.
    const auto none = shell::computedPlanJson(with(plan, "reservePressure", 200));
    // A reserve of 200 bar is not below the fill pressure, so no gas is usable. The result keeps
    // its place at index 0 and the plan as a whole is still computed.
    const QJsonObject usableResult = QJsonDocument::fromJson(std::get<QByteArray>(none))
                                         .object()
                                         .value("section")
                                         .toObject()
                                         .value("results")
                                         .toArray()
                                         .at(0)
                                         .toObject();
    // isNull() is false for a missing key, so "value" must be present and hold null.
    QVERIFY(usableResult.value("value").isNull());
    QCOMPARE(usableResult.value("reason").toString(), QStringLiteral("reserveNotBelowFill"));
    QCOMPARE(usableResult.value("number").toBool(), false);
}

void TestComputedPlan::diveAsTheEngineComputesIt_data()
{
    QTest::addColumn<Plan>("plan");
    QTest::addColumn<bool>("stops");   // the ascent has decompression stops
    QTest::addColumn<bool>("noLimit"); // the first segment has no no-stop limit (null)
    // A dive of two segments that also sets its own dosage, gfLow and last stop, so that values
    // other than the defaults reach the engine.
    core::PlanDive own = diveOf({{30, 20, 0.5, 2}, {18, 15.5, 0.4, 1.6}});
    own.dosage = core::PlanDosage{9.5, 40};
    own.gfLow = 40;
    own.lastStop = 6;
    // clang-format off
    QTest::newRow("passive, with stops") << withDive(startPlan(Calculator::Passive), diveOf({{40, 25, 0.5, 2.5}, {21, 10, 0.5, 2.5}}))
        << true << false;
    // No dosage in the dive: divePlanOf has to take it from the computed calculator.
    QTest::newRow("active, the calculator's dosage") << withDive(startPlan(Calculator::Active), diveOf({{25, 30, 0.3, 2}}))
        << true << false;
    QTest::newRow("active, the diver's own dosage") << withDive(startPlan(Calculator::Active), own) << true << false;
    // 4 m is shallow enough that the engine gives no no-stop limit, the case that must come out as
    // null.
    QTest::newRow("passive, shallow: no limit") << withDive(startPlan(Calculator::Passive), diveOf({{4, 30, 0.5, 1}}))
        << false << true;
    // clang-format on
}

// The dive part holds the engine's figures for the plan's dive, to the bit, and null where the
// engine has none.
void TestComputedPlan::diveAsTheEngineComputesIt()
{
    QFETCH(Plan, plan);
    QFETCH(bool, stops);
    QFETCH(bool, noLimit);
    // Builds the engine's input as a direct caller would. Both branches give the same DivePlan
    // type; only the computed plan they start from differs. Each row has a dive, so plan.dive may
    // be dereferenced.
    const core::DivePlan divePlan =
        plan.calculator == Calculator::Passive
            ? core::divePlanOf(core::computePlan(core::passiveDescription(), plan), *plan.dive)
            : core::divePlanOf(core::computePlan(core::activeDescription(), plan), *plan.dive);
    const auto computed = core::computeDive(divePlan);
    QVERIFY(std::holds_alternative<core::DiveResult>(computed));
    const core::DiveResult& dive = std::get<core::DiveResult>(computed);
    const auto json = shell::computedPlanJson(plan);
    QVERIFY2(std::holds_alternative<QByteArray>(json), qPrintable(problemOf(json)));
    const QJsonObject out = QJsonDocument::fromJson(std::get<QByteArray>(json)).object().value("dive").toObject();
    // toObject() on a missing "dive" gives an empty object, which is caught here.
    QVERIFY(!out.isEmpty());

    const auto same = [](const QJsonValue& value, double expected) {
        return value.isDouble() && sameBits(value.toDouble(), expected);
    };
    QVERIFY(same(out.value("runtime"), dive.runtime));
    QVERIFY(same(out.value("timeToSurface"), dive.timeToSurface));
    QVERIFY(same(out.value("otu"), dive.otu));
    const QJsonArray phases = out.value("phases").toArray();
    QCOMPARE(phases.size(), qsizetype(dive.phases.size()));
    for (std::size_t i = 0; i < dive.phases.size(); ++i) {
        const QJsonObject phase = phases.at(qsizetype(i)).toObject();
        const core::DivePhase& p = dive.phases[i];
        // One check for the whole phase, so a failure names the phase by its index but not the
        // field.
        QVERIFY2(same(phase.value("depthFrom"), p.depthFrom) && same(phase.value("depthTo"), p.depthTo)
                     && same(phase.value("minutes"), p.minutes) && same(phase.value("runtimeEnd"), p.runtimeEnd)
                     && same(phase.value("loopO2Lowest"), p.loopO2Lowest)
                     && same(phase.value("loopO2Highest"), p.loopO2Highest)
                     && same(phase.value("po2Lowest"), p.po2Lowest) && same(phase.value("po2Highest"), p.po2Highest)
                     && same(phase.value("ceiling"), p.ceiling) && phase.value("hypoxic").toBool() == p.hypoxic,
                 qPrintable(QStringLiteral("phase %1").arg(i)));
        // A negative segment marks a phase that belongs to none of the plan's segments; the JSON
        // says null and not the negative number.
        QCOMPARE(phase.value("segment").isNull(), p.segment < 0);
    }
    QCOMPARE(phases.at(0).toObject().value("kind").toString(), QStringLiteral("descent"));
    const QJsonArray stopList = out.value("stops").toArray();
    QCOMPARE(stopList.size(), qsizetype(dive.stops.size()));
    // Holds the row to its purpose: if the engine stopped giving stops for it, the loop below
    // would compare nothing and still pass.
    QCOMPARE(!dive.stops.empty(), stops);
    for (std::size_t i = 0; i < dive.stops.size(); ++i) {
        QVERIFY(same(stopList.at(qsizetype(i)).toObject().value("depth"), dive.stops[i].depth));
        QVERIFY(same(stopList.at(qsizetype(i)).toObject().value("minutes"), dive.stops[i].minutes));
    }
    const QJsonArray noStop = out.value("noStopMinutes").toArray();
    QCOMPARE(noStop.size(), qsizetype(dive.noStopMinutes.size()));
    // One entry for each figure of the engine, in order; a segment without a limit keeps its place
    // as null and is not left out.
    for (std::size_t i = 0; i < dive.noStopMinutes.size(); ++i)
        QVERIFY(dive.noStopMinutes[i] ? same(noStop.at(qsizetype(i)), *dive.noStopMinutes[i])
                                      : noStop.at(qsizetype(i)).isNull());
    QCOMPARE(noStop.at(0).isNull(), noLimit);
    // The CNS figure may be missing even when the dive computes. Then the key holds null and
    // cnsReason says why.
    if (dive.cns.available())
        QVERIFY(same(out.value("cns"), core::storeDouble(dive.cns.value())));
    else
        QVERIFY(out.value("cns").isNull() && out.value("cnsReason").isString());
    QVERIFY(same(out.value("dosageGas").toObject().value("used"), dive.dosageGasUsed));
    QVERIFY(same(out.value("lowestPo2").toObject().value("po2"), dive.lowestPo2.po2));
    QVERIFY(same(out.value("highestPo2").toObject().value("depth"), dive.highestPo2.depth));
    const QJsonObject bailout = out.value("bailout").toObject();
    QVERIFY(same(bailout.value("fromSegment"), dive.bailout.fromSegment));
    QVERIFY(same(bailout.value("gasNeeded"), dive.bailout.gasNeeded));
    QVERIFY(same(bailout.value("minutes"), dive.bailout.minutes));
    // For the bailout's stops and phases only the number of entries is compared, not their
    // contents.
    QCOMPARE(bailout.value("stops").toArray().size(), qsizetype(dive.bailout.stops.size()));
    QCOMPARE(bailout.value("phases").toArray().size(), qsizetype(dive.bailout.phases.size()));
    QVERIFY(same(bailout.value("po2AtSurface"), dive.bailout.po2AtSurface));
    const QJsonArray warnings = out.value("warnings").toArray();
    QCOMPARE(warnings.size(), qsizetype(dive.warnings.size()));
    for (std::size_t i = 0; i < dive.warnings.size(); ++i) {
        const QJsonObject warning = warnings.at(qsizetype(i)).toObject();
        // The kind is a word of the JSON's own, so it only has to be there; the numbers of the
        // warning are compared exactly.
        QVERIFY(!warning.value("kind").toString().isEmpty());
        QVERIFY(same(warning.value("po2"), dive.warnings[i].po2) && same(warning.value("value"), dive.warnings[i].value)
                && same(warning.value("limit"), dive.warnings[i].limit));
    }
}

// The sentences are compared word for word, so a change to a message in core or shell has to be
// made here too.
void TestComputedPlan::refusals_data()
{
    QTest::addColumn<Plan>("plan");
    QTest::addColumn<QString>("problem");
    // clang-format off
    QTest::newRow("bounds crossed") << withSlider(startPlan(Calculator::Passive), "maxDepth", {30, 61, 60})
        << "Die Grenzen von „maxDepth“ sind vertauscht: min 61 ist größer als max 60.";
    // The position 1 lies within its bounds of 1 to 30, so the bounds check passes and the refusal
    // comes from the calculation itself.
    QTest::newRow("K of 1: a division by zero") << withSlider(startPlan(Calculator::Passive), "k", {1, 1, 30})
        << "Mit diesen Eingaben lässt sich nicht rechnen: Gleitkommadivision durch Null.";
    // Without a dive the same sliders compute and show -1,0. With one, the missing dosage refuses
    // the plan as a whole, not just its dive part.
    QTest::newRow("a dive on an active calculator without a solution")
        << withDive(withSlider(startPlan(Calculator::Active), "maxPo2", {10, 10, 16}), diveOf({{20, 30, 0.5, 2}}))
        << "Der Tauchgang lässt sich nicht berechnen: Mit dieser Dosierung lässt sich kein Tauchgang planen: gebraucht "
           "wird ein Dosiergasstrom über 0 l/min eines Gases mit 0 bis 100 % O2.";
    // A dosage gas of 5 %: the loop holds no real O2 fraction at 10 m.
    QTest::newRow("a segment without a real loop gas")
        << withDive(with(startPlan(Calculator::Passive), "dosageGasO2", 5), diveOf({{10, 30, 0.5, 2}}))
        << "Der Tauchgang lässt sich nicht berechnen: In Segment 1 (10 m) hat der Kreislauf keinen realen O2-Anteil; "
           "so lässt sich der Tauchgang nicht planen.";
    // Messages count segments from 1: dive.segments[1] is the first one, index 0 of the vector.
    QTest::newRow("a dive out of range") << withDive(startPlan(Calculator::Passive), diveOf({{20, -1, 0.5, 2}}))
        << "„dive.segments[1].minutes“ = -1 darf nicht negativ sein.";
    // clang-format on
}

void TestComputedPlan::refusals()
{
    QFETCH(Plan, plan);
    QFETCH(QString, problem);
    const auto json = shell::computedPlanJson(plan);
    // Stops the row if the plan computed after all; std::get below would throw.
    QVERIFY(std::holds_alternative<QString>(json));
    QCOMPARE(std::get<QString>(json), problem);
}

void TestComputedPlan::planFiles_data()
{
    QTest::addColumn<QByteArray>("bytes"); // empty: no file
    QTest::addColumn<QString>("problem");  // empty: computes
    const QByteArray passive = shell::planFileBytes(startPlan(Calculator::Passive));
    // clang-format off
    QTest::newRow("a plan") << passive << "";
    // Only the six sliders, with no numbers and no supply section: a file of this version must
    // still compute without them.
    QTest::newRow("version 1") << QByteArray(R"({"format": "mixolant-plan", "version": 1, "calculator": "active", "inputs": {
        "minDepth": {"value": 0, "min": 0, "max": 10}, "maxDepth": {"value": 40, "min": 10, "max": 60},
        "minO2Consumption": {"value": 0.3, "min": 0.2, "max": 0.8}, "maxO2Consumption": {"value": 2, "min": 0.8, "max": 3},
        "minPo2": {"value": 0.2, "min": 0.2, "max": 0.4}, "maxPo2": {"value": 1.6, "min": 1, "max": 1.6}}})") << "";
    QTest::newRow("no file") << QByteArray() << "Die Datei gibt es nicht (mehr).";
    // No JSON value starts with a capital T, so the error is at the very first byte, which the
    // message counts as 1.
    QTest::newRow("not JSON") << QByteArray("Tmax 30 m") << "Die Datei ist kein gültiges JSON (Fehler bei Byte 1).";
    // Adds an empty dive behind the last inner object, on a copy because replace() works in place.
    // It relies on planFileBytes indenting by two blanks; with another layout nothing would be
    // replaced, the plan would compute and the row would fail.
    QTest::newRow("a dive without its keys") << QByteArray(passive).replace("\n  }\n}", "\n  },\n  \"dive\": {}\n}")
        << "Der Schlüssel „dive.segments“ fehlt.";
    // clang-format on
}

// A file read and computed: the JSON, or one line naming the file and the problem.
void TestComputedPlan::planFiles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, problem);
    // A new folder for each row, removed with its contents when the slot returns, so the row
    // without a file cannot find one left by another.
    QTemporaryDir folder;
    const QString path = folder.filePath("plan.mixolant");
    // Empty bytes leave the path without a file; an empty file is not what that row tests.
    if (!bytes.isEmpty()) {
        QFile file(path);
        // The file is closed, and so flushed, at the end of this block, before it is read back
        // below.
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
    }
    const auto json = shell::computedPlanFileJson(path);
    if (problem.isEmpty()) {
        QVERIFY2(std::holds_alternative<QByteArray>(json), qPrintable(problemOf(json)));
        QVERIFY(QJsonDocument::fromJson(std::get<QByteArray>(json)).isObject());
        return;
    }
    QVERIFY(std::holds_alternative<QString>(json));
    // Both parts go into one arg() call, so a percent sign with a digit in the path is not taken
    // for a placeholder.
    QCOMPARE(std::get<QString>(json), QStringLiteral("Der Plan „%1“ lässt sich nicht berechnen: %2")
                                          .arg(QFileInfo(path).absoluteFilePath(), problem));
}

// A core application is enough, since no window is made: what a window would show comes from core.
// The .moc below is needed because the Q_OBJECT class is declared in a .cpp.
QTEST_GUILESS_MAIN(TestComputedPlan)
#include "tst_computedplan.moc"
