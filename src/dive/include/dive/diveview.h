#pragma once

#include "core/diveengine.h"
#include "core/diveinputs.h"
#include "core/diveshown.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <optional>
#include <variant>
#include <vector>

// What the dive plan shows of a computed plan (core/diveshown.h), as QString with the user's decimal
// separator, for the window, its screen reader texts and the plan sheet.
namespace dive {

// One figure as shown: its text (a number, or words where there is none), red where it is unsafe,
// and the words that say why it is red or what it means, for a screen reader and the tool tip.
struct Shown {
    QString text;
    bool red = false;
    QString words;
};

// A caption with its unit and one figure.
struct ShownRow {
    QString caption;
    Shown value;
    QString unit;
};

// One phase of the runtime table.
struct PhaseRow {
    QString phase; // "Abstieg", "Segment 2", "Stopp", ...
    Shown depth;   // m, "30,0" or "30,0 → 21,0"
    Shown minutes; // min
    Shown runtime; // min at its end
    Shown loopO2;  // %, leanest to richest loop
    Shown po2;     // bar, leanest at the shallower end to richest at the deeper end
    Shown ceiling; // m at its end
};

struct DiveView {
    std::vector<ShownRow> rigCheck;
    std::optional<QString> refusal; // the plan cannot be computed: why, in words
    std::vector<PhaseRow> phases;
    std::vector<ShownRow> totals;
    std::vector<ShownRow> bailout;
    QStringList warnings; // every one a sentence; each is red
};

class DiveTexts {
    Q_DECLARE_TR_FUNCTIONS(dive::DiveTexts)
public:
    static QString windowTitle(core::DiveRigKind kind); // "Mixolant – Tauchgangsplanung (passive SCR)"
    static QString planTitle(core::DiveRigKind kind);   // "Tauchgangsplanung (passive SCR)"
    // The rig as the calculator gives it: passive dosage gas, K, dump ratio, surface pressure; active
    // the flow and the gas.
    static QString rigSummary(const core::DivePlan& plan);
    static QString segmentColumnName(core::SegmentColumn column);   // "Tiefe"
    static QString segmentColumnUnit(core::SegmentColumn column);   // "m"
    static QString segmentColumnHeader(core::SegmentColumn column); // short, with the unit: "Tiefe, m"
    static QString settingName(core::DiveSetting setting);          // "Abstiegsrate"
    static QString settingUnit(core::DiveSetting setting);          // "m/min"
    static QString settingToolTip(core::DiveSetting setting);
    static QString cellProblem(core::CellProblem problem); // a few words: "keine Zahl"
    // "Segment 2, Tiefe: keine Zahl"
    static QString cellProblemSentence(const core::DiveCellProblem& problem);
    static QStringList runtimeColumns(); // the runtime table's headers, with units
    static QString notCurrent();
    // The calculator's values the dive is computed from are not current; `cause` says why.
    static QString calculatorNotCurrent(const QString& cause);
    static QString modelParagraph(const core::DivePlan& plan);
};

// Everything shown of a plan and what the engine made of it.
DiveView diveView(const core::u8::DiveView& view);
DiveView diveView(const core::DivePlan& plan, const std::variant<core::DiveResult, core::DiveRefusal>& result);

} // namespace dive
