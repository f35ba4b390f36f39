#include "shell/program.h"

#include "active/activewindow.h"
#include "forms/dispatch.h"
#include "passive/passivewindow.h"
#include "shell/plancommands.h"

#include <QTimer>

namespace shell {

Program::Program()
    : m_passive(m_application.createForm<PassiveWindow>()), // the first window created is the main window
      m_active(m_application.createForm<ActiveWindow>())    // created hidden
{
    m_passive->setOnOpenActive([active = m_active] { forms::Form::bringToFront(active); });
    m_commands = std::make_unique<PlanCommands>(*m_passive, *m_active);
}

Program::~Program() = default;

void Program::openAtStart(const QString& planFile)
{
    PlanCommands* commands = m_commands.get();
    QTimer::singleShot(0, commands,
                       [commands, planFile] { forms::dispatch([&] { commands->openPlanFile(planFile); }); });
}

} // namespace shell
