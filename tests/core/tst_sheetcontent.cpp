/*
 * Checks the text of the plan sheet, from input rows and results to warnings, chart sentence and
 * the refusal to print, against whole expected sentences. Most tests pass a list of typed steps to
 * sheetAfter, which builds a Driven calculator, performs the steps in order and returns the
 * finished PlanSheetContent. Driven keeps the label and list texts a window would hold, because
 * the sheet prints those texts and not just the model's numbers. The band sentence and the refusal
 * are tested without it, on depth profiles and optional texts filled by hand. German is the
 * language the tests start from, and cleanup restores it after each one.
 */
#include "core/bandsentence.h"
#include "core/calculatorstate.h"
#include "core/numberstring.h"
#include "core/sheetcontent.h"
#include "core/showntexts.h"
#include "core/texts.h"

#include <QTest>

#include <algorithm>
#include <string>
#include <vector>

using namespace core;
using core::u8::PlanSheetContent;

// Both types are columns of the data tables, and QTest stores such values through Qt's meta-type
// system. The macro has to stand outside any namespace, hence its place before the anonymous one.
Q_DECLARE_METATYPE(core::Calculator)
Q_DECLARE_METATYPE(std::vector<core::DepthRun>)

namespace {

QStringList toList(const std::vector<std::string>& texts)
{
    QStringList all;
    for (const std::string& text : texts)
        all << QString::fromStdString(text);
    return all;
}

// A calculator driven as a user drives it, with what its window shows beyond the state: each value
// label (the activation writes the start value, a move the model's input) and the section's lists.
template <class Model>
class Driven {
public:
    // The description is kept by reference and has to outlive this object. The separator is moved
    // into its member first, and m_state is then built from the member; the parameter of the same
    // purpose is empty or unspecified by that time.
    Driven(const Description<Model>& description, std::string separator)
        : m_description(description), m_separator(std::move(separator)), m_state(description, m_separator)
    {
        // Start texts come from the description, not from formatFixed, because the two can differ:
        // K starts as "25" but reads "30,0" once it is moved to 30.
        for (const auto& row : description.sliders)
            m_values.push_back(row.startValueText(m_state.model(), m_separator));
        for (const SupplyInputRow& row : supplyInputRows())
            m_supplyTexts.push_back(u8::localizedDecimal(row.start, m_separator));
    }

    // "move maxDepth 60", "lower maxDepth -10", "upper maxDepth 60", "list dosageGasO2 50",
    // "supply diveTime 5.5" (numbers with '.', typed with the separator).
    void perform(const QString& step)
    {
        // A step is exactly three words separated by single spaces. A typed text can therefore
        // contain no space, and a step with fewer words would index past the end of the list.
        const QStringList words = step.split(QLatin1Char(' '));
        // Steps are written with a point whatever the separator is: with "," the step "supply
        // diveTime 5.5" types "5,5". Moves and bounds do not use this text but read the third word
        // as an integer.
        const std::string key = words[1].toStdString(),
                          text = u8::localizedDecimal(words[2].toStdString(), m_separator);
        // Every slider's position is noted, not only that of the slider named in the step, so that
        // the loop at the end also finds a slider whose position changed as a side effect, for
        // instance through a new bound.
        std::vector<std::int32_t> before;
        for (const auto& row : m_description.sliders)
            before.push_back(m_state.slider(row.key).position());
        const QString& what = words[0];
        // Moves and bounds are in slider positions, which are not always the unit shown: "move
        // maxDepth 60" is 60 m, but "move maxPo2 10" is 1.0 bar and "upper minO2Consumption 7" is
        // 0.7 l/min.
        if (what == "move")
            m_state.moveSlider(key.c_str(), words[2].toInt());
        else if (what == "lower")
            m_state.setLowerBound(key.c_str(), words[2].toInt());
        else if (what == "upper")
            m_state.setUpperBound(key.c_str(), words[2].toInt());
        else if (what == "list")
            m_state.setListText(key.c_str(), text);
        else
            for (std::size_t i = 0; i < supplyInputRows().size(); ++i)
                if (key == supplyInputRows()[i].key) {
                    // The typed text is kept next to the parsed number because the sheet needs
                    // both: "30.0" appears in the input column as typed, while the gas needed is
                    // calculated from 30. A key that matches no row changes nothing.
                    m_supplyTexts[i] = text;
                    m_supply.*supplyInputRows()[i].field = storeDouble(u8::parseDecimal(text, m_separator));
                }
        for (std::size_t i = 0; i < m_description.sliders.size(); ++i) {
            const auto& row = m_description.sliders[i];
            // A label is rewritten when its slider's position changed, and also when the step
            // moved that very slider, even onto the position it already had. Untouched labels keep
            // their start text, so after "move minDepth 5" the minimum depth reads "5,0" and the
            // maximum depth still "40".
            if (m_state.slider(row.key).position() != before[i] || (what == "move" && key == row.key))
                m_values[i] = u8::formatFixed(Extended(m_state.model().*row.field), row.valueDecimals, m_separator);
        }
    }

