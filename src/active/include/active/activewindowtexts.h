#pragma once

#include "core/shownresults.h"
#include "forms/controltexts.h"

#include <QCoreApplication>

#include <vector>

// The active-SCR window's words beyond its captions: the names a screen reader gives its controls,
// their tool tips, and what a placeholder result (-1.0 l/min, -100 %, an EAD of -10 m) means.
class ActiveWindowTexts {
    Q_DECLARE_TR_FUNCTIONS(ActiveWindowTexts)
public:
    static std::vector<forms::ControlTexts> controls();

    // What a result's red or placeholder stands for, in words (the core's, as the plan sheet has
    // them); empty where the number says it all. A pO2 beyond a limit: beyondText is its value.
    static QString words(core::Concern concern, const QString& beyondText = QString());
};
