/*
 * Drives the dive plan window as a user would, with keys and mouse clicks, and compares what it
 * shows with the plan and results it holds. A test builds its own calculators with a decimal
 * separator, opens the dive plan through the menu entry, types into the segment table or the
 * settings, and then reads labels, tables and colours. Further tests send the plan through a file,
 * a PDF read back with command line tools, and the JSON computed from a file. Results may be read
 * as valid while isCurrent() holds; after bad input the last ones stay on screen in grey.
 */
#include "shell/planfileio.h"
#include "shell/planfixture.h"

#include "dive/diveprofilechart.h"
#include "dive/divewindow.h"
#include "forms/fonts.h"
#include "shell/computedplan.h"
#include "shell/diveplans.h"
#include "shell/language.h"

#include <QAccessible>
#include <QAction>
#include <QChart>
#include <QComboBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QValueAxis>

using core::Calculator;

// Lets the enum travel through addColumn and QFETCH as a test data column. The macro has to stand
// outside any namespace.
Q_DECLARE_METATYPE(core::Calculator)

namespace {

// Goes through the calculator's menu entry and returns the window found below the calculator
// window, so the pointer must not outlive the Calculators passed in. Failures end the program with
// qFatal, because QVERIFY returns without a value and cannot be used in a function that returns
// one.
dive::DiveWindow* openDivePlan(Calculators& c, Calculator calculator)
{
    forms::Form* window = c.window(calculator);
    forms::Form::bringToFront(window);
    auto* entry = window->menuBar()->findChild<QAction*>(QStringLiteral("PlanDive"));
    if (!entry)
        qFatal("no PlanDive entry");
    // trigger() runs the connected code before it returns, so the window can be looked up on the
    // next line.
    entry->trigger();
    auto* plan = window->findChild<dive::DiveWindow*>(QStringLiteral("DivePlan"));
    if (!plan)
        qFatal("no DivePlan window");
    // Keys go to the window in front (the offscreen platform calls every shown window active; the
    // application's active window is the one that counts).
    plan->activateWindow();
    // Activation arrives through the event loop, so it is waited for. Key presses sent before that
    // could miss the window.
    if (!QTest::qWaitFor([plan] { return QApplication::activeWindow() == plan; }))
        qFatal("the dive plan did not become the active window");
    return plan;
}

QTableWidget* segments(dive::DiveWindow* w) { return control<QTableWidget>(w, "Segments"); }

// Types into a segment cell as a user does: the cell chosen, F2, the text over what it held, Return.
void typeIntoCell(dive::DiveWindow* w, int row, int column, const QString& text)
{
    // Rows and columns count from zero. The columns are depth, time, lowest and highest O2
    // consumption, so (0, 1) is the time of segment 1.
    QTableWidget* table = segments(w);
    table->setFocus();
    table->setCurrentCell(row, column);
    QTest::keyClick(table, Qt::Key_F2);
    // The editor exists only while the cell is being edited. indexWidget() finds it once F2 has
    // opened it.
    auto* editor = qobject_cast<QLineEdit*>(table->indexWidget(table->currentIndex()));
    QVERIFY(editor);
    editor->selectAll();
    // keyClicks() sends nothing for an empty text, so without this key the old content would stay
    // and a cell could not be emptied.
    QTest::keyClick(editor, Qt::Key_Backspace);
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
}

// Unlike typeIntoCell() this sends no Return: the settings are expected to take effect with each
// keystroke. The Backspace again makes an empty text possible.
void typeInto(dive::DiveWindow* w, const char* name, const QString& text)
{
    auto* edit = control<QLineEdit>(w, name);
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
}

QString cellText(QTableWidget* table, int row, int column)
{
    // A cell without an item and a cell with an empty item both read as an empty string, so
    // callers cannot tell them apart by this.
    const QTableWidgetItem* item = table->item(row, column);
    return item ? item->text() : QString();
}

// The row of a results table whose first column is the caption.
int rowOf(QTableWidget* table, const QString& caption)
{
    // The caption must match in full, and the first match wins. Without a match the result is -1,
    // which a caller has to check before using it as a row.
    for (int r = 0; r < table->rowCount(); ++r)
        if (cellText(table, r, 0) == caption)
            return r;
    return -1;
}

// Compares with the exact red of the forms, so another shade does not count. A missing item is not
// red.
bool isRed(const QTableWidgetItem* item) { return item && item->foreground().color() == forms::clRed; }

// Every cell painted in a colour that is not red is grey (the not-current colour) or the default.
bool noneRed(QTableWidget* table)
{
    // Tests for that one red alone and passes for an empty table. Whether the cells are grey has
    // to be checked separately.
    for (int r = 0; r < table->rowCount(); ++r)
        for (int c = 0; c < table->columnCount(); ++c)
            if (isRed(table->item(r, c)))
                return false;
    return true;
}

// How the window lays its results out: each chart axis' range and ticks, each results table's
// column widths and row heights. Two windows with equal layouts at the same size draw the same.
QStringList resultsLayout(dive::DiveWindow* w)
{
    // Everything is written as text, so two layouts can be compared as lists and a failed
    // comparison names the axis, column or row that differs.
    QStringList layout;
    for (const QAbstractAxis* axis : w->chart()->chart()->axes()) {
        const auto* value = qobject_cast<const QValueAxis*>(axis);
        // An axis of another kind is recorded rather than left out, so its appearance still shows
        // up as a difference.
        if (!value) {
            layout << QStringLiteral("an axis that is no value axis");
            continue;
        }
        // Interval and anchor place the ticks of a dynamic axis, so both belong to the layout
        // along with the range.
        layout << QStringLiteral("axis %1: %2 to %3, %4 ticks every %5 from %6")
                      .arg(value->titleText())
                      .arg(value->min())
                      .arg(value->max())
                      .arg(value->tickType() == QValueAxis::TicksDynamic ? "dynamic" : "fixed")
                      .arg(value->tickInterval())
                      .arg(value->tickAnchor());
    }
    for (const char* name : {"RigCheck", "Runtime", "Totals", "Bailout"}) {
        QTableWidget* table = control<QTableWidget>(w, name);
        for (int c = 0; c < table->columnCount(); ++c)
            layout << QStringLiteral("%1 column %2: %3 wide").arg(name).arg(c).arg(table->columnWidth(c));
        // The caption is part of the line, so rows that changed places differ even when their
        // heights are the same.
        for (int r = 0; r < table->rowCount(); ++r)
            layout << QStringLiteral("%1 row %2 '%3': %4 high")
                          .arg(name)
                          .arg(r)
                          .arg(cellText(table, r, 0))
                          .arg(table->rowHeight(r));
    }
    return layout;
}

// The rows of the results tables whose height is not that of their texts, as Qt would size them.
QStringList unfittedRows(dive::DiveWindow* w)
{
    QStringList unfitted;
    for (const char* name : {"RigCheck", "Runtime", "Totals", "Bailout"}) {
        // QTableView makes sizeHintForRow() protected while QAbstractItemView has it public, so
        // the same table is held a second time through its base class.
        const QAbstractItemView* view = control<QTableWidget>(w, name);
        const QTableWidget* table = control<QTableWidget>(w, name);
        for (int r = 0; r < table->rowCount(); ++r) {
            // The larger of the cells' hint and the header's hint is the height Qt's own
            // resizeRowToContents() would set.
            const int fitted = std::max(view->sizeHintForRow(r), table->verticalHeader()->sectionSizeHint(r));
            if (table->rowHeight(r) != fitted)
                unfitted << QStringLiteral("%1 row %2: %3 high, its texts %4")
                                .arg(name)
                                .arg(r)
                                .arg(table->rowHeight(r))
                                .arg(fitted);
        }
    }
    return unfitted;
}

// Types "row,column,text" edits into the segment cells, one after the other.
void typeEdits(dive::DiveWindow* w, const QStringList& edits)
{
    // "0,1,155" types 155 into row 0, column 1. The comma separates the parts, so a text such as
    // 22,5 cannot be given this way: it would make four parts and fail the size check.
    for (const QString& edit : edits) {
        const QStringList parts = edit.split(QLatin1Char(','));
        QCOMPARE(parts.size(), 3);
        typeIntoCell(w, parts[0].toInt(), parts[1].toInt(), parts[2]);
    }
}

} // namespace

