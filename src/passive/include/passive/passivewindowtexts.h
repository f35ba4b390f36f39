#pragma once

#include "forms/controltexts.h"

#include <QCoreApplication>

#include <vector>

// The main window's words beyond its captions: the names a screen reader gives its controls, their
// tool tips, and what a pO2 shown red or a result shown as "Err" means.
class PassiveWindowTexts {
    Q_DECLARE_TR_FUNCTIONS(PassiveWindowTexts)
public:
    static std::vector<forms::ControlTexts> controls();

    // The descriptions of the results, translated once, with the decimal separator in use: the
    // window writes them on every recompute.
    PassiveWindowTexts();
    // The inspired pO2 at the minimum depth (Label18): red below 0.16 bar, or not.
    const QString pio2BelowLimit;
    const QString pio2NotBelowLimit;
    // The inspired pO2 at the maximum depth (Label21): red above 1.6 bar, or not.
    const QString pio2AboveLimit;
    const QString pio2NotAboveLimit;
    // A result that reads "Err".
    const QString noValue;
};
