#pragma once

#include "forms/application.h"

#include <QChar>
#include <QString>

#include <memory>
#include <optional>

class ActiveWindow;
class PassiveWindow;

namespace shell {

class PlanCommands;

// How the program's windows are made, where main() leaves the defaults: the tests set the decimal
// separator themselves, and the soak plays on windows without menu bars.
struct ProgramOptions {
    std::optional<QChar> decimalSeparator; // none: the regional settings' separator
    bool menuBars = true;                  // and the plan commands behind them
};

// The program's windows as it starts, made after QApplication and after the language is chosen:
// the application object (regional settings), the passive calculator first (the main window) with
// its menu bar, and "Aktive SCR" bringing the active one to the front. The active calculator, which
// the first frame does not show, is made hidden (with its menu bar) when it is first needed: by
// "Aktive SCR", a plan of it, or a caller of active().
class Program {
public:
    explicit Program(const ProgramOptions& options = {});
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    PassiveWindow& passive() const { return *m_passive; }
    ActiveWindow& active();
    // Only with the menu bars.
    PlanCommands& commands() const;

    // Opens a plan file once the main window is shown and has run its activation, so that start-up
    // stays as it is; what goes wrong is shown in an error box. Only with the menu bars.
    void openAtStart(const QString& planFile);

    // Shows the main window and handles messages until it is closed; returns the exit code.
    int run() { return m_application.run(); }

private:
    forms::Application m_application;
    PassiveWindow* m_passive;
    ActiveWindow* m_active = nullptr;         // until first needed
    std::unique_ptr<PlanCommands> m_commands; // made last, gone first: the menus call it; none without them
};

} // namespace shell
