/*
 * Carries out the menu commands by moving plans and sheets between a calculator's binding, the
 * dialogs and the files. Saving and printing take a plan or a sheet from the binding, which may
 * hand back a problem text instead, and write it through saveFileAtomically() or to the printer.
 * Opening goes the other way: the file is read and test-computed before the calculator is given
 * its values. The functions that take a path or a printer do the work, and the ones with dialogs
 * call them after asking. The active binding exists only once m_makeActive has led to addActive().
 */
#include "shell/plancommands.h"

#include "active/activewindow.h"
#include "charts/chartwindow.h"
#include "dive/divewindow.h"
#include "forms/application.h"
#include "forms/dispatch.h"
#include "passive/passivewindow.h"
#include "shell/calculatorbinding.h"
#include "shell/diveplans.h"
#include "shell/divesheet.h"
#include "shell/manualviewer.h"
#include "shell/planfileio.h"
#include "shell/planmenu.h"
#include "shell/plansheet.h"

#include <QChildEvent>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>

namespace shell {

namespace {

// Set on a window that has been given the menu's keys.
constexpr char kHasPlanKeys[] = "mixolantPlanKeys";

QString shownPath(const QString& path) { return QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()); }

// The name with the file's own ending: given another ending (a plan typed as "x.pdf"), the name
// gets its own after it, so that no plan is written under a PDF's name or the other way round.
QString withSuffix(const QString& path, const QString& suffix)
{
    // Only the last ending counts, and its case does not: with "pdf", "x.PDF" stays as it is, "x"
    // becomes "x.pdf" and "x.txt" becomes "x.txt.pdf".
    if (QFileInfo(path).suffix().compare(suffix, Qt::CaseInsensitive) == 0)
        return path;
    return path + QLatin1Char('.') + suffix;
}

// What a file holds, whatever its name says.
enum class Content { Plan, Pdf, Other };

Content contentOf(const QString& path)
{
    if (!QFileInfo(path).isFile()) // a pipe would block the reading
        return Content::Other;
    QFile file(path);
    // The first five bytes settle it, so a PDF of any size is recognised; the size limit below
    // matters only for the plan test.
    if (file.open(QIODevice::ReadOnly) && file.read(5) == "%PDF-")
        return Content::Pdf;
    const auto bytes = readSmallFile(path, qsizetype(core::kMaxPlanBytes));
    const QByteArray* text = std::get_if<QByteArray>(&bytes);
    // A file that is too large or cannot be read yields a text instead of bytes, leaves the
    // pointer null and counts as Other.
    return text && std::holds_alternative<core::Plan>(readPlanBytes(*text)) ? Content::Plan : Content::Other;
}

} // namespace

PlanCommands::PlanCommands(PassiveWindow& passive, std::function<ActiveWindow&()> active)
    : m_passive(bindPassive(passive)), m_makeActive(std::move(active)), m_folder(QDir::currentPath())
{
    passive.setMenuBar(new PlanMenu(*this, core::Calculator::Passive, &passive));
    // Qt reports a polished child to its parent, so filtering this window's events is how
    // eventFilter() learns of chart windows made later.
    passive.installEventFilter(this);
    m_divePlans = std::make_unique<DivePlans>(passive, [this]() -> ActiveWindow& { return m_makeActive(); });
    m_divePlans->setOnMade([this](dive::DiveWindow& window, core::Calculator calculator) {
        PlanMenu::addShortcuts(
            *this, [calculator] { return calculator; }, &window);
        // It starts from the dive of the last plan opened, if there was one.
        const auto captured = binding(calculator).capture();
        // A capture that fails holds a text, not a plan; the new window then keeps the dive it was
        // made with.
        if (const auto* plan = std::get_if<core::Plan>(&captured); plan && plan->dive)
            window.setPlanDive(*plan->dive);
    });
}

