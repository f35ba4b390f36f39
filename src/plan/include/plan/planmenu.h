#pragma once

#include "core/planfile.h"

#include <QMenuBar>

namespace plan {

class PlanCommands;

// The menu bar of a calculator window: "Datei" (open and save a plan, print it or save it as
// PDF, end the program) and "Hilfe" (the manual, about the program). Every entry runs through
// the dispatch point. Entries carry object names for tests and scripts: OpenPlan, SavePlan,
// Print, SavePdf, Quit, Manual, About.
class PlanMenu : public QMenuBar {
    Q_OBJECT
public:
    PlanMenu(PlanCommands& commands, core::Calculator calculator, QWidget* window);
};

} // namespace plan
