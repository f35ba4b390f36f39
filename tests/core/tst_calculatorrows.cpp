// The rows that describe each input once: the texts derived from one caption, the places, the tab
// order and the activation order the windows are built from, and the one list type of the
// calculators and the dosage-gas section.
#include "core/calculators.h"
#include "core/supplymodel.h"
#include "core/texts.h"

#include <QSet>
#include <QTest>

#include <algorithm>
#include <cstring>

namespace {

// Linear search by key, written as a template because the passive and the active description hold
// rows of different types. The returned pointer points into description.sliders, so it is valid
// only as long as that description, and a key without a row gives nullptr, which the caller has to
// check.
template <class Model>
const core::SliderDescription<Model>* findSlider(const core::Description<Model>& description, const QString& key)
{
    // The reference matters: a loop copying each row would return the address of a local that is
    // gone after the return.
    for (const auto& row : description.sliders)
        if (key == QLatin1String(row.key))
            return &row;
    return nullptr;
}

// The four texts as QString, the type of the table's columns, because QTEST compares an actual
// value with a column of the same type.
struct RowTexts {
    QString caption, accessibleName, sheetCaption, spokenValue;
};

// The texts are made at the time of the call, in the language set then, so a caller switches the
// language first. A calculator name other than "passive" is looked up among the active rows.
RowTexts textsOf(const QString& calculator, const QString& key)
{
    // Generic, since the two descriptions give pointers to different row types; both instances
    // return RowTexts, which lets the conditional expression below have a single type.
    const auto texts = [](const auto* row) {
        // A mistyped key in the data table ends the program here with a message, before the null
        // pointer would be dereferenced below.
        if (!row)
            qFatal("no such input");
        return RowTexts{QString::fromStdString(row->captionText()), QString::fromStdString(row->accessibleName()),
                        QString::fromStdString(row->translatedCaption()), QString::fromStdString(row->spokenValue())};
    };
    return calculator == QLatin1String("passive") ? texts(findSlider(core::passiveDescription(), key))
                                                  : texts(findSlider(core::activeDescription(), key));
}

// px: whether two places of a window overlap.
bool overlap(const core::Place& a, const core::Place& b)
{
    // Strict comparisons, so places that merely touch do not overlap: with a from 0 to 10 and b
    // starting at 10, 10 < 0 + 10 is false. The intervals have to intersect in both directions,
    // across and down.
    return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height
           && b.top < a.top + a.height;
}

} // namespace

class TestCalculatorRows : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this after each data row, also after one that failed and returned early. The
    // language outlives a single test function, so a row that switched to English would otherwise
    // change the texts the next one sees.
    void cleanup() { core::setLanguage(core::Language::German); }

    void textsFromOneCaption_data();
    void textsFromOneCaption();
    void placesAndTabs_data();
    void placesAndTabs();
    void listsOfBothKinds_data();
    void listsOfBothKinds();
};

// Each row lists the four texts expected of one input. For the active minimum depth the label
// reads "min. Einsatztiefe [m]:", the accessible name turns the bracket into ", m" and drops the
// colon, the sheet leaves the unit out, and the spoken value keeps %1 as the place for the number.
void TestCalculatorRows::textsFromOneCaption_data()
{
    QTest::addColumn<QString>("calculator");
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("caption"); // what the caption label shows
    QTest::addColumn<QString>("accessibleName");
    QTest::addColumn<QString>("sheetCaption");
    QTest::addColumn<QString>("spokenValue");

    // The unit in a label of its own beside the value (passive) or in brackets in the caption (active).
    QTest::newRow("passive min depth") << "passive"
                                       << "minDepth" << false << "min. Einsatztiefe:"
                                       << "min. Einsatztiefe, m"
                                       << "min. Einsatztiefe"
                                       << "%1 m";
    // The same input as in the row above: just the caption differs between the two windows, the
    // other three texts have to come out equal.
    QTest::newRow("active min depth") << "active"
                                      << "minDepth" << false << "min. Einsatztiefe [m]:"
                                      << "min. Einsatztiefe, m"
                                      << "min. Einsatztiefe"
                                      << "%1 m";
    QTest::newRow("active min depth, English") << "active"
                                               << "minDepth" << true << "min. depth [m]:"
                                               << "min. depth, m"
                                               << "min. depth"
                                               << "%1 m";
    // No unit: the name alone; the designed caption begins with a blank; the sheet writes K out.
    QTest::newRow("passive K") << "passive"
                               << "k" << false << " K (=AMV/O2verb):"
                               << "K (=AMV/O2verb)"
                               << "K (Atemminutenvolumen / O2-Verbrauch)"
                               << "%1";
    QTest::newRow("passive K, English") << "passive"
                                        << "k" << true << " K (=RMV/VO2):"
                                        << "K (=RMV/VO2)"
                                        << "K (minute volume / O2 consumption)"
                                        << "%1";
    // Without a unit and without a wording of its own for the sheet, the accessible name and the
    // sheet caption are both the caption less its colon.
    QTest::newRow("passive dump ratio") << "passive"
                                        << "inverseDumpRatio" << false << "Dump ratio (1/r):"
                                        << "Dump ratio (1/r)"
                                        << "Dump ratio (1/r)"
                                        << "%1";
    // The sheet's hyphen, and in English a caption label shorter than the name heard.
    QTest::newRow("passive min consumption") << "passive"
                                             << "minO2Consumption" << false << "min. O2 Verbrauch:"
                                             << "min. O2 Verbrauch, l/min"
                                             << "min. O2-Verbrauch"
                                             << "%1 l/min";
    QTest::newRow("passive max consumption, English") << "passive"
                                                      << "maxO2Consumption" << true << "max. O2 cons.:"
                                                      << "max. O2 consumption, l/min"
                                                      << "max. O2 consumption"
                                                      << "%1 l/min";
    // Both special cases at once: the unit in brackets and a label shortened to "cons.", while the
    // name heard and the sheet say "consumption" in full.
    QTest::newRow("active min consumption, English") << "active"
                                                     << "minO2Consumption" << true << "min. O2 cons. [l/min]:"
                                                     << "min. O2 consumption, l/min"
                                                     << "min. O2 consumption"
                                                     << "%1 l/min";
    QTest::newRow("active max pO2") << "active"
                                    << "maxPo2" << false << "max. tolerierter pO2 [bar]:"
                                    << "max. tolerierter pO2, bar"
                                    << "max. tolerierter pO2"
                                    << "%1 bar";
    QTest::newRow("active min pO2, English") << "active"
                                             << "minPo2" << true << "min. tolerated pO2 [bar]:"
                                             << "min. tolerated pO2, bar"
                                             << "min. tolerated pO2"
                                             << "%1 bar";
}

