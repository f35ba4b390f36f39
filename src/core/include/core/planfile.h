#pragma once

#include "core/calculators.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <QStringList>

#include <variant>

// A plan file (.mixolant): one calculator's inputs with the bounds of their sliders, written as
// small versioned JSON. Numbers are JSON numbers with a decimal point, so a plan reads the same
// under every regional setting. Reading is a pure function from bytes to a checked plan or a
// German text that says what is wrong; nothing here touches a window.
namespace core {

// One slider input in slider steps: its value and the slider's bounds.
struct SliderInput {
    qint32 value = 0;
    qint32 min = 0;
    qint32 max = 0;
};
bool operator==(const SliderInput& a, const SliderInput& b);

struct Plan {
    Calculator calculator = Calculator::Passive;
    QMap<QString, SliderInput> sliders; // by key, exactly the calculator's slider keys
    // The list inputs by key, any finite number: passive bar and %, and in both calculators the
    // dosage-gas section's l, bar, bar, °C and min.
    QMap<QString, double> numbers;
};
bool operator==(const Plan& a, const Plan& b);

// The keys of a calculator's inputs, in the order the file and the plan sheet list them (from the
// calculator's description, its lists followed by the dosage-gas section's, supplyInputRows()), with
// the steps the file writes them in.
struct PlanKeys {
    QList<QPair<QString, Steps>> sliders;
    QStringList numbers;
};
const PlanKeys& planKeys(Calculator calculator);

QString calculatorKey(Calculator calculator); // "passive" or "active"

// Version 2 added the dosage-gas section; version 1 plans are read with it at its start values.
constexpr int kPlanVersion = 2;
// A plan is well under 1 KiB; anything larger than this is not read at all.
constexpr qsizetype kMaxPlanBytes = 64 * 1024;
inline constexpr char kPlanSuffix[] = "mixolant";

// The plan in the bytes, or the text of the first problem found: size, JSON syntax, format and
// version (1 or 2), a key missing, unknown or repeated, a value that is no JSON number or not a whole number of
// its slider's steps, bounds crossed, a value outside its bounds.
std::variant<Plan, QString> readPlan(const QByteArray& bytes);

// As readPlan, into target: returns an empty text and sets target, or returns the problem and
// leaves target exactly as it was.
QString readPlanInto(const QByteArray& bytes, Plan& target);

// What is wrong with a plan, or an empty text: the checks readPlan makes after parsing.
QString planProblem(const Plan& plan);

// The file's text (UTF-8 JSON, version 2, keys in the order of planKeys). The plan must have no problem;
// reading the text gives the same plan back.
QByteArray writePlan(const Plan& plan);

// A list input's number as the user would type it: the shortest text that reads back as the
// same double, with the given decimal separator and no group separators.
QString shortestNumberText(double value, QChar separator);

} // namespace core
