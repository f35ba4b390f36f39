#include "core/calculators.h"

#include "core/extended.h"
#include "core/numberstring.h"
#include "core/texts.h"

#include <cmath>
#include <cstring>
#include <stdexcept>

namespace core {

namespace {

constexpr char kContext[] = "core::Calculators";

std::optional<std::int32_t> inSliderRange(double steps)
{
    if (!(steps >= -2147483648.0 && steps <= 2147483647.0))
        return std::nullopt;
    return static_cast<std::int32_t>(steps);
}

template <class Rows>
const auto& find(const Rows& rows, const char* key)
{
    for (const auto& row : rows)
        if (std::strcmp(row.key, key) == 0)
            return row;
    throw std::logic_error(std::string("no input with the key ") + key);
}

std::int32_t boundFromText(Reading reading, const char* text)
{
    // Written with a decimal point in the description.
    return stepsOf(reading) == Steps::Whole ? u8::parseInteger(text) : u8::parseTenths(text, ".");
}

} // namespace

Steps stepsOf(Reading reading) { return reading == Reading::Tenths ? Steps::Tenths : Steps::Whole; }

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
    return position;
}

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
        if (input == 0)
            return std::nullopt;
        position = inSliderRange(std::nearbyint(1 / input));
        if (position == 0)
            return std::nullopt;
        break;
    }
    if (!position || inputFromPosition(*position, reading) != input)
        return std::nullopt;
    return position;
}

template <class Model>
std::string SliderDescription<Model>::translatedCaption() const
{
    return translate(kContext, caption);
}

template <class Model>
std::string SliderDescription<Model>::startValueText(const Model& model, std::string_view separator) const
{
    const double input = model.*field;
    const Extended inSteps = reading == Reading::Reciprocal ? checkedQuotient(1, input) : Extended(input);
    return u8::formatFixed(inSteps, steps() == Steps::Tenths ? 1 : 0, separator);
}

template <class Model>
std::string ListDescription<Model>::translatedCaption() const
{
    return translate(kContext, caption);
}

// One per cent, as the lists' percentages are read: multiplied by 0.01, not divided by 100.
CORE_EXTENDED_CONSTEXPR Extended kPercent = decimalConstant(1, 2);

template <class Model>
void ListDescription<Model>::read(std::string_view text, std::string_view separator, Model& model) const
{
    const Extended number = u8::parseDecimal(text, separator);
    model.*field = storeDouble(percent ? number * kPercent : number);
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

template struct SliderDescription<PassiveScrModel>;
template struct SliderDescription<ActiveScrModel>;
template struct ListDescription<PassiveScrModel>;
template struct ListDescription<ActiveScrModel>;
template struct Description<PassiveScrModel>;
template struct Description<ActiveScrModel>;

const Description<PassiveScrModel>& passiveDescription()
{
    using M = PassiveScrModel;
    static const Description<M> description{
        Calculator::Passive,
        {{"minDepth", "Tmin", "Tmin_l", "Tmin_h", "Label4", Reading::Position, 0,
          QT_TRANSLATE_NOOP("core::Calculators", "min. Einsatztiefe"), "m", 0, "0", "10", &M::tmin},
         {"maxDepth", "Tmax", "Tmax_l", "Tmax_h", "Label7", Reading::Position, 0,
          QT_TRANSLATE_NOOP("core::Calculators", "max. Einsatztiefe"), "m", 30, "10", "60", &M::tmax},
         {"k", "Kquot_trackbar", "kquot_trackbar_l", "kquot_trackbar_h", "Label11", Reading::Position, 1,
          QT_TRANSLATE_NOOP("core::Calculators", "K (Atemminutenvolumen / O2-Verbrauch)"), "", 25, "15", "30",
          &M::kquot},
         {"inverseDumpRatio", "r_trackbar", "r_trackbar_l", "r_trackbar_h", "Label14", Reading::Reciprocal, 0,
          QT_TRANSLATE_NOOP("core::Calculators", "Dump ratio (1/r)"), "", 10, "5", "15", &M::dumpratio},
         {"minO2Consumption", "overmin", "overmi_l", "overmi_h", "Label24", Reading::Tenths, 1,
          QT_TRANSLATE_NOOP("core::Calculators", "min. O2-Verbrauch"), "l/min", 3, "0.2", "0.8", &M::vo2min},
         {"maxO2Consumption", "overmax", "overma_l", "overma_h", "Label27", Reading::Tenths, 1,
          QT_TRANSLATE_NOOP("core::Calculators", "max. O2-Verbrauch"), "l/min", 20, "0.8", "3", &M::vo2max}},
        {{"surfacePressure",
          "pamb_box",
          QT_TRANSLATE_NOOP("core::Calculators", "Umgebungsdruck an der Oberfläche"),
          "bar",
          {"1", "0.9", "0.8", "0.7", "0.6"},
          "1",
          false,
          &M::pamb},
         {"dosageGasO2",
          "fo2dosi_box",
          QT_TRANSLATE_NOOP("core::Calculators", "O2 im Dosiergas"),
          "%",
          {"5", "10", "15", "20", "25", "30", "35", "40", "45", "50"},
          "40",
          true,
          &M::fo2dosi}}};
    return description;
}

const Description<ActiveScrModel>& activeDescription()
{
    using M = ActiveScrModel;
    static const Description<M> description{
        Calculator::Active,
        {{"minDepth", "Tmin", "Tmin_l", "Tmin_h", "Label11", Reading::Position, 1,
          QT_TRANSLATE_NOOP("core::Calculators", "min. Einsatztiefe"), "m", 0, "0", "10", &M::tmin},
         {"maxDepth", "Tmax", "Tmax_l", "Tmax_h", "Label12", Reading::Position, 1,
          QT_TRANSLATE_NOOP("core::Calculators", "max. Einsatztiefe"), "m", 40, "10", "60", &M::tmax},
         {"minO2Consumption", "overmin", "overmi_l", "overmi_h", "Label13", Reading::Tenths, 1,
          QT_TRANSLATE_NOOP("core::Calculators", "min. O2-Verbrauch"), "l/min", 3, "0.2", "0.8", &M::vo2min},
         {"maxO2Consumption", "overmax", "overma_l", "overma_h", "Label14", Reading::Tenths, 1,
          QT_TRANSLATE_NOOP("core::Calculators", "max. O2-Verbrauch"), "l/min", 20, "0.8", "3", &M::vo2max},
         {"minPo2", "pomin", "pomi_l", "pomi_h", "Label15", Reading::Tenths, 1,
          QT_TRANSLATE_NOOP("core::Calculators", "min. tolerierter pO2"), "bar", 2, "0.16", "0.4", &M::po2min},
         {"maxPo2", "pomax", "poma_l", "poma_h", "Label16", Reading::Tenths, 1,
          QT_TRANSLATE_NOOP("core::Calculators", "max. tolerierter pO2"), "bar", 16, "1", "1.6", &M::po2max}},
        {}};
    return description;
}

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

void ResetToStartValues(PassiveScrModel& model)
{
    setStartInputs(model);
    model.pio2min = 0.2;
    model.pio2max = 1.6;
}

void ResetToStartValues(ActiveScrModel& model) { setStartInputs(model); }

} // namespace core
