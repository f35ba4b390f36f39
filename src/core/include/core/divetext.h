#pragma once

#include "core/diveengine.h"

#include <QString>

// The words for what the dive engine gives as numbers alone.
namespace core {

// Why a dive plan cannot be computed, as a sentence (German, translated in the context
// "core::DiveText"); the plan tells the cases of a refused input apart (the calculator's dosage,
// its passive loop). Depths with the decimal separator in use.
QString diveRefusalText(const DiveRefusal& refusal, const DivePlan& plan);

} // namespace core
