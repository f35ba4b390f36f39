#pragma once

#include "core/diveengine.h"
#include "core/diveinputs.h"
#include "core/diveshown.h"
#include "dive/diveview.h"

#include <QWidget>

#include <functional>
#include <optional>
#include <variant>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;
class QTableWidgetItem;

namespace forms {
class Form;
}

namespace dive {

class DiveProfileChart;

// The dive plan of one calculator (objectName DivePlan): the rig and its check at the top, the
// segments and the settings, and the plan's results with its profile chart. It belongs to its
// calculator window and follows every change the calculator announces and every edit of its own
// cells at once, while it is shown. A cell that holds no number is marked where it is, and the
// results are greyed and said not to be current until every cell holds one.
class DiveWindow : public QWidget {
    Q_OBJECT
public:
    using Source = std::function<core::DiveCalculatorInputs()>;
    DiveWindow(forms::Form& calculator, core::DiveRigKind kind, Source source);

    const core::DiveInputs& inputs() const { return m_inputs; }
    // The plan, result and what it shows on screen; nothing before the first computation.
    const std::optional<core::DivePlan>& plan() const { return m_shown.plan(); }
    const std::optional<core::u8::DiveView>& view() const { return m_shown.view(); }
    const std::optional<std::variant<core::DiveResult, core::DiveRefusal>>& result() const { return m_shown.result(); }
    // Whether the results on screen belong to the inputs.
    bool isCurrent() const { return m_current; }

    // Sets every cell from a plan file's dive and recomputes.
    void setPlanDive(const core::PlanDive& dive);
    // The dive as a plan file holds it, or why the cells make none (every cell without a number).
    std::variant<core::PlanDive, QString> planDive() const;

    // Recomputes from the calculator and the cells (whether shown or not).
    void recomputeNow();

    DiveProfileChart* chart() const { return m_chart; }

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createRig();
    QWidget* createSegments();
    QWidget* createSettings();
    QWidget* createResults();
    void placeBesideCalculator();

    void refresh(); // recomputes if shown
    void fillSegmentTable();
    void segmentEdited(QTableWidgetItem* item);
    void describeSegmentCell(int row, int column);
    void insertSegment();
    void removeSegment();
    void moveSegment(int by);
    void selectSegment(int row, int column);
    void settingEdited(core::DiveSetting setting, const QString& text);
    void rigSourceChosen(core::ActiveRigSource source);

    void markProblems(const std::vector<core::DiveCellProblem>& problems);
    void showView();
    void showNotCurrent();
    void paintResults();

    forms::Form& m_calculator;
    core::DiveRigKind m_kind;
    Source m_source;
    core::DiveInputs m_inputs;
    bool m_placed = false;
    bool m_filling = false; // the table is written by code: no edit to take
    bool m_current = false;
    core::u8::DiveShownState m_shown; // what the core makes of the cells and the calculator

    QWidget* m_rigBox = nullptr;
    QLabel* m_rigSummary = nullptr;
    QRadioButton* m_fromCalculator = nullptr;
    QRadioButton* m_ownNozzle = nullptr;
    QTableWidget* m_rigCheck = nullptr;
    QTableWidget* m_segments = nullptr;
    QPushButton* m_insert = nullptr;
    QPushButton* m_remove = nullptr;
    QPushButton* m_up = nullptr;
    QPushButton* m_down = nullptr;
    std::array<QLineEdit*, core::kDiveSettings> m_settings{};
    QComboBox* m_lastStop = nullptr;
    QLabel* m_problems = nullptr;
    QLabel* m_notCurrent = nullptr;
    QLabel* m_refusal = nullptr;
    QLabel* m_warnings = nullptr;
    DiveProfileChart* m_chart = nullptr;
    QTableWidget* m_runtime = nullptr;
    QTableWidget* m_totals = nullptr;
    QTableWidget* m_bailout = nullptr;
    QWidget* m_side = nullptr; // the totals and the bailout
};

} // namespace dive
