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

#include <algorithm>
#include <utility>
#include <vector>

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

        // Each concern in the words the window has for it, once for all the results that show it.
        const std::pair<QString, const core::ShownResult*> shownRows[] = {
            {tr("Dosierung (konstanter Massenstrom)") + QLatin1Char(' ') + flow + QStringLiteral(" l/min"),
             &shown.dosageFlow},
            {tr("O2 im Dosiergas") + QLatin1Char(' ') + gas + QStringLiteral(" %"), &shown.dosageGasO2},
            {tr("EAD bei max. Einsatztiefe und min. O2-Verbrauch") + QLatin1Char(' ') + shown.eadAtMinConsumption.text
                 + QStringLiteral(" m"),
             &shown.eadAtMinConsumption},
            {tr("EAD bei max. Einsatztiefe und max. O2-Verbrauch") + QLatin1Char(' ') + shown.eadAtMaxConsumption.text
                 + QStringLiteral(" m"),
             &shown.eadAtMaxConsumption},
            {tr("pO2 im Kreislauf an der min. Einsatztiefe beim max. O2-Verbrauch (min. tolerierter pO2)"),
             &shown.loopPo2AtMinDepth},
            {tr("pO2 im Kreislauf an der max. Einsatztiefe beim min. O2-Verbrauch (max. tolerierter pO2)"),
             &shown.loopPo2AtMaxDepth}};
        std::vector<std::pair<core::Concern, QStringList>> concerns;
        for (const auto& [what, result] : shownRows) {
            if (result->concern == core::Concern::None)
                continue;
            const auto known = std::find_if(concerns.begin(), concerns.end(),
                                            [&](const auto& entry) { return entry.first == result->concern; });
            if (known != concerns.end())
                known->second << what;
            else
                concerns.push_back({result->concern, {what}});
        }
        const auto beyond = [&](core::Concern concern) {
            for (const core::ShownResult* po2 : {&shown.loopPo2AtMinDepth, &shown.loopPo2AtMaxDepth})
                if (po2->concern == concern)
                    return po2->text;
            return QString();
        };
        for (const auto& [concern, whats] : concerns)
            sheet.warnings << core::concernSentence(concern, whats.join(QStringLiteral(", ")), beyond(concern));

        sheet.assumptions
            << tr("Der Druck steigt je 10 m Wassertiefe um 1 bar, von %1 bar an der Oberfläche aus.")
                   .arg(core::formatFixed(core::kActiveSurfacePressure, 0))
            << tr("Der Atemkreislauf ist im Gleichgewicht.")
            << tr("Aktives SCR mit konstanter Massenstromdosierung: die Dosierung hält den pO2 an der max. "
                  "Einsatztiefe beim min. O2-Verbrauch auf dem max. tolerierten pO2 und an der min. Einsatztiefe beim "
                  "max. O2-Verbrauch auf dem min. tolerierten pO2.")
            << tr("EAD: die Tiefe, in der Luft (%1 % Stickstoff) denselben Stickstoff-Partialdruck hätte wie das "
                  "Atemgas an der max. Einsatztiefe.")
                   .arg(core::formatFixed(core::kN2FractionOfAir * 100, 0));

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
