#include "planfixture.h"

#include "core/planfile.h"
#include "forms/application.h"
#include "forms/dispatch.h"
#include "shell/language.h"
#include "shell/manualviewer.h"
#include "shell/planfileio.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QMenu>
#include <QMenuBar>
#include <QPrintDialog>
#include <QPrinter>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

using core::Calculator;

Q_DECLARE_METATYPE(core::Calculator)

namespace {

// Where each control of a window sits in the part the controls are laid out in.
QMap<QString, QRect> controlPlaces(const forms::Form* window)
{
    QMap<QString, QRect> places;
    for (const QWidget* control : window->clientArea()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        places.insert(control->objectName(), control->geometry());
    return places;
}

template <class Window>
QAction* action(const Window& window, const char* name)
{
    return control<QAction>(window, name);
}

// QFileDialog makes accept() protected; the dialog's own OK takes this way.
void pressOk(QFileDialog* dialog) { static_cast<QDialog*>(dialog)->accept(); }

// Puts a file into the dialog's name field. selectFile() leaves that field alone while it has the
// focus (the user may be typing there), and whether it has it yet when the timer finds the dialog
// depends on timing: the name it showed (the suggested one, or the last part of a start folder that
// does not exist) would be taken instead.
void chooseFile(QFileDialog* dialog, const QString& path)
{
    if (QWidget* focused = dialog->focusWidget())
        focused->clearFocus();
    dialog->selectFile(path);
}

// What the manual must explain under the names the windows give them, in the language they show:
// the captions of the inputs and results, and the buttons the manual tells the user to press.
QStringList namesInTheWindows(const Calculators& calculators)
{
    QStringList names;
    for (const forms::Form* window :
         {static_cast<forms::Form*>(calculators.passive), static_cast<forms::Form*>(calculators.active)})
        for (const char* caption : {"Label3", "Label6", "Label9", "Label10", "Label13", "Label31", "Label16", "Label30",
                                    "Label23", "Label26", "Label29", "Label4", "Label5", "Label7", "Label8",
                                    // the dosage-gas section's
                                    "supply_title", "cylinder_box_caption", "fill_box_caption", "reserve_box_caption",
                                    "temperature_box_caption", "divetime_box_caption", "gas_usable_caption",
                                    "gas_minutes_caption", "gas_needed_caption"}) {
            const auto* l = window->findChild<forms::Label*>(caption);
            const QString name = l ? l->caption().trimmed().remove(QRegularExpression(":$")).trimmed() : QString();
            // Only captions: value labels show numbers and units show one word.
            if (name.size() > 3 && !name.at(0).isDigit())
                names << name;
        }
    return names;
}

QStringList buttonCaptions(const Calculators& calculators)
{
    return {control<QPushButton>(calculators.passive, "AktiveScr")->text(),
            control<QPushButton>(calculators.active, "Startwerte")->text(),
            control<QPushButton>(calculators.active, "Beenden")->text(),
            control<QPushButton>(calculators.active, "Diagramm")->text()};
}

QByteArray fileContents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

// Runs fn on each modal dialog as it comes to the front, a dialog shown again included. fn runs
// after the watch's own timer event, so that a dialog it closes may open another one.
class OnEachModal {
public:
    explicit OnEachModal(std::function<void(QWidget*)> fn) : m_fn(std::move(fn))
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (modal == m_last)
                return;
            m_last = modal;
            if (modal)
                QTimer::singleShot(0, modal, [this, modal] { m_fn(modal); });
        });
        m_timer.start(10);
    }

private:
    std::function<void(QWidget*)> m_fn;
    QTimer m_timer;
    QWidget* m_last = nullptr;
};

core::Plan readBack(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const auto plan = shell::readPlanBytes(file.readAll());
    return std::holds_alternative<core::Plan>(plan) ? std::get<core::Plan>(plan) : core::Plan{};
}

} // namespace

