// The dive plan as the web page sees it: its cells as typed, and what the core makes of them with
// the calculator shown (core/diveinputs.h, core/diveshown.h), as plain JavaScript objects. The page
// renders these and hands back what the user typed; it computes nothing itself.
#include "divebindings.h"
#include "sheetbindings.h"

#include "core/diveengine.h"
#include "core/diveinputs.h"
#include "core/divesheetcontent.h"
#include "core/diveshown.h"
#include "core/extended.h"
#include "core/limits.h"

#include <emscripten/bind.h>

#include <memory>
#include <string>
#include <vector>

using emscripten::val;

namespace {

// The shape each shown value has on the page: text, red and words on one plain object. rowsOf and
// the phase cells of view() both build on it, so a key renamed here changes every table the page
// draws.
val shownOf(const core::u8::DiveShown& shown)
{
    val v = val::object();
    v.set("text", shown.text);
    v.set("red", shown.red);
    v.set("words", shown.words);
    return v;
}

// Turns captioned rows into a JavaScript array in the order given; an empty vector gives an empty
// array, not null.
val rowsOf(const std::vector<core::u8::DiveShownRow>& rows)
{
    val list = val::array();
    for (const core::u8::DiveShownRow& row : rows) {
        // A val is a handle to a JavaScript object, so caption and unit join text, red and words
        // on the object shownOf made. The page gets one flat object of five keys per row, with
        // nothing nested.
        val v = shownOf(row.value);
        v.set("caption", row.caption);
        v.set("unit", row.unit);
        list.call<void>("push", v);
    }
    return list;
}

// A curve as an array of pairs, runtime first: a point of value 18 at runtime 3 becomes [3, 18].
// The page can tell the two apart only by their position, so the order of the two pushes must
// stay.
val pointsOf(const std::vector<core::u8::DiveProfilePoint>& points)
{
    val list = val::array();
    for (const core::u8::DiveProfilePoint& p : points) {
        val point = val::array();
        point.call<void>("push", p.runtime);
        point.call<void>("push", p.value);
        list.call<void>("push", point);
    }
    return list;
}

// The curves of the chart and the figures to scale it by. It is called only when the view holds a
// profile, so the page must expect the key to be missing.
val profileOf(const core::u8::DiveProfile& profile)
{
    val v = val::object();
    v.set("depth", pointsOf(profile.depth));
    v.set("ceiling", pointsOf(profile.ceiling));
    v.set("bailout", pointsOf(profile.bailout));
    v.set("po2Leanest", pointsOf(profile.po2Leanest));
    v.set("po2Richest", pointsOf(profile.po2Richest));
    v.set("runtimeEnd", profile.runtimeEnd);
    v.set("deepest", profile.deepest);
    v.set("po2Top", profile.po2Top);
    // These two limits are constants of the core, the same for each dive, and not part of the
    // profile. They are handed over with it so that the page holds no limits of its own, and cast
    // because a JavaScript number is a double.
    v.set("po2Low", static_cast<double>(core::kHypoxiaPo2));
    v.set("po2High", static_cast<double>(core::kToxicPo2));
    v.set("passive", profile.passive);
    return v;
}

// A figure that is not available becomes null, which the page can tell from a true 0. Both
// branches must be a val, as the conditional needs one type.
val numberOr(const core::Figure<core::Extended>& figure)
{
    return figure.available() ? val(core::storeDouble(figure.value())) : val::null();
}

// Serves the dive's own stops and those of the bailout, so both have the same keys.
val stopsOf(const std::vector<core::DiveStop>& stops)
{
    val list = val::array();
    for (const core::DiveStop& s : stops) {
        val v = val::object();
        v.set("depth", s.depth);
        v.set("minutes", s.minutes);
        list.call<void>("push", v);
    }
    return list;
}

// Serves the phases of the dive and of its bailout alike. The values are the engine's numbers,
// unrounded here; the texts for the runtime table come from the view's phases instead.
val phasesOf(const std::vector<core::DivePhase>& phases)
{
    val list = val::array();
    for (const core::DivePhase& p : phases) {
        val v = val::object();
        // The kind crosses as its key from the core, not as the enum's number, so reordering the
        // enum does not change what the page reads.
        v.set("kind", std::string(core::divePhaseKindKey(p.kind)));
        v.set("depthFrom", p.depthFrom);
        v.set("depthTo", p.depthTo);
        v.set("minutes", p.minutes);
        v.set("runtimeEnd", p.runtimeEnd);
        v.set("loopO2Lowest", p.loopO2Lowest);
        v.set("loopO2Highest", p.loopO2Highest);
        v.set("po2Lowest", p.po2Lowest);
        v.set("po2Highest", p.po2Highest);
        v.set("ceiling", p.ceiling);
        v.set("hypoxic", p.hypoxic);
        list.call<void>("push", v);
    }
    return list;
}

// The engine's figures behind the texts, under the keys `mixolant --compute` writes them with, so
// that the page's dive can be held to the command line's.
val figuresOf(const core::DiveResult& r)
{
    val v = val::object();
    v.set("runtime", r.runtime);
    v.set("decoMinutes", r.decoMinutes);
    v.set("timeToSurface", r.timeToSurface);
    v.set("phases", phasesOf(r.phases));
    v.set("stops", stopsOf(r.stops));
    val noStop = val::array();
    // An entry without a value is pushed as null instead of being left out, so each entry keeps
    // its index: 12, nothing, 5 becomes [12, null, 5].
    for (const std::optional<int>& n : r.noStopMinutes)
        noStop.call<void>("push", n ? val(*n) : val::null());
    v.set("noStopMinutes", noStop);
    v.set("cns", numberOr(r.cns));
    v.set("otu", r.otu);
    // The bailout gets an object of its own because its phases, stops and runtimeEnd share names
    // with keys used for the dive and its phases; set on the outer object, its phases and stops
    // would overwrite the dive's.
    val bailout = val::object();
    bailout.set("phases", phasesOf(r.bailout.phases));
    bailout.set("stops", stopsOf(r.bailout.stops));
    bailout.set("minutes", r.bailout.minutes);
    bailout.set("runtimeEnd", r.bailout.runtimeEnd);
    bailout.set("gasNeeded", r.bailout.gasNeeded);
    bailout.set("po2AtDepth", r.bailout.po2AtDepth);
    bailout.set("po2AtSurface", r.bailout.po2AtSurface);
    v.set("bailout", bailout);
    return v;
}

// Copies the sheet's content key by key, with the tables going through sheetTableValue. Nothing is
// worded here. Of the chart only the heading is included; its curves are not in this object.
val diveSheetOf(const core::u8::DiveSheetContent& s)
{
    val v = val::object();
    v.set("title", s.title);
    v.set("rigHeading", s.rigHeading);
    v.set("rigSummary", s.rigSummary);
    v.set("rigCheck", sheetTableValue(s.rigCheck));
    v.set("segmentsHeading", s.segmentsHeading);
    v.set("segments", sheetTableValue(s.segments));
    v.set("settingsHeading", s.settingsHeading);
    v.set("settings", sheetTableValue(s.settings));
    v.set("warningsHeading", s.warningsHeading);
    // Null where the dive is not refused, so the key is there in both cases.
    v.set("refusal", s.refusal ? val(*s.refusal) : val::null());
    v.set("warnings", textsValue(s.warnings));
    v.set("noWarning", s.noWarning);
    v.set("runtimeHeading", s.runtimeHeading);
    v.set("runtime", sheetTableValue(s.runtime));
    v.set("chartHeading", s.chartHeading);
    v.set("totalsHeading", s.totalsHeading);
    v.set("totals", sheetTableValue(s.totals));
    v.set("bailoutHeading", s.bailoutHeading);
    v.set("bailout", sheetTableValue(s.bailout));
    v.set("modelHeading", s.modelHeading);
    v.set("model", s.model);
    return v;
}

// new core.DivePlanState(calculatorState, separator): a new plan from the calculator as it is now.
class DivePlanState {
public:
    DivePlanState(const val& calculator, const std::string& separator)
        : m_calculator(calculator), m_separator(separator), m_inputs(diveCalculatorOf(calculator), separator)
    {
        // Computes once at the start, so that view() and sheet() have the dive's state before the
        // page makes its first change. It runs in the body because it needs m_inputs and m_shown
        // already built.
        recompute();
    }

