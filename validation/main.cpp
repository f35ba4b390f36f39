// mixolant_validate: writes the validation report (docs/validation.md) from the program's own core
// and exits with 1 when a row lies outside its tolerance.
//
//   mixolant_validate [--output FILE] [--states N] [--portability RESULTS]

#include "dive_section.h"
#include "exact_section.h"
#include "exposure_section.h"
#include "published_sections.h"
#include "realgas_section.h"

#include "core/numbertext.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <string>

namespace {

// Fixed seeds: the report is the same on every run of the same program.
constexpr std::uint64_t kPassiveSeed = 20260601;
constexpr std::uint64_t kActiveSeed = 20260602;
// Default for --states. The number goes to the exact-arithmetic run and into the text of section
// 1, so the report names the count that was asked for. The 100,000 in the text of section 6 is
// fixed wording and does not follow it.
constexpr long kStatesEach = 100000;

// The portability check's results (scripts/portability-check writes them): one line per target,
// "<target>|<command that ran it>|<its last line: N passed, M failed>".
Section portabilitySection(const std::string& resultsPath)
{
    Section section;
    section.passed = true;
    std::ifstream results(resultsPath);
    if (!results) {
        // A file that cannot be opened is not a failure: passed stays true, so the exit code does
        // not change, and ran = false makes the Result list say "not run with this report" instead
        // of giving a verdict.
        section.ran = false;
        section.markdown = "Not run with this report: `make portability-check` writes the results that this section "
                           "shows.\n";
        return section;
    }
    section.markdown = "| Target | Run as | Result |\n|---|---|---|\n";
    std::string line;
    int rows = 0;
    while (std::getline(results, line)) {
        // Without any '|', first is npos and first + 1 wraps to 0, so the second search is still
        // valid and the test below drops the line. For "arm64|qemu|812 passed, 0 failed", first is
        // 5 and second is 10, which gives "arm64", "qemu" and the rest as the result.
        const std::size_t first = line.find('|'), second = line.find('|', first + 1);
        if (first == std::string::npos || second == std::string::npos)
            continue;
        const std::string target = line.substr(0, first), how = line.substr(first + 1, second - first - 1),
                          result = line.substr(second + 1);
        // The text from " passed, " to " failed" has to match as a whole, so "812 passed, 10
        // failed" does not count as a pass although it contains "0 failed".
        const bool clean = result.find(" passed, 0 failed") != std::string::npos;
        // Combined with the earlier lines, so one failing target fails the section and a later
        // good line cannot restore it.
        section.passed = section.passed && clean;
        section.markdown += "| " + target + " | " + how + " | " + (clean ? result : "**" + result + "**") + " |\n";
        ++rows;
    }
    // A file that opens but holds no usable line fails the section, unlike a file that is not
    // there: the check was asked for and showed nothing.
    if (rows == 0)
        section.passed = false;
    return section;
}

// Returns Markdown for the Result list; the console line in main has its own short words.
const char* verdict(bool passed) { return passed ? "all rows within tolerance" : "**ROWS OUTSIDE TOLERANCE**"; }

// Puts finished sections into the fixed text and computes no figure itself, so the sections must
// have run before. The parameters have the same type and follow the order of the report apart from
// the literals, which appear inside section 1; swapping two arguments would compile and print
// results under the wrong heading.
std::string report(const Section& literals, const Section& exact, const Section& table, const Section& passive,
                   const Section& realGas, const Section& exposure, const Section& portability, const Section& dive,
                   long statesEach)
{
    std::string md;
    md += "# Validation report\n\n"
          "Written by `make validate` (the program `mixolant_validate`) from the program's own calculation core; "
          "every figure below comes from that run. CI runs it on every change and fails when a row leaves its "
          "tolerance. Numbers are written with a decimal point.\n\n";

    // Adjacent literals are joined by the compiler, and the + chain works because std::to_string
    // supplies a std::string. A + directly between two literals would not compile.
    md += "## 1. Exact arithmetic: every shown result against an independent reference\n\n"
          "The program computes in x87 extended precision (64-bit significand), rounds each result to double "
          "when it stores it, and decides text, colour and \"Err\" from the stored values. The reference "
          "writes both calculators again from their formulas in Boost.Multiprecision "
          "(`cpp_bin_float<64, digit_base_2, void, std::int16_t, -16382, 16383>`, Boost 1.81): every operation "
          "rounded to 64 bits, to nearest with ties to even, in the program's grouping; every stored result "
          "rounded to double by the reference's own bit arithmetic; the inputs made from slider positions and "
          "list texts as the windows make them. It writes each result itself (18 significant digits, then "
          "half away from zero at the last decimal shown, never \"-0\") from the exact decimal expansion, and "
          "applies the red and \"Err\" rules: a pO2 red below 0.16 or above 1.6 bar (compared at 64 bits) and "
          "\"Err\" when negative; passive O2 and dosage \"Err\" unless above 0; active flow red unless above 0, "
          "gas red without such a flow or outside 0 to 100 %, both EADs red without a real dosage, the EAD at "
          "the highest consumption also when the flow does not exceed it by 0.00001 l/min. A state where the "
          "program stops with a floating-point error must make the reference fail as well.\n\n"
          "The states: "
          + std::to_string(statesEach)
          + " of each calculator, mostly random slider positions within and beyond the start bounds and list "
            "entries (0.5 to 1.1 bar, 5 to 100 % O2), some made of edge values (on and next to the bounds, zero "
            "divisors, equal depths and pO2s), and passive states whose surface pressure is typed to the last digits "
            "of a pressure where the pO2 at 0 m meets 0.16 or 1.6 bar.\n\n"
            "The reference's literals, built from their decimal spelling, against the compiled ones:\n\n"
          + literals.markdown + "\n" + exact.markdown + "\n";

    md += "## 2. The active calculator against a published table\n\n"
          "The loop O2 of a constant-mass-flow SCR with 50 % O2 dosage gas at the surface, as the windows and "
          "charts compute it (`core::inspiredPo2At`), against the Dräger Ray user manual, table 5.2 (lowest flow "
          "within the tolerance, which 6.55 l/min reproduces), and the manual's worked example. Tolerance: the "
          "shown digit equals the published one.\n\n"
          + table.markdown + "\n";

    md += "## 3. The passive model beside the inhaled-volume model\n\n"
          "This program's passive model dumps the part r of each *exhaled* breath, which is the inhaled volume "
          "less the O2 the diver consumed; other planners and a dive computer's firmware dump the part r of the "
          "*inhaled* breath, F = f_d − (1 − f_d) / (r·K·p). "
          "Dumping the smaller exhaled volume exchanges less loop gas for fresh dosage gas, so this program "
          "shows a little less O2; the gap shrinks with depth and K, where the "
          "consumed O2 is a smaller part of each breath. "
          "The two differ in which breath's volume they assume is dumped, a choice of model, not an error in "
          "either; no tolerance applies here. \"Err\" is what the program shows where its model leaves no "
          "inspired O2 above 0.\n\n"
          + passive.markdown + "\n";

    md += "## 4. Real gas\n\n"
          "Z of the dosage gas and the usable litres of a dosage cylinder from the program's core "
          "(`core::NitrogenOxygenMix`, `core::usableGas`) against the reference equations of state (nitrogen: Span, "
          "Lemmon, Jacobsen, Wagner, Yokozeki 2000; oxygen: Schmidt and Wagner 1985; the N2-O2 reducing functions "
          "of CoolProp's binary pair, no departure function), beside the ideal gas and a cubic fit.\n\n"
          + realGas.markdown + "\n";

    md += "## 5. Oxygen exposure\n\n" + exposure.markdown + "\n";

    md +=
        "## 6. The same digits on every target\n\n"
        "The arithmetic's results that decide a shown digit or colour (the operations at the edges of the "
        "format and 32,000 random ones each, conversions, exp/log/cbrt/pow, text read and written, both "
        "calculators over 100,000 random states each, the real gas, the dosage-gas figures and dive plans), written on "
        "x86-64 with the x87 unit into `portability/golden.txt` and compared bit for bit on each target by "
        "`make portability-check`:\n\n"
        + portability.markdown + "\n";

    md += "## 7. The whole dive\n\n" + dive.markdown + "\n";

    // Section 3 has no line here because no tolerance applies to it; main leaves it out of the
    // exit code for the same reason. The first verdict is wrapped in std::string because a literal
    // plus a const char* would add two pointers.
    md += "## Result\n\n"
          "- Literals: "
          + std::string(verdict(literals.passed)) + "\n- Section 1: " + verdict(exact.passed)
          + "\n- Section 2: " + verdict(table.passed) + "\n- Section 4: " + verdict(realGas.passed)
          + "\n- Section 5: " + verdict(exposure.passed)
          + "\n- Section 6: " + (portability.ran ? verdict(portability.passed) : "not run with this report")
          + "\n- Section 7: " + verdict(dive.passed) + "\n";
    return md;
}

} // namespace

