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
    void fillSheet(PlanSheet& sheet, const core::Plan& plan) const override
    {
        fillCalculatorSheet(
            sheet, m_description, m_window, plan, [this](const char* name) { return shownText(name); }, supplyInputs(),
            true, &core::passiveDepthProfile, &PassiveChartWindow::draw);
    }
};

} // namespace

std::unique_ptr<CalculatorBinding> bindPassive(PassiveWindow& window)
{
    return std::make_unique<PassiveBinding>(window);
}

} // namespace shell
