#pragma once

// An independent evaluation of the same equations of state, for the tests and the validation report:
// quadruple precision (113-bit significand), the coefficients read straight from the fluid files, the
// textbook form of d(alpha^r)/d(delta) term by term, and the density found by bracketing (false
// position) instead of Newton's method. It shares no code and no arithmetic with the program's core.

#include <QString>

#include <cfloat>
#include <vector>

#if LDBL_MANT_DIG == 113
// The native long double is IEEE quadruple precision already (AArch64 Linux).
using Quad = long double;
#else
__extension__ typedef __float128 Quad; // GCC's libquadmath
#endif

class RealGasReference {
public:
    // Reads nitrogen.json and oxygen.json from the folder; isValid() tells whether that worked.
    explicit RealGasReference(const QString& folder);
    bool isValid() const { return m_valid; }

    // Z of the mix with the O2 mole fraction x at p (bar, absolute) and T (K).
    Quad compressibility(Quad pressure, Quad kelvin, Quad x) const;

    // The mix's gas constant as the program takes it: mole-weighted constants of both equations.
    Quad gasConstant(Quad x) const;

    static double toDouble(Quad q) { return static_cast<double>(q); }

private:
    struct Term {
        Quad n, d, t, l;       // power terms
        bool gaussian = false; // Gaussian terms add:
        Quad eta = 0, epsilon = 0, beta = 0, gamma = 0;
    };
    struct Fluid {
        Quad tc, rhoc, r;
        std::vector<Term> terms;
    };

    struct Reducing {
        Quad temperature, density; // K, mol/m^3
    };

    static bool readFluid(const QString& path, Fluid& fluid);
    // Each term's factor in tau: tau^t, for a Gaussian term times exp(-beta (tau - gamma)^2).
    static std::vector<Quad> tauParts(const Fluid& fluid, Quad tau);
    // d(alpha^r)/d(delta) of one fluid.
    static Quad alphaRDelta(const Fluid& fluid, const std::vector<Quad>& tauParts, Quad delta);
    Reducing reducing(Quad x) const;

    Fluid m_n2, m_o2;
    bool m_valid = false;
};
