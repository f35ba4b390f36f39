// Plan files on the web page: a .mixolant file read through the core's reader and set into a
// calculator's state, and the state written as the core writes a plan, with the desktop's checks
// and messages (its error boxes' texts, from the same translations). The page hands over the
// file's bytes and a calculator's state (core.CalculatorState of bindings.cpp) and shows what
// comes back; it decides nothing itself.
#include "divebindings.h"

#include "core/calculators.h"
#include "core/errors.h"
#include "core/numberstring.h"
#include "core/plancompute.h"
#include "core/planfile.h"
#include "core/showntexts.h"
#include "core/supplymodel.h"
#include "core/texts.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

using emscripten::val;

namespace {

// What the desktop's error box shows of an error: its message, after the input it names, ending in
// a full stop (forms/dispatch.cpp).
std::string boxText(const core::Error& error)
{
    std::string text = core::u8::errorMessage(error);
    if (!error.input().empty())
        text =
            core::substitute(core::translate("forms::Dispatch", "%1: %2"), {core::u8::fromUtf16(error.input()), text});
    if (!text.empty() && static_cast<unsigned char>(text.back()) > '.')
        text += '.';
    return text;
}

// The text a bound box gets for a bound in slider steps, as short as it reads: "3", "0,8".
std::string boundText(std::int32_t steps, core::Steps unit, const std::string& separator)
{
    if (unit == core::Steps::Whole)
        return core::u8::formatFixed(core::Extended(steps), 0, separator);
    return core::u8::formatFixed(core::Extended(steps) / 10, steps % 10 == 0 ? 0 : 1, separator);
}

// A slider's bounds and position, or a list's text, as the state's view shows them.
struct ShownInput {
    std::int32_t min = 0;
    std::int32_t max = 0;
    std::int32_t position = 0;
    std::string text;
};

std::optional<ShownInput> shownInput(const val& inputs, const std::string& id)
{
    const int count = inputs["length"].as<int>();
    for (int i = 0; i < count; ++i) {
        const val input = inputs[i];
        if (input["id"].as<std::string>() != id)
            continue;
        ShownInput shown;
        if (input["kind"].as<std::string>() == "slider") {
            shown.min = input["min"].as<std::int32_t>();
            shown.max = input["max"].as<std::int32_t>();
            shown.position = input["position"].as<std::int32_t>();
        } else {
            shown.text = input["text"].as<std::string>();
        }
        return shown;
    }
    return std::nullopt;
}

bool anyNotCurrent(const val& results)
{
    const int count = results["length"].as<int>();
    for (int i = 0; i < count; ++i)
        if (results[i]["notCurrent"].as<bool>())
            return true;
    return false;
}

template <class Model>
class PlanOf {
public:
    PlanOf(const core::Description<Model>& description, const std::string& separator)
        : m_description(description), m_separator(separator)
    {}

    // Why the plan's inputs do not compute, as the error box says it; empty if they do.
    std::string computeError(const core::Plan& plan) const
    {
        try {
            core::computePlan(m_description, plan);
        } catch (const core::Error& error) {
            return boxText(error);
        }
        return {};
    }

    // Sets the plan in the state the way the desktop sets it in its window: the start values first
    // (the calculator as it opens), then every list, every bound (the lower one first unless it
    // lies above the present upper one, so that no bound is ignored for crossing) and every slider
    // in the description's order, so that the maximum depth's reset of K comes before K is set.
    void set(val state, const core::Plan& plan) const
    {
        state.call<void>("reset");
        for (const auto& row : m_description.lists)
            state.call<void>("setList", std::string(row.list),
                             core::u8::shortestNumberText(plan.numbers.at(row.key), m_separator));
        for (const core::SupplyInputRow& row : core::supplyInputRows())
            state.call<void>("setList", std::string(row.list),
                             core::u8::shortestNumberText(plan.numbers.at(row.key), m_separator));
        for (const auto& row : m_description.sliders) {
            const core::SliderInput& input = plan.sliders.at(row.key);
            const std::optional<ShownInput> now = shownInput(state.call<val>("view")["inputs"], row.slider);
            const auto setLower = [&] {
                state.call<void>("typeBound", std::string(row.lowerBox),
                                 boundText(input.min, row.steps(), m_separator));
            };
            const auto setUpper = [&] {
                state.call<void>("typeBound", std::string(row.upperBox),
                                 boundText(input.max, row.steps(), m_separator));
            };
            if (!now || input.min <= now->max) {
                setLower();
                setUpper();
            } else {
                setUpper();
                setLower();
            }
        }
        for (const auto& row : m_description.sliders)
            state.call<void>("moveSlider", std::string(row.slider), plan.sliders.at(row.key).value);
    }

