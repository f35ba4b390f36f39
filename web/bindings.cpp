// The core as the web page sees it: embind functions over the core's own types, returning plain
// JavaScript objects. The page renders what these return and hands back what the user did; it
// computes nothing itself.
#include "core/bandsentence.h"
#include "core/calculators.h"
#include "core/calculatorstate.h"
#include "core/concern.h"
#include "core/depthprofile.h"
#include "core/diveshown.h"
#include "core/extended.h"
#include "core/limits.h"
#include "core/numberstring.h"
#include "core/resultwords.h"
#include "core/showntexts.h"
#include "core/supplymodel.h"
#include "core/texts.h"
#include "sheetbindings.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include "calculatorbindings.h"
#include "divebindings.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

using emscripten::val;

namespace {

// "de" or "en": the language every text of the core is given in from now on.
void setLanguage(const std::string& code)
{
    // A code other than "en" selects German, so an unknown code does not fail. Objects handed out
    // earlier hold finished strings and keep the old language until the page asks for a new view.
    core::setLanguage(code == "en" ? core::Language::English : core::Language::German);
}

// "%.Nf" with the separator of the page's language.
std::string fixedText(double value, int decimals, const std::string& separator)
{
    return core::u8::formatFixed(core::Extended(value), decimals, separator);
}

// A calculator's result with what the desktop's screen reader says of it: its name (the caption
// beside it is that name up to its value) and its description (core/resultwords.h).
val result(core::Calculator calculator, const char* id, const core::u8::ShownResult& shown,
           const std::string& beyondText, const std::optional<std::string>& notCurrent, const std::string& separator)
{
    // The pattern holds the result's name with %1 where the value goes. It serves twice: filled in
    // as the full name, and cut off as the caption.
    const std::string pattern = core::u8::resultName(calculator, id);
    // A reason for being out of date replaces the words about the value itself, so the listener is
    // not told that an outdated figure is too high or too low.
    const std::string words = notCurrent ? core::u8::notCurrentWords(*notCurrent)
                                         : core::u8::resultWords(calculator, id, shown.concern, beyondText, separator);
    val v = val::object();
    v.set("name", core::substitute(pattern, {shown.text}));
    // A pattern such as "Flow: %1 l/min" gives the caption "Flow". Where ": %1" does not occur,
    // find returns npos and substr keeps the whole pattern.
    v.set("caption", pattern.substr(0, pattern.find(": %1")));
    // Left empty, but present, so these objects have the same keys as the ones supply() builds,
    // where the unit can be filled.
    v.set("unit", std::string());
    v.set("id", std::string(id));
    v.set("text", shown.text);
    // Red is a judgement on a current value, so an outdated result is reported as not red even if
    // its last value was.
    v.set("red", notCurrent ? false : shown.red);
    v.set("notCurrent", bool(notCurrent));
    v.set("description", core::u8::heardDescription(words, core::u8::resultToolTip(calculator, id, separator)));
    return v;
}

constexpr core::Calculator kPassive = core::Calculator::Passive;
constexpr core::Calculator kActive = core::Calculator::Active;

// Builds the six passive results in the order in which the page receives them. The ids are the
// keys under which result() looks up name, words and tooltip in the core, so they must stay the
// names the core knows.
val results(const core::PassiveScrModel& model, const std::optional<std::string>& stale, const std::string& sep)
{
    const core::u8::PassiveResultsShown s = core::u8::showResults(model, sep);
    val list = val::array();
    // The two pO2 results get an extra text made from the unrounded model value together with the
    // shown, rounded one. The other four pass an empty string.
    const std::string atMin = core::u8::pio2BeyondText(s.pio2AtMinDepth.concern, model.pio2min,
                                                       core::kPio2AtMinDepthDecimals, s.pio2AtMinDepth.text, sep);
    const std::string atMax = core::u8::pio2BeyondText(s.pio2AtMaxDepth.concern, model.pio2max,
                                                       core::kPio2AtMaxDepthDecimals, s.pio2AtMaxDepth.text, sep);
    list.call<void>("push", result(kPassive, "Label18", s.pio2AtMinDepth, atMin, stale, sep));
    list.call<void>("push", result(kPassive, "Label21", s.pio2AtMaxDepth, atMax, stale, sep));
    list.call<void>("push", result(kPassive, "Label39", s.fio2AtMinDepth, {}, stale, sep));
    list.call<void>("push", result(kPassive, "Label42", s.fio2AtMaxDepth, {}, stale, sep));
    list.call<void>("push", result(kPassive, "Label33", s.dosageAtMinDepth, {}, stale, sep));
    list.call<void>("push", result(kPassive, "Label36", s.dosageAtMaxDepth, {}, stale, sep));
    return list;
}

// Overload for the active model: view() calls results() with its own model and the compiler picks
// the function, so the template needs no branch here. No result of this calculator has a beyond
// text.
val results(const core::ActiveScrModel& model, const std::optional<std::string>& stale, const std::string& sep)
{
    const core::u8::ActiveResultsShown s = core::u8::showResults(model, sep);
    val list = val::array();
    list.call<void>("push", result(kActive, "Edit13", s.dosageFlow, {}, stale, sep));
    list.call<void>("push", result(kActive, "Edit14", s.dosageGasO2, {}, stale, sep));
    list.call<void>("push", result(kActive, "Label18", s.eadAtMinConsumption, {}, stale, sep));
    list.call<void>("push", result(kActive, "Label20", s.eadAtMaxConsumption, {}, stale, sep));
    return list;
}

// The pointer is a tag and is never read: CalculatorOf passes a null pointer of its model type,
// and that type alone selects the description at compile time.
const core::Description<core::PassiveScrModel>& description(const core::PassiveScrModel*)
{
    return core::passiveDescription();
}
const core::Description<core::ActiveScrModel>& description(const core::ActiveScrModel*)
{
    return core::activeDescription();
}

// One calculator's state in the core, addressed by the desktop's objectNames, with the texts its
// bound boxes and value labels show.
class Calculator {
public:
    // Needed because CalculatorState owns the object through a pointer to this base; without a
    // virtual destructor, deleting the derived object that way would be undefined.
    virtual ~Calculator() = default;
    virtual val view() const = 0;
    virtual void moveSlider(const std::string& id, int position) = 0;
    virtual void typeBound(const std::string& id, const std::string& text) = 0;
    virtual void typeValue(const std::string& id, const std::string& text) = 0;
    virtual void setList(const std::string& id, const std::string& text) = 0;
    // What a dive plan takes from this calculator now (web/divebindings.cpp).
    virtual core::DiveCalculatorInputs diveCalculator() const = 0;
    virtual void restoreStartValues() = 0;
    // A plan through the state's own apply and planToSave (web/planbindings.cpp).
    virtual std::optional<std::string> apply(const core::Plan& plan) = 0;
    virtual std::variant<core::Plan, std::string> planToSave(std::optional<core::PlanDive> dive) const = 0;
};

// One implementation for both calculators. What differs is chosen by the model type at compile
// time: the overloads of description, results and chart, the if constexpr in diveCalculator, and
// kCalculator.
template <class Model>
class CalculatorOf : public Calculator {
public:
    // The parameter is moved away first, so m_state must be given the member m_separator and not
    // the emptied parameter.
    explicit CalculatorOf(std::string separator)
        : m_separator(std::move(separator)), m_description(description(static_cast<const Model*>(nullptr))),
          m_state(m_description, m_separator)
    {}

