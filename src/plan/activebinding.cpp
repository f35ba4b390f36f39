/*
 * Ties the active calculator's window to plans and printed sheets. The slider table names the
 * controls under fixed keys, and modelSteps answers for the same keys with positions worked out
 * from the computed model. sameResults compares that model with the one in a second window.
 * fillSheet turns it into result rows, warnings, assumptions and a chart. The model is read from
 * the window at each call and not kept here, so the answers follow the window's present state.
 */
#include "plan/calculatorbinding.h"

#include "active/activechartwindow.h"
#include "active/activewindow.h"
#include "bindingsteps.h"
#include "core/extended.h"
#include "core/numbertext.h"
#include "plan/paperchart.h"

#include <QCoreApplication>

namespace plan {

namespace {

class ActiveBinding final : public CalculatorBinding {
    // Supplies tr() without making the class a QObject. The texts are looked up under the context
    // ActiveBinding, so another name here would lose their translations.
    Q_DECLARE_TR_FUNCTIONS(ActiveBinding)

public:
    explicit ActiveBinding(ActiveWindow& window) : m_window(window) {}

    core::Calculator calculator() const override { return core::Calculator::Active; }
    forms::Form& window() const override { return m_window; }

protected:
    // The keys must match those in modelSteps, which returns nothing for a key it does not know.
    // Depths move in whole metres, consumptions and pO2 in tenths: position 16 of a pO2 slider
    // means 1.6 bar.
    QList<SliderRow> sliderRows() const override
    {
        using forms::Scale;
        return {{QStringLiteral("minDepth"), "Tmin", "Tmin_l", "Tmin_h", "Label11", Scale::Whole,
                 tr("min. Einsatztiefe"), QStringLiteral("m")},
                {QStringLiteral("maxDepth"), "Tmax", "Tmax_l", "Tmax_h", "Label12", Scale::Whole,
                 tr("max. Einsatztiefe"), QStringLiteral("m")},
                {QStringLiteral("minO2Consumption"), "overmin", "overmi_l", "overmi_h", "Label13", Scale::Tenths,
                 tr("min. O2-Verbrauch"), QStringLiteral("l/min")},
                {QStringLiteral("maxO2Consumption"), "overmax", "overma_l", "overma_h", "Label14", Scale::Tenths,
                 tr("max. O2-Verbrauch"), QStringLiteral("l/min")},
                {QStringLiteral("minPo2"), "pomin", "pomi_l", "pomi_h", "Label15", Scale::Tenths,
                 tr("min. tolerierter pO2"), QStringLiteral("bar")},
                {QStringLiteral("maxPo2"), "pomax", "poma_l", "poma_h", "Label16", Scale::Tenths,
                 tr("max. tolerierter pO2"), QStringLiteral("bar")}};
    }

    // Reads the model rather than the slider and gives a position only if it leads back to exactly
    // the stored double. A po2max of 1.6 gives 16, since 16 / 10 is the same double; 1.63 also
    // rounds to 16 but gives nothing, because 1.6 differs from 1.63.
    std::optional<qint32> modelSteps(const QString& key) const override
    {
        const ActiveScrModel& m = m_window.model();
        if (key == QLatin1String("minDepth"))
            return wholeSteps(m.tmin);
        if (key == QLatin1String("maxDepth"))
            return wholeSteps(m.tmax);
        if (key == QLatin1String("minO2Consumption"))
            return tenthSteps(m.vo2min);
        if (key == QLatin1String("maxO2Consumption"))
            return tenthSteps(m.vo2max);
        if (key == QLatin1String("minPo2"))
            return tenthSteps(m.po2min);
        if (key == QLatin1String("maxPo2"))
            return tenthSteps(m.po2max);
        return std::nullopt;
    }

    std::unique_ptr<forms::Form> makeScratchWindow() const override { return std::make_unique<ActiveWindow>(); }

    // The cast needs the other form to be an ActiveWindow, as makeScratchWindow creates. Inputs
    // and results are compared without tolerance, and a NaN on either side makes the answer false,
    // since NaN equals nothing.
    bool sameResults(const forms::Form& other) const override
    {
        const ActiveScrModel& a = m_window.model();
        const ActiveScrModel& b = static_cast<const ActiveWindow&>(other).model();
        return a.tmin == b.tmin && a.tmax == b.tmax && a.vo2min == b.vo2min && a.vo2max == b.vo2max
               && a.po2min == b.po2min && a.po2max == b.po2max && a.pmin == b.pmin && a.pmax == b.pmax
               && a.dosierung == b.dosierung && a.fo2dosi == b.fo2dosi && a.ppn2min == b.ppn2min
               && a.ppn2max == b.ppn2max && a.eadmin == b.eadmin && a.eadmax == b.eadmax;
    }

