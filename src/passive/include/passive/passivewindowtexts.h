#pragma once

#include "core/shownresults.h"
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

    // What an inspired pO2 result means in words: the limit it lies beyond, with its value written
    // so that it reads beyond the limit (`beyondText`, core::po2BeyondLimitText), "Err", or that it
    // lies between the limits.
    QString pio2Words(core::Concern concern, const QString& beyondText) const;
    // What the other results' "Err" means; empty for a value.
    QString resultWords(core::Concern concern) const;

private:
    QString m_pio2BelowLimit;   // %1: the value
    QString m_pio2AboveLimit;   // %1: the value
    QString m_pio2WithinLimits; //
    QString m_pio2NoValue;      //
    QString m_noValue;          //
};