    PlanSheetContent sheet() const
    {
        // The initialisers follow the member order of SheetSource. The two empty ones are the
        // sliders and the list texts, filled by the loops below, and the 0 is a placeholder for
        // the depth range end set before the sheet is made.
        u8::SheetSource<Model> source{m_state.shownModel(), {}, {}, m_supply, m_supplyTexts, 0};
        for (std::size_t i = 0; i < m_description.sliders.size(); ++i) {
            const SliderState& slider = m_state.slider(m_description.sliders[i].key);
            // Bounds come from the live slider, so a typed bound shows on the sheet. The value
            // text is matched by index, which works because m_values was filled in the order of
            // the description's sliders.
            source.sliders.push_back({slider.min(), slider.max(), m_values[i]});
        }
        for (const auto& row : m_description.lists)
            source.listTexts.push_back(m_state.listText(row.key));
        source.depthRangeEnd = m_state.depthRangeEnd();
        return u8::planSheetContent(source, m_separator);
    }

private:
    const Description<Model>& m_description;
    // This has to stay declared before m_state: members are initialised in declaration order, and
    // m_state's initialiser reads the separator.
    std::string m_separator;
    CalculatorState<Model> m_state;
    std::vector<std::string> m_values;
    // The numbers start at the same start values whose texts the constructor puts in
    // m_supplyTexts. A step changes both together, and a change to one alone would print an input
    // that does not belong to its result.
    SupplyInputs m_supply = supplyStartValues();
    std::vector<std::string> m_supplyTexts;
};

PlanSheetContent sheetAfter(Calculator calculator, const QString& separator, const QStringList& steps)
{
    // The lambda is generic because the two calculators are different Driven types with no common
    // base; both end in the same PlanSheetContent. It takes its calculator by value, so each call
    // works on a fresh one and no step carries over to another row.
    const auto run = [&](auto driven) {
        for (const QString& step : steps)
            driven.perform(step);
        return driven.sheet();
    };
    if (calculator == Calculator::Passive)
        return run(Driven<PassiveScrModel>(passiveDescription(), separator.toStdString()));
    return run(Driven<ActiveScrModel>(activeDescription(), separator.toStdString()));
}

// Only the texts are kept. The red mark of a cell is lost here, so tests that care about it read
// the cells themselves.
QStringList rowTexts(const std::vector<u8::SheetCell>& row)
{
    QStringList cells;
    for (const u8::SheetCell& cell : row)
        cells << QString::fromStdString(cell.text);
    return cells;
}

} // namespace

// The plan sheet's content in the core: what it says for a calculator's state, and the sentence
// below the depth chart.
class TestSheetContent : public QObject {
    Q_OBJECT
private slots:
    // Needed for bandSentence, whose rows set the language themselves and whose checks can return
    // early.
    void cleanup() { setLanguage(Language::German); }

    void warnings_data();
    void warnings();
    void inputsAndBounds_data();
    void inputsAndBounds();
    void resultsCarryTheirRed_data();
    void resultsCarryTheirRed();
    void everyInputAndResultOfTheSection();
    void linesInReadingOrder();
    void bandSentence_data();
    void bandSentence();
    void refusal_data();
    void refusal();
};

