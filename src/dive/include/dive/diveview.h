#pragma once

#include "core/diveengine.h"
#include "core/diveinputs.h"
#include "core/diveshown.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <string_view>

// The dive's texts as Qt shows them. What a computed plan shows is the core's view
// (core::u8::DiveView, UTF-8): each text becomes a QString where it is put on a widget or on paper.
namespace dive {

// A core text as a widget or the sheet takes it.
inline QString qText(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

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

} // namespace dive
