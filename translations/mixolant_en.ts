<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de_DE">
<context>
    <name>ActiveChartWindow</name>
    <message>
        <source>Mixolant für aktive SCR – Diagramm</source>
        <translation>Mixolant for active SCR – Chart</translation>
    </message>
    <message>
        <source>tolerierter pO2</source>
        <translation>tolerated pO2</translation>
    </message>
    <message>
        <source>O2-Verbrauch %1 l/min</source>
        <translation>O2 consumption %1 l/min</translation>
    </message>
    <message>
        <source>min. und max. Einsatztiefe</source>
        <translation>min. and max. depth</translation>
    </message>
    <message>
        <source>pO2 unter %1 bar</source>
        <translation>pO2 below %1 bar</translation>
    </message>
    <message>
        <source>pO2 über %1 bar</source>
        <translation>pO2 above %1 bar</translation>
    </message>
</context>
<context>
    <name>ActiveWindow</name>
    <message>
        <source>Mixolant für aktive SCR</source>
        <translation>Mixolant for active SCR</translation>
    </message>
    <message>
        <source>(mit konstanter Massenstromdosierung)    </source>
        <translation>(with constant mass flow dosage)    </translation>
    </message>
    <message>
        <source>Dosierung [l/min]:</source>
        <translation>Dosage [l/min]:</translation>
    </message>
    <message>
        <source> %O2 Dosiergas [%]:</source>
        <translation> Dosage gas O2 [%]:</translation>
    </message>
    <message>
        <source>Startwerte</source>
        <translation>Defaults</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Diagramm</source>
        <translation>Chart</translation>
    </message>
    <message>
        <source>m  min   </source>
        <extracomment>The units after the two EAD values, at the lowest and the highest O2 consumption; the blanks are part of the layout (the activation writes two blanks after &quot;m&quot;, the start values one).</extracomment>
        <translation>m  min   </translation>
    </message>
    <message>
        <source>m  max </source>
        <translation>m  max </translation>
    </message>
    <message>
        <source>m min   </source>
        <translation>m min   </translation>
    </message>
    <message>
        <source>m max </source>
        <translation>m max </translation>
    </message>
    <message>
        <source>EAD : </source>
        <translation>EAD : </translation>
    </message>
</context>
<context>
    <name>ActiveWindowTexts</name>
    <message>
        <source>Mixolant für aktive SCR</source>
        <translation>Mixolant for active SCR</translation>
    </message>
    <message>
        <source>Minimale Einsatztiefe in m. Hier soll der inspiratorische pO2 beim max. O2-Verbrauch genau den min. tolerierten pO2 erreichen.</source>
        <translation>Minimum depth in m. Here the inspired pO2 at the max. O2 consumption is to reach exactly the min. tolerated pO2.</translation>
    </message>
    <message>
        <source>Maximale Einsatztiefe in m. Hier soll der inspiratorische pO2 beim min. O2-Verbrauch genau den max. tolerierten pO2 erreichen; für diese Tiefe gelten auch die beiden EAD-Werte.</source>
        <translation>Maximum depth in m. Here the inspired pO2 at the min. O2 consumption is to reach exactly the max. tolerated pO2; both EAD values are for this depth too.</translation>
    </message>
    <message>
        <source>Minimaler O2-Verbrauch in l/min. Mit ihm erreicht der pO2 bei der max. Einsatztiefe den max. tolerierten pO2.</source>
        <translation>Minimum O2 consumption in l/min. With it the pO2 at the max. depth reaches the max. tolerated pO2.</translation>
    </message>
    <message>
        <source>Maximaler O2-Verbrauch in l/min. Mit ihm fällt der pO2 bei der min. Einsatztiefe auf den min. tolerierten pO2.</source>
        <translation>Maximum O2 consumption in l/min. With it the pO2 at the min. depth falls to the min. tolerated pO2.</translation>
    </message>
    <message>
        <source>Kleinster tolerierter inspiratorischer pO2 in bar.</source>
        <translation>Lowest tolerated inspired pO2 in bar.</translation>
    </message>
    <message>
        <source>Größter tolerierter inspiratorischer pO2 in bar.</source>
        <translation>Highest tolerated inspired pO2 in bar.</translation>
    </message>
    <message>
        <source>Dosierung, l/min</source>
        <translation>Dosage flow, l/min</translation>
    </message>
    <message>
        <source>Konstante Dosierung in l/min: so viel Dosiergas strömt je Minute zu, damit der pO2 im tolerierten Bereich bleibt. %1 heißt: keine Lösung, für diese Tiefen und pO2-Grenzen gibt es keine konstante Dosierung. 0 oder weniger ist keine mögliche Dosierung. Nur zum Lesen und Kopieren.</source>
        <translation>Constant dosage flow in l/min: this much dosage gas flows in per minute so that the pO2 stays within the tolerated range. %1 means: no solution, there is no constant dosage flow for these depths and pO2 limits. 0 or less is not a possible dosage flow. For reading and copying only.</translation>
    </message>
    <message>
        <source>%O2 Dosiergas, %</source>
        <translation>Dosage gas O2, %</translation>
    </message>
    <message>
        <source>O2-Anteil des Dosiergases in %. %1 heißt: kein Wert, weil die Dosierung oder der Druck bei der max. Einsatztiefe 0 ist. Unter 0 % oder über 100 % gibt es kein solches Gas. Nur zum Lesen und Kopieren.</source>
        <translation>O2 fraction of the dosage gas in %. %1 means: no value, because the dosage flow or the pressure at the max. depth is 0. Below 0 % or above 100 % there is no such gas. For reading and copying only.</translation>
    </message>
    <message>
        <source>EAD min, m: %1</source>
        <translation>EAD min, m: %1</translation>
    </message>
    <message>
        <source>Äquivalente Lufttiefe (EAD) in m bei der max. Einsatztiefe und dem min. O2-Verbrauch: die Tiefe, in der Luft denselben Stickstoffpartialdruck ergibt wie das Atemgas.</source>
        <translation>Equivalent air depth (EAD) in m at the max. depth and the min. O2 consumption: the depth at which air gives the same nitrogen partial pressure as the breathing gas.</translation>
    </message>
    <message>
        <source>EAD max, m: %1</source>
        <translation>EAD max, m: %1</translation>
    </message>
    <message>
        <source>Äquivalente Lufttiefe (EAD) in m bei der max. Einsatztiefe und dem max. O2-Verbrauch. %1 heißt: kein Wert, weil die Dosierung den max. O2-Verbrauch nicht übersteigt.</source>
        <translation>Equivalent air depth (EAD) in m at the max. depth and the max. O2 consumption. %1 means: no value, because the dosage flow does not exceed the max. O2 consumption.</translation>
    </message>
    <message>
        <source>Setzt alle Eingaben und ihre Grenzen auf die Startwerte zurück.</source>
        <translation>Resets all inputs and their bounds to the defaults.</translation>
    </message>
    <message>
        <source>Schließt diesen Rechner; das Hauptfenster bleibt offen.</source>
        <translation>Closes this calculator; the main window stays open.</translation>
    </message>
    <message>
        <source>Ohne Funktion.</source>
        <translation>Has no function.</translation>
    </message>
    <message>
        <source>Zeigt den inspiratorischen pO2 über der Tiefe als Diagramm, für beide O2-Verbräuche.</source>
        <translation>Shows the inspired pO2 against depth as a chart, for both O2 consumptions.</translation>
    </message>
</context>
<context>
    <name>CalculatorBinding</name>
    <message>
        <source>Mit diesen Eingaben lässt sich nicht rechnen: %1</source>
        <translation>These inputs cannot be computed: %1</translation>
    </message>
    <message>
        <source>Der Plan gehört zum anderen Rechner.</source>
        <translation>The plan belongs to the other calculator.</translation>
    </message>
    <message>
        <source>%1 zeigt %2, keinen Wert, den der Schieberegler annehmen kann.</source>
        <translation>%1 shows %2, which is not a value its slider can take.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Die Ergebnisse auf dem Bildschirm gehören nicht zu den Eingaben, die er zeigt: die letzte Rechnung ist fehlgeschlagen. Ändern Sie eine Eingabe, damit neu gerechnet wird.</source>
        <translation>The results on the screen do not belong to the inputs it shows: the last computation failed. Change an input so that everything is computed anew.</translation>
    </message>
    <message>
        <source>Mixolant %1</source>
        <translation>Mixolant %1</translation>
    </message>
</context>
<context>
    <name>ComputedPlan</name>
    <message>
        <source>Mit diesen Eingaben lässt sich nicht rechnen: %1</source>
        <translation>These inputs cannot be computed: %1</translation>
    </message>
    <message>
        <source>Der Plan „%1“ lässt sich nicht berechnen: %2</source>
        <translation>The plan “%1” cannot be computed: %2</translation>
    </message>
    <message>
        <source>Der Tauchgang lässt sich nicht berechnen: %1</source>
        <translation>The dive cannot be computed: %1</translation>
    </message>
</context>
<context>
    <name>DiveSheet</name>
    <message>
        <source>Ergebnis</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>Wert</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Gerät</source>
        <translation>Rig</translation>
    </message>
    <message>
        <source>Prüfung</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>Segmente</source>
        <translation>Segments</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Einstellung</source>
        <translation>Setting</translation>
    </message>
    <message>
        <source>Einheit</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Warnungen</source>
        <translation>Warnings</translation>
    </message>
    <message>
        <source>Keine Warnung zum Tauchgang.</source>
        <translation>No warning about the dive.</translation>
    </message>
    <message>
        <source>Ablauf</source>
        <translation>Runtime table</translation>
    </message>
    <message>
        <source>Profil: Tiefe, Ceiling und Loop-pO2 über der Laufzeit</source>
        <translation>Profile: depth, ceiling and loop pO2 over the runtime</translation>
    </message>
    <message>
        <source>Summen</source>
        <translation>Totals</translation>
    </message>
    <message>
        <source>Bailout vom ungünstigsten Punkt</source>
        <translation>Bailout from the worst point</translation>
    </message>
    <message>
        <source>Modell</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Segment</source>
        <translation>Segment</translation>
    </message>
    <message>
        <source>letzter Stopp</source>
        <translation>last stop</translation>
    </message>
    <message>
        <source>m</source>
        <translation>m</translation>
    </message>
</context>
<context>
    <name>PassiveChartWindow</name>
    <message>
        <source>Mixolant für passive SCR – Diagramm</source>
        <translation>Mixolant for passive SCR – Chart</translation>
    </message>
    <message>
        <source>pO2 unter %1 bar</source>
        <translation>pO2 below %1 bar</translation>
    </message>
    <message>
        <source>pO2 über %1 bar</source>
        <translation>pO2 above %1 bar</translation>
    </message>
    <message>
        <source>pO2 [bar]</source>
        <translation>pO2 [bar]</translation>
    </message>
    <message>
        <source>O2-Anteil [%]</source>
        <translation>O2 fraction [%]</translation>
    </message>
    <message>
        <source>min. und max. Einsatztiefe</source>
        <translation>min. and max. depth</translation>
    </message>
</context>
<context>
    <name>PassiveWindow</name>
    <message>
        <source>Mixolant für passive SCR</source>
        <translation>Mixolant for passive SCR</translation>
    </message>
    <message>
        <source>(mit konstantem Volumenverhältnis)    </source>
        <translation>(with constant volume ratio)    </translation>
    </message>
    <message>
        <source>Umgebungsdruck</source>
        <translation>Ambient pressure</translation>
    </message>
    <message>
        <source>%O2 im Dosiergas</source>
        <translation>%O2 in dosage gas</translation>
    </message>
    <message>
        <source> inspiratorischer pO2:</source>
        <translation> inspired pO2:</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>bar</source>
        <translation>bar</translation>
    </message>
    <message>
        <source>max</source>
        <translation>max</translation>
    </message>
    <message>
        <source> insp. O2 Anteil: </source>
        <translation> inspired O2 fraction: </translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>l/min</source>
        <translation>l/min</translation>
    </message>
    <message>
        <source> Effektive Dosierung:</source>
        <translation> Effective dosage flow:</translation>
    </message>
    <message>
        <source>TESTVERSION, Benutzung ohne Gewähr und auf eigene Gefahr!</source>
        <translation>TEST VERSION, use without warranty and at your own risk!</translation>
    </message>
    <message>
        <source>Ende</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Aktive SCR</source>
        <translation>Active SCR</translation>
    </message>
    <message>
        <source>Diagramm</source>
        <translation>Chart</translation>
    </message>