    // Builds a complete snapshot from the state. The returned object has no link back to it, so
    // after a change the page has to call view() again to see new texts, results and messages.
    val view() const override
    {
        val inputs = val::array();
        for (const auto& row : m_description.sliders) {
            const core::SliderState& slider = m_state.slider(row.key);
            val v = val::object();
            // Sliders and lists go into one array, and kind tells the page which of the two sets
            // of keys an entry has.
            v.set("kind", std::string("slider"));
            v.set("key", std::string(row.key));
            v.set("id", std::string(row.slider));
            v.set("lowerId", std::string(row.lowerBox));
            v.set("upperId", std::string(row.upperBox));
            v.set("valueId", std::string(row.valueLabel));
            // Made up from the slider's id and not taken from the description. typeValue() does
            // not look for this id; it expects the slider's own.
            v.set("editId", std::string(row.slider) + "_edit");
            v.set("caption", row.translatedCaption());
            v.set("unit", std::string(row.unit));
            v.set("min", slider.min());
            v.set("max", slider.max());
            v.set("position", slider.position());
            // The three texts come from the state and not from min, max and position, so the page
            // shows what the state holds for each box and has nothing to format.
            v.set("lowerText", m_state.lowerText(row.key));
            v.set("upperText", m_state.upperText(row.key));
            v.set("valueText", m_state.valueText(row.key));
            inputs.call<void>("push", v);
        }
        for (const auto& row : m_description.lists) {
            val v = val::object();
            v.set("kind", std::string("list"));
            v.set("key", std::string(row.key));
            v.set("id", std::string(row.list));
            v.set("caption", row.translatedCaption());
            v.set("unit", std::string(row.unit));
            val items = val::array();
            for (const std::string& item : row.items)
                items.call<void>("push", core::u8::localizedDecimal(item, m_separator));
            v.set("items", items);
            v.set("text", m_state.listText(row.key));
            inputs.call<void>("push", v);
        }
        val view = val::object();
        view.set("inputs", inputs);
        // Results, chart and supply section all start from shownModel() and the same notCurrent()
        // reason, so the parts of one view agree about which values they show and whether these
        // are out of date.
        view.set("results", results(m_state.shownModel(), m_state.notCurrent(), m_separator));
        view.set("supply", supply());
        view.set("chart", chart(m_state.shownModel()));
        view.set("sheet", sheetView(m_state, m_separator));
        // What the desktop's error box says after the last operation (empty: none).
        view.set("message", m_state.error());
        return view;
    }

