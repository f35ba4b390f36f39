/*
 * Ties the passive calculator's window to plans and printed sheets. Inputs come from two tables,
 * one of sliders and one of number lists, and modelSteps answers for the slider keys with
 * positions worked out from the computed model. sameResults compares that model with the one in a
 * second window. fillSheet sorts the results into normal, red and "Err", and builds the table from
 * that sorting first and the warnings after it, so that both tell the same story.
 */
#include "plan/calculatorbinding.h"

#include "bindingsteps.h"
#include "core/extended.h"
#include "core/numbertext.h"
#include "passive/passivechartwindow.h"
#include "passive/passivewindow.h"
#include "plan/paperchart.h"

#include <QCoreApplication>

namespace plan {

namespace {

class PassiveBinding final : public CalculatorBinding {
    Q_DECLARE_TR_FUNCTIONS(PassiveBinding)

public:
    explicit PassiveBinding(PassiveWindow& window) : m_window(window) {}

    core::Calculator calculator() const override { return core::Calculator::Passive; }
    forms::Form& window() const override { return m_window; }

protected:
    // The slider for the dump ratio has whole steps because it stands for 1/r, while the model
    // stores r itself; modelSteps has to undo that. The keys here and there must stay the same.
    QList<SliderRow> sliderRows() const override
    {
        using forms::Scale;
        // The maximum depth before K: moving it puts K back to 25.
        return {{QStringLiteral("minDepth"), "Tmin", "Tmin_l", "Tmin_h", "Label4", Scale::Whole,
                 tr("min. Einsatztiefe"), QStringLiteral("m")},
                {QStringLiteral("maxDepth"), "Tmax", "Tmax_l", "Tmax_h", "Label7", Scale::Whole,
                 tr("max. Einsatztiefe"), QStringLiteral("m")},
                {QStringLiteral("k"), "Kquot_trackbar", "kquot_trackbar_l", "kquot_trackbar_h", "Label11", Scale::Whole,
                 tr("K (Atemminutenvolumen / O2-Verbrauch)"), QString()},
                {QStringLiteral("inverseDumpRatio"), "r_trackbar", "r_trackbar_l", "r_trackbar_h", "Label14",
                 Scale::Whole, tr("Dump ratio (1/r)"), QString()},
                {QStringLiteral("minO2Consumption"), "overmin", "overmi_l", "overmi_h", "Label24", Scale::Tenths,
                 tr("min. O2-Verbrauch"), QStringLiteral("l/min")},
                {QStringLiteral("maxO2Consumption"), "overmax", "overma_l", "overma_h", "Label27", Scale::Tenths,
                 tr("max. O2-Verbrauch"), QStringLiteral("l/min")}};
    }

    // These two inputs are read as text from boxes and have no slider position, so modelSteps does
    // not know their keys.
    QList<ListRow> listRows() const override
    {
        return {{QStringLiteral("surfacePressure"), "pamb_box", tr("Umgebungsdruck an der Oberfläche"),
                 QStringLiteral("bar")},
                {QStringLiteral("dosageGasO2"), "fo2dosi_box", tr("O2 im Dosiergas"), QStringLiteral("%")}};
    }

    std::optional<qint32> modelSteps(const QString& key) const override
    {
        const PassiveScrModel& m = m_window.model();
        if (key == QLatin1String("minDepth"))
            return wholeSteps(m.tmin);
        if (key == QLatin1String("maxDepth"))
            return wholeSteps(m.tmax);
        if (key == QLatin1String("k"))
            return wholeSteps(m.kquot);
        // The one input stored as a reciprocal. A dumpratio of 0.1 gives 1 / 0.1 = 10, and 10 is
        // accepted because 1 / 10 is stored as the same double. A ratio of 0 has no position and
        // gives nothing.
        if (key == QLatin1String("inverseDumpRatio"))
            return reciprocalSteps(m.dumpratio);
        if (key == QLatin1String("minO2Consumption"))
            return tenthSteps(m.vo2min);
        if (key == QLatin1String("maxO2Consumption"))
            return tenthSteps(m.vo2max);
        return std::nullopt;
    }

    std::unique_ptr<forms::Form> makeScratchWindow() const override { return std::make_unique<PassiveWindow>(); }

    // The cast needs the other form to be a PassiveWindow, as makeScratchWindow creates. Inputs
    // are compared along with results, exactly and without tolerance; a NaN on either side makes
    // the answer false.
    bool sameResults(const forms::Form& other) const override
    {
        const PassiveScrModel& a = m_window.model();
        const PassiveScrModel& b = static_cast<const PassiveWindow&>(other).model();
        return a.tmin == b.tmin && a.tmax == b.tmax && a.kquot == b.kquot && a.dumpratio == b.dumpratio
               && a.vo2min == b.vo2min && a.vo2max == b.vo2max && a.pamb == b.pamb && a.fo2dosi == b.fo2dosi
               && a.pmin == b.pmin && a.pmax == b.pmax && a.fio2min == b.fio2min && a.fio2max == b.fio2max
               && a.pio2min == b.pio2min && a.pio2max == b.pio2max && a.doseffmin == b.doseffmin
               && a.doseffmax == b.doseffmax;
    }

