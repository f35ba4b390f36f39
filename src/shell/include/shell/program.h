#pragma once

#include "forms/application.h"

#include <QString>

#include <memory>

class ActiveWindow;
class PassiveWindow;

namespace shell {

class PlanCommands;

// The program's windows as it starts, made after QApplication and after the language is chosen:
// the application object (regional settings), the passive calculator first (the main window), the
// active one hidden, "Aktive SCR" bringing the active one to the front, and the menu bars of both.
class Program {
public:
    Program();
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    PassiveWindow& passive() const { return *m_passive; }
    ActiveWindow& active() const { return *m_active; }
    PlanCommands& commands() const { return *m_commands; }

    // Opens a plan file once the main window is shown and has run its activation, so that start-up
    // stays as it is; what goes wrong is shown in an error box.
    void openAtStart(const QString& planFile);

    // Shows the main window and handles messages until it is closed; returns the exit code.
    int run() { return m_application.run(); }

private:
    forms::Application m_application;
    PassiveWindow* m_passive;
    ActiveWindow* m_active;
    std::unique_ptr<PlanCommands> m_commands; // made last, gone first: the menus call it
};

} // namespace shell