    void moveSlider(const std::string& id, int position) override
    {
        // An id that belongs to no slider is ignored: sliderRow() gives a null pointer and the
        // state stays as it was.
        if (const auto* row = sliderRow(id))
            m_state.moveSlider(row->key, position);
    }

    void typeBound(const std::string& id, const std::string& text) override
    {
        // The id names a box, not a slider, so each row is compared with both of its boxes, and
        // the box that matches decides which bound is typed. An unknown id changes nothing.
        for (const auto& row : m_description.sliders) {
            if (id == row.lowerBox)
                m_state.typeLowerBound(row.key, text);
            else if (id == row.upperBox)
                m_state.typeUpperBound(row.key, text);
        }
    }

    void typeValue(const std::string& id, const std::string& text) override
    {
        // Expects the slider's id, as moveSlider() does, not that of the value label. The caption
        // is passed along in the current language.
        if (const auto* row = sliderRow(id))
            m_state.typeValue(row->key, text, row->translatedCaption());
    }

    void setList(const std::string& id, const std::string& text) override
    {
        // The page has one call for lists in two places: those of the calculator, searched here,
        // and those of the dosage-gas section, searched after them. They are stored by different
        // calls of the state, so a list must be found in the right table.
        for (const auto& row : m_description.lists)
            if (id == row.list)
                m_state.setListText(row.key, text);
        for (const auto& row : core::supplyInputRows())
            if (id == row.list)
                m_state.setSectionListText(row.key, text);
    }

    void restoreStartValues() override { m_state.restoreStartValues(); }

    std::optional<std::string> apply(const core::Plan& plan) override { return m_state.apply(plan); }
    std::variant<core::Plan, std::string> planToSave(std::optional<core::PlanDive> dive) const override
    {
        // The dive is taken by value and moved on, which spares a copy of the plan's data.
        return m_state.planToSave(std::move(dive));
    }

    // The depth chart: the core's profile over the depths the window covers; no curve while the
    // results are stale.
    val chartBase(double deepest, double pressureTop, double minDepth, double maxDepth) const
    {
        // Holds what both charts share. The two chart() overloads add band, percentAxis, runs and
        // curves and replace the empty sentence, so a new key that the page relies on belongs
        // either here or in both overloads.
        val chart = val::object();
        chart.set("deepest", deepest);
        chart.set("pressureTop", pressureTop);
        val marks = val::array();
        marks.call<void>("push", minDepth);
        marks.call<void>("push", maxDepth);
        chart.set("marks", marks);
        chart.set("depthTitle", core::translate("charts::DepthChart", "Tiefe [m]"));
        chart.set("pressureTitle", core::translate("charts::DepthChart", "inspiratorischer pO2 [bar]"));
        chart.set("percentTitle", core::translate("charts::DepthChart", "inspiratorischer O2-Anteil [%]"));
        chart.set("sentence", std::string());
        return chart;
    }

