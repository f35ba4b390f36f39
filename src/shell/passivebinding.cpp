#include "shell/calculatorbinding.h"

#include "charts/depthchart.h"
#include "core/depthprofile.h"
#include "core/sheetcontent.h"
#include "describedbinding.h"
#include "passive/passivechartwindow.h"
#include "passive/passivewindow.h"
#include "sheetsource.h"
#include "shell/paperchart.h"

namespace shell {

namespace {

class PassiveBinding final : public DescribedBinding<core::PassiveScrModel, PassiveWindow> {
public:
    explicit PassiveBinding(PassiveWindow& window) : DescribedBinding(window, core::passiveDescription()) {}

protected:
    void fillSheet(PlanSheet& sheet, const core::Plan& plan) const override
    {
        const core::PassiveScrModel& m = m_window.model();
        const auto source = sheetSource(
            m_description, m, plan, [this](const char* name) { return shownText(name); }, supplyInputs(),
            m_window.depthRangeEnd());
        setContent(sheet, core::u8::planSheetContent(source, sheetSeparator()));

        // The chart window's drawing of the profile the core gives, on paper.
        auto drawn = std::make_unique<charts::DepthChart>(true);
        PassiveChartWindow::draw(*drawn, core::passiveDepthProfile(m, source.depthRangeEnd));
        auto chart = std::make_shared<PaperChart>(std::move(drawn));
        sheet.paintChart = [chart](QPainter& painter, const QRectF& target) { chart->paint(painter, target); };
    }
};

} // namespace

std::unique_ptr<CalculatorBinding> bindPassive(PassiveWindow& window)
{
    return std::make_unique<PassiveBinding>(window);
}

} // namespace shell
