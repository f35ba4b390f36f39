/*
 * Shows a calculator's dive plan window and keeps it in step with what is typed. Edits go as text
 * into m_inputs, then refresh() recomputes if the window is visible. recomputeNow() lets m_shown
 * compute from m_inputs and the calculator's values, marks faulty cells, fills tables and chart
 * through showView() and colours them in paintResults(). m_current tells whether the results on
 * screen belong to the inputs, and m_filling keeps the window's own writes to its widgets from
 * being taken for edits. The constructor has to build all widgets before it fills them.
 */
#include "dive/divewindow.h"

#include "charts/chartplacement.h"
#include "core/divesheetcontent.h"
#include "core/diveshown.h"
#include "core/limits.h"
#include "core/numbertext.h"
#include "dive/diveprofilechart.h"
#include "forms/dispatch.h"
#include "forms/fonts.h"
#include "forms/form.h"

#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QShowEvent>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

namespace dive {

namespace {

using core::DiveSetting;

// A label's text and visibility written only when they change: a word-wrapped label lays itself and
// the window out anew on every write.
void showText(QLabel* label, const QString& text, bool visible)
{
    if (label->text() != text)
        label->setText(text);
    // isVisibleTo() tells whether the label would show together with its parent. isVisible() would
    // be false for every label of a hidden window and cause needless writes.
    if (label->isVisibleTo(label->parentWidget()) != visible)
        label->setVisible(visible);
}

// Returns early when the colour already applies, because setting a palette makes the widget update
// itself even if nothing looks different.
void setTextColour(QWidget* widget, const QColor& colour)
{
    if (widget->palette().color(QPalette::WindowText) == colour)
        return;
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}
using core::SegmentColumn;

// markProblems() writes the same colour as rgb(255, 205, 205) into a style sheet for the settings;
// change both together.
const QColor kProblemBackground(255, 205, 205);

// Every keystroke in a cell's editor is taken at once, as in the calculators' edit boxes.
class LiveDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        if (auto* edit = qobject_cast<QLineEdit*>(editor)) {
            edit->setObjectName(QStringLiteral("CellEditor"));
            // textEdited comes from the user's typing only, not from setText(). commitData makes
            // the view write the editor's text into the table, which raises itemChanged and so
            // reaches segmentEdited(). The signal is not const but createEditor() is, hence the
            // cast.
            connect(edit, &QLineEdit::textEdited, this,
                    [this, edit] { emit const_cast<LiveDelegate*>(this)->commitData(edit); });
        }
        return editor;
    }
};

// A read-only table of results: caption, value, unit and what a red value means.
QTableWidget* resultsTable(const char* name, const QStringList& headers, QWidget* parent)
{
    // Starts without rows; fillRows() or showView() sets their number with each result.
    auto* table = new QTableWidget(0, int(headers.size()), parent);
    table->setObjectName(QString::fromLatin1(name));
    table->setHorizontalHeaderLabels(headers);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->verticalHeader()->setVisible(false);
    table->horizontalHeader()->setStretchLastSection(true);
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 6);
    table->setWordWrap(true);
    // Tab moves on to the next widget instead of walking through every cell.
    table->setTabKeyNavigation(false);
    return table;
}

// What one cell of a results table shows: its text, what a screen reader hears, whether it is red
// (kept in Qt::UserRole for painting) and the tool tip.
struct ResultCell {
    QString text;
    QString heard;
    bool red = false;
    QString toolTip;
};

// Writes a cell, reusing its item and touching only what changed: laying out texts anew is what a
// keystroke costs most. Returns whether the text changed (its width may have).
bool writeCell(QTableWidget* table, int row, int column, const ResultCell& cell)
{
    // A cell has no item until it is first written, for example after rows were added. setItem()
    // hands the new one to the table, which deletes it with its row.
    QTableWidgetItem* item = table->item(row, column);
    if (!item) {
        item = new QTableWidgetItem;
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        table->setItem(row, column, item);
    }
    // A new item starts with an empty text, so a new cell that is to be empty counts as unchanged.
    const bool changed = item->text() != cell.text;
    if (changed)
        item->setText(cell.text);
    if (item->data(Qt::AccessibleTextRole).toString() != cell.heard)
        item->setData(Qt::AccessibleTextRole, cell.heard);
    // An unset role also reads as false, so the second test makes sure that a new cell gets its
    // flag stored even when it is not red.
    if (item->data(Qt::UserRole).toBool() != cell.red || !item->data(Qt::UserRole).isValid())
        item->setData(Qt::UserRole, cell.red);
    if (item->toolTip() != cell.toolTip)
        item->setToolTip(cell.toolTip);
    return changed;
}

// The columns and rows sized to their texts, only where a text changed its length or the rows
// their number: a figure's next value is as wide as the last one nearly always. A row is measured
// again only where its height can have changed: all of them when rows came or went or a column is
// not as wide as at the last fit (the stretched last one follows the window); else, in a table that
// wraps, those whose text changed (`changedRows`). A row that does not wrap is one line high
// whatever it says.
void fitTable(QTableWidget* table, bool rowsChanged, bool lengthsChanged, const std::vector<int>& changedRows,
              bool allColumns)
{
    // A changed text of the same length ends here: going from "1,02" to "1,10" costs no measuring
    // at all.
    if (!rowsChanged && !lengthsChanged)
        return;
    if (allColumns)
        table->resizeColumnsToContents();
    else // the last column takes the width left and wraps there
        for (int c = 0; c + 1 < table->columnCount(); ++c)
            table->resizeColumnToContents(c);
    QList<int> widths;
    for (int c = 0; c < table->columnCount(); ++c)
        widths << table->columnWidth(c);
    // The widths of the last fit are kept on the table itself as a dynamic property. At the first
    // fit it is unset and reads as an empty list, so the widths count as changed.
    const char* const fitted = "fittedColumnWidths";
    const bool widthsChanged = table->property(fitted).value<QList<int>>() != widths;
    table->setProperty(fitted, QVariant::fromValue(widths));
    if (rowsChanged || (table->wordWrap() && widthsChanged))
        table->resizeRowsToContents();
    else if (table->wordWrap())
        for (const int r : changedRows)
            table->resizeRowToContents(r);
}