void PlanCommands::showDivePlan(core::Calculator calculator)
{
    // On first use this makes the window and runs the callback set in the constructor, which
    // captures the plan to find its dive. It therefore comes before the sources below are pointed
    // at the new window.
    dive::DiveWindow& window = m_divePlans->window(calculator);
    // While it is open, the plan's dive is the one in the window.
    binding(calculator).setDiveSource([&window] { return window.planDive(); });
    // Both lambdas refer to the window object, not to this function's local name for it, so they
    // stay usable after the return for as long as the window lives.
    binding(calculator).setDiveSheetSource([&window] { return diveSheetOf(window); });
    m_divePlans->show(calculator);
}

void PlanCommands::addActive(ActiveWindow& active)
{
    // binding() hands out references to this object, so replacing it by a second call would leave
    // them dangling.
    Q_ASSERT(!m_active);
    m_active = bindActive(active);
    active.setMenuBar(new PlanMenu(*this, core::Calculator::Active, &active));
    active.installEventFilter(this);
}

bool PlanCommands::eventFilter(QObject* watched, QEvent* event)
{
    // The child of the event is the window just polished, and watched is the calculator it belongs
    // to. Children that are not chart windows give a null pointer from the cast and are ignored.
    if (event->type() == QEvent::ChildPolished) {
        auto* chart = qobject_cast<charts::ChartWindow*>(static_cast<QChildEvent*>(event)->child());
        // The property keeps a chart that is reported again from getting the keys twice: Qt treats
        // a key sequence with two owners as ambiguous and triggers neither.
        if (chart && !chart->property(kHasPlanKeys).toBool()) {
            // This class installs the filter on the two calculator windows only, so whatever is
            // not the passive one is the active one.
            const core::Calculator calculator =
                watched == &m_passive->window() ? core::Calculator::Passive : core::Calculator::Active;
            PlanMenu::addShortcuts(
                *this, [calculator] { return calculator; }, chart);
            chart->setProperty(kHasPlanKeys, true);
        }
    }
    return QObject::eventFilter(watched, event);
}

// Defined here because the types held by the unique_ptr members are only declared in the header,
// and deleting them needs their full definitions.
PlanCommands::~PlanCommands() = default;

CalculatorBinding& PlanCommands::binding(core::Calculator calculator)
{
    if (calculator == core::Calculator::Passive)
        return *m_passive;
    // The window returned is not used; what counts is that making it calls addActive(), which
    // fills m_active. The assertion below checks that this agreement was kept.
    if (!m_active)
        m_makeActive();
    Q_ASSERT(m_active);
    return *m_active;
}

QString PlanCommands::askForFile(QWidget* parent, bool save, const QString& title, const QString& filter,
                                 const QString& suffix, const QString& suggestedName)
{
    QFileDialog dialog(parent, title, m_folder, filter);
    dialog.setObjectName(QStringLiteral("PlanFileDialog"));
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // Opening takes the name as typed: an ending added to it would hide a plan that has none.
    if (save) {
        // The dialog adds this ending only to a name without one; a name with a different ending
        // is left to withSuffix() below.
        dialog.setDefaultSuffix(suffix);
        // The name may still get its ending: the question is asked below, about the file written.
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
        dialog.selectFile(suggestedName);
    }
    // Leaves with an empty text on cancel, which the callers take as "do nothing". Only a refused
    // replacement goes round again, so opening never repeats.
    for (;;) {
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return {};
        const QString path =
            save ? withSuffix(dialog.selectedFiles().constFirst(), suffix) : dialog.selectedFiles().constFirst();
        // The question concerns the completed name: for "x" typed as a PDF, it is "x.pdf" that is
        // looked for on disk.
        if (!save || mayReplace(parent, title, path, suffix))
            return path;
        dialog.selectFile(QFileInfo(path).fileName()); // "No": the dialog again, for another name
    }
}

