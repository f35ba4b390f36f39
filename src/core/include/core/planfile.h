#pragma once

#include "core/calculators.h"
#include "core/diveplan.h"
#include "core/plandive.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

// A plan file (.mixolant): one calculator's inputs with the bounds of their sliders, written as
// small versioned JSON. Numbers are JSON numbers with a decimal point, so a plan reads the same
// under every regional setting. Reading is a pure function from bytes to a checked plan or a
// text that says what is wrong (German, translated through core::translate in the context
// "PlanFile"; UTF-8); nothing here touches a window, and nothing here needs Qt.
namespace core {

// One slider input in slider steps: its value and the slider's bounds.
struct SliderInput {
    std::int32_t value = 0;
    std::int32_t min = 0;
    std::int32_t max = 0;
};
bool operator==(const SliderInput& a, const SliderInput& b);

struct Plan {
    Calculator calculator = Calculator::Passive;
    std::map<std::string, SliderInput> sliders; // by key, exactly the calculator's slider keys
    // The list inputs by key, any finite number: passive bar and %, and in both calculators the
    // dosage-gas section's l, bar, bar, °C and min.
    std::map<std::string, double> numbers;
    std::optional<PlanDive> dive; // version 3: a dive planned with these inputs
};
bool operator==(const Plan& a, const Plan& b);

// The keys of a calculator's inputs, in the order the file and the plan sheet list them (from the
// calculator's description, its lists followed by the dosage-gas section's, supplyInputRows()), with
// the steps the file writes them in.
struct PlanKeys {
    std::vector<std::pair<std::string, Steps>> sliders;
    std::vector<std::string> numbers;
};
const PlanKeys& planKeys(Calculator calculator);

std::string calculatorKey(Calculator calculator); // "passive" or "active"

// The version written. Older versions are read through a chain of migrations, each turning a file
// of one version into the next before the keys are checked: 1 -> 2 adds the dosage-gas section at
// its start values, 2 -> 3 (the optional "dive") adds nothing.
constexpr int kPlanVersion = 3;
// A plan is well under 1 KiB; anything larger than this is not read at all.
constexpr std::size_t kMaxPlanBytes = 64 * 1024;
inline constexpr char kPlanSuffix[] = "mixolant";

// The plan in the bytes (of any size and content), or the text of the first problem found: size, JSON
// syntax (strict JSON, RFC 8259; the byte named counts from 1, 0 for an empty file), format and
// version (1 to kPlanVersion), a key missing, unknown or repeated, a value that is no JSON number or
// not a whole number of its slider's steps, bounds crossed, a value outside its bounds, a dive
// outside what it may hold.
std::variant<Plan, std::string> readPlan(std::string_view bytes);

// As readPlan, into target: returns an empty text and sets target, or returns the problem and
// leaves target exactly as it was.
std::string readPlanInto(std::string_view bytes, Plan& target);

// What is wrong with a plan, or an empty text: the checks readPlan makes after parsing.
std::string planProblem(const Plan& plan);

// What is wrong with a dive of a plan of the calculator, or an empty text: every number within what
// the engine computes (planProblem checks it too).
std::string diveProblem(const PlanDive& dive, Calculator calculator);

// The file's text (UTF-8 JSON, version kPlanVersion, keys in the order of planKeys, then the dive if
// there is one). The plan must have no problem;
// reading the text gives the same plan back.
std::string writePlan(const Plan& plan);

} // namespace core
