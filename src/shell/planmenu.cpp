/*
 * Builds the menu bar and the keyboard shortcuts from one shared table of entries, so that both
 * run the same commands. The constructor turns each inner list into a menu, while addShortcuts
 * gives a window the keyed entries without a menu. Both go through makeAction, which ties an
 * entry's command to its action.
 */
#include "shell/planmenu.h"

#include "forms/dispatch.h"
#include "shell/plancommands.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>

namespace shell {

// The outer list is the order of the menus. Each command holds its own copy of the calculator
// function and calls it when triggered, not when the table is built; commands is held by reference
// and must outlive the actions.
QList<QList<PlanMenu::Entry>> PlanMenu::entries(PlanCommands& commands,
                                                const std::function<core::Calculator()>& calculator, QWidget* window)
{
    // Fixed keys rather than the platform's standard ones: not every platform has one for Quit.
    return {{{"OpenPlan", tr("Plan &öffnen…"), QKeySequence(Qt::CTRL | Qt::Key_O),
              [&commands, window] { commands.openPlan(window); }},
             {"SavePlan", tr("Plan &speichern…"), QKeySequence(Qt::CTRL | Qt::Key_S),
              [&commands, calculator] { commands.savePlan(calculator()); }},
             {}, // a separator
             {"Print", tr("&Drucken…"), QKeySequence(Qt::CTRL | Qt::Key_P),
              [&commands, calculator] { commands.print(calculator()); }},
             {"SavePdf", tr("Als &PDF speichern…"), QKeySequence(),
              [&commands, calculator] { commands.savePdf(calculator()); }},
             {},
             {"Quit", tr("Mixolant &beenden"), QKeySequence(Qt::CTRL | Qt::Key_Q), [&commands] { commands.quit(); }}},
            {{"PlanDive", tr("&Tauchgang planen…"), QKeySequence(Qt::CTRL | Qt::Key_T),
              [&commands, calculator] { commands.showDivePlan(calculator()); }}},
            {{"Manual", tr("&Anleitung"), QKeySequence(Qt::Key_F1),
              [&commands, calculator] { commands.showManual(calculator()); }},
             {"About", tr("Ü&ber Mixolant"), QKeySequence(), [&commands, window] { commands.showAbout(window); }}}};
}

QAction* PlanMenu::makeAction(const Entry& entry, QObject* parent)
{
    auto* action = new QAction(entry.text, parent);
    action->setObjectName(QString::fromLatin1(entry.name));
    action->setShortcut(entry.key);
    // The command is copied, since the table of entries is gone by the time the action fires. With
    // parent as context, the connection ends with it.
    connect(action, &QAction::triggered, parent, [command = entry.command] { forms::dispatch(command); });
    return action;
}

PlanMenu::PlanMenu(PlanCommands& commands, core::Calculator calculator, QWidget* window) : QMenuBar(window)
{
    setObjectName(QStringLiteral("MenuBar"));
    // The menu bar's calculator is fixed at construction, so the function returns the same value
    // each time.
    const QList<QList<Entry>> menus = entries(
        commands, [calculator] { return calculator; }, window);
    // Names and titles are matched to the menus by index: a fourth list in entries() needs a
    // fourth element in both arrays.
    const char* const names[] = {"FileMenu", "DiveMenu", "HelpMenu"};
    const QString titles[] = {tr("&Datei"), tr("T&auchgang"), tr("&Hilfe")};
    for (qsizetype m = 0; m < menus.size(); ++m) {
        QMenu* menu = addMenu(titles[m]);
        menu->setObjectName(QString::fromLatin1(names[m]));
        for (const Entry& entry : menus[m]) {
            if (entry.name)
                menu->addAction(makeAction(entry, menu));
            else
                menu->addSeparator();
        }
    }
}

void PlanMenu::addShortcuts(PlanCommands& commands, const std::function<core::Calculator()>& calculator,
                            QWidget* window)
{
    // Separators, SavePdf and About have no key and are skipped, which leaves six actions.
    for (const QList<Entry>& menu : entries(commands, calculator, window))
        for (const Entry& entry : menu)
            if (!entry.key.isEmpty()) {
                QAction* action = makeAction(entry, window);
                action->setObjectName(QString()); // the menu bar's entries keep their names to themselves
                // The window must hold the action for its key to work there. A second call for the
                // same window would make the keys ambiguous, and Qt then triggers neither action.
                window->addAction(action);
            }
}

} // namespace shell
