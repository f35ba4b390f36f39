#pragma once

#include "core/extended.h"
#include "forms/boundbox.h"

#include <QtGlobal>

#include <cmath>
#include <optional>

// A model input as the position of its slider, or nothing when no position gives exactly that
// input (the window stores a position p as p, p / 10 or 1 / p, rounded to double).
namespace plan {

inline std::optional<qint32> inSliderRange(double steps)
{
    if (!(steps >= -2147483648.0 && steps <= 2147483647.0))
        return std::nullopt;
    return static_cast<qint32>(steps);
}

inline std::optional<qint32> wholeSteps(double value)
{
    const auto steps = inSliderRange(std::nearbyint(value));
    if (!steps || forms::sliderValue(*steps, forms::Scale::Whole) != value)
        return std::nullopt;
    return steps;
}

inline std::optional<qint32> tenthSteps(double value)
{
    const auto steps = inSliderRange(std::nearbyint(value * 10));
    if (!steps || forms::sliderValue(*steps, forms::Scale::Tenths) != value)
        return std::nullopt;
    return steps;
}

// The dump ratio r, which the window stores as 1 / position.
inline std::optional<qint32> reciprocalSteps(double ratio)
{
    if (ratio == 0)
        return std::nullopt;
    const auto steps = inSliderRange(std::nearbyint(1 / ratio));
    if (!steps || *steps == 0 || core::storeDouble(core::checkedQuotient(1, *steps)) != ratio)
        return std::nullopt;
    return steps;
}

} // namespace plan
