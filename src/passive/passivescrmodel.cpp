#include "passive/passivescrmodel.h"

#include "forms/extended.h"

using forms::checkedQuotient;
using forms::Extended;
using forms::storeDouble;

namespace {

// Inspired O2 in per cent at the absolute pressure p:
// 100 (s fo2dosi - 1) / (r (K p - 1)) with s = 1 - r + r K p, in exactly this grouping.
inline Extended inspiredO2Percent(const PassiveScrModel& m, double p)
{
    const Extended r = m.dumpratio;
    const Extended kpr = (Extended(m.kquot) * p) * r;
    const Extended n = (((1 - r) + kpr) * m.fo2dosi - 1) * 100;
    return checkedQuotient(n, kpr - r);
}

// Effective dosage flow per litre of O2 consumed at p, times the consumption.
inline Extended effectiveDosage(const PassiveScrModel& m, double p, double vo2)
{
    const Extended r = m.dumpratio;
    return ((1 - r) + (Extended(m.kquot) * p) * r) * vo2;
}

} // namespace

void ResetToStartValues(PassiveScrModel& model)
{
    model.tmin = 0;
    model.tmax = 40;
    model.kquot = 25;
    model.dumpratio = 0.1;
    model.vo2min = 0.3;
    model.vo2max = 2;
    model.pio2min = 0.2;
    model.pio2max = 1.6;
}

void Recompute(PassiveScrModel& m)
{
    m.pmin = storeDouble(Extended(m.tmin) / 10 + m.pamb);
    m.pmax = storeDouble(Extended(m.tmax) / 10 + m.pamb);
    m.fio2min = storeDouble(inspiredO2Percent(m, m.pmin));
    m.fio2max = storeDouble(inspiredO2Percent(m, m.pmax));
    m.pio2min = storeDouble(Extended(m.pmin) / 100 * m.fio2min);
    m.pio2max = storeDouble(Extended(m.pmax) / 100 * m.fio2max);
    m.doseffmin = storeDouble(effectiveDosage(m, m.pmin, m.vo2min));
    m.doseffmax = storeDouble(effectiveDosage(m, m.pmax, m.vo2max));
}

bool isPio2minRed(double pio2min) { return Extended(pio2min) < 0.16L; }

bool isPio2maxRed(double pio2max) { return Extended(pio2max) > 1.6L; }
