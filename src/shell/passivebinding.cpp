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

        // A pO2 beyond a limit is written with as many digits as it takes to read beyond it.
        const QString low = core::formatFixed(core::kHypoxiaPo2, 2), high = core::formatFixed(core::kToxicPo2, 1);
        const QString pio2AtMin = core::po2BeyondLimitText(m.pio2min, 2);
        const QString pio2AtMax = core::po2BeyondLimitText(m.pio2max, 1);
        if (shown.pio2AtMinDepth.concern == core::Concern::BelowHypoxiaLimit)
            sheet.warnings << tr("WARNUNG: pO2 %1 bar – unter %2 bar, Hypoxiegefahr (bei %3 m, der min. Einsatztiefe).")
                                  .arg(pio2AtMin, low, atMin);
        if (shown.pio2AtMinDepth.concern == core::Concern::AboveToxicLimit)
            sheet.warnings << tr("WARNUNG: pO2 %1 bar – über %2 bar, Gefahr einer Sauerstoffvergiftung (bei %3 m, der "
                                 "min. Einsatztiefe).")
                                  .arg(pio2AtMin, high, atMin);
        if (shown.pio2AtMaxDepth.concern == core::Concern::BelowHypoxiaLimit)
            sheet.warnings << tr("WARNUNG: pO2 %1 bar – unter %2 bar, Hypoxiegefahr (bei %3 m, der max. Einsatztiefe).")
                                  .arg(pio2AtMax, low, atMax);
        if (shown.pio2AtMaxDepth.concern == core::Concern::AboveToxicLimit)
            sheet.warnings << tr("WARNUNG: pO2 %1 bar – über %2 bar, Gefahr einer Sauerstoffvergiftung (bei %3 m, der "
                                 "max. Einsatztiefe).")
                                  .arg(pio2AtMax, high, atMax);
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