void TestSheetContent::warnings_data()
{
    QTest::addColumn<Calculator>("calculator");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("warnings");
    QTest::addColumn<QStringList>("supplyWarnings");
    // The common end of the supply warning in the two active rows without a solution. Those rows
    // put the list of results that cannot be calculated in front of it.
    const QString noDosage = "keine reale Dosierung (eine Dosierung über 0 l/min mit 0 bis 100 % O2).";
    // clang-format off
    // 587 l of EAN40 at the passive start (4 l, 200 to 50 bar, 15 °C); 21.8 l/min for 60 min.
    QTest::newRow("passive, start values") << Calculator::Passive << "," << QStringList{}
        << QStringList{"WARNUNG: inspiratorischer pO2 bei 0 m (min. Einsatztiefe) – 0,15 bar liegt unter 0,16 bar, "
                       "Hypoxiegefahr."}
        << QStringList{"WARNUNG: Bedarf 1308 l für 60 min – mehr als die 587 l nutzbares Dosiergas."};
    // The point has to reach the numbers inside the sentences too, 0.15 and 0.16. The supply
    // warning is the same as with the comma because its numbers are whole: 21.8 l/min for 60 min
    // is 1308 l.
    QTest::newRow("passive, start values, decimal point") << Calculator::Passive << "." << QStringList{}
        << QStringList{"WARNUNG: inspiratorischer pO2 bei 0 m (min. Einsatztiefe) – 0.15 bar liegt unter 0.16 bar, "
                       "Hypoxiegefahr."}
        << QStringList{"WARNUNG: Bedarf 1308 l für 60 min – mehr als die 587 l nutzbares Dosiergas."};
    // With 50 % O2 the surface pO2 is no longer too low, so only the 60 m end is reported. The
    // short dive time keeps the gas needed below the usable gas, which leaves the CNS sentence as
    // the only supply warning.
    QTest::newRow("passive, pO2 red at 60 m, no CNS limit") << Calculator::Passive << ","
        << QStringList{"list dosageGasO2 50", "move maxDepth 60", "supply diveTime 5.5"}
        << QStringList{"WARNUNG: inspiratorischer pO2 bei 60 m (max. Einsatztiefe) – 3,3 bar liegt über 1,6 bar, Gefahr "
                       "einer Sauerstoffvergiftung."}
        << QStringList{"WARNUNG: CNS – der höchste pO2 des Plans, 3,3 bar, liegt über 1,6 bar; dafür kennt die "
                       "CNS-Tabelle keine Grenze."};
    // Each result without a value gets a warning of its own here, two results at two depths. The
    // dosage is still a number, and 21.8 l/min for 5 min is 109 l, well under the supply, so only
    // CNS and OTU are reported, for want of a pO2.
    QTest::newRow("passive, Err: a dosage gas too lean") << Calculator::Passive << ","
        << QStringList{"list dosageGasO2 5", "supply diveTime 5"}
        << QStringList{"WARNUNG: inspiratorischer pO2 bei 0 m: Err – für diese Eingaben gibt es keinen sinnvollen Wert.",
                       "WARNUNG: inspiratorischer pO2 bei 30 m: Err – für diese Eingaben gibt es keinen sinnvollen Wert.",
                       "WARNUNG: inspiratorischer O2-Anteil bei 0 m: Err – für diese Eingaben gibt es keinen sinnvollen Wert.",
                       "WARNUNG: inspiratorischer O2-Anteil bei 30 m: Err – für diese Eingaben gibt es keinen sinnvollen Wert."}
        << QStringList{"WARNUNG: CNS, OTU nicht berechenbar – der Rechner hat für die Einsatztiefen keinen "
                       "inspiratorischen pO2."};
    // Position 10 sets the upper pO2 limit to 1.0 bar. The dosage of -1,0 gets the full reason,
    // and the three results calculated from it share one shorter sentence. The section likewise
    // names all its results in one warning, as each depends on a real dosage.
    QTest::newRow("active, no solution: one sentence for three results") << Calculator::Active << ","
        << QStringList{"move maxPo2 10"}
        << QStringList{"WARNUNG: Dosierung (konstanter Massenstrom) -1,0 l/min – keine Lösung – für diese Tiefen und "
                       "pO2-Grenzen hält keine konstante Dosierung den pO2 an beiden Grenzen.",
                       "WARNUNG: O2 im Dosiergas -4,0 %, EAD bei max. Einsatztiefe und min. O2-Verbrauch 41 m, EAD bei "
                       "max. Einsatztiefe und max. O2-Verbrauch -10 m – keine Lösung – berechnet aus einer Dosierung, "
                       "die es nicht gibt."}
        << QStringList{"WARNUNG: nutzbares Dosiergas, reicht für, Bedarf für die Tauchzeit, CNS, OTU nicht berechenbar – "
                       + noDosage};
    // No pressure at the maximum depth: the sheet says what the window says, not "no real dosage gas".
    QTest::newRow("active, a maximum depth of -10 m") << Calculator::Active << ","
        << QStringList{"lower maxDepth -10", "move maxDepth -10"}
        << QStringList{"WARNUNG: O2 im Dosiergas -100,0 % – kein Wert: der Druck bei der max. Einsatztiefe ist 0.",
                       "WARNUNG: EAD bei max. Einsatztiefe und min. O2-Verbrauch -30 m, EAD bei max. Einsatztiefe und "
                       "max. O2-Verbrauch -10 m – keine Lösung – berechnet aus einer Dosierung, die es nicht gibt."}
        << QStringList{"WARNUNG: nutzbares Dosiergas, reicht für, Bedarf für die Tauchzeit, CNS, OTU nicht berechenbar – "
                       + noDosage};
    // The bound is lowered first because the slider starts with a range of 0.2 to 0.4 bar, and
    // position 1 is 0.1 bar. The list also carries a note, marked HINWEIS: an EAD of 47 m is
    // deeper than the maximum depth of 40 m. The CNS of 134 % passes the 80 % from which the
    // section warns.
    QTest::newRow("active, a tolerated pO2 of 0.1 bar: the loop named with its value") << Calculator::Active << ","
        << QStringList{"lower minPo2 1", "move minPo2 1"}
        << QStringList{"HINWEIS: EAD bei max. Einsatztiefe und max. O2-Verbrauch 47 m – die EAD liegt tiefer als die max. "
                       "Einsatztiefe – der Kreislauf hält dort mehr Stickstoff als Luft.",
                       "WARNUNG: pO2 im Kreislauf an der min. Einsatztiefe beim max. O2-Verbrauch (min. tolerierter "
                       "pO2) – 0,1 bar liegt unter 0,16 bar, Hypoxiegefahr."}
        << QStringList{"WARNUNG: CNS 134 % – 80 % oder mehr der Grenze für eine einzelne Exposition."};
    // clang-format on
}