    // Whether the state shows the plan: every bound, position and list text, and results that belong
    // to them.
    bool shows(val state, const core::Plan& plan) const
    {
        const val view = state.call<val>("view");
        for (const auto& row : m_description.sliders) {
            const std::optional<ShownInput> shown = shownInput(view["inputs"], row.slider);
            const core::SliderInput& input = plan.sliders.at(row.key);
            if (!shown || shown->min != input.min || shown->max != input.max || shown->position != input.value)
                return false;
        }
        for (const auto& row : m_description.lists) {
            const std::optional<ShownInput> shown = shownInput(view["inputs"], row.list);
            if (!shown || shown->text != core::u8::shortestNumberText(plan.numbers.at(row.key), m_separator))
                return false;
        }
        for (const core::SupplyInputRow& row : core::supplyInputRows()) {
            const std::optional<ShownInput> shown = shownInput(view["supply"]["inputs"], row.list);
            if (!shown || shown->text != core::u8::shortestNumberText(plan.numbers.at(row.key), m_separator))
                return false;
        }
        return !anyNotCurrent(view["results"]);
    }

    // The plan of what the state shows, or why there is none (the desktop's texts, in its order:
    // a list that holds no number, the plan's own problems, inputs that do not compute, results
    // that do not belong to the inputs).
    std::variant<core::Plan, std::string> capture(val state, const std::optional<core::PlanDive>& dive) const
    {
        const val view = state.call<val>("view");
        core::Plan plan;
        plan.calculator = m_description.calculator;
        plan.dive = dive;
        for (const auto& row : m_description.sliders) {
            const std::optional<ShownInput> shown = shownInput(view["inputs"], row.slider);
            if (shown)
                plan.sliders[row.key] = {shown->position, shown->min, shown->max};
        }
        struct List {
            const char* key;
            const char* id;
            std::string caption;
            val inputs;
        };
        std::vector<List> lists;
        for (const auto& row : m_description.lists)
            lists.push_back({row.key, row.list, row.translatedCaption(), view["inputs"]});
        for (const core::SupplyInputRow& row : core::supplyInputRows())
            lists.push_back(
                {row.key, row.list, core::translate("core::DosageSupply", row.caption), view["supply"]["inputs"]});
        for (const List& list : lists) {
            const std::optional<ShownInput> shown = shownInput(list.inputs, list.id);
            if (!shown)
                continue;
            try {
                plan.numbers[list.key] = core::storeDouble(core::u8::parseDecimal(shown->text, m_separator));
            } catch (const core::Error& error) {
                return core::substitute(core::translate("CalculatorBinding", "%1: %2"), {list.caption, boxText(error)});
            }
        }
        const std::string problem = core::planProblem(plan);
        if (!problem.empty())
            return problem;
        const std::string error = computeError(plan);
        if (!error.empty())
            return core::substitute(
                core::translate("CalculatorBinding", "Mit diesen Eingaben lässt sich nicht rechnen: %1"), {error});
        if (anyNotCurrent(view["results"]))
            return core::translate("CalculatorBinding",
                                   "Die Ergebnisse auf dem Bildschirm gehören nicht zu den Eingaben, die er zeigt: die "
                                   "letzte Rechnung ist fehlgeschlagen. Ändern Sie eine Eingabe, damit neu gerechnet "
                                   "wird.");
        return plan;
    }

private:
    const core::Description<Model>& m_description;
    std::string m_separator;
};

// new core.PlanFiles(separator): opens plans into the page's two calculators and saves them.
class PlanFiles {
public:
    explicit PlanFiles(const std::string& separator)
        : m_passive(core::passiveDescription(), separator), m_active(core::activeDescription(), separator)
    {}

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
        const std::string error = isPassive ? m_passive.computeError(plan) : m_active.computeError(plan);
        if (!error.empty())
            return fail(core::substitute(
                core::translate("CalculatorBinding", "Mit diesen Eingaben lässt sich nicht rechnen: %1"), {error}));
        val state = isPassive ? passive : active;
        bool shown = false;
        if (isPassive) {
            m_passive.set(state, plan);
            shown = m_passive.shows(state, plan);
        } else {
            m_active.set(state, plan);
            shown = m_active.shows(state, plan);
        }
        if (!shown)
            return fail(core::translate("shell::PlanCommands", "Der Rechner hat den Plan nicht vollständig übernommen; "
                                                               "bitte prüfen Sie jede Eingabe."));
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
        const auto captured = isPassive ? m_passive.capture(state, planDive) : m_active.capture(state, planDive);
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

    PlanOf<core::PassiveScrModel> m_passive;
    PlanOf<core::ActiveScrModel> m_active;
    std::optional<core::PlanDive> m_dives[2];
};

} // namespace

EMSCRIPTEN_BINDINGS(mixolant_plans)
{
    emscripten::class_<PlanFiles>("PlanFiles")
        .constructor<std::string>()
        .class_function("maxBytes", &PlanFiles::maxBytes)
        .class_function("unreadable", &PlanFiles::unreadable)
        .function("open", &PlanFiles::open)
        .function("save", &PlanFiles::save);
}
