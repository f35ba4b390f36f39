/*
 * Checks that the plans of both calculators survive saving and opening, and that a file which
 * cannot be read or written leaves the screen and the disk as they were. The tests drive the
 * windows through steps written as text, save or open a plan in a temporary folder, and compare
 * the screen or the bytes with a snapshot or a known text. Altered plans are made by replacing
 * pieces of the start plan's text, so they depend on the layout the plan writer gives it. The
 * message boxes of one data row are collected in m_errors, which is made anew for the next row.
 * Two guards, for the file size and for the user, change the whole process and therefore live just
 * around the call under test.
 */
#include "planfixture.h"

#include "core/planfile.h"
#include "shell/calculatorbinding.h"
#include "shell/planfileio.h"
#include "support/startplan.h"

#include <QFile>
#include <QPrinter>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <grp.h>
#include <optional>
#include <sys/resource.h>
#include <unistd.h>

#include <vector>

using core::Calculator;

// Lets a Calculator be stored in a QVariant, which the addColumn and QFETCH calls for it need.
Q_DECLARE_METATYPE(core::Calculator)

namespace {

// The labels that show an input's value; the number counts, not whether it was written with a
// decimal (the window writes "25" at its activation and "25,0" after a move of the slider).
const QStringList kPassiveValueLabels = {"Label4", "Label7", "Label11", "Label14", "Label24", "Label27"};
// Label11 and Label14 stand in both lists, so the right list depends on the calculator and the two
// cannot be merged.
const QStringList kActiveValueLabels = {"Label11", "Label12", "Label13", "Label14", "Label15", "Label16"};

// What a calculator shows, with every number written with a point: slider ranges and positions,
// input values as numbers, results and lists as text, the colours of the results.
QStringList shownPlan(const forms::Form* window, Calculator calculator)
{
    // Both operands are constants of the same type, so the reference binds to one of the lists
    // without a copy.
    const QStringList& valueLabels = calculator == Calculator::Passive ? kPassiveValueLabels : kActiveValueLabels;
    QStringList shown;
    for (const auto* slider : window->findChildren<forms::TrackBar*>())
        shown << QStringLiteral("%1 %2..%3 @%4")
                     .arg(slider->objectName())
                     .arg(slider->min())
                     .arg(slider->max())
                     .arg(slider->position());
    for (const auto* label : window->findChildren<forms::Label*>()) {
        QString text = label->caption();
        text.replace(QLatin1Char(','), QLatin1Char('.'));
        // "25" and "25,0" both come out as "25": the comma is a point by now, and the trip through
        // double drops the trailing zero. A text that is no number would read as 0.
        if (valueLabels.contains(label->objectName()))
            text = QString::number(text.toDouble());
        // Red is the one colour told apart; a label of another colour gets an empty third part.
        shown << QStringLiteral("%1 '%2' %3")
                     .arg(label->objectName(), text)
                     .arg(label->color() == forms::Label::Color::Red ? "red" : "");
    }
    // One list of names serves both windows. A name may belong to an edit or a combo box, and one
    // that the window lacks is skipped rather than reported.
    for (const char* name : {"Edit13", "Edit14", "pamb_box", "fo2dosi_box", "cylinder_box", "fill_box", "reserve_box",
                             "temperature_box", "divetime_box"}) {
        QString text;
        if (auto* edit = window->findChild<forms::Edit*>(name))
            text = edit->text();
        else if (auto* list = window->findChild<forms::ComboBox*>(name))
            text = list->text();
        else
            continue;
        // Edits and lists keep their text as typed apart from the separator: "1,0" and "1" would
        // count as different here, unlike the value labels.
        shown << QString::fromLatin1(name) + QStringLiteral(" '") + text.replace(QLatin1Char(','), QLatin1Char('.'))
                     + QLatin1Char('\'');
    }
    // Sorting makes the snapshots of two windows comparable without relying on the order in which
    // findChildren returns the controls.
    shown.sort();
    return shown;
}

// Each bound box of a window reads as its slider's bound.
void verifyBoundBoxesMatchSliders(const forms::Form* window)
{
    // A failed check in here leaves only this function. The caller runs on, but the test is
    // already marked as failed.
    for (const auto* box : window->findChildren<forms::Edit*>()) {
        const QString name = box->objectName();
        if (!name.endsWith(QLatin1String("_l")) && !name.endsWith(QLatin1String("_h")))
            continue;
        // "Tmin_h" gives "Tmin", which is the slider's name already; "overmi_h" gives "overmi",
        // which needs the table to become "overmin".
        QString sliderName = name.left(name.size() - 2);
        const QMap<QString, QString> sliders = {{"overmi", "overmin"},
                                                {"overma", "overmax"},
                                                {"pomi", "pomin"},
                                                {"poma", "pomax"},
                                                {"kquot_trackbar", "Kquot_trackbar"}};
        // Names without an entry in the table stand for themselves. The entry for kquot_trackbar
        // changes just the first letter, because object names are compared with their case.
        sliderName = sliders.value(sliderName, sliderName);
        const auto* slider = window->findChild<forms::TrackBar*>(sliderName);
        QVERIFY2(slider, qPrintable(sliderName));
        // The oxygen sliders count in tenths, so a box reading "0,8" belongs to a bound of 8,
        // while a depth box reading "20" belongs to a bound of 20.
        const bool tenths = sliderName.startsWith(QLatin1String("over")) || sliderName.startsWith(QLatin1String("po"));
        const int bound = tenths ? core::parseTenths(box->text()) : core::parseInteger(box->text());
        QCOMPARE(bound, name.endsWith(QLatin1String("_l")) ? slider->min() : slider->max());
    }
}

// A dive of two segments, as a diver types it.
core::PlanDive aDive(std::optional<core::PlanDosage> dosage = std::nullopt)
{
    core::PlanDive dive;
    dive.segments = {{30, 20, 0.5, 2}, {18, 15.5, 0.4, 1.6}};
    // The low gradient factor and the last stop appear literally in the replacements of
    // badFile_data ("gfLow": 40 and "lastStop": 6). Changing them here stops those replacements
    // with qFatal.
    dive.gfLow = 40;
    dive.lastStop = 6;
    // Without a dosage the dive fits a plan of either calculator; the rows below give one to the
    // active calculator only.
    dive.dosage = dosage;
    dive.bailout = {50, 7, 200, 50, 20};
    return dive;
}

// Gives the bytes that the program's own writer makes of a start plan, with or without a dive.
// They serve as the expected file and as the raw material for damaged or older ones.
QByteArray startPlanText(Calculator calculator, std::optional<core::PlanDive> dive = std::nullopt)
{
    core::Plan plan = startPlan(calculator);
    plan.dive = std::move(dive);
    return shell::planFileBytes(plan);
}

// A plan of version 2: the same keys as version 3 without a dive.
QByteArray secondVersion(QByteArray text) { return text.replace("\"version\": 3", "\"version\": 2"); }

// A plan as version 1 wrote it, before the dosage-gas section: version 1, without its five keys.
QByteArray firstVersion(QByteArray text)
{
    // The pattern takes the comma and line break before a key along with its value, so dropping
    // the last key of the section leaves no dangling comma. It depends on four spaces of
    // indentation and on values that hold neither a comma nor a line break.
    text.replace("\"version\": 3", "\"version\": 1");
    for (const char* key : {"cylinderVolume", "fillPressure", "reservePressure", "gasTemperature", "diveTime"})
        text = QString::fromUtf8(text)
                   .remove(QRegularExpression(QStringLiteral(",\\n    \"%1\": [^,\\n]*").arg(QLatin1String(key))))
                   .toUtf8();
    return text;
}

// Returns a changed copy in which every occurrence of the piece is replaced, so the piece must be
// long enough to hit just the place that is meant.
QByteArray replaced(QByteArray text, const char* from, const char* to)
{
    // Ends the program when the piece is not there. Otherwise a change in the file's layout would
    // leave the plan undamaged and the row would test something else.
    if (!text.contains(from))
        qFatal("no %s in the plan", from);
    return text.replace(QByteArray(from), QByteArray(to));
}

// The file is closed when the function returns, so the program under test opens it with its bytes
// handed over. Opening for writing alone also empties a file that exists.
bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A file that cannot be opened gives a marker text instead of an empty array, so it is not
// mistaken for an empty file when compared with a plan.
QByteArray fileContents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

// Lets no file of this process grow beyond a few bytes while it lives: a write that would fails,
// as on a full disk, also for root.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_old);
        // Going over the limit raises SIGXFSZ, whose default action ends the process. With the
        // signal ignored, the write returns an error that the program can report.
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        // Starting from the old limits keeps the hard limit as it is. Only the soft one is
        // lowered, and a process without privileges may raise that again up to the hard one.
        rlimit limit = m_old;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        // The limit goes back first, while the signal is still ignored, so no write can meet the
        // low limit with the default action in force.
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }

