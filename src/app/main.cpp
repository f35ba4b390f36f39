#include "forms/firstframe.h"
#include "passive/passivewindow.h"
#include "shell/commandline.h"
#include "shell/computedplan.h"
#include "shell/language.h"
#include "shell/program.h"

#include <QApplication>
#include <QCoreApplication>
#include <QIcon>

#include <cstdio>
#include <optional>

namespace {

// What ends at the command line, before any window: a refused command line (1) and the help (0).
std::optional<int> endedByTheCommandLine(const shell::CommandLine& commandLine)
{
    if (commandLine.failed()) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(QCoreApplication::applicationName()),
                     qPrintable(commandLine.errorText()));
        return 1;
    }
    if (commandLine.helpAllRequested())
        commandLine.showHelpAllAndExit();
    if (commandLine.helpRequested()) {
        std::fputs(qPrintable(commandLine.helpText()), stdout);
        return 0;
    }
    return std::nullopt;
}

// mixolant --compute PLAN: no window and no display, so no GUI application either.
int compute(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    const shell::CommandLine commandLine(QCoreApplication::arguments());
    const shell::Translations translations(commandLine.language().value_or(shell::userLanguage()));
    if (const std::optional<int> status = endedByTheCommandLine(commandLine))
        return *status;
    return shell::printComputedPlan(*commandLine.planToCompute());
}

} // namespace

int main(int argc, char* argv[])
{
    if (shell::CommandLine::asksToCompute(argc, argv))
        return compute(argc, argv);

    QApplication qtApplication(argc, argv);
    // The language is chosen before any text is made: --lang, else the user's UI language.
    const shell::CommandLine commandLine(QApplication::arguments());
    const shell::Translations translations(commandLine.language().value_or(shell::userLanguage()));
    if (const std::optional<int> status = endedByTheCommandLine(commandLine))
        return *status;

    QApplication::setWindowIcon(QIcon(QStringLiteral(":/mixolant.png"))); // both windows show it

    shell::Program program;
    // The start-up benchmark asks the program to end after its first frame (forms/firstframe.h).
    if (qEnvironmentVariableIsSet(forms::kFirstFrameExitVariable))
        forms::exitAfterFirstFrame(program.passive());
    if (const QStringList files = commandLine.positionalArguments(); !files.isEmpty()) // one at most
        program.openAtStart(files.first());
    return program.run();
}
