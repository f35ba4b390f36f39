#pragma once

#include "core/extended.h"
#include "core/figure.h"

#include <optional>

// How long the gas in a dosage cylinder lasts at the dosage flow, and what a planned dive takes.
namespace core {

// The pressure (bar) of the free gas that litres of dosage gas are counted at.
inline CORE_EXTENDED_CONSTEXPR Extended kFreeGasPressure = decimalConstant(101325, 5);

// The dosage cylinder as the diver describes it, each value stored as the double the list text gives.
struct DosageCylinder {
    double volume = 0;          // l, water volume
    double fillPressure = 0;    // bar
    double reservePressure = 0; // bar
    double celsius = 0;         // °C, temperature of the gas

    bool operator==(const DosageCylinder& o) const
    {
        return volume == o.volume && fillPressure == o.fillPressure && reservePressure == o.reservePressure
               && celsius == o.celsius;
    }
};

// The dosage as a calculator gives it, unrounded.
struct Dosage {
    double flow = 0;           // l/min of free gas
    double oxygenFraction = 0; // O2 fraction of the dosage gas, 0 to 1, the rest N2
};

// Free gas between fill and reserve pressure, in litres at 1.01325 bar and the gas temperature.
struct UsableGas {
    Extended real;  // V (p_fill / Z_fill - p_reserve / Z_reserve) / 1.01325, Z of the dosage gas
    Extended ideal; // V (p_fill - p_reserve) / 1.01325, the same taken as an ideal gas

    bool operator==(const UsableGas& o) const { return real == o.real && ideal == o.ideal; }
};

// Whether the supply can be counted for a dosage: a real dosage (core::isRealDosage: a finite flow
// above 0 l/min of a gas with 0 to 100 % O2) or none at all, 0 l/min of such a gas, which lasts for
// ever (ZeroFlow).
bool isSupplyDosage(const Dosage& dosage);

// The usable gas, with Z of the mix at the gas temperature (the free gas itself taken as ideal).
// NoRealDosage for an oxygen fraction outside 0 to 1, OutsideRange for a negative volume or reserve,
// a pressure above 300 bar or a temperature outside -5 to 45 °C, ReserveNotBelowFill where the
// reserve is not below the fill pressure.
Figure<UsableGas> usableGas(const DosageCylinder& cylinder, double oxygenFraction);

// Unrounded minutes the usable gas lasts at the dosage flow: the usable gas's reason where it has
// none, NoRealDosage for a flow below zero or a gas outside 0 to 100 % O2, ZeroFlow for a flow of 0.
Figure<Extended> gasMinutes(const Figure<UsableGas>& usable, const Dosage& dosage);

// Unrounded litres of free gas a dive of diveTime minutes takes at the dosage flow (0 at a flow of
// 0): NoRealDosage as for gasMinutes, OutsideRange for a negative dive time.
Figure<Extended> gasNeeded(const Dosage& dosage, double diveTime);

// Whether the gas needed exceeds the usable gas as the diver reads them: the need rounded up above
// the usable gas rounded down. That holds wherever the unrounded need exceeds the unrounded gas, and
// never shows a red need beside a usable figure at least as large or a black one beside a smaller.
// False where either cannot be computed.
bool exceedsUsableGas(const Figure<Extended>& needed, const Figure<UsableGas>& usable);

// Whole numbers as shown: rounded down or up, after taking a value within 1e-14 of its size from a
// whole number as that number (what a double holds of an exact result such as 7.1 l/min times 60).
Extended wholeDown(Extended value);
Extended wholeUp(Extended value);

// The last usable gas computed, so that a window computes Z only when the cylinder or the gas
// changes, not on every step of a slider that moves neither.
class UsableGasCache {
public:
    const Figure<UsableGas>& usableGas(const DosageCylinder& cylinder, double oxygenFraction);

private:
    std::optional<DosageCylinder> m_cylinder;
    double m_oxygenFraction = 0;
    Figure<UsableGas> m_usable = Unavailable::OutsideRange;
};

} // namespace core
