#include "core/passivescrmodel.h"

#include "core/extended.h"
#include "core/limits.h"

#include <cmath>

namespace core {

namespace {

// Inspired O2 in per cent at the absolute pressure p, as dividend and divisor:
// 100 (s fo2dosi - 1) / (r (K p - 1)) with s = 1 - r + r K p, in exactly this grouping.
struct Quotient {
    Extended n, d;
};

inline Quotient inspiredO2Percent(const PassiveScrModel& m, double p)
{
    const Extended r = m.dumpratio;
    const Extended kpr = (Extended(m.kquot) * p) * r;
    return {(((1 - r) + kpr) * m.fo2dosi - 1) * 100, kpr - r};
}

inline Extended inspiredPo2(double p, double fio2) { return Extended(p) / 100 * fio2; }

} // namespace

// Effective dosage flow per litre of O2 consumed at p, times the consumption.
Extended effectiveDosageAt(const PassiveScrModel& m, double p, double vo2)
{
    const Extended r = m.dumpratio;
    return ((1 - r) + (Extended(m.kquot) * p) * r) * vo2;
}

void Recompute(PassiveScrModel& m)
{
    m.pmin = pressureAtDepth(m.tmin, m.pamb);
    m.pmax = pressureAtDepth(m.tmax, m.pamb);
    const Quotient atMin = inspiredO2Percent(m, m.pmin);
    m.fio2min = storeDouble(checkedQuotient(atMin.n, atMin.d));
    const Quotient atMax = inspiredO2Percent(m, m.pmax);
    m.fio2max = storeDouble(checkedQuotient(atMax.n, atMax.d));
    m.pio2min = storeDouble(inspiredPo2(m.pmin, m.fio2min));
    m.pio2max = storeDouble(inspiredPo2(m.pmax, m.fio2max));
    m.doseffmin = storeDouble(effectiveDosageAt(m, m.pmin, m.vo2min));
    m.doseffmax = storeDouble(effectiveDosageAt(m, m.pmax, m.vo2max));
}

std::optional<InspiredGas> inspiredGasAt(const PassiveScrModel& inputs, double pressure)
{
    const Quotient q = inspiredO2Percent(inputs, pressure);
    if (q.d == 0)
        return std::nullopt;
    const Extended fio2 = q.n / q.d;
    if (!fitsDouble(fio2))
        return std::nullopt;
    const double storedFio2 = static_cast<double>(fio2);
    const Extended pio2 = inspiredPo2(pressure, storedFio2);
    if (!fitsDouble(pio2))
        return std::nullopt;
    const double storedPio2 = static_cast<double>(pio2);
    if (!(storedFio2 > 0) || storedPio2 < 0)
        return std::nullopt;
    return InspiredGas{storedFio2, storedPio2};
}

namespace {

// The roots of a p^2 + b p + c = 0, computed without cancellation, and the vertex, where a pair of
// roots touches (rounding may hide such a root from the discriminant).
void addRoots(Extended a, Extended b, Extended c, std::vector<double>& out)
{
    const auto add = [&out](Extended p) {
        if (isFinite(p))
            out.push_back(static_cast<double>(p));
    };
    if (a == 0) {
        if (b != 0)
            add(-c / b);
        return;
    }
    add(-b / (2 * a));
    const Extended discriminant = b * b - 4 * a * c;
    if (discriminant < 0)
        return;
    const Extended q = -(b + copySign(sqrt(discriminant), b)) / 2;
    add(q / a);
    if (q != 0)
        add(c / q);
}

} // namespace

std::vector<double> pio2TurningPressures(const PassiveScrModel& m)
{
    // pO2 = p (f s - 1) / (r (K p - 1)) with s = 1 - r + r K p.
    const Extended r = m.dumpratio, k = m.kquot, f = m.fo2dosi;
    std::vector<double> pressures{0};
    if (k != 0)
        pressures.push_back(static_cast<double>(1 / k)); // divisor zero
    if (f * r * k != 0)
        pressures.push_back(static_cast<double>((1 - f * (1 - r)) / (f * r * k))); // dividend zero
    // pO2 = L:  f r K p^2 + (f (1 - r) - 1 - L r K) p + L r = 0
    for (const Extended& limit : {kHypoxiaPo2, kToxicPo2})
        addRoots(f * r * k, f * (1 - r) - 1 - limit * r * k, limit * r, pressures);
    return pressures;
}

} // namespace core