</context>
<context>
    <name>PassiveWindowTexts</name>
    <message>
        <source>Mixolant für passive SCR</source>
        <translation>Mixolant for passive SCR</translation>
    </message>
    <message>
        <source>K = Atemminutenvolumen (AMV) / O2-Verbrauch, ohne Einheit: so viele Liter Gas atmet der Taucher je Liter verbrauchten Sauerstoffs. Ist K mal dem absoluten Druck einer Einsatztiefe in bar gleich 1, ist keine Rechnung möglich (Fehlermeldung „Gleitkommadivision durch Null“).</source>
        <translation>K = respiratory minute volume (RMV) / O2 consumption, without a unit: the litres of gas the diver breathes per litre of oxygen consumed. If K times the absolute pressure of a depth in bar equals 1, no calculation is possible (error message “Floating point division by zero”).</translation>
    </message>
    <message>
        <source>Dump ratio als Kehrwert 1/r: r ist der Teil jedes ausgeatmeten Atemzugs, der abgelassen und durch Dosiergas ersetzt wird; 10 heißt r = %1, ein Zehntel. 0 ist keine mögliche Einstellung (Fehlermeldung „Gleitkommadivision durch Null“).</source>
        <translation>Dump ratio as the reciprocal 1/r: r is the part of each exhaled breath that is dumped and replaced by dosage gas; 10 means r = %1, one tenth. 0 is not a possible setting (error message “Floating point division by zero”).</translation>
    </message>
    <message>
        <source>Minimaler O2-Verbrauch in l/min. Mit ihm wird die effektive Dosierung bei der min. Einsatztiefe berechnet.</source>
        <translation>Minimum O2 consumption in l/min. The effective dosage flow at the min. depth is calculated with it.</translation>
    </message>
    <message>
        <source>Maximaler O2-Verbrauch in l/min. Mit ihm wird die effektive Dosierung bei der max. Einsatztiefe berechnet.</source>
        <translation>Maximum O2 consumption in l/min. The effective dosage flow at the max. depth is calculated with it.</translation>
    </message>
    <message>
        <source>Umgebungsdruck, bar</source>
        <translation>Ambient pressure, bar</translation>
    </message>
    <message>
        <source>Umgebungsdruck an der Oberfläche in bar: 1 auf Meereshöhe, weniger in Bergseen. Je 10 m Tiefe kommt 1 bar dazu. Ein Eintrag der Liste oder eine getippte Zahl mit dem Dezimaltrennzeichen der Ländereinstellung.</source>
        <translation>Ambient pressure at the surface in bar: 1 at sea level, less in mountain lakes. Every 10 m of depth adds 1 bar. An entry from the list or a typed number with the decimal separator of the regional settings.</translation>
    </message>
    <message>
        <source>%O2 im Dosiergas</source>
        <translation>%O2 in dosage gas</translation>
    </message>
    <message>
        <source>Sauerstoffanteil des Dosiergases in Prozent, 40 etwa für Nitrox 40. Ein Eintrag der Liste oder eine getippte Zahl mit dem Dezimaltrennzeichen der Ländereinstellung.</source>
        <translation>Oxygen fraction of the dosage gas in percent, e.g. 40 for Nitrox 40. An entry from the list or a typed number with the decimal separator of the regional settings.</translation>
    </message>
    <message>
        <source>inspiratorischer pO2 min, bar: %1</source>
        <translation>inspired pO2 min, bar: %1</translation>
    </message>
    <message>
        <source>inspiratorischer pO2 max, bar: %1</source>
        <translation>inspired pO2 max, bar: %1</translation>
    </message>
    <message>
        <source>insp. O2 Anteil min, %: %1</source>
        <translation>inspired O2 fraction min, %: %1</translation>
    </message>
    <message>
        <source>Inspiratorischer O2-Anteil in % bei der min. Einsatztiefe: der Sauerstoffanteil des eingeatmeten Gases. „Err“ heißt: kein sinnvoller Wert (0 % oder weniger, etwa wenn das Dosiergas nicht mehr Sauerstoff bringt, als verbraucht wird).</source>
        <translation>Inspired O2 fraction in % at the min. depth: the oxygen fraction of the inhaled gas. “Err” means: no meaningful value (0 % or less, e.g. when the dosage gas brings no more oxygen than is consumed).</translation>
    </message>
    <message>
        <source>insp. O2 Anteil max, %: %1</source>
        <translation>inspired O2 fraction max, %: %1</translation>
    </message>
    <message>
        <source>Inspiratorischer O2-Anteil in % bei der max. Einsatztiefe: der Sauerstoffanteil des eingeatmeten Gases. „Err“ heißt: kein sinnvoller Wert (0 % oder weniger, etwa wenn das Dosiergas nicht mehr Sauerstoff bringt, als verbraucht wird).</source>
        <translation>Inspired O2 fraction in % at the max. depth: the oxygen fraction of the inhaled gas. “Err” means: no meaningful value (0 % or less, e.g. when the dosage gas brings no more oxygen than is consumed).</translation>
    </message>
    <message>
        <source>Effektive Dosierung min, l/min: %1</source>
        <translation>Effective dosage flow min, l/min: %1</translation>
    </message>
    <message>
        <source>Effektive Dosierung in l/min bei der min. Einsatztiefe und dem min. O2-Verbrauch: so viel Dosiergas strömt je Minute in den Kreislauf. „Err“ heißt: kein sinnvoller Wert (0 l/min oder weniger).</source>
        <translation>Effective dosage flow in l/min at the min. depth and the min. O2 consumption: this much dosage gas flows into the loop per minute. “Err” means: no meaningful value (0 l/min or less).</translation>
    </message>
    <message>
        <source>Effektive Dosierung max, l/min: %1</source>
        <translation>Effective dosage flow max, l/min: %1</translation>
    </message>
    <message>
        <source>Effektive Dosierung in l/min bei der max. Einsatztiefe und dem max. O2-Verbrauch: so viel Dosiergas strömt je Minute in den Kreislauf. „Err“ heißt: kein sinnvoller Wert (0 l/min oder weniger).</source>
        <translation>Effective dosage flow in l/min at the max. depth and the max. O2 consumption: this much dosage gas flows into the loop per minute. “Err” means: no meaningful value (0 l/min or less).</translation>
    </message>
    <message>
        <source>Beendet das Programm.</source>
        <translation>Exits the program.</translation>
    </message>
    <message>
        <source>Öffnet den Rechner für aktive SCR (mit konstanter Massenstromdosierung).</source>
        <translation>Opens the calculator for active SCR (with constant mass flow dosage).</translation>
    </message>
    <message>
        <source>Zeigt den inspiratorischen pO2 und O2-Anteil über der Tiefe als Diagramm, mit dem Bereich zwischen %1 und %2 bar.</source>
        <translation>Shows the inspired pO2 and O2 fraction against depth as a chart, with the range between %1 and %2 bar.</translation>
    </message>
    <message>
        <source>kein sinnvoller Wert</source>
        <translation>no meaningful value</translation>
    </message>
    <message>
        <source>Minimale Einsatztiefe in m. Für sie werden der inspiratorische O2-Anteil, der inspiratorische pO2 (rot unter %1 oder über %2 bar) und mit dem min. O2-Verbrauch die effektive Dosierung berechnet.</source>
        <translation>Minimum depth in m. For it the inspired O2 fraction, the inspired pO2 (red below %1 or above %2 bar) and, with the min. O2 consumption, the effective dosage flow are calculated.</translation>
    </message>
    <message>
        <source>Maximale Einsatztiefe in m. Für sie werden der inspiratorische O2-Anteil, der inspiratorische pO2 (rot unter %1 oder über %2 bar) und mit dem max. O2-Verbrauch die effektive Dosierung berechnet. Wer diesen Regler bewegt, setzt K auf 25 zurück (oder auf die nächste Grenze des K-Reglers).</source>
        <translation>Maximum depth in m. For it the inspired O2 fraction, the inspired pO2 (red below %1 or above %2 bar) and, with the max. O2 consumption, the effective dosage flow are calculated. Moving this slider puts K back to 25 (or to the nearer bound of the K slider).</translation>
    </message>
    <message>
        <source>Inspiratorischer pO2 in bar bei der min. Einsatztiefe. Rot heißt: Warnung, unter %1 bar (Hypoxiegefahr) oder über %2 bar (Gefahr einer Sauerstoffvergiftung), entschieden am ungerundeten Wert. „Err“ heißt: kein sinnvoller Wert für diese Eingaben, ebenfalls rot.</source>
        <translation>Inspired pO2 in bar at the min. depth. Red means: warning, below %1 bar (risk of hypoxia) or above %2 bar (risk of oxygen toxicity), decided on the unrounded value. “Err” means: no meaningful value for these inputs, also in red.</translation>
    </message>
    <message>
        <source>Inspiratorischer pO2 in bar bei der max. Einsatztiefe. Rot heißt: Warnung, unter %1 bar (Hypoxiegefahr) oder über %2 bar (Gefahr einer Sauerstoffvergiftung), entschieden am ungerundeten Wert. „Err“ heißt: kein sinnvoller Wert für diese Eingaben, ebenfalls rot.</source>
        <translation>Inspired pO2 in bar at the max. depth. Red means: warning, below %1 bar (risk of hypoxia) or above %2 bar (risk of oxygen toxicity), decided on the unrounded value. “Err” means: no meaningful value for these inputs, also in red.</translation>
    </message>
    <message>
        <source>keine Warnung: zwischen %1 und %2 bar</source>
        <translation>no warning: between %1 and %2 bar</translation>
    </message>
    <message>
        <source>Warnung: kein sinnvoller pO2 für diese Eingaben</source>
        <translation>Warning: no meaningful pO2 for these inputs</translation>
    </message>
</context>
<context>
    <name>PlanFile</name>
    <message>
        <source>Die Datei enthält den unbekannten Schlüssel %1.</source>
        <translation>The file contains the unknown key %1.</translation>
    </message>
    <message>
        <source>Der Schlüssel %1 fehlt.</source>
        <translation>The key %1 is missing.</translation>
    </message>
    <message>
        <source>%1 ist der Text %2, keine Zahl. Zahlen stehen in einem Plan ohne Anführungszeichen und mit Dezimalpunkt, etwa 0.3.</source>
        <translation>%1 is the text %2, not a number. A plan writes numbers without quotation marks and with a decimal point, such as 0.3.</translation>
    </message>
    <message>
        <source>%1 ist keine Zahl.</source>
        <translation>%1 is not a number.</translation>
    </message>
    <message>
        <source>%1 = %2 liegt außerhalb dessen, was ein Schieberegler fassen kann.</source>
        <translation>%1 = %2 is beyond what a slider can hold.</translation>
    </message>
    <message>
        <source>%1 = %2 ist keine ganze Zahl.</source>
        <translation>%1 = %2 is not a whole number.</translation>
    </message>
    <message>
        <source>%1 = %2 ist kein Vielfaches von 0.1.</source>
        <translation>%1 = %2 is not a multiple of 0.1.</translation>
    </message>
    <message>
        <source>Die Grenzen von %1 sind vertauscht: min %2 ist größer als max %3.</source>
        <translation>The bounds of %1 are crossed: min %2 is greater than max %3.</translation>
    </message>
    <message>
        <source>Der Wert von %1 (%2) liegt außerhalb seiner Grenzen %3 bis %4.</source>
        <translation>The value of %1 (%2) lies outside its bounds %3 to %4.</translation>
    </message>
    <message>
        <source>%1 muss ein Objekt mit value, min und max sein.</source>
        <translation>%1 must be an object with value, min and max.</translation>
    </message>
    <message>
        <source>Die Datei ist keine Mixolant-Plandatei: der Schlüssel „format“ mit dem Wert „%1“ fehlt.</source>
        <translation>The file is not a Mixolant plan file: the key “format” with the value “%1” is missing.</translation>
    </message>
    <message>
        <source>Der Plan nennt keine Versionsnummer.</source>
        <translation>The plan gives no version number.</translation>
    </message>
    <message>
        <source>„calculator“ muss „passive“ oder „active“ sein.</source>
        <translation>“calculator” must be “passive” or “active”.</translation>
    </message>
    <message>
        <source>„inputs“ muss ein Objekt sein.</source>
        <translation>“inputs” must be an object.</translation>
    </message>
    <message>
        <source>Die Datei ist mit mehr als %1 Bytes zu groß für einen Plan.</source>
        <translation>At more than %1 bytes the file is too large for a plan.</translation>
    </message>
    <message>
        <source>Die Datei ist kein gültiges JSON (Fehler bei Byte %1).</source>
        <translation>The file is not valid JSON (error at byte %1).</translation>
    </message>
    <message>
        <source>Die Datei enthält kein JSON-Objekt.</source>
        <translation>The file holds no JSON object.</translation>
    </message>
    <message>
        <source>Der Plan hat nicht die Eingaben seines Rechners.</source>
        <translation>The plan does not have the inputs of its calculator.</translation>
    </message>
    <message>
        <source>„%1“</source>
        <comment>a key or text from the file, quoted</comment>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>Die Datei enthält den Schlüssel %1 mehrmals.</source>
        <translation>The file contains the key %1 more than once.</translation>
    </message>
    <message>
        <source>Der Plan hat die Version %1; dieses Programm liest die Versionen 1 bis %2.</source>
        <translation>The plan has version %1; this program reads versions 1 to %2.</translation>
    </message>
    <message>
        <source>%1 muss ein Objekt mit depth, minutes, consumptionMin und consumptionMax sein.</source>
        <translation>%1 must be an object with depth, minutes, consumptionMin and consumptionMax.</translation>
    </message>
    <message>
        <source>%1 muss ein Objekt mit gas, cylinder, fill, reserve und sac sein.</source>
        <translation>%1 must be an object with gas, cylinder, fill, reserve and sac.</translation>
    </message>
    <message>
        <source>%1 muss ein Objekt sein.</source>
        <translation>%1 must be an object.</translation>
    </message>
    <message>
        <source>%1 muss eine Liste von 1 bis %2 Segmenten sein.</source>
        <translation>%1 must be a list of 1 to %2 segments.</translation>
    </message>
    <message>
        <source>Der Schlüssel %1 fehlt: ein eigener Dosiergasstrom braucht %2 und %3, sonst gilt der berechnete.</source>
        <translation>The key %1 is missing: a dosage of your own needs %2 and %3; without both the computed one applies.</translation>
    </message>
    <message>
        <source>%1 = %2 liegt außerhalb des Bereichs %3 bis %4.</source>
        <translation>%1 = %2 lies outside the range %3 to %4.</translation>
    </message>
    <message>
        <source>%1 = %2 muss größer als 0 sein.</source>
        <translation>%1 = %2 must be greater than 0.</translation>
    </message>
    <message>
        <source>%1 = %2 darf nicht negativ sein.</source>
        <translation>%1 = %2 must not be negative.</translation>
    </message>
    <message>
        <source>%1 = %2 ist größer als %3 = %4.</source>
        <translation>%1 = %2 is greater than %3 = %4.</translation>
    </message>
    <message>
        <source>%1 = %2 muss größer als 0 und höchstens 100 sein.</source>
        <translation>%1 = %2 must be greater than 0 and at most 100.</translation>
    </message>
    <message>
        <source>%1 = %2 muss 3 oder 6 sein.</source>
        <translation>%1 = %2 must be 3 or 6.</translation>
    </message>
