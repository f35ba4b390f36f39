/*
 * Computes the compressibility of a nitrogen-oxygen mix from Helmholtz-energy coefficients in two
 * JSON files. The constructor loads both fluids, and isValid() must be true before anything is
 * calculated. compressibility then reduces temperature and density for the mix, works out the
 * temperature factors once and searches for the density that gives the wanted pressure. Numbers
 * enter as decimal text, so that they are rounded directly to quadruple precision.
 */
#include "realgasreference.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <charconv>
#include <cstring>
#if LDBL_MANT_DIG == 113
#include <cmath>
#else
#include <quadmath.h>
#endif

namespace {

// Quadruple-precision text and functions: the standard library's long double ones where that is
// quadruple precision, libquadmath's otherwise.
#if LDBL_MANT_DIG == 113
Quad quadFromText(const char* text)
{
    // from_chars leaves value untouched when it cannot parse, so such text gives 0.
    Quad value = 0;
    std::from_chars(text, text + std::strlen(text), value);
    return value;
}
// These wrappers give both Quad types the same function names, so the equations below are written
// only once.
Quad powQ(Quad x, Quad y) { return std::pow(x, y); }
Quad expQ(Quad x) { return std::exp(x); }
Quad sqrtQ(Quad x) { return std::sqrt(x); }
Quad cbrtQ(Quad x) { return std::cbrt(x); }
#else
Quad quadFromText(const char* text) { return strtoflt128(text, nullptr); }
Quad powQ(Quad x, Quad y) { return powq(x, y); }
Quad expQ(Quad x) { return expq(x); }
Quad sqrtQ(Quad x) { return sqrtq(x); }
Quad cbrtQ(Quad x) { return cbrtq(x); }
#endif

// The decimal a fluid file wrote: the shortest text that gives the double JSON parsing produced is
// the file's own text (no coefficient there has more than 17 digits), read again in quadruple precision.
Quad quad(double value)
{
    // Widening the double directly would keep its error: 0.1 is stored as about
    // 0.1000000000000000055, but its shortest text "0.1" is read again as the nearest Quad.
    // to_chars writes no terminator, hence the byte held back for it.
    char text[64];
    *std::to_chars(text, text + sizeof text - 1, value).ptr = '\0';
    return quadFromText(text);
}

// The N2-O2 reducing parameters, N2 first.
const Quad betaT = quadFromText("0.997190589");
// Given as text because a plain literal would be rounded to double first.
const Quad gammaT = quadFromText("0.995157044");
const Quad betaV = quadFromText("0.99952177");
const Quad gammaV = quadFromText("0.997082328");

// delta^k for a whole k >= 0, by multiplication.
Quad whole(Quad delta, Quad k)
{
    // An exponent of 0 gives 1 for any delta, which the terms with d = 1 rely on when they ask for
    // delta^(d-1).
    Quad power = 1;
    for (int i = 0; i < int(k); ++i)
        power *= delta;
    return power;
}

} // namespace

RealGasReference::RealGasReference(const QString& folder)
{
    // Both files must load; if nitrogen fails, oxygen is not read.
    m_valid = readFluid(folder + QStringLiteral("/nitrogen.json"), m_n2)
              && readFluid(folder + QStringLiteral("/oxygen.json"), m_o2);
}

bool RealGasReference::readFluid(const QString& path, Fluid& fluid)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // Text that is no valid JSON gives an empty object, hence no terms, and the last line of this
    // function reports the failure.
    const QJsonObject root = QJsonDocument::fromJson(file.readAll()).object();
    const QJsonObject reducing = root.value(QStringLiteral("reducing")).toObject();
    fluid.tc = quad(reducing.value(QStringLiteral("T")).toDouble());
    fluid.rhoc = quad(reducing.value(QStringLiteral("rhomolar")).toDouble());
    fluid.r = quad(root.value(QStringLiteral("gas_constant")).toDouble());
    for (const QJsonValue& blockValue : root.value(QStringLiteral("alphar")).toArray()) {
        const QJsonObject block = blockValue.toObject();
        const QString type = block.value(QStringLiteral("type")).toString();
        // A block stores its terms as parallel arrays: entry i of each column belongs to term i,
        // and the length of n sets the count.
        const auto column = [&](const char* name, int i) {
            return quad(block.value(QLatin1String(name)).toArray().at(i).toDouble());
        };
        const int count = block.value(QStringLiteral("n")).toArray().size();
        for (int i = 0; i < count; ++i) {
            Term t;
            t.n = column("n", i);
            t.d = column("d", i);
            t.t = column("t", i);
            if (type == QStringLiteral("ResidualHelmholtzPower")) {
                t.l = column("l", i);
            } else if (type == QStringLiteral("ResidualHelmholtzGaussian")) {
                // l has no default value in Term, so it must be set here too.
                t.l = 0;
                t.gaussian = true;
                t.eta = column("eta", i);
                t.epsilon = column("epsilon", i);
                t.beta = column("beta", i);
                t.gamma = column("gamma", i);
            } else {
                // An unknown kind of term makes the file invalid, because leaving the term out
                // would give a wrong Z without any sign of it.
                return false;
            }
            fluid.terms.push_back(t);
        }
    }
    return !fluid.terms.empty();
}

std::vector<Quad> RealGasReference::tauParts(const Fluid& fluid, Quad tau)
{
    // The order is that of fluid.terms, since alphaRDelta pairs both by index. These factors do
    // not depend on delta, so one calculation serves the whole density search.
    std::vector<Quad> parts;
    for (const Term& t : fluid.terms)
        parts.push_back(t.gaussian ? powQ(tau, t.t) * expQ(-t.beta * (tau - t.gamma) * (tau - t.gamma))
                                   : powQ(tau, t.t));
    return parts;
}

