/*
 * Sets the core's loop O2 for the active calculator against published figures, and prints its
 * passive model beside the inhaled-volume formula. The first part can fail: each value is
 * formatted to one decimal and must equal the published text. The second only shows numbers and
 * leaves passed at its default. Both build their models directly from the core's types and return
 * finished Markdown.
 */
#include "published_sections.h"

#include "core/activescrmodel.h"
#include "core/calculators.h"
#include "core/extended.h"
#include "core/limits.h"
#include "core/numbertext.h"
#include "core/passivescrmodel.h"

#include <cstdio>
#include <sstream>

namespace {

// The loop O2 in per cent of a constant mass flow (l/min) of a dosage gas at an O2 consumption,
// at the surface (1 bar), as the windows and charts get it from the core: pO2 / pressure * 100.
std::string loopO2Text(double flow, double gasO2Fraction, double vo2)
{
    core::ActiveScrModel model;
    model.dosierung = flow;
    model.fo2dosi = gasO2Fraction;
    const double pressure = 1.0;
    // No pO2 gives "(none)", which equals no published figure, so the row fails instead of being
    // left out.
    const std::optional<double> po2 = core::inspiredPo2At(model, pressure, vo2);
    if (!po2)
        return "(none)";
    // The stored double is widened first, so the division and the multiplication run in
    // core::Extended. A pO2 of 0.476 bar at 1 bar becomes "47.6".
    return core::formatFixed(core::Extended(*po2) / pressure * 100, 1).toStdString();
}

std::string number(double value, int decimals) { return core::formatFixed(value, decimals).toStdString(); }

} // namespace

Section publishedTableSection()
{
    struct Row {
        double flow, vo2;
        const char* published;
    };
    // Dräger Ray user manual, table 5.2: 50 % O2 dosage gas at the lowest flow within its tolerance.
    const Row table[] = {{6.55, 0.3, "47.6"}, {6.55, 1.0, "41.0"}, {6.55, 1.5, "35.1"}, {6.55, 2.5, "19.1"}};
    // The manual's worked example: 50 % O2 at 7.3 l/min and 0.9 l/min consumption.
    const Row example{7.3, 0.9, "43.0"};
    const double gas = 0.5;

    Section section;
    std::ostringstream out;
    out << "| dosage flow (l/min) | O2 consumption (l/min) | loop O2, program (%) | loop O2, published (%) | "
           "same digit |\n|---|---|---|---|---|\n";
    // Captures by reference: each call adds a line to out and can turn section.passed to false,
    // after which no later row sets it back.
    const auto row = [&](const Row& r, const char* what) {
        const std::string ours = loopO2Text(r.flow, gas, r.vo2);
        // Compares text, not numbers, so 47.6 against 47.5 fails however close the unrounded
        // values are.
        const bool same = ours == r.published;
        section.passed = section.passed && same;
        out << "| " << number(r.flow, 2) << " | " << number(r.vo2, 1) << " | " << ours << " | " << r.published << " ("
            << what << ") | " << (same ? "yes" : "**no**") << " |\n";
    };
    for (const Row& r : table)
        row(r, "table 5.2");
    row(example, "worked example");
    section.markdown = out.str();
    return section;
}

Section passiveModelsSection()
{
    core::PassiveScrModel model;
    // The reset goes first so that the surface pressure and gas set next are kept; dumpratio stays
    // as the reset leaves it.
    core::ResetToStartValues(model);
    model.pamb = 1.0;
    model.fo2dosi = 0.4;
    const int depths[] = {0, 10, 20, 30, 40};
    const int ks[] = {15, 20, 25, 30};

    const auto ours = [&model](double k, double pressure) -> std::string {
        // Works on a copy, so the K of one cell does not reach the shared model that the other
        // cells and the inhaled formula read.
        core::PassiveScrModel m = model;
        m.kquot = k;
        const auto gas = core::inspiredGasAt(m, pressure);
        return gas ? core::formatFixed(gas->fio2, 1).toStdString() : std::string("Err");
    };
    // F = f_d - (1 - f_d) / (r K p): the part r of each inhaled breath dumped.
    const auto inhaled = [&model](double k, double pressure) {
        const core::Extended f = model.fo2dosi;
        // Widening dumpratio first keeps the whole product r * K * p in core::Extended. With r =
        // 0.1, K = 25 and p = 1 bar, 0.6 / 2.5 = 0.24 is taken from 0.4, which gives 16.0 %.
        const core::Extended value = (f - (1 - f) / (core::Extended(model.dumpratio) * k * pressure)) * 100;
        return core::formatFixed(value, 1).toStdString();
    };

    Section section;
    std::ostringstream out;
    out << "Inspired O2 in % at f_d " << number(model.fo2dosi * 100, 0) << " %, r = " << number(model.dumpratio, 1)
        << ", surface " << number(model.pamb, 0) << " bar; each cell: this program / inhaled-volume model.\n\n";
    out << "| depth (m) |";
    for (const int k : ks)
        out << " K = " << k << " |";
    out << "\n|---|";
    // One separator per entry of ks, so the table keeps its shape when a K is added.
    for (std::size_t i = 0; i < std::size(ks); ++i)
        out << "---|";
    out << "\n";
    for (const int depth : depths) {
        const double pressure = core::pressureAtDepth(depth, model.pamb);
        out << "| " << depth << " |";
        for (const int k : ks)
            out << " " << ours(k, pressure) << " / " << inhaled(k, pressure) << " |";
        out << "\n";
    }
    // Repeats the cells for 0 and 30 m at K = 25 through the same lambdas, so the sentence and the
    // console line agree with the table.
    const double surface = core::pressureAtDepth(0, model.pamb), at30 = core::pressureAtDepth(30, model.pamb);
    out << "\nAt K = 25: " << ours(25, surface) << " % against " << inhaled(25, surface) << " % at the surface, "
        << ours(25, at30) << " % against " << inhaled(25, at30) << " % at 30 m.\n";
    std::printf("passive models at K 25: %s / %s %% at the surface, %s / %s %% at 30 m\n", ours(25, surface).c_str(),
                inhaled(25, surface).c_str(), ours(25, at30).c_str(), inhaled(25, at30).c_str());
    section.markdown = out.str();
    return section;
}
