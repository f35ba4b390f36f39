#include "shell/calculatorbinding.h"

#include "charts/depthchart.h"
#include "core/depthprofile.h"
#include "core/extended.h"
#include "core/limits.h"
#include "core/numbertext.h"
#include "core/shownresults.h"
#include "describedbinding.h"
#include "passive/passivechartwindow.h"
#include "passive/passivewindow.h"
#include "shell/paperchart.h"

#include <QCoreApplication>

namespace shell {

namespace {

class PassiveBinding final : public DescribedBinding<core::PassiveScrModel, PassiveWindow> {
    Q_DECLARE_TR_FUNCTIONS(PassiveBinding)

public:
    explicit PassiveBinding(PassiveWindow& window) : DescribedBinding(window, core::passiveDescription()) {}

protected:
    void fillSheet(PlanSheet& sheet) const override
    {
        const core::PassiveScrModel& m = m_window.model();
        const core::PassiveResultsShown shown = core::showResults(m);
        const QString atMin = shownText("Label4"), atMax = shownText("Label7");

        sheet.results.header = QStringList{tr("Ergebnis"), tr("bei min. Einsatztiefe (%1 m)").arg(atMin),
                                           tr("bei max. Einsatztiefe (%1 m)").arg(atMax), tr("Einheit")};
        sheet.results.columnWeights = {3.4, 2, 2, 1};
        struct Row {
            QString caption;
            const core::ShownResult& atMin;
            const core::ShownResult& atMax;
            QString unit;
        };
        const Row rows[] = {
            {tr("inspiratorischer pO2"), shown.pio2AtMinDepth, shown.pio2AtMaxDepth, QStringLiteral("bar")},
            {tr("inspiratorischer O2-Anteil"), shown.fio2AtMinDepth, shown.fio2AtMaxDepth, QStringLiteral("%")},
            {tr("effektive Dosierung"), shown.dosageAtMinDepth, shown.dosageAtMaxDepth, QStringLiteral("l/min")}};
        for (const Row& row : rows)
            sheet.results.rows << QList<SheetCell>{
                {row.caption}, {row.atMin.text, row.atMin.red}, {row.atMax.text, row.atMax.red}, {row.unit}};

        // A pO2 beyond a limit in the words the window has for it, its value written with as many
        // digits as it takes to read beyond the limit.
        const QString low = core::formatFixed(core::kHypoxiaPo2, core::kHypoxiaPo2Decimals);
        const QString high = core::formatFixed(core::kToxicPo2, core::kToxicPo2Decimals);
        const struct {
            const core::ShownResult& shown;
            double value;
            int decimals;
            QString where;
        } pio2s[] = {{shown.pio2AtMinDepth, m.pio2min, core::kPio2AtMinDepthDecimals,
                      tr("inspiratorischer pO2 bei %1 m (min. Einsatztiefe)").arg(atMin)},
                     {shown.pio2AtMaxDepth, m.pio2max, core::kPio2AtMaxDepthDecimals,
                      tr("inspiratorischer pO2 bei %1 m (max. Einsatztiefe)").arg(atMax)}};
        for (const auto& pio2 : pio2s)
            if (pio2.shown.concern == core::Concern::BelowHypoxiaLimit
                || pio2.shown.concern == core::Concern::AboveToxicLimit)
                sheet.warnings << core::concernSentence(
                    pio2.shown.concern, pio2.where,
                    core::po2BeyondLimitText(pio2.value, pio2.decimals, pio2.shown.text));
        for (const Row& row : rows) {
            if (row.atMin.concern == core::Concern::NoValue)
                sheet.warnings << tr("WARNUNG: %1 bei %2 m: Err – für diese Eingaben gibt es keinen sinnvollen Wert.")
                                      .arg(row.caption, atMin);
            if (row.atMax.concern == core::Concern::NoValue)
                sheet.warnings << tr("WARNUNG: %1 bei %2 m: Err – für diese Eingaben gibt es keinen sinnvollen Wert.")
                                      .arg(row.caption, atMax);
        }

        sheet.assumptions
            << tr("Der Druck steigt je 10 m Wassertiefe um 1 bar, vom Umgebungsdruck an der Oberfläche aus (hier %1 "
                  "bar).")
                   .arg(shownText("pamb_box"))
            << tr("Der Atemkreislauf ist im Gleichgewicht.")
            << tr("Passives SCR mit konstantem Volumenverhältnis: von jedem ausgeatmeten Atemzug wird der Anteil r "
                  "abgelassen und durch Dosiergas ersetzt; K ist das Atemminutenvolumen geteilt durch den "
                  "O2-Verbrauch.")
            << tr("Der Rechner zeigt einen pO2 unter %1 oder über %2 bar rot (hier umrahmt), entschieden am "
                  "ungerundeten Wert; „Err“ steht, wo ein Ergebnis keinen Sinn ergibt, bei einem pO2 ebenfalls rot.")
                   .arg(low, high);

        // The chart window's drawing and sentence, of the profile the core gives.
        const core::PassiveDepthProfile profile = core::passiveDepthProfile(m_window.model(), m_window.depthRangeEnd());
        auto drawn = std::make_unique<charts::DepthChart>(true);
        PassiveChartWindow::draw(*drawn, profile);
        sheet.band = PassiveChartWindow::band(profile);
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
