#pragma once

#include "core/extended.h"

#include <array>
#include <cstddef>
#include <optional>

// Nitrogen in the 16 compartments of Bühlmann's ZH-L16C: their loading at a constant or a linearly
// changing inspired pressure, and the shallowest pressure they tolerate with a gradient factor.
namespace core {

inline constexpr std::size_t kCompartments = 16;

// The table in extended precision, each value the decimal of the book rounded once.
struct CompartmentCoefficients {
    Extended halfTime; // min
    Extended a;        // bar
    Extended b;        //
};
const std::array<CompartmentCoefficients, kCompartments>& zhl16cNitrogenExtended();

// Per compartment: what remains of the difference between tension and inspired pressure after some
// minutes, exp(-k t) with k = ln 2 / half-time.
using TissueDecay = std::array<Extended, kCompartments>;
TissueDecay tissueDecay(Extended minutes);

// The inspired nitrogen pressure (bar) at an absolute pressure with an O2 fraction F of the gas
// breathed: (P - water vapour) (1 - F).
Extended inspiredNitrogen(double pressure, Extended o2Fraction);

class Tissues {
public:
    // Every compartment at the same tension (bar).
    explicit Tissues(Extended tension);
    // At the surface, saturated with air: (p_s - water vapour) 0.79.
    static Tissues surface(double surfacePressure);

    // A constant inspired pressure for the time `decay` belongs to, by the exact exponential:
    // p + (p_i - p) (1 - exp(-k t)).
    void constant(Extended inspired, const TissueDecay& decay);
    // The inspired pressure linear from `from` to `to` over `minutes` (Schreiner):
    // p_i0 + R (t - 1/k) - (p_i0 - p - R/k) exp(-k t), R the rate of change.
    void linear(Extended from, Extended to, Extended minutes, const TissueDecay& decay);

    // The absolute pressure (bar) the compartments tolerate with the gradient factor g (0..1): the
    // highest of (p - g a) / (g / b - g + 1).
    Extended toleratedPressure(Extended g) const;
    // The same as a depth in metres below a surface at surfacePressure: 10 (P_tol - p_s), 0 above it.
    Extended ceiling(Extended g, double surfacePressure) const;

    // Minutes at a constant inspired pressure after which the ceiling with g would leave the surface,
    // from the exponential solved for each compartment: an estimate for a search (rounding may put the
    // exact crossing a minute either side); nothing where the ceiling stays at the surface for ever.
    std::optional<Extended> minutesUntilCeilingLeavesSurface(Extended inspired, Extended g,
                                                             double surfacePressure) const;

    const std::array<Extended, kCompartments>& tensions() const { return m_tension; }

private:
    std::array<Extended, kCompartments> m_tension;
};

} // namespace core