class TestPlanMenu : public QObject {
    Q_OBJECT
private slots:
    void activeCalculatorMadeWhenFirstNeeded_data();
    void activeCalculatorMadeWhenFirstNeeded();
    void menuKeepsEveryControlInPlace_data();
    void menuKeepsEveryControlInPlace();
    void entries_data();
    void entries();
    void f1ShowsTheManual();
    void manualInEnglish();
    void aboutNamesVersionCreditAndTestVersion();
    void everyWindowAnswersTheKeys_data();
    void everyWindowAnswersTheKeys();
    void planThroughTheFileDialogs_data();
    void planThroughTheFileDialogs();
    void sheetThroughThePrintDialogAndAsPdf();
    void fileDialogsOpenInTheLastPlansFolder_data();
    void fileDialogsOpenInTheLastPlansFolder();
};

// The first frame shows the main window only: the active calculator is made when it is first
// needed, then with its menu bar, and shown where the action shows it.
void TestPlanMenu::activeCalculatorMadeWhenFirstNeeded_data()
{
    QTest::addColumn<QString>("need");
    QTest::addColumn<bool>("shown");
    QTest::newRow("Aktive SCR clicked") << "click" << true;
    QTest::newRow("a plan of it opened") << "plan" << true;
    QTest::newRow("asked for by a caller") << "caller" << false;
}

void TestPlanMenu::activeCalculatorMadeWhenFirstNeeded()
{
    QFETCH(QString, need);
    QFETCH(bool, shown);
    const auto activeWindows = [] {
        int count = 0;
        for (const QWidget* window : QApplication::topLevelWidgets())
            count += window->objectName() == QLatin1String("Form1");
        return count;
    };
    QTemporaryDir folder;
    const QString planPath = folder.filePath(QStringLiteral("active.mixolant"));
    if (need == "plan") {
        shell::Program saving({QLatin1Char('.')});
        saving.active().show(); // its activation writes the values a plan takes
        QVERIFY(saving.commands().savePlanFile(core::Calculator::Active, planPath));
    }
    QCOMPARE(activeWindows(), 0);

    shell::Program program({QLatin1Char('.')});
    program.passive().show();
    QCOMPARE(activeWindows(), 0);
    if (need == "click")
        QTest::mouseClick(control<QPushButton>(&program.passive(), "AktiveScr"), Qt::LeftButton);
    else if (need == "plan")
        QVERIFY(program.commands().openPlanFile(planPath));
    ActiveWindow& active = program.active();
    QCOMPARE(activeWindows(), 1);
    QCOMPARE(active.isVisible(), shown);
    QVERIFY(active.menuBar());
    QVERIFY(active.menuBar()->findChild<QMenu*>(QStringLiteral("FileMenu")));
}

void TestPlanMenu::menuKeepsEveryControlInPlace_data()
{
    QTest::addColumn<Calculator>("calculator");
    QTest::newRow("passive") << Calculator::Passive;
    QTest::newRow("active") << Calculator::Active;
}

void TestPlanMenu::menuKeepsEveryControlInPlace()
{
    QFETCH(Calculator, calculator);
    core::setDecimalSeparator(QLatin1Char(','));
    std::unique_ptr<forms::Form> bare;
    if (calculator == Calculator::Passive)
        bare = std::make_unique<PassiveWindow>();
    else
        bare = std::make_unique<ActiveWindow>();
    bare->show();
    QCOMPARE(bare->clientArea()->geometry(), bare->rect());

    Calculators calculators(QLatin1Char(','));
    forms::Form* window = calculators.window(calculator);
    forms::Form::bringToFront(window);
    QMenuBar* menu = window->menuBar();
    QVERIFY(menu);
    const int menuHeight = menu->height();
    QVERIFY(menuHeight >= menu->sizeHint().height() && menuHeight > 10);
    QCOMPARE(menu->geometry(), QRect(0, 0, window->width(), menuHeight));
    QCOMPARE(window->clientArea()->geometry(), QRect(0, menuHeight, bare->width(), bare->height()));
    QCOMPARE(window->size(), bare->size() + QSize(0, menuHeight));
    const QMap<QString, QRect> places = controlPlaces(bare.get());
    QVERIFY(places.size() > 40);
    QCOMPARE(controlPlaces(window), places);
    // Resized, the controls stay where they are too.
    window->resize(window->width() + 50, window->height() + 30);
    QCOMPARE(controlPlaces(window), places);
    QCOMPARE(window->clientArea()->geometry(), QRect(0, menuHeight, bare->width() + 50, bare->height() + 30));
}