// A test creates its own Calculators and takes all its windows from there, so no plan carries over
// from one test to the next. The separator given to it decides how numbers must be typed, 22,5 or
// 22.5.
class TestDiveWindow : public QObject {
    Q_OBJECT
private slots:
    void opensFromTheMenuBesideItsCalculator_data();
    void opensFromTheMenuBesideItsCalculator();
    void typingIntoCellsRecomputesAtOnce();
    void badCellIsMarkedAndResultsAreNotCurrent_data();
    void badCellIsMarkedAndResultsAreNotCurrent();
    void segmentsAddedRemovedAndMovedByKeyboardAndMouse();
    void switchingTheActiveRig();
    void followsItsCalculator();
    void calculatorValuesNotCurrent_data();
    void calculatorValuesNotCurrent();
    void unsafeIsRedAndSaidInWords();
    void settingsAndLastStop();
    void aRefusedPlanIsSaidInWords();
    void aSegmentAboveTheCeilingIsWarned();
    void planFileRoundTrip_data();
    void planFileRoundTrip();
    void cellsWithoutANumberAreNotSaved();
    void aPlanWithoutADiveClosesTheDivePlan();
    void screenReaderHearsCellsAndResults();
    void sheetReadBack_data();
    void sheetReadBack();
    void windowSheetAndComputeAgree_data();
    void windowSheetAndComputeAgree();
    void editedLaysOutAsFresh_data();
    void editedLaysOutAsFresh();
    void screenshot();
};

void TestDiveWindow::opensFromTheMenuBesideItsCalculator_data()
{
    QTest::addColumn<Calculator>("calculator");
    QTest::addColumn<QString>("title");
    QTest::newRow("passive") << Calculator::Passive << "Mixolant – Tauchgangsplanung (passive SCR)";
    QTest::newRow("active") << Calculator::Active << "Mixolant – Tauchgangsplanung (aktive SCR)";
}

void TestDiveWindow::opensFromTheMenuBesideItsCalculator()
{
    // Menu and entry are looked up by object name and their texts compared afterwards, so a
    // changed caption fails in the comparison and not in the search.
    QFETCH(Calculator, calculator);
    QFETCH(QString, title);
    Calculators c(QLatin1Char(','));
    forms::Form* window = c.window(calculator);
    auto* menu = window->menuBar()->findChild<QMenu*>(QStringLiteral("DiveMenu"));
    QVERIFY(menu);
    QCOMPARE(menu->title(), QStringLiteral("T&auchgang"));
    auto* entry = menu->findChild<QAction*>(QStringLiteral("PlanDive"));
    QVERIFY(entry);
    QCOMPARE(entry->text(), QStringLiteral("&Tauchgang planen…"));
    QCOMPARE(entry->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_T));

    dive::DiveWindow* plan = openDivePlan(c, calculator);
    QVERIFY(plan->isVisible());
    QCOMPARE(plan->windowTitle(), title);
    QVERIFY(plan->isCurrent());
    // A plan exists as soon as the window opens, before anything is typed: the segment it starts
    // with is already computed.
    QVERIFY(plan->plan().has_value());
    // The frame geometry includes the title bar and the available geometry leaves out task bars,
    // so the whole window has to fit beside the calculator.
    const QRect available = plan->screen()->availableGeometry();
    QVERIFY2(
        available.contains(plan->frameGeometry()),
        qPrintable(QStringLiteral("%1,%2 %3x%4").arg(plan->x()).arg(plan->y()).arg(plan->width()).arg(plan->height())));
    // Ctrl+T again brings the same window.
    QCOMPARE(&c.commands->divePlans().window(calculator), plan);
}

void TestDiveWindow::typingIntoCellsRecomputesAtOnce()
{
    Calculators c(QLatin1Char(','));
    dive::DiveWindow* w = openDivePlan(c, Calculator::Passive);
    typeIntoCell(w, 0, 0, QStringLiteral("22,5"));
    // The inputs keep the text as typed, with its comma, while the plan holds the number 22.5 read
    // from it.
    QCOMPARE(w->inputs().segmentText(0, core::SegmentColumn::Depth), std::string("22,5"));
    QVERIFY(w->isCurrent());
    QCOMPARE(w->plan()->segments.at(0).depth, 22.5);
    QTableWidget* runtime = control<QTableWidget>(w, "Runtime");
    // The segment's row shows its depth with the user's separator.
    bool found = false;
    // Rows for other phases may come before the segment's row, so it is searched for by its
    // caption and depth instead of by a fixed position.
    for (int r = 0; r < runtime->rowCount(); ++r)
        found = found || (cellText(runtime, r, 0) == QStringLiteral("Segment 1") && cellText(runtime, r, 1) == "22,5");
    QVERIFY(found);
    // A screen reader hears the cell with its column and row.
    QCOMPARE(segments(w)->item(0, 0)->data(Qt::AccessibleTextRole).toString(),
             QStringLiteral("Tiefe, Segment 1: 22,5 m"));
    // Every keystroke counts: a digit more while the editor is open.
    QTableWidget* table = segments(w);
    // The editor is opened by hand because typeIntoCell() would finish with Return, and this part
    // is about the time before the edit is committed.
    table->setCurrentCell(0, 1);
    QTest::keyClick(table, Qt::Key_F2);
    auto* editor = qobject_cast<QLineEdit*>(table->indexWidget(table->currentIndex()));
    QVERIFY(editor);
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("4"));
    // The selected text is replaced by 4, giving 4 minutes, and the next key makes it 40. Both are
    // in the plan with the editor still open.
    QCOMPARE(w->plan()->segments.at(0).minutes, 4.0);
    QTest::keyClicks(editor, QStringLiteral("0"));
    QCOMPARE(w->plan()->segments.at(0).minutes, 40.0);
    // Closes the editor without committing. What the cell holds afterwards is not checked here.
    QTest::keyClick(editor, Qt::Key_Escape);
}

// One row for each kind of refusal: no number, wrong separator, empty, lowest above highest, and
// out of range. The message is the full line below the table, and the part after the colon is also
// what the cell itself must say.
void TestDiveWindow::badCellIsMarkedAndResultsAreNotCurrent_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    QTest::newRow("letters in the depth") << 0 << "dreißig"
                                          << "Segment 1, Tiefe: keine Zahl";
    // With a comma set, the point must not be taken as a decimal point or skipped: neither 20.5
    // nor 205 minutes may come of it.
    QTest::newRow("a point under a comma") << 1 << "20.5"
                                           << "Segment 1, Zeit: keine Zahl";
    QTest::newRow("empty consumption") << 3 << ""
                                       << "Segment 1, O2-Verbrauch max: keine Zahl";
    // The number itself can be read. It is refused because it exceeds the highest consumption in
    // the next column.
    QTest::newRow("lowest above highest") << 2 << "9"
                                          << "Segment 1, O2-Verbrauch min: über dem max. Verbrauch";
    QTest::newRow("too deep") << 0 << "250"
                              << "Segment 1, Tiefe: tiefer als 200 m";
}

