#include "passive/passivescrmodel.h"

#include <benchmark/benchmark.h>

// One full recompute of the passive model from the start state.
static void BM_PassiveRecompute(benchmark::State& state)
{
    PassiveScrModel model;
    ResetToStartValues(model);
    model.tmax = 30;
    model.pamb = 1;
    model.fo2dosi = 0.4;
    for (auto _ : state) {
        benchmark::DoNotOptimize(model.tmin);
        Recompute(model);
        benchmark::DoNotOptimize(model.doseffmax);
    }
}
BENCHMARK(BM_PassiveRecompute);

BENCHMARK_MAIN();
