#include "core/supplysection.h"
#include "dive/divewindow.h"
#include "passive/passivewindow.h"

#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QLineSeries>
#include <QTableWidget>
#include <QTest>
#include <QValueAxis>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Five segments with decompression, as a diver plans a deep passive dive.
core::PlanDive fiveSegments()
{
    core::PlanDive dive;
    dive.segments = {{40, 15, 0.5, 1.5}, {35, 5, 0.5, 1.5}, {30, 10, 0.5, 1.2}, {21, 10, 0.5, 1.2}, {15, 10, 0.5, 1}};
    dive.bailout = {21, 11, 200, 50, 20};
    return dive;
}

// One keystroke in the editor of a cell, alternately a digit and Backspace, with what it repaints.
void typeCycle(benchmark::State& state, QLineEdit* editor)
{
    bool digit = true;
    for (auto _ : state) {
        QTest::keyClick(editor, digit ? Qt::Key_5 : Qt::Key_Backspace);
        QApplication::processEvents(); // the repaint it asked for
        digit = !digit;
    }
}

QLineEdit* openEditor(QTableWidget* table, int row, int column)
{
    table->setCurrentCell(row, column); // opens the editor where every change of the current cell does
    if (!table->indexWidget(table->currentIndex()))
        table->editItem(table->item(row, column));
    auto* editor = qobject_cast<QLineEdit*>(table->indexWidget(table->currentIndex()));
    if (!editor)
        qFatal("no editor for the cell");
    editor->end(false);
    return editor;
}

// The floor: a bare table of five segments whose edit rewrites a runtime table of as many rows as
// the plan's phases and the three lines of a chart, as the dive plan window does on every keystroke.
struct BareDiveWindow {
    QWidget window;
    QTableWidget* segments = new QTableWidget(5, 4, &window);
    QTableWidget* runtime = new QTableWidget(30, 7, &window);
    QChartView* view = new QChartView(new QChart, &window);
    QList<QLineSeries*> lines;

    BareDiveWindow()
    {
        auto* layout = new QHBoxLayout(&window);
        layout->addWidget(segments);
        layout->addWidget(runtime);
        layout->addWidget(view);
        auto *x = new QValueAxis, *y = new QValueAxis;
        view->chart()->addAxis(x, Qt::AlignBottom);
        view->chart()->addAxis(y, Qt::AlignLeft);
        for (int i = 0; i < 3; ++i) {
            lines << new QLineSeries;
            view->chart()->addSeries(lines.back());
            lines.back()->attachAxis(x);
            lines.back()->attachAxis(y);
        }
        for (int r = 0; r < 5; ++r)
            for (int c = 0; c < 4; ++c)
                segments->setItem(r, c, new QTableWidgetItem(QStringLiteral("10")));
        QObject::connect(segments, &QTableWidget::itemChanged, [this](QTableWidgetItem* item) {
            const double v = item->text().toDouble();
            for (int r = 0; r < runtime->rowCount(); ++r)
                for (int c = 0; c < runtime->columnCount(); ++c)
                    runtime->setItem(r, c, new QTableWidgetItem(QString::number(v + r + c, 'f', 1)));
            for (QLineSeries* line : lines) {
                QList<QPointF> points;
                for (int i = 0; i < 30; ++i)
                    points << QPointF(i, v + i);
                line->replace(points);
            }
        });
        window.resize(1440, 860);
        window.show();
    }
};

} // namespace

// One keystroke in a segment's time: the plan recomputed (decompression and the bailout from every
// segment end), the rig check, the runtime table, totals, bailout and chart written, and repainted.
void BM_DiveCellKeystroke(benchmark::State& state)
{
    PassiveWindow calculator;
    calculator.show();
    auto* window = new dive::DiveWindow(calculator, core::DiveRigKind::Passive, [&calculator] {
        core::DiveCalculatorInputs inputs;
        inputs.passive = calculator.model();
        inputs.supply = core::supplyStartValues();
        return inputs;
    });
    window->setPlanDive(fiveSegments());
    window->show();
    QApplication::processEvents();
    typeCycle(state, openEditor(window->findChild<QTableWidget*>(QStringLiteral("Segments")), 0, 1));
}

void BM_DiveCellKeystroke_floor(benchmark::State& state)
{
    BareDiveWindow bare;
    QApplication::processEvents();
    QLineEdit* editor = openEditor(bare.segments, 0, 1);
    // Every keystroke taken at once, as the dive plan's cells take it.
    QObject::connect(editor, &QLineEdit::textEdited,
                     [&bare](const QString& text) { bare.segments->item(0, 1)->setText(text); });
    typeCycle(state, editor);
}

BENCHMARK(BM_DiveCellKeystroke)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DiveCellKeystroke_floor)->Unit(benchmark::kMicrosecond);
