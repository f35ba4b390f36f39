#include "core/activescrmodel.h"

#include "core/extended.h"
#include "core/limits.h"

#include <cmath>

namespace core {

namespace {

// The divisor of the dosage flow below which no flow is solved (-1 stands for none).
CORE_EXTENDED_CONSTEXPR Extended kSmallestDivisor = decimalConstant(1, 5);

} // namespace

// The tests of steps 3, 4 and 6 keep every divisor away from zero, so the divisions need no
// guard of their own; a result beyond the double range still fails where it is stored.
void Recompute(ActiveScrModel& m)
{
    m.pmin = pressureAtDepth(m.tmin, kActiveSurfacePressure);
    m.pmax = pressureAtDepth(m.tmax, kActiveSurfacePressure);

    const Extended d = Extended(m.po2min) * m.pmax - Extended(m.po2max) * m.pmin;
    if (abs(d) < kSmallestDivisor) {
        m.dosierung = -1.0;
    } else {
        const Extended n =
            (Extended(m.vo2max) * m.po2min + Extended(m.vo2min) * m.pmin - Extended(m.vo2max) * m.pmin) * m.pmax
            - Extended(m.vo2min) * m.po2max * m.pmin;
        m.dosierung = storeDouble(n / d);
    }

    if (m.dosierung == 0 || m.pmax == 0) {
        m.fo2dosi = -1.0;
    } else {
        const Extended flow = m.dosierung;
        m.fo2dosi = storeDouble((flow - m.vo2min) * m.po2max / flow / m.pmax + m.vo2min / flow);
    }

    m.ppn2min = storeDouble(Extended(m.pmax) - m.po2max);

    // Without a flow that feeds the loop at the maximum consumption there is no N2 pressure behind
    // eadmax, which then reads -10 m.
    if (!flowExceeds(m.dosierung, m.vo2max))
        m.ppn2max = 0.0;
    else
        m.ppn2max = storeDouble(Extended(m.pmax) * m.dosierung * (1 - Extended(m.fo2dosi))
                                / (Extended(m.dosierung) - m.vo2max));

    // Equivalent air depth: 0.79 is the N2 fraction of air, 10 m of water per bar.
    m.eadmin = storeDouble((Extended(m.ppn2min) / kN2FractionOfAir - 1) * 10);
    m.eadmax = storeDouble((Extended(m.ppn2max) / kN2FractionOfAir - 1) * 10);
}

std::optional<double> inspiredPo2At(const ActiveScrModel& m, double pressure, double vo2)
{
    if (!isRealDosage(m.dosierung, m.fo2dosi))
        return std::nullopt;
    if (!flowExceeds(m.dosierung, vo2))
        return std::nullopt;
    const Extended po2 = Extended(pressure) * (Extended(m.dosierung) * m.fo2dosi - vo2) / (Extended(m.dosierung) - vo2);
    if (!fitsDouble(po2) || po2 < 0)
        return std::nullopt;
    return static_cast<double>(po2);
}

std::optional<double> pressureForPo2(const ActiveScrModel& m, double vo2, double po2)
{
    // pO2 = p (Q f - v) / (Q - v), where inspiredPo2At has a value at all
    if (!isRealDosage(m.dosierung, m.fo2dosi) || !flowExceeds(m.dosierung, vo2))
        return std::nullopt;
    const Extended slope = (Extended(m.dosierung) * m.fo2dosi - vo2) / (Extended(m.dosierung) - vo2);
    if (slope == 0)
        return std::nullopt;
    const Extended pressure = po2 / slope;
    if (!isFinite(pressure))
        return std::nullopt;
    return static_cast<double>(pressure);
}

} // namespace core