void TestSheetContent::warnings()
{
    QFETCH(Calculator, calculator);
    QFETCH(QString, separator);
    QFETCH(QStringList, steps);
    QFETCH(QStringList, warnings);
    QFETCH(QStringList, supplyWarnings);
    const PlanSheetContent sheet = sheetAfter(calculator, separator, steps);
    // The whole list is compared, so a surplus warning or a different order fails just as a
    // missing one does.
    QCOMPARE(toList(sheet.warnings), warnings);
    QCOMPARE(toList(sheet.supplyWarnings), supplyWarnings);
}

void TestSheetContent::inputsAndBounds_data()
{
    QTest::addColumn<Calculator>("calculator");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QStringList>("steps");
    // One string per input: name, value, unit and the slider's two bounds, joined by "|". The
    // passive lists, surface pressure and dosage gas, have no slider and end in two empty cells; K
    // and the dump ratio have an empty unit.
    QTest::addColumn<QStringList>("rows");
    // clang-format off
    QTest::newRow("passive, start: K as the activation writes it") << Calculator::Passive << "," << QStringList{}
        << QStringList{"min. Einsatztiefe|0|m|0|10", "max. Einsatztiefe|30|m|10|60",
                       "K (Atemminutenvolumen / O2-Verbrauch)|25||15|30", "Dump ratio (1/r)|10||5|15",
                       "min. O2-Verbrauch|0,3|l/min|0,2|0,8", "max. O2-Verbrauch|2,0|l/min|0,8|3,0",
                       "Umgebungsdruck an der Oberfläche|1|bar||", "O2 im Dosiergas|40|%||"};
    // K moved writes its input with a decimal; a list keeps its text as typed.
    QTest::newRow("passive, K moved, a list typed") << Calculator::Passive << "."
        << QStringList{"move k 30", "list surfacePressure 1.0130", "upper minO2Consumption 7"}
        << QStringList{"min. Einsatztiefe|0|m|0|10", "max. Einsatztiefe|30|m|10|60",
                       "K (Atemminutenvolumen / O2-Verbrauch)|30.0||15|30", "Dump ratio (1/r)|10||5|15",
                       "min. O2-Verbrauch|0.3|l/min|0.2|0.7", "max. O2-Verbrauch|2.0|l/min|0.8|3.0",
                       "Umgebungsdruck an der Oberfläche|1.0130|bar||", "O2 im Dosiergas|40|%||"};
    // Only the lower bound of the maximum depth is typed, so its value stays at 40 while the bound
    // reads -10. The bounds are printed as set, negative ones included.
    QTest::newRow("active, a depth bound typed below 0") << Calculator::Active << ","
        << QStringList{"lower maxDepth -10", "move minDepth 5"}
        << QStringList{"min. Einsatztiefe|5,0|m|0|10", "max. Einsatztiefe|40|m|-10|60",
                       "min. O2-Verbrauch|0,3|l/min|0,2|0,8", "max. O2-Verbrauch|2,0|l/min|0,8|3,0",
                       "min. tolerierter pO2|0,2|bar|0,2|0,4", "max. tolerierter pO2|1,6|bar|1,0|1,6"};
    // clang-format on
}