void TestPlanMenu::entries_data()
{
    QTest::addColumn<Calculator>("calculator");
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shortcut");
    // clang-format off
    for (Calculator c : {Calculator::Passive, Calculator::Active}) {
        const char* which = c == Calculator::Passive ? "passive" : "active";
        QTest::addRow("%s: Plan öffnen", which) << c << "&Datei" << "OpenPlan" << "Plan &öffnen…" << "Ctrl+O";
        QTest::addRow("%s: Plan speichern", which) << c << "&Datei" << "SavePlan" << "Plan &speichern…" << "Ctrl+S";
        QTest::addRow("%s: Drucken", which) << c << "&Datei" << "Print" << "&Drucken…" << "Ctrl+P";
        QTest::addRow("%s: Als PDF speichern", which) << c << "&Datei" << "SavePdf" << "Als &PDF speichern…" << "";
        QTest::addRow("%s: Mixolant beenden", which) << c << "&Datei" << "Quit" << "Mixolant &beenden" << "Ctrl+Q";
        QTest::addRow("%s: Anleitung", which) << c << "&Hilfe" << "Manual" << "&Anleitung" << "F1";
        QTest::addRow("%s: Über Mixolant", which) << c << "&Hilfe" << "About" << "Ü&ber Mixolant" << "";
    }
    // clang-format on
}

void TestPlanMenu::entries()
{
    QFETCH(Calculator, calculator);
    QFETCH(QString, menu);
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QString, shortcut);
    Calculators calculators(QLatin1Char(','));
    forms::Form* window = calculators.window(calculator);
    QAction* entry = action(window, qPrintable(name));
    QCOMPARE(entry->text(), text);
    QCOMPARE(entry->shortcut().toString(), shortcut);
    QCOMPARE(entry->shortcutContext(), Qt::WindowShortcut);
    QMenu* owner = nullptr;
    for (QMenu* m : window->menuBar()->findChildren<QMenu*>())
        if (m->actions().contains(entry))
            owner = m;
    QVERIFY(owner);
    QCOMPARE(owner->title(), menu);
}

void TestPlanMenu::f1ShowsTheManual()
{
    Calculators calculators(QLatin1Char(','));
    forms::Form::bringToFront(calculators.active);
    QVERIFY(QTest::qWaitForWindowActive(calculators.active));
    QTest::keyClick(slider(calculators.active, "Tmin"), Qt::Key_F1);
    auto* manual = calculators.passive->findChild<shell::ManualViewer*>();
    QVERIFY(manual);
    QVERIFY(manual->isVisible());
    QCOMPARE(manual->windowTitle(), QStringLiteral("Mixolant – Anleitung"));

    // What each input and result means, under the name the windows give it, and the model's assumptions.
    const QString text = collapsed(manual->browser()->toPlainText());
    const QStringList names = namesInTheWindows(calculators);
    QVERIFY(names.size() >= 15);
    for (const QString& name : names
                                   + QStringList{"EAD", "Annahmen des Modells", "10 m Wassertiefe", "im Gleichgewicht",
                                                 "TESTVERSION", "Plan öffnen", "Drucken"})
        QVERIFY2(text.contains(name), qPrintable(name));

    // The manual's resource path is translatable; the English manual is there for it.
    QCOMPARE(shell::ManualViewer::source(), QStringLiteral(":/manual/de.html"));
    QFile english(QStringLiteral(":/manual/en.html"));
    QVERIFY(english.open(QIODevice::ReadOnly));
    const QString englishText = QString::fromUtf8(english.readAll());
    QVERIFY(englishText.contains("The model's assumptions"));
    QCOMPARE(englishText.count("<h2>"), manual->browser()->toHtml().count("<h2")); // the same sections

    // Once open, F1 brings the same window back.
    manual->hide();
    action(calculators.passive, "Manual")->trigger();
    QVERIFY(manual->isVisible());
    QCOMPARE(calculators.passive->findChildren<shell::ManualViewer*>().size(), 1);
}