    // Keeps the parts of a curve apart so that gaps between them are not joined by a line. Parts
    // of two points and one point become [[[0, 0.2], [1, 0.3]], [[5, 0.7]]], each innermost pair
    // being depth and value. The axis is "pressure" or "percent" and says which scale the values
    // belong to.
    static val curve(const std::string& name, const char* axis, const core::DepthCurve& parts)
    {
        val c = val::object();
        c.set("name", name);
        c.set("axis", std::string(axis));
        val list = val::array();
        for (const auto& part : parts) {
            val points = val::array();
            for (const core::DepthPoint& p : part) {
                val point = val::array();
                point.call<void>("push", p.depth);
                point.call<void>("push", p.value);
                points.call<void>("push", point);
            }
            list.call<void>("push", points);
        }
        c.set("parts", list);
        return c;
    }

    static val runs(const std::vector<core::DepthRun>& runs)
    {
        val list = val::array();
        for (const core::DepthRun& run : runs) {
            val r = val::object();
            r.set("from", run.from);
            r.set("to", run.to);
            list.call<void>("push", r);
        }
        return list;
    }

    val chart(const core::PassiveScrModel& model) const
    {
        // Not const, because dropCurves() changes the profile when the results are out of date.
        // That has to happen before the curves are copied into the JavaScript arrays below.
        core::PassiveDepthProfile profile = core::passiveDepthProfile(model, m_state.depthRangeEnd());
        if (m_state.notCurrent())
            core::dropCurves(profile);
        val chart = chartBase(profile.deepest, profile.pressureTop, profile.minDepth, profile.maxDepth);
        val band = val::object();
        // A JavaScript number is a double, so the core's limits are converted before they cross.
        // They are fixed limits here, while the active chart takes its band from the profile.
        band.set("low", double(core::kHypoxiaPo2));
        band.set("high", double(core::kToxicPo2));
        chart.set("band", band);
        // True because the second curve below is drawn in percent; the active chart has pressure
        // curves alone and sets it to false.
        chart.set("percentAxis", true);
        chart.set("runs", runs(profile.safe));
        chart.set("sentence", core::u8::chartSentence(profile, m_state.notCurrent(), m_separator));
        val curves = val::array();
        curves.call<void>("push", curve(core::translate("PassiveChartWindow", "pO2 [bar]"), "pressure", profile.pio2));
        curves.call<void>("push",
                          curve(core::translate("PassiveChartWindow", "O2-Anteil [%]"), "percent", profile.fio2));
        chart.set("curves", curves);
        return chart;
    }

    val chart(const core::ActiveScrModel& model) const
    {
        core::ActiveDepthProfile profile = core::activeDepthProfile(model, m_state.depthRangeEnd());
        if (m_state.notCurrent())
            core::dropCurves(profile);
        val chart = chartBase(profile.deepest, profile.pressureTop, profile.minDepth, profile.maxDepth);
        val band = val::object();
        // The band comes from the calculated profile and so can change with the inputs, unlike the
        // fixed pair in the passive chart.
        band.set("low", profile.toleratedLow);
        band.set("high", profile.toleratedHigh);
        chart.set("band", band);
        chart.set("percentAxis", false);
        chart.set("runs", runs(profile.tolerated));
        chart.set("sentence", core::u8::chartSentence(profile, m_state.notCurrent(), m_separator));
        // Each curve is named after its consumption with one decimal: 1.5 with a comma as
        // separator gives "O2-Verbrauch 1,5 l/min" in German.
        const std::string pattern = core::translate("ActiveChartWindow", "O2-Verbrauch %1 l/min");
        val curves = val::array();
        // Without curves the array stays empty but is still set, so the page can loop over it
        // without a test.
        if (profile.hasCurves) {
            curves.call<void>(
                "push", curve(core::substitute(pattern, {core::u8::formatFixed(core::Extended(profile.minConsumption),
                                                                               1, m_separator)}),
                              "pressure", profile.atMinConsumption));
            curves.call<void>(
                "push", curve(core::substitute(pattern, {core::u8::formatFixed(core::Extended(profile.maxConsumption),
                                                                               1, m_separator)}),
                              "pressure", profile.atMaxConsumption));
        }
        chart.set("curves", curves);
        return chart;
    }