void TestSheetContent::inputsAndBounds()
{
    QFETCH(Calculator, calculator);
    QFETCH(QString, separator);
    QFETCH(QStringList, steps);
    QFETCH(QStringList, rows);
    const PlanSheetContent sheet = sheetAfter(calculator, separator, steps);
    QCOMPARE(toList(sheet.inputs.header), (QStringList{"Eingabe", "Wert", "Einheit", "Schieberegler von", "bis"}));
    QStringList shown;
    for (const auto& row : sheet.inputs.rows) {
        // Checked before joining, so that a row with a missing cell is reported as such and does
        // not surface as a shifted text.
        QCOMPARE(row.size(), sheet.inputs.header.size());
        shown << rowTexts(row).join(QLatin1Char('|'));
    }
    QCOMPARE(shown, rows);
}

void TestSheetContent::resultsCarryTheirRed_data()
{
    QTest::addColumn<Calculator>("calculator");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("rows"); // a red cell in brackets
    // clang-format off
    QTest::newRow("passive, start: pO2 red at 0 m") << Calculator::Passive << QStringList{}
        << QStringList{"Ergebnis|bei min. Einsatztiefe (0 m)|bei max. Einsatztiefe (30 m)|Einheit",
                       "inspiratorischer pO2|[0,15]|1,4|bar", "inspiratorischer O2-Anteil|15,0|33,9|%",
                       "effektive Dosierung|1,0|21,8|l/min"};
    // Only the pO2 cells turn red; the O2 fraction says Err without red. The dosage is the same
    // 1,0 and 21,8 as at the start with 40 % O2, so the lean gas leaves it untouched.
    QTest::newRow("passive, Err in red") << Calculator::Passive << QStringList{"list dosageGasO2 5"}
        << QStringList{"Ergebnis|bei min. Einsatztiefe (0 m)|bei max. Einsatztiefe (30 m)|Einheit",
                       "inspiratorischer pO2|[Err]|[Err]|bar", "inspiratorischer O2-Anteil|Err|Err|%",
                       "effektive Dosierung|1,0|21,8|l/min"};
    // Here every value is red, also the EAD of 41 m that looks plausible by itself, because it was
    // calculated from a dosage that does not exist.
    QTest::newRow("active, no solution") << Calculator::Active << QStringList{"move maxPo2 10"}
        << QStringList{"Ergebnis|Wert|Einheit", "Dosierung (konstanter Massenstrom)|[-1,0]|l/min",
                       "O2 im Dosiergas|[-4,0]|%", "EAD bei max. Einsatztiefe und min. O2-Verbrauch|[41]|m",
                       "EAD bei max. Einsatztiefe und max. O2-Verbrauch|[-10]|m"};
    // clang-format on
}

