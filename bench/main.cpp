// Runs the benchmarks, then prints each figure beside its floor as a markdown table and exits
// non-zero when a ratio misses its target. "--rss ours|floor" prints the resident memory of a
// freshly started window instead (run as a child process, one per figure).

#include "bench/floors.h"
#include "passive/passivewindow.h"

#include <QApplication>
#include <QFile>
#include <QProcess>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

class CollectingReporter : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> time; // per iteration, in the benchmark's own unit

    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            // With repetitions, the median stands for the figure; single runs stand for themselves.
            if (!run.aggregate_name.empty() && run.aggregate_name != "median")
                continue;
            time[run.run_name.str()] = run.GetAdjustedRealTime();
        }
    }
};

double residentMiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024;
    return 0;
}

double childResidentMiB(const char* self, const char* which)
{
    QProcess child;
    child.start(QString::fromLocal8Bit(self), {QStringLiteral("--rss"), QString::fromLatin1(which)});
    child.waitForFinished(60000);
    return child.readAllStandardOutput().trimmed().toDouble();
}

struct Row {
    const char* figure;
    const char* unit;
    double ours, floor, target;
};

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    if (argc == 3 && std::string(argv[1]) == "--rss") {
        if (std::string(argv[2]) == "ours") {
            PassiveWindow form;
            form.show();
            QApplication::processEvents();
            std::printf("%.2f\n", residentMiB());
        } else {
            BareMainWindow bare;
            QApplication::processEvents();
            std::printf("%.2f\n", residentMiB());
        }
        return 0;
    }

    // Medians of five runs each, unless the command line says otherwise: the machine is shared.
    std::vector<char*> args(argv, argv + argc);
    std::string repetitions = "--benchmark_repetitions=5", aggregates = "--benchmark_report_aggregates_only=true";
    if (std::none_of(args.begin(), args.end(),
                     [](const char* a) { return std::string(a).rfind("--benchmark_repetitions", 0) == 0; })) {
        args.push_back(repetitions.data());
        args.push_back(aggregates.data());
    }
    int count = int(args.size());
    benchmark::Initialize(&count, args.data());
    CollectingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    auto t = [&](const char* name) { return reporter.time[name]; };

    const Row rows[] = {
        {"`Recompute`, passive model", "ns", t("BM_PassiveRecompute"), t("BM_PassiveRecompute_floor"), 2},
        {"`Recompute`, active model", "ns", t("BM_ActiveRecompute"), t("BM_ActiveRecompute_floor"), 2},
        {"one slider step in the main window", "µs", t("BM_SliderStep"), t("BM_SliderStep_floor"), 1.5},
        {"one keystroke in a bound box", "µs", t("BM_BoundKeystroke"), t("BM_BoundKeystroke_floor"), 2},
        {"start-up to the main window shown and activated", "ms", t("BM_StartUp"), t("BM_StartUp_floor"), 1.3},
        {"resident memory after start-up", "MiB", childResidentMiB(argv[0], "ours"), childResidentMiB(argv[0], "floor"),
         1.2},
    };

    bool allMet = true;
    std::printf("\n| figure | ours | floor | ratio | target |\n|---|---|---|---|---|\n");
    for (const Row& row : rows) {
        if (row.ours <= 0 || row.floor <= 0) { // left out by --benchmark_filter
            std::printf("| %s | | | | not run |\n", row.figure);
            continue;
        }
        const double ratio = row.ours / row.floor;
        const bool met = ratio <= row.target;
        allMet = allMet && met;
        std::printf("| %s | %.3g %s | %.3g %s | %.2f | ≤ %.1f%s |\n", row.figure, row.ours, row.unit, row.floor,
                    row.unit, ratio, row.target, met ? "" : " **missed**");
    }
    std::printf("\nFor reference, the same formulas unguarded in plain double (not precise enough for the "
                "results): passive %.3g ns (ours %.2f x that), active %.3g ns (ours %.2f x that).\n",
                t("BM_PassiveRecompute_double"), t("BM_PassiveRecompute") / t("BM_PassiveRecompute_double"),
                t("BM_ActiveRecompute_double"), t("BM_ActiveRecompute") / t("BM_ActiveRecompute_double"));
    std::printf("For information, one usable-gas computation of the dosage-gas section (Z at two pressures; "
                "a window does it only when the cylinder or the gas changes): %.3g µs.\n",
                t("BM_UsableGas") / 1000);
    std::printf("For information, one step of the maximum depth in the main window, which the dosage-gas section "
                "recomputes and rewrites (K put back, nine labels): %.3g µs.\n",
                t("BM_MaxDepthStep"));
    return allMet ? 0 : 1;
}