// Under English the manual is the English one, and it speaks of every input, result and button under
// the name the English windows give it.
void TestPlanMenu::manualInEnglish()
{
    const shell::Translations english(shell::Language::English);
    QVERIFY(english.loaded());
    Calculators calculators(QLatin1Char('.'));
    forms::Form::bringToFront(calculators.active); // its activation writes its captions
    QVERIFY(QTest::qWaitForWindowActive(calculators.active));
    QCOMPARE(shell::ManualViewer::source(), QStringLiteral(":/manual/en.html"));
    action(calculators.active, "Manual")->trigger();
    auto* manual = calculators.passive->findChild<shell::ManualViewer*>();
    QVERIFY(manual);
    QVERIFY(manual->isVisible());
    QCOMPARE(manual->windowTitle(), QStringLiteral("Mixolant – Manual"));

    const QString text = collapsed(manual->browser()->toPlainText());
    const QStringList names = namesInTheWindows(calculators);
    QVERIFY(names.size() >= 15);
    QVERIFY(!names.contains(QStringLiteral("Umgebungsdruck"))); // the English captions
    for (QString name : names + buttonCaptions(calculators)
                            + QStringList{"EAD", "The model's assumptions", "10 m of water", "in equilibrium",
                                          "TEST VERSION", "Open plan", "Print"})
        QVERIFY2(text.contains(name.remove(QLatin1Char('&'))), qPrintable(name));
}

void TestPlanMenu::aboutNamesVersionCreditAndTestVersion()
{
    Calculators calculators(QLatin1Char(','));
    QString text, name;
    OnModal<QMessageBox> about([&](QMessageBox* box) {
        text = box->text();
        name = box->objectName();
        box->accept();
    });
    action(calculators.passive, "About")->trigger();
    QVERIFY(about.seen());
    QCOMPARE(name, QStringLiteral("AboutBox"));
    for (const QString& part : {QStringLiteral("Mixolant 0.1.0"), forms::Application::creditLine(),
                                QStringLiteral("TESTVERSION, Benutzung ohne Gewähr und auf eigene Gefahr!")})
        QVERIFY2(text.contains(part), qPrintable(text));
}

void TestPlanMenu::everyWindowAnswersTheKeys_data()
{
    QTest::addColumn<QString>("window"); // Form2, Form1, their charts, or the manual opened from one of them
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("seen"); // what came up: the end of the program, a dialog, the manual
    const QString savePassive = "Plan speichern: Plan passives SCR.mixolant";
    const QString saveActive = "Plan speichern: Plan aktives SCR.mixolant";
    // clang-format off
    QTest::newRow("Ctrl+Q in the main window") << "Form2" << "Ctrl+Q" << "the end";
    QTest::newRow("Ctrl+Q in the active calculator") << "Form1" << "Ctrl+Q" << "the end";
    QTest::newRow("Ctrl+Q in the passive chart") << "PassiveChart" << "Ctrl+Q" << "the end";
    QTest::newRow("Ctrl+Q in the active chart") << "ActiveChart" << "Ctrl+Q" << "the end";
    QTest::newRow("Ctrl+Q in the manual") << "Manual from Form2" << "Ctrl+Q" << "the end";
    QTest::newRow("Ctrl+S in the passive chart saves the passive plan") << "PassiveChart" << "Ctrl+S" << savePassive;
    QTest::newRow("Ctrl+S in the active chart saves the active plan") << "ActiveChart" << "Ctrl+S" << saveActive;
    QTest::newRow("Ctrl+P in the active chart prints the active plan") << "ActiveChart" << "Ctrl+P"
        << "Drucken: Mixolant für aktive SCR (mit konstanter Massenstromdosierung)";
    QTest::newRow("Ctrl+O in the passive chart") << "PassiveChart" << "Ctrl+O" << "Plan öffnen";
    QTest::newRow("F1 in the active chart") << "ActiveChart" << "F1" << "the manual";
    QTest::newRow("Ctrl+S in the manual opened from the active calculator") << "Manual from Form1" << "Ctrl+S" << saveActive;
    QTest::newRow("Ctrl+P in the manual opened from the main window") << "Manual from Form2" << "Ctrl+P"
        << "Drucken: Mixolant für passive SCR (mit konstantem Volumenverhältnis)";
    QTest::newRow("Ctrl+O in the manual") << "Manual from Form1" << "Ctrl+O" << "Plan öffnen";
    // clang-format on
}

