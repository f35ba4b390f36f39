#pragma once

#include "core/activescrmodel.h"
#include "core/diveengine.h"
#include "core/diveplan.h"
#include "core/passivescrmodel.h"
#include "core/plandive.h"
#include "core/supplymodel.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// What the dive plan holds before it becomes a dive plan: every cell and setting as the text the
// user typed (UTF-8, with the decimal separator passed in), the last stop and the active rig's
// choice. The texts become numbers only in divePlanOf, which names every cell that holds no number
// a plan can use. No Qt and no widget here: the window and the web page show this state and hand it
// the user's edits.
namespace core {

enum class SegmentColumn { Depth, Minutes, ConsumptionMin, ConsumptionMax };
inline constexpr int kSegmentColumns = 4;

enum class DiveSetting {
    DescentRate,     // m/min
    AscentRate,      // m/min
    GfLow,           // %
    GfHigh,          // %
    BailoutGas,      // % O2
    BailoutCylinder, // l
    BailoutFill,     // bar
    BailoutReserve,  // bar
    BailoutSac,      // l/min
    OwnFlow,         // l/min, active rig "eigene Düse"
    OwnGas,          // % O2, active rig "eigene Düse"
};
inline constexpr int kDiveSettings = 11;

// Where the active rig's flow and gas come from: the active calculator's computed (unrounded)
// values behind Edit13/Edit14, or the diver's own nozzle and gas as typed.
enum class ActiveRigSource { Calculator, OwnNozzle };

// Why a cell's text gives no number the plan can use; said in a few words beside the cell.
enum class CellProblem {
    None,
    NoNumber,       // empty, or not a number with the user's separator
    Negative,       // below 0
    NotAboveZero,   // 0 or below where only more than 0 makes sense (a rate, a consumption, a volume)
    AboveHundred,   // a percentage above 100
    TooDeep,        // deeper than kMaxDiveDepth
    TooLong,        // longer than kMaxSegmentMinutes
    RateOutOfRange, // a rate outside kMinDiveRate to kMaxDiveRate
    MinAboveMax,    // the lowest consumption above the highest
    GfLowAboveHigh, // GF low above GF high
};

// A cell of the segment table (segment >= 0) or a setting (segment -1).
struct DiveCell {
    int segment = -1;
    SegmentColumn column = SegmentColumn::Depth;
    DiveSetting setting = DiveSetting::DescentRate;

    static DiveCell ofSegment(int segment, SegmentColumn column) { return {segment, column, DiveSetting::DescentRate}; }
    static DiveCell ofSetting(DiveSetting setting) { return {-1, SegmentColumn::Depth, setting}; }
    bool operator==(const DiveCell& o) const
    {
        return segment == o.segment && (segment < 0 ? setting == o.setting : column == o.column);
    }
};

struct DiveCellProblem {
    DiveCell cell;
    CellProblem problem = CellProblem::None;
};

// What a dive plan takes from its calculator: the model as the window has computed it and the
// dosage-gas section's inputs (its cylinder, and the planned dive time a new plan starts from).
struct DiveCalculatorInputs {
    DiveRigKind kind = DiveRigKind::Passive;
    PassiveScrModel passive; // for a passive rig
    ActiveScrModel active;   // for an active rig
    SupplyInputs supply;
    // Why these values no longer belong to what the calculator shows (its last computation failed,
    // or a list of the dosage cylinder holds no number), UTF-8; empty while they do.
    std::string notCurrent;
};

class DiveInputs {
public:
    // A new plan: one segment at the calculator's maximum depth for the section's planned dive time
    // with the calculator's consumption range, and the default settings. separator: the decimal
    // separator every text is read and written with (UTF-8, one character).
    DiveInputs(const DiveCalculatorInputs& calculator, std::string_view separator);

    DiveRigKind kind() const { return m_kind; }
    const std::string& separator() const { return m_separator; }

