/*
 * Creates the passive window at once and the active one on first use, and links both to the shared
 * plan commands, which exist only with menu bars.
 */
#include "shell/program.h"

#include "active/activewindow.h"
#include "core/numbertext.h"
#include "forms/dispatch.h"
#include "passive/passivewindow.h"
#include "shell/plancommands.h"

#include <QTimer>

namespace shell {

Program::Program(const ProgramOptions& options)
    : m_application(options.decimalSeparator.value_or(core::systemDecimalSeparator())),
      m_passive(m_application.createForm<PassiveWindow>()) // the first window created is the main window
{
    m_passive->setOnOpenActive([this] { forms::Form::bringToFront(&active()); });
    if (options.menuBars)
        m_commands = std::make_unique<PlanCommands>(*m_passive, [this]() -> ActiveWindow& { return active(); });
}

ActiveWindow& Program::active()
{
    // m_active is set before addActive runs, so a call back into active() from there finds the
    // window and creates no second one.
    if (!m_active) {
        m_active = m_application.createForm<ActiveWindow>(); // created hidden
        if (m_commands)
            m_commands->addActive(*m_active);
    }
    return *m_active;
}

Program::~Program() = default;

PlanCommands& Program::commands() const
{
    Q_ASSERT(m_commands);
    return *m_commands;
}

// Needs options.menuBars. The file opens once the event loop runs; with commands as context, the
// call is dropped if they are destroyed first.
void Program::openAtStart(const QString& planFile)
{
    PlanCommands* commands = &this->commands();
    QTimer::singleShot(0, commands,
                       [commands, planFile] { forms::dispatch([&] { commands->openPlanFile(planFile); }); });
}

} // namespace shell