    void setSegmentText(int segment, int column, const std::string& text)
    {
        // The indices come from JavaScript as signed ints, so they are checked before the casts: a
        // column outside 0 to kSegmentColumns - 1 would make an enum value that names no column. A
        // call out of range changes no cell.
        if (segment >= 0 && std::size_t(segment) < m_inputs.segmentCount() && column >= 0
            && column < core::kSegmentColumns)
            m_inputs.setSegmentText(std::size_t(segment), core::SegmentColumn(column), text);
        // Each setter ends with this, also when it refused the change, so that m_shown never lags
        // behind m_inputs and the page can call view() straight after.
        recompute();
    }
    void setSetting(const std::string& id, const std::string& text)
    {
        // Finds the setting by the same name that settings() hands out as its id, so the page can
        // return the id it was given. An id that matches none leaves the inputs as they are.
        for (int s = 0; s < core::kDiveSettings; ++s)
            if (id == core::u8::diveSettingObjectName(core::DiveSetting(s)))
                m_inputs.setSettingText(core::DiveSetting(s), text);
        recompute();
    }
    // A copy of the segment before `at` (of the last one at the end).
    bool insertSegment(int at)
    {
        // A negative index is stopped here, as the cast would turn -1 into a huge unsigned number.
        // The upper end is judged by the inputs, whose answer the page gets back.
        const bool done = at >= 0 && m_inputs.insertSegment(std::size_t(at));
        recompute();
        return done;
    }
    bool removeSegment(int segment)
    {
        // As in insertSegment, only the negative index is caught here; whether the segment may go
        // is for the inputs to say, and false means it stayed.
        const bool done = segment >= 0 && m_inputs.removeSegment(std::size_t(segment));
        recompute();
        return done;
    }
    // Moves a segment one place forward (by -1) or back (by 1).
    bool moveSegment(int segment, int by)
    {
        const int to = segment + by;
        // Both ends must be non-negative before the casts. Moving segment 2 by -1 gives 1 and is
        // passed on; moving segment 0 by -1 gives -1 and is refused here with false.
        const bool done = segment >= 0 && to >= 0 && m_inputs.moveSegment(std::size_t(segment), std::size_t(to));
        recompute();
        return done;
    }
    void setLastStop(int metres)
    {
        m_inputs.setLastStop(metres);
        recompute();
    }
    void setOwnNozzle(bool own)
    {
        // Switches only where the flow and gas are taken from; the texts typed into the own-nozzle
        // cells are not touched by this call. settings() marks those cells enabled or not by the
        // same source.
        m_inputs.setActiveRigSource(own ? core::ActiveRigSource::OwnNozzle : core::ActiveRigSource::Calculator);
        recompute();
    }
    // The dive of a plan opened (planDiveValue), every cell as the plan holds it.
    void setPlanDive(const val& dive)
    {
        m_inputs.setFromPlanDive(planDiveOfValue(dive));
        recompute();
    }
    // The dive as a plan saves it: {dive} (planDiveValue), or {problem} naming every cell that holds
    // no number, as the desktop's error box says it.
    val planDive() const
    {
        val v = val::object();
        // Read from the cells themselves and not from m_shown, so a dive can be saved even while
        // its computed results are not current.
        const auto dive = core::planDiveOf(m_inputs);
        if (const auto* problems = std::get_if<std::vector<core::DiveCellProblem>>(&dive))
            v.set("problem", core::u8::planDiveRefusal(*problems, m_separator));
        else
            v.set("dive", planDiveValue(std::get<core::PlanDive>(dive)));
        return v;
    }
    // What the plan sheet prints of the dive, as the desktop's dive pages say it: {sheet}, {problem}
    // where a cell holds no number (the sheet is then refused as the desktop refuses it), or null
    // while what the dive plan shows is not current for another reason (the calculator's).
    val sheet() const
    {
        val v = val::object();
        const auto dive = core::planDiveOf(m_inputs);
        // Asked before the check on m_shown, so that a cell without a number gives its reason and
        // not a bare null. The dive itself is not used here: the sheet is made from the inputs and
        // the shown state.
        if (const auto* problems = std::get_if<std::vector<core::DiveCellProblem>>(&dive)) {
            v.set("problem", core::u8::planDiveRefusal(*problems, m_separator));
            return v;
        }
        // The plan and view are dereferenced below, so each must be there. Being current is asked
        // for as well, since results kept from an earlier plan must not be printed beside the
        // cells as they are now.
        if (!m_shown.current() || !m_shown.plan() || !m_shown.view() || !m_shown.result())
            return val::null();
        v.set("sheet",
              diveSheetOf(core::u8::diveSheetContent(m_inputs, *m_shown.plan(), *m_shown.view(), m_separator)));
        return v;
    }
    // After the calculator changed: the dive follows its values.
    void recompute() { m_shown.recompute(m_inputs, diveCalculatorOf(m_calculator)); }