void TestCalculatorRows::textsFromOneCaption()
{
    QFETCH(QString, calculator);
    QFETCH(QString, key);
    QFETCH(bool, english);
    // Has to come before textsOf, which builds the texts in the language set at that moment.
    core::setLanguage(english ? core::Language::English : core::Language::German);
    const RowTexts texts = textsOf(calculator, key);
    QTEST(texts.caption, "caption");
    QTEST(texts.accessibleName, "accessibleName");
    QTEST(texts.sheetCaption, "sheetCaption");
    QTEST(texts.spokenValue, "spokenValue");
}

void TestCalculatorRows::placesAndTabs_data()
{
    QTest::addColumn<QString>("calculator");
    // The places the window's own controls take in its tab order, besides the inputs'.
    QTest::addColumn<QList<int>>("otherTabs");
    // Each slider brings three tab numbers, for itself and its two bound boxes. Six sliders make
    // 18, and with these five the passive window has to fill 0 to 22 exactly.
    QTest::newRow("passive") << "passive" << QList<int>{4, 15, 16, 21, 22};    // lists, Ende, Aktive SCR, Diagramm
    // These six follow the inputs, which leaves 0 to 17 for the six sliders with their bound
    // boxes.
    QTest::newRow("active") << "active" << QList<int>{18, 19, 20, 21, 22, 23}; // results, four buttons
}

void TestCalculatorRows::placesAndTabs()
{
    QFETCH(QString, calculator);
    QFETCH(QList<int>, otherTabs);
    // Generic so that one body checks both description types. QVERIFY2 and QCOMPARE return from
    // the lambda when they fail, so the first failure ends the check of that window.
    const auto check = [&](const auto& description) {
        // A copy that starts with the window's own controls; the sliders' numbers are added row by
        // row and judged together at the end.
        QList<int> tabs = otherTabs;
        // Kept across the rows, so a name has to be unique in the whole window and not just within
        // its own row.
        QSet<QString> names;
        std::vector<core::Place> places;
        for (const auto& row : description.sliders) {
            tabs << row.tabs.slider << row.tabs.lowerBox << row.tabs.upperBox;
            const core::SliderPlace& p = row.place;
            // A row may leave a name null, as the active rows do with the unit label; null entries
            // are skipped before a QLatin1String is made of them.
            for (const char* name :
                 {p.captionLabel, p.unitLabel, row.slider, row.lowerBox, row.upperBox, row.valueLabel})
                if (name) {
                    QVERIFY2(!names.contains(QLatin1String(name)), name);
                    names.insert(QLatin1String(name));
                }
            // The bound boxes (25 px wide) at either end of the slider, the value above it.
            QVERIFY2(p.lowerBox.left + 25 <= p.slider.left + 1 && p.upperBox.left >= p.slider.left + p.slider.width - 2,
                     row.key);
            // The lower edge of the value may touch the top of the slider but not go below it.
            QVERIFY2(p.value.top + p.value.height <= p.slider.top, row.key);
            // Holds for each passive row, even one without a unit such as "k", and forbids a
            // separate unit label in the active window, where the unit stands in the caption.
            QCOMPARE(p.unitLabel != nullptr, description.calculator == core::Calculator::Passive);
            // The designed position lies within the designed range.
            QVERIFY2(p.designedMin <= p.designedPosition && p.designedPosition <= p.designedMax, row.key);
            for (const core::Place& other : places)
                QVERIFY2(!overlap(p.slider, other), row.key);
            // Added after the comparison, since a slider would overlap itself. Comparing with the
            // earlier rows alone still covers each pair once.
            places.push_back(p.slider);
        }
        // Every control of the window once in the tab order, with no gap.
        std::sort(tabs.begin(), tabs.end());
        // After sorting, a duplicate shows up as well as a gap: 0, 1, 1, 3 fails at index 2, where
        // 1 stands in place of 2.
        for (int i = 0; i < tabs.size(); ++i)
            QCOMPARE(tabs[i], i);
    };
    if (calculator == QLatin1String("passive"))
        check(core::passiveDescription());
    else
        check(core::activeDescription());
}

