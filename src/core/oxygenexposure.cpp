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

// Rows must stay in ascending pO2: the lookup takes the first row that fits, and the first row
// also serves as the lower bound.
CORE_EXTENDED_CONSTEXPR CnsRow kCnsTable[] = {{decimalConstant(6, 1), 720},
                                              {decimalConstant(7, 1), 570},
                                              {decimalConstant(8, 1), 450},
                                              {decimalConstant(9, 1), 360},
                                              {decimalConstant(10, 1), 300},
                                              {decimalConstant(11, 1), 240},
                                              {decimalConstant(12, 1), 210},
                                              {decimalConstant(13, 1), 180},
                                              {decimalConstant(14, 1), 150},
                                              {decimalConstant(15, 1), 120},
                                              {kToxicPo2, 45}};

// bar: a solved pO2 this close to a row is on it.
Extended rowSlack(Po2Origin origin) { return origin == Po2Origin::Solved ? kSolvedPo2Slack : Extended(0); }

// Whether a pO2 lies below the table, where the clock does not run. Whatever its origin, a pO2 within
// the slack below 0.6 bar counts: taken as it is, the double nearest 0.6 (just below it) would run no
// clock at all, although the window shows it as 0.6 bar.
bool belowTable(double po2) { return Extended(po2) < kCnsTable[0].po2 - kSolvedPo2Slack; }

bool isDiveTime(double minutes) { return minutes >= 0 && std::isfinite(minutes); }

} // namespace

std::optional<int> cnsLimitMinutes(double po2, Po2Origin origin)
{
    const Extended slack = rowSlack(origin);
    if (!(po2 >= 0) || belowTable(po2))
        return std::nullopt;
    for (const CnsRow& row : kCnsTable)
        if (Extended(po2) <= row.po2 + slack)
            return row.minutes;
    return std::nullopt;
}

Figure<Extended> cnsPercent(std::optional<double> po2, double diveTime, Po2Origin origin)
{
    if (!po2 || !(*po2 >= 0))
        return Unavailable::NoPo2;
    if (!isDiveTime(diveTime))
        return Unavailable::OutsideRange;
    if (belowTable(*po2))
        return Extended(0);
    const std::optional<int> limit = cnsLimitMinutes(*po2, origin);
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
    // Keeps the base of the power positive, as a negative base with a fractional exponent has no
    // real result. At 1.0 bar the base is 1, so each minute counts as one unit.
    if (!(Extended(*po2) > kOtuThreshold))
        return Extended(0);
    return Extended(diveTime) * pow((Extended(*po2) - kOtuThreshold) / kOtuThreshold, kOtuExponent);
}

bool isCnsRed(Extended cnsPercent) { return wholeUp(cnsPercent) >= kCnsRedPercent; }

} // namespace core