    // Everything the page draws, built anew on each call from m_inputs and m_shown; it computes
    // nothing and changes nothing. The cells, problems and column headings are always there, the
    // key computed only once there is a view.
    val view() const
    {
        val v = val::object();
        const bool active = m_inputs.kind() == core::DiveRigKind::Active;
        v.set("kind", std::string(active ? "active" : "passive"));
        v.set("title", core::u8::divetexts::planTitle(m_inputs.kind()));
        v.set("segments", segments());
        v.set("settings", settings());
        v.set("lastStop", m_inputs.lastStop());
        v.set("ownNozzle", m_inputs.activeRigSource() == core::ActiveRigSource::OwnNozzle);
        val problems = val::array();
        for (const core::DiveCellProblem& p : m_shown.problems())
            problems.call<void>("push", core::u8::divetexts::cellProblemSentence(p, m_separator));
        v.set("problems", problems);
        v.set("current", m_shown.current());
        v.set("notCurrent", m_shown.notCurrentText());
        val columns = val::array();
        for (const std::string& c : core::u8::divetexts::runtimeColumns())
            columns.call<void>("push", c);
        v.set("runtimeColumns", columns);
        // With no view there is nothing to show yet, so computed is left out altogether and the
        // page must test for it.
        if (!m_shown.view())
            return v;
        const core::u8::DiveView& shown = *m_shown.view();
        // Nothing computed from the last plan is a verdict while it is not current: no red.
        const bool current = m_shown.current();
        val computed = val::object();
        computed.set("rigSummary", shown.rigSummary);
        computed.set("rigCheck", rowsOf(shown.rigCheck));
        computed.set("refusal", shown.refusal ? val(*shown.refusal) : val::null());
        val phases = val::array();
        for (const core::u8::DivePhaseRow& p : shown.phases) {
            val row = val::array();
            // The page gets the cells by position, so this order is the order of the table's
            // columns after the phase. Pointers are listed because a braced list of the cells
            // themselves would copy each one.
            for (const core::u8::DiveShown* cell : {&p.depth, &p.minutes, &p.runtime, &p.loopO2, &p.po2, &p.ceiling})
                row.call<void>("push", shownOf(*cell));
            val phase = val::object();
            phase.set("phase", p.phase);
            phase.set("cells", row);
            phases.call<void>("push", phase);
        }
        computed.set("phases", phases);
        computed.set("totals", rowsOf(shown.totals));
        computed.set("bailout", rowsOf(shown.bailout));
        val warnings = val::array();
        for (const std::string& w : shown.warnings)
            warnings.call<void>("push", w);
        computed.set("warnings", warnings);
        if (shown.profile)
            computed.set("profile", profileOf(*shown.profile));
        // The result may hold something other than a DiveResult, and then there are no figures and
        // the key is not set.
        if (const auto* r = std::get_if<core::DiveResult>(&*m_shown.result()))
            computed.set("figures", figuresOf(*r));
        // Repeated inside computed because the rows above are passed on as m_shown holds them,
        // also when they come from an earlier plan.
        computed.set("current", current);
        v.set("computed", computed);
        return v;
    }

private:
    // One array per segment, one object per cell. Header, name and unit are the same in each row
    // but go with every cell, so the page can draw a cell without knowing which column it is.
    val segments() const
    {
        val rows = val::array();
        for (std::size_t i = 0; i < m_inputs.segmentCount(); ++i) {
            val row = val::array();
            for (int c = 0; c < core::kSegmentColumns; ++c) {
                const auto column = core::SegmentColumn(c);
                // The problem is looked up afresh from the inputs for each cell, so it belongs to
                // the text beside it even when the computed part of view() is older.
                const core::CellProblem problem = m_inputs.problemOf(core::DiveCell::ofSegment(int(i), column));
                val cell = val::object();
                cell.set("text", m_inputs.segmentText(i, column));
                cell.set("problem", core::u8::divetexts::cellProblem(problem, m_separator));
                cell.set("header", core::u8::divetexts::segmentColumnHeader(column));
                cell.set("name", core::u8::divetexts::segmentColumnName(column));
                cell.set("unit", core::u8::divetexts::segmentColumnUnit(column));
                row.call<void>("push", cell);
            }
            rows.call<void>("push", row);
        }
        return rows;
    }

