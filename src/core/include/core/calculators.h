#pragma once

#include "core/activescrmodel.h"
#include "core/listdescription.h"
#include "core/passivescrmodel.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Each calculator described once: its inputs with the names of their controls, their steps, start
// values, the model field they set, their captions, where they stand in the window and their tab
// order. The windows, their texts, plan files, the plan sheet and
// the tests are built from these tables. No Qt: the web page reads them too (texts UTF-8, the decimal
// separator passed in).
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

// px in a window's client area.
struct Place {
    int left, top, width, height;
};
struct Spot {
    int left, top;
};

// Where the controls of one slider input lie in its window, with the range and position its slider
// is designed with (kept until the activation sets its own).
struct SliderPlace {
    const char* captionLabel; // objectName of the caption label
    Place caption;            // labels size themselves to their text from here
    bool blankBeforeCaption;  // the designed caption begins with a blank
    const char* unitLabel;    // objectName of the unit's own label; nullptr: the unit stands in the caption
    Place unit;               //
    Place value;              // the value label
    Spot lowerBox;            // the bound boxes, 25 x 21, at either end of the slider
    Place slider;             //
    Spot upperBox;            //
    std::int32_t designedMin, designedMax, designedPosition;
};

// Where the Tab key meets the slider input's controls among all controls of its window (0 first).
struct TabPlaces {
    int slider, lowerBox, upperBox;
};

// A text marked for translation with the comment that tells it from an equal text of its context.
struct DisambiguatedText {
    const char* text;
    const char* disambiguation;
};

template <class Model>
struct SliderDescription {
    const char* key;        // in plan files
    const char* slider;     // objectNames of the slider, its bound boxes and its value label
    const char* lowerBox;   //
    const char* upperBox;   //
    const char* valueLabel; //
    Reading reading;
    int valueDecimals; // what the value label shows after a move
    // The input's name, German, translated in the context "core::Calculators": the caption label
    // shows it with ":" (with its unit in brackets where the unit has no label of its own), a screen
    // reader hears it with its unit ("max. Einsatztiefe, m"), error boxes and the bound boxes' tool
    // tips name the slider by it, and the plan sheet prints it.
    const char* caption;
    const char* unit;
    std::int32_t start;    // the start position
    const char* lowerText; // the start texts of the bound boxes, with a decimal point
    const char* upperText; //
    double Model::*field;  // the input it sets
    // How the plan sheet names the input where it writes it otherwise than the window (K written
    // out, "O2-Verbrauch" with its hyphen); nullptr: the caption.
    const char* sheetCaption;
    // What the caption label shows where a translation has less room than the name takes; the German
    // is the name itself, told apart as the "caption label". {nullptr, nullptr}: the caption.
    DisambiguatedText shortCaption;
    SliderPlace place;
    TabPlaces tabs;

    Steps steps() const { return stepsOf(reading); }
    // The name as the plan sheet prints it, translated.
    std::string translatedCaption() const;
    // What the caption label shows: "min. Einsatztiefe:", or "min. Einsatztiefe [m]:" where the unit
    // has no label of its own.
    std::string captionText() const;
    // What a screen reader hears the slider named, with its unit: "min. Einsatztiefe, m".
    std::string accessibleName() const;
    // What a screen reader hears of the value: "%1 m", "%1" for an input without a unit.
    std::string spokenValue() const;
    // What the value label shows of the model's input at the activation: the input in the slider's
    // unit (a reciprocal as 1/input), whole or to a tenth as the slider steps. Raises the division
    // error for a reciprocal of 0.
    std::string startValueText(const Model& model, std::string_view separator) const;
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
