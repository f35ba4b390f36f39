// Recompute of both models computed in the software extended type (the arithmetic of every machine
// whose long double is not x87), for the benchmark table's information row. Prints
// "passive <ns>" and "active <ns>", the median time of one Recompute each.

#include "core/activescrmodel.h"
#include "core/passivescrmodel.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

namespace {

// The start values of the windows (the passive one at 30 m, 40 % O2).
core::PassiveScrModel passiveStart()
{
    core::PassiveScrModel m;
    m.tmin = 0;
    m.tmax = 30;
    m.kquot = 25;
    m.dumpratio = 0.1;
    m.vo2min = 0.3;
    m.vo2max = 2;
    m.pamb = 1;
    m.fo2dosi = 0.4;
    return m;
}

core::ActiveScrModel activeStart()
{
    core::ActiveScrModel m;
    m.tmin = 0;
    m.tmax = 40;
    m.vo2min = 0.3;
    m.vo2max = 2;
    m.po2min = 0.2;
    m.po2max = 1.6;
    return m;
}

template <class Model>
void run(benchmark::State& state, Model start)
{
    Model model = start;
    for (auto _ : state) {
        core::Recompute(model);
        benchmark::DoNotOptimize(model);
    }
}

void BM_PassiveRecompute_software(benchmark::State& s) { run(s, passiveStart()); }
void BM_ActiveRecompute_software(benchmark::State& s) { run(s, activeStart()); }
BENCHMARK(BM_PassiveRecompute_software)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_ActiveRecompute_software)->Repetitions(5)->ReportAggregatesOnly(true);

class MedianReporter : public benchmark::BenchmarkReporter {
public:
    std::map<std::string, double> median;
    bool ReportContext(const Context&) override { return true; }
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs)
            if (run.aggregate_name == "median")
                median[run.run_name.function_name] = run.GetAdjustedRealTime();
    }
};

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("passive %.3f\nactive %.3f\n", reporter.median["BM_PassiveRecompute_software"],
                reporter.median["BM_ActiveRecompute_software"]);
    return 0;
}
