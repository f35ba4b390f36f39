/*
 * Recomputes the passive and active calculators in Real arithmetic and turns the results into
 * texts with a red flag. Inputs are doubles taken exactly through x; each named intermediate goes
 * back to double through store before the next formula reads it, so that rounding is part of the
 * result. Store and divide throw FloatingPointFault, and the compute functions turn it into an
 * outcome with no shown values and the fault's message.
 */
#include "reference_models.h"

#include <stdexcept>

namespace reference {

namespace {

struct FloatingPointFault : std::runtime_error {
    using std::runtime_error::runtime_error;
};

double store(const Real& value)
{
    if (boost::multiprecision::isnan(value))
        throw FloatingPointFault("invalid operation");
    const std::optional<double> stored = toDouble(value);
    if (!stored)
        throw FloatingPointFault("overflow");
    return *stored;
}

Real divide(const Real& n, const Real& d)
{
    if (d == 0)
        throw FloatingPointFault(n == 0 ? "invalid operation" : "division by zero");
    return n / d;
}

Real x(double value) { return exact(value); }

double pressure(double depth, double surface) { return store(x(depth) / 10 + x(surface)); }

// A red pO2 below 0.16 or above 1.6 bar; a negative one reads "Err".
Shown inspiredPo2Shown(double value, int decimals)
{
    if (value < 0)
        return {kErr, true};
    // The limits test the unrounded value: 1.604 at one decimal reads "1.6" and is still red.
    const bool beyond = x(value) < hypoxiaPo2() || x(value) > toxicPo2();
    return {fixedText(x(value), decimals), beyond};
}

Shown positiveShown(double value, int decimals)
{
    // Zero also reads "Err" here, and nothing from this function is red.
    if (value > 0)
        return {fixedText(x(value), decimals), false};
    return {kErr, false};
}

bool exceeds(double flow, double vo2) { return !(x(flow) - x(vo2) < minimumSurplus()); }

} // namespace

const Real& hypoxiaPo2()
{
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    static const Real value = literal("0.16");
    return value;
}
const Real& toxicPo2()
{
    static const Real value = literal("1.6");
    return value;
}
const Real& nitrogenInAir()
{
    static const Real value = literal("0.79");
    return value;
}
const Real& minimumSurplus()
{
    static const Real value = literal("0.00001");
    return value;
}
const Real& hundredth()
{
    static const Real value = literal("0.01");
    return value;
}

double positionInput(int position) { return position; }

// Dividing as Real keeps the fraction: position 15 gives 1.5, where int division would give 1.
std::optional<double> tenthsInput(int position) { return toDouble(Real(position) / 10); }

std::optional<double> reciprocalInput(int position)
{
    if (position == 0)
        return std::nullopt;
    return toDouble(Real(1) / Real(position));
}

std::optional<double> listInput(const std::string& decimal, bool percent)
{
    const Real number = literal(decimal.c_str());
    return toDouble(percent ? number * hundredth() : number);
}

PassiveOutcome computePassive(const PassiveInputs& in)
{
    try {
        const Real r = x(in.dumpratio), k = x(in.kquot), f = x(in.fo2dosi);
        // 100 (s f - 1) / (r (K p - 1)), s = 1 - r + r K p, grouped as the program groups it
        const auto inspiredO2 = [&](double p) {
            const Real kpr = (k * x(p)) * r;
            // With r = 0.5, K p = 4 and f = 0.5, kpr is 2 and the result 25 / 1.5, about 16.7
            // percent. The divisor is zero when r = 0 or K p = 1, and divide then throws.
            return store(divide((((1 - r) + kpr) * f - 1) * 100, kpr - r));
        };
        const auto dosage = [&](double p, double vo2) { return store(((1 - r) + (k * x(p)) * r) * x(vo2)); };

        const double pmin = pressure(in.tmin, in.pamb);
        const double pmax = pressure(in.tmax, in.pamb);
        // The first fault ends the run, so the order of these statements decides which error name
        // is reported.
        const double fio2min = inspiredO2(pmin);
        const double fio2max = inspiredO2(pmax);
        const double pio2min = store(x(pmin) / 100 * x(fio2min));
        const double pio2max = store(x(pmax) / 100 * x(fio2max));
        const double doseffmin = dosage(pmin, in.vo2min);
        const double doseffmax = dosage(pmax, in.vo2max);
        return {std::array<Shown, 6>{inspiredPo2Shown(pio2min, 2), inspiredPo2Shown(pio2max, 1),
                                     positiveShown(fio2min, 1), positiveShown(fio2max, 1), positiveShown(doseffmin, 1),
                                     positiveShown(doseffmax, 1)},
                {}};
    } catch (const FloatingPointFault& fault) {
        return {std::nullopt, fault.what()};
    }
}

ActiveOutcome computeActive(const ActiveInputs& in)
{
    try {
        const double pmin = pressure(in.tmin, 1.0);
        const double pmax = pressure(in.tmax, 1.0);
        const Real v1 = x(in.vo2min), v2 = x(in.vo2max), o1 = x(in.po2min), o2 = x(in.po2max);

        // The flow that gives po2min at tmin with vo2max and po2max at tmax with vo2min.
        double flow = -1.0;
        const Real d = o1 * x(pmax) - o2 * x(pmin);
        // Nearly equal products leave no usable solution; flow stays -1, which turns all four
        // results red.
        if (!(boost::multiprecision::abs(d) < minimumSurplus())) {
            // For pressures 1 and 4, vo2 0.5 and 2, po2 0.2 and 1.6: d = -0.8, n = -5.2, flow =
            // 6.5.
            const Real n = ((v2 * o1 + v1 * x(pmin)) - v2 * x(pmin)) * x(pmax) - (v1 * o2) * x(pmin);
            flow = store(n / d);
        }

        double gas = -1.0;
        // Guards both divisors below; a skipped step leaves gas at -1, outside the 0 to 1 that
        // realDosage accepts.
        if (flow != 0 && pmax != 0) {
            const Real q = x(flow);
            gas = store((q - v1) * o2 / q / x(pmax) + v1 / q);
        }

        const double ppn2min = store(x(pmax) - o2);
        // The test keeps the divisor flow - v2 from being zero or negative. Otherwise 0 is stored,
        // eadmax becomes -10, and its text is red.
        const double ppn2max =
            exceeds(flow, in.vo2max) ? store(((x(pmax) * x(flow)) * (1 - x(gas))) / (x(flow) - v2)) : 0.0;
        const double eadmin = store((x(ppn2min) / nitrogenInAir() - 1) * 10);
        const double eadmax = store((x(ppn2max) / nitrogenInAir() - 1) * 10);

        const bool flowAboveZero = flow > 0;
        const bool realDosage = flowAboveZero && gas >= 0 && gas <= 1;
        std::array<Shown, 4> shown{Shown{fixedText(x(flow), 1), !flowAboveZero},
                                   Shown{fixedText(x(gas) * 100, 1), !realDosage},
                                   Shown{fixedText(x(eadmin), 0), !realDosage},
                                   Shown{fixedText(x(eadmax), 0), !realDosage || !exceeds(flow, in.vo2max)}};
        return {shown, {}};
    } catch (const FloatingPointFault& fault) {
        return {std::nullopt, fault.what()};
    }
}

} // namespace reference