bool PlanCommands::mayReplace(QWidget* parent, const QString& title, const QString& path, const QString& suffix)
{
    const QFileInfo info(path);
    if (!info.exists() || info.isDir()) // saving into a folder's name fails with its own message
        return true;
    // The suffix is the only sign of what is being saved; anything but the plan's suffix is
    // treated as a PDF.
    const bool savingPlan = suffix == QLatin1String(core::kPlanSuffix);
    // Judged by content, so a PDF that was renamed to look like a plan still gets the question
    // that says what it is.
    const Content content = contentOf(path);
    QString question = tr("„%1“ gibt es schon. Soll die Datei ersetzt werden?");
    if (savingPlan && content == Content::Pdf)
        question = tr("„%1“ ist ein PDF, kein Mixolant-Plan. Soll das PDF durch den Plan ersetzt werden?");
    else if (!savingPlan && content == Content::Plan)
        question = tr("„%1“ ist ein Mixolant-Plan, kein PDF. Soll der Plan durch das PDF ersetzt werden?");
    QMessageBox box(QMessageBox::Warning, title, question.arg(shownPath(path)), QMessageBox::Yes | QMessageBox::No,
                    parent);
    box.setObjectName(QStringLiteral("ReplaceQuestion"));
    // Pressing Enter keeps the old file, and closing the box is not a Yes either.
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

void PlanCommands::openPlan(QWidget* parent)
{
    // The suffix has no effect here, since askForFile() uses it only for saving.
    const QString path =
        askForFile(parent, false, tr("Plan öffnen"), tr("Mixolant-Pläne (*.mixolant);;Alle Dateien (*)"),
                   QString::fromLatin1(core::kPlanSuffix), QString());
    if (!path.isEmpty())
        openPlanFile(path);
}

bool PlanCommands::openPlanFile(const QString& path)
{
    const auto fail = [&](const QString& problem) {
        // Both texts go through one arg() call, which fills the markers in a single pass. With two
        // chained calls, a path containing "%2" would have the problem text inserted into it.
        forms::showErrorBox(tr("Der Plan „%1“ lässt sich nicht öffnen.\n%2").arg(shownPath(path), problem));
        return false;
    };
    const auto read = readPlanFile(path);
    if (const QString* problem = std::get_if<QString>(&read))
        return fail(*problem);
    const core::Plan& plan = std::get<core::Plan>(read);
    // For a plan of the active calculator this may make its window, which stays hidden until it is
    // brought to the front below.
    CalculatorBinding& target = binding(plan.calculator);
    // An empty text means the plan computes. Asking before the window is raised and filled means a
    // plan that does not compute is turned away while the user's own inputs still stand.
    const QString problem = target.problemComputing(plan);
    if (!problem.isEmpty())
        return fail(problem);
    // Shown first: its activation, which puts the start values in, runs before the plan is set.
    forms::Form::bringToFront(&target.window());
    // By now the window is in front and may have taken part of the plan, hence the request to
    // check each input.
    if (!target.apply(plan))
        return fail(tr("Der Rechner hat den Plan nicht vollständig übernommen; bitte prüfen Sie jede Eingabe."));
    rememberFolderOf(path);
    if (plan.dive) {
        // Needed even though a newly made window is filled by the callback: one that already
        // existed still shows the dive of an earlier plan.
        m_divePlans->window(plan.calculator).setPlanDive(*plan.dive);
        showDivePlan(plan.calculator);
    } else if (dive::DiveWindow* window = m_divePlans->existing(plan.calculator)) {
        // A plan without a dive: the window's dive is no longer part of the plan.
        window->hide();
        // Undoes what showDivePlan() attached, so that a later save or printout does not pick up
        // the dive of the hidden window.
        target.setDiveSource(nullptr);
        target.setDiveSheetSource(nullptr);
    }
    return true;
}

void PlanCommands::savePlan(core::Calculator calculator)
{
    // Captured ahead of the dialog so that unusable inputs are reported before the user has chosen
    // a name. The plan actually written is captured again in savePlanFile().
    const auto captured = binding(calculator).capture();
    if (const QString* problem = std::get_if<QString>(&captured)) {
        forms::showErrorBox(tr("Der Plan lässt sich nicht speichern.\n%1").arg(*problem));
        return;
    }
    const QString path = askForFile(&binding(calculator).window(), true, tr("Plan speichern"),
                                    tr("Mixolant-Pläne (*.mixolant)"), QString::fromLatin1(core::kPlanSuffix),
                                    calculator == core::Calculator::Passive ? tr("Plan passives SCR.mixolant")
                                                                            : tr("Plan aktives SCR.mixolant"));
    if (!path.isEmpty())
        savePlanFile(calculator, path);
}

bool PlanCommands::savePlanFile(core::Calculator calculator, const QString& path)
{
    const auto captured = binding(calculator).capture();
    if (const QString* problem = std::get_if<QString>(&captured)) {
        forms::showErrorBox(tr("Der Plan lässt sich nicht speichern.\n%1").arg(*problem));
        return false;
    }
    const QByteArray text = planFileBytes(std::get<core::Plan>(captured));
    // write() returns the number of bytes accepted, or -1 on an error. Anything short of the full
    // size makes the lambda false, and the old file then stays.
    const QString problem =
        saveFileAtomically(path, [&text](QIODevice& file) { return file.write(text) == text.size(); });
    if (!problem.isEmpty()) {
        forms::showErrorBox(tr("Der Plan wurde nicht in „%1“ gespeichert.\n%2\nEine schon vorhandene Datei dieses "
                               "Namens ist unverändert.")
                                .arg(shownPath(path), problem));
        return false;
    }
    // Reached only after success, so a failed attempt does not move the folder in which the next
    // dialog opens.
    rememberFolderOf(path);
    return true;
}

void PlanCommands::print(core::Calculator calculator)
{
    // This sheet serves as the check before the dialog and supplies the document name; printTo()
    // builds its own for the pages.
    const auto sheet = binding(calculator).sheet();
    if (const QString* problem = std::get_if<QString>(&sheet)) {
        forms::showErrorBox(tr("Der Plan lässt sich nicht drucken.\n%1").arg(*problem));
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setDocName(std::get<PlanSheet>(sheet).calculator);
    QPrintDialog dialog(&printer, &binding(calculator).window());
    dialog.setObjectName(QStringLiteral("PrintDialog"));
    // The sheet is printed as a whole, so the dialog offers no choice of pages.
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    if (dialog.exec() == QDialog::Accepted)
        printTo(calculator, printer);
}

bool PlanCommands::printTo(core::Calculator calculator, QPrinter& printer)
{
    const auto sheet = binding(calculator).sheet();
    if (const QString* problem = std::get_if<QString>(&sheet)) {
        forms::showErrorBox(tr("Der Plan lässt sich nicht drucken.\n%1").arg(*problem));
        return false;
    }
    // To a file, the PDF replaces an old file only once it is whole, as "Als PDF speichern…" does.
    if (const QString path = printer.outputFileName(); !path.isEmpty())
        return printToFile(std::get<PlanSheet>(sheet), printer, path);
    if (!printPlanSheet(std::get<PlanSheet>(sheet), printer)) {
        forms::showErrorBox(tr("Der Drucker hat den Plan nicht angenommen."));
        return false;
    }
    return true;
}

bool PlanCommands::printToFile(const PlanSheet& sheet, QPrinter& printer, const QString& path)
{
    const auto fail = [&](const QString& problem) {
        forms::showErrorBox(tr("Der Plan wurde nicht in „%1“ gedruckt.\n%2\nEine schon vorhandene Datei dieses "
                               "Namens ist unverändert.")
                                .arg(shownPath(path), problem));
        return false;
    };
    // The PDF is complete in memory before the chosen path is touched. Together with the atomic
    // save below, this lets both failures share the message that an existing file is unchanged.
    const auto printed = printPlanSheetToBytes(sheet, printer);
    if (const QString* problem = std::get_if<QString>(&printed))
        return fail(*problem);
    const QByteArray& pdf = std::get<QByteArray>(printed);
    const QString problem = saveFileAtomically(path, [&pdf](QIODevice& file) { return file.write(pdf) == pdf.size(); });
    if (!problem.isEmpty())
        return fail(problem);
    rememberFolderOf(path);
    return true;
}

void PlanCommands::savePdf(core::Calculator calculator)
{
    // As in savePlan(), a sheet that cannot be made is reported before a file name is asked for,
    // and savePdfFile() makes it anew.
    const auto sheet = binding(calculator).sheet();
    if (const QString* problem = std::get_if<QString>(&sheet)) {
        forms::showErrorBox(tr("Der Plan lässt sich nicht als PDF speichern.\n%1").arg(*problem));
        return;
    }
    const QString path = askForFile(
        &binding(calculator).window(), true, tr("Als PDF speichern"), tr("PDF-Dateien (*.pdf)"), QStringLiteral("pdf"),
        calculator == core::Calculator::Passive ? tr("Plan passives SCR.pdf") : tr("Plan aktives SCR.pdf"));
    if (!path.isEmpty())
        savePdfFile(calculator, path);
}

bool PlanCommands::savePdfFile(core::Calculator calculator, const QString& path)
{
    const auto sheet = binding(calculator).sheet();
    if (const QString* problem = std::get_if<QString>(&sheet)) {
        forms::showErrorBox(tr("Der Plan lässt sich nicht als PDF speichern.\n%1").arg(*problem));
        return false;
    }
    // The PDF is drawn directly into the file being saved; a false result gives up the new content
    // and leaves the old file in place.
    const QString problem = saveFileAtomically(
        path, [&sheet](QIODevice& file) { return writePlanSheetPdf(std::get<PlanSheet>(sheet), file); });
    if (!problem.isEmpty()) {
        forms::showErrorBox(tr("Der Plan wurde nicht als PDF in „%1“ gespeichert.\n%2\nEine schon vorhandene Datei "
                               "dieses Namens ist unverändert.")
                                .arg(shownPath(path), problem));
        return false;
    }
    rememberFolderOf(path);
    return true;
}

// A relative path is resolved now, against the current working folder: "plans/a.pdf" with "/home"
// as that folder is remembered as "/home/plans".
void PlanCommands::rememberFolderOf(const QString& path) { m_folder = QFileInfo(path).absolutePath(); }

void PlanCommands::showManual(core::Calculator calledFrom)
{
    // The viewer's shortcuts read this member at each key press, so one viewer serves both
    // calculators and follows the latest caller even when it is already open.
    m_manualCalledFrom = calledFrom;
    // The QPointer becomes null if the viewer is ever destroyed, and a new one with its own keys
    // is then made.
    if (!m_manual) {
        m_manual = new ManualViewer(&m_passive->window()); // lives as long as the program
        PlanMenu::addShortcuts(
            *this, [this] { return m_manualCalledFrom; }, m_manual);
    }
    forms::Form::bringToFront(m_manual);
}

void PlanCommands::showAbout(QWidget* parent)
{
    // MIXOLANT_VERSION has to expand to a string literal, or QStringLiteral does not compile.
    QMessageBox box(QMessageBox::Information, tr("Über Mixolant"),
                    tr("Mixolant %1\n\nAtemgasplanung für halbgeschlossene Kreislaufgeräte (SCR): passiv mit "
                       "konstantem Volumenverhältnis, aktiv mit konstanter Massenstromdosierung.\n\n%2\n\n"
                       "TESTVERSION, Benutzung ohne Gewähr und auf eigene Gefahr!")
                        .arg(QStringLiteral(MIXOLANT_VERSION), forms::Application::creditLine()),
                    QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("AboutBox"));
    box.exec();
}

// Ending the program means closing the main window, which is the passive one even when the command
// comes from the active calculator; Program::run() returns once it is closed.
void PlanCommands::quit() { m_passive->window().close(); }

} // namespace shell
