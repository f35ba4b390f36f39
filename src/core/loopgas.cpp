/*
 * Works out the gas in the breathing loop at an absolute pressure for two kinds of rig. The
 * constructor copies the rig's values into the model of its kind and leaves the other at its
 * initial values. Every later call must therefore branch on m_kind before it reads either model.
 */
#include "core/loopgas.h"

#include "core/limits.h"

namespace core {

LoopGas::LoopGas(const DiveRig& rig) : m_kind(rig.kind), m_passive(), m_active(), m_surfacePressure(0)
{
    if (m_kind == DiveRigKind::Passive) {
        m_passive.kquot = rig.kquot;
        m_passive.dumpratio = rig.dumpRatio;
        m_passive.fo2dosi = rig.dosageO2Fraction;
        m_passive.pamb = rig.surfacePressure;
        m_surfacePressure = rig.surfacePressure;
    } else {
        m_active.dosierung = rig.flow;
        m_active.fo2dosi = rig.dosageO2Fraction;
        m_surfacePressure = kActiveSurfacePressure;
    }
}

LoopGasPoint LoopGas::at(double pressure, double vo2) const
{
    LoopGasPoint point;
    if (m_kind == DiveRigKind::Passive) {
        const std::optional<InspiredGas> gas = inspiredGasAt(m_passive, pressure);
        // inspiredGasAt has only positive fractions; above 100 % (a pressure below 1/K) is no gas either.
        if (!gas || !(Extended(gas->fio2) <= 100))
            return point;
        point.real = true;
        point.fraction = Extended(gas->fio2) / 100;
        point.o2Percent = gas->fio2;
        point.po2 = gas->pio2;
        return point;
    }
    // The division below needs a pressure above 0, so that is tested together with the missing
    // result.
    const std::optional<double> po2 = inspiredPo2At(m_active, pressure, vo2);
    if (!po2 || !(pressure > 0))
        return point;
    const Extended fraction = Extended(*po2) / pressure;
    // Written as a negation so that NaN is refused too. A pO2 of 0.5 bar at 2 bar gives 0.25,
    // stored as 25 %.
    if (!(fraction <= 1))
        return point;
    point.real = true;
    point.fraction = fraction;
    point.o2Percent = storeDouble(fraction * 100);
    point.po2 = *po2;
    return point;
}

Extended LoopGas::dosageFlow(double pressure, double vo2) const
{
    if (m_kind == DiveRigKind::Passive)
        return effectiveDosageAt(m_passive, pressure, vo2);
    return Extended(m_active.dosierung);
}

} // namespace core