void TestDiveWindow::badCellIsMarkedAndResultsAreNotCurrent()
{
    QFETCH(int, column);
    QFETCH(QString, text);
    QFETCH(QString, message);
    Calculators c(QLatin1Char(','));
    ErrorBoxes boxes;
    dive::DiveWindow* w = openDivePlan(c, Calculator::Passive);
    // At 45 m the start rig gives red results. Without them the check for red cells further down
    // would pass without proving anything.
    typeIntoCell(w, 0, 0, QStringLiteral("45"));
    QVERIFY(w->isCurrent());

    typeIntoCell(w, 0, column, text);
    QVERIFY(!w->isCurrent());
    QVERIFY(boxes.texts().isEmpty()); // no box per keystroke
    auto* notCurrent = control<QLabel>(w, "NotCurrent");
    QVERIFY(notCurrent->isVisible());
    QVERIFY(notCurrent->text().startsWith(QStringLiteral("Nicht aktuell")));
    auto* problems = control<QLabel>(w, "CellProblems");
    QVERIFY(problems->isVisible());
    QCOMPARE(problems->text(), message);
    const QTableWidgetItem* cell = segments(w)->item(0, column);
    QCOMPARE(cell->background().color(), QColor(255, 205, 205));
    // The section after the first colon drops "Segment 1, Tiefe: " and leaves the reason, such as
    // "keine Zahl", which must end what a screen reader hears for the cell.
    QVERIFY(cell->data(Qt::AccessibleTextRole).toString().endsWith(message.section(QStringLiteral(": "), 1)));
    // The last results stay greyed, never red or black as if current.
    for (const char* name : {"Runtime", "Totals", "Bailout", "RigCheck"}) {
        QTableWidget* table = control<QTableWidget>(w, name);
        QVERIFY2(noneRed(table), name);
        // The grey is taken from the disabled colours of the table's own palette, so the check
        // holds under another style. Column 1 has the values.
        const QColor grey = table->palette().color(QPalette::Disabled, QPalette::Text);
        for (int r = 0; r < table->rowCount(); ++r)
            QCOMPARE(table->item(r, 1)->foreground().color(), grey);
    }
    // The chart has no cells to grey out, so a graphics effect marks it instead. It has to be gone
    // again once the results are current.
    QVERIFY(w->chart()->graphicsEffect());

    // Put right, everything is current again.
    typeIntoCell(w, 0, column,
                 column == 0   ? QStringLiteral("45")
                 : column == 1 ? QStringLiteral("20")
                 : column == 2 ? QStringLiteral("0,5")
                               : QStringLiteral("2"));
    QVERIFY(w->isCurrent());
    QVERIFY(!notCurrent->isVisible());
    QVERIFY(!problems->isVisible());
    QVERIFY(!w->chart()->graphicsEffect());
    // The mark has to be removed, not painted over: an invalid variant means that the cell has no
    // background of its own.
    QVERIFY(!segments(w)->item(0, column)->data(Qt::BackgroundRole).isValid());
}

// The segments are told apart by their depths of 30, 18 and 6 m, so the order can be read from
// column 0 after each step. The moves and removals act on the current row, which follows the
// segment that was moved.
void TestDiveWindow::segmentsAddedRemovedAndMovedByKeyboardAndMouse()
{
    Calculators c(QLatin1Char(','));
    dive::DiveWindow* w = openDivePlan(c, Calculator::Passive);
    QTableWidget* table = segments(w);
    typeIntoCell(w, 0, 0, QStringLiteral("30"));
    // Ctrl+Ins: a copy after the current one.
    table->setFocus();
    table->setCurrentCell(0, 0);
    QTest::keyClick(table, Qt::Key_Insert, Qt::ControlModifier);
    QCOMPARE(table->rowCount(), 2);
    QCOMPARE(w->plan()->segments.size(), std::size_t(2));
    // The new row becomes the current one, so typing or a further insert goes on from there.
    QCOMPARE(table->currentRow(), 1);
    typeIntoCell(w, 1, 0, QStringLiteral("18"));
    QCOMPARE(w->plan()->segments.at(1).depth, 18.0);
    // The mouse: "Segment einfügen" after the chosen one.
    QTest::mouseClick(button(w, "InsertSegment"), Qt::LeftButton);
    QCOMPARE(table->rowCount(), 3);
    typeIntoCell(w, 2, 0, QStringLiteral("6"));
    QCOMPARE(w->inputs().segmentText(2, core::SegmentColumn::Depth), std::string("6"));
    // Ctrl+Up moves the 6 m segment before the 18 m one; "Nach oben" before the 30 m one.
    table->setFocus();
    table->setCurrentCell(2, 0);
    // The depths go from 30, 18, 6 to 30, 6, 18. The moved segment stays current, so the button
    // after it moves the same one on to 6, 30, 18.
    QTest::keyClick(table, Qt::Key_Up, Qt::ControlModifier);
    QCOMPARE(cellText(table, 1, 0), QStringLiteral("6"));
    QTest::mouseClick(button(w, "SegmentUp"), Qt::LeftButton);
    QCOMPARE(cellText(table, 0, 0), QStringLiteral("6"));
    QCOMPARE(cellText(table, 1, 0), QStringLiteral("30"));
    QCOMPARE(cellText(table, 2, 0), QStringLiteral("18"));
    QCOMPARE(w->plan()->segments.at(0).depth, 6.0);
    // The spoken text holds the segment's number, so it has to be renewed for rows that were
    // pushed aside: the 30 m segment is now number 2.
    QCOMPARE(table->item(1, 0)->data(Qt::AccessibleTextRole).toString(), QStringLiteral("Tiefe, Segment 2: 30 m"));
    QTest::mouseClick(button(w, "SegmentDown"), Qt::LeftButton);
    QCOMPARE(cellText(table, 1, 0), QStringLiteral("6"));
    // Ctrl+Del removes the chosen one, the mouse another; the last one stays.
    table->setFocus();
    // No cell is chosen here: the 6 m segment is still current after the move down and is the one
    // removed, which leaves 30 and 18.
    QTest::keyClick(table, Qt::Key_Delete, Qt::ControlModifier);
    QCOMPARE(table->rowCount(), 2);
    QCOMPARE(cellText(table, 1, 0), QStringLiteral("18"));
    QTest::mouseClick(button(w, "RemoveSegment"), Qt::LeftButton);
    QCOMPARE(table->rowCount(), 1);
    // A dive keeps at least one segment, so the button is disabled at the last row.
    QVERIFY(!button(w, "RemoveSegment")->isEnabled());
    QCOMPARE(w->plan()->segments.size(), std::size_t(1));
    QCOMPARE(w->plan()->segments.at(0).depth, 30.0);
    // Counting starts at 1 because one row is left, so kMaxDiveSegments - 1 clicks fill the table
    // exactly.
    for (int i = 1; i < int(core::kMaxDiveSegments); ++i)
        QTest::mouseClick(button(w, "InsertSegment"), Qt::LeftButton);
    QCOMPARE(table->rowCount(), int(core::kMaxDiveSegments));
    QVERIFY(!button(w, "InsertSegment")->isEnabled());
    QCOMPARE(w->plan()->segments.size(), core::kMaxDiveSegments);
}

// The rig comes either from the calculator or from the two fields for an own nozzle. The fields
// are open for input and read only in the second case.
void TestDiveWindow::switchingTheActiveRig()
{
    Calculators c(QLatin1Char(','));
    dive::DiveWindow* w = openDivePlan(c, Calculator::Active);
    auto* own = control<QRadioButton>(w, "RigOwnNozzle");
    auto* fromCalculator = control<QRadioButton>(w, "RigFromCalculator");
    QVERIFY(fromCalculator->isChecked());
    QVERIFY(!control<QLineEdit>(w, "OwnFlow")->isEnabled());
    QCOMPARE(w->plan()->rig.flow, c.active->model().dosierung);
    QCOMPARE(w->plan()->rig.dosageO2Fraction, c.active->model().fo2dosi);

    // A plain click aims at the middle of the widget, which may lie beyond the label of a wide
    // button, where a radio button takes no clicks.
    QTest::mouseClick(own, Qt::LeftButton, {}, QPoint(8, own->height() / 2)); // on its circle
    QVERIFY(own->isChecked());
    QVERIFY(control<QLineEdit>(w, "OwnFlow")->isEnabled());
    typeInto(w, "OwnFlow", QStringLiteral("15"));
    typeInto(w, "OwnGas", QStringLiteral("36"));
    QVERIFY(w->isCurrent());
    QCOMPARE(w->plan()->rig.flow, 15.0);
    // The field takes per cent and the plan holds a fraction, so 36 becomes 0.36.
    QCOMPARE(w->plan()->rig.dosageO2Fraction, 0.36);
    QVERIFY(control<QLabel>(w, "RigSummary")->text().contains(QStringLiteral("15,00 l/min")));
    // A bad nozzle makes the results not current; going back to the calculator's does not need it.
    typeInto(w, "OwnFlow", QStringLiteral("viel"));
    QVERIFY(!w->isCurrent());
    QCOMPARE(control<QLabel>(w, "CellProblems")->text(), QStringLiteral("Dosierung der eigenen Düse: keine Zahl"));
    // The unreadable text stays in the field. Once the calculator's dosage is chosen again it is
    // no longer read, so the results become current without a correction.
    fromCalculator->setFocus();
    QTest::keyClick(fromCalculator, Qt::Key_Space);
    QVERIFY(fromCalculator->isChecked());
    QVERIFY(w->isCurrent());
    QCOMPARE(w->plan()->rig.flow, c.active->model().dosierung);
}

