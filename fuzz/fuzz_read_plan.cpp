// The plan reader: never crashes or hangs; a rejected input leaves the plan it would have set
// exactly as it was and says why in a short, one-line text; an accepted plan holds what a plan
// must hold, was written with each key once, and reads back unchanged from the text the writer
// makes of it.
#include "core/planfile.h"
#include "core/supplysection.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>

#include <cstdio>
#include <cstdlib>

namespace {

// A plan that no file in the corpus holds, so that a partial write into it would show.
core::Plan sentinel()
{
    core::Plan plan;
    plan.calculator = core::Calculator::Active;
    plan.sliders["sentinel"] = {7, -7, 77};
    plan.numbers["sentinel"] = 0.125;
    return plan;
}

// How many keys a JSON text holds, counted the slow and simple way: in valid JSON every colon
// outside a string ends a key.
int keysWritten(const QByteArray& json)
{
    int keys = 0;
    bool inString = false;
    for (qsizetype i = 0; i < json.size(); ++i) {
        if (inString && json[i] == '\\')
            ++i;
        else if (json[i] == '"')
            inString = !inString;
        else if (!inString && json[i] == ':')
            ++keys;
    }
    return keys;
}

// The keys of a dive: dive itself, its seven keys, four per segment, flow and gas where it has
// them, and the bailout's five.
int keysOfADive(const core::PlanDive& dive)
{
    return 1 + 7 + int(dive.segments.size()) * 4 + (dive.dosage ? 2 : 0) + 5;
}

// The keys of a plan: format, version, calculator, inputs, each input, and value, min and max of each
// slider, and those of its dive. A version 1 file has no dosage-gas section: the reader gives it the
// section's start values.
int keysOfAPlan(const core::Plan& plan, const QByteArray& bytes)
{
    const int written =
        4 + int(plan.numbers.size() + plan.sliders.size() * 4) + (plan.dive ? keysOfADive(*plan.dive) : 0);
    const bool firstVersion = QJsonDocument::fromJson(bytes).object().value(QStringLiteral("version")).toInt() == 1;
    return firstVersion ? written - int(core::supplyInputRows().size()) : written;
}

// Whether an accepted plan holds the numbers Qt's own JSON reader (the slow and independent reference
// here) finds in the file: a whole number of steps is the file's number (a tenth's n / 10), every
// list the file's number; a version 1 file's dosage-gas section is the reader's own.
bool sameAsQtReads(const core::Plan& plan, const QByteArray& bytes)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return false;
    const QJsonObject inputs = document.object().value(QStringLiteral("inputs")).toObject();
    for (const auto& [key, steps] : core::planKeys(plan.calculator).sliders) {
        const QJsonObject slider = inputs.value(QString::fromStdString(key)).toObject();
        const core::SliderInput& input = plan.sliders.at(key);
        const core::Steps unit = steps;
        const auto inFile = [&](std::int32_t steps) {
            return unit == core::Steps::Whole ? double(steps) : steps / 10.0;
        };
        if (slider.value(QStringLiteral("value")).toDouble() != inFile(input.value)
            || slider.value(QStringLiteral("min")).toDouble() != inFile(input.min)
            || slider.value(QStringLiteral("max")).toDouble() != inFile(input.max))
            return false;
    }
    for (const auto& [key, number] : plan.numbers) {
        const QJsonValue value = inputs.value(QString::fromStdString(key));
        if (!value.isUndefined() && value.toDouble() != number)
            return false;
    }
    return true;
}

[[noreturn]] void fail(const char* what, const QByteArray& bytes)
{
    std::fprintf(stderr, "%s\n--- input (%d bytes) ---\n%s\n", what, int(bytes.size()), bytes.left(2000).constData());
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    core::Plan target = sentinel();
    const QString problem =
        QString::fromStdString(core::readPlanInto(std::string_view(reinterpret_cast<const char*>(data), size), target));
    if (!problem.isEmpty()) {
        if (!(target == sentinel()))
            fail("a rejected input changed the plan", bytes);
        if (problem.size() > 300 || problem.contains(QLatin1Char('\n')))
            fail(qPrintable(QStringLiteral("the error text is not one short line: ") + problem), bytes);
        return 0;
    }
    if (!core::planProblem(target).empty())
        fail(("an accepted plan has a problem: " + core::planProblem(target)).c_str(), bytes);
    if (!sameAsQtReads(target, bytes))
        fail("an accepted plan holds other numbers than Qt's JSON reader finds in it", bytes);
    if (keysWritten(bytes) != keysOfAPlan(target, bytes))
        fail("an accepted plan repeats a key", bytes);
    core::Plan again = sentinel();
    const std::string written = core::writePlan(target);
    if (!core::readPlanInto(written, again).empty() || !(again == target))
        fail(("the written plan reads back differently:\n" + written).c_str(), bytes);
    return 0;
}