</context>
<context>
    <name>PlanFileIO</name>
    <message>
        <source>Die Datei gibt es nicht (mehr).</source>
        <translation>The file does not exist (any more).</translation>
    </message>
    <message>
        <source>Das ist ein Ordner, keine Datei.</source>
        <translation>That is a folder, not a file.</translation>
    </message>
    <message>
        <source>Das ist keine gewöhnliche Datei.</source>
        <translation>That is not a regular file.</translation>
    </message>
    <message>
        <source>Die Datei ist mit %1 Bytes zu groß für einen Plan (höchstens %2 Bytes).</source>
        <translation>At %1 bytes the file is too large for a plan (at most %2 bytes).</translation>
    </message>
    <message>
        <source>Keine Berechtigung, die Datei zu lesen.</source>
        <translation>No permission to read the file.</translation>
    </message>
    <message>
        <source>Die Datei lässt sich nicht öffnen (%1).</source>
        <translation>The file cannot be opened (%1).</translation>
    </message>
    <message>
        <source>Die Datei lässt sich nicht lesen (%1).</source>
        <translation>The file cannot be read (%1).</translation>
    </message>
    <message>
        <source>Die Datei ist größer als %1 Bytes und damit zu groß für einen Plan.</source>
        <translation>The file is larger than %1 bytes and so too large for a plan.</translation>
    </message>
    <message>
        <source>Unter diesem Namen gibt es schon einen Ordner.</source>
        <translation>A folder of this name already exists.</translation>
    </message>
    <message>
        <source>Den Ordner %1 gibt es nicht.</source>
        <translation>The folder %1 does not exist.</translation>
    </message>
    <message>
        <source>Keine Berechtigung, im Ordner %1 zu schreiben.</source>
        <translation>No permission to write in the folder %1.</translation>
    </message>
    <message>
        <source>Die Datei lässt sich nicht anlegen (%1).</source>
        <translation>The file cannot be created (%1).</translation>
    </message>
    <message>
        <source>Die Datei ließ sich nicht vollständig schreiben (%1).</source>
        <translation>The file could not be written completely (%1).</translation>
    </message>
    <message>
        <source>Der Name der Datei ist kein gültiger Text (UTF-8); unter diesem Namen lässt sie sich nicht öffnen. Bitte benennen Sie die Datei um.</source>
        <translation>The file&apos;s name is not valid text (UTF-8); the file cannot be opened under this name. Please rename the file.</translation>
    </message>
</context>
<context>
    <name>PlanSheet</name>
    <message>
        <source>erstellt am %1</source>
        <translation>created on %1</translation>
    </message>
    <message>
        <source>dd.MM.yyyy &apos;um&apos; HH:mm &apos;Uhr&apos;</source>
        <translation>yyyy-MM-dd &apos;at&apos; HH:mm</translation>
    </message>
    <message>
        <source>Für die Druckausgabe ließ sich kein Ordner anlegen (%1).</source>
        <translation>No folder could be made for the print output (%1).</translation>
    </message>
    <message>
        <source>Die Druckausgabe ließ sich im Ordner %1 nicht anlegen.</source>
        <translation>The print output could not be created in the folder %1.</translation>
    </message>
    <message>
        <source>Die Druckausgabe ließ sich im Ordner %1 nicht vollständig schreiben.</source>
        <translation>The print output could not be written completely in the folder %1.</translation>
    </message>
    <message>
        <source>%1 – Seite 2</source>
        <translation>%1 – page 2</translation>
    </message>
    <message>
        <source>%1: Seite 2.</source>
        <translation>%1: page 2.</translation>
    </message>
    <message>
        <source>%1 – Seite %2</source>
        <translation>%1 – page %2</translation>
    </message>
    <message>
        <source>%1 – Seite %2: %3</source>
        <translation>%1 – page %2: %3</translation>
    </message>
</context>
<context>
    <name>charts::DepthChart</name>
    <message>
        <source>Tiefe [m]</source>
        <translation>Depth [m]</translation>
    </message>
    <message>
        <source>inspiratorischer pO2 [bar]</source>
        <translation>inspired pO2 [bar]</translation>
    </message>
    <message>
        <source>inspiratorischer O2-Anteil [%]</source>
        <translation>inspired O2 fraction [%]</translation>
    </message>
</context>
<context>
    <name>core::BandSentence</name>
    <message>
        <source> und </source>
        <extracomment>Joins two runs of depths: &quot;von 0,0 m bis 3,0 m und von 5,0 m bis 9,0 m&quot; (blanks included).</extracomment>
        <translation> and </translation>
    </message>
    <message>
        <source>von %1 m bis %2 m</source>
        <extracomment>One run of depths in the sentence below a chart; %1 and %2 are depths in metres.</extracomment>
        <translation>from %1 m to %2 m</translation>
    </message>
    <message>
        <source>zwischen %1 und %2 bar</source>
        <translation>between %1 and %2 bar</translation>
    </message>
    <message>
        <source>Der inspiratorische pO2 liegt %1</source>
        <extracomment>Followed by the runs of depth (&quot;von 0,3 m bis 36,0 m&quot;) and a full stop; %1: &quot;zwischen 0,16 und 1,6 bar&quot;.</extracomment>
        <translation>The inspired pO2 is %1</translation>
    </message>
    <message>
        <source>In keiner Tiefe von 0 bis %1 m liegt der inspiratorische pO2 %2.</source>
        <extracomment>%1: the deepest depth of the chart in metres; %2: &quot;zwischen 0,16 und 1,6 bar&quot;.</extracomment>
        <translation>At no depth from 0 to %1 m is the inspired pO2 %2.</translation>
    </message>
    <message>
        <source>Für diese Eingaben gibt es keine Dosierung mit einem realen Dosiergas (0 bis 100 % O2), daher auch keine Kurven.</source>
        <translation>For these inputs there is no dosage with a real dosage gas (0 to 100 % O2), so there are no curves either.</translation>
    </message>
    <message>
        <source>im tolerierten Bereich (%1 bis %2 bar)</source>
        <extracomment>%1 and %2: the tolerated pO2 limits in bar.</extracomment>
        <translation>within the tolerated range (%1 to %2 bar)</translation>
    </message>
    <message>
        <source>Der pO2 bleibt bei beiden O2-Verbräuchen %1</source>
        <extracomment>Followed by the runs of depth (&quot;von 0,0 m bis 40,0 m&quot;) and a full stop; %1: &quot;im tolerierten Bereich (…)&quot;.</extracomment>
        <translation>At both O2 consumptions the pO2 stays %1</translation>
    </message>
    <message>
        <source>In keiner Tiefe von 0 bis %1 m bleibt der pO2 bei beiden O2-Verbräuchen %2.</source>
        <extracomment>%1: the deepest depth of the chart in metres; %2: &quot;im tolerierten Bereich (…)&quot;.</extracomment>
        <translation>At no depth from 0 to %1 m does the pO2 stay %2 at both O2 consumptions.</translation>
    </message>
    <message>
        <source>Das Diagramm ist nicht aktuell und zeigt keine Kurven: %1.</source>
        <extracomment>Below the chart while the calculator&apos;s results are not current; %1 says why.</extracomment>
        <translation>The chart is not current and shows no curves: %1.</translation>
    </message>
</context>
<context>
    <name>core::Calculators</name>
    <message>
        <source>min. Einsatztiefe</source>
        <translation>min. depth</translation>
    </message>
    <message>
        <source>max. Einsatztiefe</source>
        <translation>max. depth</translation>
    </message>
    <message>
        <source>K (Atemminutenvolumen / O2-Verbrauch)</source>
        <translation>K (minute volume / O2 consumption)</translation>
    </message>
    <message>
        <source>Dump ratio (1/r)</source>
        <translation>Dump ratio (1/r)</translation>
    </message>
    <message>
        <source>min. O2-Verbrauch</source>
        <translation>min. O2 consumption</translation>
    </message>
    <message>
        <source>max. O2-Verbrauch</source>
        <translation>max. O2 consumption</translation>
    </message>
    <message>
        <source>Umgebungsdruck an der Oberfläche</source>
        <translation>Ambient pressure at the surface</translation>
    </message>
    <message>
        <source>O2 im Dosiergas</source>
        <translation>O2 in the dosage gas</translation>
    </message>
    <message>
        <source>min. tolerierter pO2</source>
        <translation>min. tolerated pO2</translation>
    </message>
    <message>
        <source>max. tolerierter pO2</source>
        <translation>max. tolerated pO2</translation>
    </message>
    <message>
        <source>%1:</source>
        <translation>%1:</translation>
    </message>
    <message>
        <source>%1 [%2]:</source>
        <translation>%1 [%2]:</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>K (=AMV/O2verb)</source>
        <translation>K (=RMV/VO2)</translation>
    </message>
    <message>
        <source>min. O2 Verbrauch</source>
        <translation>min. O2 consumption</translation>
    </message>
    <message>
        <source>min. O2 Verbrauch</source>
        <comment>caption label</comment>
        <translation>min. O2 cons.</translation>
    </message>
    <message>
        <source>max. O2 Verbrauch</source>
        <translation>max. O2 consumption</translation>
    </message>
    <message>
        <source>max. O2 Verbrauch</source>
        <comment>caption label</comment>
        <translation>max. O2 cons.</translation>
    </message>
</context>
<context>
    <name>core::Concerns</name>
    <message>
        <source>%1 bar liegt unter %2 bar, Hypoxiegefahr</source>
        <translation>%1 bar lies below %2 bar, risk of hypoxia</translation>
    </message>
    <message>
        <source>%1 bar liegt über %2 bar, Gefahr einer Sauerstoffvergiftung</source>
        <translation>%1 bar lies above %2 bar, risk of oxygen toxicity</translation>
    </message>
    <message>
        <source>keine Lösung – für diese Tiefen und pO2-Grenzen hält keine konstante Dosierung den pO2 an beiden Grenzen</source>
        <translation>no solution – for these depths and pO2 limits no constant dosage flow keeps the pO2 at both limits</translation>
    </message>
    <message>
        <source>keine Lösung – keine Dosierung über 0 l/min hält den pO2 an beiden Grenzen</source>
        <translation>no solution – no dosage flow above 0 l/min keeps the pO2 at both limits</translation>
    </message>
    <message>
        <source>keine Lösung – berechnet aus einer Dosierung, die es nicht gibt</source>
        <translation>no solution – calculated from a dosage flow that does not exist</translation>
    </message>
    <message>
        <source>der Druck bei der max. Einsatztiefe ist 0</source>
        <translation>the pressure at the max. depth is 0</translation>
    </message>
    <message>
        <source>keine Lösung – kein mögliches Dosiergas, es gibt nur 0 bis 100 % O2</source>
        <translation>no solution – no possible dosage gas, there is only 0 to 100 % O2</translation>
    </message>
    <message>
        <source>keine Lösung – die Dosierung übersteigt den max. O2-Verbrauch nicht, der Kreislauf wird nicht versorgt</source>
        <translation>no solution – the dosage flow does not exceed the max. O2 consumption, the loop is not supplied</translation>
    </message>
    <message>
        <source>die EAD liegt tiefer als die max. Einsatztiefe – der Kreislauf hält dort mehr Stickstoff als Luft</source>
        <translation>the EAD lies deeper than the max. depth – the loop holds more nitrogen than air there</translation>
    </message>
    <message>
        <source>Hinweis: %1</source>
        <translation>Note: %1</translation>
    </message>
    <message>
        <source>kein Wert: %1</source>
        <translation>no value: %1</translation>
    </message>
    <message>
        <source>HINWEIS: %1 – %2.</source>
        <translation>NOTE: %1 – %2.</translation>
    </message>
    <message>
        <source>WARNUNG: %1 – %2.</source>
        <translation>WARNING: %1 – %2.</translation>
    </message>
    <message>
        <source>Warnung: %1</source>
        <translation>Warning: %1</translation>
    </message>
