#pragma once

#include "core/depthprofile.h"

#include <QPointF>
#include <QString>

#include <vector>

// A depth profile of the core as the charts draw and say it.
namespace charts {

// A curve's parts as a chart holds them.
using Segments = std::vector<std::vector<QPointF>>;

// "… von 0,3 m bis 36,0 m" (and "und von … bis …" for further runs), or `none` when there is no
// run. Depths are written with one decimal and the user's separator.
QString describeRuns(const std::vector<core::DepthRun>& runs, const QString& lead, const QString& none);

} // namespace charts
