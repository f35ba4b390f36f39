#pragma once

#include "core/extended.h"

#include <cstddef>

// The shape of a reference equation of state's residual Helmholtz energy alpha^r(delta, tau), as
// the generated table (realgascoefficients.h) fills it in.
namespace core::realgas {

// n delta^d tau^t, times exp(-delta^l) where l > 0.
struct PowerTerm {
    Extended n;
    int d;
    Extended t;
    int l;
};

// n delta^d tau^t exp(-eta (delta - epsilon)^2 - beta (tau - gamma)^2).
struct GaussianTerm {
    Extended n;
    int d;
    Extended t, eta, epsilon, beta, gamma;
};

struct PureFluid {
    Extended reducingTemperature; // K
    Extended reducingDensity;     // mol/m^3
    Extended gasConstant;         // J/(mol K)
    const PowerTerm* powerTerms;
    std::size_t powerTermCount;
    const GaussianTerm* gaussianTerms;
    std::size_t gaussianTermCount;
};

} // namespace core::realgas
