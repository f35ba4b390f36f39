/*
 * Holds the input tables of a passive and an active calculator and converts between a slider's
 * whole-number position, the number its model stores and the texts shown. Each table row points at
 * a model field through a member pointer, so the same template code fills, reads and labels either
 * model. A start position passes through inputFromPosition into its field; positionOfInput goes
 * the other way and gives up when no position matches exactly. The tables write numbers with a
 * decimal point and are parsed that way, while other texts bring their own separator.
 */
#include "core/calculators.h"

#include "core/extended.h"
#include "core/numberstring.h"
#include "core/supplymodel.h"
#include "core/texts.h"

#include <cmath>
#include <cstring>
#include <stdexcept>
#include <type_traits>

namespace core {

namespace {

// Has to equal the context spelled out in the QT_TRANSLATE_NOOP markers below, or the marked texts
// are looked up in the wrong place and stay untranslated.
constexpr char kContext[] = "core::Calculators";

// Written as a negated "inside" test so that NaN, which fails every comparison, is refused as
// well. Without the check, casting a value outside 32 bits would be undefined behaviour.
std::optional<std::int32_t> inSliderRange(double steps)
{
    if (!(steps >= -2147483648.0 && steps <= 2147483647.0))
        return std::nullopt;
    return static_cast<std::int32_t>(steps);
}

// Compares keys by content, not by pointer. An unknown key is a programming error and throws, so
// callers need no check for a missing row. The reference points into rows and lives only as long
// as they do.
template <class Rows>
const auto& find(const Rows& rows, const char* key)
{
    for (const auto& row : rows)
        if (std::strcmp(row.key, key) == 0)
            return row;
    throw std::logic_error(std::string("no input with the key ") + key);
}

// Turns a bound's text into slider steps: "0.2" on a slider of tenths becomes 2, while "10" on a
// slider of whole steps stays 10.
std::int32_t boundFromText(Reading reading, const char* text)
{
    // Written with a decimal point in the description.
    return stepsOf(reading) == Steps::Whole ? u8::parseInteger(text) : u8::parseTenths(text, ".");
}

} // namespace

// A reciprocal counts in whole steps too, because its slider moves over the denominator: position
// 10 stands for 1/10.
Steps stepsOf(Reading reading) { return reading == Reading::Tenths ? Steps::Tenths : Steps::Whole; }

// Tenths and reciprocals are divided in Extended and rounded to double by storeDouble: position 3
// becomes 0.3, and 10 as a reciprocal becomes 0.1. A reciprocal of position 0 has no value and
// ends in an error, which the callers must expect.
double inputFromPosition(std::int32_t position, Reading reading)
{
    switch (reading) {
    case Reading::Position:
        return position;
    case Reading::Tenths:
        return storeDouble(Extended(position) / 10);
    case Reading::Reciprocal:
        return storeDouble(checkedQuotient(1, position));
    }
    // Reached only by a reading that the switch does not name.
    return position;
}

// The inverse of inputFromPosition. It rounds to the nearest position and then converts that back;
// only an exact match counts, so a number between two steps gives an empty result and is not
// quietly moved to a neighbour.
std::optional<std::int32_t> positionOfInput(double input, Reading reading)
{
    std::optional<std::int32_t> position;
    switch (reading) {
    case Reading::Position:
        position = inSliderRange(std::nearbyint(input));
        break;
    case Reading::Tenths:
        position = inSliderRange(std::nearbyint(input * 10));
        break;
    case Reading::Reciprocal:
        // Checked before the division below, which has no finite result for 0.
        if (input == 0)
            return std::nullopt;
        position = inSliderRange(std::nearbyint(1 / input));
        // A large input rounds to position 0, as 4 does by way of 0.25. It has to be caught here,
        // because the check below would divide by that 0. An empty position does not equal 0 and
        // is handled below.
        if (position == 0)
            return std::nullopt;
        break;
    }
    // For example, 0.25 read as tenths gives 2.5, which can only become 2 or 3; these read back as
    // 0.2 or 0.3, so it is refused.
    if (!position || inputFromPosition(*position, reading) != input)
        return std::nullopt;
    return position;
}

// The sheet's own wording wins where a row has one; a null sheetCaption means that the sheet and
// the window share the caption.
template <class Model>
std::string SliderDescription<Model>::translatedCaption() const
{
    return translate(kContext, sheetCaption ? sheetCaption : caption);
}

// Where the unit has a label of its own, the caption ends in a colon only, as in "max.
// Einsatztiefe:"; otherwise the unit joins it, as in "max. Einsatztiefe [m]:". The short caption
// is looked up with its disambiguation, so that it can be translated differently from the same
// German words in the full caption.
template <class Model>
std::string SliderDescription<Model>::captionText() const
{
    const std::string shown = shortCaption.text ? translate(kContext, shortCaption.text, shortCaption.disambiguation)
                                                : translate(kContext, caption);
    const std::string text =
        place.unitLabel
            ? substitute(translate(kContext, QT_TRANSLATE_NOOP("core::Calculators", "%1:")), {shown})
            : substitute(translate(kContext, QT_TRANSLATE_NOOP("core::Calculators", "%1 [%2]:")), {shown, unit});
    return place.blankBeforeCaption ? " " + text : text;
}

// Uses the full caption, never the short one, and puts the unit after a comma, as in "max.
// Einsatztiefe, m". An empty unit leaves the name alone, without a trailing comma.
template <class Model>
std::string SliderDescription<Model>::accessibleName() const
{
    const std::string name = translate(kContext, caption);
    if (*unit == '\0')
        return name;
    return substitute(translate(kContext, QT_TRANSLATE_NOOP("core::Calculators", "%1, %2")), {name, unit});
}

// Returns a pattern, not a finished text: the "%1" stays in it for the caller to fill with the
// number, as in "%1 m".
template <class Model>
std::string SliderDescription<Model>::spokenValue() const
{
    return *unit == '\0' ? std::string("%1") : std::string("%1 ") + unit;
}

// Formats what the model holds, not the slider's position, as the two can differ. A reciprocal is
// turned back first, so a stored 0.1 shows as 10; a stored 0 makes the quotient fail, and the
// caller has to catch that. The decimals follow the step size here and not valueDecimals, which a
// moved slider uses.
template <class Model>
std::string SliderDescription<Model>::startValueText(const Model& model, std::string_view separator) const
{
    const double input = model.*field;
    const Extended inSteps = reading == Reading::Reciprocal ? checkedQuotient(1, input) : Extended(input);
    return u8::formatFixed(inSteps, steps() == Steps::Tenths ? 1 : 0, separator);
}

// The supply lists have their texts in another translation context than the calculators' lists, so
// the context is picked by the type of the inputs.
template <class Inputs>
std::string ListDescription<Inputs>::translatedCaption() const
{
    return translate(std::is_same_v<Inputs, SupplyInputs> ? "core::DosageSupply" : kContext, caption);
}

template <class Inputs>
std::string ListDescription<Inputs>::shownCaption() const
{
    return captionLabel ? translate("PassiveWindow", captionLabel) : translatedCaption();
}

// One per cent, as the lists' percentages are read: multiplied by 0.01, not divided by 100.
CORE_EXTENDED_CONSTEXPR Extended kPercent = decimalConstant(1, 2);

// The field is assigned only after the text has been parsed, so a refused text leaves the old
// number in place. With percent set, "40" is stored as 0.4.
template <class Inputs>
void ListDescription<Inputs>::read(std::string_view text, std::string_view separator, Inputs& inputs) const
{
    const Extended number = u8::parseDecimal(text, separator);
    inputs.*field = storeDouble(percent ? number * kPercent : number);
}

// Goes through read() so that a percentage is scaled just as a typed one is: a start of "40" gives
// 0.4. The separator is a point because the table is written that way, whatever the user's
// separator is.
template <class Inputs>
double ListDescription<Inputs>::startValue() const
{
    Inputs inputs;
    read(start, ".", inputs);
    return inputs.*field;
}

template <class Model>
const SliderDescription<Model>& Description<Model>::slider(const char* key) const
{
    return find(sliders, key);
}

template <class Model>
const ListDescription<Model>& Description<Model>::list(const char* key) const
{
    return find(lists, key);
}

// The template members are defined in this file, so other files can link only against the types
// instantiated here; a new model needs its own lines. SupplyInputs gets the list type alone, as it
// has no slider table.
template struct SliderDescription<PassiveScrModel>;
template struct SliderDescription<ActiveScrModel>;
template struct ListDescription<PassiveScrModel>;
template struct ListDescription<ActiveScrModel>;
template struct ListDescription<SupplyInputs>;
template struct Description<PassiveScrModel>;
template struct Description<ActiveScrModel>;

// Built once, on the first call, and shared by reference afterwards, so pointers to it stay valid.
// CalculatorState keeps its vectors in the order of these rows and looks up "maxDepth" and "k" by
// name, so renaming those keys changes its behaviour. The start and the bounds of a reciprocal are
// positions: the dump ratio starts at 10 within 5 to 15, and its field at 0.1.
const Description<PassiveScrModel>& passiveDescription()
{
    using M = PassiveScrModel;
    constexpr DisambiguatedText name{nullptr, nullptr}; // the caption label shows the name
    // Two lines of inputs in the upper frame, one in the lower; the Tab key goes through the sliders
    // of the upper frame, then their bound boxes, then the lower frame alike.
    // Each input in a few lines: its names, texts and start values; its place; its tab places.
    // clang-format off
    static const Description<M> description{
        Calculator::Passive,
        {{"minDepth", "Tmin", "Tmin_l", "Tmin_h", "Label4", Reading::Position, 0,
          QT_TRANSLATE_NOOP("core::Calculators", "min. Einsatztiefe"), "m", 0, "0", "10", &M::tmin, nullptr, name,
          {"Label3", {56, 88, 41, 16}, false, "Label5", {200, 88, 48, 16}, {168, 88, 55, 20}, {24, 112},
           {48, 112, 201, 33}, {256, 112}, 0, 10, 0},
          {0, 5, 6}},
         {"maxDepth", "Tmax", "Tmax_l", "Tmax_h", "Label7", Reading::Position, 0,
          QT_TRANSLATE_NOOP("core::Calculators", "max. Einsatztiefe"), "m", 30, "10", "60", &M::tmax, nullptr, name,
          {"Label6", {344, 88, 41, 16}, false, "Label8", {512, 88, 48, 16}, {456, 88, 55, 20}, {312, 112},
           {336, 112, 206, 33}, {552, 112}, 0, 10, 0},
          {1, 7, 8}},
         // The window names K by its formula; the sheet writes it out.
         {"k", "Kquot_trackbar", "kquot_trackbar_l", "kquot_trackbar_h", "Label11", Reading::Position, 1,
          QT_TRANSLATE_NOOP("core::Calculators", "K (=AMV/O2verb)"), "", 25, "15", "30", &M::kquot,
          QT_TRANSLATE_NOOP("core::Calculators", "K (Atemminutenvolumen / O2-Verbrauch)"), name,
          {"Label10", {56, 176, 48, 16}, true, "Label12", {232, 176, 56, 16}, {176, 176, 65, 20}, {24, 200},
           {48, 200, 201, 33}, {256, 200}, 0, 30, 25},
          {2, 9, 10}},
         {"inverseDumpRatio", "r_trackbar", "r_trackbar_l", "r_trackbar_h", "Label14", Reading::Reciprocal, 0,
          QT_TRANSLATE_NOOP("core::Calculators", "Dump ratio (1/r)"), "", 10, "5", "15", &M::dumpratio, nullptr, name,
          {"Label13", {344, 176, 48, 16}, false, "Label15", {512, 176, 56, 16}, {456, 176, 65, 20}, {312, 200},
           {336, 200, 209, 33}, {552, 200}, 5, 15, 10},
          {3, 11, 12}},
         // The window writes "O2 Verbrauch" without the hyphen the sheet has; its caption label is
         // shorter in English than the name a screen reader hears.
         {"minO2Consumption", "overmin", "overmi_l", "overmi_h", "Label24", Reading::Tenths, 1,
          QT_TRANSLATE_NOOP("core::Calculators", "min. O2 Verbrauch"), "l/min", 3, "0.2", "0.8", &M::vo2min,
          QT_TRANSLATE_NOOP("core::Calculators", "min. O2-Verbrauch"),
          QT_TRANSLATE_NOOP3("core::Calculators", "min. O2 Verbrauch", "caption label"),
          {"Label23", {64, 320, 48, 16}, false, "Label25", {216, 320, 56, 16}, {184, 320, 65, 20}, {24, 344},
           {48, 344, 201, 25}, {256, 344}, 0, 10, 0},
          {13, 17, 18}},
         {"maxO2Consumption", "overmax", "overma_l", "overma_h", "Label27", Reading::Tenths, 1,
          QT_TRANSLATE_NOOP("core::Calculators", "max. O2 Verbrauch"), "l/min", 20, "0.8", "3", &M::vo2max,
          QT_TRANSLATE_NOOP("core::Calculators", "max. O2-Verbrauch"),
          QT_TRANSLATE_NOOP3("core::Calculators", "max. O2 Verbrauch", "caption label"),
          {"Label26", {336, 320, 48, 16}, false, "Label28", {512, 320, 56, 16}, {456, 320, 65, 20}, {312, 344},
           {336, 344, 209, 33}, {544, 344}, 0, 10, 0},
          {14, 19, 20}}},
        {{"surfacePressure",
          "pamb_box",
          QT_TRANSLATE_NOOP("core::Calculators", "Umgebungsdruck an der Oberfläche"),
          "bar",
          {"1", "0.9", "0.8", "0.7", "0.6"},
          "1",
          false,
          &M::pamb,
          QT_TRANSLATE_NOOP("PassiveWindow", "Umgebungsdruck")},
         {"dosageGasO2",
          "fo2dosi_box",
          QT_TRANSLATE_NOOP("core::Calculators", "O2 im Dosiergas"),
          "%",
          {"5", "10", "15", "20", "25", "30", "35", "40", "45", "50"},
          "40",
          true,
          &M::fo2dosi,
          QT_TRANSLATE_NOOP("PassiveWindow", "%O2 im Dosiergas")}}};
    // clang-format on
    return description;
}

// Like the passive table, but without lists: every input of this calculator comes from a slider.
// It has no "k" row either, so a change of the maximum depth resets no other slider here.
const Description<ActiveScrModel>& activeDescription()
{
    using M = ActiveScrModel;
    constexpr DisambiguatedText name{nullptr, nullptr}; // the caption label shows the name
    // Three lines of two inputs, each caption with its unit in brackets; the Tab key goes through the
    // sliders, then their bound boxes.
    // Each input in a few lines: its names, texts and start values; its place; its tab places.
    // clang-format off
    static const Description<M> description{
        Calculator::Active,
        {{"minDepth", "Tmin", "Tmin_l", "Tmin_h", "Label11", Reading::Position, 1,
          QT_TRANSLATE_NOOP("core::Calculators", "min. Einsatztiefe"), "m", 0, "0", "10", &M::tmin, nullptr, name,
          {"Label3", {72, 88, 41, 16}, false, nullptr, {}, {208, 88, 65, 20}, {40, 112}, {64, 112, 209, 33},
           {272, 112}, 0, 20, 0},
          {0, 6, 7}},
         {"maxDepth", "Tmax", "Tmax_l", "Tmax_h", "Label12", Reading::Position, 1,
          QT_TRANSLATE_NOOP("core::Calculators", "max. Einsatztiefe"), "m", 40, "10", "60", &M::tmax, nullptr, name,
          {"Label4", {488, 88, 41, 16}, false, nullptr, {}, {624, 88, 65, 20}, {456, 112}, {480, 112, 209, 33},
           {688, 112}, 6, 40, 6},
          {1, 8, 9}},
         // The window writes "O2 Verbrauch" without the hyphen the sheet has; its caption label is
         // shorter in English than the name a screen reader hears.
         {"minO2Consumption", "overmin", "overmi_l", "overmi_h", "Label13", Reading::Tenths, 1,
          QT_TRANSLATE_NOOP("core::Calculators", "min. O2 Verbrauch"), "l/min", 3, "0.2", "0.8", &M::vo2min,
          QT_TRANSLATE_NOOP("core::Calculators", "min. O2-Verbrauch"),
          QT_TRANSLATE_NOOP3("core::Calculators", "min. O2 Verbrauch", "caption label"),
          {"Label5", {72, 176, 41, 16}, false, nullptr, {}, {232, 176, 65, 20}, {40, 200}, {64, 200, 209, 33},
           {272, 200}, 0, 10, 0},
          {2, 10, 11}},
         {"maxO2Consumption", "overmax", "overma_l", "overma_h", "Label14", Reading::Tenths, 1,
          QT_TRANSLATE_NOOP("core::Calculators", "max. O2 Verbrauch"), "l/min", 20, "0.8", "3", &M::vo2max,
          QT_TRANSLATE_NOOP("core::Calculators", "max. O2-Verbrauch"),
          QT_TRANSLATE_NOOP3("core::Calculators", "max. O2 Verbrauch", "caption label"),
          {"Label6", {488, 176, 41, 16}, false, nullptr, {}, {656, 176, 65, 20}, {456, 200}, {480, 200, 209, 33},
           {688, 200}, 0, 20, 0},
          {3, 12, 13}},
         {"minPo2", "pomin", "pomi_l", "pomi_h", "Label15", Reading::Tenths, 1,
          QT_TRANSLATE_NOOP("core::Calculators", "min. tolerierter pO2"), "bar", 2, "0.16", "0.4", &M::po2min, nullptr,
          name,
          {"Label7", {72, 264, 41, 16}, false, nullptr, {}, {232, 264, 65, 20}, {40, 288}, {64, 288, 209, 33},
           {272, 288}, 0, 10, 0},
          {4, 14, 15}},
         {"maxPo2", "pomax", "poma_l", "poma_h", "Label16", Reading::Tenths, 1,
          QT_TRANSLATE_NOOP("core::Calculators", "max. tolerierter pO2"), "bar", 16, "1", "1.6", &M::po2max, nullptr,
          name,
          {"Label8", {496, 264, 41, 16}, false, nullptr, {}, {656, 264, 65, 20}, {456, 288}, {480, 288, 209, 33},
           {688, 288}, 0, 16, 0},
          {5, 16, 17}}},
        {}};
    // clang-format on
    return description;
}

// Writes the fields that have a slider and no others; list inputs keep what they hold until their
// texts are read. The start is converted without regard to the bounds, so a start of 20 tenths
// always gives 2.0.
template <class Model>
static void setStarts(const Description<Model>& description, Model& model)
{
    for (const auto& row : description.sliders)
        model.*row.field = inputFromPosition(row.start, row.reading);
}

void setStartInputs(PassiveScrModel& model) { setStarts(passiveDescription(), model); }

void setStartInputs(ActiveScrModel& model) { setStarts(activeDescription(), model); }

std::int32_t startLowerBound(Reading reading, const char* lowerText) { return boundFromText(reading, lowerText); }
std::int32_t startUpperBound(Reading reading, const char* upperText) { return boundFromText(reading, upperText); }

// The two pio2 limits have no slider or list in the table, so they are set by hand after the
// table's start values.
void ResetToStartValues(PassiveScrModel& model)
{
    setStartInputs(model);
    model.pio2min = 0.2;
    model.pio2max = 1.6;
}

void ResetToStartValues(ActiveScrModel& model) { setStartInputs(model); }

} // namespace core
