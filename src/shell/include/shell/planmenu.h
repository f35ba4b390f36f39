#pragma once

#include "core/planfile.h"

#include <QKeySequence>
#include <QList>
#include <QMenuBar>

#include <functional>

class QAction;

namespace shell {

class PlanCommands;

// The menu bar of a calculator window: "Datei" (open and save a plan, print it or save it as
// PDF, end the program), "Tauchgang" (the dive plan of the calculator) and "Hilfe" (the manual,
// about the program). Every entry runs through
// the dispatch point. Entries carry object names for tests and scripts: OpenPlan, SavePlan,
// Print, SavePdf, Quit, PlanDive, Manual, About.
class PlanMenu : public QMenuBar {
    Q_OBJECT
public:
    PlanMenu(PlanCommands& commands, core::Calculator calculator, QWidget* window);

    // Gives a window without a menu bar (a chart, the manual) the keys of the menu's entries. The
    // file and print commands act on the calculator that calculator() names when a key is pressed.
    static void addShortcuts(PlanCommands& commands, const std::function<core::Calculator()>& calculator,
                             QWidget* window);

private:
    struct Entry {
        const char* name = nullptr; // none: a separator
        QString text;
        QKeySequence key;
        std::function<void()> command;
    };
    // The entries of "Datei" and of "Hilfe" for a window; a dialog they open belongs to window.
    static QList<QList<Entry>> entries(PlanCommands& commands, const std::function<core::Calculator()>& calculator,
                                       QWidget* window);
    static QAction* makeAction(const Entry& entry, QObject* parent);
};

} // namespace shell
