/*
 * Tests the two calculators against a separate reference on random and chosen inputs and reports
 * the agreement as Markdown. runPassive and runActive draw slider positions from a seeded
 * generator, feed the same inputs to the program and the reference, and hand both outcomes to
 * compare, which keeps the score in a Tally. exactArithmeticSection turns the two tallies into
 * rows and passes only without a mismatch. Results are compared as shown text and red mark, not as
 * numbers. literalsCheck stands apart and compares constants bit by bit.
 */
#include "exact_section.h"

#include "reference_models.h"

#include "core/calculators.h"
#include "core/errortext.h"
#include "core/limits.h"
#include "core/numbertext.h"
#include "core/passivescrmodel.h"
#include "core/shownresults.h"

#include <cmath>
#include <cstdio>
#include <random>
#include <sstream>
#include <vector>

namespace {

// Caps the stored lines of one run, not its count, so a difference that recurs over many states
// does not swell the report.
constexpr std::size_t kMostListedMismatches = 200;

// digits counts significant digits, not decimals, and %g drops trailing zeros: 100.0 with 4 digits
// gives 100. From 17 digits on the text identifies a double uniquely, which the states at a pO2
// limit rely on.
std::string decimalText(double value, int digits)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.*g", digits, value);
    return text;
}

// What the program shows, in the reference's form.
reference::Shown asShown(const core::ShownResult& result) { return {result.text.toStdString(), result.red}; }

std::string describe(const reference::Shown& shown) { return "`" + shown.text + "`" + (shown.red ? " red" : ""); }

// states, errors and matches count whole states; results, red and err count single results, the
// last two as the reference shows them. One state can add several mismatches, up to six in the
// passive run.
struct Tally {
    long states = 0, edgeStates = 0, limitStates = 0;
    long errors = 0, results = 0, red = 0, err = 0;
    long matches = 0;
    std::vector<std::string> mismatches;
    long mismatchCount = 0;

    void mismatch(const std::string& line)
    {
        ++mismatchCount;
        if (mismatches.size() < kMostListedMismatches)
            mismatches.push_back(line);
    }
};

// Both sides must either stop with an error or show results. If both stop, the state matches
// whatever their messages say; if only one does, that is a single mismatch and no result is
// counted. The names and both result arrays have to be in the same order.
template <std::size_t N>
void compare(Tally& tally, const std::string& state, const char* const (&names)[N], bool programFailed,
             const std::string& programError, const std::array<reference::Shown, N>& program,
             const std::optional<std::array<reference::Shown, N>>& expected, const std::string& expectedError)
{
    ++tally.states;
    if (programFailed || !expected) {
        if (programFailed && !expected) {
            ++tally.errors;
            ++tally.matches;
        } else {
            tally.mismatch(state + ": program " + (programFailed ? "error " + programError : "shows results")
                           + ", reference " + (expected ? "shows results" : "error " + expectedError));
        }
        return;
    }
    // The loop goes on after a difference, so each wrong result gets its own line, while the state
    // adds at most one to matches.
    bool same = true;
    for (std::size_t i = 0; i < N; ++i) {
        ++tally.results;
        tally.red += (*expected)[i].red;
        tally.err += (*expected)[i].text == reference::kErr;
        if (program[i].text != (*expected)[i].text || program[i].red != (*expected)[i].red) {
            same = false;
            tally.mismatch(state + ": " + names[i] + " shows " + describe(program[i]) + ", reference "
                           + describe((*expected)[i]));
        }
    }
    tally.matches += same;
}

// A list entry typed as text, read by the program as the window reads it and by the reference.
bool setList(core::PassiveScrModel& model, const char* key, const std::string& text, double& referenceInput)
{
    const auto& list = core::passiveDescription().list(key);
    list.read(text, QString(core::decimalSeparator()).toStdString(), model);
    // The reference reads the text by itself and takes only the percent flag from the program's
    // list. If it cannot read the text, the function returns false and leaves referenceInput as it
    // was.
    const auto mine = reference::listInput(text, list.percent);
    if (!mine)
        return false;
    referenceInput = *mine;
    return true;
}

// Gives the raw slider positions and typed texts, not the values derived from them, so that a
// reported state can be set up again exactly. VO2 8/30 tenths means 0.8 to 3 l/min.
std::string passiveState(const int (&positions)[6], const std::string& pamb, const std::string& fo2)
{
    std::ostringstream out;
    out << "Tmin " << positions[0] << ", Tmax " << positions[1] << ", K " << positions[2] << ", 1/r " << positions[3]
        << ", VO2 " << positions[4] << "/" << positions[5] << " tenths, pamb " << pamb << " bar, FO2 " << fo2 << " %";
    return out.str();
}