    // The settings in the order of the enum. The page must go by the id and not by the index, as
    // the list is shorter for a passive rig.
    val settings() const
    {
        val list = val::array();
        const bool active = m_inputs.kind() == core::DiveRigKind::Active;
        for (int s = 0; s < core::kDiveSettings; ++s) {
            const auto setting = core::DiveSetting(s);
            const bool own = setting == core::DiveSetting::OwnFlow || setting == core::DiveSetting::OwnGas;
            // A passive rig has no use for the nozzle's flow and gas, so they are left out and the
            // list is two shorter. An active rig lists them always.
            if (own && !active)
                continue;
            val v = val::object();
            v.set("id", std::string(core::u8::diveSettingObjectName(setting)));
            v.set("name", core::u8::divetexts::settingName(setting));
            v.set("unit", core::u8::divetexts::settingUnit(setting));
            v.set("toolTip", core::u8::divetexts::settingToolTip(setting));
            v.set("text", m_inputs.settingText(setting));
            v.set("own", own);
            // The two own cells can be typed in only while the own nozzle is the source. With the
            // calculator as the source they are still listed, with their text, but disabled; the
            // other settings are always enabled.
            v.set("enabled", !own || m_inputs.activeRigSource() == core::ActiveRigSource::OwnNozzle);
            v.set("problem", core::u8::divetexts::cellProblem(m_inputs.problemOf(core::DiveCell::ofSetting(setting)),
                                                              m_separator));
            list.call<void>("push", v);
        }
        return list;
    }