void TestDiveWindow::followsItsCalculator()
{
    Calculators c(QLatin1Char(','));
    dive::DiveWindow* w = openDivePlan(c, Calculator::Passive);
    // Kept so that the test can show the gas really changed. If the start value were 0.32 already,
    // the comparison would prove nothing.
    const double before = w->plan()->rig.dosageO2Fraction;
    forms::ComboBox* gas = list(c.passive, "fo2dosi_box");
    gas->setFocus();
    gas->lineEdit()->selectAll();
    QTest::keyClicks(gas->lineEdit(), QStringLiteral("32"));
    // Nothing is touched in the dive window: the keys go to the calculator, and the dive must
    // already be computed anew with its values.
    QVERIFY(w->isCurrent());
    QCOMPARE(w->plan()->rig.dosageO2Fraction, 0.32);
    QVERIFY(before != 0.32);
    QVERIFY(control<QLabel>(w, "RigSummary")->text().startsWith(QStringLiteral("Dosiergas 32,0 % O2")));
    // K from the slider.
    forms::TrackBar* k = slider(c.passive, "Kquot_trackbar");
    k->setFocus();
    QTest::keyClick(k, Qt::Key_Right);
    QCOMPARE(w->plan()->rig.kquot, c.passive->model().kquot);
    // The comparison with the model would also pass if the key had moved nothing in either window.
    // The fixed 26 shows that the step was taken.
    QCOMPARE(w->plan()->rig.kquot, 26.0);
    // The dosage cylinder from the section below the calculator.
    forms::ComboBox* cylinder = list(c.passive, "cylinder_box");
    cylinder->setFocus();
    cylinder->lineEdit()->selectAll();
    QTest::keyClicks(cylinder->lineEdit(), QStringLiteral("7"));
    QCOMPARE(w->plan()->dosageCylinder.volume, 7.0);
    QVERIFY(w->isCurrent());
}

// The cause is the part of the not-current line that quotes the text and names the list. The box
// column tells whether the calculator itself complains, which is separate from whether the dive is
// affected.
void TestDiveWindow::calculatorValuesNotCurrent_data()
{
    QTest::addColumn<QString>("listName");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("cause"); // in the not-current line; empty: the results stay current
    QTest::addColumn<bool>("box");      // the calculator's own box for the text
    QTest::newRow("surface pressure, a point under a comma") << "pamb_box"
                                                             << "0.9"
                                                             << "'0.9' in Umgebungsdruck ist keine Zahl" << true;
    QTest::newRow("dosage gas, letters") << "fo2dosi_box"
                                         << "x"
                                         << "'x' in %O2 im Dosiergas ist keine Zahl" << true;
    QTest::newRow("cylinder volume, a point under a comma") << "cylinder_box"
                                                            << "4.5"
                                                            << "'4.5' in Flaschenvolumen ist keine Zahl" << true;
    QTest::newRow("gas temperature, letters") << "temperature_box"
                                              << "warm"
                                              << "'warm' in Gastemperatur ist keine Zahl" << true;
    // The dive counts its own time, not the section's planned one.
    QTest::newRow("planned dive time, letters") << "divetime_box"
                                                << "60 min"
                                                << "" << true;
}

// A list of the calculator whose text is no number leaves the values the dive was computed from
// behind what the calculator shows: the dive's results say they are not current, why, and go back
// to current once the list holds a number again.
void TestDiveWindow::calculatorValuesNotCurrent()
{
    QFETCH(QString, listName);
    QFETCH(QString, text);
    QFETCH(QString, cause);
    QFETCH(bool, box);
    Calculators c(QLatin1Char(','));
    ErrorBoxes boxes;
    dive::DiveWindow* w = openDivePlan(c, Calculator::Passive);
    QVERIFY(w->isCurrent());
    // The byte array is a temporary that lives until the end of the statement, long enough for
    // list() to read the name.
    forms::ComboBox* edited = list(c.passive, listName.toLatin1().constData());
    // The original text is typed back at the end, so the list holds a number again whichever list
    // the row names.
    const QString before = edited->lineEdit()->text();
    edited->setFocus();
    edited->lineEdit()->selectAll();
    QTest::keyClick(edited->lineEdit(), Qt::Key_Backspace);
    QTest::keyClicks(edited->lineEdit(), text);
    // Compares whether there was a box with what the row expects, not how many there were, since
    // each key typed may bring one.
    QCOMPARE(!boxes.texts().isEmpty(), box);
    auto* notCurrent = control<QLabel>(w, "NotCurrent");
    if (cause.isEmpty()) {
        QVERIFY(w->isCurrent());
        QVERIFY(!notCurrent->isVisible());
    } else {
        QVERIFY(!w->isCurrent());
        QVERIFY(notCurrent->isVisible());
        QVERIFY2(notCurrent->text().startsWith(QStringLiteral("Nicht aktuell")) && notCurrent->text().contains(cause),
                 qPrintable(notCurrent->text()));
        for (const char* name : {"Runtime", "Totals", "Bailout", "RigCheck"})
            QVERIFY2(noneRed(control<QTableWidget>(w, name)), name);
        QVERIFY(w->chart()->graphicsEffect());
    }
    // A slider step of the calculator does not make them current while the list holds no number.
    forms::TrackBar* k = slider(c.passive, "Kquot_trackbar");
    k->setFocus();
    QTest::keyClick(k, Qt::Key_Right);
    // The slider makes the calculator report new values. These must not hide that one of its lists
    // still has no number.
    QCOMPARE(w->isCurrent(), cause.isEmpty());

    edited->setFocus();
    edited->lineEdit()->selectAll();
    QTest::keyClick(edited->lineEdit(), Qt::Key_Backspace);
    QTest::keyClicks(edited->lineEdit(), before);
    QVERIFY(w->isCurrent());
    QVERIFY(!notCurrent->isVisible());
}

// Follows one unsafe depth through three places: the rig check, the warnings and the runtime
// table. Each has to show red together with words, so that the colour is not the only sign.
void TestDiveWindow::unsafeIsRedAndSaidInWords()
{
    Calculators c(QLatin1Char(','));
    dive::DiveWindow* w = openDivePlan(c, Calculator::Passive);
    // 45 m on the start rig: its loop exceeds 1.6 bar below about 36 m.
    typeIntoCell(w, 0, 0, QStringLiteral("45"));
    QVERIFY(w->isCurrent());
    QTableWidget* check = control<QTableWidget>(w, "RigCheck");
    const int maxDepth = rowOf(check, QStringLiteral("max. Tiefe für höchstens 1,6 bar"));
    // rowOf() gives -1 when the caption is missing, so this is checked before the row number is
    // used.
    QVERIFY(maxDepth >= 0);
    QVERIFY(isRed(check->item(maxDepth, 1)));
    // Column 1 holds the red figure and column 2 the words for it.
    QVERIFY(!cellText(check, maxDepth, 2).isEmpty());
    auto* warnings = control<QLabel>(w, "Warnings");
    QVERIFY(warnings->isVisible());
    QVERIFY2(warnings->text().contains(QStringLiteral("über 1,6 bar")), qPrintable(warnings->text()));
    QCOMPARE(warnings->palette().color(QPalette::WindowText), forms::clRed);
    // Each red cell of the runtime table carries its words.
    QTableWidget* runtime = control<QTableWidget>(w, "Runtime");
    // Red cells are counted because the checks inside the loop would pass unnoticed if there were
    // none.
    int red = 0;
    for (int r = 0; r < runtime->rowCount(); ++r)
        for (int col = 0; col < runtime->columnCount(); ++col)
            if (isRed(runtime->item(r, col))) {
                ++red;
                QVERIFY(!runtime->item(r, col)->toolTip().isEmpty());
                QVERIFY(runtime->item(r, col)->data(Qt::AccessibleTextRole).toString().contains(QStringLiteral("bar")));
            }
    QVERIFY(red > 0);
}

