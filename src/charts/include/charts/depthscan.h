#pragma once

#include "core/depthprofile.h"

#include <QPointF>
#include <QString>

#include <vector>

// A depth profile of the core as the charts draw it.
namespace charts {

// A curve's parts as a chart holds them.
using Segments = std::vector<std::vector<QPointF>>;

} // namespace charts