private:
    rlimit m_old{};
    void (*m_oldHandler)(int);
};

// Root reads and writes every file whatever its permissions, and CI runs as root: while this
// lives, a process started as root acts as the unprivileged user nobody (real and effective user
// and group, no supplementary groups; root stays the saved user, to return to), owning `paths`.
// Started as another user, it changes nothing. ok() says whether the switch (or none) succeeded.
class AsUnprivilegedUser {
public:
    // Numeric ids spare a lookup in the user database, which a small container may not have
    // filled.
    static constexpr uid_t kNobody = 65534;
    static constexpr gid_t kNogroup = 65534;

    // For a process not started as root m_ok is true from the outset and the body returns at once;
    // for root it stays false until the whole switch has succeeded.
    explicit AsUnprivilegedUser(const QStringList& paths) : m_ok(::geteuid() != 0)
    {
        if (m_ok)
            return;
        // The files must change hands while the process is still root, since an ordinary user may
        // not give files away. If one of them fails, ok() is false and the destructor has no user
        // to restore.
        for (const QString& path : paths)
            if (::chown(QFile::encodeName(path).constData(), kNobody, kNogroup) != 0)
                return;
        // Called with size 0, getgroups only returns the number of groups. An error gives -1,
        // which max turns into 0 before it becomes a size.
        m_groups.resize(std::size_t(std::max(0, ::getgroups(0, nullptr))));
        if (::getgroups(int(m_groups.size()), m_groups.data()) != int(m_groups.size()))
            return;
        // Set before the calls, not after them: if the group changes succeed and the user change
        // fails, the destructor still has to undo the first part.
        m_switched = true;
        // The user changes last, because without root's rights the process could no longer change
        // its groups. The third argument 0 keeps root as the saved id, which permits the way back.
        // The ids are then read again to confirm the switch.
        m_ok = ::setgroups(0, nullptr) == 0 && ::setresgid(kNogroup, kNogroup, 0) == 0
               && ::setresuid(kNobody, kNobody, 0) == 0 && ::getuid() == kNobody && ::geteuid() == kNobody
               && ::getgid() == kNogroup && ::getgroups(0, nullptr) == 0;
    }
    ~AsUnprivilegedUser()
    {
        if (!m_switched)
            return;
        // Back to root: the user first (it may set the groups again), then the groups.
        if (::setresuid(0, 0, 0) != 0 || ::setresgid(0, 0, 0) != 0
            || ::setgroups(m_groups.size(), m_groups.data()) != 0)
            std::abort(); // the tests after this one would run as another user than they started as
    }
    // A copy would have its own destructor and return the process to root while the first guard is
    // still in use.
    AsUnprivilegedUser(const AsUnprivilegedUser&) = delete;
    AsUnprivilegedUser& operator=(const AsUnprivilegedUser&) = delete;

    // Must be checked before the test relies on missing permissions: as root the forbidden access
    // would succeed. A failed check leaves the test function, which runs the destructor as well.
    bool ok() const { return m_ok; }

private:
    std::vector<gid_t> m_groups;
    bool m_switched = false; // started as root, whether or not the switch succeeded
    bool m_ok;
};

} // namespace

// Qt Test calls each private slot as a test and runs it once for each row that the slot of the
// same name with _data supplies. init and cleanup run around every one of these rows.
class TestPlanFiles : public QObject {
    Q_OBJECT
private slots:
    // A new collector for each row lets a test compare the complete list of messages without
    // seeing those of the row before.
    void init() { m_errors = std::make_unique<ErrorBoxes>(); }
    void cleanup() { m_errors.reset(); }

