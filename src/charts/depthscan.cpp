#include "charts/depthscan.h"

#include "core/numbertext.h"

#include <QCoreApplication>
#include <QStringList>

namespace charts {

QString describeRuns(const std::vector<core::DepthRun>& runs, const QString& lead, const QString& none)
{
    if (runs.empty())
        return none;
    QStringList parts;
    for (const core::DepthRun& run : runs)
        //: One run of depths in the sentence below a chart; %1 and %2 are depths in metres.
        parts << QCoreApplication::translate("charts::DepthScan", "von %1 m bis %2 m")
                     .arg(core::formatFixed(run.from, 1), core::formatFixed(run.to, 1));
    //: Joins two runs of depths: "von 0,0 m bis 3,0 m und von 5,0 m bis 9,0 m" (blanks included).
    const QString joint = QCoreApplication::translate("charts::DepthScan", " und ");
    return lead + QLatin1Char(' ') + parts.join(joint) + QLatin1Char('.');
}

} // namespace charts
