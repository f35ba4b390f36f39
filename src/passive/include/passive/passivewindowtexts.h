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

    // The words of the results' states (core/resultwords.h) with the decimal separator in use; the
    // "Err" of the other results translated once: the window writes it on every recompute.
    PassiveWindowTexts();

    // What an inspired pO2 result means in words: the limit it lies beyond, with its value written
    // so that it reads beyond the limit (`beyondText`, core::po2BeyondLimitText), "Err", or that it
    // lies between the limits.
    QString pio2Words(core::Concern concern, const QString& beyondText) const;
    // What the other results' "Err" means; empty for a value.
    QString resultWords(core::Concern concern) const;

private:
    QString m_noValue;
};
