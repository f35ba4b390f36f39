#include "core/oxygenexposure.h"

#include "core/dosagesupply.h"
#include "core/limits.h"

#include <cmath>

namespace core {

namespace {

struct CnsRow {
    Extended po2; // bar
    int minutes;
};

constexpr CnsRow kCnsTable[] = {{0.6L, 720}, {0.7L, 570}, {0.8L, 450}, {0.9L, 360}, {1.0L, 300},    {1.1L, 240},
                                {1.2L, 210}, {1.3L, 180}, {1.4L, 150}, {1.5L, 120}, {kToxicPo2, 45}};

// bar: a pO2 this close to a row is on it.
constexpr Extended kRowSlack = 1e-9L;

bool isDiveTime(double minutes) { return minutes >= 0 && std::isfinite(minutes); }

} // namespace

std::optional<int> cnsLimitMinutes(double po2)
{
    if (!(Extended(po2) >= kCnsTable[0].po2 - kRowSlack))
        return std::nullopt;
    for (const CnsRow& row : kCnsTable)
        if (Extended(po2) <= row.po2 + kRowSlack)
            return row.minutes;
    return std::nullopt;
}

Figure<Extended> cnsPercent(std::optional<double> po2, double diveTime)
{
    if (!po2 || !(*po2 >= 0))
        return Unavailable::NoPo2;
    if (!isDiveTime(diveTime))
        return Unavailable::OutsideRange;
    if (Extended(*po2) < kCnsTable[0].po2 - kRowSlack)
        return Extended(0);
    const std::optional<int> limit = cnsLimitMinutes(*po2);
    if (!limit)
        return Unavailable::Po2AboveTable;
    return Extended(diveTime) * 100 / *limit;
}

Figure<Extended> oxygenToleranceUnits(std::optional<double> po2, double diveTime)
{
    if (!po2 || !(*po2 >= 0))
        return Unavailable::NoPo2;
    if (!isDiveTime(diveTime))
        return Unavailable::OutsideRange;
    if (!(Extended(*po2) > 0.5L))
        return Extended(0);
    return Extended(diveTime) * std::pow((Extended(*po2) - 0.5L) / 0.5L, 0.83L);
}

bool isCnsRed(Extended cnsPercent) { return wholeUp(cnsPercent) >= 80; }

} // namespace core
