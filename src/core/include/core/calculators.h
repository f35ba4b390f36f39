#pragma once

#include "core/activescrmodel.h"
#include "core/passivescrmodel.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Each calculator described once: its inputs with the names of their controls, their steps, start
// values and the model field they set, and its results. The windows, their texts, plan files, the
// plan sheet and the tests are built from these tables. No Qt: the web page reads them too (texts UTF-8,
// the decimal separator passed in).
namespace core {

enum class Calculator { Passive, Active };

// What one step of a slider counts, in the unit the user reads: a whole unit (m, K, 1/r) or a tenth
// (of l/min, of bar). The bound boxes of a tenths slider take decimals.
enum class Steps { Whole, Tenths };

// How a slider position becomes the model's input: the position itself, the position in tenths, or
// its reciprocal (the dump ratio r, shown as 1/r). Each is rounded to double when stored.
enum class Reading { Position, Tenths, Reciprocal };

Steps stepsOf(Reading reading);

// The model input a slider position stands for. A reciprocal of position 0 raises the division error.
double inputFromPosition(std::int32_t position, Reading reading);

// The slider position that gives exactly this input, or nothing.
std::optional<std::int32_t> positionOfInput(double input, Reading reading);

template <class Model>
struct SliderDescription {
    const char* key;        // in plan files
    const char* slider;     // objectNames of the slider, its bound boxes and its value label
    const char* lowerBox;   //
    const char* upperBox;   //
    const char* valueLabel; //
    Reading reading;
    int valueDecimals;   // what the value label shows after a move
    const char* caption; // on the plan sheet, German; translated in the context "core::Calculators"
    const char* unit;
    std::int32_t start;    // the start position
    const char* lowerText; // the start texts of the bound boxes, with a decimal point
    const char* upperText; //
    double Model::*field;  // the input it sets

    Steps steps() const { return stepsOf(reading); }
    std::string translatedCaption() const;
    // What the value label shows of the model's input at the activation: the input in the slider's
    // unit (a reciprocal as 1/input), whole or to a tenth as the slider steps. Raises the division
    // error for a reciprocal of 0.
    std::string startValueText(const Model& model, std::string_view separator) const;
};

// An editable list of numbers (passive: surface pressure, dosage gas).
template <class Model>
struct ListDescription {
    const char* key;
    const char* list;    // objectName
    const char* caption; // on the plan sheet, German; translated in the context "core::Calculators"
    const char* unit;
    std::vector<std::string> items; // with a decimal point
    const char* start;
    bool percent; // the model holds the number / 100
    double Model::*field;

    std::string translatedCaption() const;
    // Stores the number a list shows in the model: the text (UTF-8) read in extended precision with
    // the separator passed in, divided by 100 for a percentage, rounded to double. Text that is no
    // number raises the conversion error and stores nothing.
    void read(std::string_view text, std::string_view separator, Model& model) const;
};

template <class Model>
struct Description {
    Calculator calculator;
    // In the order in which a plan sets them: the handlers' own moves (K back to 25 after the maximum
    // depth) come first.
    std::vector<SliderDescription<Model>> sliders;
    std::vector<ListDescription<Model>> lists;

    const SliderDescription<Model>& slider(const char* key) const;
    const ListDescription<Model>& list(const char* key) const;
};

const Description<PassiveScrModel>& passiveDescription();
const Description<ActiveScrModel>& activeDescription();

// The inputs of a model in the start state of its window; results keep what they hold.
void setStartInputs(PassiveScrModel& model);
void setStartInputs(ActiveScrModel& model);

// The passive inputs the window starts from (setStartInputs: tmin 0, tmax 30, K 25, r 0.1, 0.3 to
// 2 l/min) and the pO2 pair 0.2 / 1.6 bar. Other fields keep what they hold.
void ResetToStartValues(PassiveScrModel& model);
// The active inputs the window starts from (setStartInputs: tmin 0 m, tmax 40 m, 0.3 to 2 l/min, pO2
// 0.2 to 1.6 bar). Results keep what they hold.
void ResetToStartValues(ActiveScrModel& model);

// The start position and bounds of a slider in steps, as its bound boxes' start texts set them.
std::int32_t startLowerBound(Reading reading, const char* lowerText);
std::int32_t startUpperBound(Reading reading, const char* upperText);

} // namespace core
