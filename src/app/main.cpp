#include "active/activewindow.h"
#include "forms/application.h"
#include "forms/commandline.h"
#include "forms/dispatch.h"
#include "forms/language.h"
#include "passive/passivewindow.h"
#include "plan/plancommands.h"

#include <QApplication>
#include <QIcon>
#include <QTimer>

#include <cstdio>

int main(int argc, char* argv[])
{
    QApplication qtApplication(argc, argv);
    // The language is chosen before any text is made: --lang, else the user's UI language.
    const forms::CommandLine commandLine(QApplication::arguments());
    const forms::Translations translations(commandLine.language().value_or(forms::userLanguage()));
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

    forms::Application application;
    auto* passive = application.createForm<PassiveWindow>(); // the first window created is the main window
    auto* active = application.createForm<ActiveWindow>();   // created hidden
    passive->setOnOpenActive([active] { forms::Form::bringToFront(active); });
    plan::PlanCommands plans(*passive, *active); // the menu bars

    // Once the main window is shown and has run its activation, so that start-up stays as it is.
    if (const QStringList files = commandLine.positionalArguments(); !files.isEmpty()) // one at most
        QTimer::singleShot(0, &plans,
                           [&plans, file = files.first()] { forms::dispatch([&] { plans.openPlanFile(file); }); });
    return application.run();
}
