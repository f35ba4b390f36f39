#pragma once

#include <optional>

namespace core {

// The active-SCR calculator's values: a rebreather with a constant mass-flow dosage.
struct ActiveScrModel {
    // Inputs
    double tmin = 0;   // m, minimum operating depth
    double tmax = 0;   // m, maximum operating depth
    double vo2min = 0; // l/min, minimum O2 consumption
    double vo2max = 0; // l/min, maximum O2 consumption
    double po2min = 0; // bar, minimum tolerated pO2
    double po2max = 0; // bar, maximum tolerated pO2
    // (the surface pressure is kActiveSurfacePressure, core/limits.h)
    // Results
    double pmin = 0;      // bar, absolute pressure at tmin
    double pmax = 0;      // bar, absolute pressure at tmax
    double dosierung = 0; // l/min, constant dosage flow; -1 when there is no solution
    double fo2dosi = 0;   // O2 fraction of the dosage gas; -1 when the flow or pmax is 0
    double ppn2min = 0;   // bar, N2 partial pressure behind eadmin
    double ppn2max = 0;   // bar, N2 partial pressure behind eadmax
    double eadmin = 0;    // m, equivalent air depth at tmax with vo2min
    double eadmax = 0;    // m, equivalent air depth at tmax with vo2max
};

// Solves for the dosage flow and gas that keep the inspired pO2 at po2min (tmin, vo2max) and
// po2max (tmax, vo2min), and derives the EAD range. Extended precision, each result rounded to
// double when stored. Three guards keep every divisor away from zero; degenerate cases come out
// as numbers (-1 flow, -100 % gas, EAD -10 m), never as errors.
void Recompute(ActiveScrModel& model);

// The inspired pO2 in bar at an absolute pressure and an O2 consumption in l/min, with the
// dosage flow and gas Recompute found: p (Q f - v) / (Q - v). Nothing when there is no real
// dosage (no flow above zero, a gas outside 0 to 100 % O2), when the flow does not exceed the
// consumption by the guard of Recompute, or when the pO2 would be negative.
std::optional<double> inspiredPo2At(const ActiveScrModel& results, double pressure, double vo2);

// The absolute pressure (bar) at which the inspired pO2 of inspiredPo2At for the consumption vo2 is
// po2: that pO2 is proportional to p. Nothing where inspiredPo2At has no value at any pressure, or
// where the pO2 is 0 at every pressure.
std::optional<double> pressureForPo2(const ActiveScrModel& results, double vo2, double po2);

} // namespace core
