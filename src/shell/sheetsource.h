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

// A calculator's sheet of a plan of what its window shows: the core's content, and the chart drawn
// for paper from the profile the core gives (profileOf, drawn by the chart window's draw).
template <class Model, class Window, class Profile>
void fillCalculatorSheet(PlanSheet& sheet, const Window& window, bool withPercentAxis,
                         Profile (*profileOf)(const Model&, double), void (*draw)(charts::DepthChart&, const Profile&))
{
    const auto source = core::u8::sheetSourceOf(window.state());
    setContent(sheet, core::u8::planSheetContent(source, sheetSeparator()));
    auto drawn = std::make_unique<charts::DepthChart>(withPercentAxis);
    draw(*drawn, profileOf(source.model, source.depthRangeEnd));
    auto chart = std::make_shared<PaperChart>(std::move(drawn));
    sheet.paintChart = [chart](QPainter& painter, const QRectF& target) { chart->paint(painter, target); };
}

} // namespace shell