// Puts the rows into a results table (caption, value with its unit, and in a third column where the
// table has one what a red value means), each cell heard as "caption: value unit, words".
void fillRows(QTableWidget* table, const std::vector<core::u8::DiveShownRow>& rows)
{
    // Has to be read before setRowCount() makes the two numbers equal.
    const bool rowsChanged = table->rowCount() != int(rows.size());
    table->setRowCount(int(rows.size()));
    bool lengthsChanged = false;
    std::vector<int> changedRows;
    for (int r = 0; r < int(rows.size()); ++r) {
        const core::u8::DiveShownRow& row = rows[std::size_t(r)];
        const QString caption = qText(row.caption), words = qText(row.value.words);
        // trimmed() removes the space that is left over when a row has no unit.
        const QString value = (qText(row.value.text) + QLatin1Char(' ') + qText(row.unit)).trimmed();
        const QString heard = DiveTexts::tr("%1: %2").arg(caption, value);
        const QString spoken = words.isEmpty() ? heard : heard + QStringLiteral(", ") + words;
        // Indexed by the table's column, so a table filled here may have at most three. One with
        // two columns leaves the words out of its cells, but they still reach the tool tip and the
        // screen reader.
        const QString cells[] = {caption, value, words};
        bool textChanged = false;
        for (int c = 0; c < table->columnCount(); ++c) {
            // The old length is taken before writeCell() overwrites the text. A missing item
            // counts as -1, which differs from every real length, so a new cell always asks for a
            // fit.
            const QTableWidgetItem* before = table->item(r, c);
            const qsizetype length = before ? before->text().size() : -1;
            // writeCell() stands left of the || so that it runs for every cell; the other way
            // round, the cells after the first changed one would be skipped. Column 0, the
            // caption, never turns red.
            textChanged = writeCell(table, r, c, {cells[c], spoken, row.value.red && c > 0, words}) || textChanged;
            lengthsChanged = lengthsChanged || length != cells[c].size();
        }
        if (textChanged)
            changedRows.push_back(r);
    }
    fitTable(table, rowsChanged, lengthsChanged, changedRows, false);
}

// Red where the cell's value is unsafe (kept in Qt::UserRole); grey throughout while not current.
void paintTable(QTableWidget* table, bool current)
{
    const QColor grey = table->palette().color(QPalette::Disabled, QPalette::Text);
    for (int r = 0; r < table->rowCount(); ++r)
        for (int c = 0; c < table->columnCount(); ++c)
            if (QTableWidgetItem* item = table->item(r, c)) {
                const bool red = item->data(Qt::UserRole).toBool();
                // Not being current outranks red. An invalid QVariant takes the colour off again,
                // so the cell falls back to the table's own text colour.
                const QVariant wanted = !current ? QVariant(QBrush(grey))
                                        : red    ? QVariant(QBrush(forms::clRed))
                                                 : QVariant();
                if (item->data(Qt::ForegroundRole) != wanted)
                    item->setData(Qt::ForegroundRole, wanted);
            }
}

} // namespace

// A window of its own that is still a child of the calculator and is deleted with it. The
// parameter `source` has been moved from by the time m_inputs is built, so m_source is called
// instead; this needs m_source declared ahead of m_inputs in the class.
DiveWindow::DiveWindow(forms::Form& calculator, core::DiveRigKind kind, Source source)
    : QWidget(&calculator, Qt::Window), m_calculator(calculator), m_kind(kind), m_source(std::move(source)),
      m_inputs(m_source(), QString(core::decimalSeparator()).toStdString())
{
    setObjectName(QStringLiteral("DivePlan"));
    setWindowTitle(DiveTexts::windowTitle(kind));
    setFont(forms::windowFont());
    // Lets eventFilter() see when the calculator is hidden.
    calculator.installEventFilter(this);

    auto* left = new QVBoxLayout;
    createRig();
    left->addWidget(m_rigBox);
    left->addWidget(createSegments(), 1);
    left->addWidget(createSettings());
    m_problems = new QLabel(this);
    m_problems->setObjectName(QStringLiteral("CellProblems"));
    m_problems->setWordWrap(true);
    QPalette red = m_problems->palette();
    red.setColor(QPalette::WindowText, forms::clRed);
    m_problems->setPalette(red);
    left->addWidget(m_problems);

    // The whole plan scrolls where the screen is smaller than it: the window itself always fits.
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("DivePlanContent"));
    auto* columns = new QHBoxLayout(content);
    columns->addLayout(left, 0);
    columns->addWidget(createResults(), 3);
    // createResults() on the line before also builds m_side, so these two lines cannot be swapped.
    columns->addWidget(m_side, 2);
    content->setMinimumSize(1180, 720);
    auto* scroll = new QScrollArea(this);
    scroll->setWidget(content);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll);

    resize(1440, 860);
    setMinimumSize(480, 360);
    // A change in the calculator takes the same path as an edit here. While this window is hidden
    // refresh() does nothing, and showEvent() catches up.
    connect(&calculator, &forms::Form::modelChanged, this, [this] { forms::dispatch([this] { refresh(); }); });
    // Comes last because it writes to the segment table, the settings and the buttons, which must
    // all exist by now.
    fillSegmentTable();
}