</context>
<context>
    <name>core::DiveText</name>
    <message>
        <source>Ein Tauchgang hat 1 bis %1 Segmente.</source>
        <translation>A dive has 1 to %1 segments.</translation>
    </message>
    <message>
        <source>Segment %1 (%2 m) liegt außerhalb dessen, was sich planen lässt.</source>
        <translation>Segment %1 (%2 m) lies outside what can be planned.</translation>
    </message>
    <message>
        <source>Mit dieser Dosierung lässt sich kein Tauchgang planen: gebraucht wird ein Dosiergasstrom über 0 l/min eines Gases mit 0 bis 100 % O2.</source>
        <extracomment>The active dive&apos;s dosage (the calculator&apos;s, or the diver&apos;s own) is no real one.</extracomment>
        <translation>No dive can be planned with this dosage: it takes a dosage flow above 0 l/min of a gas with 0 to 100 % O2.</translation>
    </message>
    <message>
        <source>Mit K, Dump-Verhältnis, Dosiergas und Oberflächendruck des Rechners lässt sich kein Tauchgang planen.</source>
        <translation>No dive can be planned with the calculator&apos;s K, dump ratio, dosage gas and surface pressure.</translation>
    </message>
    <message>
        <source>Eine Eingabe des Tauchgangs liegt außerhalb dessen, was sich planen lässt.</source>
        <translation>An input of the dive lies outside what can be planned.</translation>
    </message>
    <message>
        <source>In Segment %1 (%2 m) hat der Kreislauf keinen realen O2-Anteil; so lässt sich der Tauchgang nicht planen.</source>
        <translation>In segment %1 (%2 m) the loop has no real O2 fraction; the dive cannot be planned like this.</translation>
    </message>
    <message>
        <source>Beim Bailout-Aufstieg ist der Stopp auf %1 m nach %2 Minuten nicht beendet: mit dem Bailout-Gas lässt sich der Taucher dort nicht dekomprimieren.</source>
        <translation>On the bailout ascent the stop at %1 m has not cleared after %2 minutes: the bailout gas cannot decompress the diver there.</translation>
    </message>
    <message>
        <source>Der Stopp auf %1 m ist nach %2 Minuten nicht beendet: mit dem dort geatmeten Gas lässt sich der Taucher nicht dekomprimieren.</source>
        <translation>The stop at %1 m has not cleared after %2 minutes: the gas breathed there cannot decompress the diver.</translation>
    </message>
</context>
<context>
    <name>core::DosageSupply</name>
    <message>
        <source>keine Dosierung</source>
        <extracomment>A result label that cannot show a number: there is no real dosage. Short: the label is small.</extracomment>
        <translation>no dosage</translation>
    </message>
    <message>
        <source>Dosierung 0</source>
        <extracomment>A result label that cannot show a number: the dosage flow is 0 l/min.</extracomment>
        <translation>dosage 0</translation>
    </message>
    <message>
        <source>Reserve ≥ Fülldruck</source>
        <translation>reserve ≥ fill</translation>
    </message>
    <message>
        <source>kein pO2</source>
        <translation>no pO2</translation>
    </message>
    <message>
        <source>pO2 über %1 bar</source>
        <extracomment>The CNS label where the pO2 lies above 1.6 bar: %1 is 1.6 as the user writes numbers.</extracomment>
        <translation>pO2 above %1 bar</translation>
    </message>
    <message>
        <source>außerhalb</source>
        <extracomment>A result label that cannot show a number: an input lies outside what is computed.</extracomment>
        <translation>out of range</translation>
    </message>
    <message>
        <source>keine reale Dosierung (eine Dosierung über 0 l/min mit 0 bis 100 % O2)</source>
        <translation>no real dosage (a dosage above 0 l/min with 0 to 100 % O2)</translation>
    </message>
    <message>
        <source>die Dosierung ist 0 l/min</source>
        <translation>the dosage is 0 l/min</translation>
    </message>
    <message>
        <source>der Reservedruck liegt nicht unter dem Fülldruck</source>
        <translation>the reserve pressure is not below the fill pressure</translation>
    </message>
    <message>
        <source>die CNS-Tabelle kennt über %1 bar keine Grenze</source>
        <translation>the CNS table has no limit above %1 bar</translation>
    </message>
    <message>
        <source>eine Eingabe liegt außerhalb des Rechenbereichs (Drücke 0 bis %1 bar, Gastemperatur %2 bis %3 °C, Volumen, Reserve und Tauchzeit nicht negativ)</source>
        <translation>an input lies outside the range computed (pressures 0 to %1 bar, gas temperature %2 to %3 °C, volume, reserve and dive time not negative)</translation>
    </message>
    <message>
        <source>nicht berechenbar: %1</source>
        <translation>cannot be computed: %1</translation>
    </message>
    <message>
        <source>Flaschenvolumen</source>
        <translation>Cylinder volume</translation>
    </message>
    <message>
        <source>Fülldruck</source>
        <translation>Fill pressure</translation>
    </message>
    <message>
        <source>Reserve</source>
        <translation>Reserve</translation>
    </message>
    <message>
        <source>Gastemperatur</source>
        <translation>Gas temperature</translation>
    </message>
    <message>
        <source>geplante Tauchzeit</source>
        <translation>Planned dive time</translation>
    </message>
    <message>
        <source>nutzbares Dosiergas</source>
        <translation>usable dosage gas</translation>
    </message>
    <message>
        <source>reicht für</source>
        <translation>lasts for</translation>
    </message>
    <message>
        <source>Bedarf für die Tauchzeit</source>
        <translation>needed for the dive time</translation>
    </message>
    <message>
        <source>CNS</source>
        <translation>CNS</translation>
    </message>
    <message>
        <source>OTU</source>
        <translation>OTU</translation>
    </message>
    <message>
        <source>Warnung: mehr als das nutzbare Dosiergas (%1 l)</source>
        <translation>Warning: more than the usable dosage gas (%1 l)</translation>
    </message>
    <message>
        <source>keine Warnung: nicht mehr als das nutzbare Dosiergas</source>
        <translation>no warning: not more than the usable dosage gas</translation>
    </message>
    <message>
        <source>WARNUNG: Bedarf %1 l für %2 min – mehr als die %3 l nutzbares Dosiergas.</source>
        <translation>WARNING: %1 l needed for %2 min – more than the %3 l of usable dosage gas.</translation>
    </message>
    <message>
        <source>Warnung: %1 % oder mehr der CNS-Grenze</source>
        <translation>Warning: %1 % or more of the CNS limit</translation>
    </message>
    <message>
        <source>keine Warnung: unter %1 % der CNS-Grenze</source>
        <translation>no warning: below %1 % of the CNS limit</translation>
    </message>
    <message>
        <source>WARNUNG: CNS %1 % – %2 % oder mehr der Grenze für eine einzelne Exposition.</source>
        <translation>WARNING: CNS %1 % – %2 % or more of the single-exposure limit.</translation>
    </message>
    <message>
        <source>Warnung: pO2 über %1 bar, Gefahr einer Sauerstoffvergiftung; die CNS-Tabelle kennt dafür keine Grenze</source>
        <translation>Warning: pO2 above %1 bar, risk of oxygen toxicity; the CNS table has no limit for it</translation>
    </message>
    <message>
        <source>WARNUNG: %1 nicht berechenbar – %2.</source>
        <translation>WARNING: %1 cannot be computed – %2.</translation>
    </message>
    <message>
        <source>%1: keine Zahl</source>
        <extracomment>A result label in place of a number: %1 the caption of the list (of the section) that holds no number. Short: the label is small.</extracomment>
        <translation>%1: no number</translation>
    </message>
    <message>
        <source>&apos;%1&apos; in %2 ist keine Zahl</source>
        <extracomment>Why a result has no number: %1 the text in a list, %2 the list&apos;s caption.</extracomment>
        <translation>&apos;%1&apos; in %2 is not a number</translation>
    </message>
    <message>
        <source>nicht versorgt</source>
        <extracomment>A result label that cannot show a number: the dosage does not feed the breathing loop. Short.</extracomment>
        <translation>not supplied</translation>
    </message>
    <message>
        <source>der Rechner hat für die Einsatztiefen keinen inspiratorischen pO2</source>
        <translation>the calculator has no inspired pO2 for the depths</translation>
    </message>
    <message>
        <source>die Dosierung übersteigt den max. O2-Verbrauch nicht, der Kreislauf wird nicht versorgt</source>
        <translation>the dosage flow does not exceed the max. O2 consumption, the loop is not supplied</translation>
    </message>
    <message>
        <source>Warnung: kein nutzbares Dosiergas für diesen Bedarf – %1</source>
        <translation>Warning: no usable dosage gas for this need – %1</translation>
    </message>
    <message>
        <source>WARNUNG: Bedarf %1 l für %2 min – kein nutzbares Dosiergas.</source>
        <translation>WARNING: %1 l needed for %2 min – no usable dosage gas.</translation>
    </message>
    <message>
        <source>WARNUNG: CNS – der höchste pO2 des Plans, %1 bar, liegt über %2 bar; dafür kennt die CNS-Tabelle keine Grenze.</source>
        <translation>WARNING: CNS – the highest pO2 of the plan, %1 bar, is above %2 bar; the CNS table has no limit for it.</translation>
    </message>
    <message>
        <source>Warnung: kein nutzbares Dosiergas – %1</source>
        <translation>Warning: no usable dosage gas – %1</translation>
    </message>
</context>
<context>
    <name>core::MathError</name>
    <message>
        <source>Gleitkommadivision durch Null</source>
        <translation>Floating point division by zero</translation>
    </message>
    <message>
        <source>Ungültige Gleitkommaoperation</source>
        <translation>Invalid floating point operation</translation>
    </message>
    <message>
        <source>Gleitkommaüberlauf</source>
        <translation>Floating point overflow</translation>
    </message>
</context>
<context>
    <name>core::NumberText</name>
    <message>
        <source>&apos;%1&apos; ist kein gültiger Integerwert</source>
        <extracomment>%1 is the refused text; keep &apos;%1&apos; and use no other apostrophe.</extracomment>
        <translation>&apos;%1&apos; is not a valid integer value</translation>
    </message>
    <message>
        <source>&apos;%1&apos; ist kein gültiger Gleitkommawert</source>
        <extracomment>%1 is the refused text; keep &apos;%1&apos; and use no other apostrophe.</extracomment>
        <translation>&apos;%1&apos; is not a valid floating point value</translation>
    </message>
