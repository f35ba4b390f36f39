#pragma once

#include "core/diveengine.h"

#include <QString>

// The words for what the dive engine gives as numbers alone, for the Qt front ends (the words
// themselves are core::u8::diveRefusalText's, core/diveshown.h).
namespace core {

// Why a dive plan cannot be computed, as a sentence; depths with the decimal separator in use.
QString diveRefusalText(const DiveRefusal& refusal, const DivePlan& plan);

} // namespace core
