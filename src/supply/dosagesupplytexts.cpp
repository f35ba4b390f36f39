#include "supply/dosagesupplytexts.h"

#include "core/dosagesupply.h"
#include "core/limits.h"
#include "core/numbertext.h"
#include "core/oxygenexposure.h"
#include "core/realgas.h"

using forms::ControlTexts;

namespace supply {

namespace {

ControlTexts list(const char* objectName, const char* caption, const QString& name, const QString& toolTip)
{
    ControlTexts row{objectName, name, toolTip};
    row.caption = caption;
    return row;
}

} // namespace

QString DosageSupplyTexts::title() { return tr("Dosiergasvorrat und Tauchzeit"); }

QString DosageSupplyTexts::idealGasNote()
{
    //: Appended to the tool tip of the usable dosage gas; %1 is a whole number of litres.
    return tr("Als ideales Gas gerechnet wären es %1 l.");
}

std::vector<ControlTexts> DosageSupplyTexts::controls(core::Calculator calculator)
{
    const bool passive = calculator == core::Calculator::Passive;
    const QString typed = tr("Ein Eintrag der Liste oder eine getippte Zahl mit dem Dezimaltrennzeichen der "
                             "Ländereinstellung.");
    const QString noNumber = tr("Ein Wort statt einer Zahl sagt, warum sich nichts berechnen lässt.");
    const QString flow = passive ? tr("der größeren der beiden effektiven Dosierungen des Rechners (dem ungünstigsten "
                                      "Fall)")
                                 : tr("der konstanten Dosierung");
    const QString po2 = passive ? tr("beim höheren der beiden inspiratorischen pO2 des Rechners")
                                : tr("beim pO2 im Kreislauf mit dem min. O2-Verbrauch an der tieferen der beiden "
                                     "Einsatztiefen (an der max. Einsatztiefe der max. tolerierte pO2)");
    const QString highLimit = core::formatFixed(core::kToxicPo2, 1);

    return {
        list("cylinder_box", "cylinder_box_caption", tr("Flaschenvolumen, l"),
             tr("Wasservolumen der Dosiergasflasche in Litern.") + QLatin1Char(' ') + typed),
        list("fill_box", "fill_box_caption", tr("Fülldruck, bar"),
             tr("Fülldruck der Dosiergasflasche in bar, bis %1 bar.")
                     .arg(core::formatFixed(core::kRealGasMaxPressure, 0))
                 + QLatin1Char(' ') + typed),
        list("reserve_box", "reserve_box_caption", tr("Reserve, bar"),
             tr("Reservedruck in bar, der in der Flasche bleiben soll: nutzbar ist das Gas zwischen Füll- und "
                "Reservedruck.")
                 + QLatin1Char(' ') + typed),
        list(
            "temperature_box", "temperature_box_caption", tr("Gastemperatur, °C"),
            tr("Temperatur des Gases in der Flasche in °C, von %1 bis %2 °C: beim Tauchen die des Wassers.")
                    .arg(core::formatFixed(core::kRealGasMinCelsius, 0), core::formatFixed(core::kRealGasMaxCelsius, 0))
                + QLatin1Char(' ') + typed),
        list("divetime_box", "divetime_box_caption", tr("geplante Tauchzeit, min"),
             tr("Geplante Tauchzeit in Minuten: für sie werden der Dosiergasbedarf, CNS und OTU berechnet.")
                 + QLatin1Char(' ') + typed),
        {"gas_usable", tr("nutzbares Dosiergas, l: %1"),
         tr("Nutzbares Dosiergas zwischen Füll- und Reservedruck in Litern freien Gases bei %1 bar und der "
            "Gastemperatur, abgerundet. Als reales Gas gerechnet: mit dem Realgasfaktor Z des Gemischs aus Stickstoff "
            "und Sauerstoff nach den Referenz-Zustandsgleichungen beider Gase.")
                 .arg(core::formatFixed(core::kFreeGasPressure, 5))
             + QLatin1Char(' ') + noNumber},
        {"gas_minutes", tr("reicht für, min: %1"),
         tr("So viele Minuten reicht das nutzbare Dosiergas bei %1, abgerundet.").arg(flow) + QLatin1Char(' ')
             + noNumber},
        {"gas_needed", tr("Bedarf für die Tauchzeit, l: %1"),
         tr("So viel Dosiergas in Litern braucht die geplante Tauchzeit bei %1, aufgerundet. Rot heißt: Warnung, "
            "mehr als das nutzbare Dosiergas.")
                 .arg(flow)
             + QLatin1Char(' ') + noNumber},
        {"cns_value", tr("CNS, %: %1"),
         tr("So viel Prozent der CNS-Grenze für eine einzelne Exposition verbraucht die geplante Tauchzeit %1, "
            "aufgerundet. Rot heißt: Warnung, %2 % oder mehr, oder ein pO2 über %3 bar, für den die Tabelle keine "
            "Grenze kennt.")
                 .arg(po2)
                 .arg(core::kCnsRedPercent)
                 .arg(highLimit)
             + QLatin1Char(' ') + noNumber},
        {"otu_value", tr("OTU: %1"),
         tr("Sauerstoff-Toleranzeinheiten (OTU) der geplanten Tauchzeit %1: Minuten mal ((pO2 − %2) / %2) hoch "
            "%3 über %2 bar, aufgerundet.")
                 .arg(po2, core::formatFixed(core::kOtuThreshold, 1), core::formatFixed(core::kOtuExponent, 2))
             + QLatin1Char(' ') + noNumber},
    };
}

} // namespace supply