Quad RealGasReference::alphaRDelta(const Fluid& fluid, const std::vector<Quad>& tauParts, Quad delta)
{
    // n d delta^(d-1) tau^t                                             (l = 0)
    // n delta^(d-1) tau^t exp(-delta^l) (d - l delta^l)                  (l > 0)
    // n delta^d tau^t exp(-eta (delta-eps)^2 - beta (tau-gamma)^2) (d/delta - 2 eta (delta-eps))
    Quad sum = 0;
    for (std::size_t i = 0; i < fluid.terms.size(); ++i) {
        const Term& t = fluid.terms[i];
        if (t.gaussian) {
            // Only the density half of the Gaussian is formed here; the half in tau is already in
            // tauParts[i]. The d / delta below requires a delta other than 0.
            const Quad e = expQ(-t.eta * (delta - t.epsilon) * (delta - t.epsilon));
            sum += t.n * whole(delta, t.d) * tauParts[i] * e * (t.d / delta - 2 * t.eta * (delta - t.epsilon));
        } else if (t.l == 0) {
            sum += t.n * t.d * whole(delta, t.d - 1) * tauParts[i];
        } else {
            // With n = d = 1, l = 2, delta = 0.5 and a tau factor of 1, dl is 0.25 and the term is
            // exp(-0.25) × (1 - 0.5), about 0.389.
            const Quad dl = whole(delta, t.l);
            sum += t.n * whole(delta, t.d - 1) * tauParts[i] * expQ(-dl) * (t.d - t.l * dl);
        }
    }
    return sum;
}

Quad RealGasReference::gasConstant(Quad x) const { return (1 - x) * m_n2.r + x * m_o2.r; }

RealGasReference::Reducing RealGasReference::reducing(Quad x) const
{
    // x1 must be nitrogen: the squared betas below weight only x1, so exchanging the gases would
    // change the result. For a pure gas the mixed terms vanish and its own reducing values remain.
    const Quad x1 = 1 - x, x2 = x;
    const Quad tr = x1 * x1 * m_n2.tc + x2 * x2 * m_o2.tc
                    + 2 * x1 * x2 * betaT * gammaT * (x1 + x2) / (betaT * betaT * x1 + x2) * sqrtQ(m_n2.tc * m_o2.tc);
    const Quad c = cbrtQ(1 / m_n2.rhoc) + cbrtQ(1 / m_o2.rhoc);
    const Quad vr = x1 * x1 / m_n2.rhoc + x2 * x2 / m_o2.rhoc
                    + 2 * x1 * x2 * betaV * gammaV * (x1 + x2) / (betaV * betaV * x1 + x2) * c * c * c / 8;
    // vr is a molar volume, so its inverse is the reducing density.
    return {tr, 1 / vr};
}

Quad RealGasReference::compressibility(Quad pressure, Quad kelvin, Quad x) const
{
    // p = rho R T Z(delta): find delta by false position (the Illinois variant) between half and twice
    // the ideal gas's density; pressure rises with density throughout a gas.
    const Reducing r = reducing(x);
    const Quad scale = r.density * gasConstant(x) * kelvin / 100000; // bar per unit of delta
    const Quad tau = r.temperature / kelvin;
    const std::vector<Quad> n2Tau = tauParts(m_n2, tau), o2Tau = tauParts(m_o2, tau);
    const auto z = [&](Quad delta) {
        // Both fluids are evaluated at the mix's common delta and tau and weighted by mole
        // fraction.
        return 1 + delta * ((1 - x) * alphaRDelta(m_n2, n2Tau, delta) + x * alphaRDelta(m_o2, o2Tau, delta));
    };
    const auto excess = [&](Quad delta) { return delta * scale * z(delta) - pressure; };
    const Quad tolerance = quadFromText("1e-32");
    const Quad idealDelta = pressure / scale;
    // The true delta is idealDelta / Z, so this bracket holds the solution while Z lies between
    // 0.5 and 2. The pressure must be above 0, or both ends fall together at delta 0.
    Quad lo = idealDelta / 2, hi = idealDelta * 2;
    Quad fLo = excess(lo), fHi = excess(hi);
    Quad delta = idealDelta;
    // Which end moved last: -1 for lo, 1 for hi, 0 for none yet.
    int lastMoved = 0;
    for (int i = 0; i < 1000 && hi - lo > tolerance * hi; ++i) {
        // The zero of the straight line through both ends: with lo = 1, hi = 2, fLo = -1 and fHi =
        // 3 it is 5 / 4 = 1.25.
        delta = (lo * fHi - hi * fLo) / (fHi - fLo);
        const Quad f = excess(delta);
        if (f == 0)
            break;
        if ((f < 0) == (fLo < 0)) {
            lo = delta;
            fLo = f;
            // When the same end moves twice running, the other end's stored value is halved, which
            // pulls the next estimate towards it; in the example above, fHi = 1.5 would give 1.4.
            // Otherwise one end could stay fixed and the bracket would not shrink to the
            // tolerance.
            if (lastMoved == -1)
                fHi /= 2;
            lastMoved = -1;
        } else {
            hi = delta;
            fHi = f;
            if (lastMoved == 1)
                fLo /= 2;
            lastMoved = 1;
        }
    }
    return z(delta);
}