// Exit codes: 0 when the checked sections pass, 1 when one of them fails, 2 for a wrong command
// line or a report that cannot be written. The report is written before the verdict is formed, so
// the rows that caused a 1 can be read in it.
int main(int argc, char** argv)
{
    std::string output = "docs/validation.md";
    long statesEach = kStatesEach;
    std::string portabilityResults;
    for (int i = 1; i < argc; ++i) {
        // An option takes the next argument as its value, and ++i skips that value in the loop. An
        // option that comes last has no value, matches none of the branches and ends in the usage
        // message.
        if (std::strcmp(argv[i], "--output") == 0 && i + 1 < argc) {
            output = argv[++i];
        } else if (std::strcmp(argv[i], "--states") == 0 && i + 1 < argc) {
            statesEach = std::atol(argv[++i]);
        } else if (std::strcmp(argv[i], "--portability") == 0 && i + 1 < argc) {
            portabilityResults = argv[++i];
        } else {
            std::cerr << "usage: mixolant_validate [--output FILE] [--states N] [--portability RESULTS]\n";
            return 2;
        }
    }
    // Set before the first section runs, because the separator is a setting of the whole core and
    // the report promises a decimal point.
    core::setDecimalSeparator(QLatin1Char('.'));

    // A steady clock, so a change of the system time during the run cannot distort the duration.
    // The duration goes to the console and not into the report, which would otherwise differ from
    // run to run.
    const auto start = std::chrono::steady_clock::now();
    const Section literals = literalsCheck();
    // The braces fill ExactRun by position: passive seed, active seed, then the count.
    const Section exact = exactArithmeticSection({kPassiveSeed, kActiveSeed, statesEach});
    const Section table = publishedTableSection();
    const Section passive = passiveModelsSection();
    const Section realGas = realGasSection();
    const Section exposure = exposureSection();
    const Section portability = portabilitySection(portabilityResults);
    const Section dive = diveSection();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    std::ofstream file(output);
    file << report(literals, exact, table, passive, realGas, exposure, portability, dive, statesEach);
    // Closed before the test because close() flushes what is still buffered: a full disk may show
    // only here. The same test catches a path that could not be opened, since writing to such a
    // stream leaves it in a failed state.
    file.close();
    if (!file) {
        std::cerr << "mixolant_validate: cannot write " << output << "\n";
        return 2;
    }
    // The passive comparison is computed and printed but not tested here. Portability counts as
    // passed when its results file was not there.
    const bool passed = literals.passed && exact.passed && table.passed && realGas.passed && exposure.passed
                        && portability.passed && dive.passed;
    const auto state = [](const Section& s) { return s.passed ? "ok" : "FAILED"; };
    // The seconds cover the calculation of the sections; building and writing the report come
    // after the clock was read.
    std::printf("%s written in %.1f s: literals %s, exact arithmetic %s, published table %s, real gas %s, oxygen "
                "exposure %s, portability %s, dive %s\n",
                output.c_str(), seconds, state(literals), state(exact), state(table), state(realGas), state(exposure),
                state(portability), state(dive));
    return passed ? 0 : 1;
}