// The menu's keys work in every window of the program; the file and print commands act on the
// calculator the window belongs to (the manual: the one it was opened from).
void TestPlanMenu::everyWindowAnswersTheKeys()
{
    QFETCH(QString, window);
    QFETCH(QString, key);
    QFETCH(QString, seen);
    Calculators calculators(QLatin1Char(','));
    const bool active = window.contains(QLatin1String("Form1")) || window.startsWith(QLatin1String("Active"));
    forms::Form* calculator = calculators.window(active ? Calculator::Active : Calculator::Passive);
    forms::Form::bringToFront(calculator);
    QVERIFY(QTest::qWaitForWindowActive(calculator));
    QWidget* target = calculator;
    if (window.endsWith(QLatin1String("Chart"))) {
        QTest::mouseClick(button(calculator, "Diagramm"), Qt::LeftButton);
        target = calculator->findChild<QWidget*>(window);
    } else if (window.startsWith(QLatin1String("Manual"))) {
        action(calculator, "Manual")->trigger();
        target = calculators.passive->findChild<shell::ManualViewer*>();
    }
    QVERIFY(target && target->isVisible());
    // The key goes to the window in front, as a user's does. (The offscreen platform calls every
    // shown window active; the application's active window is the one that counts.)
    target->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), target);

    QStringList shown;
    OnEachModal answer([&](QWidget* modal) {
        if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
            const QString suggested = QFileInfo(dialog->selectedFiles().value(0)).fileName();
            shown << dialog->windowTitle() + (dialog->acceptMode() == QFileDialog::AcceptSave ? ": " + suggested : "");
            dialog->reject();
        } else if (auto* dialog = qobject_cast<QPrintDialog*>(modal)) {
            shown << "Drucken: " + dialog->printer()->docName();
            dialog->reject();
        }
    });
    const auto manualShown = [&] {
        const auto* manual = calculators.passive->findChild<shell::ManualViewer*>();
        return manual && manual->isVisible();
    };
    const bool manualBefore = manualShown();
    const QKeyCombination keys = QKeySequence::fromString(key)[0];
    QTest::keyClick(target, keys.key(), keys.keyboardModifiers());
    // Closing the main window ends the program, as "Ende" does.
    QTRY_VERIFY(!shown.isEmpty() || !calculators.passive->isVisible() || (!manualBefore && manualShown()));
    if (!calculators.passive->isVisible())
        shown << "the end";
    else if (!manualBefore && manualShown())
        shown << "the manual";
    QCOMPARE(shown, QStringList{seen});
}

