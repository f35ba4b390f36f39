#pragma once

#include "core/calculators.h"

#include <functional>

class ActiveWindow;
class PassiveWindow;

namespace dive {
class DiveWindow;
}

namespace shell {

// The dive plan window of each calculator, made hidden when it is first needed ("Tauchgang
// planen…", a plan with a dive) and kept with its calculator window, which owns it.
class DivePlans {
public:
    DivePlans(PassiveWindow& passive, std::function<ActiveWindow&()> active);

    // Made when first asked for (the active calculator with it).
    dive::DiveWindow& window(core::Calculator calculator);
    // Nothing until made.
    dive::DiveWindow* existing(core::Calculator calculator) const;
    // Shows the dive plan beside its calculator, which is shown with it, and raises both.
    void show(core::Calculator calculator);
    // What is done to each window as it is made (the menu's keys).
    void setOnMade(std::function<void(dive::DiveWindow&, core::Calculator)> onMade) { m_onMade = std::move(onMade); }

private:
    PassiveWindow& m_passive;
    std::function<ActiveWindow&()> m_active;
    dive::DiveWindow* m_passivePlan = nullptr;
    dive::DiveWindow* m_activePlan = nullptr;
    std::function<void(dive::DiveWindow&, core::Calculator)> m_onMade;
};

} // namespace shell