</context>
<context>
    <name>core::PlanSheet</name>
    <message>
        <source>Eingaben</source>
        <translation>Inputs</translation>
    </message>
    <message>
        <source>Ergebnisse</source>
        <translation>Results</translation>
    </message>
    <message>
        <source>Keine Warnung des Rechners.</source>
        <translation>No warning from the calculator.</translation>
    </message>
    <message>
        <source>Inspiratorischer pO2 über die Tiefe</source>
        <translation>Inspired pO2 over depth</translation>
    </message>
    <message>
        <source>Annahmen des Modells</source>
        <translation>The model&apos;s assumptions</translation>
    </message>
    <message>
        <source>Eingabe</source>
        <translation>Input</translation>
    </message>
    <message>
        <source>Wert</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Einheit</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Schieberegler von</source>
        <translation>Slider from</translation>
    </message>
    <message>
        <source>bis</source>
        <translation>to</translation>
    </message>
    <message>
        <source>TESTVERSION, Benutzung ohne Gewähr und auf eigene Gefahr! Prüfen Sie jeden Plan anhand des Handbuchs Ihres Kreislaufgeräts und Ihrer Ausbildung.</source>
        <translation>TEST VERSION, use without warranty and at your own risk! Check every plan against your rebreather&apos;s manual and your training.</translation>
    </message>
    <message>
        <source>Ergebnis</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>nutzbar als ideales Gas</source>
        <translation>usable as an ideal gas</translation>
    </message>
    <message>
        <source>Das Dosiergas als reales Gas: Z des Gemischs aus Stickstoff und Sauerstoff nach den Referenz-Zustandsgleichungen (Stickstoff: Span u. a. 2000; Sauerstoff: Schmidt und Wagner 1985), verbunden über Reduktionsfunktionen; gezählt als freies Gas bei %1 bar und der Gastemperatur. %2 CNS nach der Tabelle für eine einzelne Exposition (zwischen zwei Zeilen die Grenze des höheren pO2), OTU = Minuten · ((pO2 − %3) / %3)^%4; beide aufgerundet.</source>
        <translation>The dosage gas as a real gas: Z of the mix of nitrogen and oxygen from the reference equations of state (nitrogen: Span et al. 2000; oxygen: Schmidt and Wagner 1985), joined by reducing functions; counted as free gas at %1 bar and the gas temperature. %2 CNS from the single-exposure table (between two rows the limit of the higher pO2), OTU = minutes · ((pO2 − %3) / %3)^%4; both rounded up.</translation>
    </message>
    <message>
        <source>bei min. Einsatztiefe (%1 m)</source>
        <translation>at min. depth (%1 m)</translation>
    </message>
    <message>
        <source>bei max. Einsatztiefe (%1 m)</source>
        <translation>at max. depth (%1 m)</translation>
    </message>
    <message>
        <source>inspiratorischer pO2</source>
        <translation>inspired pO2</translation>
    </message>
    <message>
        <source>inspiratorischer O2-Anteil</source>
        <translation>inspired O2 fraction</translation>
    </message>
    <message>
        <source>effektive Dosierung</source>
        <translation>effective dosage flow</translation>
    </message>
    <message>
        <source>inspiratorischer pO2 bei %1 m (min. Einsatztiefe)</source>
        <translation>inspired pO2 at %1 m (min. depth)</translation>
    </message>
    <message>
        <source>inspiratorischer pO2 bei %1 m (max. Einsatztiefe)</source>
        <translation>inspired pO2 at %1 m (max. depth)</translation>
    </message>
    <message>
        <source>WARNUNG: %1 bei %2 m: Err – für diese Eingaben gibt es keinen sinnvollen Wert.</source>
        <translation>WARNING: %1 at %2 m: Err – these inputs give no meaningful value.</translation>
    </message>
    <message>
        <source>Der Druck steigt je 10 m Wassertiefe um 1 bar, vom Umgebungsdruck an der Oberfläche aus (hier %1 bar).</source>
        <translation>The pressure rises by 1 bar per 10 m of water depth, from the ambient pressure at the surface (here %1 bar).</translation>
    </message>
    <message>
        <source>Der Atemkreislauf ist im Gleichgewicht.</source>
        <translation>The breathing loop is in equilibrium.</translation>
    </message>
    <message>
        <source>Passives SCR mit konstantem Volumenverhältnis: von jedem ausgeatmeten Atemzug wird der Anteil r abgelassen und durch Dosiergas ersetzt; K ist das Atemminutenvolumen geteilt durch den O2-Verbrauch.</source>
        <translation>Passive SCR with constant volume ratio: of every exhaled breath the part r is dumped and replaced by dosage gas; K is the respiratory minute volume divided by the O2 consumption.</translation>
    </message>
    <message>
        <source>Der Rechner zeigt einen pO2 unter %1 oder über %2 bar rot (hier umrahmt), entschieden am ungerundeten Wert; „Err“ steht, wo ein Ergebnis keinen Sinn ergibt, bei einem pO2 ebenfalls rot.</source>
        <translation>The calculator shows a pO2 below %1 or above %2 bar in red (framed here), decided on the unrounded value; “Err” stands where a result makes no sense, for a pO2 in red as well.</translation>
    </message>
    <message>
        <source>Dosierung: die größere der beiden effektiven Dosierungen des Rechners, der ungünstigste Fall; CNS und OTU beim höheren der beiden inspiratorischen pO2.</source>
        <translation>Dosage: the larger of the calculator&apos;s two effective dosages, the worst case; CNS and OTU at the higher of the two inspired pO2s.</translation>
    </message>
    <message>
        <source>Dosierung (konstanter Massenstrom)</source>
        <translation>Dosage flow (constant mass flow)</translation>
    </message>
    <message>
        <source>O2 im Dosiergas</source>
        <translation>O2 in the dosage gas</translation>
    </message>
    <message>
        <source>EAD bei max. Einsatztiefe und min. O2-Verbrauch</source>
        <translation>EAD at max. depth and min. O2 consumption</translation>
    </message>
    <message>
        <source>EAD bei max. Einsatztiefe und max. O2-Verbrauch</source>
        <translation>EAD at max. depth and max. O2 consumption</translation>
    </message>
    <message>
        <source>pO2 im Kreislauf an der min. Einsatztiefe beim max. O2-Verbrauch (min. tolerierter pO2)</source>
        <translation>loop pO2 at the min. depth with the max. O2 consumption (min. tolerated pO2)</translation>
    </message>
    <message>
        <source>pO2 im Kreislauf an der max. Einsatztiefe beim min. O2-Verbrauch (max. tolerierter pO2)</source>
        <translation>loop pO2 at the max. depth with the min. O2 consumption (max. tolerated pO2)</translation>
    </message>
    <message>
        <source>Der Druck steigt je 10 m Wassertiefe um 1 bar, von %1 bar an der Oberfläche aus.</source>
        <translation>The pressure rises by 1 bar per 10 m of water depth, from %1 bar at the surface.</translation>
    </message>
    <message>
        <source>Aktives SCR mit konstanter Massenstromdosierung: die Dosierung hält den pO2 an der max. Einsatztiefe beim min. O2-Verbrauch auf dem max. tolerierten pO2 und an der min. Einsatztiefe beim max. O2-Verbrauch auf dem min. tolerierten pO2.</source>
        <translation>Active SCR with constant mass flow dosage: the dosage flow holds the pO2 at the max. tolerated pO2 at the max. depth with the min. O2 consumption, and at the min. tolerated pO2 at the min. depth with the max. O2 consumption.</translation>
    </message>
    <message>
        <source>EAD: die Tiefe, in der Luft (%1 % Stickstoff) denselben Stickstoff-Partialdruck hätte wie das Atemgas an der max. Einsatztiefe.</source>
        <translation>EAD: the depth at which air (%1 % nitrogen) would have the same nitrogen partial pressure as the breathing gas at the max. depth.</translation>
    </message>
    <message>
        <source>Dosierung: die konstante Dosierung; CNS und OTU beim pO2 im Kreislauf mit dem min. O2-Verbrauch an der tieferen der beiden Einsatztiefen (an der max. Einsatztiefe der max. tolerierte pO2).</source>
        <translation>Dosage: the constant dosage; CNS and OTU at the loop pO2 with the min. O2 consumption at the deeper of the two depths (at the max. depth the max. tolerated pO2).</translation>
    </message>
    <message>
        <source>Kein Plan zum Drucken: %1.</source>
        <extracomment>Where the plan sheet would be printed; %1 says why there is none (&quot;&apos;x&apos; in Reserve ist keine Zahl&quot;).</extracomment>
        <translation>No plan to print: %1.</translation>
    </message>
</context>
<context>
    <name>core::ShownResults</name>
    <message>
        <source>Err</source>
        <extracomment>A result that makes no physical sense; the label has room for about three letters.</extracomment>
        <translation>Err</translation>
    </message>
    <message>
        <source>nicht aktuell: %1</source>
        <extracomment>A result that no longer belongs to the inputs on screen (the last recompute failed); %1 says why.</extracomment>
        <translation>not current: %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; in %2 ist keine Zahl</source>
        <extracomment>Why results are not current: %1 the text in a list that is no number, %2 the list&apos;s caption.</extracomment>
        <translation>&apos;%1&apos; in %2 is not a number</translation>
    </message>
</context>
<context>
    <name>dive::DiveProfileChart</name>
    <message>
        <source>Laufzeit [min]</source>
        <translation>Runtime [min]</translation>
    </message>
    <message>
        <source>Tiefe [m]</source>
        <translation>Depth [m]</translation>
    </message>
    <message>
        <source>Loop-pO2 [bar]</source>
        <translation>Loop pO2 [bar]</translation>
    </message>
    <message>
        <source>unter %1 bar</source>
        <translation>below %1 bar</translation>
    </message>
    <message>
        <source>über %1 bar</source>
        <translation>above %1 bar</translation>
    </message>
    <message>
        <source>Tiefe</source>
        <translation>Depth</translation>
    </message>
    <message>
        <source>Ceiling</source>
        <translation>Ceiling</translation>
    </message>
    <message>
        <source>Bailout</source>
        <translation>Bailout</translation>
    </message>
    <message>
        <source>pO2 mager</source>
        <translation>pO2 leanest</translation>
    </message>
    <message>
        <source>pO2 reich</source>
        <translation>pO2 richest</translation>
    </message>
    <message>
        <source>Loop-pO2</source>
        <translation>Loop pO2</translation>
    </message>
