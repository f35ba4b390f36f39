#pragma once

#include "core/activescrmodel.h"
#include "core/diveplan.h"
#include "core/extended.h"
#include "core/passivescrmodel.h"

// The loop gas of a dive's rig at one absolute pressure and O2 consumption, by the calculator's own
// model (passive: inspiredGasAt, active: inspiredPo2At), so that its digits are the window's.
namespace core {

struct LoopGasPoint {
    bool real = false;    // the loop has a real O2 fraction there
    Extended fraction{0}; // O2 fraction of the inspired gas, 0..1; 0 where it has none
    double o2Percent = 0; // %, as stored (passive: the window's inspired O2); 0 where none
    double po2 = 0;       // bar, as stored; 0 where none
};

class LoopGas {
public:
    explicit LoopGas(const DiveRig& rig);

    // bar: the rig's surface pressure (active: kActiveSurfacePressure).
    double surfacePressure() const { return m_surfacePressure; }
    // The inspired gas at an absolute pressure (bar) for an O2 consumption (l/min). A passive loop
    // does not depend on the consumption.
    LoopGasPoint at(double pressure, double vo2) const;
    // l/min of free dosage gas: passive the effective dosage at that pressure and consumption,
    // active the constant flow.
    Extended dosageFlow(double pressure, double vo2) const;

private:
    DiveRigKind m_kind;
    PassiveScrModel m_passive;
    ActiveScrModel m_active;
    double m_surfacePressure;
};

} // namespace core
