/*
 * Builds the report section on the dive engine as Markdown and decides whether it passes.
 * diveSection runs four writers in turn on one shared string stream; three of them also get the
 * Section and can only lower its passed flag, so a later success cannot cover an earlier failure.
 * A dive goes from a DivePlan through core::computeDive and resultOf to the small text formatters,
 * and is then set beside figures written into the code. Some tables are comparisons only and leave
 * the flag as it was.
 */
#include "dive_section.h"

#include "core/diveengine.h"
#include "core/numbertext.h"
#include "core/passivescrmodel.h"
#include "core/tissues.h"

#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

namespace {

using core::DivePlan;
using core::DiveResult;
using core::DiveRig;
using core::DiveRigKind;
using core::DiveSegment;

// These texts are also compared with expected strings such as 1.0000, so the trailing zeros and
// the decimal point are part of the checks.
std::string fixed(double value, int decimals) { return core::formatFixed(value, decimals).toStdString(); }

// Open circuit through the passive formula: every breath dumped (r = 1) at a minute volume of 10^12
// times the consumption, so that the loop holds the gas itself within 10^-12 of its fraction.
DiveRig openCircuit(double o2Fraction, double surfacePressure)
{
    // The fields are kind, O2 fraction, K, r, surface pressure and injection flow. With r = 1 the
    // passive formula F = (s·f − 1) / (r·(K·P − 1)) shrinks to f − (1 − f) / (K·P − 1); for air at
    // 1 bar the difference is 0.79 / 10^12, and it falls as the pressure rises.
    return {DiveRigKind::Passive, o2Fraction, 1e12, 1.0, surfacePressure, 0};
}

// Segment minutes are the time at depth alone; the descent comes on top. A published dive that
// counts its descent in the bottom time has to be shortened by the caller: 40 m for 10 min at 20
// m/min becomes a segment of 8 min.
DivePlan openCircuitPlan(double o2Fraction, double surfacePressure, std::vector<DiveSegment> segments, double gfLow,
                         double gfHigh, double descentRate, double ascentRate)
{
    DivePlan plan;
    plan.rig = openCircuit(o2Fraction, surfacePressure);
    plan.segments = std::move(segments);
    plan.gfLow = gfLow;
    plan.gfHigh = gfHigh;
    plan.descentRate = descentRate;
    plan.ascentRate = ascentRate;
    plan.lastStop = 3;
    plan.dosageCylinder = {3, 200, 50, 20};
    plan.bailout = {o2Fraction, 12, 200, 50, 20};
    return plan;
}

// The pointer leads into the outcome passed in and is null for a refused dive. Keep the outcome in
// a named variable while the pointer is used: the parameter would also accept a temporary, which
// is gone at the end of the statement.
const DiveResult* resultOf(const std::variant<DiveResult, core::DiveRefusal>& outcome)
{
    return std::get_if<DiveResult>(&outcome);
}

// The checks compare this text with literals as a whole, such as "6 m 2 min, 3 m 7 min", so a
// change of wording, separator or rounding has to be made in the expected strings too.
std::string stopsText(const std::vector<core::DiveStop>& stops)
{
    if (stops.empty())
        return "none";
    std::string text;
    for (const core::DiveStop& stop : stops)
        text += (text.empty() ? "" : ", ") + fixed(stop.depth, 0) + " m " + std::to_string(stop.minutes) + " min";
    return text;
}

// Minutes as m:ss.
std::string clock(double minutes)
{
    // Rounding to whole seconds comes before the split, so the seconds cannot come out as 60:
    // 1.9999 min is 119.99 s, rounded to 120, and shows as 2:00.
    const long seconds = std::lround(minutes * 60);
    const long s = seconds % 60;
    return std::to_string(seconds / 60) + ":" + (s < 10 ? "0" : "") + std::to_string(s);
}

// Checks each row twice, as printed text and as a number. The numeric test catches a difference
// that four decimals hide, such as 0.55780001, which still prints as 0.5578.
void coefficientTable(std::ostringstream& out, Section& section)
{
    // Bühlmann, Völlm, Nussberger, Tauchmedizin, 5th ed. (Springer 2002), ZH-L16C for nitrogen.
    struct BookRow {
        const char* halfTime;
        const char* a;
        const char* b;
    };
    const BookRow book[16] = {{"5", "1.1696", "0.5578"},    {"8", "1.0000", "0.6514"},   {"12.5", "0.8618", "0.7222"},
                              {"18.5", "0.7562", "0.7825"}, {"27", "0.6200", "0.8126"},  {"38.3", "0.5043", "0.8434"},
                              {"54.3", "0.4410", "0.8693"}, {"77", "0.4000", "0.8910"},  {"109", "0.3750", "0.9092"},
                              {"146", "0.3500", "0.9222"},  {"187", "0.3295", "0.9319"}, {"239", "0.3065", "0.9403"},
                              {"305", "0.2835", "0.9477"},  {"390", "0.2610", "0.9544"}, {"498", "0.2480", "0.9602"},
                              {"635", "0.2327", "0.9653"}};
    out << "### The coefficient table\n\n"
           "ZH-L16C for nitrogen as the engine holds it (`core::zhl16cNitrogen`, each value the book's decimal "
           "rounded once), beside the book (Bühlmann, Völlm, Nussberger, *Tauchmedizin*, 5th ed., Springer 2002). "
           "Published copies disagree in single digits (one planner's copy has b 0.7826 and 0.8125 for compartments "
           "4 and 5); the test `tst_diveengine` pins every value. Water vapour 0.0627 bar; the tissues start "
           "saturated with air at the surface, (p_s − 0.0627) · 0.79 bar.\n\n"
           "| compartment | half-time (min), book | program | a (bar), book | program | b, book | program | same |\n"
           "|---|---|---|---|---|---|---|---|\n";
    for (int i = 0; i < 16; ++i) {
        const core::TissueCompartment& c = core::zhl16cNitrogen()[std::size_t(i)];
        // The book's string decides how many decimals the engine's value is printed with: one for
        // 12.5, none for 27.
        const std::string halfTime =
            core::formatFixed(c.halfTime, std::string(book[i].halfTime).find('.') == std::string::npos ? 0 : 1)
                .toStdString();
        const std::string a = fixed(c.a, 4), b = fixed(c.b, 4);
        // atof gives the double nearest to the book's decimal, so exact equality holds where the
        // engine's constant was rounded once from that decimal. atof follows the C locale, which
        // must keep a decimal point: with a decimal comma 0.5578 would be read as 0.
        const bool same = halfTime == book[i].halfTime && a == book[i].a && b == book[i].b
                          && c.halfTime == std::atof(book[i].halfTime) && c.a == std::atof(book[i].a)
                          && c.b == std::atof(book[i].b);
        section.passed = section.passed && same;
        out << "| " << i + 1 << " | " << book[i].halfTime << " | " << halfTime << " | " << book[i].a << " | " << a
            << " | " << book[i].b << " | " << b << " | " << (same ? "yes" : "**no**") << " |\n";
    }
    out << "\n";
}

// The comparisons differ in weight. The planner table fails on a refusal or on stops other than
// checkedStops, the recreational dives on a wrong no-stop verdict, the loop against open circuit
// on the order of two times. The no-stop limits at the end are printed without a check.
void openCircuitCases(std::ostringstream& out, Section& section)
{
    out << "### Open circuit beside published planner test cases\n\n"
           "The engine has no open-circuit mode of its own; it is run on the passive formula with every breath "
           "dumped (r = 1) at a minute volume of 10^12 times the consumption, which holds the gas itself within "
           "10^-12 of its O2 fraction. Everything else is the engine's own convention: 10 m of water per bar, the "
           "descent and ascent at the planner's rates in 1 m steps, stops at the multiples of 3 m in whole minutes, "
           "at least one minute at the first stop, the gradient-factor line anchored at the first stop.\n\n";

    // GasPlanner (jirkapok/GasPlanner, projects/scuba-physics/src/lib/BuhlmannAlgorithm.spec.ts): GF 40/85,
    // salt water, surface 1.01325 bar, descent 20 m/min and ascent 10 m/min as its segments show, last stop 3 m.
    const auto gasPlanner = [](std::vector<DiveSegment> segments) {
        return openCircuitPlan(0.21, 1.01325, std::move(segments), 40, 85, 20, 10);
    };
    // Apart from plan and checkedStops the fields are printed as they stand. The text in why
    // quotes figures of the engine's result, so it has to be read again whenever the engine or the
    // plan changes.
    struct Published {
        const char* planner;
        const char* dive;
        const char* result;
        DivePlan plan;
        const char* why;
        const char* checkedStops = nullptr; // the engine's stops the report holds it to, where given
    };
    // The times quoted for the 20-minute dive follow from its plan: 40 / 9 = 4.44 min up and 9 min
    // of stops make 13.44 min, or 13:27, to the surface. The GasPlanner rows leave the descent out
    // of the segment: 30 / 20 = 1.5 min from 25 leaves 23.5.
    const Published published[] = {
        {"GasPlanner, `BuhlmannAlgorithm.spec.ts`",
         "air, 40 m for 10 min including a 2-minute descent, GF 40/85, salt water, stops in seconds",
         "0→40 m 2:00, 40 m 8:00, 40→3 m 3:42, 3 m 0:46, 3→0 m 0:18; runtime 14:46", gasPlanner({{40, 8, 1, 1}}),
         "GasPlanner stops for seconds, the engine for whole minutes (its 3 m stop 1 min against 0:46). The engine "
         "also "
         "holds a minute at 9 m: on reaching 9 m the ceiling at GF low (40 %) lies below 6 m, so 9 m is its first "
         "stop s1 (at least one minute there); GasPlanner's test ascends straight to 3 m, so its ceiling during the "
         "ascent is not held to GF low at the stop depths. Salt water (9.9 m per bar) against the engine's 10 m "
         "per bar changes nothing here."},
        {"GasPlanner, `BuhlmannAlgorithm.spec.ts`",
         "air, 30 m for 25 min including a 1.5-minute descent, GF 40/85, salt water, stops rounded to minutes, a "
         "3-minute safety stop",
         "stops 12 m 1 min, 9 m 1 min, 6 m 3 min, 3 m 9 min; runtime 42:00", gasPlanner({{30, 23.5, 1, 1}}),
         "The independent reference walk (validation/dive_reference.py) with salt water's 9.9 m per bar gives the "
         "engine's rules 12 m 1, 6 m 2, 3 m 6 min: salt water is one minute at 3 m. GasPlanner adds its "
         "3-minute safety stop at 3 m (6 + 3 = its 9 min) and rounds each stop of seconds up to a minute "
         "(presumably its 9 m minute, a stop of seconds that the engine's whole-minute check clears on arrival). The "
         "engine is "
         "shorter by the safety stop, which it does not add: a safety stop is the diver's choice, not "
         "decompression."},
        // dive-deco (KG32/dive-deco, tests/deco_tests.rs): its default model, GF 100/100, surface 1.013 bar,
        // ascent 9 m/min; the 20 minutes are spent at 40 m from the start (no descent).
        {"dive-deco, `deco_tests.rs` (`test_deco_single_gas`)",
         "air, 40 m for 20 min with no descent time, GF 100/100, surface 1.013 bar, ascent 9 m/min, stops in "
         "seconds",
         "40→6 m 3:46, 6 m 1:28, 6→3 m 0:20, 3 m 6:40, 3→0 m 0:20; time to surface 13 min",
         openCircuitPlan(0.21, 1.013, {{40, 20, 1, 1}}, 100, 100, core::kMaxDiveRate, 9),
         "Each of the engine's stops is the planner's rounded up to the whole minute (1:28 to 2, 6:40 to 7), as its "
         "whole-minute stops must be, and nothing more: the report checks these stops. Time to surface 13:27 "
         "against the planner's 12:34 (13 min as it rounds); the engine descends at its fastest rate, 100 m/min, "
         "and its 0:24 of descent come on top of the 20 minutes (counted within them, the stops are the same).",
         "6 m 2 min, 3 m 7 min"},
    };
    out << "| planner's test | dive | planner's result | this program | difference |\n|---|---|---|---|---|\n";
    for (const Published& p : published) {
        const auto outcome = core::computeDive(p.plan);
        const DiveResult* r = resultOf(outcome);
        const std::string ours = r ? "stops " + stopsText(r->stops) + "; runtime " + clock(r->runtime) : "refused";
        // Without checkedStops a row holds as soon as the engine computes the dive; a refusal
        // fails it in either case.
        const bool holds = r && (!p.checkedStops || stopsText(r->stops) == p.checkedStops);
        out << "| " << p.planner << " | " << p.dive << " | " << p.result << " | " << ours << " | " << p.why
            << (holds ? "" : " **Not held.**") << " |\n";
        section.passed = section.passed && holds;
    }

    // Subsurface (subsurface/subsurface, tests/testplan.cpp), recreational mode: air, GF 100/100, surface 1 atm,
    // descent at 23 m/min within the planned minutes.
    struct Recreational {
        double depth;
        int minutes;
        bool withinNoStop; // the test's verdict
    };
    const Recreational recreational[] = {{20, 20, true}, {50, 50, false}};
    out << "\nSubsurface's tests `testRecreationalWithinNDL` and `testRecreationalExceedingNDL` (air, GF 100/100, "
           "surface 1 atm, descent at 23 m/min counted in the planned minutes): the first must be a no-stop dive, the "
           "second must be refused as beyond the no-stop limit. The engine, with its 9 m/min ascent:\n\n"
           "| dive | Subsurface | this program | same |\n|---|---|---|---|\n";
    for (const Recreational& d : recreational) {
        // The test counts the descent in the planned minutes and the engine does not, so it is
        // taken off: 20 m needs 20 / 23 = 0.87 min, which leaves 19.13 min at depth.
        const double descent = d.depth / 23;
        const auto outcome =
            core::computeDive(openCircuitPlan(0.21, 1.01325, {{d.depth, d.minutes - descent, 1, 1}}, 100, 100, 23, 9));
        const DiveResult* r = resultOf(outcome);
        // Subsurface refuses the dive beyond the limit; here a computed dive with stops counts as
        // the same verdict. A refusal by the engine itself is a mismatch for both dives.
        const bool noStop = r && r->stops.empty();
        const bool same = r && noStop == d.withinNoStop;
        section.passed = section.passed && same;
        out << "| " << fixed(d.depth, 0) << " m for " << d.minutes << " min | "
            << (d.withinNoStop ? "within the no-stop limit" : "beyond the no-stop limit") << " | "
            << (r ? (noStop ? "no stop; no-stop time left " + std::to_string(r->noStopMinutes[0].value_or(-1)) + " min"
                            : "stops " + stopsText(r->stops) + "; runtime " + clock(r->runtime))
                  : "refused")
            << " | " << (same ? "yes" : "**no**") << " |\n";
    }

    // GasPlanner's pSCR tests (algorithm/BuhlmannAlgorithm.pscr.spec.ts, ccr/PscrBreathing.spec.ts): a semi-closed
    // loop decompresses longer than open circuit on the same supply gas, and EAN32 at 30 m gives a leaner loop.
    {
        // The loop plan takes over the open-circuit plan's gradients, rates and gas and has its
        // rig replaced, so the two dives differ only in the rig and the consumption band. The
        // descent, 30 m at 15 m/min, adds 2 min to the 28 at depth.
        DivePlan loop = openCircuitPlan(0.32, 1.0, {{30, 28, 0.5, 1.5}}, 40, 85, 15, 10);
        // At 30 m the pressure is 4 bar and K·P = 100, so s = 10.9 and the loop holds (10.9 · 0.32
        // − 1) / 9.9 = 25.13 % O2 against 32 % in the supply. The leaner gas carries more
        // nitrogen, hence the longer decompression.
        loop.rig = {DiveRigKind::Passive, 0.32, 25, 0.1, 1.0, 0};
        const DivePlan open = openCircuitPlan(0.32, 1.0, {{30, 28, 1, 1}}, 40, 85, 15, 10);
        const auto loopOutcome = core::computeDive(loop);
        const auto openOutcome = core::computeDive(open);
        const DiveResult* onLoop = resultOf(loopOutcome);
        const DiveResult* onOpen = resultOf(openOutcome);
        const bool longer = onLoop && onOpen && onLoop->timeToSurface > onOpen->timeToSurface;
        section.passed = section.passed && longer;
        out << "\nGasPlanner's pSCR tests: 30 m for 30 min on EAN32 including a 2-minute descent, GF 40/85, must "
               "decompress longer on the pSCR loop than on open circuit with the same supply gas; and its loop at 30 m "
               "(injection ratio 8, 20 l/min breathed) holds 24.4444 % O2. The engine on the passive calculator's "
               "start values (K 25, r 1/10, surface 1 bar), ascent 10 m/min:\n\n"
               "| | GasPlanner | this program | same |\n|---|---|---|---|\n";
        out << "| time to surface, loop against open circuit | longer | "
            << (onLoop && onOpen ? clock(onLoop->timeToSurface) + " (" + stopsText(onLoop->stops) + ") against "
                                       + clock(onOpen->timeToSurface) + " (" + stopsText(onOpen->stops) + ")"
                                 : "refused")
            << " | " << (longer ? "yes" : "**no**") << " |\n";
        // Phase 1 is read as the stay at 30 m, phase 0 being the descent; another segment in front
        // would need another index. This row leaves the verdict alone.
        out << "| loop O2 at 30 m | 24.4444 % (its own model: a fixed ratio of supply to breathed gas) | "
            << (onLoop ? fixed(onLoop->phases[1].loopO2Lowest, 4) + " % (K 25, r 1/10)" : "refused")
            << " | a different model, no tolerance |\n";
    }

    // GasPlanner's no-stop limits for air in fresh water (GF 100/100 and 40/85).
    struct Limit {
        double depth;
        int full;      // GF 100/100
        int gradients; // GF 40/85
    };
    const Limit limits[] = {{12, 161, 111}, {15, 85, 65}, {18, 57, 41}, {21, 40, 28},
                            {24, 28, 20},   {30, 16, 12}, {36, 11, 8},  {42, 9, 7}};
    out << "\nGasPlanner's no-stop limits for air (fresh water, surface 1.01325 bar) beside the engine's: the minutes "
           "of a 0-minute segment at the depth after a descent at 20 m/min, counted from the surface (descent time "
           "plus "
           "the whole minutes more at the depth after which the ascent needs no stop), rounded down. They agree from "
           "24 m down; shallower the engine's are longer (by 21 minutes at 12 m), where the limit hinges on the slow "
           "compartments. The water does not explain it: fresh water puts 10.2 m on a bar where the engine puts 10 m, "
           "which would lengthen the engine's limits further; GasPlanner's tests do not show where its limit is "
           "taken. No tolerance applies: a comparison, not a check.\n\n"
           "| depth (m) | GasPlanner GF 100/100 | this program | GasPlanner GF 40/85 | this program |\n"
           "|---|---|---|---|---|\n";
    for (const Limit& l : limits) {
        std::string ours[2];
        const double gradients[2][2] = {{100, 100}, {40, 85}};
        for (int g = 0; g < 2; ++g) {
            // A segment of 0 minutes ends on arrival, so the remaining no-stop time runs from the
            // end of the descent.
            const auto outcome = core::computeDive(
                openCircuitPlan(0.21, 1.01325, {{l.depth, 0, 1, 1}}, gradients[g][0], gradients[g][1], 20, 10));
            const DiveResult* r = resultOf(outcome);
            // The published limits run from the surface, so the descent is added before rounding
            // down: at 30 m, 1.5 min down and 15 min more would make 16.5, shown as 16. A computed
            // dive without a value reads "none", a refused one "refused".
            if (r && r->noStopMinutes[0])
                ours[g] = std::to_string(static_cast<long>(std::floor(l.depth / 20 + *r->noStopMinutes[0])));
            else
                ours[g] = r ? "none" : "refused";
        }
        out << "| " << fixed(l.depth, 0) << " | " << l.full << " | " << ours[0] << " | " << l.gradients << " | "
            << ours[1] << " |\n";
    }
    out << "\n";
}

// A semi-closed dive stop by stop, and its figures against the independent double-precision walk.
struct ReferenceFigures {
    // Both stop lists have to be spelled as stopsText spells them. The calls below fill the fields
    // by position, and bailoutFrom counts segments from 0 while the table prints it plus one.
    const char* stops;
    double runtime;
    double cns;
    double otu;
    double dosageGas;
    int bailoutFrom;
    const char* bailoutStops;
    double bailoutMinutes;
    double bailoutGas;
};

// The second table alone decides; the phase table helps to trace a difference to the depth where
// it starts. A refusal fails the section and ends the case, since nothing is left to compare.
void semiClosedCase(std::ostringstream& out, Section& section, const char* title, const DivePlan& plan,
                    const ReferenceFigures& reference)
{
    out << "#### " << title << "\n\n";
    const auto outcome = core::computeDive(plan);
    const DiveResult* r = resultOf(outcome);
    if (!r) {
        section.passed = false;
        out << "**Refused.**\n\n";
        return;
    }
    out << "| phase | depth (m) | min | runtime | loop O2 % (leanest–richest) | loop pO2 (bar) | ceiling (m) |\n"
           "|---|---|---|---|---|---|---|\n";
    for (const core::DivePhase& phase : r->phases)
        out << "| " << core::divePhaseKindKey(phase.kind) << " | " << fixed(phase.depthFrom, 0) << "→"
            << fixed(phase.depthTo, 0) << " | " << fixed(phase.minutes, 2) << " | " << fixed(phase.runtimeEnd, 2)
            << " | " << fixed(phase.loopO2Lowest, 1) << "–" << fixed(phase.loopO2Highest, 1) << " | "
            << fixed(phase.po2Lowest, 2) << "–" << fixed(phase.po2Highest, 2) << " | " << fixed(phase.ceiling, 1)
            << " |\n";

    // The tolerance is relative, with a floor of 10^-9 for figures below 1: a runtime of 92 min
    // may differ by 9.2·10^-8, a gas amount of 1136.5 l by 1.1·10^-6. A NaN from the engine fails,
    // because no ordered comparison with it is true.
    const auto near = [](double a, double b) { return std::fabs(a - b) <= 1e-9 * std::max(1.0, std::fabs(b)); };
    const std::string cns = r->cns.available() ? fixed(static_cast<double>(r->cns.value()), 6) : "none";
    struct Row {
        const char* what;
        std::string program;
        std::string walk;
        bool same;
    };
    // Figures are judged unrounded, so a row can show the same six decimals twice and still say
    // no. An unavailable CNS fails its row. The last four rows describe one bailout, so a
    // different starting segment can change the three figures under it.
    const Row rows[] = {
        {"stops", stopsText(r->stops), reference.stops, stopsText(r->stops) == reference.stops},
        {"runtime (min)", fixed(r->runtime, 6), fixed(reference.runtime, 6), near(r->runtime, reference.runtime)},
        {"CNS (%)", cns, fixed(reference.cns, 6),
         r->cns.available() && near(static_cast<double>(r->cns.value()), reference.cns)},
        {"OTU", fixed(r->otu, 6), fixed(reference.otu, 6), near(r->otu, reference.otu)},
        {"dosage gas (l)", fixed(r->dosageGasUsed, 6), fixed(reference.dosageGas, 6),
         near(r->dosageGasUsed, reference.dosageGas)},
        {"worst bailout from the end of segment", std::to_string(r->bailout.fromSegment + 1),
         std::to_string(reference.bailoutFrom + 1), r->bailout.fromSegment == reference.bailoutFrom},
        {"its stops", stopsText(r->bailout.stops), reference.bailoutStops,
         stopsText(r->bailout.stops) == reference.bailoutStops},
        {"its minutes to the surface", fixed(r->bailout.minutes, 6), fixed(reference.bailoutMinutes, 6),
         near(r->bailout.minutes, reference.bailoutMinutes)},
        {"its gas, SAC · P · t (l)", fixed(r->bailout.gasNeeded, 6), fixed(reference.bailoutGas, 6),
         near(r->bailout.gasNeeded, reference.bailoutGas)},
    };
    out << "\n| figure | program | independent walk | same |\n|---|---|---|---|\n";
    for (const Row& row : rows) {
        section.passed = section.passed && row.same;
        out << "| " << row.what << " | " << row.program << " | " << row.walk << " | " << (row.same ? "yes" : "**no**")
            << " |\n";
    }
    out << "\n";
}

void semiClosedCases(std::ostringstream& out, Section& section)
{
    out << "### Semi-closed dives, every stop\n\n"
           "Each dive as the engine computes it, phase by phase, and its figures against an independent walk of the "
           "same rules in double precision (validation/dive_reference.py, written from the rules, not from the "
           "engine; its values entered here as it printed them). Tolerance: the same stops, every figure within "
           "10^-9 of its size. GF 30/75, descent 18 and ascent 9 m/min, last stop 3 m, SAC 20 l/min on the "
           "bailout.\n\n";

    // The gradient factors, rates and last stop are left at DivePlan's defaults, in both plans
    // here. The text above names their values and the reference figures depend on them, so a
    // changed default shows up as a mismatch.
    DivePlan passive;
    passive.rig = {DiveRigKind::Passive, 0.4, 25, 0.1, 1.0, 0};
    passive.segments = {{30, 40, 0.5, 1.5}, {20, 20, 0.5, 1.5}};
    passive.dosageCylinder = {3, 200, 50, 20};
    passive.bailout = {0.32, 11, 200, 50, 20};
    // The runtime can be traced by hand: 60 min at depth, 27 min of stops, 30 / 18 = 1.67 min down
    // and 30 / 9 = 3.33 min up make 92. The worst bailout starts from index 1, the 20 m stay: 22
    // min of stops and 20 / 9 = 2.22 min of ascent give 24.22.
    semiClosedCase(out, section,
                   "Passive: EAN40, K 25, r 1/10, surface 1 bar; 30 m for 40 min, 20 m for 20 min, 0.5 to 1.5 l/min; "
                   "bailout EAN32",
                   passive,
                   {"9 m 1 min, 6 m 5 min, 3 m 21 min", 92.00000000000009, 34.546574770258985, 84.38105451535094,
                    1136.5124999999991, 1, "9 m 1 min, 6 m 5 min, 3 m 16 min", 24.22222222222228, 705.1111111111111});

    DivePlan active;
    // K, r and surface pressure stay 0 here; the flow in the last field, 6.55 l/min, sets the loop
    // gas together with the supply fraction and the consumption.
    active.rig = {DiveRigKind::Active, 0.5, 0, 0, 0, 6.55};
    active.segments = {{22, 70, 0.5, 1.5}, {12, 20, 0.5, 1.5}};
    active.dosageCylinder = {3, 200, 50, 20};
    active.bailout = {0.5, 11, 200, 50, 20};
    // Here 90 min at depth, 5 min of stops, 22 / 18 = 1.22 min down and 22 / 9 = 2.44 min up make
    // 98.67. The worst bailout is from index 0, the 22 m stay: 8 + 2.44 = 10.44 min.
    semiClosedCase(out, section,
                   "Active: EAN50 at 6.55 l/min; 22 m for 70 min, 12 m for 20 min, 0.5 to 1.5 l/min; bailout EAN50",
                   active,
                   {"6 m 1 min, 3 m 4 min", 98.66666666666674, 68.28731551099973, 146.4213451960751, 646.266666666666,
                    0, "6 m 1 min, 3 m 7 min", 10.444444444444514, 319.11111111111114});
    // Fixed text, not computed: whoever changes the flow, the gas or the consumption band of the
    // active plan has to work it out again. At 0.5 l/min the same formula gives 2.775 / 6.05 =
    // 45.9 %, so the leanest loop belongs to the highest consumption.
    out << "The active loop at 1.5 l/min holds (6.55 · 0.5 − 1.5) / (6.55 − 1.5) = 35.1 % O2, leaner than its "
           "EAN50: the engine decompresses on the 35.1 %, which is why the stops above are longer than a dive "
           "computer set to EAN50 would show.\n\n";
}

// The passive loop's inspired O2 fraction by three models, at one consumption.
void passiveModels(std::ostringstream& out)
{
    // The text below quotes these values, so they have to change together. At the surface K·P = 25
    // and s = 3.4: the program gives (3.4 · 0.4 − 1) / 2.4 = 15 % O2, the inhaled-volume model 0.4
    // − 0.6 / 2.5 = 16 %, the mass balance (24 · 0.15 + 1) / 25 = 18.4 %.
    const double f = 0.4, k = 25, r = 0.1, surface = 1.0;
    out << "### Three passive loop models\n\n"
           "EAN40, K 25 (breathing minute volume = 25 × O2 consumption), dump ratio r = 1/10, surface 1 bar. "
           "**This program** (the calculator's model, `core::inspiredGasAt`): F = (s·f − 1) / (r·(K·P − 1)), "
           "s = 1 − r + r·K·P. **Inhaled volume** (Subsurface's passive model, pO2 = f·P − (1 − f)·VO2 / (SAC·ratio), "
           "with SAC = K·VO2 and ratio = r): F = f − (1 − f) / (r·K·P). **Mass balance**: the loop in steady state, "
           "with the dosage D = r·(K·P − 1)·VO2 + VO2 (the effective dosage) mixed into the inhaled gas, the diver "
           "consuming VO2 of an inhaled K·P·VO2 and the dump r taken from the exhaled gas: O2 in = O2 consumed + O2 "
           "dumped gives the exhaled fraction F_e = (D·f − VO2) / (r·(K·P − 1)·VO2), which is this program's F, and "
           "the inhaled F_i = ((K·P − 1)·F_e + 1) / (K·P). None depends on VO2 at a fixed K.\n\n"
           "| depth (m) | this program O2 % | inhaled volume O2 % | mass balance (inhaled) O2 % | pO2 (bar): program | "
           "inhaled volume | mass balance |\n|---|---|---|---|---|---|---|\n";
    core::PassiveScrModel model;
    model.kquot = k;
    model.dumpratio = r;
    model.fo2dosi = f;
    model.pamb = surface;
    bool programLeanest = true, inhaledBetween = true;
    double deepestGap = 0; // bar, mass balance less this program at the deepest row
    // The list has to end at 40 m: deepestGap is overwritten in each round, and its last value is
    // printed as the one at 40 m.
    for (int depth : {0, 3, 6, 10, 20, 30, 40}) {
        const double p = surface + depth / 10.0;
        const std::optional<core::InspiredGas> program = core::inspiredGasAt(model, p);
        const double fe = program ? program->fio2 / 100 : 0;
        const double inhaled = f - (1 - f) / (r * k * p);
        // Puts the consumed O2 back into the exhaled gas: of K·P parts inhaled, one is consumed
        // and K·P − 1 come back with the fraction fe.
        const double balance = ((k * p - 1) * fe + 1) / (k * p);
        // The two flags choose the wording of the conclusion and have no effect on the section's
        // verdict.
        programLeanest = programLeanest && fe < inhaled && fe < balance;
        inhaledBetween = inhaledBetween && inhaled < balance;
        // This equals (1 − fe) / K: at 40 m fe is 0.3516, which gives 0.6484 / 25 = 0.026 bar.
        deepestGap = (balance - fe) * p;
        out << "| " << depth << " | " << fixed(100 * fe, 2) << " | " << fixed(100 * inhaled, 2) << " | "
            << fixed(100 * balance, 2) << " | " << fixed(fe * p, 3) << " | " << fixed(inhaled * p, 3) << " | "
            << fixed(balance * p, 3) << " |\n";
    }
    out << "\nAt every depth of the table "
        << (programLeanest ? "this program's loop is the leanest" : "**this program's loop is not always the leanest**")
        << (inhaledBetween ? ", the inhaled-volume model lies between it and the mass balance" : "")
        << ", and all three meet with depth, where the consumed O2 is a smaller part of each breath. Taking the mass "
           "balance's inhaled gas as what the diver breathes, this program errs **safe for hypoxia** (it warns at a "
           "pO2 the diver does not yet have), **safe for decompression** (it counts more nitrogen: longer stops), and "
           "**unsafe for oxygen toxicity** by its difference in pO2 ("
        << fixed(deepestGap, 3)
        << " bar at 40 m here): its CNS and OTU are a "
           "little low, the reason the engine takes them at the richest end of the consumption band. The "
           "inhaled-volume model errs the same ways, by less; the mass balance is itself a model (a well-mixed loop, "
           "no CO2 volume, the dump from the exhaled gas).\n\n";
}

} // namespace

// The order of the calls is the order in the report. The Markdown is copied out once, after the
// last writer, so text added to the stream later would be lost.
Section diveSection()
{
    Section section;
    std::ostringstream out;
    out << "The engine (`core::computeDive`): Bühlmann ZH-L16C for nitrogen with gradient factors, on the loop gas "
           "of the calculator's own model at every depth, its oxygen, dosage gas and the worst-case open-circuit "
           "bailout.\n\n";
    coefficientTable(out, section);
    openCircuitCases(out, section);
    semiClosedCases(out, section);
    passiveModels(out);
    section.markdown = out.str();
    return section;
}
