// Plan files on the web page: a .mixolant file read through the core's reader and set into a
// calculator's state, and the state written as the core writes a plan, with the desktop's checks
// and messages (its error boxes' texts, from the same translations). The page hands over the
// file's bytes and a calculator's state (core.CalculatorState of bindings.cpp) and shows what
// comes back; it decides nothing itself.
#include "calculatorbindings.h"
#include "divebindings.h"

#include "core/calculatorstate.h"
#include "core/planfile.h"
#include "core/texts.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <variant>

using emscripten::val;

namespace {

// new core.PlanFiles(): opens plans into the page's two calculators and saves them.
class PlanFiles {
public:
    // The largest file the reader takes: the page hands over no more than one byte beyond it.
    static double maxBytes() { return double(core::kMaxPlanBytes); }

    // What the desktop says of a file whose bytes cannot be had (a folder dropped, a file gone):
    // reason, the browser's words.
    static std::string unreadable(const std::string& fileName, const std::string& reason)
    {
        return refused(
            fileName,
            core::substitute(core::translate("PlanFileIO", "Die Datei lässt sich nicht lesen (%1)."), {reason}));
    }

    // A file's bytes (at most maxBytes() + 1 of them) with its name and its whole size, set into the
    // state of its calculator: {calculator: "passive" | "active"}, or {problem} with the error box's
    // text, and then no state has changed.
    val open(const std::string& bytes, const std::string& fileName, double fileSize, val passive, val active)
    {
        const auto fail = [&](const std::string& problem) {
            val result = val::object();
            result.set("problem", refused(fileName, problem));
            return result;
        };
        if (fileSize > maxBytes())
            return fail(core::substitute(
                core::translate("PlanFileIO",
                                "Die Datei ist mit %1 Bytes zu groß für einen Plan (höchstens %2 Bytes)."),
                {std::to_string(static_cast<std::uint64_t>(fileSize)), std::to_string(core::kMaxPlanBytes)}));
        const auto read = core::readPlan(bytes);
        if (const std::string* problem = std::get_if<std::string>(&read))
            return fail(*problem);
        const core::Plan& plan = std::get<core::Plan>(read);
        const bool isPassive = plan.calculator == core::Calculator::Passive;
        if (const std::optional<std::string> refusal = applyPlanTo(isPassive ? passive : active, plan))
            return fail(core::planNotComputingText(*refusal));
        // Saved again with the calculator's inputs while the dive plan is hidden, as the desktop keeps
        // the dive of the plan last opened.
        m_dives[isPassive ? 0 : 1] = plan.dive;
        val result = val::object();
        result.set("calculator", core::calculatorKey(plan.calculator));
        // The dive plan shows it; a plan without one hides the dive plan.
        result.set("dive", plan.dive ? planDiveValue(*plan.dive) : val::null());
        return result;
    }

    // The plan of what the calculator's state shows: {text, fileName} (the file's UTF-8 text and the
    // name the desktop suggests), or {problem} with the error box's text. dive: what the page's dive
    // plan saves while it is shown (a DivePlanState's planDive()), null while it is hidden.
    val save(const std::string& kind, val state, val dive) const
    {
        const bool isPassive = kind != "active";
        val result = val::object();
        const auto refuse = [&](const std::string& problem) {
            result.set("problem", core::substitute(core::translate("shell::PlanCommands",
                                                                   "Der Plan lässt sich nicht speichern.\n%1"),
                                                   {problem}));
            return result;
        };
        std::optional<core::PlanDive> planDive = m_dives[isPassive ? 0 : 1];
        if (!dive.isNull() && !dive.isUndefined()) {
            // The dive's cells first, as the desktop asks its dive window before the calculator.
            if (dive.hasOwnProperty("problem"))
                return refuse(dive["problem"].as<std::string>());
            planDive = planDiveOfValue(dive["dive"]);
        }
        const auto captured = planToSaveOf(state, planDive);
        if (const std::string* problem = std::get_if<std::string>(&captured))
            return refuse(*problem);
        result.set("text", core::writePlan(std::get<core::Plan>(captured)));
        result.set("fileName", core::translate("shell::PlanCommands",
                                               isPassive ? "Plan passives SCR.mixolant" : "Plan aktives SCR.mixolant"));
        return result;
    }

private:
    // The error box of a plan that does not open.
    static std::string refused(const std::string& fileName, const std::string& problem)
    {
        return core::substitute(core::translate("shell::PlanCommands", "Der Plan „%1“ lässt sich nicht öffnen.\n%2"),
                                {fileName, problem});
    }

    std::optional<core::PlanDive> m_dives[2];
};

} // namespace

EMSCRIPTEN_BINDINGS(mixolant_plans)
{
    emscripten::class_<PlanFiles>("PlanFiles")
        .constructor<>()
        .class_function("maxBytes", &PlanFiles::maxBytes)
        .class_function("unreadable", &PlanFiles::unreadable)
        .function("open", &PlanFiles::open)
        .function("save", &PlanFiles::save);
}
