#pragma once

#include "core/planfile.h"

#include <QByteArray>
#include <QString>

#include <variant>

// mixolant --compute: what a plan computes to, without any window, as JSON for a script to read.
// Every result as the window shows it (its text with the user's decimal separator, red, its concern)
// beside the number behind it, the dosage-gas section's results, and the plan's dive. Numbers are
// JSON numbers in the shortest text that reads back as the same double (null where there is none).
namespace shell {

// The JSON of a plan that core::readPlan accepted, or why its inputs (or its dive) do not compute.
std::variant<QByteArray, QString> computedPlanJson(const core::Plan& plan);

// The plan file at path read and computed: the JSON, or the German text of the first problem (the
// file, the plan, or its computation), one line naming the file.
std::variant<QByteArray, QString> computedPlanFileJson(const QString& path);

// What --compute does: the JSON on standard output and 0, or the problem on standard error and 1.
// The texts take the decimal separator of the user's regional settings, as the window's do.
int printComputedPlan(const QString& path);

} // namespace shell