    void roundTrip_data();
    void roundTrip();
    void aValueAwayFromItsSliderIsSavedAsShown();
    void boundsReachedWhateverTheBoxesShow_data();
    void boundsReachedWhateverTheBoxesShow();
    void firstVersionOpensWithTheSectionAtItsStart_data();
    void firstVersionOpensWithTheSectionAtItsStart();
    void aDiveIsKeptByTheWindow_data();
    void aDiveIsKeptByTheWindow();
    void badFile_data();
    void badFile();
    void failedSaveKeepsTheOldFile_data();
    void failedSaveKeepsTheOldFile();
    void nothingIsSavedOrPrintedThatDoesNotCompute_data();
    void nothingIsSavedOrPrintedThatDoesNotCompute();

private:
    std::unique_ptr<ErrorBoxes> m_errors;
};

// A step names a control, an action and, where needed, a text. Numbers in the steps are written
// with a point, which the test turns into the separator in use; the last two columns hold that
// separator as a string of one character.
void TestPlanFiles::roundTrip_data()
{
    QTest::addColumn<Calculator>("calculator");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("savedWith");
    QTest::addColumn<QString>("openedWith");
    // The order matters: a bound is typed first, and then End or Home sends the slider to it.
    // "Tmin_h type 20" followed by "Tmin press End" leaves both the upper bound and the value at
    // 20, so the plan has to bring back both.
    const QStringList passiveMoved = {"Tmin_h type 20",
                                      "Tmin press End",
                                      "Tmax_h type 80",
                                      "Tmax press End",
                                      "kquot_trackbar_l type 4",
                                      "Kquot_trackbar press Home",
                                      "r_trackbar press Right",
                                      "overmi_h type 1.5",
                                      "overmin press End",
                                      "overma_l type 2",
                                      "overmax press Home",
                                      "fo2dosi_box pick 45",
                                      "pamb_box pick 0.8",
                                      "cylinder_box pick 10",
                                      "fill_box pick 232",
                                      "reserve_box type 35",
                                      "temperature_box type 22.5",
                                      "divetime_box pick 90"};
    // Mixes single steps, a page step and jumps to a bound, so values that do not lie on a bound
    // are saved too.
    const QStringList activeMoved = {"Tmin_h type 20",      "Tmin press End",         "Tmax press Left",
                                     "overmin press Right", "overmax press PgUp",     "pomin press End",
                                     "poma_l type 1.2",     "pomax press Home",       "cylinder_box type 7.5",
                                     "fill_box pick 300",   "temperature_box pick 4", "divetime_box type 45"};
    // clang-format off
    QTest::newRow("passive, start values") << Calculator::Passive << QStringList{} << "," << ",";
    QTest::newRow("passive, every input and bound moved") << Calculator::Passive << passiveMoved << "," << ",";
    // The separator differs between saving and opening, so this row fails if the file's numbers
    // follow the separator of the window that wrote them.
    QTest::newRow("passive, saved with a decimal comma, opened with a point") << Calculator::Passive << passiveMoved << "," << ".";
    // Typed texts rather than picked entries: a list must come back with the text it showed, even
    // if that is not one of its choices.
    QTest::newRow("passive, a typed list text") << Calculator::Passive << QStringList{"pamb_box type 0.95", "fo2dosi_box type 32.5"} << "." << ",";
    // The test wants no message box and a successful save for this row as well. Results that read
    // Err are part of the plan's screen, unlike the failed computations in
    // nothingIsSavedOrPrintedThatDoesNotCompute.
    QTest::newRow("passive, Err results") << Calculator::Passive << QStringList{"fo2dosi_box pick 5"} << "," << ",";
    QTest::newRow("active, start values") << Calculator::Active << QStringList{} << "," << ",";
    QTest::newRow("active, every input and bound moved") << Calculator::Active << activeMoved << "." << ".";
    QTest::newRow("active, saved with a point, opened with a decimal comma") << Calculator::Active << activeMoved << "." << ",";
    QTest::newRow("active, no dosage") << Calculator::Active << QStringList{"pomax press Home"} << "," << ",";
    QTest::newRow("passive, reserve not below the fill") << Calculator::Passive << QStringList{"reserve_box type 200"} << "," << ",";
    QTest::newRow("active, gas outside the model's range") << Calculator::Active << QStringList{"temperature_box type 50"} << "." << ".";
    // clang-format on
}

void TestPlanFiles::roundTrip()
{
    QFETCH(Calculator, calculator);
    QFETCH(QStringList, steps);
    QFETCH(QString, savedWith);
    QFETCH(QString, openedWith);
    QTemporaryDir folder;
    const QString path = folder.filePath("plan.mixolant");
    // Declared outside the block because the snapshot must outlive the windows it was taken from.
    QStringList saved;
    {
        // The block ends the first set of windows before the second is made.
        // core::decimalSeparator() takes no window as argument, so two sets with different
        // separators should not live side by side.
        Calculators original(savedWith.at(0));
        forms::Form* window = original.window(calculator);
        // The window's activation writes to its labels, so it has to run before the steps and not
        // in the middle of them.
        forms::Form::bringToFront(window);
        // The step is taken by value because replace changes it: "overmi_h type 1.5" becomes
        // "overmi_h type 1,5" under a comma.
        for (QString step : steps)
            perform(window, step.replace(QLatin1Char('.'), core::decimalSeparator()));
        QCOMPARE(m_errors->texts(), QStringList{});
        QVERIFY(original.commands->savePlanFile(calculator, path));
        // Taken from the window that wrote the file, in the form with points, so it can be
        // compared with a window that uses the other separator.
        saved = shownPlan(window, calculator);
    }
    // Windows that have not seen the steps: what they show afterwards beyond the start values has
    // come from the file.
    Calculators opened(openedWith.at(0));
    QVERIFY(opened.commands->openPlanFile(path));
    QCOMPARE(m_errors->texts(), QStringList{});
    forms::Form* window = opened.window(calculator);
    QVERIFY(window->isVisible()); // a plan of the active calculator shows it
    QCOMPARE(shownPlan(window, calculator), saved);
    verifyBoundBoxesMatchSliders(window);
    // The results on screen are the calculator's own: saving again gives the same file.
    const QString again = folder.filePath("again.mixolant");
    // Comparing the bytes covers what the snapshot of the screen leaves out, and it catches a loss
    // of digits between file and window.
    QVERIFY(opened.commands->savePlanFile(calculator, again));
    QCOMPARE(fileContents(again), fileContents(path));
}

