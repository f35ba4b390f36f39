#pragma once

#include "core/extended.h"
#include "core/figure.h"

#include <optional>

// The oxygen exposure of a dive at a constant inspired pO2: the CNS clock and the pulmonary units.
namespace core {

// The single-exposure limit in minutes for an inspired pO2 in bar, from the table 0.6 bar: 720,
// 0.7: 570, 0.8: 450, 0.9: 360, 1.0: 300, 1.1: 240, 1.2: 210, 1.3: 180, 1.4: 150, 1.5: 120,
// 1.6: 45; between two rows the limit of the higher pO2. A pO2 within 1e-9 bar of a row counts as
// on it (a pO2 solved to a whole tenth lands there only up to its last bit). Nothing below 0.6 bar
// (no limit) and above 1.6 bar (none in the table).
std::optional<int> cnsLimitMinutes(double po2);

// The percentage of the CNS limit that diveTime minutes at po2 use, unrounded: 0 below 0.6 bar,
// NoPo2 without a pO2, Po2AboveTable above 1.6 bar, OutsideRange for a negative dive time.
Figure<Extended> cnsPercent(std::optional<double> po2, double diveTime);

// Oxygen tolerance units of diveTime minutes at po2: t ((pO2 - 0.5) / 0.5)^0.83 above 0.5 bar, else
// 0; unrounded. NoPo2 without a pO2, OutsideRange for a negative dive time.
Figure<Extended> oxygenToleranceUnits(std::optional<double> po2, double diveTime);

// A CNS figure is red from 80 % as shown, that is rounded up.
bool isCnsRed(Extended cnsPercent);

} // namespace core