// Builds the box with the rig's summary and check table. The choice between calculator and own
// nozzle is added for an active rig only.
void DiveWindow::createRig()
{
    auto* box = new QGroupBox(DiveTexts::tr("Gerät"), this);
    box->setObjectName(QStringLiteral("Rig"));
    m_rigBox = box;
    auto* layout = new QVBoxLayout(box);
    m_rigSummary = new QLabel(box);
    m_rigSummary->setObjectName(QStringLiteral("RigSummary"));
    m_rigSummary->setWordWrap(true);
    m_rigSummary->setToolTip(DiveTexts::tr("Das Gerät, mit dem der Plan rechnet, wie es der Rechner einstellt."));
    layout->addWidget(m_rigSummary);
    // For other kinds the radio buttons and the two own-nozzle edits are not created. That is why
    // fillSegmentTable() asks for m_kind and, like markProblems(), skips settings without an edit.
    if (m_kind == core::DiveRigKind::Active) {
        auto* choice = new QGridLayout;
        m_fromCalculator = new QRadioButton(DiveTexts::tr("vom &Rechner"), box);
        m_fromCalculator->setObjectName(QStringLiteral("RigFromCalculator"));
        m_fromCalculator->setToolTip(DiveTexts::tr("Die vom aktiven Rechner berechnete Dosierung und das Dosiergas, "
                                                   "ungerundet."));
        m_ownNozzle = new QRadioButton(DiveTexts::tr("eigene &Düse"), box);
        m_ownNozzle->setObjectName(QStringLiteral("RigOwnNozzle"));
        m_ownNozzle->setToolTip(DiveTexts::tr("Die Dosierung der eigenen Düse und das eigene Dosiergas, wie getippt."));
        // Checked before the toggled signals are connected below, so building the window does not
        // count as a choice by the user.
        m_fromCalculator->setChecked(true);
        choice->addWidget(m_fromCalculator, 0, 0, 1, 3);
        choice->addWidget(m_ownNozzle, 1, 0, 1, 3);
        int row = 2;
        // The two radio buttons take grid rows 0 and 1 over all three columns; caption, edit and
        // unit follow from row 2.
        for (const DiveSetting s : {DiveSetting::OwnFlow, DiveSetting::OwnGas}) {
            auto* edit = new QLineEdit(qText(m_inputs.settingText(s)), box);
            edit->setObjectName(QString::fromLatin1(core::u8::diveSettingObjectName(s)));
            auto* caption = new QLabel(DiveTexts::settingName(s), box);
            caption->setBuddy(edit);
            choice->addWidget(caption, row, 0);
            choice->addWidget(edit, row, 1);
            choice->addWidget(new QLabel(DiveTexts::settingUnit(s), box), row, 2);
            edit->setAccessibleName(DiveTexts::settingName(s) + QStringLiteral(", ") + DiveTexts::settingUnit(s));
            edit->setToolTip(DiveTexts::settingToolTip(s));
            // Matches the initial choice "from the calculator"; rigSourceChosen() and
            // fillSegmentTable() switch it later.
            edit->setEnabled(false);
            m_settings[std::size_t(s)] = edit;
            // textEdited stays silent on setText(), so fillSegmentTable() can write into the edit
            // without coming back here.
            connect(edit, &QLineEdit::textEdited, this,
                    [this, s](const QString& text) { forms::dispatch([&] { settingEdited(s, text); }); });
            ++row;
        }
        layout->addLayout(choice);
        // One choice toggles both buttons, one off and one on. Acting only on the one that goes on
        // gives a single recompute.
        connect(m_fromCalculator, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                forms::dispatch([this] { rigSourceChosen(core::ActiveRigSource::Calculator); });
        });
        connect(m_ownNozzle, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                forms::dispatch([this] { rigSourceChosen(core::ActiveRigSource::OwnNozzle); });
        });
    }
    m_rigCheck =
        resultsTable("RigCheck", {DiveTexts::tr("Prüfung"), DiveTexts::tr("Wert"), DiveTexts::tr("Hinweis")}, box);
    m_rigCheck->setAccessibleName(DiveTexts::tr("Prüfung des Geräts"));
    m_rigCheck->setToolTip(DiveTexts::tr("Was ein Taucher vor dem Tauchgang am Gerät prüft, über die Tiefen und "
                                         "den Verbrauch des Plans; rot, wo es unsicher ist."));
    m_rigCheck->setMinimumHeight(170);
    layout->addWidget(m_rigCheck);
}

