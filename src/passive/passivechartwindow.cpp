#include "passive/passivechartwindow.h"

#include "charts/depthchart.h"
#include "charts/depthscan.h"
#include "core/limits.h"
#include "core/numbertext.h"
#include "passive/passivewindow.h"

PassiveChartWindow::PassiveChartWindow(PassiveWindow& calculator)
    : ChartWindow(calculator, QStringLiteral("PassiveChart"), tr("Mixolant für passive SCR – Diagramm"), true),
      m_calculator(calculator)
{}

void PassiveChartWindow::redraw()
{
    showProfile(core::passiveDepthProfile(m_calculator.model(), m_calculator.depthRangeEnd()),
                m_calculator.notCurrent(), &PassiveChartWindow::draw, &PassiveChartWindow::band);
}

void PassiveChartWindow::draw(charts::DepthChart& chart, const core::PassiveDepthProfile& profile)
{
    chart.setRanges(profile.deepest, profile.pressureTop);
    // The limits are written as in the sentence below, with the user's separator.
    const QString low = core::formatFixed(core::kHypoxiaPo2, 2);
    const QString high = core::formatFixed(core::kToxicPo2, 1);
    chart.setBand(QStringLiteral("low"), charts::DepthChart::Role::BandBelow, tr("pO2 unter %1 bar").arg(low), 0,
                  double(core::kHypoxiaPo2), QColor(255, 0, 0, 70));
    chart.setBand(QStringLiteral("high"), charts::DepthChart::Role::BandAbove, tr("pO2 über %1 bar").arg(high),
                  double(core::kToxicPo2), chart.pressureTop(), QColor(255, 0, 0, 70));
    chart.setCurve(QStringLiteral("po2"), tr("pO2 [bar]"), QColor(0, 70, 200), profile.pio2);
    chart.setCurve(QStringLiteral("o2"), tr("O2-Anteil [%]"), QColor(0, 140, 60), profile.fio2,
                   charts::DepthChart::Axis::Percent);
    chart.setMark(QStringLiteral("tmin"), tr("min. und max. Einsatztiefe"), profile.minDepth);
    chart.setMark(QStringLiteral("tmax"), QString(), profile.maxDepth);
}

QString PassiveChartWindow::band(const core::PassiveDepthProfile& profile)
{
    const QString low = core::formatFixed(core::kHypoxiaPo2, 2);
    const QString high = core::formatFixed(core::kToxicPo2, 1);
    const QString limits = tr("zwischen %1 und %2 bar").arg(low, high);
    //: Followed by the runs of depth ("von 0,3 m bis 36,0 m") and a full stop; %1: "zwischen 0,16 und 1,6 bar".
    const QString lead = tr("Der inspiratorische pO2 liegt %1").arg(limits);
    //: %1: the deepest depth of the chart in metres; %2: "zwischen 0,16 und 1,6 bar".
    const QString none = tr("In keiner Tiefe von 0 bis %1 m liegt der inspiratorische pO2 %2.")
                             .arg(core::formatFixed(profile.deepest, 0), limits);
    return charts::describeRuns(profile.safe, lead, none);
}
