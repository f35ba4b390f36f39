#pragma once

#include "core/calculators.h"

#include <QString>

namespace forms {

class TrackBar;

// What one step of a slider counts: a whole unit, or a tenth (its bound boxes then take decimals).
using Scale = core::Steps;

// The bound of its slider that a bound box sets.
enum class Bound { Min, Max };

// The value a slider position stands for: the position itself, or tenths rounded to double.
double sliderValue(int position, Scale scale);

// Sets one bound of the slider from a bound box's text: a whole number, or a decimal rounded to
// tenths. Text that does not convert throws the conversion error and sets nothing; a bound that
// would cross the other one is ignored by the slider.
void setBoundFromText(TrackBar& slider, Bound bound, Scale scale, const QString& text);

} // namespace forms
