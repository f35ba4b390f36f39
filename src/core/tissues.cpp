/*
 * Tracks the nitrogen tension of 16 tissue compartments and derives the ceiling from it. An
 * integer table is turned once, on first use, into coefficients and rates that all calculations
 * share. tissueDecay converts a duration into one factor per compartment, which constant and
 * linear apply to the tensions; the ceiling functions only read them. Pressures are in bar and
 * times in minutes.
 */
#include "core/tissues.h"

#include "core/diveengine.h"

namespace core {

namespace {

struct Row {
    std::uint64_t halfTime; // tenths of a minute
    std::uint64_t a;        // 1e-4 bar
    std::uint64_t b;        // 1e-4
};

// Bühlmann, Völlm, Nussberger, Tauchmedizin (5th ed., 2002), ZH-L16C for nitrogen; compartment 1 is
// the 5-minute one ("1b").
// clang-format off
constexpr Row kRows[kCompartments] = {
    {50, 11696, 5578},   {80, 10000, 6514},   {125, 8618, 7222},   {185, 7562, 7825},
    {270, 6200, 8126},   {383, 5043, 8434},   {543, 4410, 8693},   {770, 4000, 8910},
    {1090, 3750, 9092},  {1460, 3500, 9222},  {1870, 3295, 9319},  {2390, 3065, 9403},
    {3050, 2835, 9477},  {3900, 2610, 9544},  {4980, 2480, 9602},  {6350, 2327, 9653},
};
// clang-format on

struct Derived {
    std::array<CompartmentCoefficients, kCompartments> extended;
    std::array<TissueCompartment, kCompartments> doubles;
    std::array<Extended, kCompartments> rate; // k = ln 2 / half-time, 1/min
};

const Derived& derived()
{
    static const Derived table = [] {
        Derived d{};
        const Extended ln2 = log(Extended(2));
        for (std::size_t i = 0; i < kCompartments; ++i) {
            // The second argument is the number of decimals: 125 becomes 12.5 min, 11696 becomes
            // 1.1696 bar.
            const CompartmentCoefficients c{decimalConstant(kRows[i].halfTime, 1), decimalConstant(kRows[i].a, 4),
                                            decimalConstant(kRows[i].b, 4)};
            d.extended[i] = c;
            d.doubles[i] = {static_cast<double>(c.halfTime), static_cast<double>(c.a), static_cast<double>(c.b)};
            d.rate[i] = ln2 / c.halfTime;
        }
        return d;
    }();
    return table;
}

} // namespace

const std::array<CompartmentCoefficients, kCompartments>& zhl16cNitrogenExtended() { return derived().extended; }

const std::array<TissueCompartment, 16>& zhl16cNitrogen() { return derived().doubles; }

// The share of the difference to the inspired pressure that is left after the time: for the
// 5-minute compartment 0.5 after 5 minutes and 0.25 after 10.
TissueDecay tissueDecay(Extended minutes)
{
    TissueDecay decay;
    for (std::size_t i = 0; i < kCompartments; ++i)
        decay[i] = exp(-(derived().rate[i] * minutes));
    return decay;
}

// Counts everything in the gas that is not oxygen as nitrogen, after taking off the water vapour.
Extended inspiredNitrogen(double pressure, Extended o2Fraction)
{
    return (Extended(pressure) - kWaterVapourPressure) * (1 - o2Fraction);
}

Tissues::Tissues(Extended tension) { m_tension.fill(tension); }

Tissues Tissues::surface(double surfacePressure)
{
    return Tissues((Extended(surfacePressure) - kWaterVapourPressure) * kAirNitrogenFraction);
}

void Tissues::constant(Extended inspired, const TissueDecay& decay)
{
    for (std::size_t i = 0; i < kCompartments; ++i)
        m_tension[i] = inspired + (m_tension[i] - inspired) * decay[i];
}

// The Schreiner equation for an inspired pressure that changes evenly. minutes must be above zero,
// as the rate divides by it, and decay must come from tissueDecay for the same minutes.
void Tissues::linear(Extended from, Extended to, Extended minutes, const TissueDecay& decay)
{
    const Extended rate = (to - from) / minutes;
    for (std::size_t i = 0; i < kCompartments; ++i) {
        const Extended perK = rate / derived().rate[i]; // R / k, bar
        m_tension[i] = from + rate * minutes - perK - (from - m_tension[i] - perK) * decay[i];
    }
}

Extended Tissues::toleratedPressure(Extended g) const
{
    const auto& table = derived().extended;
    Extended highest = 0;
    for (std::size_t i = 0; i < kCompartments; ++i) {
        // With g = 1 this is (p - a) * b, the full limit; with g = 0 it is the tension itself, so
        // a smaller g is stricter.
        const Extended tolerated = (m_tension[i] - g * table[i].a) / (g / table[i].b - g + 1);
        if (i == 0 || tolerated > highest)
            highest = tolerated;
    }
    return highest;
}

std::optional<Extended> Tissues::minutesUntilCeilingLeavesSurface(Extended inspired, Extended g,
                                                                  double surfacePressure) const
{
    // A compartment keeps the ceiling at the surface while p <= p_s (g / b - g + 1) + g a.
    const auto& table = derived().extended;
    std::optional<Extended> earliest;
    for (std::size_t i = 0; i < kCompartments; ++i) {
        const Extended limit = Extended(surfacePressure) * (g / table[i].b - g + 1) + g * table[i].a;
        // A tension below its limit approaches the inspired pressure without passing it, so it
        // cannot cross a limit that is not below that pressure. The skip also keeps the
        // logarithm's divisor from being zero.
        if (!(inspired > limit))
            continue;
        Extended minutes = 0;
        // Solves the equation of constant for the time. Tension 1, inspired 3 and limit 2 give
        // ln(-2 / -1) = ln 2, one half-time. A tension already at the limit gives 0.
        if (m_tension[i] < limit)
            minutes = log((m_tension[i] - inspired) / (limit - inspired)) / derived().rate[i];
        if (!earliest || minutes < *earliest)
            earliest = minutes;
    }
    return earliest;
}

Extended Tissues::ceiling(Extended g, double surfacePressure) const
{
    // Ten metres per bar: 1.6 bar tolerated with 1.0 bar at the surface gives 6 m. A negative
    // depth means no ceiling and becomes 0.
    const Extended depth = (toleratedPressure(g) - surfacePressure) * 10;
    return depth > 0 ? depth : Extended(0);
}

} // namespace core