    void fillSheet(PlanSheet& sheet) const override
    {
        const ActiveScrModel& m = m_window.model();
        // The dosage boxes take typed text without effect: the sheet writes the computed values the
        // way the window writes them into the boxes.
        const QString flow = core::formatFixed(m.dosierung, 1);
        // The model keeps the O2 share as a fraction: 0.325 becomes 32.5 percent.
        const QString gas = core::formatFixed(core::Extended(m.fo2dosi) * 100, 1);
        // Negated so that NaN also counts as no dosage; the range test of the gas below does the
        // same.
        const bool noDosage = !(m.dosierung > 0);
        const bool unrealGas = !(m.fo2dosi >= 0 && m.fo2dosi <= 1);
        // As the computation's guard: the flow must exceed the consumption by 0.00001 l/min.
        const bool noSupply = core::Extended(m.dosierung) - m.vo2max < 0.00001L;

        sheet.results.header = QStringList{tr("Ergebnis"), tr("Wert"), tr("Einheit")};
        sheet.results.columnWeights = {5.4, 2, 1.8};
        // The flag beside a text comes from the same conditions as the warnings below. The EAD at
        // maximum consumption stays flagged even where its own warning is left out for want of a
        // dosage.
        sheet.results.rows << QList<SheetCell>{{tr("Dosierung (konstanter Massenstrom)")},
                                               {flow, noDosage},
                                               {QStringLiteral("l/min")}}
                           << QList<SheetCell>{{tr("O2 im Dosiergas")}, {gas, unrealGas}, {QStringLiteral("%")}}
                           << QList<SheetCell>{{tr("EAD bei max. Einsatztiefe und min. O2-Verbrauch")},
                                               {shownText("Label18")},
                                               {QStringLiteral("m")}}
                           << QList<SheetCell>{{tr("EAD bei max. Einsatztiefe und max. O2-Verbrauch")},
                                               {shownText("Label20"), noSupply},
                                               {QStringLiteral("m")}};

        if (noDosage)
            sheet.warnings << tr("WARNUNG: Dosierung %1 l/min – für diese Grenzen gibt es keine Dosierung, die den pO2 "
                                 "im tolerierten Bereich hält.")
                                  .arg(flow);
        if (unrealGas)
            sheet.warnings << tr("WARNUNG: O2 im Dosiergas %1 % – kein reales Dosiergas (0 bis 100 % O2).").arg(gas);
        // A flow of 1.5 l/min against a consumption of 1.5 l/min leaves 0, less than 0.00001, and
        // so ends up here.
        if (noSupply && !noDosage) // without a dosage the first warning says it all
            sheet.warnings << tr("WARNUNG: Die Dosierung %1 l/min übersteigt den max. O2-Verbrauch %2 l/min nicht: der "
                                 "Kreislauf wird nicht versorgt, die EAD %3 m sagt nichts aus.")
                                  .arg(flow, shownText("Label14"), shownText("Label20"));

        sheet.assumptions
            << tr("Der Druck steigt je 10 m Wassertiefe um 1 bar, von 1 bar an der Oberfläche aus.")
            << tr("Der Atemkreislauf ist im Gleichgewicht.")
            << tr("Aktives SCR mit konstanter Massenstromdosierung: die Dosierung hält den pO2 an der max. "
                  "Einsatztiefe beim min. O2-Verbrauch auf dem max. tolerierten pO2 und an der min. Einsatztiefe beim "
                  "max. O2-Verbrauch auf dem min. tolerierten pO2.")
            << tr("EAD: die Tiefe, in der Luft (79 % Stickstoff) denselben Stickstoff-Partialdruck hätte wie das "
                  "Atemgas an der max. Einsatztiefe.");

        // The closure shares ownership of the chart, which stays alive as long as the sheet, or a
        // copy of it, can still paint.
        auto chart = std::make_shared<PaperChart>(std::make_unique<ActiveChartWindow>(m_window));
        sheet.band = chart->band();
        sheet.paintChart = [chart](QPainter& painter, const QRectF& target) { chart->paint(painter, target); };
    }

private:
    // Not owned: the window must outlive the binding.
    ActiveWindow& m_window;
};

} // namespace

std::unique_ptr<CalculatorBinding> bindActive(ActiveWindow& window) { return std::make_unique<ActiveBinding>(window); }

} // namespace plan