// Builds the table of segments and its four buttons. The cells get their texts later, from
// fillSegmentTable().
QWidget* DiveWindow::createSegments()
{
    auto* box = new QGroupBox(DiveTexts::tr("Segmente"), this);
    box->setObjectName(QStringLiteral("SegmentsBox"));
    auto* layout = new QVBoxLayout(box);
    m_segments = new QTableWidget(0, core::kSegmentColumns, box);
    m_segments->setObjectName(QStringLiteral("Segments"));
    QStringList headers;
    // Table columns follow the numeric order of SegmentColumn, so the rest of the class turns a
    // column index into the enum with a plain cast.
    for (int c = 0; c < core::kSegmentColumns; ++c)
        headers << DiveTexts::segmentColumnHeader(SegmentColumn(c));
    m_segments->setHorizontalHeaderLabels(headers);
    for (int c = 0; c < core::kSegmentColumns; ++c)
        m_segments->horizontalHeaderItem(c)->setToolTip(DiveTexts::segmentColumnName(SegmentColumn(c))
                                                        + QStringLiteral(", ")
                                                        + DiveTexts::segmentColumnUnit(SegmentColumn(c)));
    m_segments->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_segments->setItemDelegate(new LiveDelegate(m_segments));
    // Merely moving to a cell opens its editor, so the user can type without a double click or a
    // key first.
    m_segments->setEditTriggers(QAbstractItemView::AllEditTriggers);
    m_segments->setSelectionMode(QAbstractItemView::SingleSelection);
    m_segments->setTabKeyNavigation(false); // Tab leaves the table; the arrow keys move in it
    m_segments->setAccessibleName(DiveTexts::tr("Segmente"));
    m_segments->setToolTip(DiveTexts::tr("Je Segment Tiefe in m, Zeit in min (ohne den Weg dorthin) und der niedrigste "
                                         "und höchste O2-Verbrauch des Tauchers dort in l/min. Strg+Einfg fügt ein "
                                         "Segment ein, Strg+Entf entfernt es, Strg+Pfeil verschiebt es."));
    m_segments->setMinimumHeight(140);
    // itemChanged is raised for each changed role of an item, also when the code writes it.
    // Without the m_filling test, the tool tips and colours set by describeSegmentCell() would
    // count as edits, and each recompute would start the next.
    connect(m_segments, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        if (!m_filling)
            forms::dispatch([&] { segmentEdited(item); });
    });
    layout->addWidget(m_segments, 1);

    auto* buttons = new QHBoxLayout;
    // Makes a button and a keyboard shortcut that run the same handler, so both ways always do the
    // same.
    const auto button = [&](const char* name, const QString& text, const QString& tip, QKeySequence key,
                            std::function<void()> handler) {
        auto* b = new QPushButton(text, box);
        b->setObjectName(QString::fromLatin1(name));
        b->setToolTip(tip);
        buttons->addWidget(b);
        connect(b, &QPushButton::clicked, this, [handler] { forms::dispatch(handler); });
        // The action hangs on the table, not on the window. With the context set below, the
        // shortcut works in the table and in an open cell editor, but not while another part of
        // the window has the focus.
        auto* action = new QAction(m_segments);
        action->setShortcut(key);
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        connect(action, &QAction::triggered, this, [handler] { forms::dispatch(handler); });
        m_segments->addAction(action);
        return b;
    };
    m_insert = button("InsertSegment", DiveTexts::tr("Segment &einfügen"),
                      DiveTexts::tr("Fügt hinter dem gewählten Segment eine Kopie ein (Strg+Einfg)."),
                      QKeySequence(Qt::CTRL | Qt::Key_Insert), [this] { insertSegment(); });
    m_remove = button("RemoveSegment", DiveTexts::tr("Segment &entfernen"),
                      DiveTexts::tr("Entfernt das gewählte Segment (Strg+Entf); eines bleibt immer."),
                      QKeySequence(Qt::CTRL | Qt::Key_Delete), [this] { removeSegment(); });
    m_up = button("SegmentUp", DiveTexts::tr("Nach &oben"),
                  DiveTexts::tr("Verschiebt das gewählte Segment nach vorn (Strg+Pfeil hoch)."),
                  QKeySequence(Qt::CTRL | Qt::Key_Up), [this] { moveSegment(-1); });
    m_down = button("SegmentDown", DiveTexts::tr("Nach &unten"),
                    DiveTexts::tr("Verschiebt das gewählte Segment nach hinten (Strg+Pfeil runter)."),
                    QKeySequence(Qt::CTRL | Qt::Key_Down), [this] { moveSegment(1); });
    layout->addLayout(buttons);
    return box;
}

// Builds the edits for descent, ascent, gradient factors and bailout, and the choice of the last
// stop. The edits start with the texts m_inputs holds.
QWidget* DiveWindow::createSettings()
{
    auto* box = new QGroupBox(DiveTexts::tr("Einstellungen"), this);
    box->setObjectName(QStringLiteral("Settings"));
    auto* grid = new QGridLayout(box);
    const DiveSetting order[] = {DiveSetting::DescentRate, DiveSetting::AscentRate,     DiveSetting::GfLow,
                                 DiveSetting::GfHigh,      DiveSetting::BailoutGas,     DiveSetting::BailoutCylinder,
                                 DiveSetting::BailoutFill, DiveSetting::BailoutReserve, DiveSetting::BailoutSac};
    int i = 0;
    for (const DiveSetting s : order) {
        // Two settings share a grid row, each with three columns for caption, edit and unit: the
        // fourth one, i = 3, lands in row 1 from column 3 on.
        const int row = i / 2, column = (i % 2) * 3;
        auto* edit = new QLineEdit(qText(m_inputs.settingText(s)), box);
        edit->setObjectName(QString::fromLatin1(core::u8::diveSettingObjectName(s)));
        edit->setAccessibleName(DiveTexts::settingName(s) + QStringLiteral(", ") + DiveTexts::settingUnit(s));
        edit->setToolTip(DiveTexts::settingToolTip(s));
        auto* caption = new QLabel(DiveTexts::settingName(s), box);
        caption->setBuddy(edit);
        grid->addWidget(caption, row, column);
        grid->addWidget(edit, row, column + 1);
        grid->addWidget(new QLabel(DiveTexts::settingUnit(s), box), row, column + 2);
        // Filed under the setting's number, where fillSegmentTable() and markProblems() look for
        // it.
        m_settings[std::size_t(s)] = edit;
        connect(edit, &QLineEdit::textEdited, this,
                [this, s](const QString& text) { forms::dispatch([&] { settingEdited(s, text); }); });
        ++i;
    }
    m_lastStop = new QComboBox(box);
    m_lastStop->setObjectName(QStringLiteral("LastStop"));
    // The depth is stored as the item's data, so the handler need not read the shown text back.
    // fillSegmentTable() relies on 3 m being index 0 and 6 m index 1.
    m_lastStop->addItem(core::formatFixed(3, 0), 3);
    m_lastStop->addItem(core::formatFixed(6, 0), 6);
    m_lastStop->setAccessibleName(DiveTexts::tr("letzter Stopp, m"));
    m_lastStop->setToolTip(DiveTexts::tr("Tiefe des letzten Dekompressionsstopps: 3 oder 6 m."));
    auto* caption = new QLabel(DiveTexts::tr("letzter Stopp"), box);
    caption->setBuddy(m_lastStop);
    // Continues the count of the loop: after nine settings i is 9, which gives row 4 from column 3
    // on, the free place beside the last edit.
    const int row = i / 2, column = (i % 2) * 3;
    grid->addWidget(caption, row, column);
    grid->addWidget(m_lastStop, row, column + 1);
    grid->addWidget(new QLabel(DiveTexts::tr("m"), box), row, column + 2);
    // activated is sent for a choice by the user only, so setCurrentIndex() in fillSegmentTable()
    // causes no recompute.
    connect(m_lastStop, qOverload<int>(&QComboBox::activated), this, [this](int index) {
        forms::dispatch([&] {
            m_inputs.setLastStop(m_lastStop->itemData(index).toInt());
            refresh();
        });
    });
    return box;
}