void TestCalculatorRows::listsOfBothKinds_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("englishCaption");
    QTest::addColumn<double>("startValue"); // as the inputs hold it
    QTest::addColumn<int>("items");

    QTest::newRow("surface pressure") << "surfacePressure"
                                      << "Umgebungsdruck an der Oberfläche"
                                      << "Ambient pressure at the surface" << 1.0 << 5;
    // The list offers percentages while the input holds a fraction, so the entry "40" has to
    // arrive as 0.4.
    QTest::newRow("dosage gas, a percentage") << "dosageGasO2"
                                              << "O2 im Dosiergas"
                                              << "O2 in the dosage gas" << 0.4 << 10;
    QTest::newRow("cylinder") << "cylinderVolume"
                              << "Flaschenvolumen"
                              << "Cylinder volume" << 4.0 << 8;
    QTest::newRow("fill pressure") << "fillPressure"
                                   << "Fülldruck"
                                   << "Fill pressure" << 200.0 << 3;
    QTest::newRow("dive time") << "diveTime"
                               << "geplante Tauchzeit"
                               << "Planned dive time" << 60.0 << 6;
}

void TestCalculatorRows::listsOfBothKinds()
{
    QFETCH(QString, key);
    QFETCH(double, startValue);
    QFETCH(int, items);
    // The inputs are taken by value as scratch space for row.read, which writes into the member
    // that row.field points to. Both kinds of list pass through this body, with a different inputs
    // type each.
    const auto check = [&](const auto& row, auto inputs) {
        QCOMPARE(row.startValue(), startValue);
        QCOMPARE(int(row.items.size()), items);
        // The start text has to be one of the entries character for character; an equal number
        // written differently would not do.
        QVERIFY(std::find(row.items.begin(), row.items.end(), std::string(row.start)) != row.items.end());
        // Every entry reads with either separator as its text with a decimal point does.
        for (const std::string& item : row.items) {
            std::string comma = item;
            std::replace(comma.begin(), comma.end(), '.', ',');
            row.read(item, ".", inputs);
            // Saved before the second read, which overwrites the same field.
            const double withPoint = inputs.*row.field;
            row.read(comma, ",", inputs);
            QCOMPARE(inputs.*row.field, withPoint);
        }
        // A comma is refused where the separator is a point, so a text is not read in part or with
        // a guessed separator.
        QVERIFY_THROWS_EXCEPTION(core::ConversionError, row.read("4,5", ".", inputs));
        QTEST(QString::fromStdString(row.translatedCaption()), "caption");
        // The captions are compared in German first and in English second. The language stays
        // English when the lambda returns.
        core::setLanguage(core::Language::English);
        QTEST(QString::fromStdString(row.translatedCaption()), "englishCaption");
    };
    const std::string wanted = key.toStdString();
    // The calculator's own lists are searched first, then the rows of the dosage-gas section; a
    // key found here ends the test.
    for (const auto& row : core::passiveDescription().lists)
        if (wanted == row.key)
            return check(row, core::PassiveScrModel{});
    for (const auto& row : core::supplyInputRows())
        if (wanted == row.key) {
            check(row, core::SupplyInputs{});
            // check has left the language in English, so German is set again before the start
            // values are compared.
            core::setLanguage(core::Language::German);
            // The start text of the row and the struct of start values are two sources for one
            // number; this keeps them equal.
            QCOMPARE(core::supplyStartValues().*row.field, startValue);
            return;
        }
    // A key missing from both lists fails here; otherwise its row would pass without having
    // compared anything.
    QFAIL("no list with that key");
}

// Runs the tests without an application object. The class is declared in a .cpp file, so its moc
// output has to be included below.
QTEST_APPLESS_MAIN(TestCalculatorRows)
#include "tst_calculatorrows.moc"
