#pragma once

#include "charts/depthchart.h"
#include "core/calculators.h"
#include "core/numbertext.h"
#include "core/planfile.h"
#include "core/sheetcontent.h"
#include "core/supplymodel.h"
#include "shell/paperchart.h"
#include "shell/plansheet.h"

#include <QString>

#include <functional>
#include <memory>
#include <string>

namespace shell {

// The separator the sheet's numbers are written with: the user's.
inline std::string sheetSeparator() { return QString(core::decimalSeparator()).toStdString(); }

// What the core makes a calculator's sheet of: its computed model, the plan's bounds, and the texts
// the window shows that the model does not hold (each value label, as the activation or the last
// move wrote it, and the lists' texts as typed). shownText: a control's text by its objectName.
template <class Model>
core::u8::SheetSource<Model> sheetSource(const core::Description<Model>& description, const Model& model,
                                         const core::Plan& plan, const std::function<QString(const char*)>& shownText,
                                         const core::SupplyInputs& supply, double depthRangeEnd)
{
    core::u8::SheetSource<Model> source{model, {}, {}, supply, {}, depthRangeEnd};
    for (const auto& row : description.sliders) {
        const auto found = plan.sliders.find(row.key);
        const core::SliderInput input = found == plan.sliders.end() ? core::SliderInput() : found->second;
        source.sliders.push_back({input.min, input.max, shownText(row.valueLabel).toStdString()});
    }
    for (const auto& row : description.lists)
        source.listTexts.push_back(shownText(row.list).toStdString());
    for (const core::SupplyInputRow& row : core::supplyInputRows())
        source.supplyTexts.push_back(shownText(row.list).toStdString());
    return source;
}

// A calculator's sheet of a plan of what its window shows: the core's content, and the chart drawn
// for paper from the profile the core gives (profileOf, drawn by the chart window's draw).
template <class Model, class Window, class Profile>
void fillCalculatorSheet(PlanSheet& sheet, const core::Description<Model>& description, const Window& window,
                         const core::Plan& plan, const std::function<QString(const char*)>& shownText,
                         const core::SupplyInputs& supply, bool withPercentAxis,
                         Profile (*profileOf)(const Model&, double), void (*draw)(charts::DepthChart&, const Profile&))
{
    const auto source = sheetSource(description, window.model(), plan, shownText, supply, window.depthRangeEnd());
    setContent(sheet, core::u8::planSheetContent(source, sheetSeparator()));
    auto drawn = std::make_unique<charts::DepthChart>(withPercentAxis);
    draw(*drawn, profileOf(window.model(), source.depthRangeEnd));
    auto chart = std::make_shared<PaperChart>(std::move(drawn));
    sheet.paintChart = [chart](QPainter& painter, const QRectF& target) { chart->paint(painter, target); };
}

} // namespace shell