// Builds two widgets: it returns the area with messages, chart and runtime table and leaves the
// one with totals and bailout in m_side for the constructor to place.
QWidget* DiveWindow::createResults()
{
    auto* area = new QWidget(this);
    auto* layout = new QVBoxLayout(area);
    layout->setContentsMargins(0, 0, 0, 0);
    m_notCurrent = new QLabel(DiveTexts::notCurrent(), area);
    m_notCurrent->setObjectName(QStringLiteral("NotCurrent"));
    m_notCurrent->setWordWrap(true);
    m_notCurrent->setFont(forms::makeFont(forms::Face::SansSerif, 13, forms::Style::Bold));
    QPalette red = m_notCurrent->palette();
    red.setColor(QPalette::WindowText, forms::clRed);
    m_notCurrent->setPalette(red);
    // Shown and hidden by paintResults() from then on, following m_current.
    m_notCurrent->hide();
    layout->addWidget(m_notCurrent);
    m_refusal = new QLabel(area);
    m_refusal->setObjectName(QStringLiteral("Refusal"));
    m_refusal->setWordWrap(true);
    m_refusal->setFont(forms::makeFont(forms::Face::SansSerif, 13, forms::Style::Bold));
    m_refusal->setPalette(red);
    m_refusal->hide();
    layout->addWidget(m_refusal);
    m_warnings = new QLabel(area);
    m_warnings->setObjectName(QStringLiteral("Warnings"));
    m_warnings->setWordWrap(true);
    m_warnings->setPalette(red);
    // Selectable by keyboard and able to take the focus, so the warnings can be reached with Tab
    // and copied.
    m_warnings->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    m_warnings->setFocusPolicy(Qt::StrongFocus);
    layout->addWidget(m_warnings);

    m_chart = new DiveProfileChart(DiveProfileChart::Ink::Screen, area);
    m_chart->setMinimumSize(420, 300);
    m_chart->setAccessibleName(DiveTexts::tr("Tauchprofil"));
    m_chart->setToolTip(DiveTexts::tr("Tiefe und Ceiling über der Laufzeit, der Loop-pO2 auf der rechten Achse mit "
                                      "den Bändern unter %1 und über %2 bar; der Bailout-Aufstieg gestrichelt.")
                            .arg(core::formatFixed(core::kHypoxiaPo2, 2), core::formatFixed(core::kToxicPo2, 1)));
    layout->addWidget(m_chart, 3);

    QStringList runtimeHeaders = DiveTexts::runtimeColumns();
    m_runtime = resultsTable("Runtime", runtimeHeaders, area);
    // Without wrapping, each row is one line high whatever it holds, so fitTable() measures the
    // rows again only when their number changes. This table has the most cells to rewrite per
    // keystroke.
    m_runtime->setWordWrap(false);
    m_runtime->setAccessibleName(DiveTexts::tr("Ablauf"));
    m_runtime->setToolTip(DiveTexts::tr("Jede Phase und jeder Stopp: Tiefe, Dauer, Laufzeit an ihrem Ende, O2-Anteil "
                                        "und pO2 des Kreislaufs (magerster bis reichster), Ceiling an ihrem Ende."));
    layout->addWidget(m_runtime, 2);

    // The totals and the bailout beside the chart and the runtime table, over the window's height.
    auto* side = new QWidget(this);
    auto* right = new QVBoxLayout(side);
    right->setContentsMargins(0, 0, 0, 0);
    // What a red value means is in its tool tip, in what a screen reader says and among the warnings.
    const QStringList rowsHeaders{DiveTexts::tr("Ergebnis"), DiveTexts::tr("Wert")};
    m_totals = resultsTable("Totals", rowsHeaders, side);
    m_totals->setAccessibleName(DiveTexts::tr("Summen"));
    m_totals->setToolTip(DiveTexts::tr("Laufzeit, Dekompression, Nullzeiten, Sauerstoffbelastung und Dosiergas."));
    auto* totalsCaption = new QLabel(DiveTexts::tr("Summen"), side);
    totalsCaption->setBuddy(m_totals);
    right->addWidget(totalsCaption);
    right->addWidget(m_totals, 3);
    m_bailout = resultsTable("Bailout", rowsHeaders, side);
    m_bailout->setAccessibleName(DiveTexts::tr("Bailout vom ungünstigsten Punkt"));
    m_bailout->setToolTip(DiveTexts::tr("Der offene Aufstieg mit dem Bailout-Gas vom Segmentende, das am meisten "
                                        "Gas braucht."));
    auto* bailoutCaption = new QLabel(DiveTexts::tr("Bailout vom ungünstigsten Punkt"), side);
    bailoutCaption->setBuddy(m_bailout);
    right->addWidget(bailoutCaption);
    right->addWidget(m_bailout, 2);
    m_side = side;
    return area;
}

