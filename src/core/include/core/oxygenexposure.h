#pragma once

#include "core/extended.h"
#include "core/figure.h"

#include <optional>

// The oxygen exposure of a dive at a constant inspired pO2: the CNS clock and the pulmonary units.
namespace core {

// A CNS figure is red from this percentage of the limit, as shown (rounded up).
inline constexpr int kCnsRedPercent = 80;

// bar: the pO2 from which the pulmonary units count, and their exponent.
inline CORE_EXTENDED_CONSTEXPR Extended kOtuThreshold = decimalConstant(5, 1);
inline CORE_EXTENDED_CONSTEXPR Extended kOtuExponent = decimalConstant(83, 2);

// Where a pO2 comes from, which decides how it meets the rows of the CNS table. A pO2 solved to a
// whole tenth (the active loop's at the maximum tolerated pO2) lands there only up to its last bit
// and counts as on a row within 1e-9 bar of it. A pO2 a window judges against the limits itself
// (the passive one) is taken as it is, so that one the window calls above 1.6 bar is above the
// table too.
enum class Po2Origin { Solved, Judged };

// The single-exposure limit in minutes for an inspired pO2 in bar, from the table 0.6 bar: 720,
// 0.7: 570, 0.8: 450, 0.9: 360, 1.0: 300, 1.1: 240, 1.2: 210, 1.3: 180, 1.4: 150, 1.5: 120,
// 1.6: 45; between two rows the limit of the higher pO2, a solved pO2 within 1e-9 bar of a row on
// it. Nothing below 0.6 bar (no limit; a pO2 of either origin within 1e-9 bar below it counts as on
// it, the conservative side) and above 1.6 bar (none in the table).
std::optional<int> cnsLimitMinutes(double po2, Po2Origin origin = Po2Origin::Solved);

// The percentage of the CNS limit that diveTime minutes at po2 use, unrounded: 0 below 0.6 bar,
// NoPo2 without a pO2, Po2AboveTable above 1.6 bar, OutsideRange for a negative dive time.
Figure<Extended> cnsPercent(std::optional<double> po2, double diveTime, Po2Origin origin = Po2Origin::Solved);

// Oxygen tolerance units of diveTime minutes at po2: t ((pO2 - 0.5) / 0.5)^0.83 above 0.5 bar, else
// 0; unrounded. NoPo2 without a pO2, OutsideRange for a negative dive time.
Figure<Extended> oxygenToleranceUnits(std::optional<double> po2, double diveTime);

// A CNS figure is red from kCnsRedPercent as shown, that is rounded up.
bool isCnsRed(Extended cnsPercent);

} // namespace core