void TestSheetContent::resultsCarryTheirRed()
{
    QFETCH(Calculator, calculator);
    QFETCH(QStringList, steps);
    QFETCH(QStringList, rows);
    const PlanSheetContent sheet = sheetAfter(calculator, ",", steps);
    // The header goes in as the first entry, so one comparison covers it and the rows. It matters
    // for the passive calculator, whose column titles quote the depths in use.
    QStringList shown{toList(sheet.results.header).join(QLatin1Char('|'))};
    for (const auto& row : sheet.results.rows) {
        QStringList cells;
        for (const u8::SheetCell& cell : row)
            cells << (cell.warning ? "[" + QString::fromStdString(cell.text) + "]" : QString::fromStdString(cell.text));
        shown << cells.join(QLatin1Char('|'));
    }
    QCOMPARE(shown, rows);
}

void TestSheetContent::everyInputAndResultOfTheSection()
{
    // Each of the section's inputs beside its result as the section shows it, and the usable gas
    // once more as an ideal gas: 587 l of EAN40 at the passive start (4 l, 200 to 50 bar, 15 °C),
    // 21.8 l/min for 60 min.
    const PlanSheetContent sheet = sheetAfter(Calculator::Passive, ",", {});
    QStringList shown;
    for (const auto& row : sheet.supply.rows)
        shown << rowTexts(row).join(QLatin1Char('|'));
    // The numbers hang together: 587 l at 21.8 l/min lasts 26.9 min, shown rounded down as 26, and
    // 60 min needs 1308 l. The sixth row has no input left to show, so its first three cells are
    // empty and only the ideal-gas volume follows.
    QCOMPARE(shown, (QStringList{"Flaschenvolumen|4|l|nutzbares Dosiergas|587|l", "Fülldruck|200|bar|reicht für|26|min",
                                 "Reserve|50|bar|Bedarf für die Tauchzeit|1308|l", "Gastemperatur|15|°C|CNS|40|%",
                                 "geplante Tauchzeit|60|min|OTU|94|", "|||nutzbar als ideales Gas|592|l"}));
    // 1308 l needed is more than the 587 l usable: red, and said in words; nothing else red.
    for (std::size_t r = 0; r < sheet.supply.rows.size(); ++r)
        for (std::size_t c = 0; c < sheet.supply.rows[r].size(); ++c)
            QCOMPARE(sheet.supply.rows[r][c].warning, r == 2 && c == 4);
    // A typed dive time: the list's text as typed, the need for it.
    const PlanSheetContent shorter = sheetAfter(Calculator::Passive, ".", {"supply diveTime 30.0"});
    // Row 4 is the planned dive time, and its first three cells are the input side. The result
    // beside it, the OTU, is left out because it changes with the time.
    QCOMPARE(rowTexts(shorter.supply.rows[4]).mid(0, 3), (QStringList{"geplante Tauchzeit", "30.0", "min"}));
    // 21.8 l/min for 30 min is 654 l, still more than the 587 l. The sentence writes the time as
    // the number 30, while the input cell keeps the typed "30.0".
    QCOMPARE(toList(shorter.supplyWarnings),
             QStringList{"WARNUNG: Bedarf 654 l für 30 min – mehr als die 587 l nutzbares Dosiergas."});
}