void TestPlanMenu::planThroughTheFileDialogs_data()
{
    QTest::addColumn<QString>("entry");    // the menu entry, triggered in the other calculator for a plan to open
    QTest::addColumn<QString>("existing"); // a file in the folder before, holding "plan" or "PDF"
    QTest::addColumn<QString>("holds");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("question"); // the one asked before a file is replaced; <folder> the folder
    QTest::addColumn<bool>("replace");     // the answer
    QTest::addColumn<QString>("written");  // the file that holds what was saved, or the plan opened
    // clang-format off
    QTest::newRow("a plan: its ending comes by itself") << "SavePlan" << "" << "" << "Mein Plan" << "" << false
        << "Mein Plan.mixolant";
    QTest::newRow("a plan typed with a PDF's name gets its own ending") << "SavePlan" << "x.pdf" << "PDF" << "x.pdf"
        << "" << false << "x.pdf.mixolant";
    QTest::newRow("a PDF typed with a plan's name gets its own ending") << "SavePdf" << "plan.mixolant" << "plan"
        << "plan.mixolant" << "" << false << "plan.mixolant.pdf";
    QTest::newRow("a plan over a plan, replaced") << "SavePlan" << "plan.mixolant" << "plan" << "plan.mixolant"
        << "„<folder>/plan.mixolant“ gibt es schon. Soll die Datei ersetzt werden?" << true << "plan.mixolant";
    QTest::newRow("a PDF over a plan named .pdf, kept") << "SavePdf" << "x.pdf" << "plan" << "x.pdf"
        << "„<folder>/x.pdf“ ist ein Mixolant-Plan, kein PDF. Soll der Plan durch das PDF ersetzt werden?" << false << "";
    QTest::newRow("a plan over a PDF named .mixolant, replaced") << "SavePlan" << "x.mixolant" << "PDF" << "x"
        << "„<folder>/x.mixolant“ ist ein PDF, kein Mixolant-Plan. Soll das PDF durch den Plan ersetzt werden?" << true
        << "x.mixolant";
    QTest::newRow("a plan opened by its name") << "OpenPlan" << "Mein Plan.mixolant" << "plan" << "Mein Plan.mixolant"
        << "" << false << "Mein Plan.mixolant";
    QTest::newRow("a plan without an ending opened") << "OpenPlan" << "Tauchplan" << "plan" << "Tauchplan" << "" << false
        << "Tauchplan";
    // clang-format on
}

void TestPlanMenu::planThroughTheFileDialogs()
{
    QFETCH(QString, entry);
    QFETCH(QString, existing);
    QFETCH(QString, holds);
    QFETCH(QString, typed);
    QFETCH(QString, question);
    QFETCH(bool, replace);
    QFETCH(QString, written);
    QTemporaryDir folder;
    QStringList errors;
    const forms::ErrorSink previousSink = forms::setErrorSink([&](const QString& text) { errors << text; });
    const auto restoreSink = qScopeGuard([&] { forms::setErrorSink(previousSink); });
    const bool saving = entry != QLatin1String("OpenPlan");

    // The plan written before: the maximum depth one step up from the start, 31 m.
    QByteArray plan, pdf;
    {
        Calculators calculators(QLatin1Char(','));
        perform(calculators.passive, "Tmax press Right");
        QVERIFY(calculators.commands->savePlanFile(Calculator::Passive, folder.filePath("made.mixolant")));
        QVERIFY(calculators.commands->savePdfFile(Calculator::Passive, folder.filePath("made.pdf")));
        plan = fileContents(folder.filePath("made.mixolant"));
        pdf = fileContents(folder.filePath("made.pdf"));
        QVERIFY(QFile::remove(folder.filePath("made.mixolant")) && QFile::remove(folder.filePath("made.pdf")));
    }
    const QByteArray before = holds == QLatin1String("PDF") ? pdf : plan;
    if (!existing.isEmpty()) {
        QFile file(folder.filePath(existing));
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(before) == before.size());
    }

    Calculators calculators(QLatin1Char(','));
    if (saving)
        perform(calculators.passive, "Tmax press Left"); // 29 m: not the plan of before
    QString suggested;
    QStringList asked;
    int dialogs = 0;
    OnEachModal answer([&](QWidget* modal) {
        if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
            if (++dialogs > 1) { // asked again after "No"
                dialog->reject();
                return;
            }
            QCOMPARE(dialog->objectName(), QStringLiteral("PlanFileDialog"));
            QCOMPARE(dialog->acceptMode(), saving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
            suggested = dialog->selectedFiles().value(0);
            dialog->setDirectory(folder.path());
            chooseFile(dialog, folder.filePath(typed));
            pressOk(dialog);
        } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            asked << box->text();
            box->done(replace ? QMessageBox::Yes : QMessageBox::No);
        }
    });
    action(calculators.window(saving ? Calculator::Passive : Calculator::Active), qPrintable(entry))->trigger();
    QCOMPARE(errors, QStringList{});
    QCOMPARE(asked, question.isEmpty() ? QStringList{}
                                       : QStringList{QString(question).replace("<folder>", nativePath(folder.path()))});
    if (entry == QLatin1String("SavePlan"))
        QVERIFY2(suggested.endsWith("Plan passives SCR.mixolant"), qPrintable(suggested));

    // What is in the folder now: the file of before unless it was replaced, and what was saved.
    QStringList files{existing, written};
    files.removeAll(QString());
    files.removeDuplicates();
    files.sort();
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), files);
    if (!existing.isEmpty() && existing != written)
        QCOMPARE(fileContents(folder.filePath(existing)), before);
    if (!saving) {
        QCOMPARE(slider(calculators.passive, "Tmax")->position(), 31);
        QCOMPARE(label(calculators.passive, "Label7")->caption(), QStringLiteral("31"));
    } else if (entry == QLatin1String("SavePlan") && !written.isEmpty()) {
        QCOMPARE(readBack(folder.filePath(written)).sliders.at("maxDepth").value, 29);
    } else if (!written.isEmpty()) {
        QVERIFY(fileContents(folder.filePath(written)).startsWith("%PDF-"));
        QVERIFY(fileContents(folder.filePath(written)) != before);
    }
}

