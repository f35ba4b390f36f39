#include "shell/calculatorbinding.h"

#include "active/activechartwindow.h"
#include "active/activewindow.h"
#include "charts/depthchart.h"
#include "core/depthprofile.h"
#include "core/extended.h"
#include "core/limits.h"
#include "core/numbertext.h"
#include "core/shownresults.h"
#include "describedbinding.h"
#include "shell/paperchart.h"

#include <QCoreApplication>

namespace shell {

namespace {

class ActiveBinding final : public DescribedBinding<core::ActiveScrModel, ActiveWindow> {
    Q_DECLARE_TR_FUNCTIONS(ActiveBinding)

public:
    explicit ActiveBinding(ActiveWindow& window) : DescribedBinding(window, core::activeDescription()) {}

protected:
    void fillSheet(PlanSheet& sheet) const override
    {
        // The dosage boxes take typed text without effect: the sheet writes the computed values the
        // way the window writes them into the boxes.
        const core::ActiveResultsShown shown = core::showResults(m_window.model());
        const QString& flow = shown.dosageFlow.text;
        const QString& gas = shown.dosageGasO2.text;

        sheet.results.header = QStringList{tr("Ergebnis"), tr("Wert"), tr("Einheit")};
        sheet.results.columnWeights = {5.4, 2, 1.8};
        const auto cell = [](const core::ShownResult& result) { return SheetCell{result.text, result.red}; };
        sheet.results.rows << QList<SheetCell>{{tr("Dosierung (konstanter Massenstrom)")},
                                               cell(shown.dosageFlow),
                                               {QStringLiteral("l/min")}}
                           << QList<SheetCell>{{tr("O2 im Dosiergas")}, cell(shown.dosageGasO2), {QStringLiteral("%")}}
                           << QList<SheetCell>{{tr("EAD bei max. Einsatztiefe und min. O2-Verbrauch")},
                                               cell(shown.eadAtMinConsumption),
                                               {QStringLiteral("m")}}
                           << QList<SheetCell>{{tr("EAD bei max. Einsatztiefe und max. O2-Verbrauch")},
                                               cell(shown.eadAtMaxConsumption),
                                               {QStringLiteral("m")}};

        using core::Concern;
        const bool noDosage = shown.dosageFlow.concern != Concern::None;
        if (noDosage)
            sheet.warnings << tr("WARNUNG: Dosierung %1 l/min – für diese Grenzen gibt es keine Dosierung, die den pO2 "
                                 "im tolerierten Bereich hält.")
                                  .arg(flow);
        const core::ActiveScrModel& m = m_window.model();
        if (!core::isRealGas(m.fo2dosi))
            sheet.warnings << tr("WARNUNG: O2 im Dosiergas %1 % – kein reales Dosiergas (0 bis 100 % O2).").arg(gas);
        if (shown.eadAtMinConsumption.concern == Concern::NoDosage)
            sheet.warnings << tr("WARNUNG: Für diese Eingaben gibt es keine Lösung: die EAD-Werte gehören zu keiner "
                                 "möglichen Dosierung.");
        if (!noDosage && !core::flowExceeds(m.dosierung, m.vo2max)) // without a dosage the first warning says it all
            sheet.warnings << tr("WARNUNG: Die Dosierung %1 l/min übersteigt den max. O2-Verbrauch %2 l/min nicht: der "
                                 "Kreislauf wird nicht versorgt, die EAD %3 m sagt nichts aus.")
                                  .arg(flow, shownText("Label14"), shown.eadAtMaxConsumption.text);
        if (shown.eadAtMaxConsumption.concern == Concern::DeeperThanMaxDepth)
            sheet.warnings << tr("HINWEIS: Die EAD beim max. O2-Verbrauch (%1 m) liegt tiefer als die max. "
                                 "Einsatztiefe (%2 m): der Kreislauf hält dort mehr Stickstoff als Luft.")
                                  .arg(shown.eadAtMaxConsumption.text, shownText("Label12"));

        sheet.assumptions
            << tr("Der Druck steigt je 10 m Wassertiefe um 1 bar, von 1 bar an der Oberfläche aus.")
            << tr("Der Atemkreislauf ist im Gleichgewicht.")
            << tr("Aktives SCR mit konstanter Massenstromdosierung: die Dosierung hält den pO2 an der max. "
                  "Einsatztiefe beim min. O2-Verbrauch auf dem max. tolerierten pO2 und an der min. Einsatztiefe beim "
                  "max. O2-Verbrauch auf dem min. tolerierten pO2.")
            << tr("EAD: die Tiefe, in der Luft (79 % Stickstoff) denselben Stickstoff-Partialdruck hätte wie das "
                  "Atemgas an der max. Einsatztiefe.");

        // The chart window's drawing and sentence, of the profile the core gives.
        const core::ActiveDepthProfile profile = core::activeDepthProfile(m_window.model(), m_window.depthRangeEnd());
        auto drawn = std::make_unique<charts::DepthChart>(false);
        ActiveChartWindow::draw(*drawn, profile);
        sheet.band = ActiveChartWindow::band(profile);
        auto chart = std::make_shared<PaperChart>(std::move(drawn));
        sheet.paintChart = [chart](QPainter& painter, const QRectF& target) { chart->paint(painter, target); };
    }
};

} // namespace

std::unique_ptr<CalculatorBinding> bindActive(ActiveWindow& window) { return std::make_unique<ActiveBinding>(window); }

} // namespace shell
