/*
 * Computes a plan without a window and writes its results as JSON. printComputedPlan() sets the
 * decimal separator and hands the path to computedPlanFileJson(), which reads the file and passes
 * the plan to computedPlanJson(). That one checks the plan, picks the model's description and lets
 * computed() gather calculator results, supply section and, if planned, the dive into a tree of
 * Json values, which is turned into text at the end. Each step returns either its result or a
 * sentence saying why there is none, so no partial JSON is given out.
 */
#include "shell/computedplan.h"

#include "core/diveengine.h"
#include "core/divetext.h"
#include "core/dosagesupply.h"
#include "core/errors.h"
#include "core/numbertext.h"
#include "core/plancompute.h"
#include "core/shownresults.h"
#include "core/supplysection.h"
#include "forms/dispatch.h"
#include "shell/planfileio.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <cmath>
#include <cstdio>
#include <utility>
#include <vector>

namespace shell {

namespace {

// Gives the free functions below a tr() with the translation context ComputedPlan.
class Texts {
    Q_DECLARE_TR_FUNCTIONS(ComputedPlan)
};

// A JSON value as it is written: a scalar's text, or an object's members, or a list's elements.
class Json {
public:
    static Json number(double value)
    {
        // The shortest text that reads back as the same double; JSON has no infinity or NaN.
        return raw(std::isfinite(value) ? core::shortestNumberText(value, QLatin1Char('.')) : QStringLiteral("null"));
    }
    // Rounds to double first, so the digits written are those of the stored double and not of the
    // wider type.
    static Json number(core::Extended value) { return number(core::storeDouble(value)); }
    // Picks one field of a figure made of several, such as the ideal volume of UsableGas; a figure
    // that is not available becomes null.
    template <class T>
    static Json number(const core::Figure<T>& figure, core::Extended T::*field)
    {
        return figure.available() ? number(figure.value().*field) : null();
    }
    static Json number(const core::Figure<core::Extended>& figure)
    {
        return figure.available() ? number(figure.value()) : null();
    }
    static Json boolean(bool value) { return raw(value ? QStringLiteral("true") : QStringLiteral("false")); }
    static Json null() { return raw(QStringLiteral("null")); }
    static Json text(const QString& value)
    {
        QString quoted = QStringLiteral("\"");
        for (const QChar c : value) {
            if (c == QLatin1Char('"') || c == QLatin1Char('\\'))
                quoted += QLatin1Char('\\') + c;
            else if (c == QLatin1Char('\n'))
                quoted += QStringLiteral("\\n");
            else if (c.unicode() < 0x20)
                quoted += QStringLiteral("\\u%1").arg(uint(c.unicode()), 4, 16, QLatin1Char('0'));
            else
                quoted += c;
        }
        return raw(quoted + QLatin1Char('"'));
    }
    static Json text(const char* value) { return text(QString::fromUtf8(value)); }
    static Json object() { return Json(Kind::Object); }
    static Json list() { return Json(Kind::List); }

    // Members are written in the order they were added, and a key added twice would appear twice.
    // The reference returned is to this object: a chain that starts from a temporary must be
    // copied into a Json or an argument within the same expression, not kept as a reference.
    Json& add(const char* key, Json value)
    {
        m_members.emplace_back(QString::fromLatin1(key), std::move(value));
        return *this;
    }
    // Meant for lists: the key stays empty because written() leaves keys out there.
    Json& append(Json value)
    {
        m_members.emplace_back(QString(), std::move(value));
        return *this;
    }

