#pragma once

// What the user set in one calculator, without Qt: each slider's bounds and position, each list's
// text, and the model computed from them, with the operations a user performs and the rules they
// carry. The web page drives it; the windows still hold these in their widgets (forms::TrackBar
// keeps the same bound rule).
//
// The Qt-free core a front end links (library core_model; every text UTF-8, the separator passed in):
//   core::setLanguage(core::Language::English)           core/texts.h, once at start; translate()
//   core::CalculatorState<core::PassiveScrModel> state(core::passiveDescription(), ",");
//   state.moveSlider("maxDepth", 35);                     K back to its start, then the depth taken
//   state.setLowerBound("k", 20);                         ignored if it would cross the upper bound
//   state.setListText("surfacePressure", "0,9");
//   state.slider("k").min()/max()/position(), state.listText(key), state.notCurrent()
//   core::u8::showResults(state.shownModel(), ",")       core/showntexts.h: text, red, concern
//   core::u8::concernWords(concern, text, ","), concernSentence(...), notCurrentWords(cause)
//   core::supplySource(state.shownModel()); core::u8::supplyView(gas, source, diveTime, ",")
//                                                         core/supplymodel.h: the dosage-gas section
//   core::u8::parseDecimal(text, ","), formatFixed(value, 1, ",")   core/numberstring.h
//   core::passiveDescription().sliders[i].translatedCaption(), .unit, .key   core/calculators.h
// The build writes <build>/texts.json (every German text with its English translation) beside it.

#include "core/calculators.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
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

template <class Model>
class CalculatorState {
public:
    // The state the window starts in: start values, start bounds and positions, the lists' start
    // texts (with the separator), computed.
    CalculatorState(const Description<Model>& description, std::string_view separator);

    const SliderState& slider(const char* key) const;
    const std::string& listText(const char* key) const;

    // A user's move of a slider: its input taken and the results computed, even where the position
    // stays (a click at a bound). The maximum depth puts K back to its start first.
    void moveSlider(const char* key, std::int32_t position);
    // A bound typed (in steps): ignored where it would cross the other; a position it moves is taken.
    void setLowerBound(const char* key, std::int32_t steps);
    void setUpperBound(const char* key, std::int32_t steps);
    // A list's text picked or typed; text that is no number leaves the results not current.
    void setListText(const char* key, std::string text);

    // The inputs as they are now (a failed computation leaves what it stored).
    const Model& model() const { return m_model; }
    // The model whose results are shown: the last one that computed.
    const Model& shownModel() const { return m_shown; }
    // Why the shown results no longer belong to the inputs (UTF-8, translated), or nothing.
    const std::optional<std::string>& notCurrent() const { return m_notCurrent; }

private:
    std::size_t sliderIndex(const char* key) const;
    void take(std::size_t slider);
    void moved(std::size_t slider); // the slider's handler: take its input, compute
    void compute();
    template <class Operation>
    void run(Operation operation);

    const Description<Model>* m_description;
    std::string m_separator;
    std::vector<SliderState> m_sliders; // in the order of the description's sliders
    std::vector<std::string> m_lists;   // in the order of its lists
    Model m_model;
    Model m_shown;
    std::optional<std::string> m_notCurrent;
};

extern template class CalculatorState<PassiveScrModel>;
extern template class CalculatorState<ActiveScrModel>;

} // namespace core