    // A handle to the page's calculator object, not a copy of its values: each recompute() reads
    // from it what it holds at that moment.
    val m_calculator;
    std::string m_separator;
    // The cells as typed, and the one source of the dive; m_shown is derived from it and the
    // calculator, and is written by recompute() alone.
    core::DiveInputs m_inputs;
    core::u8::DiveShownState m_shown;
};

} // namespace

// The counterpart of planDiveOfValue: the keys written here are the ones read there, so a change
// to one must be made in both.
val planDiveValue(const core::PlanDive& dive)
{
    val segments = val::array();
    for (const core::DiveSegment& s : dive.segments) {
        val segment = val::object();
        segment.set("depth", s.depth);
        segment.set("minutes", s.minutes);
        segment.set("consumptionMin", s.consumptionMin);
        segment.set("consumptionMax", s.consumptionMax);
        segments.call<void>("push", segment);
    }
    val v = val::object();
    v.set("segments", segments);
    v.set("descentRate", dive.descentRate);
    v.set("ascentRate", dive.ascentRate);
    v.set("gfLow", dive.gfLow);
    v.set("gfHigh", dive.gfHigh);
    v.set("lastStop", dive.lastStop);
    // Flow and gas are set together or not at all, and their absence is what says that the plan
    // has no nozzle of its own. This gas is the dosage's; the bailout's is in the object below
    // under the same name.
    if (dive.dosage) {
        v.set("flow", dive.dosage->flow);
        v.set("gas", dive.dosage->gas);
    }
    val bailout = val::object();
    bailout.set("gas", dive.bailout.gas);
    bailout.set("cylinder", dive.bailout.cylinder);
    bailout.set("fill", dive.bailout.fill);
    bailout.set("reserve", dive.bailout.reserve);
    bailout.set("sac", dive.bailout.sac);
    v.set("bailout", bailout);
    return v;
}