// Uses a point as separator, so 40.5 is a number here, while the tests with a comma refuse such a
// text.
void TestDiveWindow::settingsAndLastStop()
{
    Calculators c(QLatin1Char('.'));
    dive::DiveWindow* w = openDivePlan(c, Calculator::Passive);
    typeInto(w, "GfLow", QStringLiteral("40.5"));
    QCOMPARE(w->plan()->gfLow, 40.5);
    // 90 is a valid number that is refused because it exceeds GF high. The two fields are checked
    // against each other.
    typeInto(w, "GfLow", QStringLiteral("90"));
    QVERIFY(!w->isCurrent());
    QCOMPARE(control<QLabel>(w, "CellProblems")->text(), QStringLiteral("GF low: über GF high"));
    QVERIFY(control<QLineEdit>(w, "GfLow")->styleSheet().contains(QStringLiteral("background")));
    typeInto(w, "GfHigh", QStringLiteral("95"));
    QVERIFY(w->isCurrent());
    // Raising GF high to 95 also has to clear the mark on GF low, a field that was not touched in
    // between.
    QVERIFY(control<QLineEdit>(w, "GfLow")->styleSheet().isEmpty());
    auto* lastStop = control<QComboBox>(w, "LastStop");
    lastStop->setFocus();
    // The Down key takes the next entry of the closed list, which is 6 m.
    QTest::keyClick(lastStop, Qt::Key_Down);
    QCOMPARE(w->plan()->lastStop, 6.0);
}

// The own nozzle exists for the active rig alone, so the passive rig has one row and the active
// one has two.
void TestDiveWindow::planFileRoundTrip_data()
{
    QTest::addColumn<Calculator>("calculator");
    QTest::addColumn<bool>("ownNozzle");
    QTest::newRow("passive") << Calculator::Passive << false;
    QTest::newRow("active, the calculator's dosage") << Calculator::Active << false;
    QTest::newRow("active, own nozzle") << Calculator::Active << true;
}

// Writes a plan from one set of windows, opens it in a second set and saves it once more. The
// first set lives in an inner block, so it is gone before the second is made, and only the dive
// read from the file is carried over.
void TestDiveWindow::planFileRoundTrip()
{
    QFETCH(Calculator, calculator);
    QFETCH(bool, ownNozzle);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("dive.mixolant"));
    core::PlanDive saved;
    {
        Calculators c(QLatin1Char(','));
        ErrorBoxes boxes;
        dive::DiveWindow* w = openDivePlan(c, calculator);
        typeIntoCell(w, 0, 0, QStringLiteral("32,5"));
        QTest::mouseClick(button(w, "InsertSegment"), Qt::LeftButton);
        typeIntoCell(w, 1, 0, QStringLiteral("18"));
        typeIntoCell(w, 1, 1, QStringLiteral("12,5"));
        typeInto(w, "BailoutGas", QStringLiteral("32"));
        typeInto(w, "GfHigh", QStringLiteral("80"));
        auto* lastStop = control<QComboBox>(w, "LastStop");
        lastStop->setFocus();
        QTest::keyClick(lastStop, Qt::Key_Down);
        if (ownNozzle) {
            auto* own = control<QRadioButton>(w, "RigOwnNozzle");
            QTest::mouseClick(own, Qt::LeftButton, {}, QPoint(8, own->height() / 2));
            typeInto(w, "OwnFlow", QStringLiteral("15"));
            typeInto(w, "OwnGas", QStringLiteral("36,5"));
        }
        QVERIFY(w->isCurrent());
        QVERIFY(c.commands->savePlanFile(calculator, path));
        QVERIFY2(boxes.texts().isEmpty(), qPrintable(boxes.texts().join('\n')));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The file is read back with the program's own reader, which gives either a plan or
        // something else. The variant is therefore tested before std::get, which would throw on
        // the wrong kind.
        const auto read = shell::readPlanBytes(file.readAll());
        QVERIFY(std::holds_alternative<core::Plan>(read));
        const core::Plan& plan = std::get<core::Plan>(read);
        QVERIFY(plan.dive.has_value());
        saved = *plan.dive;
        QCOMPARE(saved.segments.size(), std::size_t(2));
        QCOMPARE(saved.segments[0].depth, 32.5);
        QCOMPARE(saved.segments[1].minutes, 12.5);
        // The file keeps the gas in per cent as typed, 32, while the plan for the engine holds the
        // fraction 0.32, checked further down.
        QCOMPARE(saved.bailout.gas, 32.0);
        QCOMPARE(saved.gfHigh, 80.0);
        QCOMPARE(saved.lastStop, 6.0);
        // The dosage is written to the file just when the own nozzle is chosen. Its absence means
        // that the calculator's values apply.
        QCOMPARE(saved.dosage.has_value(), ownNozzle);
        if (ownNozzle) {
            QCOMPARE(saved.dosage->flow, 15.0);
            QCOMPARE(saved.dosage->gas, 36.5);
        }
        // What the window computes is what the file gives the engine, to the bit.
        const core::DivePlan shown = *w->plan();
        QCOMPARE(shown.bailout.o2Fraction, 0.32);
        QCOMPARE(shown.segments.size(), std::size_t(2));
    }
    // A fresh program opens the plan with its dive plan window beside the calculator.
    Calculators c(QLatin1Char(','));
    ErrorBoxes boxes;
    QVERIFY(c.commands->openPlanFile(path));
    QVERIFY2(boxes.texts().isEmpty(), qPrintable(boxes.texts().join('\n')));
    // The menu entry is not triggered this time: opening the file alone has to create and show the
    // dive window.
    auto* w = c.window(calculator)->findChild<dive::DiveWindow*>(QStringLiteral("DivePlan"));
    QVERIFY(w);
    QVERIFY(w->isVisible());
    QVERIFY(w->isCurrent());
    QCOMPARE(cellText(segments(w), 0, 0), QStringLiteral("32,5"));
    QCOMPARE(cellText(segments(w), 1, 1), QStringLiteral("12,5"));
    QCOMPARE(control<QLineEdit>(w, "BailoutGas")->text(), QStringLiteral("32"));
    QCOMPARE(control<QComboBox>(w, "LastStop")->currentText(), QStringLiteral("6"));
    // The choice of nozzle is asked for on the active rig alone, as the passive one has no such
    // setting.
    if (calculator == Calculator::Active)
        QCOMPARE(control<QRadioButton>(w, "RigOwnNozzle")->isChecked(), ownNozzle);
    const auto again = w->planDive();
    QVERIFY(std::holds_alternative<core::PlanDive>(again));
    // Compares the whole dive, so settings that are not named one by one above have to survive as
    // well.
    QVERIFY(std::get<core::PlanDive>(again) == saved);
    // Saved again unchanged.
    const QString second = QDir(folder.path()).filePath(QStringLiteral("again.mixolant"));
    QVERIFY(c.commands->savePlanFile(calculator, second));
    QFile a(path), b(second);
    QVERIFY(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
    // Byte for byte: saving a plan that was only opened must not change the form of a number or
    // the order of the fields.
    QCOMPARE(b.readAll(), a.readAll());
}

// Saving must refuse a dive with an unreadable cell, say which cell it is, and leave no file
// behind.
void TestDiveWindow::cellsWithoutANumberAreNotSaved()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("bad.mixolant"));
    Calculators c(QLatin1Char(','));
    dive::DiveWindow* w = openDivePlan(c, Calculator::Passive);
    typeIntoCell(w, 0, 1, QStringLiteral("zehn"));
    // Created after the typing, just before the save, so that the one box counted below belongs to
    // the save.
    ErrorBoxes boxes;
    QVERIFY(!c.commands->savePlanFile(Calculator::Passive, path));
    QCOMPARE(boxes.texts().size(), 1);
    QVERIFY2(boxes.texts().at(0).contains(QStringLiteral("Segment 1, Zeit: keine Zahl")),
             qPrintable(boxes.texts().at(0)));
    QVERIFY(!QFileInfo::exists(path));
}