std::string activeState(const int (&positions)[6])
{
    std::ostringstream out;
    out << "Tmin " << positions[0] << ", Tmax " << positions[1] << ", VO2 " << positions[2] << "/" << positions[3]
        << " tenths, pO2 " << positions[4] << "/" << positions[5] << " tenths";
    return out.str();
}

// The states depend on the seed and on the order of the draws: adding or moving a call of uniform
// or pick shifts the states after it. The standard fixes the sequence of mt19937_64 but not the
// algorithm of uniform_int_distribution, so another standard library can give other states for the
// same seed.
Tally runPassive(std::uint64_t seed, long count)
{
    std::mt19937_64 random(seed);
    const auto uniform = [&random](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    // The container must not be empty: size − 1 would wrap round to the largest index.
    const auto pick = [&random](const auto& values) {
        return values[std::uniform_int_distribution<std::size_t>(0, std::size(values) - 1)(random)];
    };
    static const char* const names[] = {"pO2 at Tmin (Label18)",    "pO2 at Tmax (Label21)",
                                        "FiO2 at Tmin (Label39)",   "FiO2 at Tmax (Label42)",
                                        "dosage at Tmin (Label33)", "dosage at Tmax (Label36)"};
    // Slider ranges reach past the start bounds (0-10, 10-60, 15-30, 5-15, 0.2-0.8, 0.8-3); the
    // edge values sit on and next to the bounds and where a divisor or the dividend vanishes.
    static const int edgeTmin[] = {0, 1, 10, 11, -1, 30};
    static const int edgeTmax[] = {0, 10, 9, 60, 61, 100};
    // At the surface with 1 bar, K 1 makes K·P − 1 vanish, the divisor of the loop formula. K 2
    // with 1/r 1 and 50 % O2 makes the dividend vanish instead: s = 2 and 2 · 0.5 − 1 = 0.
    static const int edgeK[] = {0, 1, 2, 15, 30, 31};
    // 0 must stay out of this list and of the random range: it has no reciprocal, and the
    // reference's reciprocal is dereferenced below without a test.
    static const int edgeInverseR[] = {1, 2, 5, 15, 16, -1};
    static const int edgeVo2[] = {0, 1, 2, 8, 30, 31};
    static const char* const edgePamb[] = {"1", "0.6", "0.1", "0", "2"};
    static const char* const edgeFo2[] = {"0", "5", "50", "100", "1", "99.9"};
    static const char* const listPamb[] = {"1", "0.9", "0.8", "0.7", "0.6"};

    Tally tally;
    for (long i = 0; i < count; ++i) {
        int positions[6];
        std::string pamb, fo2;
        const int kind = uniform(0, 9); // 0-5 random, 6-7 edge, 8-9 at a pO2 limit
        // Kinds 8 and 9 start from random values too and have Tmin and, where a limit is found,
        // the pressure replaced further down. The ranges overlap, so a minimum can exceed its
        // maximum: Tmin reaches 15 while Tmax starts at 5.
        if (kind <= 5 || kind >= 8) {
            positions[0] = uniform(-5, 15);
            positions[1] = uniform(5, 70);
            positions[2] = uniform(10, 40);
            positions[3] = uniform(3, 20);
            positions[4] = uniform(1, 10);
            positions[5] = uniform(6, 35);
            pamb = uniform(0, 1) ? pick(listPamb) : decimalText(uniform(50, 110) / 100.0, 3);
            fo2 = uniform(0, 1) ? std::to_string(5 * uniform(1, 10)) : decimalText(uniform(50, 1000) / 10.0, 4);
        } else {
            ++tally.edgeStates;
            positions[0] = pick(edgeTmin);
            positions[1] = pick(edgeTmax);
            positions[2] = pick(edgeK);
            positions[3] = pick(edgeInverseR);
            positions[4] = pick(edgeVo2);
            positions[5] = pick(edgeVo2);
            pamb = pick(edgePamb);
            fo2 = pick(edgeFo2);
        }

        core::PassiveScrModel model;
        // The sliders have to come in the order of positions, since each value is written through
        // the slider's member pointer; the reference inputs are set by name from the same
        // positions.
        const auto& sliders = core::passiveDescription().sliders;
        for (int s = 0; s < 6; ++s)
            model.*sliders[s].field = core::inputFromPosition(positions[s], sliders[s].reading);
        reference::PassiveInputs in{};
        in.tmin = reference::positionInput(positions[0]);
        in.tmax = reference::positionInput(positions[1]);
        in.kquot = reference::positionInput(positions[2]);
        in.dumpratio = *reference::reciprocalInput(positions[3]);
        in.vo2min = *reference::tenthsInput(positions[4]);
        in.vo2max = *reference::tenthsInput(positions[5]);

        if (kind >= 8) {
            // A surface pressure typed so that the pO2 at Tmin = 0 m lies on 0.16 or 1.6 bar, to the
            // last digits: a pressure where the pO2 meets a limit, moved by up to 3 doubles either way
            // and written with 17 to 20 significant digits (which the list reads in extended precision).
            positions[0] = 0;
            // Tmin and the O2 fraction have to be in the model before the turning pressures are
            // computed from it. The pressure of 1 is provisional; setList below puts in the final
            // one.
            model.tmin = in.tmin = 0;
            model.fo2dosi = *reference::listInput(fo2, true);
            model.pamb = 1;
            std::vector<double> candidates;
            for (const double p : core::pio2TurningPressures(model))
                if (p > 0.05 && p < 10)
                    candidates.push_back(p);
            // Without a candidate the state keeps its random pressure and is compared as an
            // ordinary one with Tmin 0, not counted as a limit state.
            if (!candidates.empty()) {
                ++tally.limitStates;
                double p = pick(candidates);
                for (int step = uniform(-3, 3); step != 0; step += step < 0 ? 1 : -1)
                    p = std::nextafter(p, step < 0 ? 0.0 : 100.0);
                pamb = decimalText(p, 17 + uniform(0, 3));
            }
        }

        // Has to follow the limit block, which may have replaced pamb. A text the reference cannot
        // read counts as a mismatch but not as a state, because the round ends before compare.
        if (!setList(model, "surfacePressure", pamb, in.pamb) || !setList(model, "dosageGasO2", fo2, in.fo2dosi)) {
            tally.mismatch(passiveState(positions, pamb, fo2) + ": the reference cannot read a list text");
            continue;
        }

        bool failed = false;
        std::string error;
        std::array<reference::Shown, 6> program;
        // A core::Error from either call is an outcome to compare, not a failure of the run;
        // program then stays empty and compare does not read it. The order of the six results has
        // to follow names.
        try {
            core::Recompute(model);
            const core::PassiveResultsShown shown = core::showResults(model);
            program = {asShown(shown.pio2AtMinDepth), asShown(shown.pio2AtMaxDepth),   asShown(shown.fio2AtMinDepth),
                       asShown(shown.fio2AtMaxDepth), asShown(shown.dosageAtMinDepth), asShown(shown.dosageAtMaxDepth)};
        } catch (const core::Error& e) {
            failed = true;
            error = core::errorMessage(e).toStdString();
        }
        const reference::PassiveOutcome expected = reference::computePassive(in);
        compare(tally, passiveState(positions, pamb, fo2), names, failed, error, program, expected.shown,
                expected.error);
    }
    return tally;
}

// Works as runPassive does but without typed entries, so limitStates stays 0. Seven states in ten
// are random on average, the others edge states.
Tally runActive(std::uint64_t seed, long count)
{
    std::mt19937_64 random(seed);
    const auto uniform = [&random](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    const auto pick = [&random](const auto& values) {
        return values[std::uniform_int_distribution<std::size_t>(0, std::size(values) - 1)(random)];
    };
    static const char* const names[] = {"dosage flow (Edit13)", "dosage gas O2 (Edit14)", "EAD at min. VO2 (Label18)",
                                        "EAD at max. VO2 (Label20)"};
    // Start bounds: 0-10 m, 10-60 m, 0.2-0.8 and 0.8-3 l/min, 0.2-0.4 and 1-1.6 bar (in tenths as the
    // sliders count); the edge values include equal depths and equal pO2s, where no flow solves.
    static const int edgeTmin[] = {0, 1, 10, -1, 40};
    static const int edgeTmax[] = {0, 10, 40, 60, 61};
    static const int edgeVo2[] = {0, 1, 2, 8, 20, 30};
    static const int edgePo2[] = {0, 1, 2, 4, 10, 16, 17};

    Tally tally;
    for (long i = 0; i < count; ++i) {
        int positions[6];
        if (uniform(0, 9) <= 6) {
            positions[0] = uniform(-5, 15);
            positions[1] = uniform(5, 70);
            positions[2] = uniform(1, 10);
            positions[3] = uniform(6, 35);
            positions[4] = uniform(1, 6);
            positions[5] = uniform(8, 18);
        } else {
            ++tally.edgeStates;
            positions[0] = pick(edgeTmin);
            positions[1] = pick(edgeTmax);
            // Minimum and maximum are drawn independently from one list, here and for the pO2, so
            // equal and reversed pairs come up.
            positions[2] = pick(edgeVo2);
            positions[3] = pick(edgeVo2);
            positions[4] = pick(edgePo2);
            positions[5] = pick(edgePo2);
        }

        core::ActiveScrModel model;
        const auto& sliders = core::activeDescription().sliders;
        for (int s = 0; s < 6; ++s)
            model.*sliders[s].field = core::inputFromPosition(positions[s], sliders[s].reading);
        // Filled by position, in the order of positions. The four values in tenths are
        // dereferenced without a test; the draws above give them no negative position.
        const reference::ActiveInputs in{reference::positionInput(positions[0]), reference::positionInput(positions[1]),
                                         *reference::tenthsInput(positions[2]),  *reference::tenthsInput(positions[3]),
                                         *reference::tenthsInput(positions[4]),  *reference::tenthsInput(positions[5])};

        bool failed = false;
        std::string error;
        std::array<reference::Shown, 4> program;
        try {
            core::Recompute(model);
            const core::ActiveResultsShown shown = core::showResults(model);
            program = {asShown(shown.dosageFlow), asShown(shown.dosageGasO2), asShown(shown.eadAtMinConsumption),
                       asShown(shown.eadAtMaxConsumption)};
        } catch (const core::Error& e) {
            failed = true;
            error = core::errorMessage(e).toStdString();
        }
        const reference::ActiveOutcome expected = reference::computeActive(in);
        compare(tally, activeState(positions), names, failed, error, program, expected.shown, expected.error);
    }
    return tally;
}

// The columns have to stay in step with the heading in exactArithmeticSection. The dash marks a
// run that makes no limit states, as against one that counted 0.
std::string tallyRow(const char* calculator, std::uint64_t seed, const Tally& t, bool withLimitStates)
{
    std::ostringstream out;
    out << "| " << calculator << " | " << seed << " | " << t.states << " | " << t.edgeStates << " | "
        << (withLimitStates ? std::to_string(t.limitStates) : std::string("–")) << " | " << t.errors << " | "
        << t.results << " | " << t.red << " | " << t.err << " | " << t.matches << " | " << t.mismatchCount << " |\n";
    return out.str();
}

} // namespace

// Shows up a constant that was rounded to double on its way: 0.16 has no finite binary form, so 53
// bits widened to 64 are not those of the decimal rounded once. For the same reason the literals
// written out here need their L suffix.
Section literalsCheck()
{
    struct Literal {
        const char* decimal;
        long double native;
    };
    const Literal literals[] = {{"0.16", core::kHypoxiaPo2},
                                {"1.6", core::kToxicPo2},
                                {"0.79", 0.79L},
                                {"0.00001", core::kMinimumSurplus},
                                {"0.01", 0.01L}};
    Section section;
    std::ostringstream out;
    out << "| literal | reference (64-bit significand, binary exponent) | same bits as the compiled long double |\n"
           "|---|---|---|\n";
    for (const Literal& literal : literals) {
        const reference::Real value = reference::literal(literal.decimal);
        const bool same = reference::sameBits(value, literal.native);
        section.passed = section.passed && same;
        out << "| " << literal.decimal << " | `" << reference::bitsText(value) << "` | " << (same ? "yes" : "**no**")
            << " |\n";
    }
    section.markdown = out.str();
    return section;
}

// An error that both sides report does not count against the section. Each run has its own seed,
// so a new seed for one leaves the states of the other as they were.
Section exactArithmeticSection(const ExactRun& run)
{
    const Tally passive = runPassive(run.passiveSeed, run.statesEach);
    const Tally active = runActive(run.activeSeed, run.statesEach);
    Section section;
    section.passed = passive.mismatchCount == 0 && active.mismatchCount == 0;
    std::ostringstream out;
    out << "| calculator | seed (mt19937_64) | states | edge states | states at a pO2 limit | states the program "
           "stops with an error (the reference too) | results compared | red | \"Err\" | states that match | "
           "mismatches |\n"
           "|---|---|---|---|---|---|---|---|---|---|---|\n"
        << tallyRow("passive", run.passiveSeed, passive, true) << tallyRow("active", run.activeSeed, active, false)
        << "\n";
    if (section.passed) {
        out << "Mismatches: none.\n";
    } else {
        out << "Mismatches";
        // The lines fall short of the count only when a run went past its cap: 250 passive and 10
        // active mismatches give 210 lines for 260, and the note appears.
        const long listed = long(passive.mismatches.size() + active.mismatches.size());
        if (listed < passive.mismatchCount + active.mismatchCount)
            out << " (the first " << kMostListedMismatches << " of each calculator)";
        out << ":\n\n";
        for (const auto& line : passive.mismatches)
            out << "- passive, " << line << "\n";
        for (const auto& line : active.mismatches)
            out << "- active, " << line << "\n";
    }
    section.markdown = out.str();
    return section;
}
