#include "core/divetext.h"

#include "core/limits.h"
#include "core/numbertext.h"
#include "core/planfile.h"

#include <QCoreApplication>

namespace core {

namespace {

class Texts {
    Q_DECLARE_TR_FUNCTIONS(core::DiveText)
};

QString depthText(double depth) { return shortestNumberText(depth, decimalSeparator()); }

} // namespace

QString diveRefusalText(const DiveRefusal& refusal, const DivePlan& plan)
{
    switch (refusal.kind) {
    case DiveRefusalKind::NoSegments:
        return Texts::tr("Ein Tauchgang hat 1 bis %1 Segmente.").arg(kMaxDiveSegments);
    case DiveRefusalKind::InputOutOfRange:
        if (refusal.segment >= 0)
            return Texts::tr("Segment %1 (%2 m) liegt außerhalb dessen, was sich planen lässt.")
                .arg(refusal.segment + 1)
                .arg(depthText(refusal.depth));
        if (plan.rig.kind == DiveRigKind::Active && !isRealDosage(plan.rig.flow, plan.rig.dosageO2Fraction))
            //: The active dive's dosage (the calculator's, or the diver's own) is no real one.
            return Texts::tr("Mit dieser Dosierung lässt sich kein Tauchgang planen: gebraucht wird ein Dosiergasstrom "
                             "über 0 l/min eines Gases mit 0 bis 100 % O2.");
        if (plan.rig.kind == DiveRigKind::Passive)
            return Texts::tr("Mit K, Dump-Verhältnis, Dosiergas und Oberflächendruck des Rechners lässt sich kein "
                             "Tauchgang planen.");
        return Texts::tr("Eine Eingabe des Tauchgangs liegt außerhalb dessen, was sich planen lässt.");
    case DiveRefusalKind::SegmentNoRealLoopGas:
        return Texts::tr("In Segment %1 (%2 m) hat der Kreislauf keinen realen O2-Anteil; so lässt sich der "
                         "Tauchgang nicht planen.")
            .arg(refusal.segment + 1)
            .arg(depthText(refusal.depth));
    case DiveRefusalKind::StopDoesNotClear:
        if (refusal.bailout)
            return Texts::tr("Beim Bailout-Aufstieg ist der Stopp auf %1 m nach %2 Minuten nicht beendet: mit dem "
                             "Bailout-Gas lässt sich der Taucher dort nicht dekomprimieren.")
                .arg(depthText(refusal.depth))
                .arg(kMaxStopMinutes);
        return Texts::tr("Der Stopp auf %1 m ist nach %2 Minuten nicht beendet: mit dem dort geatmeten Gas lässt "
                         "sich der Taucher nicht dekomprimieren.")
            .arg(depthText(refusal.depth))
            .arg(kMaxStopMinutes);
    }
    return {};
}

} // namespace core