void TestPlanFiles::aValueAwayFromItsSliderIsSavedAsShown()
{
    // "Startwerte" after a lowered maximum depth leaves Tmax at 30 while the window computes and
    // shows 40 m; the plan holds the 40 m the results belong to.
    QTemporaryDir folder;
    const QString path = folder.filePath("plan.mixolant");
    Calculators original(QLatin1Char(','));
    forms::Form::bringToFront(original.active);
    perform(original.active, "Tmax_h type 30");
    perform(original.active, "Startwerte click");
    // Confirms the odd state first: slider at 30, label at 40. If the two agreed, the rest of the
    // test would prove nothing about which of them is saved.
    QCOMPARE(slider(original.active, "Tmax")->position(), 30);
    QCOMPARE(label(original.active, "Label12")->caption(), QStringLiteral("40"));
    QVERIFY(original.commands->savePlanFile(Calculator::Active, path));

    Calculators opened(QLatin1Char(','));
    QVERIFY(opened.commands->openPlanFile(path));
    // In the new window slider and label agree again, at the depth that was shown and not at the
    // 30 the old slider stood on.
    QCOMPARE(slider(opened.active, "Tmax")->position(), 40);
    // Compares the computed value in the model as well as the text in Edit13, since equal texts
    // alone could hide a small difference.
    QCOMPARE(opened.active->model().eadmax, original.active->model().eadmax);
    QCOMPARE(edit(opened.active, "Edit13")->text(), edit(original.active, "Edit13")->text());
    QCOMPARE(m_errors->texts(), QStringList{});
}

void TestPlanFiles::boundsReachedWhateverTheBoxesShow_data()
{
    // The numbers for value, min and max are slider units as the plan object holds them, so 2 and
    // 8 stand for 0,2 and 0,8 on a slider of tenths. The last two columns are the texts expected
    // in the boxes.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("slider");
    QTest::addColumn<QString>("lowerBox");
    QTest::addColumn<QString>("upperBox");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("min");
    QTest::addColumn<int>("max");
    QTest::addColumn<QString>("lowerText");
    QTest::addColumn<QString>("upperText");
    // clang-format off
    // Typed "4", then "40": the slider took 4 and ignored 40 (above its maximum 30); the box shows 40.
    QTest::newRow("a box shows a bound its slider ignored") << QStringList{"kquot_trackbar_l type 40"}
        << "k" << "Kquot_trackbar" << "kquot_trackbar_l" << "kquot_trackbar_h" << 45 << 40 << 50 << "40" << "50";
    // The start plan's bounds are 10 to 60. A new minimum of 100 lies above the present maximum,
    // so the upper bound has to move before the lower one.
    QTest::newRow("a range above the present one") << QStringList{}
        << "maxDepth" << "Tmax" << "Tmax_l" << "Tmax_h" << 150 << 100 << 200 << "100" << "200";
    // The opposite case: the new maximum 5 lies below the present minimum 10, so here the lower
    // bound has to move first. Together with the row before, this rules out one fixed order.
    QTest::newRow("a range below the present one") << QStringList{}
        << "maxDepth" << "Tmax" << "Tmax_l" << "Tmax_h" << 3 << 1 << 5 << "1" << "5";
    // The typed 0,16 is finer than the slider's step. Opening the plan has to rewrite the box to
    // 0,2, the text of its minimum 2.
    QTest::newRow("tenths, a bound typed finer than a tenth") << QStringList{"overmi_l type 0.16"}
        << "minO2Consumption" << "overmin" << "overmi_l" << "overmi_h" << 5 << 2 << 8 << "0,2" << "0,8";
    // clang-format on
}

void TestPlanFiles::boundsReachedWhateverTheBoxesShow()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, key);
    QFETCH(QString, slider);
    QFETCH(QString, lowerBox);
    QFETCH(QString, upperBox);
    QFETCH(int, value);
    QFETCH(int, min);
    QFETCH(int, max);
    QFETCH(QString, lowerText);
    QFETCH(QString, upperText);
    QTemporaryDir folder;
    const QString path = folder.filePath("plan.mixolant");
    // Reading the start plan's own bytes gives a plan object to edit. std::get throws if the
    // reader returned something other than a plan, which also ends the test.
    const auto read = shell::readPlanBytes(startPlanText(Calculator::Passive));
    core::Plan plan = std::get<core::Plan>(read);
    // Sets value and both bounds together. A mistyped key would add a new entry here instead of
    // changing one, so the keys in the rows must be those of the file.
    plan.sliders[key.toStdString()] = {value, min, max};
    QVERIFY(writeFile(path, shell::planFileBytes(plan)));

    Calculators calculators(QLatin1Char(','));
    for (QString step : steps)
        perform(calculators.passive, step.replace(QLatin1Char('.'), QLatin1Char(',')));
    QVERIFY(calculators.commands->openPlanFile(path));
    QCOMPARE(m_errors->texts(), QStringList{});
    // The local string named slider hides the fixture function of that name in this test, so the
    // control is looked up directly.
    const forms::TrackBar* bar = calculators.passive->findChild<forms::TrackBar*>(slider);
    QCOMPARE(bar->min(), min);
    QCOMPARE(bar->max(), max);
    QCOMPARE(bar->position(), value);
    QCOMPARE(calculators.passive->findChild<forms::Edit*>(lowerBox)->text(), lowerText);
    QCOMPARE(calculators.passive->findChild<forms::Edit*>(upperBox)->text(), upperText);
    // Everything else is the plan too: saved again, it is the same plan.
    const QString again = folder.filePath("again.mixolant");
    QVERIFY(calculators.commands->savePlanFile(Calculator::Passive, again));
    // Compared with the plan as it was built, not with what the window showed, so an input that
    // opening left at its earlier value is found as well.
    QCOMPARE(fileContents(again), shell::planFileBytes(plan));
}

void TestPlanFiles::firstVersionOpensWithTheSectionAtItsStart_data()
{
    QTest::addColumn<Calculator>("calculator");
    QTest::newRow("passive") << Calculator::Passive;
    QTest::newRow("active") << Calculator::Active;
}

