#pragma once

// The sentence below a depth chart, in words (UTF-8, the separator passed in): the runs of depth
// where the gas stays within its limits, or why the chart draws no curve. Every front end that
// shows a depth chart (the chart windows, the plan sheet, the web page) says this sentence.

#include "core/depthprofile.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace core::u8 {

// "<lead> von 0,3 m bis 36,0 m." (" und von … bis …" for further runs), or `none` when there is no
// run. Depths with one decimal.
std::string describeRuns(const std::vector<DepthRun>& runs, std::string_view lead, std::string_view none,
                         std::string_view separator);

// The passive chart: where the inspired pO2 lies between 0.16 and 1.6 bar.
std::string bandSentence(const PassiveDepthProfile& profile, std::string_view separator);
// The active chart: where the pO2 stays in the tolerated band with both consumptions, or that there
// are no curves (no real dosage).
std::string bandSentence(const ActiveDepthProfile& profile, std::string_view separator);

// While the results are not current (cause: why, as core::u8::notCurrentCause says it): the chart
// draws no curve and says so instead.
std::string chartNotCurrentSentence(std::string_view cause);

// The sentence of a calculator's chart, of results that are current or not (notCurrentCause set).
template <class Profile>
std::string chartSentence(const Profile& profile, const std::optional<std::string>& notCurrentCause,
                          std::string_view separator)
{
    return notCurrentCause ? chartNotCurrentSentence(*notCurrentCause) : bandSentence(profile, separator);
}

} // namespace core::u8
