/*
 * Ties the active calculator's window to the shared DescribedBinding, which gets the window and
 * the active model's description; fillSheet() adds the depth profile and the chart drawing that a
 * sheet of this calculator needs.
 */
#include "shell/calculatorbinding.h"

#include "active/activechartwindow.h"
#include "active/activewindow.h"
#include "core/depthprofile.h"
#include "describedbinding.h"
#include "sheetsource.h"

namespace shell {

namespace {

class ActiveBinding final : public DescribedBinding<core::ActiveScrModel, ActiveWindow> {
public:
    explicit ActiveBinding(ActiveWindow& window) : DescribedBinding(window, core::activeDescription()) {}

protected:
    void fillSheet(PlanSheet& sheet) const override
    {
        fillCalculatorSheet(sheet, m_window, false, &core::activeDepthProfile, &ActiveChartWindow::draw);
    }
};

} // namespace

std::unique_ptr<CalculatorBinding> bindActive(ActiveWindow& window) { return std::make_unique<ActiveBinding>(window); }

} // namespace shell
