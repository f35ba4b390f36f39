#pragma once

#include "core/activescrmodel.h"
#include "forms/controltexts.h"

#include <QCoreApplication>

#include <vector>

// The active-SCR window's words beyond its captions: the names a screen reader gives its controls,
// their tool tips, and what a placeholder result (-1.0 l/min, -100 %, an EAD of -10 m) means.
class ActiveWindowTexts {
    Q_DECLARE_TR_FUNCTIONS(ActiveWindowTexts)
public:
    static std::vector<forms::ControlTexts> controls();

    // What the results stand for, beyond their number, with the values Recompute left in the model;
    // empty where the number says it all.
    static QString dosageFlow(const ActiveScrModel& results);
    static QString dosageGas(const ActiveScrModel& results);
    static QString eadAtMaxConsumption(const ActiveScrModel& results);
};