// A plan saved before the dosage-gas section existed opens with the section at its start values,
// whatever the lists showed before, and is saved again as version 3.
void TestPlanFiles::firstVersionOpensWithTheSectionAtItsStart()
{
    QFETCH(Calculator, calculator);
    QTemporaryDir folder;
    const QString path = folder.filePath("old.mixolant");
    // Only the minimum depth moves from 0 to 5. The opened plan thus differs from a fresh window,
    // and it is visible that its inputs were taken over.
    const QByteArray old = firstVersion(replaced(startPlanText(calculator), "\"value\": 0, \"min\": 0, \"max\": 10",
                                                 "\"value\": 5, \"min\": 0, \"max\": 10"));
    // Unlike replaced(), firstVersion does not notice when its patterns match nothing, so the test
    // makes sure that the old form was really produced.
    QVERIFY2(!old.contains("diveTime") && old.contains("\"version\": 1"), old.constData());
    QVERIFY(writeFile(path, old));

    Calculators calculators(QLatin1Char(','));
    forms::Form* window = calculators.window(calculator);
    forms::Form::bringToFront(window);
    for (const char* step : {"cylinder_box pick 12", "fill_box pick 300", "reserve_box pick 20",
                             "temperature_box pick 30", "divetime_box pick 120"})
        perform(window, QString::fromLatin1(step));
    QVERIFY(calculators.commands->openPlanFile(path));
    QCOMPARE(m_errors->texts(), QStringList{});
    QCOMPARE(slider(window, "Tmin")->position(), 5);
    const QStringList lists = {"cylinder_box", "fill_box", "reserve_box", "temperature_box", "divetime_box"};
    // Each start value differs from the one picked above (12, 300, 20, 30 and 120), so a list that
    // opening left alone is noticed.
    const QStringList starts = {"4", "200", "50", "15", "60"};
    for (int i = 0; i < lists.size(); ++i)
        QCOMPARE(list(window, qPrintable(lists[i]))->text(), starts[i]);
    // The results are those of a fresh window at these inputs: the start values of the section.
    Calculators fresh(QLatin1Char(','));
    // A second set of windows may live beside the first here, since both use the decimal comma.
    forms::Form* freshWindow = fresh.window(calculator);
    forms::Form::bringToFront(freshWindow);
    // End and then Home bring the slider to its minimum 0 whatever it showed, and five steps to
    // the right lead to 5, the depth in the old plan.
    perform(freshWindow, "Tmin press End");
    perform(freshWindow, "Tmin press Home");
    for (int i = 0; i < 5; ++i)
        perform(freshWindow, "Tmin press Right");
    for (const char* result : {"gas_usable", "gas_minutes", "gas_needed", "cns_value", "otu_value"}) {
        // The colour is compared too, because a result can turn red without a change in its text.
        QCOMPARE(label(window, result)->caption(), label(freshWindow, result)->caption());
        QCOMPARE(label(window, result)->color(), label(freshWindow, result)->color());
    }

    const QString again = folder.filePath("again.mixolant");
    QVERIFY(calculators.commands->savePlanFile(calculator, again));
    // The expected file is the version 3 text with the same change of depth: saving has raised the
    // version and added the five keys with their start values.
    QCOMPARE(fileContents(again), replaced(startPlanText(calculator), "\"value\": 0, \"min\": 0, \"max\": 10",
                                           "\"value\": 5, \"min\": 0, \"max\": 10"));
}

void TestPlanFiles::aDiveIsKeptByTheWindow_data()
{
    QTest::addColumn<Calculator>("calculator");
    QTest::addColumn<QByteArray>("first");  // opened first, then saved after the steps
    QTest::addColumn<QByteArray>("second"); // opened into the same window, then saved
    QTest::addColumn<QByteArray>("saved");  // what the second save writes
    const QByteArray passive = startPlanText(Calculator::Passive);
    const QByteArray passiveDive = startPlanText(Calculator::Passive, aDive());
    // A third of a hundred has no finite decimal form. The dosage therefore comes back equal only
    // if the file carries enough digits, and the window must not round it when it saves.
    const QByteArray activeDive = startPlanText(Calculator::Active, aDive(core::PlanDosage{9.5, 1.0 / 3 * 100}));
    const QByteArray otherDive = startPlanText(Calculator::Active, aDive());
    // clang-format off
    QTest::newRow("passive: a dive, then a plan without one") << Calculator::Passive << passiveDive << passive << passive;
    // The opened text says version 2 and the expected one version 3, so the file is written in the
    // present version even though nothing else changes.
    QTest::newRow("passive: a version 2 plan after a dive") << Calculator::Passive << passiveDive << secondVersion(passive) << passive;
    // The second dive has no dosage of its own, so this row also shows whether the dosage of the
    // first one lingers.
    QTest::newRow("active: a dive on its own dosage, then another dive") << Calculator::Active << activeDive << otherDive << otherDive;
    // clang-format on
}

// The window has no controls for a dive: it keeps the dive of the plan it opened, saves it again
// unchanged beside the inputs as they are now, and forgets it when it opens a plan without one.
void TestPlanFiles::aDiveIsKeptByTheWindow()
{
    QFETCH(Calculator, calculator);
    QFETCH(QByteArray, first);
    QFETCH(QByteArray, second);
    QFETCH(QByteArray, saved);
    QTemporaryDir folder;
    const QString path = folder.filePath("dive.mixolant");
    QVERIFY(writeFile(path, first));
    Calculators calculators(QLatin1Char(','));
    QVERIFY(calculators.commands->openPlanFile(path));
    QCOMPARE(m_errors->texts(), QStringList{});
    const QString again = folder.filePath("again.mixolant");
    QVERIFY(calculators.commands->savePlanFile(calculator, again));
    // Equal byte for byte, before any input is touched: the dive passes through the window
    // unchanged.
    QCOMPARE(fileContents(again), first);

    // The inputs moved: the dive is saved with them as it was.
    perform(calculators.window(calculator), "Tmax press Right");
    // Overwrites the file of the first save, so what is read next comes from this save.
    QVERIFY(calculators.commands->savePlanFile(calculator, again));
    const auto read = shell::readPlanBytes(fileContents(again));
    // Checked before the calls to std::get below, which would throw on an error result.
    QVERIFY(std::holds_alternative<core::Plan>(read));
    // One step to the right raises the depth by one slider unit, for example from 30 to 31 for the
    // passive calculator. This proves that the inputs are the current ones and not those of the
    // opened file.
    QCOMPARE(std::get<core::Plan>(read).sliders.at("maxDepth").value,
             std::get<core::Plan>(shell::readPlanBytes(first)).sliders.at("maxDepth").value + 1);
    QVERIFY(std::get<core::Plan>(read).dive == std::get<core::Plan>(shell::readPlanBytes(first)).dive);

    // The other calculator has none.
    const Calculator other = calculator == Calculator::Passive ? Calculator::Active : Calculator::Passive;
    forms::Form::bringToFront(calculators.window(other)); // its activation has run
    QVERIFY(calculators.commands->savePlanFile(other, again));
    QVERIFY(!fileContents(again).contains("\"dive\""));

    // Same path and same windows, so the first dive and the moved depth are still there when the
    // second plan arrives.
    QVERIFY(writeFile(path, second));
    QVERIFY(calculators.commands->openPlanFile(path));
    QVERIFY(calculators.commands->savePlanFile(calculator, again));
    // The moved depth is gone as well, since the second plan brings its own inputs.
    QCOMPARE(fileContents(again), saved);
    QCOMPARE(m_errors->texts(), QStringList{});
}

