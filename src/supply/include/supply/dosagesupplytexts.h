#pragma once

#include "core/planfile.h"
#include "forms/controltexts.h"

#include <QCoreApplication>

#include <vector>

namespace supply {

// The section's words beyond its captions: the names a screen reader gives its controls and their
// tool tips, which differ between the calculators where the flow and the pO2 come from.
class DosageSupplyTexts {
    Q_DECLARE_TR_FUNCTIONS(supply::DosageSupplyTexts)
public:
    static std::vector<forms::ControlTexts> controls(core::Calculator calculator);
    static QString title();
};

} // namespace supply