// Carries m_inputs into the widgets, the opposite way of the edit handlers. It is needed whenever
// segments or settings change other than by typing: at the start, after inserting, removing or
// moving a segment, and in setPlanDive().
void DiveWindow::fillSegmentTable()
{
    m_filling = true;
    m_segments->setRowCount(int(m_inputs.segmentCount()));
    for (int r = 0; r < int(m_inputs.segmentCount()); ++r) {
        m_segments->setVerticalHeaderItem(r, new QTableWidgetItem(core::formatFixed(r + 1, 0)));
        for (int c = 0; c < core::kSegmentColumns; ++c) {
            QTableWidgetItem* item = m_segments->item(r, c);
            const QString text = qText(m_inputs.segmentText(std::size_t(r), SegmentColumn(c)));
            // Existing items are kept and written only where the text differs; new rows have no
            // items yet and get them here.
            if (!item)
                m_segments->setItem(r, c, new QTableWidgetItem(text));
            else if (item->text() != text)
                item->setText(text);
        }
    }
    for (const DiveSetting s :
         {DiveSetting::DescentRate, DiveSetting::AscentRate, DiveSetting::GfLow, DiveSetting::GfHigh,
          DiveSetting::BailoutGas, DiveSetting::BailoutCylinder, DiveSetting::BailoutFill, DiveSetting::BailoutReserve,
          DiveSetting::BailoutSac, DiveSetting::OwnFlow, DiveSetting::OwnGas})
        if (QLineEdit* edit = m_settings[std::size_t(s)]; edit && edit->text() != qText(m_inputs.settingText(s)))
            edit->setText(qText(m_inputs.settingText(s)));
    // The index follows the order in which createSettings() added the items. Any depth other than
    // 6 is shown as 3.
    m_lastStop->setCurrentIndex(m_inputs.lastStop() == 6 ? 1 : 0);
    if (m_kind == core::DiveRigKind::Active) {
        const bool own = m_inputs.activeRigSource() == core::ActiveRigSource::OwnNozzle;
        (own ? m_ownNozzle : m_fromCalculator)->setChecked(true);
        // Has to be done here too: the toggled signal raised by setChecked() does reach
        // rigSourceChosen(), but that returns at once while m_filling is set.
        m_settings[std::size_t(DiveSetting::OwnFlow)]->setEnabled(own);
        m_settings[std::size_t(DiveSetting::OwnGas)]->setEnabled(own);
    }
    m_filling = false;
    // The buttons follow the limits on the number of segments: no more than kMaxDiveSegments and
    // no fewer than one.
    m_insert->setEnabled(m_inputs.segmentCount() < core::kMaxDiveSegments);
    m_remove->setEnabled(m_inputs.segmentCount() > 1);
}

// Gives one segment cell its spoken text, tool tip and background from the problem m_inputs
// reports for it. The shown text itself is not touched.
void DiveWindow::describeSegmentCell(int row, int column)
{
    QTableWidgetItem* item = m_segments->item(row, column);
    if (!item)
        return;
    const auto c = SegmentColumn(column);
    const core::CellProblem problem = m_inputs.problemOf(core::DiveCell::ofSegment(row, c));
    //: A table cell as a screen reader says it: "Tiefe, Segment 2: 30 m"
    QString heard = DiveTexts::tr("%1, Segment %2: %3 %4")
                        .arg(DiveTexts::segmentColumnName(c))
                        .arg(row + 1)
                        .arg(item->text(), DiveTexts::segmentColumnUnit(c));
    const QString words = DiveTexts::cellProblem(problem);
    if (!words.isEmpty())
        heard += QStringLiteral(", ") + words;
    // Each write below raises itemChanged; the flag keeps them away from segmentEdited().
    m_filling = true;
    item->setData(Qt::AccessibleTextRole, heard);
    item->setData(Qt::AccessibleDescriptionRole, words);
    item->setToolTip(words.isEmpty()
                         ? DiveTexts::segmentColumnName(c) + QStringLiteral(", ") + DiveTexts::segmentColumnUnit(c)
                         : words);
    // An invalid value removes the colour altogether, so a corrected cell gets back the table's
    // normal background instead of a fixed white.
    if (words.isEmpty())
        item->setData(Qt::BackgroundRole, QVariant());
    else
        item->setBackground(kProblemBackground);
    // Sets the flag to false rather than back to its former value, so this must not be called in
    // the middle of another fill.
    m_filling = false;
}

// Stores the text as typed, even if it is no usable number yet; the recompute then finds and marks
// the problem. Through LiveDelegate this runs on each keystroke.
void DiveWindow::segmentEdited(QTableWidgetItem* item)
{
    m_inputs.setSegmentText(std::size_t(item->row()), SegmentColumn(item->column()), item->text().toStdString());
    refresh();
}

// A negative column means that no cell was current; the first column is taken then.
void DiveWindow::selectSegment(int row, int column) { m_segments->setCurrentCell(row, column < 0 ? 0 : column); }

void DiveWindow::insertSegment()
{
    const int row = m_segments->currentRow();
    // The new segment goes right behind the selected one: with row 1 selected it becomes row 2.
    // Without a selection it is appended at the end.
    const std::size_t at = row < 0 ? m_inputs.segmentCount() : std::size_t(row) + 1;
    if (!m_inputs.insertSegment(at))
        return;
    fillSegmentTable();
    // Only after fillSegmentTable(), since the new row does not exist in the table before.
    selectSegment(int(at), m_segments->currentColumn());
    refresh();
}

void DiveWindow::removeSegment()
{
    const int row = m_segments->currentRow();
    if (row < 0 || !m_inputs.removeSegment(std::size_t(row)))
        return;
    // Remembered before the table is filled again, because taking away the last row can move the
    // current cell.
    const int column = m_segments->currentColumn();
    fillSegmentTable();
    // The selection stays at the same row number, which now holds the following segment. If the
    // last of three was removed, min(2, 1) selects the new last one.
    selectSegment(std::min(row, int(m_inputs.segmentCount()) - 1), column);
    refresh();
}

// Moves the selected segment one place, by -1 towards the start or by 1 towards the end, and lets
// the selection travel with it.
void DiveWindow::moveSegment(int by)
{
    const int row = m_segments->currentRow();
    // No range check is made here. Up from row 0, the target -1 becomes the largest std::size_t;
    // it is left to m_inputs.moveSegment() to say no, and a false return leaves table and
    // selection untouched.
    if (row < 0 || !m_inputs.moveSegment(std::size_t(row), std::size_t(row + by)))
        return;
    const int column = m_segments->currentColumn();
    fillSegmentTable();
    selectSegment(row + by, column);
    refresh();
}

// Like segmentEdited(), this keeps the raw text and leaves judging it to the recompute.
void DiveWindow::settingEdited(DiveSetting setting, const QString& text)
{
    m_inputs.setSettingText(setting, text.toStdString());
    refresh();
}

