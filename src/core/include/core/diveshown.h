#pragma once

#include "core/diveengine.h"
#include "core/diveinputs.h"

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// What the dive plan shows of a computed plan, without Qt (UTF-8, in the language chosen at start,
// numbers with the separator passed in): decided here once, so that the dive window, its screen
// reader texts, the plan sheet, the command line and the web page say the same. What a front end
// calls:
//   core::u8::DiveShownState state; state.recompute(inputs, calculator)   after every edit
//   state.current(), state.notCurrentText(), state.view(), state.problems()
//   core::u8::diveView(plan, result, ",")    every text of one computed plan
//   core::u8::diveProfile(result, kind)      the profile chart's points
namespace core::u8 {

// One figure as shown: its text (a number, or words where there is none), red where it is unsafe,
// and the words that say why it is red or what it means, for a screen reader and the tool tip.
struct DiveShown {
    std::string text;
    bool red = false;
    std::string words;
    bool operator==(const DiveShown& o) const { return text == o.text && red == o.red && words == o.words; }
};

// A caption with its unit and one figure.
struct DiveShownRow {
    std::string caption;
    DiveShown value;
    std::string unit;
    bool operator==(const DiveShownRow& o) const { return caption == o.caption && value == o.value && unit == o.unit; }
};

// One phase of the runtime table.
struct DivePhaseRow {
    std::string phase; // "Abstieg", "Segment 2", "Stopp", ...
    DiveShown depth;   // m, "30,0" or "30,0 → 21,0"
    DiveShown minutes; // min
    DiveShown runtime; // min at its end
    DiveShown loopO2;  // %, leanest to richest loop
    DiveShown po2;     // bar, leanest at the shallower end to richest at the deeper end
    DiveShown ceiling; // m at its end
};

// One point of a profile curve: runtime (min) and its value (m or bar).
struct DiveProfilePoint {
    double runtime = 0;
    double value = 0;
    bool operator==(const DiveProfilePoint& o) const { return runtime == o.runtime && value == o.value; }
};

// The profile chart's curves and the extent of its axes (before any rounding to ticks).
struct DiveProfile {
    std::vector<DiveProfilePoint> depth;      // m over min, from the surface at 0
    std::vector<DiveProfilePoint> ceiling;    // m over min
    std::vector<DiveProfilePoint> bailout;    // m over min, from the worst segment's end
    std::vector<DiveProfilePoint> po2Leanest; // bar over min (a passive loop's only curve)
    std::vector<DiveProfilePoint> po2Richest; // bar over min; empty for a passive loop (one loop)
    double runtimeEnd = 0;                    // min, the later of the dive's and the bailout's end
    double deepest = 0;                       // m
    double po2Top = 0;                        // bar, the highest pO2 drawn, at least the upper limit
    bool passive = true;
};

struct DiveView {
    std::vector<DiveShownRow> rigCheck;
    std::optional<std::string> refusal; // the plan cannot be computed: why, in words
    std::vector<DivePhaseRow> phases;
    std::vector<DiveShownRow> totals;
    std::vector<DiveShownRow> bailout;
    std::vector<std::string> warnings; // every one a sentence; each is red
    std::string rigSummary;
    std::optional<DiveProfile> profile; // nothing for a refused plan
};

// Everything shown of a plan and what the engine made of it.
DiveView diveView(const DivePlan& plan, const std::variant<DiveResult, DiveRefusal>& result,
                  std::string_view separator);
DiveProfile diveProfile(const DiveResult& result, DiveRigKind kind);

// Why a dive plan cannot be computed, as a sentence; the plan tells the cases of a refused input
// apart (the calculator's dosage, its passive loop).
std::string diveRefusalText(const DiveRefusal& refusal, const DivePlan& plan, std::string_view separator);

// The name every front end gives a setting's box (the dive window's objectName): "DescentRate", …
const char* diveSettingObjectName(DiveSetting setting);

// The dive's texts that do not depend on a computed plan.
namespace divetexts {
std::string planTitle(DiveRigKind kind);   // "Tauchgangsplanung (passive SCR)"
std::string windowTitle(DiveRigKind kind); // "Mixolant – Tauchgangsplanung (passive SCR)"
// The rig as the calculator gives it: passive dosage gas, K, dump ratio, surface pressure; active
// the flow and the gas.
std::string rigSummary(const DivePlan& plan, std::string_view separator);
std::string segmentColumnName(SegmentColumn column);   // "Tiefe"
std::string segmentColumnUnit(SegmentColumn column);   // "m"
std::string segmentColumnHeader(SegmentColumn column); // short, with the unit: "Tiefe, m"
std::string settingName(DiveSetting setting);          // "Abstiegsrate"
std::string settingUnit(DiveSetting setting);          // "m/min"
std::string settingToolTip(DiveSetting setting);
std::string cellProblem(CellProblem problem, std::string_view separator); // a few words: "keine Zahl"
// "Segment 2, Tiefe: keine Zahl"
std::string cellProblemSentence(const DiveCellProblem& problem, std::string_view separator);
std::vector<std::string> runtimeColumns(); // the runtime table's headers, with units
std::string notCurrent();
// The calculator's values the dive is computed from are not current; `cause` says why.
std::string calculatorNotCurrent(std::string_view cause);
std::string modelParagraph(const DivePlan& plan, std::string_view separator);
} // namespace divetexts

// Why the calculator's values are not those it shows: its own results are not current (`calculator`,
// the cause), or a list of the dosage cylinder holds no number (refusedSectionTexts: the text of each
// of supplyInputRows() that holds none, in their order; the planned dive time does not count for a
// dive). Empty while they are.
std::string diveCalculatorNotCurrent(const std::optional<std::string>& calculator,
                                     const std::vector<std::optional<std::string>>& refusedSectionTexts);

// What the dive plan shows now: the last plan that computed and what it shows, and whether that
// still belongs to the inputs. A cell that holds no number, or a calculator whose values are not
// current, leaves the last results on show as not current.
class DiveShownState {
public:
    void recompute(const DiveInputs& inputs, const DiveCalculatorInputs& calculator);

    bool current() const { return m_current; }
    // What the not-current banner says (the cells' or the calculator's cause).
    const std::string& notCurrentText() const { return m_notCurrentText; }
    // Every cell that holds no number a plan can use, as recompute found them.
    const std::vector<DiveCellProblem>& problems() const { return m_problems; }
    // The last plan that computed and its result and view; nothing before the first.
    const std::optional<DivePlan>& plan() const { return m_plan; }
    const std::optional<std::variant<DiveResult, DiveRefusal>>& result() const { return m_result; }
    const std::optional<DiveView>& view() const { return m_view; }

private:
    bool m_current = false;
    std::string m_notCurrentText;
    std::vector<DiveCellProblem> m_problems;
    std::optional<DivePlan> m_plan;
    std::optional<std::variant<DiveResult, DiveRefusal>> m_result;
    std::optional<DiveView> m_view;
};

} // namespace core::u8