    std::size_t segmentCount() const { return m_segments.size(); }
    const std::string& segmentText(std::size_t segment, SegmentColumn column) const;
    void setSegmentText(std::size_t segment, SegmentColumn column, std::string text);
    // Inserts a copy of the segment before `at` (of the last one at the end; `at` up to the count).
    // False, changing nothing, at kMaxDiveSegments or for `at` beyond the count.
    bool insertSegment(std::size_t at);
    // False, changing nothing, for the only segment or one that does not exist.
    bool removeSegment(std::size_t segment);
    // Moves a segment to another place (both below the count); false, changing nothing, otherwise.
    bool moveSegment(std::size_t from, std::size_t to);

    const std::string& settingText(DiveSetting setting) const;
    void setSettingText(DiveSetting setting, std::string text);

    int lastStop() const { return m_lastStop; } // m
    // 3 or 6 m; false, changing nothing, otherwise.
    bool setLastStop(int metres);

    ActiveRigSource activeRigSource() const { return m_rigSource; }
    void setActiveRigSource(ActiveRigSource source) { m_rigSource = source; }

    // What is wrong with one cell's text on its own or against its partner (the lowest against the
    // highest consumption, GF low against GF high). The own nozzle's cells count only when chosen.
    CellProblem problemOf(const DiveCell& cell) const;
    // Every cell with a problem, segments first, in table order.
    std::vector<DiveCellProblem> problems() const;

    // Sets every text from a plan file's dive (numbers written shortest, with the decimal separator); an active dive
    // with its own dosage chooses the own nozzle, one without it the calculator's.
    void setFromPlanDive(const PlanDive& dive);

private:
    std::optional<double> numberOf(const DiveCell& cell) const;
    const std::string& textOf(const DiveCell& cell) const;

    DiveRigKind m_kind;
    std::string m_separator;
    std::vector<std::array<std::string, kSegmentColumns>> m_segments;
    std::array<std::string, kDiveSettings> m_settings;
    int m_lastStop = 3;
    ActiveRigSource m_rigSource = ActiveRigSource::Calculator;
};

// The dive as a plan file holds it, or every cell that holds no number a plan can use.
std::variant<PlanDive, std::vector<DiveCellProblem>> planDiveOf(const DiveInputs& inputs);

// The dive plan of the inputs with the calculator's rig (or the own nozzle) and dosage cylinder, as a
// plan file of these inputs gives it to the engine (core::divePlanOf of core/plancompute.h), or every
// cell that holds no number a plan can use.
std::variant<DivePlan, std::vector<DiveCellProblem>> divePlanOf(const DiveInputs& inputs,
                                                                const DiveCalculatorInputs& calculator);

// What a diver checks of the rig before the dive, over the plan's depths (the surface to the
// deepest segment) and its consumption band (the lowest and the highest of all segments).
struct DiveRigCheck {
    double consumptionLowest = 0;  // l/min
    double consumptionHighest = 0; // l/min
    double deepest = 0;            // m, the deepest segment
    // Loop O2 % of the leanest and of the richest loop: active at the highest and at the lowest
    // consumption (the same at every depth); passive at the surface and at the deepest segment (the
    // same at every consumption). Nothing where the loop has no real O2 fraction there.
    std::optional<double> leanestO2;  // %
    std::optional<double> richestO2;  // %
    std::optional<double> po2Lowest;  // bar, the leanest loop at the surface
    std::optional<double> po2Highest; // bar, the richest loop at the deepest segment
    // m: the deepest depth at which the richest loop stays at or below 1.6 bar, rounded down to
    // 0.1 m; 0 with toxicAtSurface; nothing where it stays below at every depth down to kMaxDiveDepth.
    std::optional<double> maxDepth;
    bool toxicAtSurface = false;
    // m: the shallowest depth from which the leanest loop reaches 0.16 bar all the way down to the
    // deepest segment, rounded up to 0.1 m; 0 where it does at the surface; nothing where it does
    // not even at the deepest segment.
    std::optional<double> minDepth;

    // Unsafe, each shown red and said in words.
    bool po2LowestRed() const;  // below 0.16 bar, or no pO2
    bool po2HighestRed() const; // above 1.6 bar, or no pO2
    bool maxDepthRed() const;   // shallower than the deepest segment
    bool minDepthRed() const;   // below the surface: the loop is hypoxic on the way up
};

DiveRigCheck checkRig(const DivePlan& plan);

} // namespace core
