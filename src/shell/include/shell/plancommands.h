#pragma once

#include "core/planfile.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

class ActiveWindow;
class PassiveWindow;
class QPrinter;
class QWidget;

namespace shell {

class CalculatorBinding;
class DivePlans;
class ManualViewer;
struct PlanSheet;

// The commands of the menu bars: plans opened and saved, the plan sheet printed or saved as PDF,
// the manual and the about box, and the end of the program. Each failure is a German error box
// that names the file and the problem; a plan that cannot be opened changes nothing on screen.
// Made once, after the main window; it gives each calculator window its menu bar, and every other
// window of the program (the charts, the manual) the menu's keys. The active calculator is made
// when it is first needed: `active` makes it (and has addActive() called for it) or returns it.
class PlanCommands : public QObject {
    Q_OBJECT
public:
    PlanCommands(PassiveWindow& passive, std::function<ActiveWindow&()> active);
    ~PlanCommands() override;

    // Binds the active calculator, just made, and gives it its menu bar.
    void addActive(ActiveWindow& active);

    // The active calculator's is made with it when first asked for.
    CalculatorBinding& binding(core::Calculator calculator);

    // What the menu entries do: each asks for a file (or a printer) first, as a modal dialog.
    void openPlan(QWidget* parent);
    void savePlan(core::Calculator calculator);
    void print(core::Calculator calculator);
    void savePdf(core::Calculator calculator);
    // The manual's keys act on the calculator it was last called from.
    void showManual(core::Calculator calledFrom);
    void showAbout(QWidget* parent);
    void quit();
    // The dive plan window of a calculator, beside it.
    void showDivePlan(core::Calculator calculator);
    DivePlans& divePlans() { return *m_divePlans; }

    // The same without the dialogs (the command line opens a plan this way). Opening a plan shows
    // the calculator it belongs to. Each returns whether it succeeded; if not, it showed why.
    bool openPlanFile(const QString& path);
    bool savePlanFile(core::Calculator calculator, const QString& path);
    bool savePdfFile(core::Calculator calculator, const QString& path);
    bool printTo(core::Calculator calculator, QPrinter& printer);

protected:
    // A calculator's chart window, polished before it is first shown, gets the menu's keys.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool printToFile(const PlanSheet& sheet, QPrinter& printer, const QString& path);
    // The file to open, or to save to: a name to save to ends in suffix (given another ending, the
    // suffix is added), and a file of that name is replaced only if the user says so.
    QString askForFile(QWidget* parent, bool save, const QString& title, const QString& filter, const QString& suffix,
                       const QString& suggestedName);
    // Asks whether the file at path may be replaced, if there is one, saying so when it holds the
    // other kind (a plan where a PDF is saved, or a PDF where a plan is).
    bool mayReplace(QWidget* parent, const QString& title, const QString& path, const QString& suffix);

    std::unique_ptr<CalculatorBinding> m_passive;
    std::function<ActiveWindow&()> m_makeActive;
    std::unique_ptr<CalculatorBinding> m_active; // none until the active calculator is made
    QPointer<ManualViewer> m_manual;
    core::Calculator m_manualCalledFrom = core::Calculator::Passive;
    // The file dialogs open in the folder of the plan last opened or saved (a plan, a PDF, a sheet
    // printed to a file), for this run only; in the working folder before any.
    void rememberFolderOf(const QString& path);
    QString m_folder;
    std::unique_ptr<DivePlans> m_divePlans;
};

} // namespace shell