void TestSheetContent::linesInReadingOrder()
{
    const PlanSheetContent sheet = sheetAfter(Calculator::Passive, ",", {});
    const QStringList lines = toList(u8::sheetLines(sheet));
    QCOMPARE(lines.first(), QString("Mixolant für passive SCR (mit konstantem Volumenverhältnis)"));
    // A selection of lines, not the whole sheet: others may stand between them. The band sentence,
    // the supply model and the disclaimer are taken from the sheet itself, so this test fixes
    // their place and not their wording.
    const QStringList order{"Eingaben",
                            "Eingabe Wert Einheit Schieberegler von bis",
                            "min. O2-Verbrauch 0,3 l/min 0,2 0,8",
                            "Ergebnisse",
                            "inspiratorischer pO2 0,15 1,4 bar",
                            "WARNUNG: inspiratorischer pO2 bei 0 m (min. Einsatztiefe) – 0,15 bar liegt unter 0,16 "
                            "bar, Hypoxiegefahr.",
                            "Inspiratorischer pO2 über die Tiefe",
                            QString::fromStdString(sheet.band),
                            "Annahmen des Modells",
                            "Der Atemkreislauf ist im Gleichgewicht.",
                            "Dosiergasvorrat und Tauchzeit",
                            "Flaschenvolumen 4 l nutzbares Dosiergas 587 l",
                            QString::fromStdString(sheet.supplyModel),
                            QString::fromStdString(sheet.disclaimer)};
    // Starting at -1 makes the first search begin at index 0 and lets even index 0 count as found
    // after it.
    qsizetype at = -1;
    for (const QString& line : order) {
        // The search starts behind the last hit, so each line must follow the one before it. A
        // line that is missing or stands only earlier gives -1, which is never greater than at,
        // and the message then prints all lines.
        const qsizetype found = lines.indexOf(line, at + 1);
        QVERIFY2(found > at,
                 qPrintable(QStringLiteral("'%1' not after line %2:\n%3").arg(line).arg(at).arg(lines.join('\n'))));
        at = found;
    }
    // The section's warning on the first page with the others and again in the section.
    QCOMPARE(lines.count("WARNUNG: Bedarf 1308 l für 60 min – mehr als die 587 l nutzbares Dosiergas."), 2);
    // The sentence for a sheet without warnings must not appear beside the warnings that the start
    // values give.
    QVERIFY(!lines.contains(QString::fromStdString(sheet.noWarning)));
    // rfind with position 0 can match only at the very start, so this asks whether the sentence
    // begins with these words. The depths after "von" are left open here and are covered by
    // bandSentence.
    QVERIFY(sheet.band.rfind("Der inspiratorische pO2 liegt zwischen 0,16 und 1,6 bar von ", 0) == 0);
}

void TestSheetContent::bandSentence_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<Calculator>("calculator");
    QTest::addColumn<std::vector<DepthRun>>("runs");
    // Used by the active rows only. The passive rows fill this column and the next one with values
    // the test does not read.
    QTest::addColumn<bool>("curves");
    QTest::addColumn<double>("setLow"); // bar, the tolerated pO2 as set (active)
    QTest::addColumn<QString>("sentence");
    // Each run is a from and a to depth in metres. 5.25 is exact in binary and lies right between
    // two tenths, so the expected 5.3 shows that a half is rounded up; rounding to even would give
    // 5.2.
    const std::vector<DepthRun> none, one{{0.3, 36}}, two{{0, 3}, {5.25, 9}};
    // clang-format off
    QTest::newRow("passive, one run") << false << "," << Calculator::Passive << one << true << 0.2
        << "Der inspiratorische pO2 liegt zwischen 0,16 und 1,6 bar von 0,3 m bis 36,0 m.";
    QTest::newRow("passive, two runs, depths to a tenth") << false << "." << Calculator::Passive << two << true << 0.2
        << "Der inspiratorische pO2 liegt zwischen 0.16 und 1.6 bar von 0.0 m bis 3.0 m und von 5.3 m bis 9.0 m.";
    QTest::newRow("passive, no run") << false << "," << Calculator::Passive << none << true << 0.2
        << "In keiner Tiefe von 0 bis 60 m liegt der inspiratorische pO2 zwischen 0,16 und 1,6 bar.";
    QTest::newRow("passive, English") << true << "." << Calculator::Passive << two << true << 0.2
        << "The inspired pO2 is between 0.16 and 1.6 bar from 0.0 m to 3.0 m and from 5.3 m to 9.0 m.";
    QTest::newRow("active, one run") << false << "," << Calculator::Active << one << true << 0.2
        << "Der pO2 bleibt bei beiden O2-Verbräuchen im tolerierten Bereich (0,2 bis 1,6 bar) von 0,3 m bis 36,0 m.";
    // A tolerated pO2 set below 0.16 bar: the band stops at the limit, written as the limit is.
    QTest::newRow("active, set below the hypoxia limit") << false << "," << Calculator::Active << none << true << 0.1
        << "In keiner Tiefe von 0 bis 60 m bleibt der pO2 bei beiden O2-Verbräuchen im tolerierten Bereich (0,16 bis "
           "1,6 bar).";
    // A run is passed on purpose: without curves the sentence must give the missing dosage as the
    // reason and ignore the run.
    QTest::newRow("active, no real dosage") << false << "," << Calculator::Active << one << false << 0.2
        << "Für diese Eingaben gibt es keine Dosierung mit einem realen Dosiergas (0 bis 100 % O2), daher auch keine "
           "Kurven.";
    QTest::newRow("active, English") << true << "." << Calculator::Active << none << true << 0.2
        << "At no depth from 0 to 60 m does the pO2 stay within the tolerated range (0.2 to 1.6 bar) at both O2 "
           "consumptions.";
    // clang-format on
}

