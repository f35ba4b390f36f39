#include "active/activewindow.h"
#include "forms/application.h"
#include "forms/dispatch.h"
#include "passive/passivewindow.h"
#include "plan/plancommands.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QIcon>
#include <QTimer>

int main(int argc, char* argv[])
{
    QApplication qtApplication(argc, argv);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/mixolant.png"))); // both windows show it

    QCommandLineParser arguments;
    arguments.addHelpOption();
    // The one positional argument: a plan to open at start (the desktop entry passes %f).
    arguments.addPositionalArgument(
        QStringLiteral("plan"),
        QCoreApplication::translate("main", "ein Plan (.mixolant), der beim Start geöffnet wird"),
        QStringLiteral("[plan.mixolant]"));
    arguments.process(qtApplication);

    forms::Application application;
    auto* passive = application.createForm<PassiveWindow>(); // the first window created is the main window
    auto* active = application.createForm<ActiveWindow>();   // created hidden
    passive->setOnOpenActive([active] { forms::Form::bringToFront(active); });
    plan::PlanCommands plans(*passive, *active); // the menu bars

    // Once the main window is shown and has run its activation, so that start-up stays as it is.
    if (const QStringList files = arguments.positionalArguments(); !files.isEmpty())
        QTimer::singleShot(0, &plans,
                           [&plans, file = files.first()] { forms::dispatch([&] { plans.openPlanFile(file); }); });
    return application.run();
}
