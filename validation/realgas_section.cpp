/*
 * Builds the report section that holds the core's compressibility and usable litres against a
 * quadruple-precision reference. compareMix walks the pressure and temperature grid for one mix
 * and keeps the worst deviations; realGasSection turns these into tables, then adds one quoted
 * example and the shared printed table. A result the core cannot give becomes NaN and fails its
 * check instead of being skipped. Failures are joined with a logical and, so a later success
 * cannot undo them. The cubic fit does not affect the verdict, and the ideal gas counts only
 * through the example's rounded litres.
 */
#include "realgas_section.h"

#include "realgasreference.h"

#include "core/dosagesupply.h"
#include "core/extended.h"
#include "core/numbertext.h"
#include "core/realgas.h"

#include <QFile>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <vector>

using core::Extended;

namespace {

// The path is fixed at compile time, so the source tree must still be there when the report runs.
// The fluid files and the shared table are both read from this folder.
const QString kDataFolder = QStringLiteral(MIXOLANT_SOURCE_DIR "/src/core/realgas");

// The gas constant the shared 20 °C table was computed with (CoolProp's, the exact SI value).
constexpr Extended kTableGasConstant = 8.314462618L;

// The program must lie this close to the reference equations (relative).
constexpr double kTolerance = 0.001;
// The table prints six decimals: half a unit of the last one.
constexpr double kTableTolerance = 5e-7 + 1e-15;

// Keep 20 in this list: compareMix fills the litre figures of the second table only at exactly 20
// °C, and they would print as 0 without it.
constexpr double kCelsius[] = {-5, 5, 15, 20, 25, 35, 45};
constexpr double kO2Percent[] = {21, 32, 40, 50, 60, 80, 100};

// 1, 5, 10 to 300 in steps of 10, and 232.
std::vector<double> gridPressures()
{
    // The grid has 33 pressures: 1 and 5, thirty multiples of 10, and 232. Both 50 and 300 must be
    // among them, because the 300 to 50 bar comparison looks up its reference Z here.
    std::vector<double> p = {1, 5};
    for (int bar = 10; bar <= 300; bar += 10)
        p.push_back(bar);
    // 232 is no multiple of 10, so it is added at the end and the sort puts it between 230 and
    // 240.
    p.push_back(232);
    std::sort(p.begin(), p.end());
    return p;
}

// The cubic fit at 300 K other planners use: Z = 1 + sum x_i (c1 p + c2 p^2 + c3 p^3), p in bar.
double cubicZ(double pressure, double oxygenFraction)
{
    // One pure gas's deviation from Z = 1. At 300 bar it is about -0.0023 with the first set of
    // coefficients below (O2) and about +0.1417 with the second (N2).
    const auto part = [pressure](double c1, double c2, double c3) {
        return c1 * pressure + c2 * pressure * pressure + c3 * pressure * pressure * pressure;
    };
    // The two deviations are weighted by mole fraction. For 50 % O2 at 300 bar: 1 + 0.5 ×
    // (-0.0023) + 0.5 × 0.1417, about 1.0697. At 0 bar the result is exactly 1.
    return 1 + oxygenFraction * part(-7.18092073703e-4, 2.81852572808e-6, -1.50290620492e-9)
           + (1 - oxygenFraction) * part(-2.19260353292e-4, 2.92844845532e-6, -2.07613482075e-9);
}

// Free litres at 1.01325 bar between fill and reserve for any Z; at 0 bar nothing is left.
template <class Number>
Number usableLitres(double volume, double fill, double reserve, Number zFill, Number zReserve)
{
    // A reserve of 0 drops the second term, so zReserve has no influence then. The bar value of
    // one atmosphere is formed inside Number, because a double literal 1.01325 would bring its
    // rounding error into the Quad results. With Z = 1, 10 l from 300 bar to 0 gives 3000 /
    // 1.01325, about 2960.77 l.
    return Number(volume) * (Number(fill) / zFill - (reserve == 0 ? Number(0) : Number(reserve) / zReserve))
           / (Number(101325) / 100000);
}

// 273.15 is built from two whole numbers, so it is rounded only once, in quadruple precision; 20
// °C gives 293.15 K.
Quad referenceKelvin(double celsius) { return Quad(celsius) + Quad(27315) / 100; }

// The largest |a / b - 1| seen, and where; worked out in quadruple precision, so that the program's
// extended values keep their last bits.
struct Deviation {
    double relative = 0;
    double pressure = 0, celsius = 0;
    void take(Quad value, Quad reference, double p, double t)
    {
        // The subtraction of 1 cancels the leading digits, so it happens in Quad and only the
        // small remainder is narrowed to double.
        const double d = std::fabs(RealGasReference::toDouble(value / reference - 1));
        // NaN compares false with everything, so it needs its own test. It is stored as infinity,
        // which fails the tolerance and which no later finite deviation can replace. Among equal
        // deviations the first place seen stays.
        if (d > relative || std::isnan(d)) {
            relative = std::isnan(d) ? HUGE_VAL : d;
            pressure = p;
            celsius = t;
        }
    }
};

// A relative deviation in per cent, three significant digits.
std::string percent(double relative)
{
    // The sign is kept: 0.00123456 becomes "0.123" and -0.00123456 becomes "-0.123".
    char text[32];
    std::snprintf(text, sizeof text, "%.3g", relative * 100);
    return text;
}

std::string fixed(Extended value, int decimals) { return core::formatFixed(value, decimals).toStdString(); }

// Rounding the place to whole numbers loses nothing, since the grid's pressures and temperatures
// are whole.
std::string where(const Deviation& d)
{
    return percent(d.relative) + " (" + fixed(d.pressure, 0) + " bar, " + fixed(d.celsius, 0) + " °C)";
}

// One mix's row in both grid tables. The deviations are the worst over all pressures and
// temperatures, while the four litre figures come from a single grid point.
struct MixResult {
    double o2Percent;
    Deviation zProgram, zIdeal, zCubic, litresProgram, litresIdeal, litresCubic;
    double referenceLitres, programLitres, idealLitres, cubicLitres; // 10 l, 300 to 50 bar, 20 °C
};

// Compares one mix over the whole grid. passed is only ever lowered here, so the caller must set
// it to true before the first mix.
MixResult compareMix(const RealGasReference& reference, double o2Percent, const std::vector<double>& pressures,
                     bool& passed)
{
    // The empty braces set the four litre figures to 0, as they have no initial value of their
    // own.
    MixResult r{};
    r.o2Percent = o2Percent;
    const double x = o2Percent / 100;
    const double volume = 10, reserves[] = {0, 50};
    for (const double celsius : kCelsius) {
        // One mix object serves all pressures at this temperature. The core and the reference get
        // the same double x, so rounding of the mole fraction cannot show up as a deviation.
        const core::NitrogenOxygenMix mix(x, Extended(celsius) + core::kKelvinAtZeroCelsius);
        std::vector<Quad> referenceZ;
        // The reference values are stored in the order of pressures, so a pressure's index is also
        // that of its Z. This avoids repeating the reference's iterative density search for each
        // fill and reserve.
        for (const double p : pressures) {
            const Quad zRef = reference.compressibility(p, referenceKelvin(celsius), x);
            referenceZ.push_back(zRef);
            const std::optional<Extended> z = mix.compressibility(p);
            r.zProgram.take(z ? Quad(*z) : Quad(NAN), zRef, p, celsius);
            r.zIdeal.take(1, zRef, p, celsius);
            r.zCubic.take(cubicZ(p, x), zRef, p, celsius);
        }
        const auto zAt = [&](double p) {
            return referenceZ[std::size_t(std::find(pressures.begin(), pressures.end(), p) - pressures.begin())];
        };
        for (const double fill : pressures)
            for (const double reserve : reserves) {
                // Without gas above the reserve the expected litres would be 0 or negative, and a
                // deviation relative to 0 has no meaning. A fill of 50 bar is therefore compared
                // only with a reserve of 0.
                if (reserve >= fill)
                    continue;
                const Quad expected = usableLitres(volume, fill, reserve, zAt(fill), zAt(reserve));
                const core::Figure<core::UsableGas> usable =
                    core::usableGas(core::DosageCylinder{volume, fill, reserve, celsius}, x);
                const Quad program = usable.available() ? Quad(usable.value().real) : Quad(NAN);
                const Quad ideal = usable.available() ? Quad(usable.value().ideal) : Quad(NAN);
                const double cubic = usableLitres(volume, fill, reserve, cubicZ(fill, x), cubicZ(reserve, x));
                // Only the fill pressure and temperature are noted as the place; the reported
                // maximum does not tell which of the two reserves caused it.
                r.litresProgram.take(program, expected, fill, celsius);
                r.litresIdeal.take(ideal, expected, fill, celsius);
                r.litresCubic.take(cubic, expected, fill, celsius);
                // Exact comparison of doubles works here because all three values are whole-number
                // constants carried over unchanged.
                if (fill == 300 && reserve == 50 && celsius == 20) {
                    r.referenceLitres = RealGasReference::toDouble(expected);
                    r.programLitres = RealGasReference::toDouble(program);
                    r.idealLitres = RealGasReference::toDouble(ideal);
                    r.cubicLitres = cubic;
                }
            }
    }
    // Only the program's two deviations decide.
    passed = passed && r.zProgram.relative <= kTolerance && r.litresProgram.relative <= kTolerance;
    return r;
}

// The fields stay text so that the report repeats the table's digits exactly; realGasSection
// converts them to numbers when it compares.
struct TableRow {
    std::string o2, celsius, pressure, printed;
};

std::vector<TableRow> readSharedTable(bool& readable)
{
    std::vector<TableRow> rows;
    QFile file(kDataFolder + QStringLiteral("/z-reference-20C.csv"));
    // The header must match exactly, so a file with other or reordered columns is refused rather
    // than misread. The line is read only if opening worked.
    readable = file.open(QIODevice::ReadOnly | QIODevice::Text)
               && file.readLine().trimmed() == QByteArray("o2_percent,T_C,p_bar,Z");
    while (readable && !file.atEnd()) {
        const QList<QByteArray> f = file.readLine().trimmed().split(',');
        // Lines without exactly four fields, such as a blank last line, are passed over.
        if (f.size() == 4)
            rows.push_back({f[0].toStdString(), f[1].toStdString(), f[2].toStdString(), f[3].toStdString()});
    }
    // A header without rows counts as unreadable, so a caller that sees readable as true may use
    // rows.front().
    readable = readable && !rows.empty();
    return rows;
}

} // namespace