// The kind decides how the path is prepared in badFile, and the bytes matter only where a file is
// written. The problem is the beginning of the text after the first line, so a row may give just
// the part that does not depend on the system.
void TestPlanFiles::badFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("problem");
    const QByteArray passive = startPlanText(Calculator::Passive);
    const QByteArray active = startPlanText(Calculator::Active);
    const QByteArray passiveDive = startPlanText(Calculator::Passive, aDive());
    // clang-format off
    QTest::newRow("not JSON") << "file" << QByteArray("Tmax 30 m, Dosiergas 40 %\n") << "Die Datei ist kein gültiges JSON";
    QTest::newRow("another version") << "file" << replaced(passive, "\"version\": 3", "\"version\": 4")
        << "Der Plan hat die Version 4; dieses Programm liest die Versionen 1 bis 3.";
    // The text still has the five keys of the dosage-gas section, which version 1 does not know.
    // The first of them is the one named.
    QTest::newRow("version 1 with a key of version 2") << "file" << replaced(passive, "\"version\": 3", "\"version\": 1")
        << "Die Datei enthält den unbekannten Schlüssel „inputs.cylinderVolume“.";
    // The whole line goes, with its comma and line break, so the text stays valid JSON and the
    // missing key is the only fault.
    QTest::newRow("a key missing") << "file" << replaced(passive, "    \"surfacePressure\": 1,\n", "")
        << "Der Schlüssel „inputs.surfacePressure“ fehlt.";
    QTest::newRow("a key unknown") << "file" << replaced(passive, "\"k\":", "\"kk\":")
        << "Die Datei enthält den unbekannten Schlüssel „inputs.kk“.";
    // Many JSON readers would silently keep one of the two values. Here the repetition itself is
    // reported, with the full path of the key.
    QTest::newRow("a key repeated") << "file" << replaced(passive, "\"value\": 30,", "\"value\": 30, \"value\": 50,")
        << "Die Datei enthält den Schlüssel „inputs.maxDepth.value“ mehrmals.";
    // 70 lies above the maximum 60. The message gives the value and both bounds in the units of
    // the file.
    QTest::newRow("a value outside its bounds") << "file" << replaced(passive, "\"value\": 30,", "\"value\": 70,")
        << "Der Wert von „maxDepth“ (70) liegt außerhalb seiner Grenzen 10 bis 60.";
    QTest::newRow("bounds crossed") << "file" << replaced(passive, "\"min\": 15, \"max\": 30", "\"min\": 31, \"max\": 30")
        << "Die Grenzen von „k“ sind vertauscht: min 31 ist größer als max 30.";
    // The number becomes a JSON string, because a bare 0,8 would already break the syntax and end
    // in the message about invalid JSON.
    QTest::newRow("a number in a locale's format") << "file" << replaced(passive, "\"max\": 0.8}", "\"max\": \"0,8\"}")
        << "„inputs.minO2Consumption.max“ ist der Text „0,8“, keine Zahl.";
    // 10 times 1024 times 1024 gives the 10485760 bytes named in the message, far above the limit
    // of 65536.
    QTest::newRow("10 MB of junk") << "file" << QByteArray(10 * 1024 * 1024, '\x7f')
        << "Die Datei ist mit 10485760 Bytes zu groß für einen Plan (höchstens 65536 Bytes).";
    // The slider counts in tenths, but the message speaks in the file's units and with a point:
    // 1.7 and 1.6, not 17 and 16.
    QTest::newRow("an active plan with crossed bounds") << "file"
        << replaced(active, "\"min\": 1, \"max\": 1.6", "\"min\": 1.7, \"max\": 1.6")
        << "Die Grenzen von „maxPo2“ sind vertauscht: min 1.7 ist größer als max 1.6.";
    QTest::newRow("a dive in a version 2 plan") << "file"
        << replaced(passiveDive, "\"version\": 3", "\"version\": 2")
        << "Die Datei enthält den unbekannten Schlüssel „dive“.";
    // aDive sets no high gradient factor, so the 75 in the message is the value that a dive has by
    // default.
    QTest::newRow("a dive with GF low above GF high") << "file"
        << replaced(passiveDive, "\"gfLow\": 40", "\"gfLow\": 80")
        << "„dive.gfLow“ = 80 ist größer als „dive.gfHigh“ = 75.";
    QTest::newRow("a passive dive on the diver's own dosage") << "file"
        << replaced(passiveDive, "\"lastStop\": 6,", "\"lastStop\": 6, \"flow\": 10, \"gas\": 40,")
        << "Die Datei enthält den unbekannten Schlüssel „dive.flow“.";
    // Form, keys and bounds are all in order; it fails only in the computation. The screen must
    // still be the earlier one, so the inputs may not be left in the window.
    QTest::newRow("inputs that do not compute") << "file"
        << replaced(passive, "\"k\": {\"value\": 25, \"min\": 15, \"max\": 30}", "\"k\": {\"value\": 1, \"min\": 1, \"max\": 30}")
        << "Mit diesen Eingaben lässt sich nicht rechnen: Gleitkommadivision durch Null.";
    QTest::newRow("a directory") << "directory" << QByteArray() << "Das ist ein Ordner, keine Datei.";
    QTest::newRow("a vanished file") << "vanished" << passive << "Die Datei gibt es nicht (mehr).";
    QTest::newRow("no permission to read") << "no permission" << passive << "Keine Berechtigung, die Datei zu lesen.";
    QTest::newRow("a read error") << "read error" << QByteArray() << "Die Datei lässt sich nicht lesen";
    // Opening a pipe for reading normally waits until someone writes to it. It has to be
    // recognised before that, or the test would hang.
    QTest::newRow("a pipe") << "pipe" << QByteArray() << "Das ist keine gewöhnliche Datei.";
    // "planä" in Latin-1: no UTF-8, so the name arrives with U+FFFD in place of the ä.
    QTest::newRow("a name that is no text") << "name not UTF-8" << passive
        << "Der Name der Datei ist kein gültiger Text (UTF-8); unter diesem Namen lässt sie sich nicht öffnen. "
           "Bitte benennen Sie die Datei um.";
    // clang-format on
}

