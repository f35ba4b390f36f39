#pragma once

// What the user set in one calculator, without Qt: each slider's bounds and position, each list's
// text, the dosage-gas section's lists, and the model computed from them, with the operations a user
// performs and the rules their handlers carry; after each, what every input shows (value label and
// bound box texts) and, for a failing one, what its error box says. Both calculator windows and
// the web page render it and hand it their users' events.
//
// The Qt-free core a front end links (library core_model; every text UTF-8, the separator passed in):
//   core::setLanguage(core::Language::English)           core/texts.h, once at start; translate()
//   core::CalculatorState<core::PassiveScrModel> state(core::passiveDescription(), ",");
//   state.moveSlider("maxDepth", 35);                     K back to its start, then the depth taken
//   state.setLowerBound("k", 20);                         ignored if it would cross the upper bound
//   state.setListText("surfacePressure", "0,9");
//   state.typeLowerBound("k", "2x"); state.error()       "'2x' ist kein gültiger Integerwert."
//   state.typeValue("k", "27", "K");                     the typed value checked, then the move
//   state.setSectionListText("cylinderVolume", "3"); state.restoreStartValues()   ("Startwerte")
//   state.valueText(key), state.lowerText(key), state.upperText(key)
//   state.apply(plan) / state.settings()                 a core::Plan's inputs set directly / read back
//   state.slider("k").min()/max()/position(), state.listText(key), state.notCurrent()
//   core::u8::showResults(state.shownModel(), ",")       core/showntexts.h: text, red, concern
//   core::u8::concernWords(concern, text, ","), concernSentence(...), notCurrentWords(cause)
//   core::supplySource(state.shownModel()); core::u8::supplyView(gas, source, diveTime, ",")
//                                                         core/supplymodel.h: the dosage-gas section
//   core::u8::parseDecimal(text, ","), formatFixed(value, 1, ",")   core/numberstring.h
//   core::passiveDescription().sliders[i].translatedCaption(), .unit, .key   core/calculators.h
// The build writes <build>/texts.json (every German text with its English translation) beside it.

#include "core/calculators.h"
#include "core/planfile.h"
#include "core/supplymodel.h"

#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace core {

// A slider's bounds and position in steps. A bound that would cross the other is ignored; a bound
// that passes the position takes the position with it.
class SliderState {
public:
    SliderState(std::int32_t min, std::int32_t max, std::int32_t position);
    std::int32_t min() const { return m_min; }
    std::int32_t max() const { return m_max; }
    std::int32_t position() const { return m_position; }
    // Each returns whether the position moved.
    bool setMin(std::int32_t min);
    bool setMax(std::int32_t max);
    bool setPosition(std::int32_t position); // clamped into the bounds

private:
    std::int32_t m_min;
    std::int32_t m_max;
    std::int32_t m_position;
};

// The text a bound box gets for a bound in slider steps, as short as it reads: "3", "0,8".
std::string boundText(std::int32_t steps, Steps kind, std::string_view separator);

// What a plan whose inputs do not compute is refused with; refusal: the error box's text.
std::string planNotComputingText(std::string_view refusal);

template <class Model>
class CalculatorState {
public:
    // The state the window shows after its activation, computed.
    CalculatorState(const Description<Model>& description, std::string_view separator);
    const Description<Model>& description() const { return *m_description; }

    const SliderState& slider(const char* key) const;
    const std::string& listText(const char* key) const;
    // A slider with what its controls show, found once.
    struct SliderShown {
        const SliderState& slider;
        const std::string& lowerText;
        const std::string& upperText;
        const std::string& valueText;
    };
    SliderShown sliderShown(const char* key) const;
    // What a slider's value label and its bound boxes show.
    const std::string& valueText(const char* key) const;
    const std::string& lowerText(const char* key) const;
    const std::string& upperText(const char* key) const;
    // The section's lists: their texts, the inputs read from them, and for each the text it refused
    // (the input keeps its number then), in the order of supplyInputRows().
    const std::string& sectionListText(const char* key) const;
    const SupplyInputs& sectionInputs() const { return m_section; }
    const std::vector<std::optional<std::string>>& sectionRefused() const { return m_sectionRefused; }
    // What the error box of the last operation says (UTF-8, translated); empty where it showed none.
    const std::string& error() const { return m_error; }
    // The error that ended the last operation, for a front end whose dispatch point shows it; and
    // that error where it ended a computation (the results are not current since), with the list
    // whose text it refused.
    const std::exception_ptr& failure() const { return m_failure; }
    const std::exception_ptr& computeFailure() const { return m_computeFailure; }
    std::optional<std::size_t> refusedList() const { return m_refusedList; }

