/*
 * Works out the CNS clock and OTU of a few dives apart from the program's core and sets the
 * results beside the core's. The hand side computes in 50-digit decimals read from the pO2's text,
 * the program side starts from the double that std::atof makes of the same text. Both end as
 * strings, and a plan's row passes only when the strings are equal. One mismatch, in the limit
 * table or in the plans, leaves the whole section failed.
 */
#include "exposure_section.h"

#include "core/dosagesupply.h"
#include "core/numbertext.h"
#include "core/oxygenexposure.h"

#include <boost/multiprecision/cpp_dec_float.hpp>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>

namespace {

// 50 decimal digits: the pO2 of a plan is its decimal text, exactly.
using Decimal = boost::multiprecision::cpp_dec_float_50;

// The single-exposure limits (NOAA): pO2 in bar, minutes.
struct LimitRow {
    const char* po2;
    int minutes;
};
// Keep the rows in ascending pO2: handLimit takes the first row that reaches the pO2, and row 0
// also marks where the CNS clock starts.
constexpr LimitRow kLimits[] = {{"0.6", 720}, {"0.7", 570}, {"0.8", 450}, {"0.9", 360}, {"1.0", 300}, {"1.1", 240},
                                {"1.2", 210}, {"1.3", 180}, {"1.4", 150}, {"1.5", 120}, {"1.6", 45}};

// The limit of the first row at or above the pO2; none below the first row or above the last.
std::optional<int> handLimit(const Decimal& po2)
{
    // Without this check 0.55 bar would fall to the first row and get 720 minutes.
    if (po2 < Decimal(kLimits[0].po2))
        return std::nullopt;
    // 1.15 passes over 1.1 and stops at 1.2, giving 210 minutes; 1.4 meets its own row through <=
    // and gives 150.
    for (const LimitRow& row : kLimits)
        if (po2 <= Decimal(row.po2))
            return row.minutes;
    return std::nullopt;
}

// What the section shows of the CNS clock: a whole per cent rounded up, or why there is none.
std::string handCns(const Decimal& po2, int minutes)
{
    // handLimit returns nothing at both ends of the table, so the low end is settled first and a
    // missing limit further down can only mean a pO2 above the last row.
    if (po2 < Decimal(kLimits[0].po2))
        return "0";
    const std::optional<int> limit = handLimit(po2);
    if (!limit)
        return "none (above 1.6 bar)";
    // Adding limit - 1 rounds the integer division up: 90 min against 210 give 9209 / 210 = 43,
    // while 60 min against 150 give 6149 / 150 = 40, a whole quotient left as it is.
    return std::to_string((minutes * 100 + *limit - 1) / *limit); // t / limit * 100, rounded up
}

std::string handOtu(const Decimal& po2, int minutes)
{
    // Below 0.5 bar the base of the power would be negative, which has no real 0.83 power.
    if (po2 <= Decimal("0.5"))
        return "0";
    // 120 min at 0.55 bar give 120 * 0.1^0.83, about 17.75, shown as 18.
    const Decimal otu = minutes * pow((po2 - Decimal("0.5")) / Decimal("0.5"), Decimal("0.83"));
    return Decimal(ceil(otu)).str(0, std::ios_base::fixed);
}

// The wording must match handCns letter for letter, as the rows are compared as strings. A plain
// "none" matches no hand-worked text, so any other reason fails the row.
std::string shownUp(const core::Figure<core::Extended>& f)
{
    if (!f.available())
        return f.reason() == core::Unavailable::Po2AboveTable ? "none (above 1.6 bar)" : "none";
    return core::formatFixed(core::wholeUp(f.value()), 0).toStdString();
}

std::string limitText(std::optional<int> minutes) { return minutes ? std::to_string(*minutes) : "none"; }

} // namespace

Section exposureSection()
{
    Section section;
    std::ostringstream out;
    out << "CNS % = ⌈t / limit · 100⌉, the limit the single-exposure limit of the NOAA table at the inspired pO2 "
           "(between two rows the higher pO2's; below 0.6 bar no CNS, above 1.6 bar no figure). "
           "OTU = ⌈t · ((pO2 − 0.5) / 0.5)^0.83⌉ above 0.5 bar, else 0 (after Lambertsen and Clark, the REPEX "
           "formula). The hand-worked values: the table below and the formula in 50-digit decimal arithmetic "
           "(Boost.Multiprecision `cpp_dec_float_50`) from the pO2's decimal text; the program's: "
           "`core::cnsLimitMinutes`, `core::cnsPercent`, `core::oxygenToleranceUnits`, rounded up as shown. "
           "Tolerance: the same whole numbers.\n\n";

    out << "| pO2 (bar) | limit, table (min) | limit, program (min) | same |\n|---|---|---|---|\n";
    for (const LimitRow& row : kLimits) {
        const std::optional<int> program = core::cnsLimitMinutes(std::atof(row.po2));
        const bool same = program && *program == row.minutes;
        section.passed = section.passed && same;
        out << "| " << row.po2 << " | " << row.minutes << " | " << limitText(program) << " | "
            << (same ? "yes" : "**no**") << " |\n";
    }

    struct Plan {
        int minutes;
        const char* po2;
        const char* what;
    };
    const Plan plans[] = {
        {60, "1.4", "on a row"},
        {45, "1.6", "the last row"},
        {90, "1.15", "between rows: the higher"},
        {300, "1.0", "a whole OTU"},
        {120, "0.55", "below 0.6 bar: no CNS"},
        {40, "0.45", "below 0.5 bar: no OTU"},
        {30, "1.65", "above 1.6 bar: no CNS figure"},
    };
    out << "\n| plan | pO2 (bar) | t (min) | limit, hand (min) | CNS %, hand | CNS %, program | OTU, hand | OTU, "
           "program | same |\n|---|---|---|---|---|---|---|---|---|\n";
    int rows = 0, same = 0;
    for (const Plan& plan : plans) {
        const Decimal po2(plan.po2);
        const double programPo2 = std::atof(plan.po2);
        const std::string cnsHand = handCns(po2, plan.minutes), otuHand = handOtu(po2, plan.minutes);
        const std::string cnsProgram = shownUp(core::cnsPercent(programPo2, plan.minutes));
        const std::string otuProgram = shownUp(core::oxygenToleranceUnits(programPo2, plan.minutes));
        const bool ok = cnsHand == cnsProgram && otuHand == otuProgram;
        section.passed = section.passed && ok;
        ++rows;
        same += ok;
        out << "| " << plan.what << " | " << plan.po2 << " | " << plan.minutes << " | " << limitText(handLimit(po2))
            << " | " << cnsHand << " | " << cnsProgram << " | " << otuHand << " | " << otuProgram << " | "
            << (ok ? "yes" : "**no**") << " |\n";
    }
    std::printf("oxygen exposure: %d of %d plans the same as worked by hand\n", same, rows);
    section.markdown = out.str();
    return section;
}