void TestPlanMenu::sheetThroughThePrintDialogAndAsPdf()
{
    ErrorBoxes errors;
    QTemporaryDir folder;
    Calculators calculators(QLatin1Char(','));
    forms::Form::bringToFront(calculators.active);

    const QString printed = folder.filePath("gedruckt.pdf");
    QPageSize::PageSizeId pageSize = QPageSize::Letter;
    QPageLayout::Orientation orientation = QPageLayout::Landscape;
    OnModal<QPrintDialog> print([&](QPrintDialog* dialog) {
        QCOMPARE(dialog->objectName(), QStringLiteral("PrintDialog"));
        pageSize = dialog->printer()->pageLayout().pageSize().id();
        orientation = dialog->printer()->pageLayout().orientation();
        // The dialog's own way to a file, as a user without a printer takes it.
        auto* printers = dialog->findChild<QComboBox*>("printers");
        printers->setCurrentIndex(printers->findText("Print to File (PDF)"));
        dialog->findChild<QLineEdit*>("filename")->setText(printed);
        dialog->accept();
    });
    action(calculators.active, "Print")->trigger();
    QVERIFY(print.seen());
    QCOMPARE(pageSize, QPageSize::A4);
    QCOMPARE(orientation, QPageLayout::Portrait);

    OnModal<QFileDialog> pdf([&](QFileDialog* dialog) {
        QCOMPARE(dialog->defaultSuffix(), QStringLiteral("pdf"));
        chooseFile(dialog, folder.filePath("Blatt"));
        pressOk(dialog);
    });
    action(calculators.active, "SavePdf")->trigger();
    QVERIFY(pdf.seen());

    for (const QString& file : {printed, folder.filePath("Blatt.pdf")}) {
        const QString info = toolOutput("pdfinfo", {file});
        // The calculator on the first page, the dosage-gas section on the second.
        QVERIFY2(QRegularExpression("Pages:\\s+2\\n").match(info).hasMatch(), qPrintable(file + "\n" + info));
        QVERIFY2(collapsed(toolOutput("pdftotext", {file, "-"})).contains("Mixolant für aktive SCR"), qPrintable(file));
    }
    QCOMPARE(errors.texts(), QStringList{});
}

// Each step "<what> <folder>" in the same run: "open" (a plan opened, as from the command line),
// "refused" (a file that is no plan), "save" (a plan saved), "pdf" (the sheet saved as PDF), each
// without a dialog; "dialog-open" and "dialog-save" (through the file dialog); "browse" (the open
// dialog moved to the folder and cancelled). Then each of the three file dialogs opens in `folder`.
void TestPlanMenu::fileDialogsOpenInTheLastPlansFolder_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("folder");
    // clang-format off
    QTest::newRow("before any plan: the working folder") << QStringList{} << "work";
    QTest::newRow("a plan opened") << QStringList{"open A"} << "A";
    QTest::newRow("a plan saved") << QStringList{"open A", "save B"} << "B";
    QTest::newRow("a PDF saved") << QStringList{"save B", "pdf C"} << "C";
    QTest::newRow("a plan opened through the dialog") << QStringList{"save B", "dialog-open A"} << "A";
    QTest::newRow("a plan saved through the dialog") << QStringList{"open A", "dialog-save C"} << "C";
    QTest::newRow("a refused file changes nothing") << QStringList{"open A", "refused D"} << "A";
    QTest::newRow("a refused file before any plan") << QStringList{"refused D"} << "work";
    QTest::newRow("a cancelled dialog changes nothing") << QStringList{"save B", "browse E"} << "B";
    // clang-format on
}