</context>
<context>
    <name>dive::DiveTexts</name>
    <message>
        <source>unter %1 bar: Gefahr der Hypoxie</source>
        <translation>below %1 bar: risk of hypoxia</translation>
    </message>
    <message>
        <source>über %1 bar: Gefahr der Sauerstoffvergiftung</source>
        <translation>above %1 bar: risk of oxygen toxicity</translation>
    </message>
    <message>
        <source>keiner</source>
        <translation>none</translation>
    </message>
    <message>
        <source>kein echter O2-Anteil: hypoxisch</source>
        <translation>no real O2 fraction: hypoxic</translation>
    </message>
    <message>
        <source>Abstieg</source>
        <translation>Descent</translation>
    </message>
    <message>
        <source>Wechsel zu Segment %1</source>
        <translation>Travel to segment %1</translation>
    </message>
    <message>
        <source>Segment %1</source>
        <translation>Segment %1</translation>
    </message>
    <message>
        <source>Aufstieg</source>
        <translation>Ascent</translation>
    </message>
    <message>
        <source>Stopp</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>kein echter O2-Anteil im Kreislauf: hypoxisch</source>
        <translation>no real O2 fraction in the loop: hypoxic</translation>
    </message>
    <message>
        <source>hypoxisch</source>
        <translation>hypoxic</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>none</translation>
    </message>
    <message>
        <source>%1 m %2 min</source>
        <translation>%1 m %2 min</translation>
    </message>
    <message>
        <source>kein echtes Gas</source>
        <translation>no real gas</translation>
    </message>
    <message>
        <source>keine Dosierung</source>
        <translation>no dosage</translation>
    </message>
    <message>
        <source>Reserve nicht unter Fülldruck</source>
        <translation>reserve not below fill pressure</translation>
    </message>
    <message>
        <source>kein pO2</source>
        <translation>no pO2</translation>
    </message>
    <message>
        <source>pO2 über %1 bar: keine Angabe</source>
        <translation>pO2 above %1 bar: no figure</translation>
    </message>
    <message>
        <source>außerhalb des Rechenbereichs</source>
        <translation>outside the computed range</translation>
    </message>
    <message>
        <source>l</source>
        <translation>l</translation>
    </message>
    <message>
        <source>mehr als nutzbar: das Gas reicht nicht</source>
        <translation>more than usable: the gas does not last</translation>
    </message>
    <message>
        <source>nutzbar</source>
        <translation>usable</translation>
    </message>
    <message>
        <source>übrig</source>
        <translation>left</translation>
    </message>
    <message>
        <source>im Plan</source>
        <translation>in the plan</translation>
    </message>
    <message>
        <source>WARNUNG: Der pO2 im Kreislauf liegt unter %1 bar (%2, %3 m: %4): Gefahr der Hypoxie.</source>
        <translation>WARNING: The loop pO2 is below %1 bar (%2, %3 m: %4): risk of hypoxia.</translation>
    </message>
    <message>
        <source>%1 bar</source>
        <translation>%1 bar</translation>
    </message>
    <message>
        <source>kein echter O2-Anteil</source>
        <translation>no real O2 fraction</translation>
    </message>
    <message>
        <source>WARNUNG: Der pO2 im Kreislauf liegt über %1 bar (%2, %3 m: %4 bar): Gefahr der Sauerstoffvergiftung.</source>
        <translation>WARNING: The loop pO2 is above %1 bar (%2, %3 m: %4 bar): risk of oxygen toxicity.</translation>
    </message>
    <message>
        <source>WARNUNG: Die CNS-Belastung erreicht %1 %.</source>
        <translation>WARNING: The CNS load reaches %1 %.</translation>
    </message>
    <message>
        <source>WARNUNG: Ein pO2 von %1 bar liegt über %2 bar, wo die CNS-Tabelle keine Grenze hat.</source>
        <translation>WARNING: A pO2 of %1 bar lies above %2 bar, where the CNS table has no limit.</translation>
    </message>
    <message>
        <source>WARNUNG: Das Dosiergas reicht nicht: %1 l gebraucht, %2 l nutzbar.</source>
        <translation>WARNING: The dosage gas does not last: %1 l needed, %2 l usable.</translation>
    </message>
    <message>
        <source>WARNUNG: Das Bailout-Gas reicht nicht: %1 l gebraucht, %2 l nutzbar.</source>
        <translation>WARNING: The bailout gas does not last: %1 l needed, %2 l usable.</translation>
    </message>
    <message>
        <source>WARNUNG: Das Bailout-Gas hat in %1 m einen pO2 von %2 bar, über %3 bar.</source>
        <translation>WARNING: The bailout gas has a pO2 of %2 bar at %1 m, above %3 bar.</translation>
    </message>
    <message>
        <source>WARNUNG: Das Bailout-Gas hat an der Oberfläche einen pO2 von %1 bar, unter %2 bar.</source>
        <translation>WARNING: The bailout gas has a pO2 of %1 bar at the surface, below %2 bar.</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>bar</source>
        <translation>bar</translation>
    </message>
    <message>
        <source>m</source>
        <translation>m</translation>
    </message>
    <message>
        <source>Loop-O2 beim höchsten Verbrauch (%1 l/min)</source>
        <translation>Loop O2 at the highest consumption (%1 l/min)</translation>
    </message>
    <message>
        <source>Loop-O2 beim niedrigsten Verbrauch (%1 l/min)</source>
        <translation>Loop O2 at the lowest consumption (%1 l/min)</translation>
    </message>
    <message>
        <source>Loop-O2 an der Oberfläche</source>
        <translation>Loop O2 at the surface</translation>
    </message>
    <message>
        <source>Loop-O2 in %1 m</source>
        <translation>Loop O2 at %1 m</translation>
    </message>
    <message>
        <source>Loop-pO2 an der Oberfläche, magerster Kreislauf</source>
        <translation>Loop pO2 at the surface, leanest loop</translation>
    </message>
    <message>
        <source>Loop-pO2 in %1 m, reichster Kreislauf</source>
        <translation>Loop pO2 at %1 m, richest loop</translation>
    </message>
    <message>
        <source>schon an der Oberfläche über %1 bar</source>
        <translation>above %1 bar at the surface already</translation>
    </message>
    <message>
        <source>bis %1 m nicht erreicht</source>
        <translation>not reached down to %1 m</translation>
    </message>
    <message>
        <source>flacher als das tiefste Segment (%1 m): dort über %2 bar</source>
        <translation>shallower than the deepest segment (%1 m): above %2 bar there</translation>
    </message>
    <message>
        <source>max. Tiefe für höchstens %1 bar</source>
        <translation>max. depth for at most %1 bar</translation>
    </message>
    <message>
        <source>auch in %1 m unter %2 bar</source>
        <translation>below %2 bar even at %1 m</translation>
    </message>
    <message>
        <source>flacher hypoxisch: beim Aufstieg und an der Oberfläche unter %1 bar</source>
        <translation>hypoxic above it: below %1 bar on the ascent and at the surface</translation>
    </message>
    <message>
        <source>min. Tiefe für mindestens %1 bar</source>
        <translation>min. depth for at least %1 bar</translation>
    </message>
    <message>
        <source>Dosiergas %1 % O2, K %2, Dump-Verhältnis 1/%3, Oberflächendruck %4 bar</source>
        <extracomment>%1: dosage gas % O2, %2: K, %3: 1/r, %4: surface pressure in bar</extracomment>
        <translation>Dosage gas %1 % O2, K %2, dump ratio 1/%3, surface pressure %4 bar</translation>
    </message>
    <message>
        <source>Dosierung %1 l/min, Dosiergas %2 % O2, Oberflächendruck %3 bar</source>
        <translation>Dosage %1 l/min, dosage gas %2 % O2, surface pressure %3 bar</translation>
    </message>
    <message>
        <source>Tiefe</source>
        <translation>Depth</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>O2-Verbrauch min</source>
        <translation>O2 consumption min</translation>
    </message>
    <message>
        <source>O2-Verbrauch max</source>
        <translation>O2 consumption max</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>l/min</source>
        <translation>l/min</translation>
    </message>
    <message>
        <source>Tiefe, m</source>
        <translation>Depth, m</translation>
    </message>
    <message>
        <source>Zeit, min</source>
        <translation>Time, min</translation>
    </message>
    <message>
        <source>O2 min, l/min</source>
        <extracomment>Column header of the lowest O2 consumption, short</extracomment>
        <translation>O2 min, l/min</translation>
    </message>
    <message>
        <source>O2 max, l/min</source>
        <translation>O2 max, l/min</translation>
    </message>
    <message>
        <source>Abstiegsrate</source>
        <translation>Descent rate</translation>
    </message>
    <message>
        <source>Aufstiegsrate</source>
        <translation>Ascent rate</translation>
    </message>
    <message>
        <source>GF low</source>
        <translation>GF low</translation>
    </message>
    <message>
        <source>GF high</source>
        <translation>GF high</translation>
    </message>
    <message>
        <source>Bailout-Gas</source>
        <translation>Bailout gas</translation>
    </message>
    <message>
        <source>Bailout-Flasche</source>
        <translation>Bailout cylinder</translation>
    </message>
    <message>
        <source>Bailout-Fülldruck</source>
        <translation>Bailout fill</translation>
    </message>
    <message>
        <source>Bailout-Reserve</source>
        <translation>Bailout reserve</translation>
    </message>
    <message>
        <source>AMV auf Bailout</source>
        <translation>SAC on bailout</translation>
    </message>
    <message>
        <source>Dosierung der eigenen Düse</source>
        <translation>Flow of own nozzle</translation>
    </message>
    <message>
        <source>Dosiergas</source>
        <translation>Dosage gas</translation>
    </message>
    <message>
        <source>m/min</source>
        <translation>m/min</translation>
    </message>
    <message>
        <source>% O2</source>
        <translation>% O2</translation>
    </message>
    <message>
        <source>Eine Zahl mit dem Dezimaltrennzeichen der Ländereinstellung.</source>
        <translation>A number with the decimal separator of the regional settings.</translation>
    </message>
    <message>
        <source>Abstiegsgeschwindigkeit in m/min, auch zwischen Segmenten nach unten.</source>
        <translation>Descent speed in m/min, also between segments going down.</translation>
    </message>
    <message>
        <source>Aufstiegsgeschwindigkeit in m/min, auch zwischen Segmenten und Stopps nach oben.</source>
        <translation>Ascent speed in m/min, also between segments and stops going up.</translation>
    </message>
    <message>
        <source>Gradientenfaktor low in %: bestimmt den ersten Stopp.</source>
        <translation>Gradient factor low in %: decides the first stop.</translation>
    </message>
    <message>
        <source>Gradientenfaktor high in %: gilt beim Auftauchen.</source>
        <translation>Gradient factor high in %: applies on surfacing.</translation>
    </message>
    <message>
        <source>O2-Anteil des offenen Bailout-Gases in %, der Rest Stickstoff.</source>
        <translation>O2 fraction of the open-circuit bailout gas in %, the rest nitrogen.</translation>
    </message>
    <message>
        <source>Wasservolumen der Bailout-Flasche in Litern; ihre Gastemperatur ist die der Dosiergasflasche.</source>
        <translation>Water volume of the bailout cylinder in litres; its gas temperature is the dosage cylinder&apos;s.</translation>
    </message>
    <message>
        <source>Fülldruck der Bailout-Flasche in bar.</source>
        <translation>Fill pressure of the bailout cylinder in bar.</translation>
    </message>
    <message>
        <source>Reservedruck der Bailout-Flasche in bar.</source>
        <translation>Reserve pressure of the bailout cylinder in bar.</translation>
    </message>
    <message>
        <source>Atemminutenvolumen an der Oberfläche beim Atmen aus der Bailout-Flasche, l/min.</source>
        <translation>Surface air consumption when breathing from the bailout cylinder, l/min.</translation>
    </message>
    <message>
        <source>Konstante Dosierung der eigenen Düse in l/min freien Gases.</source>
        <translation>Constant flow of your own nozzle in l/min of free gas.</translation>
    </message>
    <message>
        <source>O2-Anteil des eigenen Dosiergases in %.</source>
        <translation>O2 fraction of your own dosage gas in %.</translation>
    </message>
    <message>
        <source>keine Zahl</source>
        <translation>no number</translation>
    </message>
    <message>
        <source>unter 0</source>
        <translation>below 0</translation>
    </message>
    <message>
        <source>muss über 0 liegen</source>
        <translation>must be above 0</translation>
    </message>
    <message>
        <source>über 100 %</source>
        <translation>above 100 %</translation>
    </message>
    <message>
        <source>tiefer als %1 m</source>
        <translation>deeper than %1 m</translation>
    </message>
    <message>
        <source>nicht %1 bis %2 m/min</source>
        <translation>not %1 to %2 m/min</translation>
    </message>
    <message>
        <source>länger als %1 min</source>
        <translation>longer than %1 min</translation>
    </message>
    <message>
        <source>über dem max. Verbrauch</source>
        <translation>above the max. consumption</translation>
    </message>
    <message>
        <source>über GF high</source>
        <translation>above GF high</translation>
    </message>
    <message>
        <source>Segment %1, %2: %3</source>
        <extracomment>%1: segment number, %2: column name, %3: the problem</extracomment>
        <translation>Segment %1, %2: %3</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Phase</source>
        <translation>Phase</translation>
    </message>
    <message>
        <source>Dauer, min</source>
        <translation>Duration, min</translation>
    </message>
    <message>
        <source>Laufzeit, min</source>
        <translation>Runtime, min</translation>
    </message>
    <message>
        <source>Loop-O2, %</source>
        <translation>Loop O2, %</translation>
    </message>
    <message>
        <source>Loop-pO2, bar</source>
        <translation>Loop pO2, bar</translation>
    </message>
    <message>
        <source>Ceiling, m</source>
        <translation>Ceiling, m</translation>
    </message>
    <message>
        <source>Nicht aktuell: die Ergebnisse gehören nicht zu den Eingaben, solange eine Zelle keine gültige Zahl enthält.</source>
        <translation>Not current: the results do not belong to the inputs while a cell holds no valid number.</translation>
    </message>
    <message>
        <source>Das Kreislaufgas kommt aus dem Modell des passiven Rechners (K, Dump-Verhältnis, Dosiergas) in jeder Tiefe; es hängt nicht vom Verbrauch ab.</source>
        <translation>The loop gas comes from the passive calculator&apos;s model (K, dump ratio, dosage gas) at every depth; it does not depend on the consumption.</translation>
    </message>
    <message>
        <source>Das Kreislaufgas kommt aus der konstanten Dosierung: für Dekompression und Hypoxie mit dem höchsten Verbrauch (magerster Kreislauf), für Sauerstoffvergiftung, CNS und OTU mit dem niedrigsten (reichster Kreislauf).</source>
        <translation>The loop gas comes from the constant dosage: for decompression and hypoxia with the highest consumption (leanest loop), for oxygen toxicity, CNS and OTU with the lowest (richest loop).</translation>
    </message>
    <message>
        <source>Stickstoff nach Bühlmann ZH-L16C (16 Kompartimente) mit Gradientenfaktoren %1/%2 %, letzter Stopp %3 m, Stopps in 3-m-Schritten. %4 Der Dosiergasbedarf gilt beim höchsten Verbrauch. Der Bailout ist ein offener Aufstieg vom ungünstigsten Segmentende mit dem Bailout-Gas nach denselben Regeln.</source>
        <translation>Nitrogen by Buhlmann ZH-L16C (16 compartments) with gradient factors %1/%2 %, last stop %3 m, stops in 3 m steps. %4 The dosage gas needed is for the highest consumption. The bailout is an open-circuit ascent from the worst segment end on the bailout gas by the same rules.</translation>
    </message>
    <message>
        <source>Laufzeit</source>
        <translation>Runtime</translation>
    </message>
    <message>
        <source>Dekompressionszeit</source>
        <translation>Decompression time</translation>
    </message>
    <message>
        <source>Zeit bis zur Oberfläche</source>
        <translation>Time to surface</translation>
    </message>
    <message>
        <source>Stopps</source>
        <translation>Stops</translation>
    </message>
    <message>
        <source>Nullzeit nach Segment %1</source>
        <translation>No-stop time after segment %1</translation>
    </message>
    <message>
        <source>unbegrenzt</source>
        <translation>unlimited</translation>
    </message>
    <message>
        <source>CNS</source>
        <translation>CNS</translation>
    </message>
    <message>
        <source>ab %1 %: zu nah an der Grenze</source>
        <translation>from %1 %: too close to the limit</translation>
    </message>
    <message>
        <source>OTU</source>
        <translation>OTU</translation>
    </message>
    <message>
        <source>Dosiergas verbraucht</source>
        <translation>Dosage gas used</translation>
    </message>
    <message>
        <source>%1 bar in %2 m, Laufzeit %3 min</source>
        <translation>%1 bar at %2 m, runtime %3 min</translation>
    </message>
    <message>
        <source>niedrigster Loop-pO2</source>
        <translation>lowest loop pO2</translation>
    </message>
    <message>
        <source>höchster Loop-pO2</source>
        <translation>highest loop pO2</translation>
    </message>
    <message>
        <source>ungünstigster Punkt</source>
        <translation>worst point</translation>
    </message>
    <message>
        <source>Ende von Segment %1</source>
        <translation>end of segment %1</translation>
    </message>
    <message>
        <source>Dauer bis zur Oberfläche</source>
        <translation>Time to surface</translation>
    </message>
    <message>
        <source>Gas benötigt</source>
        <translation>Gas needed</translation>
    </message>
    <message>
        <source>pO2 des Bailout-Gases dort</source>
        <translation>pO2 of the bailout gas there</translation>
    </message>
    <message>
        <source>pO2 des Bailout-Gases an der Oberfläche</source>
        <translation>pO2 of the bailout gas at the surface</translation>
    </message>
    <message>
        <source>Gerät</source>
        <translation>Rig</translation>
    </message>
    <message>
        <source>vom &amp;Rechner</source>
        <translation>from the &amp;calculator</translation>
    </message>
    <message>
        <source>Die vom aktiven Rechner berechnete Dosierung und das Dosiergas, ungerundet.</source>
        <translation>The flow and dosage gas the active calculator computed, unrounded.</translation>
    </message>
    <message>
        <source>eigene &amp;Düse</source>
        <translation>own &amp;nozzle</translation>
    </message>
    <message>
        <source>Die Dosierung der eigenen Düse und das eigene Dosiergas, wie getippt.</source>
        <translation>The flow of your own nozzle and your own dosage gas, as typed.</translation>
    </message>
    <message>
        <source>Prüfung</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>Wert</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Prüfung des Geräts</source>
        <translation>Check of the rig</translation>
    </message>
    <message>
        <source>Was ein Taucher vor dem Tauchgang am Gerät prüft, über die Tiefen und den Verbrauch des Plans; rot, wo es unsicher ist.</source>
        <translation>What a diver checks on the rig before the dive, over the plan&apos;s depths and consumption; red where it is unsafe.</translation>
    </message>
    <message>
        <source>Segmente</source>
        <translation>Segments</translation>
    </message>
    <message>
        <source>Je Segment Tiefe in m, Zeit in min (ohne den Weg dorthin) und der niedrigste und höchste O2-Verbrauch des Tauchers dort in l/min. Strg+Einfg fügt ein Segment ein, Strg+Entf entfernt es, Strg+Pfeil verschiebt es.</source>
        <translation>Per segment the depth in m, the time in min (without the way there) and the diver&apos;s lowest and highest O2 consumption there in l/min. Ctrl+Ins inserts a segment, Ctrl+Del removes it, Ctrl+arrow moves it.</translation>
    </message>
    <message>
        <source>Segment &amp;einfügen</source>
        <translation>&amp;Insert segment</translation>
    </message>
    <message>
        <source>Fügt hinter dem gewählten Segment eine Kopie ein (Strg+Einfg).</source>
        <translation>Inserts a copy after the chosen segment (Ctrl+Ins).</translation>
    </message>
    <message>
        <source>Segment &amp;entfernen</source>
        <translation>&amp;Remove segment</translation>
    </message>
    <message>
        <source>Entfernt das gewählte Segment (Strg+Entf); eines bleibt immer.</source>
        <translation>Removes the chosen segment (Ctrl+Del); one always stays.</translation>
    </message>
    <message>
        <source>Nach &amp;oben</source>
        <translation>Move &amp;up</translation>
    </message>
    <message>
        <source>Verschiebt das gewählte Segment nach vorn (Strg+Pfeil hoch).</source>
        <translation>Moves the chosen segment earlier (Ctrl+Up).</translation>
    </message>
    <message>
        <source>Nach &amp;unten</source>
        <translation>Move &amp;down</translation>
    </message>
    <message>
        <source>Verschiebt das gewählte Segment nach hinten (Strg+Pfeil runter).</source>
        <translation>Moves the chosen segment later (Ctrl+Down).</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>letzter Stopp, m</source>
        <translation>last stop, m</translation>
    </message>
    <message>
        <source>Tiefe des letzten Dekompressionsstopps: 3 oder 6 m.</source>
        <translation>Depth of the last decompression stop: 3 or 6 m.</translation>
    </message>
    <message>
        <source>letzter Stopp</source>
        <translation>last stop</translation>
    </message>
    <message>
        <source>Tauchprofil</source>
        <translation>Dive profile</translation>
    </message>
    <message>
        <source>Ablauf</source>
        <translation>Runtime table</translation>
    </message>
    <message>
        <source>Jede Phase und jeder Stopp: Tiefe, Dauer, Laufzeit an ihrem Ende, O2-Anteil und pO2 des Kreislaufs (magerster bis reichster), Ceiling an ihrem Ende.</source>
        <translation>Every phase and stop: depth, duration, runtime at its end, O2 fraction and pO2 of the loop (leanest to richest), ceiling at its end.</translation>
    </message>
    <message>
        <source>Ergebnis</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>Summen</source>
        <translation>Totals</translation>
    </message>
    <message>
        <source>Laufzeit, Dekompression, Nullzeiten, Sauerstoffbelastung und Dosiergas.</source>
        <translation>Runtime, decompression, no-stop times, oxygen exposure and dosage gas.</translation>
    </message>
    <message>
        <source>Bailout vom ungünstigsten Punkt</source>
        <translation>Bailout from the worst point</translation>
    </message>
    <message>
        <source>Der offene Aufstieg mit dem Bailout-Gas vom Segmentende, das am meisten Gas braucht.</source>
        <translation>The open-circuit ascent on the bailout gas from the segment end that needs the most gas.</translation>
    </message>
    <message>
        <source>%1, Segment %2: %3 %4</source>
        <extracomment>A table cell as a screen reader says it: &quot;Tiefe, Segment 2: 30 m&quot;</extracomment>
        <translation>%1, segment %2: %3 %4</translation>
    </message>
    <message>
        <source>%1, %2 (Zeile %3): %4</source>
        <extracomment>A result cell as a screen reader says it: &quot;Loop-pO2, bar, Stopp (Zeile 7): 1,02 – 1,10&quot;</extracomment>
        <translation>%1, %2 (row %3): %4</translation>
    </message>
    <message>
        <source>Tiefe und Ceiling über der Laufzeit, der Loop-pO2 auf der rechten Achse mit den Bändern unter %1 und über %2 bar; der Bailout-Aufstieg gestrichelt.</source>
        <translation>Depth and ceiling over the runtime, the loop pO2 on the right axis with the bands below %1 and above %2 bar; the bailout ascent dashed.</translation>
    </message>
    <message>
        <source>Im Tauchgang hält eine Zelle keine gültige Zahl: %1.</source>
        <translation>A cell of the dive holds no valid number: %1.</translation>
    </message>
    <message>
        <source>Das Gerät, mit dem der Plan rechnet, wie es der Rechner einstellt.</source>
        <translation>The rig the plan computes with, as the calculator sets it.</translation>
    </message>
    <message>
        <source>WARNUNG: Der Plan bringt den Taucher über die Ceiling (%1, %2 m bei einer Ceiling von %3 m mit GF high): zu schnell oder zu weit aufgestiegen; die Stopps machen das nicht gut.</source>
        <translation>WARNING: The plan takes the diver above the ceiling (%1, %2 m with a ceiling of %3 m at GF high): ascended too fast or too far; the stops do not make up for it.</translation>
    </message>
    <message>
        <source>Tauchgangsplanung (passive SCR)</source>
        <translation>Dive plan (passive SCR)</translation>
    </message>
    <message>
        <source>Tauchgangsplanung (aktive SCR)</source>
        <translation>Dive plan (active SCR)</translation>
    </message>
    <message>
        <source>Mixolant – %1</source>
        <translation>Mixolant – %1</translation>
    </message>
    <message>
        <source>Kreislauf nicht versorgt</source>
        <translation>loop not supplied</translation>
    </message>
    <message>
        <source>Nicht aktuell: die Werte des Rechners gehören nicht zu seinen Eingaben (%1).</source>
        <extracomment>Above the dive&apos;s results while the calculator&apos;s own are not current; %1 says why.</extracomment>
        <translation>Not current: the calculator&apos;s values do not belong to its inputs (%1).</translation>
    </message>