void DiveWindow::rigSourceChosen(core::ActiveRigSource source)
{
    // Returns while fillSegmentTable() is setting the radio buttons: the source then comes from
    // m_inputs and need not be written back.
    if (m_filling)
        return;
    m_inputs.setActiveRigSource(source);
    const bool own = source == core::ActiveRigSource::OwnNozzle;
    // Both edits exist here, because the radio buttons that lead to this method are created
    // together with them.
    m_settings[std::size_t(DiveSetting::OwnFlow)]->setEnabled(own);
    m_settings[std::size_t(DiveSetting::OwnGas)]->setEnabled(own);
    refresh();
}

void DiveWindow::setPlanDive(const core::PlanDive& dive)
{
    m_inputs.setFromPlanDive(dive);
    fillSegmentTable();
    // Not refresh(): the plan is computed even if the window is hidden at the moment.
    recomputeNow();
}

// Gives either the dive read from the inputs or, when cells cannot be used, one text for the user
// that tells why. It works from m_inputs alone and does not depend on a finished recompute.
std::variant<core::PlanDive, QString> DiveWindow::planDive() const
{
    auto dive = core::planDiveOf(m_inputs);
    if (auto* d = std::get_if<core::PlanDive>(&dive))
        return *d;
    return QString::fromStdString(core::u8::planDiveRefusal(std::get<std::vector<core::DiveCellProblem>>(dive),
                                                            QString(core::decimalSeparator()).toStdString()));
}

void DiveWindow::refresh()
{
    // A hidden window saves the work. Nothing is lost by it, as showEvent() recomputes on every
    // showing.
    if (isVisible())
        recomputeNow();
}

// Brings all marks in line with the given problems: segment cells, setting edits and the list of
// sentences below them.
void DiveWindow::markProblems(const std::vector<core::DiveCellProblem>& problems)
{
    // Goes over every cell, not just the faulty ones, so that a cell corrected since the last run
    // loses its mark.
    for (int r = 0; r < m_segments->rowCount(); ++r)
        for (int c = 0; c < core::kSegmentColumns; ++c)
            describeSegmentCell(r, c);
    for (int s = 0; s < core::kDiveSettings; ++s) {
        QLineEdit* edit = m_settings[std::size_t(s)];
        // Some entries have no edit, for instance the own-nozzle settings when the rig is not
        // active.
        if (!edit)
            continue;
        const auto setting = DiveSetting(s);
        bool bad = false;
        // A negative segment number marks a problem that belongs to a setting; only then is the
        // setting field compared.
        for (const core::DiveCellProblem& p : problems)
            bad = bad || (p.cell.segment < 0 && p.cell.setting == setting);
        const QString words =
            bad ? DiveTexts::cellProblem(m_inputs.problemOf(core::DiveCell::ofSetting(setting))) : QString();
        // An empty style sheet takes the background off again once the problem is gone.
        edit->setStyleSheet(bad ? QStringLiteral("QLineEdit { background: rgb(255, 205, 205); }") : QString());
        edit->setAccessibleDescription(words);
        edit->setToolTip(bad ? words : DiveTexts::settingToolTip(setting));
    }
    QStringList sentences;
    for (const core::DiveCellProblem& p : problems)
        sentences << DiveTexts::cellProblemSentence(p);
    showText(m_problems, sentences.join(QLatin1Char('\n')), !sentences.isEmpty());
}

// Runs one whole cycle: compute, mark the problems, show the view, colour it. Cells with problems
// end it early, and the previous results then stay on screen, greyed.
void DiveWindow::recomputeNow()
{
    // Not current until the new results are on screen: an error part way leaves them marked so.
    m_current = false;
    // The calculator's values are fetched anew each time, so changes made there since the last run
    // are taken in.
    m_shown.recompute(m_inputs, m_source());
    markProblems(m_shown.problems());
    // Written ahead of the branch below because both ways out may show it; paintResults() decides
    // whether it is visible.
    m_notCurrent->setText(qText(m_shown.notCurrentText()));
    if (!m_shown.problems().empty()) {
        showNotCurrent();
        return;
    }
    showText(m_rigSummary, qText(m_shown.view()->rigSummary), true);
    // When the outcome is not a DiveResult there is no profile to draw, so the chart is emptied
    // instead of keeping the curves of an earlier dive.
    if (const auto* r = std::get_if<core::DiveResult>(&*m_shown.result()))
        m_chart->show(*r, m_shown.plan()->rig.kind);
    else
        m_chart->clear();
    // Must run before paintResults(), which reads the red flags that the filling leaves in the
    // cells.
    showView();
    // Computed, but from the calculator's values that no longer belong to what it shows.
    m_current = m_shown.current();
    paintResults();
}