    // The decimal separator texts are read and written with from now on (the user's regional
    // settings may change while the program runs).
    void setSeparator(std::string_view separator) { m_separator = separator; }

    // The window's activation: start values, start bounds and positions, the lists' start texts.
    void activate();
    // A user's move of a slider: its input taken and the results computed, even where the position
    // stays (a click at a bound). The maximum depth puts K back to its start first.
    void moveSlider(const char* key, std::int32_t position);
    // A bound in steps: ignored where it would cross the other; a position it moves is taken.
    void setLowerBound(const char* key, std::int32_t steps);
    void setUpperBound(const char* key, std::int32_t steps);
    // A bound box's text typed: kept as the box shows it, read in whole steps or tenths; text that
    // is no number gets the error box and leaves the slider as it is.
    void typeLowerBound(const char* key, std::string text);
    void typeUpperBound(const char* key, std::string text);
    // A value typed for a slider (`sliderName` names it in the error box): off its bounds or steps,
    // or no number, it gets the error box and the slider stays; otherwise the user's move there.
    void typeValue(const char* key, std::string_view text, std::string_view sliderName);
    // A list's text picked or typed; text that is no number leaves the results not current.
    void setListText(const char* key, std::string text);
    // A section list's text: it changes the section only; a text that changed to one that is no
    // number gets the error box.
    void setSectionListText(const char* key, std::string text);
    // "Startwerte": the start inputs computed, each slider at its start position, the bound boxes'
    // start texts, the value labels' start texts; a failing computation ends it where it failed.
    void restoreStartValues();

    // A plan's inputs (its sliders and numbers, the section's too; not its dive), set directly and
    // computed in the order of the description: the lists, the section's lists, then the sliders.
    // Inputs that do not compute are refused before anything changes: the refusal's error box text,
    // or nothing once set. The plan holds every key of this calculator (planProblem has checked it).
    std::optional<std::string> apply(const Plan& plan);
    // What apply would refuse the plan with, found in a copy: this state stays as it is.
    std::optional<std::string> refusal(const Plan& plan) const;
    // The plan a save writes of this state with the dive, or why there is none, in this order: what
    // settings() cannot give, the plan's own problem (planProblem), inputs that do not compute
    // (planNotComputingText), results that no longer belong to the inputs.
    std::variant<Plan, std::string> planToSave(std::optional<PlanDive> dive) const;
    // The plan of this state (this calculator, no dive): each slider's bounds and the input the
    // model holds in steps (which "Startwerte" can leave off the slider's position), the lists'
    // numbers as they read; or why there is none: an input that is no whole number of steps, the
    // first list without a number.
    std::variant<Plan, std::string> settings() const;

    // The inputs as they are now (a failed computation leaves what it stored).
    const Model& model() const { return m_model; }
    // The model whose results are shown: the last one that computed.
    const Model& shownModel() const { return m_shown; }
    // Why the shown results no longer belong to the inputs (UTF-8, translated), or nothing.
    const std::optional<std::string>& notCurrent() const { return m_notCurrent; }
    // m: a chart of this calculator covers the depths from the surface to here, the larger of the
    // deepest maximum depth the slider allows and the maximum depth of the inputs.
    double depthRangeEnd() const;

private:
    std::size_t sliderIndex(const char* key) const;
    std::size_t listIndex(const char* key) const;
    void take(std::size_t slider);
    void moved(std::size_t slider); // the slider's handler: take its input, compute
    void typeBound(std::size_t slider, bool lower, std::string text);
    void setBound(std::size_t slider, bool lower, std::int32_t steps);
    void readSection(std::size_t list);
    void showStartValues();
    void compute();
    void begin(); // a new operation: no error yet
    template <class Operation>
    void run(Operation operation);

    const Description<Model>* m_description;
    std::string m_separator;
    // In the order of the description's sliders: the slider and what its controls show.
    std::vector<SliderState> m_sliders;
    std::vector<std::string> m_valueTexts;
    std::vector<std::string> m_lowerTexts;
    std::vector<std::string> m_upperTexts;
    std::vector<std::string> m_lists; // in the order of its lists
    std::vector<std::string> m_sectionTexts;
    std::vector<std::optional<std::string>> m_sectionRefused;
    SupplyInputs m_section;
    Model m_model;
    Model m_shown;
    std::optional<std::string> m_notCurrent;
    std::string m_error;
    std::exception_ptr m_failure;
    std::exception_ptr m_computeFailure;
    std::optional<std::size_t> m_refusedList;
};

extern template class CalculatorState<PassiveScrModel>;
extern template class CalculatorState<ActiveScrModel>;

} // namespace core