// Asks the accessible interface of the tables instead of the items, which is the way a screen
// reader gets the texts.
void TestDiveWindow::screenReaderHearsCellsAndResults()
{
    Calculators c(QLatin1Char(','));
    dive::DiveWindow* w = openDivePlan(c, Calculator::Passive);
    QTest::mouseClick(button(w, "InsertSegment"), Qt::LeftButton);
    typeIntoCell(w, 1, 0, QStringLiteral("30"));
    typeIntoCell(w, 0, 1, QStringLiteral("abc"));
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(segments(w));
    QVERIFY(table && table->tableInterface());
    // cellAt() takes row and column from zero, so (1, 0) is the depth of segment 2.
    QAccessibleInterface* cell = table->tableInterface()->cellAt(1, 0);
    QVERIFY(cell);
    QCOMPARE(cell->text(QAccessible::Name), QStringLiteral("Tiefe, Segment 2: 30 m"));
    QAccessibleInterface* bad = table->tableInterface()->cellAt(0, 1);
    // The unreadable text is spoken as it stands, followed by its unit and the reason.
    QCOMPARE(bad->text(QAccessible::Name), QStringLiteral("Zeit, Segment 1: abc min, keine Zahl"));
    typeIntoCell(w, 0, 1, QStringLiteral("20"));
    QVERIFY(w->isCurrent());
    // A result is heard with what it is, its value and unit, and why it is red.
    QAccessibleInterface* totals = QAccessible::queryAccessibleInterface(control<QTableWidget>(w, "Totals"));
    QVERIFY(totals && totals->tableInterface());
    QCOMPARE(
        totals->tableInterface()->cellAt(0, 1)->text(QAccessible::Name),
        QStringLiteral("Laufzeit: %1").arg(dive::qText(w->view()->totals.at(0).value.text) + QStringLiteral(" min")));
    QAccessibleInterface* check = QAccessible::queryAccessibleInterface(control<QTableWidget>(w, "RigCheck"));
    // The row with the hypoxia warning is not fixed, so the loop goes through all rows of the rig
    // check and it is enough that one of them says it.
    bool heardRed = false;
    for (int r = 0; r < check->tableInterface()->rowCount(); ++r) {
        const QString heard = check->tableInterface()->cellAt(r, 1)->text(QAccessible::Name);
        heardRed = heardRed || heard.contains(QStringLiteral("Gefahr der Hypoxie"));
    }
    QVERIFY(heardRed); // the start rig's loop is hypoxic at the surface
    // Every setting has a name with its unit and a tool tip.
    for (QLineEdit* edit : w->findChildren<QLineEdit*>()) {
        // The line edits inside a combo box or an open cell belong to another widget and are no
        // settings of their own, so they are passed over.
        if (edit->objectName() == QLatin1String("CellEditor") || edit->parent()->inherits("QComboBox"))
            continue;
        // The comma and blank stand between the name and the unit, so a name given without a unit
        // fails here.
        QVERIFY2(edit->accessibleName().contains(QStringLiteral(", ")), qPrintable(edit->objectName()));
        QVERIFY2(!edit->toolTip().isEmpty(), qPrintable(edit->objectName()));
    }
    // A setting is typed without the mouse.
    auto* descent = control<QLineEdit>(w, "DescentRate");
    descent->setFocus();
    // Selects the whole text by keyboard, so the 12 replaces the old rate instead of being added
    // to it.
    QTest::keyClick(descent, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(descent, QStringLiteral("12"));
    QCOMPARE(w->plan()->descentRate, 12.0);
}

// The inputs can be read and are complete, but the dive cannot be computed. That counts as a
// current result with a refusal in place of figures, and not as a faulty cell.
void TestDiveWindow::aRefusedPlanIsSaidInWords()
{
    Calculators c(QLatin1Char(','));
    dive::DiveWindow* w = openDivePlan(c, Calculator::Passive);
    // EAN28 on the start rig: at the surface the loop has no real O2 fraction.
    forms::ComboBox* gas = list(c.passive, "fo2dosi_box");
    gas->setFocus();
    gas->lineEdit()->selectAll();
    QTest::keyClicks(gas->lineEdit(), QStringLiteral("28"));
    typeIntoCell(w, 0, 0, QStringLiteral("0"));
    // Current despite the refusal: the refusal is the answer to exactly these inputs.
    QVERIFY(w->isCurrent());
    QVERIFY(w->view()->refusal.has_value());
    auto* refusal = control<QLabel>(w, "Refusal");
    QVERIFY(refusal->isVisible());
    // In the engine's words, as --compute says it: which segment, at which depth.
    QCOMPARE(refusal->text(), dive::qText(*w->view()->refusal));
    // Looks for the segment's number and its depth in brackets, so the user can find the row to
    // change.
    QVERIFY2(refusal->text().contains(QStringLiteral("1 (0 m)")), qPrintable(refusal->text()));
    QCOMPARE(refusal->palette().color(QPalette::WindowText), forms::clRed);
    // No figures beside it: the tables of results are gone, the chart is empty.
    QVERIFY(!control<QTableWidget>(w, "Runtime")->isVisible());
    QVERIFY(!control<QTableWidget>(w, "Totals")->isVisible());
    // Points left over from an earlier plan would draw a dive that the refusal denies.
    QVERIFY(w->chart()->points(QStringLiteral("depth")).isEmpty());
    // Deeper, the loop is real again and the plan computes.
    typeIntoCell(w, 0, 0, QStringLiteral("20"));
    // The refusal must go away and the tables come back by a changed depth alone, without opening
    // the window again.
    QVERIFY(!w->view()->refusal.has_value());
    QVERIFY(!refusal->isVisible());
    QVERIFY(control<QTableWidget>(w, "Runtime")->isVisible());
}

// 40 minutes at 30 m call for stops deeper than 3 m, so going straight to 3 m crosses the ceiling.
// This is a warning and not a refusal, so the results stay current.
void TestDiveWindow::aSegmentAboveTheCeilingIsWarned()
{
    Calculators c(QLatin1Char(','));
    dive::DiveWindow* w = openDivePlan(c, Calculator::Passive);
    typeIntoCell(w, 0, 0, QStringLiteral("30"));
    typeIntoCell(w, 0, 1, QStringLiteral("40"));
    QTest::mouseClick(button(w, "InsertSegment"), Qt::LeftButton);
    typeIntoCell(w, 1, 0, QStringLiteral("3")); // straight up from a dive with stops
    QVERIFY(w->isCurrent());
    const QString warnings = control<QLabel>(w, "Warnings")->text();
    QVERIFY2(warnings.contains(QStringLiteral("über die Ceiling (Wechsel zu Segment 2")), qPrintable(warnings));
}

namespace {

// The PDF's text in the order it was drawn (a wrapped cell's lines one after the other), blanks collapsed.
QString pdfText(const QString& pdf, const QStringList& pages = {})
{
    QProcess tool;
    // The page options go first, "-raw" keeps the order in which the text was drawn, and the last
    // "-" sends it to standard output. simplified() turns line breaks into single blanks, so texts
    // compared with this must be simplified too if they may contain breaks.
    tool.start(QStringLiteral("pdftotext"), pages + QStringList{QStringLiteral("-raw"), pdf, QStringLiteral("-")});
    // The exit code is read once the tool has finished. The test needs pdftotext installed and
    // stops the whole run without it.
    if (!tool.waitForFinished(60000) || tool.exitCode() != 0)
        qFatal("pdftotext failed");
    return QString::fromUtf8(tool.readAllStandardOutput()).simplified();
}

int pdfPages(const QString& pdf)
{
    QProcess tool;
    tool.start(QStringLiteral("pdfinfo"), {pdf});
    if (!tool.waitForFinished(60000))
        qFatal("pdfinfo failed");
    // Without a match the captured text is empty and the count becomes 0, which then fails the
    // check for the least number of pages.
    const QRegularExpression pages(QStringLiteral("Pages:\\s+(\\d+)"));
    return pages.match(QString::fromUtf8(tool.readAllStandardOutput())).captured(1).toInt();
}

} // namespace

// The first two rows check ordinary sheets of both calculators. The third is meant to make the
// runtime table run over a page break.
void TestDiveWindow::sheetReadBack_data()
{
    QTest::addColumn<Calculator>("calculator");
    QTest::addColumn<int>("segmentCount");
    QTest::addColumn<QString>("depth");
    QTest::newRow("passive, one segment at 30 m") << Calculator::Passive << 1 << "30";
    QTest::newRow("active, one segment at 40 m") << Calculator::Active << 1 << "40";
    // Twenty segments of a deep dive: the runtime table goes on over pages, nothing cut off.
    QTest::newRow("passive, twenty segments at 60 m") << Calculator::Passive << 20 << "60";
}

void TestDiveWindow::sheetReadBack()
{
    QFETCH(Calculator, calculator);
    QFETCH(int, segmentCount);
    QFETCH(QString, depth);
    QTemporaryDir folder;
    // With the variable set, the rows write to the same path one after the other, so the sheet of
    // the last row run is the one that remains.
    const QString kept = qEnvironmentVariable("MIXOLANT_DIVE_SHEET"); // to look at it
    const QString pdf = kept.isEmpty() ? folder.filePath(QStringLiteral("sheet.pdf")) : kept;
    Calculators c(QLatin1Char(','));
    ErrorBoxes boxes;
    dive::DiveWindow* w = openDivePlan(c, calculator);
    typeIntoCell(w, 0, 0, depth);
    // One segment is there from the start, so the loop begins at 1 and does nothing for the rows
    // with a single segment.
    for (int i = 1; i < segmentCount; ++i)
        QTest::mouseClick(button(w, "InsertSegment"), Qt::LeftButton);
    QVERIFY(w->isCurrent());
    QVERIFY(c.commands->savePdfFile(calculator, pdf));
    QVERIFY2(boxes.texts().isEmpty(), qPrintable(boxes.texts().join('\n')));
    const QString text = pdfText(pdf);
    const core::u8::DiveView& view = *w->view();
    using dive::qText;
    // Leaves out the program's name before the dash and looks for the rest, such as
    // "Tauchgangsplanung (passive SCR)".
    QVERIFY(text.contains(w->windowTitle().section(QStringLiteral("– "), 1)));
    QVERIFY(text.contains(QStringLiteral("Gerät")));
    QVERIFY(text.contains(control<QLabel>(w, "RigSummary")->text().simplified()));
    // Every figure of the window, as it shows it.
    for (const auto* rows : {&view.rigCheck, &view.totals, &view.bailout})
        for (const core::u8::DiveShownRow& row : *rows)
            QVERIFY2(text.contains(qText(row.caption)), row.caption.c_str());
    // Value and unit are joined by a blank as they follow each other on the sheet. trimmed()
    // removes that blank for a row without a unit.
    for (const core::u8::DiveShownRow& row : view.totals)
        QVERIFY2(text.contains((qText(row.value.text) + QLatin1Char(' ') + qText(row.unit)).trimmed()),
                 row.value.text.c_str());
    // A long warning is wrapped on the sheet. Its line breaks have become blanks in the text read
    // back, so the warning is found in one piece.
    for (const std::string& warning : view.warnings)
        QVERIFY2(text.contains(qText(warning).simplified()), warning.c_str());
    QVERIFY(!view.phases.empty());
    // The runtime table's last row, the surfacing, is on the sheet.
    const core::u8::DivePhaseRow& last = view.phases.back();
    // The four cells joined by blanks are one row as the tool reads it. Finding them together
    // shows that the row was not cut or spread over two pages.
    QVERIFY2(
        text.contains(qText(last.phase + ' ' + last.depth.text + ' ' + last.minutes.text + ' ' + last.runtime.text)),
        last.runtime.text.c_str());
    QVERIFY(text.contains(QStringLiteral("ZH-L16C")));
    QVERIFY(text.contains(QStringLiteral("TESTVERSION")));
    const int pages = pdfPages(pdf);
    QVERIFY2(pages >= 3, qPrintable(QString::number(pages)));
    // The long plan needs at least one page more than the short ones have to have, or the table
    // did not go on.
    if (segmentCount == 20)
        QVERIFY2(pages >= 4, qPrintable(QString::number(pages)));
    // The last page ends with the model of the dive.
    const QString lastPage = pdfText(pdf, {QStringLiteral("-f"), QString::number(pages)});
    QVERIFY(lastPage.contains(QStringLiteral("Modell")));
}

void TestDiveWindow::windowSheetAndComputeAgree_data()
{
    QTest::addColumn<Calculator>("calculator");
    QTest::addColumn<bool>("ownNozzle");
    QTest::newRow("passive 45 m with stops") << Calculator::Passive << false;
    QTest::newRow("active 40 m, own nozzle") << Calculator::Active << true;
}

// The same plan on screen, on the sheet and from --compute: the same numbers.
void TestDiveWindow::windowSheetAndComputeAgree()
{
    QFETCH(Calculator, calculator);
    QFETCH(bool, ownNozzle);
    QTemporaryDir folder;
    const QString plan = folder.filePath(QStringLiteral("dive.mixolant"));
    const QString pdf = folder.filePath(QStringLiteral("dive.pdf"));
    Calculators c(QLatin1Char(','));
    ErrorBoxes boxes;
    dive::DiveWindow* w = openDivePlan(c, calculator);
    // Both depths with 25 minutes need stops, which the test asks for before it compares them.
    typeIntoCell(w, 0, 0, calculator == Calculator::Passive ? QStringLiteral("45") : QStringLiteral("40"));
    typeIntoCell(w, 0, 1, QStringLiteral("25"));
    if (ownNozzle) {
        auto* own = control<QRadioButton>(w, "RigOwnNozzle");
        QTest::mouseClick(own, Qt::LeftButton, {}, QPoint(8, own->height() / 2));
        typeInto(w, "OwnFlow", QStringLiteral("15"));
        typeInto(w, "OwnGas", QStringLiteral("32"));
    }
    QVERIFY(w->isCurrent());
    QVERIFY(c.commands->savePlanFile(calculator, plan));
    QVERIFY(c.commands->savePdfFile(calculator, pdf));
    QVERIFY2(boxes.texts().isEmpty(), qPrintable(boxes.texts().join('\n')));
    // Gives null if the result is of another kind than a computed dive, so the check after it
    // guards the uses below.
    const auto* result = std::get_if<core::DiveResult>(&*w->result());
    QVERIFY(result);
    // With no stops the loop over them further down would compare nothing.
    QVERIFY(!result->stops.empty());

    // Computed from the saved file and not from the window, so a value lost in saving shows up as
    // a different figure.
    const auto json = shell::computedPlanFileJson(plan);
    QVERIFY(std::holds_alternative<QByteArray>(json));
    const QJsonObject dive = QJsonDocument::fromJson(std::get<QByteArray>(json)).object().value("dive").toObject();
    QCOMPARE(dive.value("runtime").toDouble(), result->runtime);
    QCOMPARE(dive.value("decoMinutes").toDouble(), result->decoMinutes);
    QCOMPARE(dive.value("otu").toDouble(), result->otu);
    QCOMPARE(dive.value("cns").isNull(), !result->cns.available()); // none above 1.6 bar
    if (result->cns.available())
        QCOMPARE(dive.value("cns").toDouble(), double(result->cns.value()));
    QCOMPARE(dive.value("dosageGas").toObject().value("used").toDouble(), result->dosageGasUsed);
    QCOMPARE(dive.value("bailout").toObject().value("gasNeeded").toDouble(), result->bailout.gasNeeded);
    const QJsonArray stops = dive.value("stops").toArray();
    // The sizes are compared first, so the index in the loop is valid for both lists.
    QCOMPARE(std::size_t(stops.size()), result->stops.size());
    for (int i = 0; i < stops.size(); ++i) {
        QCOMPARE(stops[i].toObject().value("depth").toDouble(), result->stops[std::size_t(i)].depth);
        QCOMPARE(stops[i].toObject().value("minutes").toInt(), result->stops[std::size_t(i)].minutes);
    }
    // The sheet shows what the window shows.
    const QString sheet = pdfText(pdf);
    // Ties the third way in: the sheet is compared with the window's texts, and the window's
    // result has just been compared with the JSON.
    for (const core::u8::DiveShownRow& row : w->view()->totals)
        QVERIFY2(sheet.contains((dive::qText(row.value.text) + QLatin1Char(' ') + dive::qText(row.unit)).trimmed()),
                 row.value.text.c_str());
    for (const core::u8::DivePhaseRow& p : w->view()->phases)
        QVERIFY2(sheet.contains(dive::qText(p.runtime.text)), p.runtime.text.c_str());
}

// Both lists of a row must end in the same plan. In the first row the edits go by 155 minutes and
// back to 15, which is what the fresh window gets straight away: 40 m for 15 minutes.
void TestDiveWindow::editedLaysOutAsFresh_data()
{
    QTest::addColumn<Calculator>("calculator");
    QTest::addColumn<QStringList>("edits");
    QTest::addColumn<QStringList>("fresh");
    QTest::newRow("passive, a long dive, then short again")
        << Calculator::Passive << QStringList{"0,0,40", "0,1,155", "0,1,15"} << QStringList{"0,0,40", "0,1,15"};
    // The opposite direction: columns and axes have to grow with the longer dive, where the row
    // above needs them to shrink again.
    QTest::newRow("passive, a short dive, then long")
        << Calculator::Passive << QStringList{"0,0,40", "0,1,15", "0,1,155"} << QStringList{"0,0,40", "0,1,155"};
    QTest::newRow("passive, deep with stops, then shallow without")
        << Calculator::Passive << QStringList{"0,1,30", "0,0,45", "0,0,12"} << QStringList{"0,1,30", "0,0,12"};
    // The figures as wide as before: only the words that wrap change their lines.
    QTest::newRow("passive, too deep for 1.6 bar, then shallow enough")
        << Calculator::Passive << QStringList{"0,1,30", "0,0,45", "0,0,15"} << QStringList{"0,1,30", "0,0,15"};
    // Here depth and time both change on the way, so each of the two axes has to leave an earlier
    // range behind.
    QTest::newRow("active, shallow, then deep and long")
        << Calculator::Active << QStringList{"0,0,12", "0,1,10", "0,0,40", "0,1,90"} << QStringList{"0,0,40", "0,1,90"};
}

// A window that went through other plans lays its results out as one that was given the last plan
// alone: axes, ticks, column widths and row heights that keystrokes leave alone are still right.
void TestDiveWindow::editedLaysOutAsFresh()
{
    QFETCH(Calculator, calculator);
    QFETCH(QStringList, edits);
    QFETCH(QStringList, fresh);
    QStringList edited;
    {
        Calculators c(QLatin1Char(','));
        dive::DiveWindow* w = openDivePlan(c, calculator);
        typeEdits(w, edits);
        QVERIFY(w->isCurrent());
        // Checked besides the comparison with the fresh window, because two windows could have the
        // same wrong heights.
        QCOMPARE(unfittedRows(w), QStringList());
        // Kept as text, since the window itself is gone at the end of this block, before the fresh
        // one is opened.
        edited = resultsLayout(w);
    }
    Calculators c(QLatin1Char(','));
    dive::DiveWindow* w = openDivePlan(c, calculator);
    typeEdits(w, fresh);
    QVERIFY(w->isCurrent());
    QCOMPARE(edited, resultsLayout(w));
}

// Opening a plan without a dive must close a dive window that is open, or the next save would add
// a dive the file never had.
void TestDiveWindow::aPlanWithoutADiveClosesTheDivePlan()
{
    QTemporaryDir folder;
    const QString without = folder.filePath(QStringLiteral("without.mixolant"));
    const QString again = folder.filePath(QStringLiteral("again.mixolant"));
    Calculators c(QLatin1Char(','));
    ErrorBoxes boxes;
    QVERIFY(c.commands->savePlanFile(Calculator::Passive, without)); // no dive plan open: no dive
    dive::DiveWindow* w = openDivePlan(c, Calculator::Passive);
    QVERIFY(w->isVisible());
    QVERIFY(c.commands->openPlanFile(without));
    // The window is hidden and not destroyed, which is why the same pointer can be used again
    // further down.
    QVERIFY(!w->isVisible());
    QVERIFY(c.commands->savePlanFile(Calculator::Passive, again));
    QVERIFY2(boxes.texts().isEmpty(), qPrintable(boxes.texts().join('\n')));
    QFile file(again);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const auto read = shell::readPlanBytes(file.readAll());
    QVERIFY(std::holds_alternative<core::Plan>(read));
    QVERIFY(!std::get<core::Plan>(read).dive.has_value());
    // Ctrl+T brings it back, and the plan has its dive again.
    openDivePlan(c, Calculator::Passive);
    QVERIFY(w->isVisible());
    QVERIFY(c.commands->savePlanFile(Calculator::Passive, again));
    QFile second(again);
    QVERIFY(second.open(QIODevice::ReadOnly));
    // The reader's result is a temporary, so the dive is asked for within the same statement.
    // std::get throws if the file held no plan.
    QVERIFY(std::get<core::Plan>(shell::readPlanBytes(second.readAll())).dive.has_value());
}

// The pictures of the README: MIXOLANT_DIVE_SCREENSHOT names the PNG, MIXOLANT_DIVE_LANGUAGE "en" for
// English; run under Xvfb (scripts/dive-screenshots). Skipped otherwise.
void TestDiveWindow::screenshot()
{
    const QString file = qEnvironmentVariable("MIXOLANT_DIVE_SCREENSHOT");
    if (file.isEmpty())
        QSKIP("no MIXOLANT_DIVE_SCREENSHOT");
    const bool english = qEnvironmentVariable("MIXOLANT_DIVE_LANGUAGE") == QLatin1String("en");
    // A third variable chooses the calculator. Without it the picture shows the passive one.
    const bool active = qEnvironmentVariable("MIXOLANT_DIVE_CALCULATOR") == QLatin1String("active");
    // Created before the calculators, so the translations are in place when the windows build
    // their texts.
    shell::Translations translations(english ? shell::Language::English : shell::Language::German);
    // German is the language of the source texts and needs no file, so a failed load counts for
    // English alone.
    QVERIFY(translations.loaded() || !english);
    Calculators c(english ? QLatin1Char('.') : QLatin1Char(','));
    dive::DiveWindow* w = openDivePlan(c, active ? Calculator::Active : Calculator::Passive);
    const QChar sep = english ? QLatin1Char('.') : QLatin1Char(',');
    typeIntoCell(w, 0, 0, QStringLiteral("40"));
    typeIntoCell(w, 0, 1, active ? QStringLiteral("20") : QStringLiteral("25"));
    // Inserting acts on the chosen row, so the first segment is chosen to put the second after it.
    segments(w)->setCurrentCell(0, 0);
    QTest::mouseClick(button(w, "InsertSegment"), Qt::LeftButton);
    typeIntoCell(w, 1, 0, QStringLiteral("21"));
    typeIntoCell(w, 1, 1, QStringLiteral("15"));
    // The number is put together with the separator of the chosen language, 0.6 or 0,6. The other
    // form would be refused as no number.
    typeIntoCell(w, 1, 2, QStringLiteral("0") + sep + QStringLiteral("6"));
    if (active) { // the diver's own nozzle: 15 l/min of EAN32
        auto* own = control<QRadioButton>(w, "RigOwnNozzle");
        QTest::mouseClick(own, Qt::LeftButton, {}, QPoint(8, own->height() / 2));
        typeInto(w, "OwnFlow", QStringLiteral("15"));
        typeInto(w, "OwnGas", QStringLiteral("32"));
        typeInto(w, "BailoutGas", QStringLiteral("32"));
    }
    QVERIFY(w->isCurrent());
    w->resize(1500, 900);
    // Gives the event loop time to handle the new size and lay out the tables and the chart before
    // the picture is taken.
    QTest::qWait(200);
    // grab() draws the widget itself, so the picture has no window frame.
    const QPixmap picture = w->grab();
    QVERIFY(!picture.isNull());
    QVERIFY(picture.save(file));
}

// Makes main() with the application object these widgets need. moc's output is included after it
// because the test class is declared in this .cpp file.
QTEST_MAIN(TestDiveWindow)
#include "tst_divewindow.moc"