// Puts the computed view into labels and tables. It needs m_shown to hold a view, so
// recomputeNow() calls it only when no cell has a problem.
void DiveWindow::showView()
{
    const core::u8::DiveView& v = *m_shown.view();
    fillRows(m_rigCheck, v.rigCheck);
    showText(m_refusal, v.refusal ? qText(*v.refusal) : QString(), v.refusal.has_value());
    QStringList warnings;
    for (const std::string& warning : v.warnings)
        warnings << qText(warning);
    showText(m_warnings, warnings.join(QLatin1Char('\n')), !warnings.isEmpty());
    // The label shows one warning per line, while a screen reader gets them as one run of text
    // joined with spaces.
    if (m_warnings->accessibleName() != warnings.join(QLatin1Char(' ')))
        m_warnings->setAccessibleName(warnings.join(QLatin1Char(' ')));

    const QStringList headers = DiveTexts::runtimeColumns();
    // Compared before setRowCount() changes the count, as in fillRows().
    const bool rowsChanged = m_runtime->rowCount() != int(v.phases.size());
    m_runtime->setRowCount(int(v.phases.size()));
    bool lengthsChanged = false;
    std::vector<int> changedRows;
    for (int r = 0; r < int(v.phases.size()); ++r) {
        const core::u8::DivePhaseRow& p = v.phases[std::size_t(r)];
        const QString phase = qText(p.phase);
        // The order must match DiveTexts::runtimeColumns(), since the loop below pairs cells and
        // headers by index; a new column has to be added in both places. The phase has no flag or
        // words of its own, so it is wrapped as a cell that is not red.
        const core::u8::DiveShown cells[] = {
            {p.phase, false, {}}, p.depth, p.minutes, p.runtime, p.loopO2, p.po2, p.ceiling};
        bool textChanged = false;
        // Runs over the headers, so there may not be more of them than the seven cells above.
        for (int c = 0; c < int(headers.size()); ++c) {
            const core::u8::DiveShown& s = cells[c];
            const QString text = qText(s.text), words = qText(s.words);
            //: A result cell as a screen reader says it: "Loop-pO2, bar, Stopp (Zeile 7): 1,02 – 1,10"
            QString heard = DiveTexts::tr("%1, %2 (Zeile %3): %4").arg(headers[c], phase).arg(r + 1).arg(text);
            if (!words.isEmpty())
                heard += QStringLiteral(", ") + words;
            const QTableWidgetItem* before = m_runtime->item(r, c);
            const qsizetype length = before ? before->text().size() : -1;
            textChanged = writeCell(m_runtime, r, c, {text, heard, s.red, words}) || textChanged;
            lengthsChanged = lengthsChanged || length != text.size();
        }
        if (textChanged)
            changedRows.push_back(r);
    }
    // All columns are fitted here, the last one included, because this table does not wrap its
    // texts.
    fitTable(m_runtime, rowsChanged, lengthsChanged, changedRows, true);
    fillRows(m_totals, v.totals);
    fillRows(m_bailout, v.bailout);
    const bool refused = v.refusal.has_value();
    // A refused dive has no phases or sums to show. The rig check stays visible beside the
    // refusal.
    m_runtime->setVisible(!refused);
    m_totals->setVisible(!refused);
    m_bailout->setVisible(!refused);
}

// Relies on recomputeNow() having set m_current to false before, which makes paintResults() grey
// everything.
void DiveWindow::showNotCurrent() { paintResults(); }

// Applies m_current to everything that shows results: the notice, the tables, the messages, the
// rig summary and the chart. It changes colours and visibility only, so it can be repeated at
// will.
void DiveWindow::paintResults()
{
    // The notice belongs on screen exactly when the results are not current, so two equal values
    // mean that it has to be switched.
    if (m_notCurrent->isVisibleTo(this) == m_current)
        m_notCurrent->setVisible(!m_current);
    for (QTableWidget* table : {m_rigCheck, m_runtime, m_totals, m_bailout})
        paintTable(table, m_current);
    // Warnings and refusal lose their red along with the tables, so an outdated message does not
    // look like a present one.
    const QColor words = m_current ? forms::clRed : palette().color(QPalette::Disabled, QPalette::WindowText);
    setTextColour(m_warnings, words);
    setTextColour(m_refusal, words);
    if (m_rigSummary->isEnabled() != m_current)
        m_rigSummary->setEnabled(m_current);
    // The chart greyed out: its lines belong to the last inputs that made a plan.
    if (!m_current && !m_chart->graphicsEffect()) {
        // Created only if there is none yet, so typing on in a faulty cell does not make a new
        // effect per keystroke. The chart takes ownership of it.
        auto* effect = new QGraphicsOpacityEffect(m_chart);
        effect->setOpacity(0.25);
        m_chart->setGraphicsEffect(effect);
    } else if (m_current && m_chart->graphicsEffect()) {
        // Setting a null effect deletes the old one and gives the chart its full colours back.
        m_chart->setGraphicsEffect(nullptr);
    }
}

// Collects where the calculator, its visible children and the screen's free area lie, and lets
// charts::chartPlace() choose the position from these.
void DiveWindow::placeBesideCalculator()
{
    const QRect calculatorFrame = m_calculator.frameGeometry();
    const QRect calculatorClient = m_calculator.geometry();
    // The width of the borders and the height of the title bar, read from the calculator because
    // this window's own frame is not known before it is on screen. A client area of 800 x 600 in a
    // frame of 802 x 630 gives 2 x 30.
    const QSize margins(calculatorFrame.width() - calculatorClient.width(),
                        calculatorFrame.height() - calculatorClient.height());
    // The screen under the middle of the calculator counts, even if its edges reach onto another
    // one. If the middle lies on no screen, the one Qt assigns to the calculator is used.
    QScreen* screen = QGuiApplication::screenAt(calculatorFrame.center());
    if (!screen)
        screen = m_calculator.screen();
    if (!screen)
        return;
    std::vector<QRect> controls;
    // Only direct children are taken, and their places are turned into global coordinates to match
    // the frame and the screen area.
    for (const QWidget* control : m_calculator.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (control->isVisible())
            controls.emplace_back(control->mapToGlobal(QPoint(0, 0)), control->size());
    // size() is the area without the frame, so the margins are added to have the whole window fit.
    move(charts::chartPlace(calculatorFrame, size() + margins, screen->availableGeometry(), controls));
}

void DiveWindow::showEvent(QShowEvent* event)
{
    // Spontaneous events come from the window system, for instance when a minimized window is
    // restored; the window is not moved then.
    if (!event->spontaneous()) {
        if (!m_placed) {
            m_placed = true; // later it opens where the user left it
            placeBesideCalculator();
        }
        forms::Form::keepOnScreen(this);
    }
    QWidget::showEvent(event);
    // Calls recomputeNow() on every showing, because refresh() ignored all changes made while the
    // window was hidden.
    forms::dispatch([this] { recomputeNow(); });
}

// Watches the calculator, on which the constructor installed this filter, to hide the plan along
// with it.
bool DiveWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Hidden with its calculator by the program ("Beenden"), not when the window system minimizes it.
    if (watched == &m_calculator && event->type() == QEvent::Hide && !event->spontaneous())
        hide();
    // The base class does not consume the event, so the calculator still handles it itself.
    return QWidget::eventFilter(watched, event);
}

} // namespace dive
