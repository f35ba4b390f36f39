/*
 * Supplies the wording of the passive calculator's window: a table with one row for each control
 * it describes, keyed by object name, and the words that go with a result's concern. controls()
 * builds the table anew on each call from translated strings, core's slider descriptions and
 * core's result texts. The no-value text is different: the constructor fetches it once and
 * resultWords() hands out that copy. Language and decimal separator should therefore be set before
 * an object is constructed.
 */
#include "passive/passivewindowtexts.h"

#include "core/calculators.h"
#include "core/limits.h"
#include "core/numbertext.h"
#include "core/resultwords.h"

using forms::ControlTexts;

namespace {

// The limits as the user reads numbers: "0,16" or "0.16".
QString lowLimit() { return core::formatFixed(core::kHypoxiaPo2, 2); }
// One decimal here, two for the lower limit: a limit changed to a finer value would be shown
// rounded in the tool tips.
QString highLimit() { return core::formatFixed(core::kToxicPo2, 1); }
// The core::u8 functions take and return UTF-8 std::string, so the separator is converted for them
// here.
std::string separator() { return QString(core::decimalSeparator()).toStdString(); }

} // namespace

std::vector<ControlTexts> PassiveWindowTexts::controls()
{
    // The window is named by its heading; its title stays "Form2".
    std::vector<ControlTexts> rows{{"Form2", tr("Mixolant für passive SCR"), QString()}};
    // The sliders are looked up by these string keys, so a key has to match the model description
    // exactly.
    const auto& inputs = core::passiveDescription();
    // The limits go in after tr(), so a translation must keep both %1 and %2. The arg() with two
    // strings replaces both in one pass.
    forms::addSliderTexts(
        rows, inputs.slider("minDepth"),
        tr("Minimale Einsatztiefe in m. Für sie werden der inspiratorische O2-Anteil, der inspiratorische pO2 "
           "(rot unter %1 oder über %2 bar) und mit dem min. O2-Verbrauch die effektive Dosierung berechnet.")
            .arg(lowLimit(), highLimit()));
    forms::addSliderTexts(
        rows, inputs.slider("maxDepth"),
        tr("Maximale Einsatztiefe in m. Für sie werden der inspiratorische O2-Anteil, der inspiratorische pO2 "
           "(rot unter %1 oder über %2 bar) und mit dem max. O2-Verbrauch die effektive Dosierung berechnet. "
           "Wer diesen Regler bewegt, setzt K auf 25 zurück (oder auf die nächste Grenze des K-Reglers).")
            .arg(lowLimit(), highLimit()));
    forms::addSliderTexts(
        rows, inputs.slider("k"),
        tr("K = Atemminutenvolumen (AMV) / O2-Verbrauch, ohne Einheit: so viele Liter Gas atmet der Taucher je "
           "Liter verbrauchten Sauerstoffs. Ist K mal dem absoluten Druck einer Einsatztiefe in bar gleich 1, "
           "ist keine Rechnung möglich (Fehlermeldung „Gleitkommadivision durch Null“)."));
    // The slider holds the reciprocal: position 10 means r = 1 / 10 = 0.1. That example goes
    // through localizedDecimal() so that it is written like the other numbers the user reads.
    forms::addSliderTexts(
        rows, inputs.slider("inverseDumpRatio"),
        tr("Dump ratio als Kehrwert 1/r: r ist der Teil jedes ausgeatmeten Atemzugs, der abgelassen und durch "
           "Dosiergas ersetzt wird; 10 heißt r = %1, ein Zehntel. 0 ist keine mögliche Einstellung "
           "(Fehlermeldung „Gleitkommadivision durch Null“).")
            .arg(core::localizedDecimal(QStringLiteral("0.1"))));
    forms::addSliderTexts(
        rows, inputs.slider("minO2Consumption"),
        tr("Minimaler O2-Verbrauch in l/min. Mit ihm wird die effektive Dosierung bei der min. Einsatztiefe "
           "berechnet."));
    forms::addSliderTexts(
        rows, inputs.slider("maxO2Consumption"),
        tr("Maximaler O2-Verbrauch in l/min. Mit ihm wird die effektive Dosierung bei der max. Einsatztiefe "
           "berechnet."));

    ControlTexts surfacePressure{"pamb_box", tr("Umgebungsdruck, bar"),
                                 tr("Umgebungsdruck an der Oberfläche in bar: 1 auf Meereshöhe, weniger in Bergseen. "
                                    "Je 10 m Tiefe kommt 1 bar dazu. Ein Eintrag der Liste oder eine getippte Zahl mit "
                                    "dem Dezimaltrennzeichen der Ländereinstellung.")};
    // The three values in braces do not cover the caption. It has to be set before push_back(),
    // which copies the row.
    surfacePressure.caption = "Label9";
    rows.push_back(surfacePressure);
    ControlTexts dosageGas{"fo2dosi_box", tr("%O2 im Dosiergas"),
                           tr("Sauerstoffanteil des Dosiergases in Prozent, 40 etwa für Nitrox 40. Ein Eintrag der "
                              "Liste oder eine getippte Zahl mit dem Dezimaltrennzeichen der Ländereinstellung.")};
    dosageGas.caption = "Label31";
    rows.push_back(dosageGas);

    // The results' names and tool tips, as the web page has them too.
    for (const char* result : {"Label18", "Label21", "Label39", "Label42", "Label33", "Label36"})
        rows.push_back(
            {result, QString::fromStdString(core::u8::resultName(core::Calculator::Passive, result)),
             QString::fromStdString(core::u8::resultToolTip(core::Calculator::Passive, result, separator()))});

    rows.push_back({"Button1", QString(), tr("Beendet das Programm.")});
    rows.push_back(
        {"AktiveScr", QString(), tr("Öffnet den Rechner für aktive SCR (mit konstanter Massenstromdosierung).")});
    rows.push_back({"Diagramm", QString(),
                    tr("Zeigt den inspiratorischen pO2 und O2-Anteil über der Tiefe als Diagramm, mit dem Bereich "
                       "zwischen %1 und %2 bar.")
                        .arg(lowLimit(), highLimit())});
    return rows;
}

// Label39 stands for all results here: resultWords() gives this one text whichever control it is
// meant for.
PassiveWindowTexts::PassiveWindowTexts()
    : m_noValue(QString::fromStdString(
        core::u8::resultWords(core::Calculator::Passive, "Label39", core::Concern::NoValue, {}, separator())))
{}

QString PassiveWindowTexts::pio2Words(core::Concern concern, const QString& beyondText) const
{
    return QString::fromStdString(core::u8::pio2Words(concern, beyondText.toStdString(), separator()));
}

// Only NoValue has words of its own; any other concern gives a null string.
QString PassiveWindowTexts::resultWords(core::Concern concern) const
{
    return concern == core::Concern::NoValue ? m_noValue : QString();
}