</context>
<context>
    <name>forms::Application</name>
    <message>
        <source>© 2026 Das Mixolant-Team · Gasplanung für SCR-Taucher</source>
        <translation>© 2026 The Mixolant Team · Gas planning for SCR divers</translation>
    </message>
</context>
<context>
    <name>forms::BoundBox</name>
    <message>
        <source>Setzt die Untergrenze des Schiebereglers „%1“. Eine ganze Zahl; eine Untergrenze über der Obergrenze bleibt unbeachtet.</source>
        <translation>Sets the lower bound of the slider “%1”. A whole number; a lower bound above the upper bound is ignored.</translation>
    </message>
    <message>
        <source>Setzt die Obergrenze des Schiebereglers „%1“. Eine ganze Zahl; eine Obergrenze unter der Untergrenze bleibt unbeachtet.</source>
        <translation>Sets the upper bound of the slider “%1”. A whole number; an upper bound below the lower bound is ignored.</translation>
    </message>
    <message>
        <source>Setzt die Untergrenze des Schiebereglers „%1“. Eine Dezimalzahl mit dem Dezimaltrennzeichen der Ländereinstellung, auf Zehntel gerundet; eine Untergrenze über der Obergrenze bleibt unbeachtet.</source>
        <translation>Sets the lower bound of the slider “%1”. A decimal number with the decimal separator of the regional settings, rounded to tenths; a lower bound above the upper bound is ignored.</translation>
    </message>
    <message>
        <source>Setzt die Obergrenze des Schiebereglers „%1“. Eine Dezimalzahl mit dem Dezimaltrennzeichen der Ländereinstellung, auf Zehntel gerundet; eine Obergrenze unter der Untergrenze bleibt unbeachtet.</source>
        <translation>Sets the upper bound of the slider “%1”. A decimal number with the decimal separator of the regional settings, rounded to tenths; an upper bound below the lower bound is ignored.</translation>
    </message>
    <message>
        <source>Untergrenze %1</source>
        <translation>Lower bound %1</translation>
    </message>
    <message>
        <source>Obergrenze %1</source>
        <translation>Upper bound %1</translation>
    </message>
</context>
<context>
    <name>forms::Dispatch</name>
    <message>
        <source>%1: %2</source>
        <extracomment>An error box that names the input its refused text is in: %1 the input&apos;s caption, %2 the message.</extracomment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>forms::SliderValueEdit</name>
    <message>
        <source>Doppelklick auf den Wert oder F2 am Regler öffnet ein Feld, in das sich der Wert tippen lässt: in Zehnteln, mit dem Dezimaltrennzeichen der Ländereinstellung, zwischen den Grenzen des Reglers. Die Eingabetaste setzt ihn, Escape bricht ab.</source>
        <translation>Double-click the value, or press F2 on the slider, to type the value into a box: in tenths, with the decimal separator of your regional settings, within the slider&apos;s bounds. Enter sets it, Escape cancels.</translation>
    </message>
    <message>
        <source>Doppelklick auf den Wert oder F2 am Regler öffnet ein Feld, in das sich der Wert tippen lässt: eine ganze Zahl zwischen den Grenzen des Reglers. Die Eingabetaste setzt ihn, Escape bricht ab.</source>
        <translation>Double-click the value, or press F2 on the slider, to type the value into a box: a whole number within the slider&apos;s bounds. Enter sets it, Escape cancels.</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; liegt außerhalb der Grenzen des Reglers, %3 bis %4</source>
        <translation>%1: &apos;%2&apos; lies outside the slider&apos;s bounds, %3 to %4</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; liegt nicht auf einem Schritt des Reglers, der in Zehnteln geht</source>
        <translation>%1: &apos;%2&apos; is not on a step of the slider, which moves in tenths</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; ist keine ganze Zahl; der Regler geht in ganzen Schritten</source>
        <translation>%1: &apos;%2&apos; is not a whole number; the slider moves in whole steps</translation>
    </message>
    <message>
        <source>Wert für %1</source>
        <translation>Value for %1</translation>
    </message>
</context>
<context>
    <name>shell::CommandLine</name>
    <message>
        <source>Gasplanung für halbgeschlossene Kreislaufgeräte (SCR)</source>
        <translation>Gas planning for semi-closed rebreathers (SCR)</translation>
    </message>
    <message>
        <source>Sprache der Oberfläche: de (Deutsch) oder en (Englisch); ohne diese Angabe die Sprache der Benutzereinstellungen.</source>
        <translation>Language of the user interface: de (German) or en (English); without this option the language of your settings.</translation>
    </message>
    <message>
        <source>Unbekannte Sprache &apos;%1&apos;: erwartet wird de oder en.</source>
        <translation>Unknown language &apos;%1&apos;: expected de or en.</translation>
    </message>
    <message>
        <source>ein Plan (.mixolant), der beim Start geöffnet wird</source>
        <translation>a plan (.mixolant) to open at start</translation>
    </message>
    <message>
        <source>Es lässt sich nur ein Plan auf einmal öffnen; angegeben sind %1 Dateien.</source>
        <translation>Only one plan can be opened at a time; %1 files were given.</translation>
    </message>
    <message>
        <source>rechnet den Plan ohne Fenster und schreibt seine Ergebnisse als JSON auf die Standardausgabe</source>
        <translation>computes the plan without a window and writes its results as JSON to standard output</translation>
    </message>
    <message>
        <source>Mit --compute lässt sich nur ein Plan rechnen und keiner öffnen; angegeben sind %1 Dateien.</source>
        <translation>With --compute only one plan can be computed and none opened; %1 files are given.</translation>
    </message>
