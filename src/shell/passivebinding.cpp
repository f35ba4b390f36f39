/*
 * Ties the passive calculator's window to the shared binding code: DescribedBinding gets the
 * window and the core's passive description, and the sheet is filled from the passive depth
 * profile and the chart window's draw function.
 */
#include "shell/calculatorbinding.h"

#include "core/depthprofile.h"
#include "describedbinding.h"
#include "passive/passivechartwindow.h"
#include "passive/passivewindow.h"
#include "sheetsource.h"

namespace shell {

namespace {

class PassiveBinding final : public DescribedBinding<core::PassiveScrModel, PassiveWindow> {
public:
    explicit PassiveBinding(PassiveWindow& window) : DescribedBinding(window, core::passiveDescription()) {}

protected:
    void fillSheet(PlanSheet& sheet) const override
    {
        fillCalculatorSheet(sheet, m_window, true, &core::passiveDepthProfile, &PassiveChartWindow::draw);
    }
};

} // namespace

std::unique_ptr<CalculatorBinding> bindPassive(PassiveWindow& window)
{
    return std::make_unique<PassiveBinding>(window);
}

} // namespace shell
