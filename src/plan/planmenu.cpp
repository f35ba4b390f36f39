#include "plan/planmenu.h"

#include "forms/dispatch.h"
#include "plan/plancommands.h"

#include <QAction>
#include <QKeySequence>

#include <functional>

namespace plan {

PlanMenu::PlanMenu(PlanCommands& commands, core::Calculator calculator, QWidget* window) : QMenuBar(window)
{
    setObjectName(QStringLiteral("MenuBar"));
    // The platform's keys for the standard commands: Ctrl+O, Ctrl+S, Ctrl+P, Ctrl+Q and F1 here.
    const auto entry = [this](QMenu* menu, const char* name, const QString& text, QKeySequence::StandardKey key,
                              std::function<void()> command) {
        QAction* action = menu->addAction(text);
        action->setObjectName(QString::fromLatin1(name));
        action->setShortcuts(key);
        connect(action, &QAction::triggered, this, [command = std::move(command)] { forms::dispatch(command); });
    };

    QMenu* file = addMenu(tr("&Datei"));
    file->setObjectName(QStringLiteral("FileMenu"));
    entry(file, "OpenPlan", tr("Plan &öffnen…"), QKeySequence::Open,
          [&commands, window] { commands.openPlan(window); });
    entry(file, "SavePlan", tr("Plan &speichern…"), QKeySequence::Save,
          [&commands, calculator] { commands.savePlan(calculator); });
    file->addSeparator();
    entry(file, "Print", tr("&Drucken…"), QKeySequence::Print, [&commands, calculator] { commands.print(calculator); });
    entry(file, "SavePdf", tr("Als &PDF speichern…"), QKeySequence::UnknownKey,
          [&commands, calculator] { commands.savePdf(calculator); });
    file->addSeparator();
    entry(file, "Quit", tr("&Beenden"), QKeySequence::Quit, [&commands] { commands.quit(); });

    QMenu* help = addMenu(tr("&Hilfe"));
    help->setObjectName(QStringLiteral("HelpMenu"));
    entry(help, "Manual", tr("&Anleitung"), QKeySequence::HelpContents, [&commands] { commands.showManual(); });
    entry(help, "About", tr("Ü&ber Mixolant"), QKeySequence::UnknownKey,
          [&commands, window] { commands.showAbout(window); });
}

} // namespace plan