    // The dosage-gas section below the calculator: its lists and what each of its results shows.
    val supply() const
    {
        const auto& rows = core::supplyInputRows();
        val inputs = val::array();
        for (std::size_t i = 0; i < rows.size(); ++i) {
            val v = val::object();
            v.set("kind", std::string("list"));
            v.set("key", std::string(rows[i].key));
            v.set("id", std::string(rows[i].list));
            v.set("caption", core::translate("core::DosageSupply", rows[i].caption));
            v.set("unit", std::string(rows[i].unit));
            val items = val::array();
            for (const std::string& item : rows[i].items)
                items.call<void>("push", core::u8::localizedDecimal(item, m_separator));
            v.set("items", items);
            v.set("text", m_state.sectionListText(rows[i].key));
            inputs.call<void>("push", v);
        }
        // The source supplies the dosage gas's O2 fraction, which usableGas() needs together with
        // the cylinder from the section's own lists. The section therefore depends on the
        // calculator above it as well as on its own inputs.
        const core::SupplySource source = core::supplySource(m_state.shownModel());
        const core::SupplyInputs& inputsNow = m_state.sectionInputs();
        core::u8::SupplyView view =
            core::u8::supplyView(core::usableGas(inputsNow.cylinder(), source.dosage.oxygenFraction), source,
                                 inputsNow.diveTime, m_separator);
        // Both adjustments rewrite the finished view and must come before its fields are read. The
        // one for an outdated calculator comes second and so works on what the one for refused
        // lists has left.
        core::u8::showListsWithoutNumber(view, m_state.sectionRefused());
        if (m_state.notCurrent())
            core::u8::showNotCurrent(view, core::u8::notCurrentWords(*m_state.notCurrent()));
        // Paired by index with supplyResultRows(): the order here must be the order of those rows,
        // and a sixth row would read past the end of this array. A new result needs an entry in
        // both places.
        const core::u8::SupplyResultView* shown[] = {&view.usable, &view.minutes, &view.needed, &view.cns, &view.otu};
        val list = val::array();
        const auto& resultRows = core::supplyResultRows();
        for (std::size_t i = 0; i < resultRows.size(); ++i) {
            const std::string caption = core::translate("core::DosageSupply", resultRows[i].caption);
            const std::string unit = resultRows[i].unit;
            val v = val::object();
            const char* id = resultRows[i].objectName;
            v.set("id", std::string(id));
            v.set("caption", caption);
            // The unit is given with a number alone, so a text that stands in place of a number is
            // not followed by a unit.
            v.set("unit", shown[i]->number ? unit : std::string());
            v.set("text", shown[i]->text);
            v.set("red", shown[i]->red);
            v.set("notCurrent", shown[i]->notCurrent);
            v.set("name", core::substitute(core::u8::sectionResultName(id), {shown[i]->text}));
            // The volume for the ideal gas is passed to the tooltip lookup, so it reaches the page
            // through the description and has no key of its own.
            v.set("description", core::u8::heardDescription(
                                     shown[i]->description,
                                     core::u8::sectionResultToolTip(kCalculator, id, m_separator, view.idealUsable)));
            list.call<void>("push", v);
        }
        val section = val::object();
        section.set("inputs", inputs);
        section.set("results", list);
        return section;
    }

    core::DiveCalculatorInputs diveCalculator() const override
    {
        core::DiveCalculatorInputs inputs;
        // if constexpr is required: model() returns this calculator's own type, and the assignment
        // to the other member would not compile. One of the two members is filled, and kind tells
        // the receiver which.
        if constexpr (std::is_same_v<Model, core::PassiveScrModel>) {
            inputs.kind = core::DiveRigKind::Passive;
            inputs.passive = m_state.model();
        } else {
            inputs.kind = core::DiveRigKind::Active;
            inputs.active = m_state.model();
        }
        inputs.supply = m_state.sectionInputs();
        // The dive plan gets model(), not the shownModel() of the view, so this reason must travel
        // with it; it takes in both an outdated calculator and refused lists of the section.
        inputs.notCurrent = core::u8::diveCalculatorNotCurrent(m_state.notCurrent(), m_state.sectionRefused());
        return inputs;
    }

private:
    static constexpr core::Calculator kCalculator =
        std::is_same_v<Model, core::PassiveScrModel> ? core::Calculator::Passive : core::Calculator::Active;