Section realGasSection()
{
    Section section;
    std::ostringstream out;
    const RealGasReference reference(kDataFolder);
    // This check must come before any use of the reference, whose calculations need the loaded
    // coefficients.
    if (!reference.isValid()) {
        section.passed = false;
        section.markdown = "**The fluid files in src/core/realgas cannot be read.**\n";
        std::printf("real gas: the fluid files cannot be read\n");
        return section;
    }
    const std::vector<double> pressures = gridPressures();

    // The grid: every mix, temperature and pressure.
    std::vector<MixResult> mixes;
    bool gridPassed = true;
    for (const double o2 : kO2Percent)
        mixes.push_back(compareMix(reference, o2, pressures, gridPassed));
    section.passed = gridPassed;

    // The counts come from the arrays, but the lists of values are typed into the text: a change
    // of the grid has to be made in both places.
    out << "The grid: " << pressures.size() << " pressures (1, 5, 10 to 300 bar in steps of 10, and 232) × "
        << std::size(kCelsius) << " temperatures (−5, 5, 15, 20, 25, 35, 45 °C) × " << std::size(kO2Percent)
        << " mixes (O2 21, 32, 40, 50, 60, 80, 100 %, the rest N2). The reference: the same equations of state "
           "evaluated independently in quadruple precision (`validation/realgasreference.cpp`, which the core's "
           "tests use too). Usable litres: a 10 l cylinder filled to each grid pressure and emptied to 50 bar "
           "or to 0, V (p_f / Z_f − p_r / Z_r) / 1.01325. The ideal gas takes Z = 1; the cubic fit at 300 K "
           "other planners use takes Z = 1 + Σ x_i (c1 p + c2 p² + c3 p³), p in bar (O2 −7.18092073703e-4, "
           "2.81852572808e-6, −1.50290620492e-9; N2 −2.19260353292e-4, 2.92844845532e-6, −2.07613482075e-9) at "
           "every temperature. Tolerance: the program within 0.1 % of the reference; the ideal gas and the "
           "cubic fit are shown for comparison only.\n\n";

    out << "Largest relative deviation from the reference, in % (at pressure, temperature):\n\n"
           "| O2 (%) | Z program | Z ideal | Z cubic | litres program | litres ideal | litres cubic | within 0.1 % |\n"
           "|---|---|---|---|---|---|---|---|\n";
    double worstZ = 0, worstLitres = 0, worstIdeal = 0, worstCubic = 0;
    for (const MixResult& m : mixes) {
        // The same condition as in compareMix, repeated per mix so that the table shows which row
        // failed.
        const bool ok = m.zProgram.relative <= kTolerance && m.litresProgram.relative <= kTolerance;
        out << "| " << fixed(m.o2Percent, 0) << " | " << percent(m.zProgram.relative) << " | " << where(m.zIdeal)
            << " | " << where(m.zCubic) << " | " << percent(m.litresProgram.relative) << " | " << where(m.litresIdeal)
            << " | " << where(m.litresCubic) << " | " << (ok ? "yes" : "**no**") << " |\n";
        worstZ = std::max(worstZ, m.zProgram.relative);
        worstLitres = std::max(worstLitres, m.litresProgram.relative);
        worstIdeal = std::max(worstIdeal, m.zIdeal.relative);
        worstCubic = std::max(worstCubic, m.zCubic.relative);
    }
    out << "\nOver the whole grid the program's Z lies within " << percent(worstZ)
        << " % of the reference and its usable litres within " << percent(worstLitres) << " %; the ideal gas is up to "
        << percent(worstIdeal) << " % off in Z, the cubic fit up to " << percent(worstCubic) << " %.\n\n";

    out << "Usable litres of a 10 l cylinder from 300 to 50 bar at 20 °C:\n\n"
           "| O2 (%) | reference (l) | program (l) | ideal gas (l) | cubic fit (l) |\n|---|---|---|---|---|\n";
    for (const MixResult& m : mixes)
        out << "| " << fixed(m.o2Percent, 0) << " | " << fixed(m.referenceLitres, 2) << " | "
            << fixed(m.programLitres, 2) << " | " << fixed(m.idealLitres, 2) << " | " << fixed(m.cubicLitres, 2)
            << " |\n";

    // The example: 10 l of EAN50 at 300 bar and 20 °C, emptied; about 2,789 l real against 2,961 l ideal.
    {
        // The quoted real figure allows 0.1 %, so the program must lie between about 2786.2 and
        // 2791.8 l. The cylinder is emptied, so the Z of 1 handed over for the reserve plays no
        // part.
        const double x = 0.5, quoted = 2789;
        const core::Figure<core::UsableGas> usable = core::usableGas(core::DosageCylinder{10, 300, 0, 20}, x);
        const double expected = RealGasReference::toDouble(
            usableLitres(10, 300, 0, reference.compressibility(300, referenceKelvin(20), x), Quad(1)));
        const double program = usable.available() ? double(usable.value().real) : NAN;
        const double ideal = usable.available() ? double(usable.value().ideal) : NAN;
        const double cubic = usableLitres(10, 300, 0, cubicZ(300, x), 1.0);
        // A missing result is NaN here, and its comparison is false, so the example fails. The
        // ideal figure is compared as rounded text: 2960.77 l becomes "2961".
        const bool ok = std::fabs(program / quoted - 1) <= kTolerance && fixed(ideal, 0) == "2961";
        section.passed = section.passed && ok;
        out << "\nThe example of 10 l EAN50 at 300 bar and 20 °C, emptied (quoted: 2,961 l ideal, about 2,789 l "
               "real): program "
            << fixed(program, 2) << " l real (" << percent(program / quoted - 1) << " % from 2,789 l; reference "
            << fixed(expected, 2) << " l), " << fixed(ideal, 2) << " l ideal (" << fixed(ideal, 0)
            << " to the nearest litre), cubic fit " << fixed(cubic, 2) << " l. Within 0.1 % of the quoted real "
            << "figure and the same ideal litre: " << (ok ? "yes" : "**no**") << ".\n\n";
        std::printf(
            "real gas: EAN50 10 l 300 bar 20 °C: program %.2f l, reference %.2f l, ideal %.2f l, cubic %.2f l\n",
            program, expected, ideal, cubic);
    }

    // The shared table.
    bool readable = false;
    const std::vector<TableRow> rows = readSharedTable(readable);
    char constants[160];
    // This fragment closes a parenthesis opened in the text before it and leaves one open for the
    // text after it, so the three pieces must be changed together. Mole fractions 0 and 1 select
    // the pure gases' constants.
    std::snprintf(constants, sizeof constants,
                  "%.10g J/(mol K)). The program uses each equation's own gas constant (%.9g for N2, %.9g for O2",
                  double(kTableGasConstant), RealGasReference::toDouble(reference.gasConstant(0)),
                  RealGasReference::toDouble(reference.gasConstant(1)));
    out << "The shared 20 °C table (`src/core/realgas/z-reference-20C.csv`, a copy of the project's shared "
           "real-gas reference data: Z from the same equations of state, printed to six decimals, computed "
           "with the exact SI gas constant "
        << constants
        << ", mole-weighted), which moves Z by a few units of the sixth decimal; computed with the table's constant "
           "(the pressure scaled by the ratio of the constants) it must give every printed digit: within 5e-7. Its "
           "own Z must lie within 0.1 % as over the grid.\n\n";
    if (!readable) {
        section.passed = false;
        out << "**The table cannot be read.**\n";
    } else {
        out << "| O2 (%) | p (bar) | Z table | Z program | program − table | Z program, table's gas constant | "
               "within tolerance |\n|---|---|---|---|---|---|---|\n";
        double worstOwn = 0, worstScaled = 0;
        bool tablePassed = true;
        for (const TableRow& row : rows) {
            const double o2 = std::atof(row.o2.c_str()), celsius = std::atof(row.celsius.c_str());
            // atof gives 0 for text that is no number. A printed Z of 0 makes the ratio below
            // infinite, so such a row fails.
            const double p = std::atof(row.pressure.c_str()), printed = std::atof(row.printed.c_str());
            const double x = o2 / 100;
            const core::NitrogenOxygenMix mix(x, Extended(celsius) + core::kKelvinAtZeroCelsius);
            const Extended ownConstant = Extended(RealGasReference::toDouble(reference.gasConstant(x)));
            const std::optional<Extended> z = mix.compressibility(p);
            // Z depends on density and temperature, and p = rho R T Z. Multiplying p by own
            // constant / table constant makes the core, with its own R, reach the density the
            // table's R would give at p, and so the table's Z.
            const std::optional<Extended> scaled = mix.compressibility(p * ownConstant / kTableGasConstant);
            const double own = z ? double(*z) : NAN, withTable = scaled ? double(*scaled) : NAN;
            // The program's own Z is judged relatively, the scaled one absolutely, because
            // rounding to six decimals is an absolute error: a printed 1.000000 stands for
            // 0.9999995 to 1.0000005.
            const bool ok =
                std::fabs(own / printed - 1) <= kTolerance && std::fabs(withTable - printed) <= kTableTolerance;
            tablePassed = tablePassed && ok;
            // A NaN leaves these maxima unchanged, since it compares false; the row's verdict has
            // already counted it.
            worstOwn = std::max(worstOwn, std::fabs(own - printed));
            worstScaled = std::max(worstScaled, std::fabs(withTable - printed));
            char difference[32];
            std::snprintf(difference, sizeof difference, "%.1e", own - printed);
            out << "| " << row.o2 << " | " << row.pressure << " | " << row.printed << " | " << fixed(own, 9) << " | "
                << difference << " | " << fixed(withTable, 9) << " | " << (ok ? "yes" : "**no**") << " |\n";
        }
        section.passed = section.passed && tablePassed;
        char summary[200];
        // The temperature named is that of the first row, while each row was worked out at its
        // own.
        std::snprintf(summary, sizeof summary,
                      "\n%zu rows at %s °C: the program's own Z within %.2g of the table, with the table's gas "
                      "constant within %.2g.\n",
                      rows.size(), rows.front().celsius.c_str(), worstOwn, worstScaled);
        out << summary;
        std::printf("real gas: table rows %zu, own Z within %.2g, with its gas constant within %.2g\n", rows.size(),
                    worstOwn, worstScaled);
    }

    // The temporary strings live until the whole call ends, so their c_str() pointers stay valid
    // while printf reads them.
    std::printf("real gas: largest deviation from the reference: Z program %s %%, litres program %s %%, Z ideal %s "
                "%%, Z cubic %s %%\n",
                percent(worstZ).c_str(), percent(worstLitres).c_str(), percent(worstIdeal).c_str(),
                percent(worstCubic).c_str());
    section.markdown = out.str();
    return section;
}