</context>
<context>
    <name>shell::ManualViewer</name>
    <message>
        <source>:/manual/de.html</source>
        <translation>:/manual/en.html</translation>
    </message>
    <message>
        <source>Mixolant – Anleitung</source>
        <translation>Mixolant – Manual</translation>
    </message>
    <message>
        <source>Anleitung</source>
        <translation>Manual</translation>
    </message>
</context>
<context>
    <name>shell::PlanCommands</name>
    <message>
        <source>Plan öffnen</source>
        <translation>Open plan</translation>
    </message>
    <message>
        <source>Mixolant-Pläne (*.mixolant);;Alle Dateien (*)</source>
        <translation>Mixolant plans (*.mixolant);;All files (*)</translation>
    </message>
    <message>
        <source>Der Plan „%1“ lässt sich nicht öffnen.
%2</source>
        <translation>The plan “%1” cannot be opened.
%2</translation>
    </message>
    <message>
        <source>Der Rechner hat den Plan nicht vollständig übernommen; bitte prüfen Sie jede Eingabe.</source>
        <translation>The calculator did not take the whole plan; please check every input.</translation>
    </message>
    <message>
        <source>Der Plan lässt sich nicht speichern.
%1</source>
        <translation>The plan cannot be saved.
%1</translation>
    </message>
    <message>
        <source>Plan speichern</source>
        <translation>Save plan</translation>
    </message>
    <message>
        <source>Mixolant-Pläne (*.mixolant)</source>
        <translation>Mixolant plans (*.mixolant)</translation>
    </message>
    <message>
        <source>Plan passives SCR.mixolant</source>
        <translation>Plan passive SCR.mixolant</translation>
    </message>
    <message>
        <source>Plan aktives SCR.mixolant</source>
        <translation>Plan active SCR.mixolant</translation>
    </message>
    <message>
        <source>Der Plan wurde nicht in „%1“ gespeichert.
%2
Eine schon vorhandene Datei dieses Namens ist unverändert.</source>
        <translation>The plan was not saved in “%1”.
%2
An existing file of this name is unchanged.</translation>
    </message>
    <message>
        <source>Der Plan lässt sich nicht drucken.
%1</source>
        <translation>The plan cannot be printed.
%1</translation>
    </message>
    <message>
        <source>Der Drucker hat den Plan nicht angenommen.</source>
        <translation>The printer did not accept the plan.</translation>
    </message>
    <message>
        <source>Der Plan lässt sich nicht als PDF speichern.
%1</source>
        <translation>The plan cannot be saved as PDF.
%1</translation>
    </message>
    <message>
        <source>Als PDF speichern</source>
        <translation>Save as PDF</translation>
    </message>
    <message>
        <source>PDF-Dateien (*.pdf)</source>
        <translation>PDF files (*.pdf)</translation>
    </message>
    <message>
        <source>Plan passives SCR.pdf</source>
        <translation>Plan passive SCR.pdf</translation>
    </message>
    <message>
        <source>Plan aktives SCR.pdf</source>
        <translation>Plan active SCR.pdf</translation>
    </message>
    <message>
        <source>Der Plan wurde nicht als PDF in „%1“ gespeichert.
%2
Eine schon vorhandene Datei dieses Namens ist unverändert.</source>
        <translation>The plan was not saved as PDF in “%1”.
%2
An existing file of this name is unchanged.</translation>
    </message>
    <message>
        <source>Über Mixolant</source>
        <translation>About Mixolant</translation>
    </message>
    <message>
        <source>Mixolant %1

Atemgasplanung für halbgeschlossene Kreislaufgeräte (SCR): passiv mit konstantem Volumenverhältnis, aktiv mit konstanter Massenstromdosierung.

%2

TESTVERSION, Benutzung ohne Gewähr und auf eigene Gefahr!</source>
        <translation>Mixolant %1

Breathing gas planning for semi-closed rebreathers (SCR): passive with a constant volume ratio, active with constant mass flow dosage.

%2

TEST VERSION, use without warranty and at your own risk!</translation>
    </message>
    <message>
        <source>Der Plan wurde nicht in „%1“ gedruckt.
%2
Eine schon vorhandene Datei dieses Namens ist unverändert.</source>
        <translation>The plan was not printed to “%1”.
%2
An existing file of this name is unchanged.</translation>
    </message>
    <message>
        <source>„%1“ gibt es schon. Soll die Datei ersetzt werden?</source>
        <translation>“%1” already exists. Do you want to replace it?</translation>
    </message>
    <message>
        <source>„%1“ ist ein PDF, kein Mixolant-Plan. Soll das PDF durch den Plan ersetzt werden?</source>
        <translation>“%1” is a PDF, not a Mixolant plan. Do you want to replace the PDF with the plan?</translation>
    </message>
    <message>
        <source>„%1“ ist ein Mixolant-Plan, kein PDF. Soll der Plan durch das PDF ersetzt werden?</source>
        <translation>“%1” is a Mixolant plan, not a PDF. Do you want to replace the plan with the PDF?</translation>
    </message>
</context>
<context>
    <name>shell::PlanMenu</name>
    <message>
        <source>&amp;Datei</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>Plan &amp;öffnen…</source>
        <translation>&amp;Open plan…</translation>
    </message>
    <message>
        <source>Plan &amp;speichern…</source>
        <translation>&amp;Save plan…</translation>
    </message>
    <message>
        <source>&amp;Drucken…</source>
        <translation>&amp;Print…</translation>
    </message>
    <message>
        <source>Als &amp;PDF speichern…</source>
        <translation>Save as P&amp;DF…</translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Anleitung</source>
        <translation>&amp;Manual</translation>
    </message>
    <message>
        <source>Ü&amp;ber Mixolant</source>
        <translation>&amp;About Mixolant</translation>
    </message>
    <message>
        <source>Mixolant &amp;beenden</source>
        <translation>&amp;Quit Mixolant</translation>
    </message>
    <message>
        <source>&amp;Tauchgang planen…</source>
        <translation>&amp;Plan a dive…</translation>
    </message>
    <message>
        <source>T&amp;auchgang</source>
        <translation>D&amp;ive</translation>
    </message>
</context>
<context>
    <name>supply::DosageSupplyTexts</name>
    <message>
        <source>Dosiergasvorrat und Tauchzeit</source>
        <translation>Dosage gas supply and dive time</translation>
    </message>
    <message>
        <source>Als ideales Gas gerechnet wären es %1 l.</source>
        <extracomment>Appended to the tool tip of the usable dosage gas; %1 is a whole number of litres.</extracomment>
        <translation>Taken as an ideal gas it would be %1 l.</translation>
    </message>
    <message>
        <source>Ein Eintrag der Liste oder eine getippte Zahl mit dem Dezimaltrennzeichen der Ländereinstellung.</source>
        <translation>An entry from the list or a typed number with the decimal separator of the regional settings.</translation>
    </message>
    <message>
        <source>Ein Wort statt einer Zahl sagt, warum sich nichts berechnen lässt.</source>
        <translation>A word instead of a number says why nothing can be computed.</translation>
    </message>
    <message>
        <source>der konstanten Dosierung</source>
        <translation>the constant dosage</translation>
    </message>
    <message>
        <source>Flaschenvolumen, l</source>
        <translation>Cylinder volume, l</translation>
    </message>
    <message>
        <source>Wasservolumen der Dosiergasflasche in Litern.</source>
        <translation>Water volume of the dosage gas cylinder in litres.</translation>
    </message>
    <message>
        <source>Fülldruck, bar</source>
        <translation>Fill pressure, bar</translation>
    </message>
    <message>
        <source>Fülldruck der Dosiergasflasche in bar, bis %1 bar.</source>
        <translation>Fill pressure of the dosage gas cylinder in bar, up to %1 bar.</translation>
    </message>
    <message>
        <source>Reserve, bar</source>
        <translation>Reserve, bar</translation>
    </message>
    <message>
        <source>Reservedruck in bar, der in der Flasche bleiben soll: nutzbar ist das Gas zwischen Füll- und Reservedruck.</source>
        <translation>Reserve pressure in bar that is to stay in the cylinder: the gas between fill and reserve pressure is usable.</translation>
    </message>
    <message>
        <source>Gastemperatur, °C</source>
        <translation>Gas temperature, °C</translation>
    </message>
    <message>
        <source>Temperatur des Gases in der Flasche in °C, von %1 bis %2 °C: beim Tauchen die des Wassers.</source>
        <translation>Temperature of the gas in the cylinder in °C, from %1 to %2 °C: while diving, that of the water.</translation>
    </message>
    <message>
        <source>geplante Tauchzeit, min</source>
        <translation>Planned dive time, min</translation>
    </message>
    <message>
        <source>Geplante Tauchzeit in Minuten: für sie werden der Dosiergasbedarf, CNS und OTU berechnet.</source>
        <translation>Planned dive time in minutes: the dosage gas it needs, CNS and OTU are computed for it.</translation>
    </message>
    <message>
        <source>nutzbares Dosiergas, l: %1</source>
        <translation>usable dosage gas, l: %1</translation>
    </message>
    <message>
        <source>Nutzbares Dosiergas zwischen Füll- und Reservedruck in Litern freien Gases bei %1 bar und der Gastemperatur, abgerundet. Als reales Gas gerechnet: mit dem Realgasfaktor Z des Gemischs aus Stickstoff und Sauerstoff nach den Referenz-Zustandsgleichungen beider Gase.</source>
        <translation>Usable dosage gas between fill and reserve pressure in litres of free gas at %1 bar and the gas temperature, rounded down. Computed as a real gas: with the compressibility factor Z of the mix of nitrogen and oxygen from the reference equations of state of both gases.</translation>
    </message>
    <message>
        <source>reicht für, min: %1</source>
        <translation>lasts for, min: %1</translation>
    </message>
    <message>
        <source>So viele Minuten reicht das nutzbare Dosiergas bei %1, abgerundet.</source>
        <translation>So many minutes the usable dosage gas lasts at %1, rounded down.</translation>
    </message>
    <message>
        <source>Bedarf für die Tauchzeit, l: %1</source>
        <translation>needed for the dive time, l: %1</translation>
    </message>
    <message>
        <source>So viel Dosiergas in Litern braucht die geplante Tauchzeit bei %1, aufgerundet. Rot heißt: Warnung, mehr als das nutzbare Dosiergas.</source>
        <translation>So many litres of dosage gas the planned dive time needs at %1, rounded up. Red means: warning, more than the usable dosage gas.</translation>
    </message>
    <message>
        <source>CNS, %: %1</source>
        <translation>CNS, %: %1</translation>
    </message>
    <message>
        <source>So viel Prozent der CNS-Grenze für eine einzelne Exposition verbraucht die geplante Tauchzeit %1, aufgerundet. Rot heißt: Warnung, %2 % oder mehr, oder ein pO2 über %3 bar, für den die Tabelle keine Grenze kennt.</source>
        <translation>So many percent of the single-exposure CNS limit the planned dive time uses %1, rounded up. Red means: warning, %2 % or more, or a pO2 above %3 bar, for which the table has no limit.</translation>
    </message>
    <message>
        <source>OTU: %1</source>
        <translation>OTU: %1</translation>
    </message>
    <message>
        <source>Sauerstoff-Toleranzeinheiten (OTU) der geplanten Tauchzeit %1: Minuten mal ((pO2 − %2) / %2) hoch %3 über %2 bar, aufgerundet.</source>
        <translation>Oxygen tolerance units (OTU) of the planned dive time %1: minutes times ((pO2 − %2) / %2) to the power %3 above %2 bar, rounded up.</translation>
    </message>
    <message>
        <source>der größeren der beiden effektiven Dosierungen des Rechners (dem ungünstigsten Fall)</source>
        <translation>the larger of the calculator&apos;s two effective dosages (the worst case)</translation>
    </message>
    <message>
        <source>beim höheren der beiden inspiratorischen pO2 des Rechners</source>
        <translation>at the higher of the calculator&apos;s two inspired pO2s</translation>
    </message>
    <message>
        <source>beim pO2 im Kreislauf mit dem min. O2-Verbrauch an der tieferen der beiden Einsatztiefen (an der max. Einsatztiefe der max. tolerierte pO2)</source>
        <translation>at the loop pO2 with the min. O2 consumption at the deeper of the two depths (at the max. depth the max. tolerated pO2)</translation>
    </message>
</context>
</TS>