    void fillSheet(PlanSheet& sheet) const override
    {
        const PassiveScrModel& m = m_window.model();
        // As the window shows them: a pO2 below zero, any other result not above zero reads "Err".
        const bool pio2minRed = m.pio2min >= 0 && isPio2minRed(m.pio2min);
        // A value below zero is ruled out before the limit is tested, here and for the minimum
        // depth above. It counts as "Err" instead, so one pO2 cannot draw both the red warning and
        // the "Err" warning.
        const bool pio2maxRed = m.pio2max >= 0 && isPio2maxRed(m.pio2max);
        // The depths as the window's labels show them, reused in the column headings and the
        // warnings so that these name the same depth.
        const QString atMin = shownText("Label4"), atMax = shownText("Label7");

        sheet.results.header = QStringList{tr("Ergebnis"), tr("bei min. Einsatztiefe (%1 m)").arg(atMin),
                                           tr("bei max. Einsatztiefe (%1 m)").arg(atMax), tr("Einheit")};
        sheet.results.columnWeights = {3.4, 2, 2, 1};
        // One result at both depths. The err and red flags are kept apart because both mark the
        // cell in the table, but the last loop warns for err alone; the red cases have warnings of
        // their own with the limit in them.
        struct Row {
            QString caption;
            const char* atMin;
            bool errAtMin, redAtMin;
            const char* atMax;
            bool errAtMax, redAtMax;
            QString unit;
        };
        // The tests differ on purpose: a pO2 of exactly 0 is still a number, while an O2 share or
        // dosage of 0 is already "Err". The negated form also catches NaN for the share and the
        // dosage.
        const Row rows[] = {{tr("inspiratorischer pO2"), "Label18", m.pio2min < 0, pio2minRed, "Label21", m.pio2max < 0,
                             pio2maxRed, QStringLiteral("bar")},
                            {tr("inspiratorischer O2-Anteil"), "Label39", !(m.fio2min > 0), false, "Label42",
                             !(m.fio2max > 0), false, QStringLiteral("%")},
                            {tr("effektive Dosierung"), "Label33", !(m.doseffmin > 0), false, "Label36",
                             !(m.doseffmax > 0), false, QStringLiteral("l/min")}};
        for (const Row& row : rows) {
            sheet.results.rows << QList<SheetCell>{{row.caption},
                                                   {shownText(row.atMin), row.errAtMin || row.redAtMin},
                                                   {shownText(row.atMax), row.errAtMax || row.redAtMax},
                                                   {row.unit}};
        }

        // The limits in the texts are literals, here and in the assumptions, separate from the
        // tests isPio2minRed and isPio2maxRed. Whoever changes a limit has to change both. They go
        // through formatFixed so that they are written like the measured values beside them.
        if (pio2minRed)
            sheet.warnings << tr("WARNUNG: pO2 %1 bar – unter %2 bar, Hypoxiegefahr (bei %3 m, der min. Einsatztiefe).")
                                  .arg(shownText("Label18"), core::formatFixed(0.16L, 2), atMin);
        if (pio2maxRed)
            sheet.warnings << tr("WARNUNG: pO2 %1 bar – über %2 bar, Gefahr einer Sauerstoffvergiftung (bei %3 m, der "
                                 "max. Einsatztiefe).")
                                  .arg(shownText("Label21"), core::formatFixed(1.6L, 1), atMax);
        // A second pass over the rows, so that the pO2 limit warnings come before those for "Err".
        // Within a row the minimum depth goes first.
        for (const Row& row : rows) {
            if (row.errAtMin)
                sheet.warnings << tr("WARNUNG: %1 bei %2 m: Err – für diese Eingaben gibt es keinen sinnvollen Wert.")
                                      .arg(row.caption, atMin);
            if (row.errAtMax)
                sheet.warnings << tr("WARNUNG: %1 bei %2 m: Err – für diese Eingaben gibt es keinen sinnvollen Wert.")
                                      .arg(row.caption, atMax);
        }

        // The surface pressure is an input of this calculator, so the text quotes what stands in
        // its box.
        sheet.assumptions
            << tr("Der Druck steigt je 10 m Wassertiefe um 1 bar, vom Umgebungsdruck an der Oberfläche aus (hier %1 "
                  "bar).")
                   .arg(shownText("pamb_box"))
            << tr("Der Atemkreislauf ist im Gleichgewicht.")
            << tr("Passives SCR mit konstantem Volumenverhältnis: von jedem ausgeatmeten Atemzug wird der Anteil r "
                  "abgelassen und durch Dosiergas ersetzt; K ist das Atemminutenvolumen geteilt durch den "
                  "O2-Verbrauch.")
            << tr("Der Rechner zeigt einen pO2 unter %1 bar an der min. und über %2 bar an der max. Einsatztiefe "
                  "rot (hier umrahmt); „Err“ steht, wo ein Ergebnis keinen Sinn ergibt.")
                   .arg(core::formatFixed(0.16L, 2), core::formatFixed(1.6L, 1));

        // The closure shares ownership of the chart and keeps it alive for as long as the sheet
        // can still paint. The band text comes from the same chart as the drawing.
        auto chart = std::make_shared<PaperChart>(std::make_unique<PassiveChartWindow>(m_window));
        sheet.band = chart->band();
        sheet.paintChart = [chart](QPainter& painter, const QRectF& target) { chart->paint(painter, target); };
    }

private:
    // Not owned: the window must outlive the binding.
    PassiveWindow& m_window;
};

} // namespace

std::unique_ptr<CalculatorBinding> bindPassive(PassiveWindow& window)
{
    return std::make_unique<PassiveBinding>(window);
}

} // namespace plan
