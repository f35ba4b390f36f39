/*
 * Times one recomputation of the passive and the active model, each as core's Recompute and as
 * plain formulas in long double and in double, and apart from these one usable-gas computation. A
 * start function fills a model, and run computes on that same object in every iteration, so
 * results are overwritten in place while the inputs stay as set. The registered names are the keys
 * under which bench/main.cpp finds the times for its table.
 */
#include "core/activescrmodel.h"
#include "core/calculators.h"
#include "core/dosagesupply.h"
#include "core/passivescrmodel.h"

#include <benchmark/benchmark.h>

using core::ActiveScrModel;
using core::PassiveScrModel;
using core::Recompute;
using core::ResetToStartValues;

namespace {

PassiveScrModel passiveStart()
{
    PassiveScrModel m;
    // Must come first, or it could overwrite the dive set below: 30 / 10 + 1 gives pmax = 4.
    ResetToStartValues(m);
    m.tmax = 30;
    m.pamb = 1;
    m.fo2dosi = 0.4;
    return m;
}

// The floor: the same formulas without guards in plain long double (T = long double), the
// precision the results require. With T = double the same shows what extended precision itself
// costs, for reference.
template <class T>
void plainPassive(PassiveScrModel& m)
{
    const T r = m.dumpratio, k = m.kquot;
    m.pmin = T(m.tmin) / 10 + m.pamb;
    m.pmax = T(m.tmax) / 10 + m.pamb;
    // The divisor is r * (k * pmin - 1), so r must not be 0 nor k * pmin 1; nothing here checks
    // it.
    m.fio2min = (((1 - r) + (k * m.pmin) * r) * m.fo2dosi - 1) * 100 / ((k * m.pmin) * r - r);
    m.fio2max = (((1 - r) + (k * m.pmax) * r) * m.fo2dosi - 1) * 100 / ((k * m.pmax) * r - r);
    m.pio2min = T(m.pmin) / 100 * m.fio2min;
    m.pio2max = T(m.pmax) / 100 * m.fio2max;
    m.doseffmin = ((1 - r) + (k * m.pmin) * r) * m.vo2min;
    m.doseffmax = ((1 - r) + (k * m.pmax) * r) * m.vo2max;
}

template <class T>
void plainActive(ActiveScrModel& m)
{
    m.pmin = T(m.tmin) / 10 + 1;
    m.pmax = T(m.tmax) / 10 + 1;
    // Needs both pressures, and must not be 0. Depths 0 and 40 with pO2 0.2 and 1.6 give 0.2 * 5 -
    // 1.6 * 1 = -0.6; with VO2 0.3 and 2, dosierung is then -6.98 / -0.6, about 11.63.
    const T d = T(m.po2min) * m.pmax - T(m.po2max) * m.pmin;
    m.dosierung = ((T(m.vo2max) * m.po2min + T(m.vo2min) * m.pmin - T(m.vo2max) * m.pmin) * m.pmax
                   - T(m.vo2min) * m.po2max * m.pmin)
                  / d;
    m.fo2dosi = (T(m.dosierung) - m.vo2min) * m.po2max / m.dosierung / m.pmax + T(m.vo2min) / m.dosierung;
    m.ppn2min = T(m.pmax) - m.po2max;
    m.ppn2max = T(m.pmax) * m.dosierung * (1 - T(m.fo2dosi)) / (T(m.dosierung) - m.vo2max);
    m.eadmin = (T(m.ppn2min) / T(0.79L) - 1) * 10;
    m.eadmax = (T(m.ppn2max) / T(0.79L) - 1) * 10;
}

// Exposing the model's address and clobbering memory make the compiler reload the inputs and store
// the results each time; otherwise it could compute once and empty the loop.
template <class Model, void (*Compute)(Model&)>
void run(benchmark::State& state, Model model)
{
    for (auto _ : state) {
        benchmark::DoNotOptimize(&model);
        Compute(model);
        benchmark::ClobberMemory();
    }
}

ActiveScrModel activeStart()
{
    ActiveScrModel m;
    ResetToStartValues(m);
    return m;
}

} // namespace

void BM_PassiveRecompute(benchmark::State& s) { run<PassiveScrModel, Recompute>(s, passiveStart()); }
void BM_PassiveRecompute_floor(benchmark::State& s)
{
    run<PassiveScrModel, plainPassive<long double>>(s, passiveStart());
}
void BM_PassiveRecompute_double(benchmark::State& s) { run<PassiveScrModel, plainPassive<double>>(s, passiveStart()); }
void BM_ActiveRecompute(benchmark::State& s) { run<ActiveScrModel, Recompute>(s, activeStart()); }
void BM_ActiveRecompute_floor(benchmark::State& s) { run<ActiveScrModel, plainActive<long double>>(s, activeStart()); }
void BM_ActiveRecompute_double(benchmark::State& s) { run<ActiveScrModel, plainActive<double>>(s, activeStart()); }
BENCHMARK(BM_PassiveRecompute);
BENCHMARK(BM_PassiveRecompute_floor);
BENCHMARK(BM_PassiveRecompute_double);
BENCHMARK(BM_ActiveRecompute);
BENCHMARK(BM_ActiveRecompute_floor);
BENCHMARK(BM_ActiveRecompute_double);

// The dosage-gas section's expensive part, computed once per change of the cylinder or the gas: the
// usable gas of the start cylinder (4 l, 200 to 50 bar, 15 °C) of EAN40, two densities solved.
void BM_UsableGas(benchmark::State& state)
{
    core::DosageCylinder cylinder{4, 200, 50, 15};
    double oxygenFraction = 0.4;
    for (auto _ : state) {
        benchmark::DoNotOptimize(&cylinder);
        benchmark::DoNotOptimize(&oxygenFraction);
        benchmark::DoNotOptimize(core::usableGas(cylinder, oxygenFraction));
    }
}
// Reported in the default unit, nanoseconds; the summary divides by 1000 to print µs.
BENCHMARK(BM_UsableGas);
