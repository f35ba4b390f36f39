/*
 * Turns a result's id, its calculator and its Concern into translated text: a name, a tool tip and
 * words for its warning state. Names come from one table searched by translation context and id,
 * while tool tips are picked by a chain of id comparisons. Limits and placeholder values are first
 * formatted with the caller's decimal separator and then filled into the translated sentence. An
 * id that no name or tool tip covers yields an empty string. Nothing is kept between calls, so the
 * functions can be called in any order.
 */
#include "core/resultwords.h"

#include "core/dosagesupply.h"
#include "core/limits.h"
#include "core/numberstring.h"
#include "core/oxygenexposure.h"
#include "core/showntexts.h"
#include "core/texts.h"

namespace core::u8 {

namespace {

// The limits as the user reads numbers: "0,16" or "0.16".
std::string lowLimit(std::string_view separator) { return formatFixed(kHypoxiaPo2, kHypoxiaPo2Decimals, separator); }
// Used by the pO2 tool tips and words and by the section's CNS tool tip, so a changed limit shows
// in all of them.
std::string highLimit(std::string_view separator) { return formatFixed(kToxicPo2, kToxicPo2Decimals, separator); }

// The active window's placeholders as it writes them: "-1,0" l/min, "-100,0" % and "-10" m.
std::string noFlow(std::string_view separator) { return formatFixed(Extended(-1), 1, separator); }
// The value is written out here, not taken from a model, so it has to change together with the
// placeholder the active window shows.
std::string noGas(std::string_view separator) { return formatFixed(Extended(-100), 1, separator); }
std::string noEad(std::string_view separator) { return formatFixed(Extended(-10), 0, separator); }

// The name patterns, by the window or section that shows the result (the translation context).
struct ResultName {
    // Half of the lookup key as well: "Label18" stands in the table once for each calculator
    // window, and only the context tells the two apart.
    const char* context;
    const char* id;
    // The German source text, by which the translation is looked up. Where it holds %1, nameIn
    // leaves that in place for the caller to fill; the two Edit rows have none.
    const char* pattern;
};
// QT_TRANSLATE_NOOP only marks a literal for extraction and leaves it in German; the translation
// happens on each call of nameIn. The context inside the macro must equal the row's first column,
// since translate looks the pattern up under that column.
constexpr ResultName kResultNames[] = {
    {"PassiveWindowTexts", "Label18", QT_TRANSLATE_NOOP("PassiveWindowTexts", "inspiratorischer pO2 min, bar: %1")},
    {"PassiveWindowTexts", "Label21", QT_TRANSLATE_NOOP("PassiveWindowTexts", "inspiratorischer pO2 max, bar: %1")},
    {"PassiveWindowTexts", "Label39", QT_TRANSLATE_NOOP("PassiveWindowTexts", "insp. O2 Anteil min, %: %1")},
    {"PassiveWindowTexts", "Label42", QT_TRANSLATE_NOOP("PassiveWindowTexts", "insp. O2 Anteil max, %: %1")},
    {"PassiveWindowTexts", "Label33", QT_TRANSLATE_NOOP("PassiveWindowTexts", "Effektive Dosierung min, l/min: %1")},
    {"PassiveWindowTexts", "Label36", QT_TRANSLATE_NOOP("PassiveWindowTexts", "Effektive Dosierung max, l/min: %1")},
    {"ActiveWindowTexts", "Edit13", QT_TRANSLATE_NOOP("ActiveWindowTexts", "Dosierung, l/min")},
    {"ActiveWindowTexts", "Edit14", QT_TRANSLATE_NOOP("ActiveWindowTexts", "%O2 Dosiergas, %")},
    {"ActiveWindowTexts", "Label18", QT_TRANSLATE_NOOP("ActiveWindowTexts", "EAD min, m: %1")},
    {"ActiveWindowTexts", "Label20", QT_TRANSLATE_NOOP("ActiveWindowTexts", "EAD max, m: %1")},
    {"supply::DosageSupplyTexts", "gas_usable",
     QT_TRANSLATE_NOOP("supply::DosageSupplyTexts", "nutzbares Dosiergas, l: %1")},
    {"supply::DosageSupplyTexts", "gas_minutes", QT_TRANSLATE_NOOP("supply::DosageSupplyTexts", "reicht für, min: %1")},
    {"supply::DosageSupplyTexts", "gas_needed",
     QT_TRANSLATE_NOOP("supply::DosageSupplyTexts", "Bedarf für die Tauchzeit, l: %1")},
    {"supply::DosageSupplyTexts", "cns_value", QT_TRANSLATE_NOOP("supply::DosageSupplyTexts", "CNS, %: %1")},
    {"supply::DosageSupplyTexts", "otu_value", QT_TRANSLATE_NOOP("supply::DosageSupplyTexts", "OTU: %1")},
};

std::string nameIn(std::string_view context, std::string_view id)
{
    // Both comparisons go through string_view and so compare characters, not pointers. The first
    // row that matches both fields wins.
    for (const ResultName& name : kResultNames)
        if (name.context == context && name.id == id)
            return translate(name.context, name.pattern);
    return {};
}

// Label18, Label39 and Label33 belong to the min. depth, Label21, Label42 and Label36 to the max.
// depth. Each text is a whole sentence of its own, so a change of wording has to be made in both
// texts of a pair.
std::string passiveToolTip(std::string_view id, std::string_view separator)
{
    const std::string low = lowLimit(separator);
    const std::string high = highLimit(separator);
    // %1 takes the lower limit and %2 the upper one; the order of the arguments has to follow the
    // numbering in the text, also in a translation that swaps the two.
    if (id == "Label18")
        return substitute(
            translate("PassiveWindowTexts",
                      "Inspiratorischer pO2 in bar bei der min. Einsatztiefe. Rot heißt: Warnung, unter %1 bar "
                      "(Hypoxiegefahr) oder über %2 bar (Gefahr einer Sauerstoffvergiftung), entschieden am "
                      "ungerundeten Wert. „Err“ heißt: kein sinnvoller Wert für diese Eingaben, ebenfalls rot."),
            {low, high});
    if (id == "Label21")
        return substitute(
            translate("PassiveWindowTexts",
                      "Inspiratorischer pO2 in bar bei der max. Einsatztiefe. Rot heißt: Warnung, unter %1 bar "
                      "(Hypoxiegefahr) oder über %2 bar (Gefahr einer Sauerstoffvergiftung), entschieden am "
                      "ungerundeten Wert. „Err“ heißt: kein sinnvoller Wert für diese Eingaben, ebenfalls rot."),
            {low, high});
    // This text has bare percent signs but no numbered placeholder, so it is returned without a
    // pass through substitute. The same holds for the three that follow.
    if (id == "Label39")
        return translate("PassiveWindowTexts",
                         "Inspiratorischer O2-Anteil in % bei der min. Einsatztiefe: der Sauerstoffanteil des "
                         "eingeatmeten Gases. „Err“ heißt: kein sinnvoller Wert (0 % oder weniger, etwa wenn das "
                         "Dosiergas nicht mehr Sauerstoff bringt, als verbraucht wird).");
    if (id == "Label42")
        return translate("PassiveWindowTexts",
                         "Inspiratorischer O2-Anteil in % bei der max. Einsatztiefe: der Sauerstoffanteil des "
                         "eingeatmeten Gases. „Err“ heißt: kein sinnvoller Wert (0 % oder weniger, etwa wenn das "
                         "Dosiergas nicht mehr Sauerstoff bringt, als verbraucht wird).");
    if (id == "Label33")
        return translate("PassiveWindowTexts",
                         "Effektive Dosierung in l/min bei der min. Einsatztiefe und dem min. O2-Verbrauch: so viel "
                         "Dosiergas strömt je Minute in den Kreislauf. „Err“ heißt: kein sinnvoller Wert (0 l/min "
                         "oder weniger).");
    if (id == "Label36")
        return translate("PassiveWindowTexts",
                         "Effektive Dosierung in l/min bei der max. Einsatztiefe und dem max. O2-Verbrauch: so viel "
                         "Dosiergas strömt je Minute in den Kreislauf. „Err“ heißt: kein sinnvoller Wert (0 l/min "
                         "oder weniger).");
    return {};
}

// Three of the four texts name the placeholder number shown when there is no result. It is filled
// in as text, so it carries the same separator as the number on the screen.
std::string activeToolTip(std::string_view id, std::string_view separator)
{
    if (id == "Edit13")
        return substitute(translate("ActiveWindowTexts",
                                    "Konstante Dosierung in l/min: so viel Dosiergas strömt je Minute zu, damit der "
                                    "pO2 im tolerierten Bereich bleibt. %1 heißt: keine Lösung, für diese Tiefen und "
                                    "pO2-Grenzen gibt es keine konstante Dosierung. 0 oder weniger ist keine mögliche "
                                    "Dosierung. Nur zum Lesen und Kopieren."),
                          {noFlow(separator)});
    // The sentence mixes bare percent signs with the placeholder %1, so it relies on substitute
    // replacing only the numbered ones.
    if (id == "Edit14")
        return substitute(translate("ActiveWindowTexts",
                                    "O2-Anteil des Dosiergases in %. %1 heißt: kein Wert, weil die Dosierung oder der "
                                    "Druck bei der max. Einsatztiefe 0 ist. Unter 0 % oder über 100 % gibt es kein "
                                    "solches Gas. Nur zum Lesen und Kopieren."),
                          {noGas(separator)});
    // Unlike Label20, this text explains no placeholder and therefore needs no separator.
    if (id == "Label18")
        return translate("ActiveWindowTexts",
                         "Äquivalente Lufttiefe (EAD) in m bei der max. Einsatztiefe und dem min. O2-Verbrauch: die "
                         "Tiefe, in der Luft denselben Stickstoffpartialdruck ergibt wie das Atemgas.");
    if (id == "Label20")
        return substitute(translate("ActiveWindowTexts",
                                    "Äquivalente Lufttiefe (EAD) in m bei der max. Einsatztiefe und dem max. "
                                    "O2-Verbrauch. %1 heißt: kein Wert, weil die Dosierung den max. O2-Verbrauch "
                                    "nicht übersteigt."),
                          {noEad(separator)});
    return {};
}

} // namespace

std::string resultName(Calculator calculator, std::string_view id)
{
    // Every calculator other than Passive is looked up as the active one; a third calculator would
    // need its own context here and its own branch in resultToolTip.
    return nameIn(calculator == Calculator::Passive ? "PassiveWindowTexts" : "ActiveWindowTexts", id);
}

std::string resultToolTip(Calculator calculator, std::string_view id, std::string_view separator)
{
    return calculator == Calculator::Passive ? passiveToolTip(id, separator) : activeToolTip(id, separator);
}

// beyondText matters only for the two limit concerns, where concernWords gets it; for the others
// it is ignored and may be empty.
std::string pio2Words(Concern concern, std::string_view beyondText, std::string_view separator)
{
    switch (concern) {
    case Concern::BelowHypoxiaLimit:
    case Concern::AboveToxicLimit:
        return concernWords(concern, beyondText, separator);
    case Concern::NoValue:
        return translate("PassiveWindowTexts", "Warnung: kein sinnvoller pO2 für diese Eingaben");
    // Takes Concern::None, but also every value without a case of its own: a Concern added later
    // would read as "keine Warnung" until it gets one.
    default:
        return substitute(translate("PassiveWindowTexts", "keine Warnung: zwischen %1 und %2 bar"),
                          {lowLimit(separator), highLimit(separator)});
    }
}

// Prepares the beyondText argument of pio2Words and resultWords. It works from the unrounded po2
// as well as the shown text, because a value just past a limit can round to the limit itself:
// 0.1599 with two decimals reads 0.16.
std::string pio2BeyondText(Concern concern, double po2, int decimals, std::string_view shown,
                           std::string_view separator)
{
    const bool beyond = concern == Concern::BelowHypoxiaLimit || concern == Concern::AboveToxicLimit;
    // Empty for a value within the limits or without meaning, so the caller can pass the result on
    // without checking the concern first.
    return beyond ? po2BeyondLimitText(po2, decimals, separator, shown) : std::string();
}

// The active calculator has one wording for all its ids. In the passive one the two pO2 labels get
// words in every state, even "keine Warnung", while the other results stay empty unless they have
// no value.
std::string resultWords(Calculator calculator, std::string_view id, Concern concern, std::string_view beyondText,
                        std::string_view separator)
{
    if (calculator == Calculator::Active)
        return concernWords(concern, beyondText, separator);
    if (id == "Label18" || id == "Label21")
        return pio2Words(concern, beyondText, separator);
    return concern == Concern::NoValue ? translate("PassiveWindowTexts", "kein sinnvoller Wert") : std::string();
}

std::string sectionResultName(std::string_view id) { return nameIn("supply::DosageSupplyTexts", id); }

// Returns the pattern with %1 still in it; sectionResultToolTip fills in the litres, and other
// callers have to do the same.
std::string idealGasNote()
{
    //: Appended to the tool tip of the usable dosage gas; %1 is a whole number of litres.
    return translate("supply::DosageSupplyTexts", "Als ideales Gas gerechnet wären es %1 l.");
}

// The sentences are shared by both calculators; only the phrases flow and po2 differ. idealUsable
// is read for "gas_usable" alone, and an empty one drops the ideal-gas note.
std::string sectionResultToolTip(Calculator calculator, std::string_view id, std::string_view separator,
                                 std::string_view idealUsable)
{
    const bool passive = calculator == Calculator::Passive;
    // The leading blank stands outside the translated literal, so the sentence stays separated
    // from the one before it whatever the translation looks like.
    const std::string noNumber =
        " "
        + translate("supply::DosageSupplyTexts", "Ein Wort statt einer Zahl sagt, warum sich nichts berechnen lässt.");
    // Inserted after "bei" in two sentences, so the phrase has to be in the dative: "bei der
    // konstanten Dosierung".
    const std::string flow = passive ? translate("supply::DosageSupplyTexts",
                                                 "der größeren der beiden effektiven Dosierungen des Rechners (dem "
                                                 "ungünstigsten Fall)")
                                     : translate("supply::DosageSupplyTexts", "der konstanten Dosierung");
    // Brings its own preposition "beim", because the CNS and OTU sentences place %1 directly after
    // "Tauchzeit".
    const std::string po2 =
        passive ? translate("supply::DosageSupplyTexts", "beim höheren der beiden inspiratorischen pO2 des Rechners")
                : translate("supply::DosageSupplyTexts",
                            "beim pO2 im Kreislauf mit dem min. O2-Verbrauch an der tieferen der beiden "
                            "Einsatztiefen (an der max. Einsatztiefe der max. tolerierte pO2)");
    if (id == "gas_usable") {
        std::string toolTip =
            substitute(translate("supply::DosageSupplyTexts",
                                 "Nutzbares Dosiergas zwischen Füll- und Reservedruck in Litern freien Gases bei %1 "
                                 "bar und der Gastemperatur, abgerundet. Als reales Gas gerechnet: mit dem "
                                 "Realgasfaktor Z des Gemischs aus Stickstoff und Sauerstoff nach den "
                                 "Referenz-Zustandsgleichungen beider Gase."),
                       {formatFixed(kFreeGasPressure, 5, separator)})
            + noNumber;
        // The note comes last, after the sentence about words in place of numbers, and needs its
        // own blank in between.
        if (!idealUsable.empty())
            toolTip += " " + substitute(idealGasNote(), {idealUsable});
        return toolTip;
    }
    if (id == "gas_minutes")
        return substitute(translate("supply::DosageSupplyTexts",
                                    "So viele Minuten reicht das nutzbare Dosiergas bei %1, abgerundet."),
                          {flow})
               + noNumber;
    if (id == "gas_needed")
        return substitute(translate("supply::DosageSupplyTexts",
                                    "So viel Dosiergas in Litern braucht die geplante Tauchzeit bei %1, aufgerundet. "
                                    "Rot heißt: Warnung, mehr als das nutzbare Dosiergas."),
                          {flow})
               + noNumber;
    if (id == "cns_value")
        return substitute(translate("supply::DosageSupplyTexts",
                                    "So viel Prozent der CNS-Grenze für eine einzelne Exposition verbraucht die "
                                    "geplante Tauchzeit %1, aufgerundet. Rot heißt: Warnung, %2 % oder mehr, oder "
                                    "ein pO2 über %3 bar, für den die Tabelle keine Grenze kennt."),
                          {po2, std::to_string(kCnsRedPercent), highLimit(separator)})
               + noNumber;
    // The threshold %2 occurs three times in the formula, and the one argument fills all three, so
    // the text cannot show two different thresholds.
    if (id == "otu_value")
        return substitute(translate("supply::DosageSupplyTexts",
                                    "Sauerstoff-Toleranzeinheiten (OTU) der geplanten Tauchzeit %1: Minuten mal "
                                    "((pO2 − %2) / %2) hoch %3 über %2 bar, aufgerundet."),
                          {po2, formatFixed(kOtuThreshold, 1, separator), formatFixed(kOtuExponent, 2, separator)})
               + noNumber;
    return {};
}

} // namespace core::u8
