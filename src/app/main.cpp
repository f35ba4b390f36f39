#include "forms/firstframe.h"
#include "passive/passivewindow.h"
#include "shell/commandline.h"
#include "shell/language.h"
#include "shell/program.h"

#include <QApplication>
#include <QIcon>

#include <cstdio>

int main(int argc, char* argv[])
{
    QApplication qtApplication(argc, argv);
    // The language is chosen before any text is made: --lang, else the user's UI language.
    const shell::CommandLine commandLine(QApplication::arguments());
    const shell::Translations translations(commandLine.language().value_or(shell::userLanguage()));
    if (commandLine.failed()) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(QApplication::applicationName()),
                     qPrintable(commandLine.errorText()));
        return 1;
    }
    if (commandLine.helpAllRequested())
        commandLine.showHelpAllAndExit();
    if (commandLine.helpRequested()) {
        std::fputs(qPrintable(commandLine.helpText()), stdout);
        return 0;
    }

    QApplication::setWindowIcon(QIcon(QStringLiteral(":/mixolant.png"))); // both windows show it

    shell::Program program;
    // The start-up benchmark asks the program to end after its first frame (forms/firstframe.h).
    if (qEnvironmentVariableIsSet(forms::kFirstFrameExitVariable))
        forms::exitAfterFirstFrame(program.passive());
    if (const QStringList files = commandLine.positionalArguments(); !files.isEmpty()) // one at most
        program.openAtStart(files.first());
    return program.run();
}