void TestPlanFiles::badFile()
{
    QFETCH(QString, kind);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, problem);
    QTemporaryDir folder;
    QString path = folder.filePath("plan.mixolant");
    QByteArray undecodable; // a file name that only its bytes reach, removed by them
    // Declared after the folder and so run before the folder is removed. It captures by reference,
    // because the name is filled in further down and stays empty for the other kinds.
    const auto removeUndecodable = qScopeGuard([&] {
        if (!undecodable.isEmpty())
            ::unlink(undecodable.constData());
    });
    if (kind == QLatin1String("file") || kind == QLatin1String("no permission")) {
        QVERIFY(writeFile(path, bytes));
        // The owner keeps the right to write but not to read. Root would read the file all the
        // same, hence the change of user around the opening below.
        if (kind == QLatin1String("no permission"))
            QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner));
    } else if (kind == QLatin1String("directory")) {
        QVERIFY(QDir(folder.path()).mkdir("plan.mixolant"));
    } else if (kind == QLatin1String("vanished")) {
        QVERIFY(writeFile(path, bytes)); // chosen, then deleted before it is read
        QVERIFY(QFile::remove(path));
    } else if (kind == QLatin1String("read error")) {
        path = QStringLiteral("/proc/self/mem"); // a file whose reading fails at its start
    } else if (kind == QLatin1String("pipe")) {
        // Qt has no call to make a pipe, so the system's command does it; exit code 0 means that
        // the pipe exists.
        QCOMPARE(QProcess::execute("mkfifo", {path}), 0);
    } else if (kind == QLatin1String("name not UTF-8")) {
        // Joined as bytes, so that the single byte E4 gets into the name. A QString would be
        // encoded again on its way to the file system.
        undecodable = QFile::encodeName(folder.path()) + "/plan\xe4.mixolant";
        // The file is created through the system call since QFile takes its name as a QString.
        // O_EXCL makes it fail rather than reuse a file of that name.
        const int fd = ::open(undecodable.constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
        QVERIFY(fd >= 0);
        QCOMPARE(::write(fd, bytes.constData(), bytes.size()), ssize_t(bytes.size()));
        ::close(fd);
        path = QFile::decodeName(undecodable); // as the command line and the file dialog pass it on
    }

    Calculators calculators(QLatin1Char(','));
    perform(calculators.passive, "Tmax press Right"); // not the start values
    perform(calculators.passive, "fo2dosi_box pick 45");
    // Both windows are recorded: a bad plan of one calculator must not disturb the other either.
    const QStringList before = screenState(calculators.passive) + screenState(calculators.active);

    if (kind == QLatin1String("no permission")) {
        // Lives for this block only, so the process is back to its former user before the results
        // are checked. The folder changes hands too, so that the new user can reach the file in
        // it.
        const AsUnprivilegedUser unprivileged({folder.path(), path});
        QVERIFY(unprivileged.ok());
        QVERIFY(!calculators.commands->openPlanFile(path));
    } else {
        QVERIFY(!calculators.commands->openPlanFile(path));
    }
    // Exactly one box: a second message about the same file would fail the test too.
    QCOMPARE(m_errors->texts().size(), 1);
    const QString text = m_errors->texts().constFirst();
    const QString head = QStringLiteral("Der Plan „%1“ lässt sich nicht öffnen.\n").arg(nativePath(path));
    QVERIFY2(text.startsWith(head), qPrintable(text));
    QVERIFY2(text.mid(head.size()).startsWith(problem), qPrintable(text));
    QCOMPARE(m_errors->icons().constFirst(), QMessageBox::Critical);
    // Compared with the state after the two steps, which differs from the start values, so a
    // window reset by the failed opening is noticed as well.
    QCOMPARE(screenState(calculators.passive) + screenState(calculators.active), before);
}

// The problem is a piece that the message must contain; folder names and reasons from the system
// differ from run to run and are left out.
void TestPlanFiles::failedSaveKeepsTheOldFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("command"); // plan, PDF, or print to a file as the print dialog does
    QTest::addColumn<QString>("problem");
    // clang-format off
    QTest::newRow("plan, a full disk") << "disk full" << "plan" << "Die Datei ließ sich nicht vollständig schreiben";
    QTest::newRow("PDF, a full disk") << "disk full" << "PDF" << "Die Datei ließ sich nicht";
    QTest::newRow("plan, a folder of that name") << "folder" << "plan" << "Unter diesem Namen gibt es schon einen Ordner.";
    QTest::newRow("plan, no such folder") << "no folder" << "plan" << "Den Ordner";
    QTest::newRow("PDF, no permission") << "read-only folder" << "PDF" << "Keine Berechtigung, im Ordner";
    QTest::newRow("print to a file, a full disk") << "disk full" << "print" << "Die Druckausgabe ließ sich im Ordner";
    QTest::newRow("print to a file, no such folder") << "no folder" << "print" << "Den Ordner";
    QTest::newRow("print to a file, no permission") << "read-only folder" << "print" << "Keine Berechtigung, im Ordner";
    // clang-format on
}

