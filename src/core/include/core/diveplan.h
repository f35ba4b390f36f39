#pragma once

#include "core/dosagesupply.h"

#include <cstddef>
#include <optional>
#include <vector>

// A whole dive on a semi-closed rebreather: what the diver plans (the rig, a profile of segments,
// the ascent's settings and an open-circuit bailout), as plain numbers without any text. The engine
// (core/diveengine.h) computes it; plan files carry it (the "dive" object of a version 3 plan).
namespace core {

// The calculator a dive is planned with.
enum class DiveRigKind { Passive, Active };

// The rig. Passive: the main window's dosage gas, K, dump ratio and surface pressure. Active: a
// constant dosage flow of a dosage gas, at the active calculator's surface pressure of 1 bar
// (kActiveSurfacePressure).
struct DiveRig {
    DiveRigKind kind = DiveRigKind::Passive;
    double dosageO2Fraction = 0; // O2 fraction of the dosage gas, 0..1 (both kinds)
    // Passive
    double kquot = 0;           // K = breathing minute volume / O2 consumption
    double dumpRatio = 0;       // r, the dumped fraction of each breath (0..1, the slider shows 1/r)
    double surfacePressure = 0; // bar
    // Active
    double flow = 0; // l/min of free gas, constant
};

// One part of the profile at a constant depth. Its time excludes the travel to it.
struct DiveSegment {
    double depth = 0;          // m
    double minutes = 0;        // min at that depth
    double consumptionMin = 0; // l/min, the diver's lowest O2 consumption there
    double consumptionMax = 0; // l/min, the highest

    bool operator==(const DiveSegment& o) const
    {
        return depth == o.depth && minutes == o.minutes && consumptionMin == o.consumptionMin
               && consumptionMax == o.consumptionMax;
    }
};

// The open-circuit bailout: its gas (the rest nitrogen), its cylinder and the diver's surface
// consumption on it. The cylinder's gas temperature is the dosage cylinder's.
struct DiveBailout {
    double o2Fraction = 0;      // 0..1
    double volume = 0;          // l, water volume
    double fillPressure = 0;    // bar
    double reservePressure = 0; // bar
    double sac = 0;             // l/min of free gas at the surface

    bool operator==(const DiveBailout& o) const
    {
        return o2Fraction == o.o2Fraction && volume == o.volume && fillPressure == o.fillPressure
               && reservePressure == o.reservePressure && sac == o.sac;
    }
};

inline constexpr std::size_t kMaxDiveSegments = 20;

// Defaults of a new dive plan.
inline constexpr double kDefaultDescentRate = 18; // m/min
inline constexpr double kDefaultAscentRate = 9;   // m/min
inline constexpr double kDefaultGfLow = 30;       // %
inline constexpr double kDefaultGfHigh = 75;      // %
inline constexpr double kDefaultLastStop = 3;     // m
inline constexpr double kDefaultBailoutSac = 20;  // l/min

struct DivePlan {
    DiveRig rig;
    std::vector<DiveSegment> segments;        // 1 to kMaxDiveSegments, in the order they are dived
    double descentRate = kDefaultDescentRate; // m/min, also for travel down between segments
    double ascentRate = kDefaultAscentRate;   // m/min, also for travel up between segments
    double gfLow = kDefaultGfLow;             // % of the M-value gradient, 0 < gfLow <= gfHigh <= 100
    double gfHigh = kDefaultGfHigh;           // %
    double lastStop = kDefaultLastStop;       // m, 3 or 6
    DosageCylinder dosageCylinder;            // the dosage-gas section's cylinder and gas temperature
    DiveBailout bailout;
};

} // namespace core
