/*
 * Computes how much gas a cylinder yields between its fill and reserve pressures, how long that
 * lasts at a given flow and how much a dive consumes. Results are Figures that hold either a value
 * or the reason why there is none; inputs are checked before any arithmetic, and the first failing
 * check decides the reason. The usable gas from usableGas feeds gasMinutes and exceedsUsableGas,
 * and UsableGasCache spares repeating its calculation for unchanged inputs.
 */
#include "core/dosagesupply.h"

#include "core/limits.h"
#include "core/realgas.h"

#include <cmath>

namespace core {

namespace {

// NoRealDosage for a flow below zero (or not a number) or a gas outside 0 to 100 % O2.
std::optional<Unavailable> dosageProblem(const Dosage& dosage)
{
    if (!isSupplyDosage(dosage))
        return Unavailable::NoRealDosage;
    return std::nullopt;
}

// Relative: how far a value may lie from a whole number and still stand for it.
CORE_EXTENDED_CONSTEXPR Extended kWholeSlack = decimalConstant(1, 14);

// A whole number that a value carrying the rounding of stored doubles stands for, if any.
std::optional<Extended> nearWhole(Extended value)
{
    const Extended whole = roundToEven(value);
    // The slack scales with the number: around 300 it is 3e-12. Around zero it vanishes, so a tiny
    // positive value is not taken for zero and wholeUp makes it 1.
    if (abs(value - whole) <= kWholeSlack * abs(whole))
        return whole;
    return std::nullopt;
}

} // namespace

// Zero flow with a real gas is accepted, so gasNeeded can answer 0 while gasMinutes reports
// ZeroFlow.
bool isSupplyDosage(const Dosage& dosage)
{
    return std::isfinite(dosage.flow)
           && (isRealDosage(dosage.flow, dosage.oxygenFraction)
               || (dosage.flow == 0 && isRealGas(dosage.oxygenFraction)));
}

Figure<UsableGas> usableGas(const DosageCylinder& cylinder, double oxygenFraction)
{
    if (!isRealGas(oxygenFraction))
        return Unavailable::NoRealDosage;
    // The negated comparison refuses a NaN volume too; a volume of zero passes and yields no gas.
    if (!(cylinder.volume >= 0) || !std::isfinite(cylinder.volume)
        || !isInRealGasRange(cylinder.fillPressure, cylinder.celsius, oxygenFraction)
        || !isInRealGasRange(cylinder.reservePressure, cylinder.celsius, oxygenFraction))
        return Unavailable::OutsideRange;
    if (!(cylinder.reservePressure < cylinder.fillPressure))
        return Unavailable::ReserveNotBelowFill;

    const NitrogenOxygenMix mix(oxygenFraction, Extended(cylinder.celsius) + kKelvinAtZeroCelsius);
    const std::optional<Extended> zFill = mix.compressibility(cylinder.fillPressure);
    const std::optional<Extended> zReserve = mix.compressibility(cylinder.reservePressure);
    if (!zFill || !zReserve)
        return Unavailable::OutsideRange;
    const Extended volume = cylinder.volume;
    // The first figure divides each pressure by its own compressibility before subtracting, the
    // second treats the gas as ideal. With volume 2, pressures 200 and 50 and factors of, say,
    // 1.05 and 0.98, they are 278.9 and 300, each over kFreeGasPressure.
    return UsableGas{volume
                         * (Extended(cylinder.fillPressure) / *zFill - Extended(cylinder.reservePressure) / *zReserve)
                         / kFreeGasPressure,
                     volume * (Extended(cylinder.fillPressure) - cylinder.reservePressure) / kFreeGasPressure};
}

// A cylinder problem is reported ahead of a dosage problem, and zero flow is caught before the
// division.
Figure<Extended> gasMinutes(const Figure<UsableGas>& usable, const Dosage& dosage)
{
    if (!usable.available())
        return usable.reason();
    if (const std::optional<Unavailable> problem = dosageProblem(dosage))
        return *problem;
    if (dosage.flow == 0)
        return Unavailable::ZeroFlow;
    return usable.value().real / dosage.flow;
}

Figure<Extended> gasNeeded(const Dosage& dosage, double diveTime)
{
    if (const std::optional<Unavailable> problem = dosageProblem(dosage))
        return *problem;
    if (!(diveTime >= 0) || !std::isfinite(diveTime))
        return Unavailable::OutsideRange;
    return Extended(dosage.flow) * diveTime;
}

// Compares whole numbers, the need rounded up and the supply rounded down: 449.2 needed against
// 449.9 usable counts as exceeded, being 450 against 449. If either figure is unavailable the
// answer is false.
bool exceedsUsableGas(const Figure<Extended>& needed, const Figure<UsableGas>& usable)
{
    return needed.available() && usable.available() && wholeUp(needed.value()) > wholeDown(usable.value().real);
}

// Without the nearWhole step, a 300 that rounding left 1e-13 short would drop to 299.
Extended wholeDown(Extended value)
{
    if (const std::optional<Extended> whole = nearWhole(value))
        return *whole;
    return floor(value);
}

Extended wholeUp(Extended value)
{
    if (const std::optional<Extended> whole = nearWhole(value))
        return *whole;
    return ceil(value);
}

// The reference points at the cached member, so the next call with other inputs changes what it
// shows.
const Figure<UsableGas>& UsableGasCache::usableGas(const DosageCylinder& cylinder, double oxygenFraction)
{
    // Compared bit for bit as stored; a NaN fraction is never remembered, so it is never mistaken.
    if (!m_cylinder || !(*m_cylinder == cylinder) || !(m_oxygenFraction == oxygenFraction)) {
        // Computed before the inputs are remembered, so an exception leaves the old result paired
        // with its old inputs.
        m_usable = core::usableGas(cylinder, oxygenFraction);
        m_cylinder = cylinder;
        m_oxygenFraction = oxygenFraction;
    }
    return m_usable;
}

} // namespace core
