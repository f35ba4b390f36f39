/*
 * Holds a dive's entries as the text typed into cells, judges each text, turns a faultless set
 * into a plan, and checks a rig's loop against the oxygen limits over depth. DiveInputs is filled
 * from the calculator or from a stored PlanDive; numbers become text there and are read back with
 * the same separator whenever a cell is judged. planDiveOf asks problems() first and converts only
 * when that list is empty, and divePlanOf then joins the result with the calculator's rig.
 * checkRig works on the finished DivePlan: it takes the extremes over the segments and walks the
 * depth runs that verdictRuns finds for the richest and the leanest loop.
 */
#include "core/diveinputs.h"

#include "core/errors.h"
#include "core/limits.h"
#include "core/numberstring.h"

#include <algorithm>

namespace core {

namespace {

// The text a number starts as: the shortest one that reads back as the same double.
std::string numberText(double value, std::string_view separator) { return u8::shortestNumberText(value, separator); }

// The order of the texts must match the values of SegmentColumn, because the row is later indexed
// by the column's number.
std::array<std::string, kSegmentColumns> segmentTexts(const DiveSegment& s, std::string_view separator)
{
    return {numberText(s.depth, separator), numberText(s.minutes, separator), numberText(s.consumptionMin, separator),
            numberText(s.consumptionMax, separator)};
}

// The text read in extended precision with the separator, stored as a double; nothing where it is no
// number (or beyond the double range).
std::optional<double> readNumber(const std::string& text, std::string_view separator)
{
    try {
        const Extended value = u8::parseDecimal(text, separator);
        // The range is tested before storing, so a text that parses but is too large for a double
        // counts as no number.
        if (!fitsDouble(value))
            return std::nullopt;
        return storeDouble(value);
    } catch (const ConversionError&) {
        // Only a failed conversion becomes an empty result; other exceptions pass through to the
        // caller.
        return std::nullopt;
    }
}

// These two settings count only for an active rig that uses its own nozzle; problems() skips them
// otherwise.
bool isOwnNozzleSetting(DiveSetting s) { return s == DiveSetting::OwnFlow || s == DiveSetting::OwnGas; }

// What each setting must be, on its own.
CellProblem rangeProblem(DiveSetting s, double v)
{
    switch (s) {
    case DiveSetting::DescentRate:
    case DiveSetting::AscentRate:
        // Both bounds are allowed values themselves.
        if (v < kMinDiveRate || v > kMaxDiveRate)
            return CellProblem::RateOutOfRange;
        break;
    case DiveSetting::GfLow:
    case DiveSetting::BailoutCylinder:
    case DiveSetting::BailoutSac:
    case DiveSetting::OwnFlow:
        // Written as a negated comparison so that zero, negative values and NaN are all refused.
        if (!(v > 0))
            return CellProblem::NotAboveZero;
        break;
    case DiveSetting::GfHigh:
        if (!(v > 0))
            return CellProblem::NotAboveZero;
        break;
    case DiveSetting::BailoutGas:
    case DiveSetting::OwnGas:
    case DiveSetting::BailoutFill:
    case DiveSetting::BailoutReserve:
        // Zero is allowed here, unlike for the settings above.
        if (v < 0)
            return CellProblem::Negative;
        break;
    }
    // Reached only once the lower bound has passed. These settings also end at 100: a GfHigh of
    // 100 is accepted, 100.5 gives AboveHundred.
    const bool percent =
        s == DiveSetting::GfLow || s == DiveSetting::GfHigh || s == DiveSetting::BailoutGas || s == DiveSetting::OwnGas;
    if (percent && v > 100)
        return CellProblem::AboveHundred;
    return CellProblem::None;
}

// Judges one segment cell by itself; how the two consumptions compare is left to problemOf. Depth
// and minutes may be zero, consumptions may not.
CellProblem rangeProblem(SegmentColumn c, double v)
{
    switch (c) {
    case SegmentColumn::Depth:
        if (v < 0)
            return CellProblem::Negative;
        if (v > kMaxDiveDepth)
            return CellProblem::TooDeep;
        break;
    case SegmentColumn::Minutes:
        if (v < 0)
            return CellProblem::Negative;
        if (v > kMaxSegmentMinutes)
            return CellProblem::TooLong;
        break;
    case SegmentColumn::ConsumptionMin:
    case SegmentColumn::ConsumptionMax:
        if (!(v > 0))
            return CellProblem::NotAboveZero;
        break;
    }
    return CellProblem::None;
}

} // namespace

// Fills every cell with a starting text, so that there is one segment and each setting has an
// entry before the user edits anything. The separator is stored because all later writing and
// reading of numbers must use the same one.
DiveInputs::DiveInputs(const DiveCalculatorInputs& calculator, std::string_view separator)
    : m_kind(calculator.kind), m_separator(separator)
{
    const bool passive = calculator.kind == DiveRigKind::Passive;
    const double maxDepth = passive ? calculator.passive.tmax : calculator.active.tmax;
    DiveSegment first;
    // Depth and time are pulled into the range that rangeProblem accepts, so a calculator depth of
    // -5 starts as 0. The consumptions are taken over as they are and may still be reported by
    // problems().
    first.depth = std::clamp(maxDepth, 0.0, kMaxDiveDepth);
    first.minutes = std::clamp(calculator.supply.diveTime, 0.0, kMaxSegmentMinutes);
    first.consumptionMin = passive ? calculator.passive.vo2min : calculator.active.vo2min;
    first.consumptionMax = passive ? calculator.passive.vo2max : calculator.active.vo2max;
    m_segments.push_back(segmentTexts(first, m_separator));

    const auto set = [this](DiveSetting s, double value) {
        m_settings[std::size_t(s)] = numberText(value, m_separator);
    };
    set(DiveSetting::DescentRate, kDefaultDescentRate);
    set(DiveSetting::AscentRate, kDefaultAscentRate);
    set(DiveSetting::GfLow, kDefaultGfLow);
    set(DiveSetting::GfHigh, kDefaultGfHigh);
    set(DiveSetting::BailoutGas, 21);
    set(DiveSetting::BailoutCylinder, 7);
    set(DiveSetting::BailoutFill, 200);
    set(DiveSetting::BailoutReserve, 50);
    set(DiveSetting::BailoutSac, kDefaultBailoutSac);
    // The own nozzle starts from the calculator's dosage as its boxes show it (a tenth of l/min, whole
    // per cent), or a common nozzle where the calculator has no dosage.
    const ActiveScrModel& a = calculator.active;
    // Decides both own-nozzle cells together, so flow and gas come either both from the calculator
    // or both from the fallback.
    const bool real = isRealDosage(a.dosierung, a.fo2dosi);
    m_settings[std::size_t(DiveSetting::OwnFlow)] =
        real ? u8::formatFixed(a.dosierung, 1, m_separator) : numberText(10, m_separator);
    // The model holds a fraction and the cell a percentage: 0.32 becomes "32". The fallback of 50
    // is already in per cent.
    m_settings[std::size_t(DiveSetting::OwnGas)] =
        real ? u8::formatFixed(Extended(a.fo2dosi) * 100, 0, m_separator) : numberText(50, m_separator);
    m_lastStop = int(kDefaultLastStop);
}

// A segment index beyond the list throws std::out_of_range. The reference stays good only until
// the rows are changed.
const std::string& DiveInputs::segmentText(std::size_t segment, SegmentColumn column) const
{
    return m_segments.at(segment)[std::size_t(column)];
}

// Stores the text unjudged, so half-typed or wrong entries are kept as they are; problemOf judges
// them when asked.
void DiveInputs::setSegmentText(std::size_t segment, SegmentColumn column, std::string text)
{
    m_segments.at(segment)[std::size_t(column)] = std::move(text);
}

// The new row is a copy of the row now at that place, or of the last row when appending. With
// three rows, inserting at 1 copies row 1 and pushes the old one to 2, while inserting at 3 copies
// row 2. Returns false and changes nothing when the list is full or the place lies beyond its end.
bool DiveInputs::insertSegment(std::size_t at)
{
    if (m_segments.size() >= kMaxDiveSegments || at > m_segments.size())
        return false;
    // Taken by value, since the insertion below shifts or reallocates the rows.
    const auto copy = m_segments[at == m_segments.size() ? at - 1 : at];
    m_segments.insert(m_segments.begin() + std::ptrdiff_t(at), copy);
    return true;
}

// Refuses to remove the only row, because insertSegment needs an existing row to copy.
bool DiveInputs::removeSegment(std::size_t segment)
{
    if (m_segments.size() <= 1 || segment >= m_segments.size())
        return false;
    m_segments.erase(m_segments.begin() + std::ptrdiff_t(segment));
    return true;
}

// The target is the row's final index, counted after it has been taken out. Moving 0 to 2 in A B C
// D first leaves B C D and then gives B C A D. Returns false when nothing would move.
bool DiveInputs::moveSegment(std::size_t from, std::size_t to)
{
    if (from >= m_segments.size() || to >= m_segments.size() || from == to)
        return false;
    const auto moved = m_segments[from];
    m_segments.erase(m_segments.begin() + std::ptrdiff_t(from));
    m_segments.insert(m_segments.begin() + std::ptrdiff_t(to), moved);
    return true;
}

const std::string& DiveInputs::settingText(DiveSetting setting) const { return m_settings.at(std::size_t(setting)); }

void DiveInputs::setSettingText(DiveSetting setting, std::string text)
{
    m_settings.at(std::size_t(setting)) = std::move(text);
}

// Accepts 3 or 6 metres only; any other value leaves the stored stop unchanged.
bool DiveInputs::setLastStop(int metres)
{
    if (metres != 3 && metres != 6)
        return false;
    m_lastStop = metres;
    return true;
}

// A segment index of zero or more marks a segment cell; a negative one means that the cell names a
// setting.
const std::string& DiveInputs::textOf(const DiveCell& cell) const
{
    return cell.segment >= 0 ? segmentText(std::size_t(cell.segment), cell.column) : settingText(cell.setting);
}

std::optional<double> DiveInputs::numberOf(const DiveCell& cell) const { return readNumber(textOf(cell), m_separator); }

// Reports one problem per cell, in a fixed order: unreadable text, then the cell's own range, then
// the comparison with its partner.
CellProblem DiveInputs::problemOf(const DiveCell& cell) const
{
    const std::optional<double> value = numberOf(cell);
    if (!value)
        return CellProblem::NoNumber;
    const CellProblem own = cell.segment >= 0 ? rangeProblem(cell.column, *value) : rangeProblem(cell.setting, *value);
    if (own != CellProblem::None)
        return own;
    // The pair's first cell carries the problem of the pair, once the partner has none of its own.
    if (cell.segment >= 0 && cell.column == SegmentColumn::ConsumptionMin) {
        // A minimum of 1.2 against a maximum of 0.9 gives MinAboveMax on the minimum. With a
        // maximum of 0 the minimum stays clear and only the maximum is reported, so one mistake is
        // not shown twice. Equal values pass.
        const std::optional<double> max = numberOf(DiveCell::ofSegment(cell.segment, SegmentColumn::ConsumptionMax));
        if (max && rangeProblem(SegmentColumn::ConsumptionMax, *max) == CellProblem::None && *value > *max)
            return CellProblem::MinAboveMax;
    }
    if (cell.segment < 0 && cell.setting == DiveSetting::GfLow) {
        // The gradient factors follow the same pattern, with GfLow carrying the pair's problem.
        const std::optional<double> high = numberOf(DiveCell::ofSetting(DiveSetting::GfHigh));
        if (high && rangeProblem(DiveSetting::GfHigh, *high) == CellProblem::None && *value > *high)
            return CellProblem::GfLowAboveHigh;
    }
    return CellProblem::None;
}

// Lists the problems row by row, column by column, and then the settings. An empty list is what
// planDiveOf relies on before it reads any number.
std::vector<DiveCellProblem> DiveInputs::problems() const
{
    std::vector<DiveCellProblem> found;
    const auto check = [&](const DiveCell& cell) {
        const CellProblem p = problemOf(cell);
        if (p != CellProblem::None)
            found.push_back({cell, p});
    };
    for (std::size_t s = 0; s < m_segments.size(); ++s)
        for (int c = 0; c < kSegmentColumns; ++c)
            check(DiveCell::ofSegment(int(s), SegmentColumn(c)));
    for (int s = 0; s < kDiveSettings; ++s) {
        const auto setting = DiveSetting(s);
        // Texts of an unused own nozzle are left out, so a bad entry there cannot block the plan.
        // planDiveOf must use the same condition when it reads them.
        const bool ownUsed = m_kind == DiveRigKind::Active && m_rigSource == ActiveRigSource::OwnNozzle;
        if (isOwnNozzleSetting(setting) && !ownUsed)
            continue;
        check(DiveCell::ofSetting(setting));
    }
    return found;
}

// Replaces the rows and settings with those of a stored dive, while the rig kind and the separator
// stay. Values are written without clamping, so out-of-range ones show up in problems().
void DiveInputs::setFromPlanDive(const PlanDive& dive)
{
    m_segments.clear();
    for (const DiveSegment& s : dive.segments)
        m_segments.push_back(segmentTexts(s, m_separator));
    const auto set = [this](DiveSetting s, double value) {
        m_settings[std::size_t(s)] = numberText(value, m_separator);
    };
    set(DiveSetting::DescentRate, dive.descentRate);
    set(DiveSetting::AscentRate, dive.ascentRate);
    set(DiveSetting::GfLow, dive.gfLow);
    set(DiveSetting::GfHigh, dive.gfHigh);
    set(DiveSetting::BailoutGas, dive.bailout.gas);
    set(DiveSetting::BailoutCylinder, dive.bailout.cylinder);
    set(DiveSetting::BailoutFill, dive.bailout.fill);
    set(DiveSetting::BailoutReserve, dive.bailout.reserve);
    set(DiveSetting::BailoutSac, dive.bailout.sac);
    // Keeps the rule of setLastStop for data that did not pass through it: anything but 6 becomes
    // 3.
    m_lastStop = dive.lastStop == 6 ? 6 : 3;
    m_rigSource = dive.dosage ? ActiveRigSource::OwnNozzle : ActiveRigSource::Calculator;
    // Without a dosage the own-nozzle texts keep what they held before.
    if (dive.dosage) {
        set(DiveSetting::OwnFlow, dive.dosage->flow);
        set(DiveSetting::OwnGas, dive.dosage->gas);
    }
}

// Gives either the complete dive or the full list of problems, never a partly filled dive.
std::variant<PlanDive, std::vector<DiveCellProblem>> planDiveOf(const DiveInputs& inputs)
{
    std::vector<DiveCellProblem> problems = inputs.problems();
    // This return has to come before any reading, because the lambda below dereferences the
    // optional without a test.
    if (!problems.empty())
        return problems;
    // Every cell reads now.
    const auto number = [&inputs](const std::string& text) { return *readNumber(text, inputs.separator()); };
    const auto setting = [&](DiveSetting s) { return number(inputs.settingText(s)); };
    PlanDive dive;
    for (std::size_t i = 0; i < inputs.segmentCount(); ++i) {
        const auto cell = [&](SegmentColumn c) { return number(inputs.segmentText(i, c)); };
        // The values are placed by position, so their order must follow the fields of DiveSegment.
        dive.segments.push_back({cell(SegmentColumn::Depth), cell(SegmentColumn::Minutes),
                                 cell(SegmentColumn::ConsumptionMin), cell(SegmentColumn::ConsumptionMax)});
    }
    dive.descentRate = setting(DiveSetting::DescentRate);
    dive.ascentRate = setting(DiveSetting::AscentRate);
    dive.gfLow = setting(DiveSetting::GfLow);
    dive.gfHigh = setting(DiveSetting::GfHigh);
    dive.lastStop = inputs.lastStop();
    // Matches the condition in problems(): only in this case have the two texts been checked.
    // Otherwise the dosage stays empty, which setFromPlanDive reads back as the calculator's rig.
    if (inputs.kind() == DiveRigKind::Active && inputs.activeRigSource() == ActiveRigSource::OwnNozzle)
        dive.dosage = PlanDosage{setting(DiveSetting::OwnFlow), setting(DiveSetting::OwnGas)};
    dive.bailout = {setting(DiveSetting::BailoutGas), setting(DiveSetting::BailoutCylinder),
                    setting(DiveSetting::BailoutFill), setting(DiveSetting::BailoutReserve),
                    setting(DiveSetting::BailoutSac)};
    return dive;
}

// Passes problems on unchanged, otherwise hands the dive and the calculator's model to the plan
// function for that rig. The model is picked by the calculator's kind while the cells were judged
// by the kind stored in the inputs, so both must describe the same kind of rig.
std::variant<DivePlan, std::vector<DiveCellProblem>> divePlanOf(const DiveInputs& inputs,
                                                                const DiveCalculatorInputs& calculator)
{
    auto dive = planDiveOf(inputs);
    if (auto* problems = std::get_if<std::vector<DiveCellProblem>>(&dive))
        return std::move(*problems);
    const PlanDive& d = std::get<PlanDive>(dive);
    if (calculator.kind == DiveRigKind::Passive)
        return divePlanOf(ComputedPlan<PassiveScrModel>{calculator.passive, calculator.supply}, d);
    return divePlanOf(ComputedPlan<ActiveScrModel>{calculator.active, calculator.supply}, d);
}

namespace {

// The loop of a rig at one absolute pressure and consumption: its inspired pO2 (bar), nothing where
// the loop has no real O2 fraction there. Passive: the main window's model (the consumption does not
// enter); active: the constant-flow loop p (Q f - v) / (Q - v).
struct RigLoop {
    // Held by reference, so the rig must outlive this object.
    const DiveRig& rig;

