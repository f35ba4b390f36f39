/*
 * Maps a slider's integer positions to the numbers they stand for, and typed bounds back to
 * positions, in whole units or tenths.
 */
#include "forms/boundbox.h"

#include "core/extended.h"
#include "core/numbertext.h"
#include "forms/trackbar.h"

namespace forms {

double sliderValue(int position, Scale scale)
{
    return core::inputFromPosition(position, scale == Scale::Whole ? core::Reading::Position : core::Reading::Tenths);
}

void setBoundFromText(TrackBar& slider, Bound bound, Scale scale, const QString& text)
{
    // In tenths, a typed 0.3 becomes position 3.
    const int value = scale == Scale::Whole ? core::parseInteger(text) : core::parseTenths(text);
    if (bound == Bound::Min)
        slider.setMin(value);
    else
        slider.setMax(value);
}

} // namespace forms