void TestPlanMenu::fileDialogsOpenInTheLastPlansFolder()
{
    QFETCH(QStringList, steps);
    QTemporaryDir root;
    const auto canonical = [&](const QString& name) { return QFileInfo(root.filePath(name)).canonicalFilePath(); };
    for (const char* name : {"work", "A", "B", "C", "D", "E"})
        QVERIFY(QDir(root.path()).mkdir(name));
    QByteArray plan;
    {
        Calculators maker(QLatin1Char(','));
        QVERIFY(maker.commands->savePlanFile(Calculator::Passive, root.filePath("made.mixolant")));
        plan = fileContents(root.filePath("made.mixolant"));
    }
    for (const char* name : {"A", "B", "C", "D", "E"}) {
        QFile good(root.filePath(QString::fromLatin1(name) + "/plan.mixolant"));
        QVERIFY(good.open(QIODevice::WriteOnly) && good.write(plan) == plan.size());
        QFile bad(root.filePath(QString::fromLatin1(name) + "/kein Plan.mixolant"));
        QVERIFY(bad.open(QIODevice::WriteOnly) && bad.write("kein Plan") == 9);
    }
    const QString workingFolder = QDir::currentPath();
    const auto restoreFolder = qScopeGuard([&] { QDir::setCurrent(workingFolder); });
    QVERIFY(QDir::setCurrent(root.filePath("work")));
    QStringList errors;
    const forms::ErrorSink previousSink = forms::setErrorSink([&](const QString& text) { errors << text; });
    const auto restoreSink = qScopeGuard([&] { forms::setErrorSink(previousSink); });

    Calculators calculators(QLatin1Char(','));
    for (const QString& step : steps) {
        const QString what = step.section(' ', 0, 0), in = root.filePath(step.section(' ', 1));
        if (what == "open") {
            QVERIFY(calculators.commands->openPlanFile(in + "/plan.mixolant"));
        } else if (what == "refused") {
            QVERIFY(!calculators.commands->openPlanFile(in + "/kein Plan.mixolant"));
            QCOMPARE(errors.size(), 1);
            errors.clear();
        } else if (what == "save") {
            QVERIFY(calculators.commands->savePlanFile(Calculator::Passive, in + "/saved.mixolant"));
        } else if (what == "pdf") {
            QVERIFY(calculators.commands->savePdfFile(Calculator::Passive, in + "/sheet.pdf"));
        } else {
            OnModal<QFileDialog> answer([&](QFileDialog* dialog) {
                if (what == "browse") {
                    dialog->setDirectory(in);
                    dialog->reject();
                    return;
                }
                chooseFile(dialog, in + (what == "dialog-open" ? "/plan.mixolant" : "/through the dialog.mixolant"));
                pressOk(dialog);
            });
            action(calculators.passive, what == "dialog-save" ? "SavePlan" : "OpenPlan")->trigger();
            QVERIFY2(answer.seen(), qPrintable(step));
        }
    }
    QCOMPARE(errors, QStringList{});
    QFETCH(QString, folder);
    for (const char* entry : {"OpenPlan", "SavePlan", "SavePdf"}) {
        QString opened;
        OnModal<QFileDialog> look([&](QFileDialog* dialog) {
            opened = QFileInfo(dialog->directory().absolutePath()).canonicalFilePath();
            dialog->reject();
        });
        action(calculators.passive, entry)->trigger();
        QVERIFY2(look.seen(), entry);
        QCOMPARE(opened, canonical(folder));
    }
}

QTEST_MAIN(TestPlanMenu)
#include "tst_planmenu.moc"
