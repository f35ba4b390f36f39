/*
 * Supplies the wording for the active calculator's controls as rows of object name, spoken name
 * and tool tip, which the window applies once its controls exist. Slider rows are built from the
 * core's description, and the words for results and concerns come from the core.
 */
#include "active/activewindowtexts.h"

#include "core/calculators.h"
#include "core/numbertext.h"
#include "core/resultwords.h"

using forms::ControlTexts;

std::vector<ControlTexts> ActiveWindowTexts::controls()
{
    // The window is named by its heading; its title stays "Form1".
    std::vector<ControlTexts> rows{{"Form1", tr("Mixolant für aktive SCR"), QString()}};
    const auto& inputs = core::activeDescription();
    // Depths and consumptions are paired crosswise in these texts: the pO2 rises with depth and
    // falls with consumption, so its lowest value belongs to the minimum depth at maximum
    // consumption, its highest to the maximum depth at minimum consumption.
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

    // The results' names and tool tips, as the web page has them too.
    const std::string separator = QString(core::decimalSeparator()).toStdString();
    // These object names must match those the window creates: Edit13 and Edit14 hold the dosage,
    // Label18 and Label20 the EAD values. The separator is read at the call, so a later change
    // does not reach texts already built.
    for (const char* result : {"Edit13", "Edit14", "Label18", "Label20"})
        rows.push_back({result, QString::fromStdString(core::u8::resultName(core::Calculator::Active, result)),
                        QString::fromStdString(core::u8::resultToolTip(core::Calculator::Active, result, separator))});

    // The buttons get a tool tip only; their name field stays empty.
    rows.push_back({"Startwerte", QString(), tr("Setzt alle Eingaben und ihre Grenzen auf die Startwerte zurück.")});
    rows.push_back({"Beenden", QString(), tr("Schließt diesen Rechner; das Hauptfenster bleibt offen.")});
    rows.push_back({"Button1", QString(), tr("Ohne Funktion.")});
    rows.push_back({"Diagramm", QString(),
                    tr("Zeigt den inspiratorischen pO2 über der Tiefe als Diagramm, für beide O2-Verbräuche.")});
    return rows;
}

QString ActiveWindowTexts::words(core::Concern concern, const QString& beyondText)
{
    // A pO2 passes its shown value as beyondText; the other results leave it empty.
    return core::concernWords(concern, beyondText);
}
