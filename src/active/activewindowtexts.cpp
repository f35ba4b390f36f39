#include "active/activewindowtexts.h"

#include "core/calculators.h"
#include "core/numbertext.h"

using forms::ControlTexts;

namespace {

// The placeholders as the window writes them: "-1,0" l/min, "-100,0" % and "-10" m.
QString noFlow() { return core::formatFixed(-1, 1); }
QString noGas() { return core::formatFixed(-100, 1); }
QString noEad() { return core::formatFixed(-10, 0); }

} // namespace

std::vector<ControlTexts> ActiveWindowTexts::controls()
{
    // The window is named by its heading; its title stays "Form1".
    std::vector<ControlTexts> rows{{"Form1", tr("Mixolant für aktive SCR"), QString()}};
    const auto& inputs = core::activeDescription();
    forms::addSliderTexts(
        rows, inputs.slider("minDepth"),
        tr("Minimale Einsatztiefe in m. Hier soll der inspiratorische pO2 beim max. O2-Verbrauch genau den "
           "min. tolerierten pO2 erreichen."));
    forms::addSliderTexts(
        rows, inputs.slider("maxDepth"),
        tr("Maximale Einsatztiefe in m. Hier soll der inspiratorische pO2 beim min. O2-Verbrauch genau den "
           "max. tolerierten pO2 erreichen; für diese Tiefe gelten auch die beiden EAD-Werte."));
    forms::addSliderTexts(
        rows, inputs.slider("minO2Consumption"),
        tr("Minimaler O2-Verbrauch in l/min. Mit ihm erreicht der pO2 bei der max. Einsatztiefe den max. "
           "tolerierten pO2."));
    forms::addSliderTexts(
        rows, inputs.slider("maxO2Consumption"),
        tr("Maximaler O2-Verbrauch in l/min. Mit ihm fällt der pO2 bei der min. Einsatztiefe auf den min. "
           "tolerierten pO2."));
    forms::addSliderTexts(rows, inputs.slider("minPo2"), tr("Kleinster tolerierter inspiratorischer pO2 in bar."));
    forms::addSliderTexts(rows, inputs.slider("maxPo2"), tr("Größter tolerierter inspiratorischer pO2 in bar."));

    rows.push_back({"Edit13", tr("Dosierung, l/min"),
                    tr("Konstante Dosierung in l/min: so viel Dosiergas strömt je Minute zu, damit der pO2 im "
                       "tolerierten Bereich bleibt. %1 heißt: keine Lösung, für diese Tiefen und pO2-Grenzen gibt es "
                       "keine konstante Dosierung. 0 oder weniger ist keine mögliche Dosierung. Nur zum Lesen und "
                       "Kopieren.")
                        .arg(noFlow())});
    rows.push_back({"Edit14", tr("%O2 Dosiergas, %"),
                    tr("O2-Anteil des Dosiergases in %. %1 heißt: kein Wert, weil die Dosierung oder der Druck bei "
                       "der max. Einsatztiefe 0 ist. Unter 0 % oder über 100 % gibt es kein solches Gas. Nur zum "
                       "Lesen und Kopieren.")
                        .arg(noGas())});
    rows.push_back({"Label18", tr("EAD min, m: %1"),
                    tr("Äquivalente Lufttiefe (EAD) in m bei der max. Einsatztiefe und dem min. O2-Verbrauch: die "
                       "Tiefe, in der Luft denselben Stickstoffpartialdruck ergibt wie das Atemgas.")});
    rows.push_back({"Label20", tr("EAD max, m: %1"),
                    tr("Äquivalente Lufttiefe (EAD) in m bei der max. Einsatztiefe und dem max. O2-Verbrauch. %1 "
                       "heißt: kein Wert, weil die Dosierung den max. O2-Verbrauch nicht übersteigt.")
                        .arg(noEad())});

    rows.push_back({"Startwerte", QString(), tr("Setzt alle Eingaben und ihre Grenzen auf die Startwerte zurück.")});
    rows.push_back({"Beenden", QString(), tr("Schließt diesen Rechner; das Hauptfenster bleibt offen.")});
    rows.push_back({"Button1", QString(), tr("Ohne Funktion.")});
    rows.push_back({"Diagramm", QString(),
                    tr("Zeigt den inspiratorischen pO2 über der Tiefe als Diagramm, für beide O2-Verbräuche.")});
    return rows;
}

QString ActiveWindowTexts::words(core::Concern concern, const QString& beyondText)
{
    return core::concernWords(concern, beyondText);
}
