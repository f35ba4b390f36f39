// Runs the benchmarks, then prints each figure beside its floor as a markdown table and exits
// non-zero when a ratio misses its target. "--rss ours|floor" prints the resident memory of a
// freshly started window instead (run as a child process, one per figure). The whole-process
// start-up starts the program and the bare program (bare_program.cpp) as child processes;
// "--shown-widgets FILE" writes the main window's widgets as the bare program is given them.

#include "bench/barewidgets.h"
#include "bench/floors.h"
#include "forms/firstframe.h"
#include "passive/passivewindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QTemporaryFile>
#include <QUrl>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <utility>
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

// The main window's widgets as it shows them at its first frame, in Qt's terms (barewidgets.h),
// for the bare program: the client area, then each visible control in the order they are painted.
QByteArray shownWidgets()
{
    PassiveWindow form;
    form.show();
    QApplication::processEvents();
    const QWidget* client = form.findChild<QWidget*>(QStringLiteral("ClientArea"));
    QByteArray lines = toLine({BareWidget::Kind::Area, client->rect(), client->font(), {}, {}}) + '\n';
    const auto insideList = [client](const QWidget* widget) {
        for (const QWidget* w = widget->parentWidget(); w && w != client; w = w->parentWidget())
            if (qobject_cast<const QComboBox*>(w))
                return true;
        return false;
    };
    for (const QWidget* widget : client->findChildren<QWidget*>()) {
        if (!widget->isVisible() || insideList(widget))
            continue;
        BareWidget shown;
        shown.geometry = QRect(widget->mapTo(client, QPoint(0, 0)), widget->size());
        shown.font = widget->font();
        if (const auto* label = qobject_cast<const forms::Label*>(widget)) {
            shown.kind = BareWidget::Kind::Label;
            shown.numbers = {int(label->palette().color(QPalette::WindowText).rgb()), int(label->paintedColor().rgb())};
            shown.texts = {label->text()};
        } else if (const auto* button = qobject_cast<const QPushButton*>(widget)) {
            shown.kind = BareWidget::Kind::Button;
            shown.texts = {button->text()};
        } else if (const auto* slider = qobject_cast<const QSlider*>(widget)) {
            shown.kind = BareWidget::Kind::Slider;
            shown.numbers = {slider->minimum(), slider->maximum(), slider->value(), slider->tickInterval()};
        } else if (const auto* edit = qobject_cast<const QLineEdit*>(widget)) {
            shown.kind = BareWidget::Kind::Edit;
            shown.texts = {edit->text()};
        } else if (const auto* list = qobject_cast<const QComboBox*>(widget)) {
            shown.kind = BareWidget::Kind::List;
            shown.texts = {list->currentText()};
            for (int i = 0; i < list->count(); ++i)
                shown.texts << list->itemText(i);
        } else if (const auto* frame = qobject_cast<const QFrame*>(widget)) {
            shown.kind = BareWidget::Kind::Frame;
            shown.numbers = {frame->frameStyle()};
        } else {
            continue; // a plain container: its children are taken on their own
        }
        lines += toLine(shown) + '\n';
    }
    return lines;
}

// ms from starting `program` as a child process (offscreen, asked to end after its first frame,
// forms/firstframe.h) until it reports its main window's first frame; 0 when it never does.
double firstFrameMs(const char* program, const QStringList& arguments = {})
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QString::fromLatin1(forms::kFirstFrameExitVariable), QStringLiteral("1"));
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer clock;
    clock.start();
    child.start(QString::fromLocal8Bit(program), arguments);
    QByteArray output;
    while (!output.contains("first frame") && child.waitForReadyRead(30000))
        output += child.readAllStandardOutput();
    const double ms = clock.nsecsElapsed() / 1e6;
    child.waitForFinished(30000);
    return output.contains("first frame") ? ms : 0;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

// The whole-process start-up of the program and of the bare program showing the main window's
// widgets: the median of `runs` each, taken in turn so that both meet the same state of the machine.
std::pair<double, double> processStartUpMs(int runs)
{
    QTemporaryFile widgets;
    if (!widgets.open() || widgets.write(shownWidgets()) < 0 || !widgets.flush())
        return {0, 0};
    std::vector<double> ours, floor;
    for (int i = 0; i < runs; ++i) {
        ours.push_back(firstFrameMs(MIXOLANT_PROGRAM));
        floor.push_back(firstFrameMs(BARE_PROGRAM, {widgets.fileName()}));
    }
    const auto failed = [](const std::vector<double>& times) {
        return std::any_of(times.begin(), times.end(), [](double ms) { return ms <= 0; });
    };
    return {failed(ours) ? 0 : median(ours), failed(floor) ? 0 : median(floor)};
}

// Recompute of both models in the software extended type, from mixolant_bench_software (a program
// of its own: a program holds one kind of Extended): {passive ns, active ns}, zeros when it fails.
std::pair<double, double> softwareRecomputeNs()
{
    QProcess child;
    child.start(QStringLiteral(SOFTWARE_BENCH), {});
    child.waitForFinished(300000);
    double passive = 0, active = 0;
    for (const QByteArray& line : child.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> words = line.trimmed().split(' ');
        if (words.size() == 2 && words[0] == "passive")
            passive = words[1].toDouble();
        if (words.size() == 2 && words[0] == "active")
            active = words[1].toDouble();
    }
    return {passive, active};
}