core::PlanDive planDiveOfValue(const val& value)
{
    core::PlanDive dive;
    const val segments = value["segments"];
    const int count = segments["length"].as<int>();
    for (int i = 0; i < count; ++i) {
        const val s = segments[i];
        // Filled by position, and all four are doubles, so the compiler would not notice two of
        // them swapped. The order must follow the fields of DiveSegment.
        dive.segments.push_back({s["depth"].as<double>(), s["minutes"].as<double>(), s["consumptionMin"].as<double>(),
                                 s["consumptionMax"].as<double>()});
    }
    dive.descentRate = value["descentRate"].as<double>();
    dive.ascentRate = value["ascentRate"].as<double>();
    dive.gfLow = value["gfLow"].as<double>();
    dive.gfHigh = value["gfHigh"].as<double>();
    dive.lastStop = value["lastStop"].as<double>();
    // The presence of flow alone decides, and gas is then read without a test of its own, which
    // fits planDiveValue setting both together. Without flow the dosage stays empty.
    if (value.hasOwnProperty("flow"))
        dive.dosage = core::PlanDosage{value["flow"].as<double>(), value["gas"].as<double>()};
    const val b = value["bailout"];
    // By position again: gas, cylinder, fill, reserve, sac.
    dive.bailout = {b["gas"].as<double>(), b["cylinder"].as<double>(), b["fill"].as<double>(),
                    b["reserve"].as<double>(), b["sac"].as<double>()};
    return dive;
}

// Runs when the module loads and registers the class under the names in quotes. Those strings are
// what the page calls, so renaming a C++ method is free but renaming a string breaks the page.
EMSCRIPTEN_BINDINGS(mixolant_dive)
{
    // An object the page makes with new lives in the module's memory, and is released with
    // embind's delete() when the page is done with it.
    emscripten::class_<DivePlanState>("DivePlanState")
        .constructor<val, std::string>()
        .function("view", &DivePlanState::view)
        .function("setSegmentText", &DivePlanState::setSegmentText)
        .function("setSetting", &DivePlanState::setSetting)
        .function("insertSegment", &DivePlanState::insertSegment)
        .function("removeSegment", &DivePlanState::removeSegment)
        .function("moveSegment", &DivePlanState::moveSegment)
        .function("setLastStop", &DivePlanState::setLastStop)
        .function("setOwnNozzle", &DivePlanState::setOwnNozzle)
        .function("setPlanDive", &DivePlanState::setPlanDive)
        .function("planDive", &DivePlanState::planDive)
        .function("sheet", &DivePlanState::sheet)
        .function("recompute", &DivePlanState::recompute);
}