    // Returns a pointer into the description's rows, which the caller must not delete, or null for
    // an unknown id. Callers test it before use.
    const core::SliderDescription<Model>* sliderRow(const std::string& id) const
    {
        for (const auto& row : m_description.sliders)
            if (id == row.slider)
                return &row;
        return nullptr;
    }

    // Members are initialised in this order, whatever the constructor's list says. m_state is
    // built from the two above it, so it has to stay last.
    std::string m_separator;
    // A reference to a description owned by the core, which must outlive this object.
    const core::Description<Model>& m_description;
    core::CalculatorState<Model> m_state;
};

// new core.CalculatorState("passive" | "active", separator)
class CalculatorState {
public:
    // A kind other than "active" gives the passive calculator; there is no error for an unknown
    // word. The kind is fixed for the life of the object.
    CalculatorState(const std::string& kind, const std::string& separator)
    {
        if (kind == "active")
            m_calculator = std::make_unique<CalculatorOf<core::ActiveScrModel>>(separator);
        else
            m_calculator = std::make_unique<CalculatorOf<core::PassiveScrModel>>(separator);
    }
    val view() const { return m_calculator->view(); }
    void moveSlider(const std::string& id, int position) { m_calculator->moveSlider(id, position); }
    void typeBound(const std::string& id, const std::string& text) { m_calculator->typeBound(id, text); }
    void typeValue(const std::string& id, const std::string& text) { m_calculator->typeValue(id, text); }
    void setList(const std::string& id, const std::string& text) { m_calculator->setList(id, text); }
    // "Startwerte", as the active window's button puts them back.
    core::DiveCalculatorInputs diveCalculator() const { return m_calculator->diveCalculator(); }
    void reset() { m_calculator->restoreStartValues(); }
    // Gives out a changeable calculator from a const method, because the constness of a unique_ptr
    // does not extend to what it points to. The reference is valid as long as this object exists.
    Calculator& calculator() const { return *m_calculator; }

private:
    std::unique_ptr<Calculator> m_calculator;
};

} // namespace

// Outside the unnamed namespace so that the dive bindings can call it. embind asks for
// allow_raw_pointers() before it hands out a pointer; that pointer is borrowed, and the JavaScript
// object keeps ownership, so it must not have been deleted yet.
core::DiveCalculatorInputs diveCalculatorOf(const val& calculator)
{
    return calculator.as<CalculatorState*>(emscripten::allow_raw_pointers())->diveCalculator();
}

namespace {

Calculator& calculatorOf(const val& calculator)
{
    return calculator.as<CalculatorState*>(emscripten::allow_raw_pointers())->calculator();
}

} // namespace

// Changes the state behind the handle although the handle itself is const. The page's last view
// does not change with it, so a new one has to be fetched.
std::optional<std::string> applyPlanTo(const val& calculator, const core::Plan& plan)
{
    return calculatorOf(calculator).apply(plan);
}

std::variant<core::Plan, std::string> planToSaveOf(const val& calculator, std::optional<core::PlanDive> dive)
{
    return calculatorOf(calculator).planToSave(std::move(dive));
}

// The quoted names are the interface the page calls, so renaming one breaks the page without a
// compile error. diveCalculator() and calculator() are not registered: they return C++ types for
// use by the other bindings and cannot be called from JavaScript.
EMSCRIPTEN_BINDINGS(mixolant)
{
    emscripten::function("setLanguage", &setLanguage);
    emscripten::function("fixedText", &fixedText);
    emscripten::class_<CalculatorState>("CalculatorState")
        .constructor<std::string, std::string>()
        .function("view", &CalculatorState::view)
        .function("moveSlider", &CalculatorState::moveSlider)
        .function("typeBound", &CalculatorState::typeBound)
        .function("typeValue", &CalculatorState::typeValue)
        .function("setList", &CalculatorState::setList)
        .function("reset", &CalculatorState::reset);
}
