#pragma once

#include "core/extended.h"

#include <optional>
#include <vector>

// The compressibility of the gas in a dosage cylinder: a mix of nitrogen and oxygen as a real gas.
namespace core {

// Where the program evaluates the real gas, in bar (absolute) and degrees Celsius: what a dosage
// cylinder holds and where a diver keeps it. Every oxygen fraction from 0 to 1 is covered.
inline CORE_EXTENDED_CONSTEXPR Extended kRealGasMinPressure = 0;
inline CORE_EXTENDED_CONSTEXPR Extended kRealGasMaxPressure = 300;
inline CORE_EXTENDED_CONSTEXPR Extended kRealGasMinCelsius = -5;
inline CORE_EXTENDED_CONSTEXPR Extended kRealGasMaxCelsius = 45;

inline CORE_EXTENDED_CONSTEXPR Extended kKelvinAtZeroCelsius = decimalConstant(27315, 2);

// Whether a pressure (bar), temperature (°C) and oxygen mole fraction lie in that range.
bool isInRealGasRange(Extended pressure, Extended celsius, Extended oxygenFraction);

// A nitrogen-oxygen mix at one temperature, as the reference equations of state describe it:
// nitrogen by Span, Lemmon, Jacobsen, Wagner and Yokozeki (2000), oxygen by Schmidt and Wagner
// (1985) in the form of Stewart, Jacobsen and Wagner (1991), combined through the N2-O2 reducing
// functions of temperature and density (no departure function). The residual Helmholtz energy is
// all that the compressibility needs; what depends on the temperature alone is computed here once,
// so that several pressures at one temperature cost little.
class NitrogenOxygenMix {
public:
    // oxygenFraction: mole fraction of O2 (the rest N2), 0 to 1; kelvin: the gas temperature, > 0.
    NitrogenOxygenMix(Extended oxygenFraction, Extended kelvin);

    // Z = p / (rho R T) at an absolute pressure in bar, with the density solved from p and T.
    // Nothing for a pressure below 0, for a mix or temperature outside the constructor's range, or
    // where the density does not settle (not a gas).
    std::optional<Extended> compressibility(Extended pressure) const;

    // The molar density in mol/m^3 at an absolute pressure in bar; nothing as for compressibility.
    std::optional<Extended> density(Extended pressure) const;

private:
    // delta * d(alpha^r)/d(delta) and delta^2 * d2(alpha^r)/d(delta)2 of the mix.
    struct DensityDerivatives {
        Extended first, second;
    };
    struct Term {
        Extended coefficient; // mole fraction * n * tau^t, for a Gaussian term also its tau factor
        int d, l;             // delta^d, exp(-delta^l) where l > 0
    };
    struct GaussianTerm {
        Extended coefficient;
        int d;
        Extended eta, epsilon;
    };

    // A solved state: delta = rho / rho_r and Z.
    struct State {
        Extended reducedDensity, compressibility;
    };

    DensityDerivatives densityDerivatives(Extended delta) const;
    std::optional<State> solve(Extended pressure) const;

    bool m_valid = false;
    Extended m_reducingDensity = 0;   // mol/m^3
    Extended m_pressureToReduced = 0; // 1 / (rho_r R T) in 1/bar: p / (rho_r R T) = delta Z
    std::vector<Term> m_terms;
    std::vector<GaussianTerm> m_gaussianTerms;
};

// Z of a nitrogen-oxygen mix at an absolute pressure in bar and a temperature in kelvin.
std::optional<Extended> compressibility(Extended pressure, Extended kelvin, Extended oxygenFraction);

} // namespace core