void TestPlanFiles::failedSaveKeepsTheOldFile()
{
    QFETCH(QString, kind);
    QFETCH(QString, command);
    // True for printing as well, since the printer is set to write a PDF file.
    const bool pdf = command != QLatin1String("plan");
    QFETCH(QString, problem);
    QTemporaryDir folder;
    QString path = folder.filePath(pdf ? "plan.pdf" : "plan.mixolant");
    // Deliberately not a plan: these bytes can only be there afterwards if the failed save did not
    // touch the file. Their length of 21 also sets the limit for the full disk.
    const QByteArray old = "the plan of yesterday";
    QVERIFY(writeFile(path, old));
    Calculators calculators(QLatin1Char(','));

    // Starts as true, so that a kind for which no command runs fails at the check below instead of
    // passing.
    bool saved = true;
    // Captures by reference because the path changes for the missing folder after the lambda is
    // made, and the save must use the changed one.
    const auto save = [&] {
        if (command == QLatin1String("plan")) {
            saved = calculators.commands->savePlanFile(Calculator::Passive, path);
        } else if (command == QLatin1String("PDF")) {
            saved = calculators.commands->savePdfFile(Calculator::Passive, path);
        } else {
            // Set up as a print dialog leaves it when the user prints to a file: PDF format and a
            // file name.
            QPrinter printer(QPrinter::HighResolution);
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(path);
            saved = calculators.commands->printTo(Calculator::Passive, printer);
        }
    };
    if (kind == QLatin1String("disk full")) {
        // 21 + 1 = 22 bytes: the old content would fit, but a new plan or PDF does not. The limit
        // ends with the block, before the files are examined.
        FileSizeLimit limit(old.size() + 1);
        save();
    } else if (kind == QLatin1String("folder")) {
        // The old file makes room for a folder of the same name, so this kind has no old content
        // to compare later.
        QVERIFY(QFile::remove(path));
        QVERIFY(QDir(folder.path()).mkdir(QFileInfo(path).fileName()));
        save();
    } else if (kind == QLatin1String("no folder")) {
        // Only the target moves to a folder that does not exist; the old file stays where it was
        // and is checked below.
        path = folder.filePath(pdf ? "gone/plan.pdf" : "gone/plan.mixolant");
        save();
    } else if (kind == QLatin1String("read-only folder")) {
        // The switch comes before the change of permissions: the new user owns the folder and may
        // therefore close it and open it again. The file itself keeps its permissions, so it is
        // the folder that refuses a new file.
        const AsUnprivilegedUser unprivileged({folder.path(), path});
        QVERIFY(unprivileged.ok());
        QVERIFY(QFile::setPermissions(folder.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        save();
        // Without the right to write in the folder, an ordinary user could not empty it, and the
        // temporary folder would remain after the test.
        QFile::setPermissions(folder.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    QVERIFY(!saved);
    QCOMPARE(m_errors->texts().size(), 1);
    const QString text = m_errors->texts().constFirst();
    QVERIFY2(text.contains(nativePath(path)) && text.contains(problem), qPrintable(text));
    // The message promises the user that an existing file is unchanged; the checks after it verify
    // this promise on the disk.
    QVERIFY2(text.endsWith(QStringLiteral("Eine schon vorhandene Datei dieses Namens ist unverändert.")),
             qPrintable(text));
    // The old file is whole, and no half-written one is left behind.
    const QString oldPath = folder.filePath(pdf ? "plan.pdf" : "plan.mixolant");
    if (kind != QLatin1String("folder"))
        QCOMPARE(fileContents(oldPath), old);
    // Only files are listed, so the folder put in place of the plan does not count and the
    // expected list is empty for that kind.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files),
             kind == QLatin1String("folder") ? QStringList{} : QStringList{QFileInfo(oldPath).fileName()});
}

void TestPlanFiles::nothingIsSavedOrPrintedThatDoesNotCompute_data()
{
    // The steps are carried out in the passive window. The problem is the whole second line of the
    // message, compared exactly and not just by its beginning.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("problem");
    // clang-format off
    // K times the pressure at the minimum depth 1: a division by zero, the last results stay on screen.
    QTest::newRow("the last computation failed") << QStringList{"kquot_trackbar_l type 1", "kquot_trackbar_h type 1"}
        << "Mit diesen Eingaben lässt sich nicht rechnen: Gleitkommadivision durch Null.";
    // The test turns both points into commas before typing, which is why the message quotes
    // '1,0,0'.
    QTest::newRow("a list holds no number") << QStringList{"pamb_box type 1.0.0"}
        << "Umgebungsdruck an der Oberfläche: '1,0,0' ist kein gültiger Gleitkommawert.";
    // The calculator's results follow their inputs, but the section's do not all have a number.
    QTest::newRow("a list of the dosage-gas section holds no number") << QStringList{"divetime_box type 60 min"}
        << "geplante Tauchzeit: '60 min' ist kein gültiger Gleitkommawert.";
    // clang-format on
}

void TestPlanFiles::nothingIsSavedOrPrintedThatDoesNotCompute()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, problem);
    QTemporaryDir folder;
    Calculators calculators(QLatin1Char(','));
    for (QString step : steps)
        perform(calculators.passive, step.replace(QLatin1Char('.'), QLatin1Char(',')));
    QVERIFY(!m_errors->texts().isEmpty()); // the window said so itself
    // Drops the messages of the steps, so that the comparison below sees only those of the three
    // commands.
    m_errors->clear();
    // Taken after the steps, when the window already shows the failed inputs; the refused commands
    // must not alter even that.
    const QStringList before = screenState(calculators.passive);

    const QString planPath = folder.filePath("plan.mixolant"), pdfPath = folder.filePath("plan.pdf");
    QVERIFY(!calculators.commands->savePlanFile(Calculator::Passive, planPath));
    QVERIFY(!calculators.commands->savePdfFile(Calculator::Passive, pdfPath));
    // Has a file name, so that a print which was wrongly carried out would leave a file in the
    // folder and be found below.
    QPrinter printer;
    printer.setOutputFileName(folder.filePath("printed.pdf"));
    QVERIFY(!calculators.commands->printTo(Calculator::Passive, printer));
    // One box for each command, in the order of the calls. The first line names the command and
    // the second repeats the same reason.
    QCOMPARE(m_errors->texts(), (QStringList{"Der Plan lässt sich nicht speichern.\n" + problem,
                                             "Der Plan lässt sich nicht als PDF speichern.\n" + problem,
                                             "Der Plan lässt sich nicht drucken.\n" + problem}));
    // The commands have to refuse before they create their file: an empty or half-written one
    // would show up here.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{});
    QCOMPARE(screenState(calculators.passive), before);
}

// Supplies main with an application object, which the windows need. The class with Q_OBJECT is
// defined in this source file, so its generated moc code is included right after.
QTEST_MAIN(TestPlanFiles)
#include "tst_planfiles.moc"