    // Indented by two blanks a level; an object or list of scalars that fits goes on one line.
    QString written(int indent = 0) const
    {
        if (m_kind == Kind::Scalar)
            return m_text;
        const QChar open = m_kind == Kind::Object ? QLatin1Char('{') : QLatin1Char('[');
        const QChar close = m_kind == Kind::Object ? QLatin1Char('}') : QLatin1Char(']');
        if (m_members.empty())
            return QString(open) + close;
        QStringList parts;
        // Stays true only while no element is itself an object or list; a single nested one, even
        // an empty one, spreads this level over several lines.
        bool scalars = true;
        for (const auto& [key, value] : m_members) {
            scalars = scalars && value.m_kind == Kind::Scalar;
            // The key goes through text() for its quotes and escapes. Children are written one
            // level deeper, which matters only if they break into lines themselves.
            parts << (m_kind == Kind::Object ? text(key).m_text + QStringLiteral(": ") : QString())
                         + value.written(indent + 1);
        }
        const QString line = QString(open) + parts.join(QStringLiteral(", ")) + close;
        // The indentation counts towards the limit: at level 2 it takes 4 blanks, so up to 96
        // characters with brackets still go on one line.
        if (scalars && indent * 2 + line.size() <= 100)
            return line;
        const QString inner(2 * (indent + 1), QLatin1Char(' '));
        // Elements stand one level deeper than the brackets. At level 1 they get 4 blanks and the
        // closing bracket 2; the opening one gets none, since it follows its key or the parent's
        // indentation.
        return QString(open) + QLatin1Char('\n') + inner + parts.join(QStringLiteral(",\n") + inner) + QLatin1Char('\n')
               + QString(2 * indent, QLatin1Char(' ')) + close;
    }

private:
    enum class Kind { Scalar, Object, List };
    explicit Json(Kind kind) : m_kind(kind) {}
    // The text goes out unchanged, so callers must pass a finished JSON scalar; text() does its
    // quoting before it comes here.
    static Json raw(QString text)
    {
        Json json(Kind::Scalar);
        json.m_text = std::move(text);
        return json;
    }

