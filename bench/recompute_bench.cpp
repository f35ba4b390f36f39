#include "active/activescrmodel.h"
#include "passive/passivescrmodel.h"

#include <benchmark/benchmark.h>

namespace {

PassiveScrModel passiveStart()
{
    PassiveScrModel m;
    ResetToStartValues(m);
    m.tmax = 30;
    m.pamb = 1;
    m.fo2dosi = 0.4;
    return m;
}

// The floor: the same formulas in plain double, without guards or extended precision.
void plainPassive(PassiveScrModel& m)
{
    const double r = m.dumpratio, k = m.kquot;
    m.pmin = m.tmin / 10 + m.pamb;
    m.pmax = m.tmax / 10 + m.pamb;
    m.fio2min = (((1 - r) + (k * m.pmin) * r) * m.fo2dosi - 1) * 100 / ((k * m.pmin) * r - r);
    m.fio2max = (((1 - r) + (k * m.pmax) * r) * m.fo2dosi - 1) * 100 / ((k * m.pmax) * r - r);
    m.pio2min = m.pmin / 100 * m.fio2min;
    m.pio2max = m.pmax / 100 * m.fio2max;
    m.doseffmin = ((1 - r) + (k * m.pmin) * r) * m.vo2min;
    m.doseffmax = ((1 - r) + (k * m.pmax) * r) * m.vo2max;
}

void plainActive(ActiveScrModel& m)
{
    m.pmin = m.tmin / 10 + 1;
    m.pmax = m.tmax / 10 + 1;
    const double d = m.po2min * m.pmax - m.po2max * m.pmin;
    m.dosierung = ((m.vo2max * m.po2min + m.vo2min * m.pmin - m.vo2max * m.pmin) * m.pmax - m.vo2min * m.po2max * m.pmin) / d;
    m.fo2dosi = (m.dosierung - m.vo2min) * m.po2max / m.dosierung / m.pmax + m.vo2min / m.dosierung;
    m.ppn2min = m.pmax - m.po2max;
    m.ppn2max = m.pmax * m.dosierung * (1 - m.fo2dosi) / (m.dosierung - m.vo2max);
    m.eadmin = (m.ppn2min / 0.79 - 1) * 10;
    m.eadmax = (m.ppn2max / 0.79 - 1) * 10;
}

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
void BM_PassiveRecompute_floor(benchmark::State& s) { run<PassiveScrModel, plainPassive>(s, passiveStart()); }
void BM_ActiveRecompute(benchmark::State& s) { run<ActiveScrModel, Recompute>(s, activeStart()); }
void BM_ActiveRecompute_floor(benchmark::State& s) { run<ActiveScrModel, plainActive>(s, activeStart()); }
BENCHMARK(BM_PassiveRecompute);
BENCHMARK(BM_PassiveRecompute_floor);
BENCHMARK(BM_ActiveRecompute);
BENCHMARK(BM_ActiveRecompute_floor);
