#pragma once

#include "core/activescrmodel.h"
#include "core/concern.h"
#include "core/passivescrmodel.h"

#include <QString>

// What each result of a calculator shows for a computed model: its text, whether it is red, and
// what a red or "Err" result means. Decided here once; the windows, the plan sheet and the plan
// checks display exactly this.
namespace core {

struct ShownResult {
    QString text; // exactly as shown, with the user's decimal separator
    bool red = false;
    Concern concern = Concern::None;
};

struct PassiveResultsShown {
    ShownResult pio2AtMinDepth;   // Label18, bar
    ShownResult pio2AtMaxDepth;   // Label21, bar
    ShownResult fio2AtMinDepth;   // Label39, %
    ShownResult fio2AtMaxDepth;   // Label42, %
    ShownResult dosageAtMinDepth; // Label33, l/min
    ShownResult dosageAtMaxDepth; // Label36, l/min
};

struct ActiveResultsShown {
    ShownResult dosageFlow;          // Edit13, l/min
    ShownResult dosageGasO2;         // Edit14, %
    ShownResult eadAtMinConsumption; // Label18, m
    ShownResult eadAtMaxConsumption; // Label20, m
    // The loop pO2s the dosage is solved for, the tolerated pO2s (Label15, Label16, bar): the loop's
    // at the minimum depth with the maximum consumption and at the maximum depth with the minimum
    // one. Red below 0.16 and above 1.6 bar, within 1e-9 bar of a limit on it.
    ShownResult loopPo2AtMinDepth;
    ShownResult loopPo2AtMaxDepth;
};

// What a result that makes no physical sense reads, in the program's language.
QString errText();

// The words of each concern, written once for every front end: what a window's tool tip ends with
// and a screen reader hears ("Warnung: keine Lösung – …", "Hinweis: …"; empty for None), and the
// sentence the plan sheet prints for the results that show it ("WARNUNG: <what> – <the same>.").
// A pO2 beyond a limit names its value: beyondText, written to read beyond it.
QString concernWords(Concern concern, const QString& beyondText = QString());
QString concernSentence(Concern concern, const QString& what, const QString& beyondText = QString());
// A warning in words on screen: "Warnung: " and the clause.
QString warningWords(const QString& clause);

// The results of a model that Recompute has computed.
PassiveResultsShown showResults(const PassiveScrModel& model);
ActiveResultsShown showResults(const ActiveScrModel& model);

// showResults for a window that asks after every step of every slider: each result is written
// anew only when its value (bit for bit) or the decimal separator changed since the last call,
// which a step does for some of them. The language is the one the program started with.
class PassiveResultsMemo {
public:
    const PassiveResultsShown& showResults(const PassiveScrModel& model);

private:
    bool m_valid = false;
    QChar m_separator;
    PassiveScrModel m_values; // the results the texts were written from
    PassiveResultsShown m_shown;
};

class Error;

// Why the results a window shows no longer belong to the inputs on screen: the last recompute failed
// (the error box said why) and left them as they were. Such results are never shown as a current
// verdict: they are greyed, not red and not black, and say this in their tool tip and to a screen
// reader, until the results are computed again.
struct NotCurrent {
    QString cause; // "'0,9' in Umgebungsdruck ist keine Zahl", "Gleitkommadivision durch Null"

    // What such a result says in its tool tip and to a screen reader: "nicht aktuell: <cause>".
    QString words() const;
    bool operator==(const NotCurrent& o) const { return cause == o.cause; }
    bool operator!=(const NotCurrent& o) const { return !(*this == o); }
};

// The reason for an error that ended a recompute. A conversion error names the list whose text it
// refused by its caption (listCaption, translated); a math error is said as its error box says it.
NotCurrent notCurrentAfter(const Error& error, const QString& listCaption = QString());

// A pO2 (bar) written with at least `decimals` decimals and as many more as it takes for the text
// itself to lie on the same side of the limit the value lies beyond: 1.6000000000000001 rather
// than 1,6 for a value just above 1.6 bar. For a value that is not beyond its limit, or "Err", the
// text with `decimals` decimals.
// `shown`, when given, is the value's text with `decimals` decimals as showResults wrote it.
QString po2BeyondLimitText(double po2, int decimals, const QString& shown = QString());

} // namespace core
