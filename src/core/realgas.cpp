#include "core/realgas.h"

#include "realgascoefficients.h"

#include <array>
#include <cmath>

namespace core {

namespace {

using realgas::PureFluid;

// The N2-O2 pair's parameters of the quadratic reducing functions, N2 first (CoolProp,
// dev/mixtures/mixture_binary_pairs.json).
CORE_EXTENDED_CONSTEXPR Extended kBetaT = decimalConstant(997190589, 9);
CORE_EXTENDED_CONSTEXPR Extended kGammaT = decimalConstant(995157044, 9);
CORE_EXTENDED_CONSTEXPR Extended kBetaV = decimalConstant(99952177, 8);
CORE_EXTENDED_CONSTEXPR Extended kGammaV = decimalConstant(997082328, 9);

// Pa per bar.
CORE_EXTENDED_CONSTEXPR Extended kPascalPerBar = 100000;

// The largest exponents of delta in the tables; the powers up to them are computed once per density.
constexpr int kMaxDensityExponent = 10;
constexpr int kMaxExponentialExponent = 4;

// Newton's step on the density (relative) below which it has settled to the last bits.
CORE_EXTENDED_CONSTEXPR Extended kSettledStep = decimalConstant(1, 17);

[[maybe_unused]] constexpr bool exponentsWithin(const PureFluid& fluid)
{
    for (std::size_t i = 0; i < fluid.powerTermCount; ++i) {
        const realgas::PowerTerm& t = fluid.powerTerms[i];
        if (t.d < 0 || t.d > kMaxDensityExponent || t.l < 0 || t.l > kMaxExponentialExponent)
            return false;
    }
    for (std::size_t i = 0; i < fluid.gaussianTermCount; ++i)
        if (fluid.gaussianTerms[i].d < 0 || fluid.gaussianTerms[i].d > kMaxDensityExponent)
            return false;
    return true;
}
#ifdef MIXOLANT_NATIVE_EXTENDED // the same table everywhere: checked where the compiler can read it
static_assert(exponentsWithin(realgas::kNitrogen) && exponentsWithin(realgas::kOxygen),
              "a term's exponent of delta lies beyond the powers computed per density");
#endif

// The reducing temperature (K) of the mix: x1^2 T1 + x2^2 T2 + 2 x1 x2 bT gT (x1 + x2) / (bT^2 x1 + x2) sqrt(T1 T2).
Extended reducingTemperature(Extended xN2, Extended xO2)
{
    const Extended tN2 = realgas::kNitrogen.reducingTemperature, tO2 = realgas::kOxygen.reducingTemperature;
    const Extended cross = xN2 * xO2 == 0 ? 0 : kBetaT * kGammaT * (xN2 + xO2) / (kBetaT * kBetaT * xN2 + xO2);
    return xN2 * xN2 * tN2 + xO2 * xO2 * tO2 + 2 * xN2 * xO2 * cross * sqrt(tN2 * tO2);
}

// The reducing density (mol/m^3) of the mix, from its reciprocal:
// x1^2 / r1 + x2^2 / r2 + 2 x1 x2 bV gV (x1 + x2) / (bV^2 x1 + x2) (r1^(-1/3) + r2^(-1/3))^3 / 8.
Extended reducingDensity(Extended xN2, Extended xO2)
{
    const Extended rN2 = realgas::kNitrogen.reducingDensity, rO2 = realgas::kOxygen.reducingDensity;
    const Extended cross = xN2 * xO2 == 0 ? 0 : kBetaV * kGammaV * (xN2 + xO2) / (kBetaV * kBetaV * xN2 + xO2);
    const Extended sum = 1 / cbrt(rN2) + 1 / cbrt(rO2);
    const Extended volume = xN2 * xN2 / rN2 + xO2 * xO2 / rO2 + 2 * xN2 * xO2 * cross * sum * sum * sum / 8;
    return 1 / volume;
}

} // namespace

bool isInRealGasRange(Extended pressure, Extended celsius, Extended oxygenFraction)
{
    return pressure >= kRealGasMinPressure && pressure <= kRealGasMaxPressure && celsius >= kRealGasMinCelsius
           && celsius <= kRealGasMaxCelsius && oxygenFraction >= 0 && oxygenFraction <= 1;
}

NitrogenOxygenMix::NitrogenOxygenMix(Extended oxygenFraction, Extended kelvin)
{
    if (!(oxygenFraction >= 0 && oxygenFraction <= 1 && kelvin > 0 && isFinite(kelvin)))
        return;
    const Extended xO2 = oxygenFraction, xN2 = 1 - oxygenFraction;
    m_terms.reserve(realgas::kNitrogen.powerTermCount + realgas::kOxygen.powerTermCount);
    m_gaussianTerms.reserve(realgas::kNitrogen.gaussianTermCount + realgas::kOxygen.gaussianTermCount);
    const Extended tau = reducingTemperature(xN2, xO2) / kelvin;
    m_reducingDensity = reducingDensity(xN2, xO2);
    // The mix's gas constant: the mole-weighted constants of the two equations.
    const Extended gasConstant = xN2 * realgas::kNitrogen.gasConstant + xO2 * realgas::kOxygen.gasConstant;
    m_pressureToReduced = kPascalPerBar / (m_reducingDensity * gasConstant * kelvin);

    // alpha^r of the mix is the mole-weighted sum of both fluids' alpha^r at the mix's delta and tau.
    // tau^t as exp(t ln tau): one logarithm for all terms (powl would take one each, ten times slower).
    const Extended logTau = log(tau);
    const auto tauPower = [logTau](Extended t) { return exp(t * logTau); };
    const auto addFluid = [&](const PureFluid& fluid, Extended fraction) {
        if (fraction == 0)
            return;
        for (std::size_t i = 0; i < fluid.powerTermCount; ++i) {
            const realgas::PowerTerm& t = fluid.powerTerms[i];
            m_terms.push_back({fraction * t.n * tauPower(t.t), t.d, t.l});
        }
        for (std::size_t i = 0; i < fluid.gaussianTermCount; ++i) {
            const realgas::GaussianTerm& g = fluid.gaussianTerms[i];
            const Extended tauFactor = tauPower(g.t) * exp(-g.beta * (tau - g.gamma) * (tau - g.gamma));
            m_gaussianTerms.push_back({fraction * g.n * tauFactor, g.d, g.eta, g.epsilon});
        }
    };
    addFluid(realgas::kNitrogen, xN2);
    addFluid(realgas::kOxygen, xO2);
    m_valid = true;
}

NitrogenOxygenMix::DensityDerivatives NitrogenOxygenMix::densityDerivatives(Extended delta) const
{
    std::array<Extended, kMaxDensityExponent + 1> power{};
    power[0] = 1;
    for (int i = 1; i <= kMaxDensityExponent; ++i)
        power[i] = power[i - 1] * delta;
    std::array<Extended, kMaxExponentialExponent + 1> damping{};
    damping[0] = 1;
    for (int l = 1; l <= kMaxExponentialExponent; ++l)
        damping[l] = exp(-power[l]);

    // For a term a = c delta^d exp(-delta^l): delta a_delta = a (d - l delta^l) and
    // delta^2 a_delta,delta = a ((d - l delta^l)^2 - d - l (l - 1) delta^l); with l = 0 no exponential.
    Extended first = 0, second = 0;
    for (const Term& t : m_terms) {
        const Extended a = t.coefficient * power[t.d] * damping[t.l];
        const Extended lp = t.l == 0 ? 0 : t.l * power[t.l];
        const Extended k = t.d - lp;
        first += a * k;
        second += a * (k * k - t.d - (t.l - 1) * lp);
    }
    // Gaussian: a = c delta^d exp(-eta (delta - epsilon)^2): delta a_delta = a (d - 2 eta delta (delta - epsilon))
    // and delta^2 a_delta,delta = a ((d - 2 eta delta (delta - epsilon))^2 - d - 2 eta delta^2).
    for (const GaussianTerm& g : m_gaussianTerms) {
        const Extended offset = delta - g.epsilon;
        const Extended a = g.coefficient * power[g.d] * exp(-g.eta * offset * offset);
        const Extended k = g.d - 2 * g.eta * delta * offset;
        first += a * k;
        second += a * (k * k - g.d - 2 * g.eta * power[2]);
    }
    return {first, second};
}

std::optional<NitrogenOxygenMix::State> NitrogenOxygenMix::solve(Extended pressure) const
{
    if (!m_valid || !(pressure >= 0) || !isFinite(pressure))
        return std::nullopt;
    // Solve delta (1 + delta alpha^r_delta) = p / (rho_r R T) by Newton's method from the ideal gas.
    // In the gas region this is a single root of a rising function, reached in a few steps.
    const Extended target = pressure * m_pressureToReduced;
    Extended delta = target;
    for (int iteration = 0; iteration < 50; ++iteration) {
        const DensityDerivatives r = densityDerivatives(delta);
        const Extended residual = delta + delta * r.first - target;
        const Extended slope = 1 + 2 * r.first + r.second;
        if (!(slope > 0))
            return std::nullopt; // not the rising branch of a gas
        const Extended step = residual / slope;
        if (abs(step) <= kSettledStep * delta) // settled to the last bits: Z = 1 + delta alpha^r_delta here
            return State{delta, 1 + r.first};
        delta = delta - step > 0 ? delta - step : delta / 2;
    }
    return std::nullopt;
}

std::optional<Extended> NitrogenOxygenMix::density(Extended pressure) const
{
    const std::optional<State> state = solve(pressure);
    if (!state)
        return std::nullopt;
    return state->reducedDensity * m_reducingDensity;
}

std::optional<Extended> NitrogenOxygenMix::compressibility(Extended pressure) const
{
    const std::optional<State> state = solve(pressure);
    if (!state)
        return std::nullopt;
    return state->compressibility;
}

std::optional<Extended> compressibility(Extended pressure, Extended kelvin, Extended oxygenFraction)
{
    return NitrogenOxygenMix(oxygenFraction, kelvin).compressibility(pressure);
}

} // namespace core