void TestSheetContent::bandSentence()
{
    QFETCH(bool, english);
    QFETCH(QString, separator);
    QFETCH(Calculator, calculator);
    QFETCH(std::vector<DepthRun>, runs);
    QFETCH(bool, curves);
    QFETCH(double, setLow);
    QFETCH(QString, sentence);
    setLanguage(english ? Language::English : Language::German);
    std::string said;
    if (calculator == Calculator::Passive) {
        // The profile is filled by hand and no calculator is involved, so the wording can be
        // checked for runs that no particular input has to produce.
        PassiveDepthProfile profile;
        profile.deepest = 60;
        profile.safe = runs;
        said = u8::bandSentence(profile, separator.toStdString());
    } else {
        ActiveDepthProfile profile;
        profile.deepest = 60;
        profile.tolerated = runs;
        profile.hasCurves = curves;
        profile.setLow = setLow;
        // The band cannot reach below the hypoxia limit: a set 0.1 bar becomes 0.16 here, a set
        // 0.2 stays 0.2. Both values are passed since the sentence writes the limit itself as
        // "0,16" when it takes the place of the set value.
        profile.toleratedLow = std::max(setLow, 0.16);
        profile.setHigh = profile.toleratedHigh = 1.6;
        said = u8::bandSentence(profile, separator.toStdString());
    }
    QCOMPARE(QString::fromStdString(said), sentence);
    // Results that are not current: no curve, and the sentence says why instead.
    QCOMPARE(QString::fromStdString(u8::chartSentence(
                 PassiveDepthProfile{}, std::string("Gleitkommadivision durch Null"), separator.toStdString())),
             english
                 ? QString("The chart is not current and shows no curves: Gleitkommadivision durch Null.")
                 : QString("Das Diagramm ist nicht aktuell und zeigt keine Kurven: Gleitkommadivision durch Null."));
}

void TestSheetContent::refusal_data()
{
    QTest::addColumn<QString>("stale");
    // An index because the refused texts are matched to the section's inputs by position: 2 is the
    // reserve, the name the expected refusal gives.
    QTest::addColumn<int>("refusedList"); // by supplyInputRows(), -1 none
    QTest::addColumn<QString>("refusal"); // empty: none
    QTest::newRow("current, every list a number") << QString() << -1 << QString();
    // The cause arrives without a full stop, and the refusal adds its opening words and the stop
    // around it.
    QTest::newRow("results not current") << "'0,9x' in Umgebungsdruck ist keine Zahl" << -1
                                         << "Kein Plan zum Drucken: '0,9x' in Umgebungsdruck ist keine Zahl.";
    QTest::newRow("a list of the section without a number")
        << QString() << 2 << "Kein Plan zum Drucken: 'x' in Reserve ist keine Zahl.";
}

void TestSheetContent::refusal()
{
    QFETCH(QString, stale);
    QFETCH(int, refusedList);
    QFETCH(QString, refusal);
    // One entry for every input of the section, all without a value at first. An entry with a
    // value is the text that could not be read as a number.
    std::vector<std::optional<std::string>> refused(supplyInputRows().size());
    if (refusedList >= 0)
        refused[refusedList] = "x";
    // The data table holds plain strings, so an empty one stands for results that are current and
    // is turned into nullopt. Passing an empty string instead would mean a cause without words.
    const std::optional<std::string> said =
        u8::sheetRefusal(stale.isEmpty() ? std::nullopt : std::optional<std::string>(stale.toStdString()), refused);
    // Whether there is a refusal at all is compared first. The text is then read only if one
    // exists, so the row that may print passes without touching an empty optional.
    QCOMPARE(said.has_value(), !refusal.isEmpty());
    if (said)
        QCOMPARE(QString::fromStdString(*said), refusal);
}

QTEST_APPLESS_MAIN(TestSheetContent)
#include "tst_sheetcontent.moc"