    // Decides which of the two fields below counts: m_text for a scalar, m_members for an object
    // or list.
    Kind m_kind;
    QString m_text;
    // The vector lets a Json hold further Json values; a direct member of its own type would not
    // compile.
    std::vector<std::pair<QString, Json>> m_members; // a list's with empty keys
};

// These names are part of the output: a program reading the JSON would no longer recognise a
// renamed one. The switch has no default, so the compiler can warn when a new enumerator has no
// name yet.
const char* concernName(core::Concern concern)
{
    switch (concern) {
    case core::Concern::None:
        return "none";
    case core::Concern::NoValue:
        return "noValue";
    case core::Concern::BelowHypoxiaLimit:
        return "belowHypoxiaLimit";
    case core::Concern::AboveToxicLimit:
        return "aboveToxicLimit";
    case core::Concern::NoSolution:
        return "noSolution";
    case core::Concern::FlowNotAboveZero:
        return "flowNotAboveZero";
    case core::Concern::NoDosage:
        return "noDosage";
    case core::Concern::NoPressure:
        return "noPressure";
    case core::Concern::NotARealGas:
        return "notARealGas";
    case core::Concern::NoSupply:
        return "noSupply";
    case core::Concern::DeeperThanMaxDepth:
        return "deeperThanMaxDepth";
    }
    // Reached only by a value outside the cases above.
    return "none";
}

// Tells why a number is null. The names are output format too, and a new reason needs its own
// case, or it would be reported as outsideRange.
const char* reasonName(core::Unavailable reason)
{
    switch (reason) {
    case core::Unavailable::NoRealDosage:
        return "noRealDosage";
    case core::Unavailable::ZeroFlow:
        return "zeroFlow";
    case core::Unavailable::ReserveNotBelowFill:
        return "reserveNotBelowFill";
    case core::Unavailable::NoPo2:
        return "noPo2";
    case core::Unavailable::Po2AboveTable:
        return "po2AboveTable";
    case core::Unavailable::OutsideRange:
        return "outsideRange";
    case core::Unavailable::LoopNotSupplied:
        return "loopNotSupplied";
    }
    return "outsideRange";
}

// One result of a calculator: the control that shows it, the model's field behind it.
template <class Model, class Shown>
struct ResultRow {
    const char* objectName;
    const char* field; // the model's name for it, with its unit in the README
    double Model::*value;
    core::ShownResult Shown::*shown;
};

// The order of the rows is the order in the JSON. Each row pairs the model's number with the shown
// text of the same result, so both member pointers have to be changed together.
const ResultRow<core::PassiveScrModel, core::PassiveResultsShown> kPassiveResults[] = {
    {"Label18", "pio2min", &core::PassiveScrModel::pio2min, &core::PassiveResultsShown::pio2AtMinDepth},
    {"Label21", "pio2max", &core::PassiveScrModel::pio2max, &core::PassiveResultsShown::pio2AtMaxDepth},
    {"Label39", "fio2min", &core::PassiveScrModel::fio2min, &core::PassiveResultsShown::fio2AtMinDepth},
    {"Label42", "fio2max", &core::PassiveScrModel::fio2max, &core::PassiveResultsShown::fio2AtMaxDepth},
    {"Label33", "doseffmin", &core::PassiveScrModel::doseffmin, &core::PassiveResultsShown::dosageAtMinDepth},
    {"Label36", "doseffmax", &core::PassiveScrModel::doseffmax, &core::PassiveResultsShown::dosageAtMaxDepth},
};

// Object names repeat between the calculators: Label18 is eadmin here but pio2min in the passive
// table. A reader of the JSON needs the "calculator" member to tell them apart.
const ResultRow<core::ActiveScrModel, core::ActiveResultsShown> kActiveResults[] = {
    {"Edit13", "dosierung", &core::ActiveScrModel::dosierung, &core::ActiveResultsShown::dosageFlow},
    {"Edit14", "fo2dosi", &core::ActiveScrModel::fo2dosi, &core::ActiveResultsShown::dosageGasO2},
    {"Label18", "eadmin", &core::ActiveScrModel::eadmin, &core::ActiveResultsShown::eadAtMinConsumption},
    {"Label20", "eadmax", &core::ActiveScrModel::eadmax, &core::ActiveResultsShown::eadAtMaxConsumption},
};

// Model, Shown and the row count are deduced from the table, so a new row needs no change here.
// Each entry carries both the text as shown and the model's own number, which is null if it is not
// finite.
template <class Model, class Shown, std::size_t n>
Json calculatorResults(const Model& model, const ResultRow<Model, Shown> (&rows)[n])
{
    const Shown shown = core::showResults(model);
    Json results = Json::list();
    for (const auto& row : rows) {
        const core::ShownResult& result = shown.*row.shown;
        results.append(Json::object()
                           .add("objectName", Json::text(row.objectName))
                           .add("text", Json::text(result.text))
                           .add("red", Json::boolean(result.red))
                           .add("concern", Json::text(concernName(result.concern)))
                           .add("field", Json::text(row.field))
                           .add("value", Json::number(model.*row.value)));
    }
    return results;
}

Json sectionResults(const core::SupplyInputs& inputs, const core::SupplySource& source)
{
    // Worked out once and given to both calls below, so that the shown texts and the raw figures
    // start from the same cylinder gas.
    const core::Figure<core::UsableGas> cylinderGas = core::usableGas(inputs.cylinder(), source.dosage.oxygenFraction);
    const core::SupplyView view = core::supplyView(cylinderGas, source, inputs.diveTime);
    const core::SupplyFigures figures = core::supplyFigures(cylinderGas, source, inputs.diveTime);
    const core::Figure<core::UsableGas>& usable = figures.usable;
    // Keeps only the real volume, or the reason when there is none, so that this figure has the
    // same type as the other four in the array below.
    const core::Figure<core::Extended> usableReal =
        usable.available() ? core::Figure<core::Extended>(usable.value().real) : usable.reason();
    // Paired by position with core::supplyResultRows(): the order must be the same, and a sixth
    // row there needs a sixth entry here, or the loop would read past the end. The pointers refer
    // to locals of this function and are used only before it returns.
    const std::pair<const core::SupplyResultView*, const core::Figure<core::Extended>*> shown[] = {
        {&view.usable, &usableReal},
        {&view.minutes, &figures.minutes},
        {&view.needed, &figures.needed},
        {&view.cns, &figures.cns},
        {&view.otu, &figures.otu}};
    Json results = Json::list();
    for (std::size_t i = 0; i < core::supplyResultRows().size(); ++i) {
        const auto& [result, figure] = shown[i];
        Json entry = Json::object()
                         .add("objectName", Json::text(core::supplyResultRows()[i].objectName))
                         .add("text", Json::text(result->text))
                         .add("number", Json::boolean(result->number))
                         .add("red", Json::boolean(result->red))
                         .add("description", Json::text(result->description))
                         .add("value", Json::number(*figure));
        // Present only beside a null value, so its absence means that the figure was available.
        if (!figure->available())
            entry.add("reason", Json::text(reasonName(figure->reason())));
        results.append(std::move(entry));
    }
    Json warnings = Json::list();
    for (const QString& warning : view.warnings)
        warnings.append(Json::text(warning));
    // The ideal volume has no reason of its own: it comes from the same figure as the first
    // result, whose entry carries the reason.
    return Json::object()
        .add("results", std::move(results))
        .add("idealUsable", Json::number(usable, &core::UsableGas::ideal))
        .add("warnings", std::move(warnings));
}

// As with the concerns, the names are output format, and a new kind needs a case here, or it would
// be written as loopHypoxic.
const char* warningKindName(core::DiveWarningKind kind)
{
    switch (kind) {
    case core::DiveWarningKind::LoopHypoxic:
        return "loopHypoxic";
    case core::DiveWarningKind::LoopToxic:
        return "loopToxic";
    case core::DiveWarningKind::CnsHigh:
        return "cnsHigh";
    case core::DiveWarningKind::CnsAboveTable:
        return "cnsAboveTable";
    case core::DiveWarningKind::DosageGasShort:
        return "dosageGasShort";
    case core::DiveWarningKind::BailoutGasShort:
        return "bailoutGasShort";
    case core::DiveWarningKind::BailoutToxic:
        return "bailoutToxic";
    case core::DiveWarningKind::BailoutHypoxic:
        return "bailoutHypoxic";
    case core::DiveWarningKind::AboveCeiling:
        return "aboveCeiling";
    }
    return "loopHypoxic";
}

// An index (from 0), or null where there is none (-1).
Json index(int value) { return value >= 0 ? Json::number(double(value)) : Json::null(); }

// Neither filtered nor sorted, so a position in the JSON list is the position in the engine's
// list. The segment is null for a phase whose index is negative.
Json phases(const std::vector<core::DivePhase>& list)
{
    Json json = Json::list();
    for (const core::DivePhase& phase : list)
        json.append(Json::object()
                        .add("kind", Json::text(core::divePhaseKindKey(phase.kind)))
                        .add("segment", index(phase.segment))
                        .add("depthFrom", Json::number(phase.depthFrom))
                        .add("depthTo", Json::number(phase.depthTo))
                        .add("minutes", Json::number(phase.minutes))
                        .add("runtimeEnd", Json::number(phase.runtimeEnd))
                        .add("loopO2Lowest", Json::number(phase.loopO2Lowest))
                        .add("loopO2Highest", Json::number(phase.loopO2Highest))
                        .add("po2Lowest", Json::number(phase.po2Lowest))
                        .add("po2Highest", Json::number(phase.po2Highest))
                        .add("ceiling", Json::number(phase.ceiling))
                        .add("hypoxic", Json::boolean(phase.hypoxic)));
    return json;
}

Json stops(const std::vector<core::DiveStop>& list)
{
    Json json = Json::list();
    for (const core::DiveStop& stop : list)
        json.append(
            Json::object().add("depth", Json::number(stop.depth)).add("minutes", Json::number(double(stop.minutes))));
    return json;
}

Json where(const core::Po2Where& at)
{
    return Json::object()
        .add("po2", Json::number(at.po2))
        .add("depth", Json::number(at.depth))
        .add("runtime", Json::number(at.runtime))
        .add("phase", index(at.phase));
}

// A figure's number, and beside it why there is none.
Json& addFigure(Json& object, const char* key, const core::Figure<core::Extended>& figure)
{
    // The key is written even without a number. With the key "left" and no flow, the object gets
    // "left": null and "leftReason": "zeroFlow".
    object.add(key, Json::number(figure));
    if (!figure.available())
        object.add((QByteArray(key) + "Reason").constData(), Json::text(reasonName(figure.reason())));
    return object;
}

// Reduces the pair of volumes to the real one, as addFigure() takes a single number, and passes
// the reason on when there is none.
core::Figure<core::Extended> realGas(const core::Figure<core::UsableGas>& usable)
{
    return usable.available() ? core::Figure<core::Extended>(usable.value().real) : usable.reason();
}

Json diveJson(const core::DiveResult& dive)
{
    // Nulls are kept in the list instead of being skipped, so that each entry stays at the
    // position it has in the engine's list.
    Json noStop = Json::list();
    for (const std::optional<int>& minutes : dive.noStopMinutes)
        noStop.append(minutes ? Json::number(double(*minutes)) : Json::null());
    Json dosage = Json::object().add("used", Json::number(dive.dosageGasUsed));
    addFigure(dosage, "usable", realGas(dive.dosageGasUsable));
    addFigure(dosage, "left", dive.dosageGasLeft);
    const core::DiveBailoutResult& b = dive.bailout;
    // The bailout has phases and stops of its own, written by the same functions as those of the
    // dive, so both have the same shape.
    Json bailout = Json::object()
                       .add("fromSegment", index(b.fromSegment))
                       .add("phases", phases(b.phases))
                       .add("stops", stops(b.stops))
                       .add("minutes", Json::number(b.minutes))
                       .add("runtimeEnd", Json::number(b.runtimeEnd))
                       .add("gasNeeded", Json::number(b.gasNeeded));
    addFigure(bailout, "usable", realGas(b.usable));
    addFigure(bailout, "left", b.gasLeft);
    // Follows the two figures because add() appends: the order of the calls is the order in the
    // JSON.
    bailout.add("po2AtDepth", Json::number(b.po2AtDepth)).add("po2AtSurface", Json::number(b.po2AtSurface));
    Json warnings = Json::list();
    // Each warning gets the same members whatever its kind, so a reader need not expect different
    // shapes; a number that is not finite becomes null.
    for (const core::DiveWarning& warning : dive.warnings)
        warnings.append(Json::object()
                            .add("kind", Json::text(warningKindName(warning.kind)))
                            .add("phase", index(warning.phase))
                            .add("depth", Json::number(warning.depth))
                            .add("depthTo", Json::number(warning.depthTo))
                            .add("po2", Json::number(warning.po2))
                            .add("value", Json::number(warning.value))
                            .add("limit", Json::number(warning.limit)));
    Json json = Json::object()
                    .add("runtime", Json::number(dive.runtime))
                    .add("decoMinutes", Json::number(dive.decoMinutes))
                    .add("timeToSurface", Json::number(dive.timeToSurface))
                    .add("phases", phases(dive.phases))
                    .add("stops", stops(dive.stops))
                    .add("noStopMinutes", std::move(noStop));
    // Stands apart from the chain because cns may be unavailable and then needs its reason beside
    // it; the chain goes on afterwards.
    addFigure(json, "cns", dive.cns);
    // The parts built above are moved in and must not be used after this.
    json.add("otu", Json::number(dive.otu))
        .add("dosageGas", std::move(dosage))
        .add("lowestPo2", where(dive.lowestPo2))
        .add("highestPo2", where(dive.highestPo2))
        .add("bailout", std::move(bailout))
        .add("warnings", std::move(warnings));
    return json;
}

// Shared by both calculators, with the model type coming from the description. A refused dive
// refuses the whole plan: the calculator results already gathered are dropped and only the text is
// returned.
template <class Model>
std::variant<Json, QString> computed(const core::Description<Model>& description, const core::Plan& plan)
{
    const core::ComputedPlan<Model> computed = core::computePlan(description, plan);
    Json json = Json::object()
                    .add("format", Json::text("mixolant-computed-plan"))
                    .add("calculator", Json::text(QString::fromStdString(core::calculatorKey(plan.calculator))));
    // Has to be if constexpr: each table fits only its own model, so with a plain if the branch
    // not taken would fail to compile.
    if constexpr (std::is_same_v<Model, core::PassiveScrModel>)
        json.add("results", calculatorResults(computed.model, kPassiveResults));
    else
        json.add("results", calculatorResults(computed.model, kActiveResults));
    json.add("section", sectionResults(computed.supply, core::supplySource(computed.model)));
    // A plan without a dive gets no "dive" member at all, not a null one.
    if (plan.dive) {
        const core::DivePlan divePlan = core::divePlanOf(computed, *plan.dive);
        const auto dive = core::computeDive(divePlan);
        // The refusal is worded with the dive plan it refers to, so divePlan has to outlive the
        // call to computeDive().
        if (const auto* refusal = std::get_if<core::DiveRefusal>(&dive))
            return Texts::tr("Der Tauchgang lässt sich nicht berechnen: %1")
                .arg(core::diveRefusalText(*refusal, divePlan));
        json.add("dive", diveJson(std::get<core::DiveResult>(dive)));
    }
    return json;
}

} // namespace

// Gives the whole JSON text as UTF-8, or a sentence for the user. Problems of the plan itself are
// found first; inputs that pass this check but fail while computing arrive as core::Error and
// become text too. Other exceptions go on to the caller.
std::variant<QByteArray, QString> computedPlanJson(const core::Plan& plan)
{
    const QString problem = planProblemText(plan);
    if (!problem.isEmpty())
        return problem;
    try {
        // Both calls return the same variant type, which is what allows the two models to share
        // one conditional expression.
        const auto json = plan.calculator == core::Calculator::Passive ? computed(core::passiveDescription(), plan)
                                                                       : computed(core::activeDescription(), plan);
        if (const QString* problem = std::get_if<QString>(&json))
            return *problem;
        return (std::get<Json>(json).written() + QLatin1Char('\n')).toUtf8();
    } catch (const core::Error& error) {
        // As the error box words it, a sentence, but on one line for a terminal.
        QString message = forms::boxMessage(error);
        // Compares character codes: a letter or digit lies above the full stop, so a message
        // ending in "Null" gets one added, while one that already ends in a full stop or in an
        // exclamation mark is left alone.
        if (!message.isEmpty() && message.back() > QLatin1Char('.'))
            message += QLatin1Char('.');
        return Texts::tr("Mit diesen Eingaben lässt sich nicht rechnen: %1").arg(message);
    }
}

std::variant<QByteArray, QString> computedPlanFileJson(const QString& path)
{
    // Puts the file's full path before any problem, whether from reading or from computing. Both
    // strings go into one arg() call, so a "%2" within the path is not taken for a placeholder.
    const auto fail = [&](const QString& problem) {
        return Texts::tr("Der Plan „%1“ lässt sich nicht berechnen: %2")
            .arg(QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()), problem);
    };
    const auto read = readPlanFile(path);
    if (const QString* problem = std::get_if<QString>(&read))
        return fail(*problem);
    auto json = computedPlanJson(std::get<core::Plan>(read));
    if (const QString* problem = std::get_if<QString>(&json))
        return fail(*problem);
    return json;
}

// Returns the exit status: 0 when the JSON has been written completely, otherwise 1. Problems go
// to stderr, so stdout never gets an error text mixed into the JSON.
int printComputedPlan(const QString& path)
{
    // The texts as the window would show them, with the separator of the user's regional settings.
    core::setDecimalSeparator(core::systemDecimalSeparator());
    // Has to follow the line above, since the shown texts are formatted during the computation.
    // The JSON numbers are not affected: Json::number() asks for a point itself.
    const auto json = computedPlanFileJson(path);
    if (const QString* problem = std::get_if<QString>(&json)) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(QCoreApplication::applicationName()),
                     problem->toUtf8().constData());
        return 1;
    }
    const QByteArray& text = std::get<QByteArray>(json);
    // fwrite() may only fill the buffer, so a full disk or closed pipe can show up as late as the
    // flush. Success therefore needs both the full byte count and a flush without error.
    return std::fwrite(text.constData(), 1, std::size_t(text.size()), stdout) == std::size_t(text.size())
                   && std::fflush(stdout) == 0
               ? 0
               : 1;
}

} // namespace shell
