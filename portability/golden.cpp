// The portability check: every result of the arithmetic that decides a shown digit or colour,
// written once on x86-64 with the x87 unit (--write, into portability/golden.txt) and compared on
// every other target (--check, reading that file from standard input or the path given). One line per check:
// "<name> <value>". Edge cases have a line each; random cases (a fixed generator, the same on every
// machine) are folded into one digest per chunk.
//
// Only the Qt-free core is linked (the arithmetic, and what each result shows in words), so that
// the Windows and WebAssembly builds hold it too.

#include "core/activescrmodel.h"
#include "core/decimaltext.h"
#include "core/diveengine.h"
#include "core/dosagesupply.h"
#include "core/errors.h"
#include "core/extended.h"
#include "core/limits.h"
#include "core/oxygenexposure.h"
#include "core/passivescrmodel.h"
#include "core/realgas.h"
#include "core/showntexts.h"
#include "core/supplymodel.h"
#include "core/texts.h"
#include "splitmix64.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <iostream>
#include <limits>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

using core::Extended;

namespace {

std::string hex(std::uint64_t value, int digits)
{
    char text[24];
    std::snprintf(text, sizeof text, "%0*llx", digits, static_cast<unsigned long long>(value));
    return text;
}

// An extended value's exact bits: "+0x<significand>p<exponent>", "+0", "-0", "+inf", "-inf", "nan".
std::string bitsText(Extended x)
{
    if (core::isNaN(x))
        return "nan";
    if (!core::isFinite(x))
        return x > 0 ? "+inf" : "-inf";
    const core::ExtendedBits bits = core::extendedBits(x);
    std::string text = bits.negative ? "-" : "+";
    if (bits.significand == 0)
        return text + "0";
    return text + "0x" + hex(bits.significand, 16) + "p" + std::to_string(bits.exponent);
}

std::string bitsText(double x)
{
    std::uint64_t bits = 0;
    std::memcpy(&bits, &x, sizeof bits);
    return "d" + hex(bits, 16);
}

Extended extended(bool negative, std::uint64_t significand, int exponent)
{
    return core::fromExtendedBits({negative, significand, exponent});
}

// A random normal value 2^(exponent - 1) <= |x| < 2^exponent.
Extended randomExtended(SplitMix64& random, int exponent)
{
    const std::uint64_t significand = random.next() | (std::uint64_t(1) << 63);
    return extended(random.next() & 1, significand, exponent - 64);
}

// FNV-1a over the texts of a chunk of results.
class Digest {
public:
    void add(const std::string& text)
    {
        for (const char c : text) {
            m_hash ^= static_cast<unsigned char>(c);
            m_hash *= 0x100000001B3ULL;
        }
        m_hash ^= 0xFF; // a separator no text holds
        m_hash *= 0x100000001B3ULL;
    }
    std::string text() const { return hex(m_hash, 16); }

private:
    std::uint64_t m_hash = 0xCBF29CE484222325ULL;
};

std::string errorText(const core::Error& error) { return "E" + std::to_string(int(error.code())); }

// The shown text of a value, as formatFixed gives it, or the error it raises.
std::string fixedText(Extended value, int decimals)
{
    try {
        return core::formatFixedAscii(value, decimals);
    } catch (const core::Error& error) {
        return errorText(error);
    }
}

using Checks = std::vector<std::pair<std::string, std::string>>;

// Values on the edges of the format: zeros, one and its neighbours, powers of two, the largest and
// the smallest normal value, ties.
std::vector<std::pair<std::string, Extended>> edgeValues()
{
    return {
        {"zero", Extended(0)},
        {"minus_zero", -Extended(0)},
        {"one", Extended(1)},
        {"minus_one", Extended(-1)},
        {"two", Extended(2)},
        {"half", Extended(0.5)},
        {"three", Extended(3)},
        {"tenth", Extended(1) / 10},
        {"one_plus_ulp", extended(false, 0x8000000000000001ULL, -63)},
        {"one_minus_ulp", extended(false, 0xFFFFFFFFFFFFFFFFULL, -64)},
        {"two_pow_64_minus_1", extended(false, 0xFFFFFFFFFFFFFFFFULL, 0)},
        {"two_pow_minus_65", extended(false, 0x8000000000000000ULL, -128)},
        {"largest", extended(false, 0xFFFFFFFFFFFFFFFFULL, 16320)},
        {"minus_largest", extended(true, 0xFFFFFFFFFFFFFFFFULL, 16320)},
        {"smallest_normal", extended(false, 0x8000000000000000ULL, -16445)},
        {"double_max", Extended(std::numeric_limits<double>::max())},
        {"tie_to_double", extended(false, 0x8000000000000400ULL, -63)},
        {"odd_tie_to_double", extended(false, 0x8000000000000C00ULL, -63)},
    };
}

// A result at or below the smallest normal value may have been rounded on x87's subnormal grid,
// which the software type does not have.
bool nearSubnormal(Extended x)
{
    static const Extended smallest = extended(false, 0x8000000000000000ULL, -16445);
    return x != 0 && core::isFinite(x) && core::abs(x) <= smallest;
}

void addOperations(Checks& checks, bool writing)
{
    const auto values = edgeValues();
    const std::pair<const char*, std::function<Extended(Extended, Extended)>> operations[] = {
        {"add", [](Extended a, Extended b) { return a + b; }},
        {"sub", [](Extended a, Extended b) { return a - b; }},
        {"mul", [](Extended a, Extended b) { return a * b; }},
        {"div", [](Extended a, Extended b) { return a / b; }},
    };
    for (const auto& [opName, op] : operations)
        for (const auto& [aName, a] : values)
            for (const auto& [bName, b] : values) {
                const Extended result = op(a, b);
                // Subnormals are not held by the software type; the writer leaves such cases out.
                if (writing && nearSubnormal(result))
                    continue;
                checks.push_back({std::string("op.") + opName + "." + aName + "." + bName, bitsText(result)});
            }
    for (const auto& [name, a] : values) {
        checks.push_back({"op.sqrt." + name, bitsText(core::sqrt(a))});
        checks.push_back({"op.one_minus." + name, bitsText(1 - a)});
        checks.push_back({"op.to_double." + name, bitsText(static_cast<double>(a))});
        checks.push_back({"op.round_to_even." + name, bitsText(core::roundToEven(a))});
    }

    // Random operands: sums of numbers up to 70 binary orders apart, products and quotients far
    // from the ends of the range, square roots.
    for (int chunk = 0; chunk < 8; ++chunk) {
        SplitMix64 random(1000 + chunk);
        Digest add, mul, div, sqrt, toDouble, fromInteger;
        for (int i = 0; i < 4000; ++i) {
            const int exponent = int(random.between(-16000, 16000));
            const Extended a = randomExtended(random, exponent);
            const Extended b = randomExtended(random, exponent - int(random.between(0, 70)));
            add.add(bitsText(a + b));
            add.add(bitsText(a - b));
            const Extended c = randomExtended(random, int(random.between(-8000, 8000)));
            const Extended d = randomExtended(random, int(random.between(-8000, 8000)));
            mul.add(bitsText(c * d));
            div.add(bitsText(c / d));
            sqrt.add(bitsText(core::sqrt(core::abs(a))));
            // Conversions to double: values within the double range, and exact ties.
            Extended e = randomExtended(random, int(random.between(-1000, 1000)));
            if (i % 4 == 0) {
                core::ExtendedBits bits = core::extendedBits(e);
                bits.significand = (bits.significand & ~std::uint64_t(0x7FF)) | 0x400;
                e = core::fromExtendedBits(bits);
            }
            toDouble.add(bitsText(static_cast<double>(e)));
            const auto whole = static_cast<std::int64_t>(random.next());
            fromInteger.add(bitsText(Extended(whole)));
        }
        const std::string suffix = "." + std::to_string(chunk);
        checks.push_back({"random.add_sub" + suffix, add.text()});
        checks.push_back({"random.mul" + suffix, mul.text()});
        checks.push_back({"random.div" + suffix, div.text()});
        checks.push_back({"random.sqrt" + suffix, sqrt.text()});
        checks.push_back({"random.to_double" + suffix, toDouble.text()});
        checks.push_back({"random.from_integer" + suffix, fromInteger.text()});
    }
}

void addFunctions(Checks& checks)
{
    // exp, log, cbrt and pow over the arguments the real gas and the oxygen units take, and beyond.
    for (int chunk = 0; chunk < 4; ++chunk) {
        SplitMix64 random(2000 + chunk);
        Digest exp, log, cbrt, pow;
        for (int i = 0; i < 2000; ++i) {
            // One draw per statement: the order in which operands are evaluated differs between compilers.
            const Extended whole = Extended(random.between(-200000, 200000)) / 1000;
            const Extended x = whole + randomExtended(random, -12);
            exp.add(bitsText(core::exp(x)));
            const Extended positive = randomExtended(random, int(random.between(-100, 100)));
            log.add(bitsText(core::log(core::abs(positive))));
            cbrt.add(bitsText(core::cbrt(positive)));
            pow.add(bitsText(core::pow(core::abs(positive), Extended(random.between(0, 3000)) / 1000)));
        }
        const std::string suffix = "." + std::to_string(chunk);
        checks.push_back({"function.exp" + suffix, exp.text()});
        checks.push_back({"function.log" + suffix, log.text()});
        checks.push_back({"function.cbrt" + suffix, cbrt.text()});
        checks.push_back({"function.pow" + suffix, pow.text()});
    }
    for (const auto& [name, x] : edgeValues()) {
        checks.push_back({"function.exp." + name, bitsText(core::exp(x))});
        checks.push_back({"function.cbrt." + name, bitsText(core::cbrt(x))});
        if (x > 0)
            checks.push_back({"function.log." + name, bitsText(core::log(x))});
    }
}

std::string readText(const std::string& text)
{
    const std::optional<Extended> value = core::readDecimalAscii(text);
    return value ? bitsText(*value) : "beyond";
}

void addText(Checks& checks)
{
    // Texts read: what users type, halfway cases between two extended values, long texts, the ends
    // of the range.
    const char* texts[] = {
        "0",
        "-0",
        "0.1",
        "0.16",
        "1.6",
        "0.79",
        "1.01325",
        "273.15",
        "12.5",
        "1e-5",
        "1E5",
        "+7",
        ".5",
        "5.",
        "00000000000000000000000000000001.5",
        "18446744073709551615",
        "18446744073709551616",
        "18446744073709551617",
        "36893488147419103231", // 2^65 - 1: a tie between 2^65 - 2 and 2^65
        "36893488147419103233",
        "0.1000000000000000000000000000000000000000000000000000000000000000000000000000000000000000001",
        "3.141592653589793238462643383279502884197169399375105820974944592307816406286",
        "1e4932",
        "1.18973149535723176502e4932",
        "1.18973149535723176509e4932",
        "1e4933",
        "3.3621031431120935063e-4932",
        "3.3621031431120935062e-4932",
        "1e-4940",
        "1e-5000",
        "1e99999999999999999999",
        "-1e99999999999999999999",
        "1e-99999999999999999999",
    };
    for (const char* text : texts)
        checks.push_back({std::string("read.") + text, readText(text)});

    // Random texts of 1 to 25 digits, with exponents near the values typed and far out.
    for (int chunk = 0; chunk < 4; ++chunk) {
        SplitMix64 random(3000 + chunk);
        Digest digest;
        for (int i = 0; i < 5000; ++i) {
            std::string text;
            const int digits = int(random.between(1, 25));
            for (int d = 0; d < digits; ++d)
                text += char('0' + random.between(0, 9));
            if (random.next() & 1)
                text.insert(std::size_t(random.between(0, digits)), ".");
            const bool far = random.between(0, 9) == 0;
            text += "e" + std::to_string(far ? random.between(-4950, 4935) : random.between(-30, 30));
            digest.add(readText(text));
        }
        checks.push_back({"random.read." + std::to_string(chunk), digest.text()});
    }

    // Texts written: values held exactly as doubles and values that are not, with 0 to 2 decimals.
    for (const auto& [name, x] : edgeValues())
        for (int decimals = 0; decimals <= 2; ++decimals)
            if (core::abs(x) < 1e30 || !core::isFinite(x))
                checks.push_back({"fixed." + name + "." + std::to_string(decimals), fixedText(x, decimals)});
    for (int chunk = 0; chunk < 4; ++chunk) {
        SplitMix64 random(4000 + chunk);
        Digest digest;
        for (int i = 0; i < 5000; ++i) {
            const Extended x = randomExtended(random, int(random.between(-20, 45)));
            const Extended rounded = Extended(static_cast<double>(x));
            const int decimals = int(random.between(0, 2));
            digest.add(fixedText(x, decimals));
            digest.add(fixedText(rounded, decimals));
            // Halfway at the last decimal: n + 0.5 units, exact in binary.
            digest.add(fixedText(Extended(random.between(-100000, 100000)) + Extended(0.5), 0));
        }
        checks.push_back({"random.fixed." + std::to_string(chunk), digest.text()});
    }
}

double stored(Extended value) { return core::storeDouble(value); }

// "ok", or the error that Recompute raises (the results stored before it stay).
template <class Model>
std::string recomputed(Model& model)
{
    try {
        core::Recompute(model);
        return "ok";
    } catch (const core::Error& error) {
        return errorText(error);
    }
}

// Each result's bits and its shown text.
std::string resultsText(std::initializer_list<double> results, int decimals)
{
    std::string text;
    for (const double value : results)
        text += " " + bitsText(value) + " " + fixedText(value, decimals);
    return text;
}

void addPassive(Checks& checks)
{
    const double pressures[] = {0.7, 0.8, 0.9, 1.0, 1.013};
    for (int chunk = 0; chunk < 10; ++chunk) {
        SplitMix64 random(5000 + chunk);
        Digest digest;
        for (int i = 0; i < 10000; ++i) {
            core::PassiveScrModel m;
            // As the sliders and lists set them: metres, K, 1/r, tenths of l/min, the lists' texts.
            m.tmin = double(random.between(0, 200));
            m.tmax = double(random.between(0, 200));
            m.kquot = double(random.between(0, 60));
            m.dumpratio = stored(Extended(1) / Extended(random.between(1, 20)));
            m.vo2min = stored(Extended(random.between(0, 60)) / 10);
            m.vo2max = stored(Extended(random.between(0, 60)) / 10);
            m.pamb = pressures[random.between(0, 4)];
            m.fo2dosi = stored(Extended(random.between(0, 1000)) / 10 * core::decimalConstant(1, 2));
            std::string line = recomputed(m);
            line +=
                resultsText({m.pmin, m.pmax, m.fio2min, m.fio2max, m.pio2min, m.pio2max, m.doseffmin, m.doseffmax}, 2);
            line += " " + std::to_string(int(core::po2Verdict(m.pio2min)))
                    + std::to_string(int(core::po2Verdict(m.pio2max)));
            if (const auto gas = core::inspiredGasAt(m, m.pmax * 0.75))
                line += " " + bitsText(gas->fio2) + " " + bitsText(gas->pio2);
            for (const double p : core::pio2TurningPressures(m))
                line += " " + bitsText(p);
            digest.add(line);
        }
        checks.push_back({"passive." + std::to_string(chunk), digest.text()});
    }
}

void addActive(Checks& checks)
{
    for (int chunk = 0; chunk < 10; ++chunk) {
        SplitMix64 random(6000 + chunk);
        Digest digest;
        for (int i = 0; i < 10000; ++i) {
            core::ActiveScrModel m;
            m.tmin = double(random.between(0, 200));
            m.tmax = double(random.between(0, 200));
            m.vo2min = stored(Extended(random.between(0, 60)) / 10);
            m.vo2max = stored(Extended(random.between(0, 60)) / 10);
            m.po2min = stored(Extended(random.between(0, 30)) / 10);
            m.po2max = stored(Extended(random.between(0, 30)) / 10);
            std::string line = recomputed(m);
            line += resultsText({m.pmin, m.pmax, m.dosierung, m.fo2dosi, m.ppn2min, m.ppn2max, m.eadmin, m.eadmax}, 1);
            line += " " + fixedText(Extended(m.fo2dosi) * 100, 1);
            line += core::flowExceeds(m.dosierung, m.vo2max) ? " exceeds" : " short";
            if (const auto po2 = core::inspiredPo2At(m, m.pmax, m.vo2min))
                line += " " + bitsText(*po2);
            if (const auto p = core::pressureForPo2(m, m.vo2max, 1.6))
                line += " " + bitsText(*p);
            digest.add(line);
        }
        checks.push_back({"active." + std::to_string(chunk), digest.text()});
    }
}

template <class T>
std::string figureText(const core::Figure<T>& figure, const std::function<std::string(const T&)>& text)
{
    return figure.available() ? text(figure.value()) : "U" + std::to_string(int(figure.reason()));
}

void addSupply(Checks& checks)
{
    // The real gas over its whole range, and the dosage-gas section's figures from it.
    for (int chunk = 0; chunk < 4; ++chunk) {
        SplitMix64 random(7000 + chunk);
        Digest z, supply;
        for (int i = 0; i < 500; ++i) {
            const Extended pressure = Extended(random.between(0, 3000)) / 10;
            const Extended celsius = Extended(random.between(-50, 450)) / 10;
            const Extended fraction = Extended(random.between(0, 100)) / 100;
            const auto factor = core::compressibility(pressure, celsius + core::kKelvinAtZeroCelsius, fraction);
            z.add(factor ? bitsText(*factor) : "none");

            core::DosageCylinder cylinder;
            cylinder.volume = double(random.between(0, 20));
            cylinder.fillPressure = double(random.between(0, 300));
            cylinder.reservePressure = double(random.between(0, 60));
            cylinder.celsius = double(random.between(-5, 45));
            const core::Dosage dosage{stored(Extended(random.between(-10, 150)) / 10),
                                      stored(Extended(random.between(0, 100)) / 100)};
            const double diveTime = double(random.between(0, 300));
            const auto usable = core::usableGas(cylinder, dosage.oxygenFraction);
            const std::function<std::string(const Extended&)> whole = [](const Extended& v) {
                return fixedText(core::wholeDown(v), 0) + "/" + fixedText(core::wholeUp(v), 0) + "/" + bitsText(v);
            };
            std::string line = figureText<core::UsableGas>(
                usable, [&](const core::UsableGas& u) { return whole(u.real) + " " + whole(u.ideal); });
            line += " " + figureText(core::gasMinutes(usable, dosage), whole);
            const auto needed = core::gasNeeded(dosage, diveTime);
            line += " " + figureText(needed, whole);
            line += core::exceedsUsableGas(needed, usable) ? " short" : " enough";
            const std::optional<double> po2 = double(random.between(0, 200)) / 100;
            const auto cns = core::cnsPercent(po2, diveTime);
            line += " " + figureText(cns, whole);
            if (cns.available())
                line += core::isCnsRed(cns.value()) ? " red" : " black";
            line += " " + figureText(core::oxygenToleranceUnits(po2, diveTime), whole);
            supply.add(line);
        }
        checks.push_back({"realgas." + std::to_string(chunk), z.text()});
        checks.push_back({"supply." + std::to_string(chunk), supply.text()});
    }
}

// A dive's stops as text, e.g. "9/1,6/5,3/21".
std::string stopsText(const std::vector<core::DiveStop>& stops)
{
    std::string text;
    for (const core::DiveStop& stop : stops)
        text += (text.empty() ? "" : ",") + bitsText(stop.depth) + "/" + std::to_string(stop.minutes);
    return text.empty() ? "none" : text;
}

void addPhases(Digest& digest, const std::vector<core::DivePhase>& phases)
{
    for (const core::DivePhase& p : phases)
        digest.add(std::to_string(int(p.kind)) + " " + std::to_string(p.segment) + " " + bitsText(p.depthFrom) + " "
                   + bitsText(p.depthTo) + " " + bitsText(p.minutes) + " " + bitsText(p.runtimeEnd) + " "
                   + bitsText(p.loopO2Lowest) + " " + bitsText(p.loopO2Highest) + " " + bitsText(p.po2Lowest) + " "
                   + bitsText(p.po2Highest) + " " + bitsText(p.ceiling) + (p.hypoxic ? " hypoxic" : ""));
}

// Everything a dive plan computes: stops and bailout in words, the rest folded into a digest.
void addDivePlan(Checks& checks, const std::string& name, const core::DivePlan& plan)
{
    const auto outcome = core::computeDive(plan);
    if (const auto* refused = std::get_if<core::DiveRefusal>(&outcome)) {
        checks.push_back({"dive." + name, "refused " + std::to_string(int(refused->kind)) + " "
                                              + std::to_string(refused->segment) + " " + bitsText(refused->depth)
                                              + (refused->bailout ? " bailout" : "")});
        return;
    }
    const core::DiveResult& r = std::get<core::DiveResult>(outcome);
    checks.push_back({"dive." + name + ".stops", stopsText(r.stops)});
    checks.push_back({"dive." + name + ".bailout", std::to_string(r.bailout.fromSegment) + " "
                                                       + stopsText(r.bailout.stops) + " "
                                                       + bitsText(r.bailout.gasNeeded)});
    Digest digest;
    addPhases(digest, r.phases);
    addPhases(digest, r.bailout.phases);
    std::string figures = bitsText(r.runtime) + " " + bitsText(r.decoMinutes) + " " + bitsText(r.timeToSurface);
    for (const std::optional<int>& minutes : r.noStopMinutes)
        figures += minutes ? " " + std::to_string(*minutes) : " none";
    const std::function<std::string(const Extended&)> bits = [](const Extended& v) { return bitsText(v); };
    figures += " " + figureText(r.cns, bits) + " " + bitsText(r.otu) + " " + bitsText(r.dosageGasUsed) + " "
               + figureText(r.dosageGasLeft, bits) + " " + figureText(r.bailout.gasLeft, bits);
    figures += " " + bitsText(r.lowestPo2.po2) + "@" + bitsText(r.lowestPo2.depth) + "/" + bitsText(r.lowestPo2.runtime)
               + " " + bitsText(r.highestPo2.po2) + "@" + bitsText(r.highestPo2.depth) + "/"
               + bitsText(r.highestPo2.runtime);
    figures += " " + bitsText(r.bailout.minutes) + " " + bitsText(r.bailout.runtimeEnd) + " "
               + bitsText(r.bailout.po2AtDepth) + " " + bitsText(r.bailout.po2AtSurface);
    for (const core::DiveWarning& w : r.warnings)
        figures += " w" + std::to_string(int(w.kind)) + ":" + std::to_string(w.phase) + ":" + bitsText(w.depth) + ":"
                   + bitsText(w.depthTo) + ":" + bitsText(w.po2) + ":" + bitsText(w.value) + ":" + bitsText(w.limit);
    digest.add(figures);
    checks.push_back({"dive." + name + ".figures", digest.text()});
}

void addDive(Checks& checks)
{
    const core::DosageCylinder cylinder{4, 200, 50, 20};
    const auto plan = [&](const core::DiveRig& rig, std::vector<core::DiveSegment> segments, double bailoutO2) {
        core::DivePlan p;
        p.rig = rig;
        p.segments = std::move(segments);
        p.dosageCylinder = cylinder;
        p.bailout = {bailoutO2, 11, 200, 50, 20};
        return p;
    };
    const core::DiveRig passive40{core::DiveRigKind::Passive, 0.4, 25, 0.1, 1.0, 0};
    const core::DiveRig passive28{core::DiveRigKind::Passive, 0.28, 25, 0.1, 1.0, 0};
    const core::DiveRig active50{core::DiveRigKind::Active, 0.5, 0, 0, 0, 6.55};
    addDivePlan(checks, "passive_two_levels", plan(passive40, {{30, 40, 0.5, 1.5}, {20, 20, 0.5, 1.5}}, 0.32));
    addDivePlan(
        checks, "passive_five_segments",
        plan(passive40,
             {{36, 20, 0.5, 1.5}, {30, 10, 0.5, 1.5}, {24, 10, 0.5, 1.5}, {18, 10, 0.5, 1.5}, {12, 10, 0.5, 1.5}},
             0.32));
    addDivePlan(checks, "passive_hypoxic_near_surface", plan(passive28, {{20.5, 30, 0.5, 1.5}}, 0.28));
    addDivePlan(checks, "active_deco", plan(active50, {{22, 70, 0.5, 1.5}, {12, 20, 0.5, 1.5}}, 0.5));
    addDivePlan(checks, "active_above_table", plan(active50, {{35, 35, 0.5, 1.5}, {15, 15, 0.5, 1.0}}, 0.5));
    core::DivePlan lastStopSix = plan(passive40, {{33.3, 45, 0.6, 1.2}, {4.5, 0, 0.6, 1.2}}, 0.32);
    lastStopSix.lastStop = 6;
    lastStopSix.gfLow = 40;
    lastStopSix.gfHigh = 85;
    addDivePlan(checks, "passive_above_last_stop", lastStopSix);
    core::DivePlan stuck = plan(passive28, {{25, 40, 0.5, 1.5}}, 0.28);
    stuck.gfLow = stuck.gfHigh = 30;
    addDivePlan(checks, "passive_stop_does_not_clear", stuck);

    // Random plans: a few segments of random depths, times and bands on either rig.
    SplitMix64 random(9100);
    Digest digest;
    for (int i = 0; i < 24; ++i) {
        core::DivePlan p;
        if (random.between(0, 1) == 0)
            p.rig = {core::DiveRigKind::Passive,
                     double(random.between(28, 60)) / 100,
                     double(random.between(10, 40)),
                     1 / double(random.between(3, 12)),
                     double(random.between(80, 103)) / 100,
                     0};
        else
            p.rig = {core::DiveRigKind::Active,           double(random.between(30, 60)) / 100, 0, 0, 0,
                     double(random.between(40, 160)) / 10};
        const int segments = int(random.between(1, 5));
        for (int s = 0; s < segments; ++s) {
            const double low = double(random.between(3, 10)) / 10;
            p.segments.push_back({double(random.between(30, 450)) / 10, double(random.between(0, 60)), low,
                                  low + double(random.between(0, 15)) / 10});
        }
        p.gfLow = double(random.between(20, 60));
        p.gfHigh = p.gfLow + double(random.between(0, 40));
        p.lastStop = random.between(0, 1) ? 3 : 6;
        p.dosageCylinder = cylinder;
        p.bailout = {double(random.between(18, 50)) / 100, 11, 200, 50, 20};
        Checks one;
        addDivePlan(one, "random", p);
        for (const auto& [name, value] : one)
            digest.add(name + " " + value);
    }
    checks.push_back({"dive.random", digest.text()});
}

std::string shownText(const core::u8::ShownResult& shown, std::string_view separator)
{
    const std::string words = core::u8::concernWords(shown.concern, shown.text, separator);
    return shown.text + "|" + (shown.red ? "red" : "black") + "|" + std::to_string(int(shown.concern)) + "|" + words;
}

std::string supplyResultText(const core::u8::SupplyResultView& v)
{
    return v.text + "|" + (v.number ? "n" : "w") + (v.red ? "r" : "b") + "|" + v.description;
}

// What each result shows in words (text, red, concern, the concern's words, the section's view and its
// warnings) over random states of both calculators, with both separators and in both languages.
void addShown(Checks& checks)
{
    const double pressures[] = {0.7, 0.8, 0.9, 1.0, 1.013};
    const core::Language languages[] = {core::Language::German, core::Language::English};
    for (const core::Language language : languages) {
        core::setLanguage(language);
        const std::string suffix = language == core::Language::German ? "de" : "en";
        SplitMix64 random(9000 + int(language));
        Digest passive, active, supply;
        for (int i = 0; i < 2000; ++i) {
            const std::string_view separator = i % 2 ? "," : ".";
            core::PassiveScrModel p;
            p.tmin = double(random.between(0, 200));
            p.tmax = double(random.between(0, 200));
            p.kquot = double(random.between(0, 60));
            p.dumpratio = stored(Extended(1) / Extended(random.between(1, 20)));
            p.vo2min = stored(Extended(random.between(0, 60)) / 10);
            p.vo2max = stored(Extended(random.between(0, 60)) / 10);
            p.pamb = pressures[random.between(0, 4)];
            p.fo2dosi = stored(Extended(random.between(0, 1000)) / 10 * core::decimalConstant(1, 2));
            std::string line = recomputed(p);
            const core::u8::PassiveResultsShown ps = core::u8::showResults(p, separator);
            for (int r = 0; r < core::u8::kPassiveResultCount; ++r)
                line += " " + shownText(ps.*core::u8::passiveResultField(r), separator);
            passive.add(line);

            core::ActiveScrModel a;
            a.tmin = double(random.between(0, 200));
            a.tmax = double(random.between(-20, 200));
            a.vo2min = stored(Extended(random.between(0, 60)) / 10);
            a.vo2max = stored(Extended(random.between(0, 60)) / 10);
            a.po2min = stored(Extended(random.between(0, 30)) / 10);
            a.po2max = stored(Extended(random.between(0, 30)) / 10);
            line = recomputed(a);
            const core::u8::ActiveResultsShown as = core::u8::showResults(a, separator);
            for (const core::u8::ShownResult* r :
                 {&as.dosageFlow, &as.dosageGasO2, &as.eadAtMinConsumption, &as.eadAtMaxConsumption,
                  &as.loopPo2AtMinDepth, &as.loopPo2AtMaxDepth})
                line += " " + shownText(*r, separator);
            active.add(line);

            core::DosageCylinder cylinder;
            cylinder.volume = double(random.between(0, 20));
            cylinder.fillPressure = double(random.between(0, 300));
            cylinder.reservePressure = double(random.between(0, 60));
            cylinder.celsius = double(random.between(-10, 50));
            const double diveTime = double(random.between(0, 300));
            const bool fromPassive = i % 3 != 0;
            const core::SupplySource source = fromPassive ? core::supplySource(p) : core::supplySource(a);
            core::u8::SupplyView view = core::u8::supplyView(core::usableGas(cylinder, source.dosage.oxygenFraction),
                                                             source, diveTime, separator);
            if (i % 7 == 0)
                core::u8::showListsWithoutNumber(
                    view, {std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::string("x")});
            if (i % 11 == 0)
                core::u8::showNotCurrent(view, core::u8::notCurrentWords("Gleitkommadivision durch Null"));
            line = supplyResultText(view.usable) + " " + supplyResultText(view.minutes) + " "
                   + supplyResultText(view.needed) + " " + supplyResultText(view.cns) + " " + supplyResultText(view.otu)
                   + " " + view.idealUsable;
            for (const std::string& warning : view.warnings)
                line += " " + warning;
            supply.add(line);
        }
        checks.push_back({"shown.passive." + suffix, passive.text()});
        checks.push_back({"shown.active." + suffix, active.text()});
        checks.push_back({"shown.supply." + suffix, supply.text()});
    }
    core::setLanguage(core::Language::German);
}

Checks allChecks(bool writing)
{
    Checks checks;
    addOperations(checks, writing);
    addFunctions(checks);
    addText(checks);
    addPassive(checks);
    addActive(checks);
    addSupply(checks);
    addDive(checks);
    addShown(checks);
    return checks;
}

int write()
{
    std::cout << "# x87 results for the portability check (portability/golden --write on x86-64); do not edit.\n";
    for (const auto& [name, value] : allChecks(true))
        std::cout << name << ' ' << value << '\n';
    return 0;
}

int check(const std::string& target, std::istream& golden)
{
    std::map<std::string, std::string> computed;
    for (auto& [name, value] : allChecks(false))
        computed.emplace(std::move(name), std::move(value));
    int passed = 0, failed = 0;
    std::string line;
    while (std::getline(golden, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty() || line[0] == '#')
            continue;
        const std::size_t blank = line.find(' ');
        const std::string name = line.substr(0, blank);
        const std::string expected = blank == std::string::npos ? std::string() : line.substr(blank + 1);
        const auto found = computed.find(name);
        if (found != computed.end() && found->second == expected) {
            ++passed;
            continue;
        }
        ++failed;
        if (failed <= 20)
            std::cout << "FAIL " << name << ": expected " << expected << ", got "
                      << (found == computed.end() ? std::string("(no such check)") : found->second) << '\n';
    }
    if (passed + failed == 0) {
        std::cout << "no golden lines read\n";
        return 1;
    }
    std::cout << target << " (" << core::extendedKind() << " extended): " << passed << " passed, " << failed
              << " failed\n";
    return failed == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "--write")
        return write();
    if (mode == "--check" && argc > 3) { // under node the file is read directly, standard input is not
        std::ifstream golden(argv[3]);
        return check(argv[2], golden);
    }
    if (mode == "--check")
        return check(argc > 2 ? argv[2] : "this machine", std::cin);
    std::cerr << "usage: golden --write > golden.txt | golden --check [TARGET [GOLDEN]] < golden.txt\n";
    return 2;
}
