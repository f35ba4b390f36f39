#include "shell/calculatorbinding.h"

#include "active/activechartwindow.h"
#include "active/activewindow.h"
#include "charts/depthchart.h"
#include "core/depthprofile.h"
#include "core/sheetcontent.h"
#include "describedbinding.h"
#include "sheetsource.h"
#include "shell/paperchart.h"

namespace shell {

namespace {

class ActiveBinding final : public DescribedBinding<core::ActiveScrModel, ActiveWindow> {
public:
    explicit ActiveBinding(ActiveWindow& window) : DescribedBinding(window, core::activeDescription()) {}

protected:
    void fillSheet(PlanSheet& sheet, const core::Plan& plan) const override
    {
        const core::ActiveScrModel& m = m_window.model();
        const auto source = sheetSource(
            m_description, m, plan, [this](const char* name) { return shownText(name); }, supplyInputs(),
            m_window.depthRangeEnd());
        setContent(sheet, core::u8::planSheetContent(source, sheetSeparator()));

        // The chart window's drawing of the profile the core gives, on paper.
        auto drawn = std::make_unique<charts::DepthChart>(false);
        ActiveChartWindow::draw(*drawn, core::activeDepthProfile(m, source.depthRangeEnd));
        auto chart = std::make_shared<PaperChart>(std::move(drawn));
        sheet.paintChart = [chart](QPainter& painter, const QRectF& target) { chart->paint(painter, target); };
    }
};

} // namespace

std::unique_ptr<CalculatorBinding> bindActive(ActiveWindow& window) { return std::make_unique<ActiveBinding>(window); }

} // namespace shell