    PassiveScrModel passive() const
    {
        PassiveScrModel m;
        m.kquot = rig.kquot;
        m.dumpratio = rig.dumpRatio;
        m.fo2dosi = rig.dosageO2Fraction;
        m.pamb = rig.surfacePressure;
        return m;
    }
    ActiveScrModel active() const
    {
        ActiveScrModel m;
        m.dosierung = rig.flow;
        m.fo2dosi = rig.dosageO2Fraction;
        return m;
    }
    std::optional<double> po2(double pressure, double consumption) const
    {
        if (rig.kind == DiveRigKind::Passive) {
            const std::optional<InspiredGas> gas = inspiredGasAt(passive(), pressure);
            return gas ? std::optional<double>(gas->pio2) : std::nullopt;
        }
        // With a flow of 10, a fraction of 0.5 and a consumption of 1, the formula gives 2 * (5 -
        // 1) / (10 - 1), about 0.89 bar, at 2 bar. At a consumption of 5 the numerator is zero,
        // and the test below turns that into no value.
        const std::optional<double> po2 = inspiredPo2At(active(), pressure, consumption);
        if (!po2 || !(*po2 > 0))
            return std::nullopt;
        return po2;
    }
    std::optional<double> o2Percent(double pressure, double consumption) const
    {
        if (rig.kind == DiveRigKind::Passive) {
            const std::optional<InspiredGas> gas = inspiredGasAt(passive(), pressure);
            return gas ? std::optional<double>(gas->fio2) : std::nullopt;
        }
        // The active loop's fraction is the same at every pressure: its pO2 at 100 bar, in per cent.
        return po2(100, consumption);
    }
    // Pressures (bar) between which the verdict against the limits cannot change.
    std::vector<double> turningPressures(double consumption) const
    {
        if (rig.kind == DiveRigKind::Passive)
            return pio2TurningPressures(passive());
        std::vector<double> pressures;
        // The active pO2 grows in proportion to pressure, so each limit is crossed at one pressure
        // at most. The order does not matter, as verdictRuns sorts them.
        for (const Extended& limit : {kHypoxiaPo2, kToxicPo2})
            if (const std::optional<double> p = pressureForPo2(active(), consumption, double(limit)))
                pressures.push_back(*p);
        return pressures;
    }
};

// The runs of depth between the surface and kMaxDiveDepth on which the verdict of the loop's pO2 is
// the same: each run's shallower end (m) and whether the pO2 there is unsafe by `unsafe`.
template <class Unsafe>
std::vector<std::pair<double, bool>> verdictRuns(const RigLoop& loop, double consumption, Unsafe unsafe)
{
    // Depth is handled as absolute pressure here and turned back into metres only for the result.
    const double ps = loop.rig.surfacePressure;
    const double deepest = pressureAtDepth(kMaxDiveDepth, ps);
    std::vector<double> edges{ps};
    // The strict comparisons keep the two end pressures from appearing twice.
    for (const double p : loop.turningPressures(consumption))
        if (p > ps && p < deepest)
            edges.push_back(p);
    // Sorting must come first: unique removes only neighbouring duplicates, and the loop below
    // needs rising edges.
    std::sort(edges.begin(), edges.end());
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
    edges.push_back(deepest);
    std::vector<std::pair<double, bool>> runs;
    for (std::size_t i = 0; i + 1 < edges.size(); ++i) {
        // The verdict is taken halfway between two edges, because at an edge the pO2 sits on a
        // limit and rounding could tip it either way.
        const double middle = static_cast<double>((Extended(edges[i]) + edges[i + 1]) / 2);
        const bool bad = unsafe(loop.po2(middle, consumption));
        // The run's start as a depth; the surface itself is depth 0.
        const double depth = i == 0 ? 0 : static_cast<double>((Extended(edges[i]) - ps) * 10);
        // Neighbouring stretches with the same verdict are merged, so the runs alternate between
        // bad and good. With a surface pressure of 1 bar, a verdict that changes at 3.6 bar starts
        // a run at 26 m.
        if (runs.empty() || runs.back().second != bad)
            runs.emplace_back(depth, bad);
    }
    return runs;
}

// Rounds a greatest depth towards the surface: 26.37 becomes 26.3, so the shown depth never lies
// beyond the limit.
double tenthsDown(double metres) { return static_cast<double>(floor(Extended(metres) * 10) / 10); }
// Rounds a least depth away from the surface: 4.21 becomes 4.3, a depth where the hypoxic run has
// already ended.
double tenthsUp(double metres) { return static_cast<double>(ceil(Extended(metres) * 10) / 10); }

} // namespace

// A missing pO2 counts as red, just like one outside the limits.
bool DiveRigCheck::po2LowestRed() const { return !po2Lowest || !isPo2Safe(*po2Lowest); }
bool DiveRigCheck::po2HighestRed() const { return !po2Highest || !isPo2Safe(*po2Highest); }
// No maximum depth means that no toxic run was found down to kMaxDiveDepth, so it is not red. A
// deepest segment exactly at the maximum is not red either.
bool DiveRigCheck::maxDepthRed() const { return toxicAtSurface || (maxDepth && *maxDepth < deepest); }
// Here a missing value is red, because it stands for a loop that is hypoxic at the deepest
// segment. Zero means that no hypoxic run had to be left behind on the way down.
bool DiveRigCheck::minDepthRed() const { return !minDepth || *minDepth > 0; }

// Judges the plan at its extremes. In an active loop more consumption leaves less oxygen: with
// flow 10 and fraction 0.5 the loop holds about 44 % at a consumption of 1 but 29 % at 3. The
// highest consumption therefore serves for the leanest loop and the lowest for the richest.
DiveRigCheck checkRig(const DivePlan& plan)
{
    DiveRigCheck check;
    // Without segments there are no extremes to take, and front() below needs at least one.
    if (plan.segments.empty())
        return check;
    check.consumptionLowest = plan.segments.front().consumptionMin;
    check.consumptionHighest = plan.segments.front().consumptionMax;
    for (const DiveSegment& s : plan.segments) {
        check.consumptionLowest = std::min(check.consumptionLowest, s.consumptionMin);
        check.consumptionHighest = std::max(check.consumptionHighest, s.consumptionMax);
        check.deepest = std::max(check.deepest, s.depth);
    }
    const RigLoop loop{plan.rig};
    const double ps = plan.rig.surfacePressure;
    const double atDeepest = pressureAtDepth(check.deepest, ps);
    check.leanestO2 = loop.o2Percent(ps, check.consumptionHighest);
    // The passive loop's fraction depends on pressure, so it is taken at the deepest segment; the
    // active one is the same at every depth.
    check.richestO2 = loop.o2Percent(plan.rig.kind == DiveRigKind::Passive ? atDeepest : ps, check.consumptionLowest);
    check.po2Lowest = loop.po2(ps, check.consumptionHighest);
    check.po2Highest = loop.po2(atDeepest, check.consumptionLowest);

    // No pO2 counts as hypoxic: the loop has no oxygen to breathe.
    const auto hypoxic = [](std::optional<double> po2) {
        return !po2 || po2Verdict(*po2) == Po2Verdict::BelowHypoxiaLimit;
    };

    // The richest loop: the first unsafe run from the surface down. A passive loop without a real
    // fraction near the surface is hypoxic there, not toxic: only a pO2 above 1.6 bar counts here.
    const auto above = [](std::optional<double> po2) { return po2 && po2Verdict(*po2) == Po2Verdict::AboveToxicLimit; };
    const auto richRuns = verdictRuns(loop, check.consumptionLowest, above);
    for (const auto& [depth, bad] : richRuns)
        if (bad) {
            // The exact comparison holds because verdictRuns writes a literal 0 for a run that
            // starts at the surface.
            if (depth == 0)
                check.toxicAtSurface = true;
            check.maxDepth = tenthsDown(depth);
            // Later toxic runs do not matter, since a diver going down meets the first one before
            // them.
            break;
        }

    // The leanest loop: the end of the last hypoxic run above the deepest segment.
    const auto leanRuns = verdictRuns(loop, check.consumptionHighest, hypoxic);
    check.minDepth = 0.0;
    for (std::size_t i = 0; i < leanRuns.size(); ++i) {
        // Passes over breathable runs and those that begin below the deepest segment, which this
        // dive does not reach.
        if (!leanRuns[i].second || leanRuns[i].first > check.deepest)
            continue;
        // Tested before the next run is looked at, so the index stays inside the list.
        const bool last = i + 1 == leanRuns.size();
        if (last || leanRuns[i + 1].first > check.deepest) {
            check.minDepth = std::nullopt; // hypoxic at the deepest segment itself
            break;
        }
        // A hypoxic run ends where the next run starts. Each further one overwrites the value, so
        // the deepest end above the deepest segment remains.
        check.minDepth = tenthsUp(leanRuns[i + 1].first);
    }
    return check;
}

} // namespace core
