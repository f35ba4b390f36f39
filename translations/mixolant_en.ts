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
        <source>min. Einsatztiefe [m]:</source>
        <translation>min. depth [m]:</translation>
    </message>
    <message>
        <source>max. Einsatztiefe [m]:</source>
        <translation>max. depth [m]:</translation>
    </message>
    <message>
        <source>min. O2 Verbrauch [l/min]:</source>
        <translation>min. O2 cons. [l/min]:</translation>
    </message>
    <message>
        <source>max. O2 Verbrauch [l/min]:</source>
        <translation>max. O2 cons. [l/min]:</translation>
    </message>
    <message>
        <source>min. tolerierter pO2 [bar]:</source>
        <translation>min. tolerated pO2 [bar]:</translation>
    </message>
    <message>
        <source>max. tolerierter pO2 [bar]:</source>
        <translation>max. tolerated pO2 [bar]:</translation>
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
        <source>min. Einsatztiefe:</source>
        <translation>min. depth:</translation>
    </message>
    <message>
        <source>m</source>
        <translation>m</translation>
    </message>
    <message>
        <source>max. Einsatztiefe:</source>
        <translation>max. depth:</translation>
    </message>
    <message>
        <source>Umgebungsdruck</source>
        <translation>Ambient pressure</translation>
    </message>
    <message>
        <source> K (=AMV/O2verb):</source>
        <translation> K (=RMV/VO2):</translation>
    </message>
    <message>
        <source>Dump ratio (1/r):</source>
        <translation>Dump ratio (1/r):</translation>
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
        <source>min. O2 Verbrauch:</source>
        <translation>min. O2 cons.:</translation>
    </message>
    <message>
        <source>l/min</source>
        <translation>l/min</translation>
    </message>
    <message>
        <source>max. O2 Verbrauch:</source>
        <translation>max. O2 cons.:</translation>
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
    <message>
        <source>Err</source>
        <extracomment>A result that makes no physical sense; the label has room for about three letters.</extracomment>
        <translation>Err</translation>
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
    <name>charts::DepthScan</name>
    <message>
        <source>von %1 m bis %2 m</source>
        <extracomment>One run of depths in the sentence below a chart; %1 and %2 are depths in metres.</extracomment>
        <translation>from %1 m to %2 m</translation>
    </message>
    <message>
        <source> und </source>
        <extracomment>Joins two runs of depths: &quot;von 0,0 m bis 3,0 m und von 5,0 m bis 9,0 m&quot; (blanks included).</extracomment>
        <translation> and </translation>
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
    <name>forms::Application</name>
    <message>
        <source>© 2026 Das Mixolant-Team · Gasplanung für SCR-Taucher</source>
        <translation>© 2026 The Mixolant Team · Gas planning for SCR divers</translation>
    </message>
</context>
<context>
    <name>forms::CommandLine</name>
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
</context>
</TS>
