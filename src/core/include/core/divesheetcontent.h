#pragma once

// What the plan sheet says of a plan's dive, without Qt (UTF-8, the separator passed in): the rig and
// its check, the segments and settings as the plan holds them, every warning in words, the runtime
// table, the totals, the bailout and the model in a paragraph, each figure as the dive plan shows
// it. The desktop's sheet and the web page's print lay out exactly this (the profile chart is each
// front end's own drawing of the same curves).

#include "core/diveinputs.h"
#include "core/diveplan.h"
#include "core/diveshown.h"
#include "core/sheetcontent.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace core::u8 {

struct DiveSheetContent {
    std::string title; // "Tauchgangsplanung (passive SCR)"
    std::string rigHeading;
    std::string rigSummary;
    SheetTable rigCheck;
    std::string segmentsHeading;
    SheetTable segments;
    std::string settingsHeading;
    SheetTable settings; // name, value, unit
    std::string warningsHeading;
    std::optional<std::string> refusal; // the plan cannot be computed: this instead of any result
    std::vector<std::string> warnings;  // whole sentences
    std::string noWarning;              // what stands in their place when there is none
    // Only where the plan is not refused:
    std::string runtimeHeading;
    SheetTable runtime;
    std::string chartHeading;
    std::string totalsHeading;
    SheetTable totals;
    std::string bailoutHeading;
    SheetTable bailout;
    std::string modelHeading;
    std::string model;
};

// The sheet of a dive whose plan is current: the inputs it was planned from, the plan they make with
// the calculator and what the dive plan shows of it.
DiveSheetContent diveSheetContent(const DiveInputs& inputs, const DivePlan& plan, const DiveView& view,
                                  std::string_view separator);

// Why a dive whose cells hold no number cannot be saved: every such cell named, as one sentence.
std::string planDiveRefusal(const std::vector<DiveCellProblem>& problems, std::string_view separator);

} // namespace core::u8
