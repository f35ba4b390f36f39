#pragma once

#include "core/extended.h"

#include <optional>
#include <vector>

namespace core {

// The passive-SCR calculator's values: a rebreather with a constant volume ratio, dumping the
// part r of every exhaled breath and made up with dosage gas.
struct PassiveScrModel {
    // Inputs
    double tmin = 0;      // m, minimum operating depth
    double tmax = 0;      // m, maximum operating depth
    double kquot = 0;     // K = breathing minute volume / O2 consumption
    double dumpratio = 0; // r, the dumped fraction of each breath (the slider shows 1/r)
    double vo2min = 0;    // l/min, minimum O2 consumption
    double vo2max = 0;    // l/min, maximum O2 consumption
    double pamb = 0;      // bar, ambient pressure at the surface
    double fo2dosi = 0;   // O2 fraction of the dosage gas, 0..1
    // Results
    double pmin = 0;      // bar, absolute pressure at tmin
    double pmax = 0;      // bar, absolute pressure at tmax
    double fio2min = 0;   // %, inspired O2 at tmin
    double fio2max = 0;   // %, inspired O2 at tmax
    double pio2min = 0;   // bar, inspired pO2 at tmin
    double pio2max = 0;   // bar, inspired pO2 at tmax
    double doseffmin = 0; // l/min, effective dosage flow at tmin with vo2min
    double doseffmax = 0; // l/min, effective dosage flow at tmax with vo2max
};

// Recomputes the eight results from the inputs, in extended precision, each result rounded to
// double when stored and read back as stored by the later steps. A zero divisor raises the
// division error (0 / 0 the invalid-operation error) and a result beyond the double range the
// overflow error; the results stored before the fault stay.
void Recompute(PassiveScrModel& model);

// The inspired gas at one absolute pressure, for the inputs K, r and fo2dosi of the model.
struct InspiredGas {
    double fio2; // %
    double pio2; // bar
};

// Evaluated exactly as Recompute evaluates the maximum depth, so at pmax it equals fio2max and
// pio2max. Nothing where Recompute would fail there or the window would show "Err".
std::optional<InspiredGas> inspiredGasAt(const PassiveScrModel& inputs, double pressure);

// The effective dosage flow (l/min) at an absolute pressure for an O2 consumption (l/min), unrounded,
// evaluated as Recompute evaluates doseffmin and doseffmax: ((1 - r) + K p r) vo2.
Extended effectiveDosageAt(const PassiveScrModel& inputs, double pressure, double vo2);

// Absolute pressures (bar) near which the inspired pO2 of inspiredGasAt can cross 0.16 or 1.6 bar or
// lose its value: where the formula's divisor or dividend is zero, where p is zero, where the pO2
// meets a limit (a quadratic in p) and where two such crossings would touch. Between two neighbouring
// ones the red/normal decision stays the same, up to the last bits of rounding next to them.
std::vector<double> pio2TurningPressures(const PassiveScrModel& inputs);

} // namespace core
