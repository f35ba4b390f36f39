/*
 * Builds the two menus of a calculator window and ties their entries to PlanCommands. A local
 * helper creates each action with its name, text, key and command; when triggered, the command
 * runs through forms::dispatch rather than directly.
 */
#include "plan/planmenu.h"

#include "forms/dispatch.h"
#include "plan/plancommands.h"

#include <QAction>
#include <QKeySequence>

#include <functional>

namespace plan {

// The entries keep a reference to the commands, which must outlive the menu bar. Calculator and
// window are captured by value, since these parameters are gone once the constructor returns.
PlanMenu::PlanMenu(PlanCommands& commands, core::Calculator calculator, QWidget* window) : QMenuBar(window)
{
    setObjectName(QStringLiteral("MenuBar"));
    // Fixed keys rather than the platform's standard ones: not every platform has one for Quit.
    const auto entry = [this](QMenu* menu, const char* name, const QString& text, const QKeySequence& key,
                              std::function<void()> command) {
        QAction* action = menu->addAction(text);
        action->setObjectName(QString::fromLatin1(name));
        action->setShortcut(key);
        // With the menu bar as context object, the connection ends when the bar is destroyed.
        connect(action, &QAction::triggered, this, [command = std::move(command)] { forms::dispatch(command); });
    };

    QMenu* file = addMenu(tr("&Datei"));
    file->setObjectName(QStringLiteral("FileMenu"));
    entry(file, "OpenPlan", tr("Plan &öffnen…"), QKeySequence(Qt::CTRL | Qt::Key_O),
          [&commands, window] { commands.openPlan(window); });
    entry(file, "SavePlan", tr("Plan &speichern…"), QKeySequence(Qt::CTRL | Qt::Key_S),
          [&commands, calculator] { commands.savePlan(calculator); });
    file->addSeparator();
    entry(file, "Print", tr("&Drucken…"), QKeySequence(Qt::CTRL | Qt::Key_P),
          [&commands, calculator] { commands.print(calculator); });
    // An empty key sequence leaves the entry without a shortcut, as for "About" below.
    entry(file, "SavePdf", tr("Als &PDF speichern…"), QKeySequence(),
          [&commands, calculator] { commands.savePdf(calculator); });
    file->addSeparator();
    entry(file, "Quit", tr("Mixolant &beenden"), QKeySequence(Qt::CTRL | Qt::Key_Q), [&commands] { commands.quit(); });

    QMenu* help = addMenu(tr("&Hilfe"));
    help->setObjectName(QStringLiteral("HelpMenu"));
    entry(help, "Manual", tr("&Anleitung"), QKeySequence(Qt::Key_F1), [&commands] { commands.showManual(); });
    entry(help, "About", tr("Ü&ber Mixolant"), QKeySequence(), [&commands, window] { commands.showAbout(window); });
}

} // namespace plan