struct Row {
    const char* figure;
    const char* unit;
    double ours, floor, target;
    bool alwaysRun = false; // not a benchmark that a filter leaves out: a missing figure is a failure
};

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    if (argc == 3 && std::string(argv[1]) == "--shown-widgets") { // what the bare program is given, to look at
        QFile file(QString::fromLocal8Bit(argv[2]));
        return file.open(QIODevice::WriteOnly) && file.write(shownWidgets()) >= 0 ? 0 : 1;
    }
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
    const auto [processOurs, processFloor] = processStartUpMs(9);

    const Row rows[] = {
        {"`Recompute`, passive model", "ns", t("BM_PassiveRecompute"), t("BM_PassiveRecompute_floor"), 2},
        {"`Recompute`, active model", "ns", t("BM_ActiveRecompute"), t("BM_ActiveRecompute_floor"), 2},
        {"a five-segment dive plan with decompression and the bailout from every segment end", "µs", t("BM_DivePlan"),
         t("BM_DivePlan_floor"), 3},
        {"one slider step in the main window", "µs", t("BM_SliderStep"), t("BM_SliderStep_floor"), 1.5},
        {"one keystroke in a bound box", "µs", t("BM_BoundKeystroke"), t("BM_BoundKeystroke_floor"), 2},
        {"one keystroke in a dive segment's time: the plan recomputed, its tables and chart written and repainted",
         "µs", t("BM_DiveCellKeystroke"), t("BM_DiveCellKeystroke_floor"), 10},
        {"start-up to the main window shown and activated", "ms", t("BM_StartUp"), t("BM_StartUp_floor"), 1.3},
        {"whole-process start-up, program start to the main window's first frame (median of 9)", "ms", processOurs,
         processFloor, 1.3, true},
        {"resident memory after start-up", "MiB", childResidentMiB(argv[0], "ours"), childResidentMiB(argv[0], "floor"),
         1.2},
    };

    bool allMet = true;
    std::printf("\n| figure | ours | floor | ratio | target |\n|---|---|---|---|---|\n");
    for (const Row& row : rows) {
        if (row.ours <= 0 || row.floor <= 0) { // left out by --benchmark_filter, or failed
            std::printf("| %s | | | | %s |\n", row.figure, row.alwaysRun ? "**failed**" : "not run");
            allMet = allMet && !row.alwaysRun;
            continue;
        }
        const double ratio = row.ours / row.floor;
        const bool met = ratio <= row.target;
        allMet = allMet && met;
        std::printf("| %s | %.3g %s | %.3g %s | %.2f | ≤ %.1f%s |\n", row.figure, row.ours, row.unit, row.floor,
                    row.unit, ratio, row.target, met ? "" : " **missed**");
    }
    // The dive window recomputes the plan on every slider step: it must stay well under a millisecond.
    if (t("BM_DivePlan") >= 1000) {
        std::printf("\nThe dive plan takes %.3g µs, not well under a millisecond: **missed**\n", t("BM_DivePlan"));
        allMet = false;
    }
    // The dive plan window follows every keystroke: it must stay under a frame at 60 Hz.
    if (t("BM_DiveCellKeystroke") >= 16667) {
        std::printf("\nA keystroke in the dive plan takes %.3g µs, not under a frame: **missed**\n",
                    t("BM_DiveCellKeystroke"));
        allMet = false;
    }
    std::printf("\nFor reference, the same formulas unguarded in plain double (not precise enough for the "
                "results): passive %.3g ns (ours %.2f x that), active %.3g ns (ours %.2f x that).\n",
                t("BM_PassiveRecompute_double"), t("BM_PassiveRecompute") / t("BM_PassiveRecompute_double"),
                t("BM_ActiveRecompute_double"), t("BM_ActiveRecompute") / t("BM_ActiveRecompute_double"));
    const auto [softwarePassive, softwareActive] = softwareRecomputeNs();
    std::printf("For information, `Recompute` in the software extended type (the arithmetic of machines whose "
                "long double is not x87, such as ARM64): passive %.3g ns (%.0f x x87), active %.3g ns (%.0f x x87).\n",
                softwarePassive, softwarePassive / t("BM_PassiveRecompute"), softwareActive,
                softwareActive / t("BM_ActiveRecompute"));
    std::printf("For information, one usable-gas computation of the dosage-gas section (Z at two pressures; "
                "a window does it only when the cylinder or the gas changes): %.3g µs.\n",
                t("BM_UsableGas") / 1000);
    std::printf("For information, one step of the maximum depth in the main window, which the dosage-gas section "
                "recomputes and rewrites (K put back, nine labels): %.3g µs.\n",
                t("BM_MaxDepthStep"));
    return allMet ? 0 : 1;
}
