/*
 * Exports a calculator's dive plan as a PDF and checks, with the pdftotext, pdfinfo and pdftoppm
 * tools, that the sheet repeats what the window shows. One data-driven test plays its row's steps,
 * saves the PDF and compares it with lines that expectedLines() and supplyLines() read off the
 * same window, so the steps must come before that reading. A second one enters huge numbers and
 * uses pdfWords() and overprinted() to find colliding words. A third needs no PDF and checks how
 * chart series are restyled for paper.
 */
#include "planfixture.h"

#include "charts/depthchart.h"
#include "forms/application.h"
#include "shell/paperchart.h"
#include "supply/dosagesupplysection.h"

#include <QAreaSeries>
#include <QDate>
#include <QImage>
#include <QLineSeries>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using core::Calculator;

// QTest::addColumn() and QFETCH pass the calculator through a QVariant, which needs the type
// registered. The macro specialises a Qt template, so it has to stand at global scope, ahead of
// the unnamed namespace.
Q_DECLARE_METATYPE(core::Calculator)

namespace {

// One input line of the sheet: the caption as printed, the name of the widget that shows the
// value, the unit, and the slider whose bounds are printed after it. Names are matched by string
// at run time, so a renamed widget shows up in the test run and not in the build.
struct InputRow {
    const char* caption;
    const char* valueLabel;
    const char* unit;
    const char* slider; // nullptr for a list, whose text the value label stands for
    // The slider counts in tenths of the unit: with it set, position 16 is printed as 1.6,
    // otherwise as 16. It has to agree with how the window scales that slider.
    bool tenths;
};

// The two calculators reuse widget names for different quantities: Label11 is K here but the
// minimum depth in kActiveInputs, and Label14 is the dump ratio here but the maximum consumption
// there. A row therefore cannot be moved between the tables by its name alone.
const InputRow kPassiveInputs[] = {{"min. Einsatztiefe", "Label4", "m", "Tmin", false},
                                   {"max. Einsatztiefe", "Label7", "m", "Tmax", false},
                                   {"K (Atemminutenvolumen / O2-Verbrauch)", "Label11", "", "Kquot_trackbar", false},
                                   {"Dump ratio (1/r)", "Label14", "", "r_trackbar", false},
                                   {"min. O2-Verbrauch", "Label24", "l/min", "overmin", true},
                                   {"max. O2-Verbrauch", "Label27", "l/min", "overmax", true},
                                   {"Umgebungsdruck an der Oberfläche", "pamb_box", "bar", nullptr, false},
                                   {"O2 im Dosiergas", "fo2dosi_box", "%", nullptr, false}};

// The order of the rows is free, because each becomes a line of its own that is searched for in
// the sheet's whole text. The captions have to match the printed ones letter for letter.
const InputRow kActiveInputs[] = {{"min. Einsatztiefe", "Label11", "m", "Tmin", false},
                                  {"max. Einsatztiefe", "Label12", "m", "Tmax", false},
                                  {"min. O2-Verbrauch", "Label13", "l/min", "overmin", true},
                                  {"max. O2-Verbrauch", "Label14", "l/min", "overmax", true},
                                  {"min. tolerierter pO2", "Label15", "bar", "pomin", true},
                                  {"max. tolerierter pO2", "Label16", "bar", "pomax", true}};

// Returns the text a named widget shows, whatever its kind. The label and line edit lookups give
// nullptr when no child of that class has the name, so the search falls through to list(), which
// serves the names that are neither.
QString shown(const QWidget* window, const char* name)
{
    if (const auto* l = window->findChild<QLabel*>(name))
        return l->text();
    if (const auto* e = window->findChild<QLineEdit*>(name))
        return e->text();
    return list(window, name)->text();
}

// A table row as pdftotext reads it: the cells in order, blank-separated.
QString row(const QStringList& cells)
{
    // Empty cells are dropped before joining. The K row has no unit, and keeping its empty cell
    // would put two blanks in the middle of the line, which could not match the sheet's text after
    // collapsed() has run over it.
    QStringList filled;
    for (const QString& cell : cells)
        if (!cell.isEmpty())
            filled << cell;
    return filled.join(QLatin1Char(' '));
}

// The dosage-gas section's page: its head, a row per input beside a result, the usable gas as an ideal
// gas (from the tool tip that shows it on screen), the model; and the pointer to it on the first page.
QStringList supplyLines(const forms::Form* window)
{
    // The second page repeats the window's title, made of Label1 and Label2, with its page number
    // behind it. The title is collapsed and trimmed before the suffix is added, so an empty or
    // padded label leaves no stray blank in front of the dash.
    QStringList lines{collapsed(shown(window, "Label1") + QLatin1Char(' ') + shown(window, "Label2")).trimmed()
                          + QStringLiteral(" – Seite 2"),
                      QStringLiteral("Dosiergasvorrat und Tauchzeit: Seite 2."),
                      QStringLiteral("Dosiergasvorrat und Tauchzeit")};
    const char* inputs[][3] = {{"Flaschenvolumen", "cylinder_box", "l"},
                               {"Fülldruck", "fill_box", "bar"},
                               {"Reserve", "reserve_box", "bar"},
                               {"Gastemperatur", "temperature_box", "°C"},
                               {"geplante Tauchzeit", "divetime_box", "min"}};
    // Entry i stands on the same printed line as entry i of the inputs, for example the cylinder
    // volume beside the usable gas. Both arrays need the same length, because one loop index runs
    // through the two of them.
    const char* results[][3] = {{"nutzbares Dosiergas", "gas_usable", "l"},
                                {"reicht für", "gas_minutes", "min"},
                                {"Bedarf für die Tauchzeit", "gas_needed", "l"},
                                {"CNS", "cns_value", "%"},
                                {"OTU", "otu_value", ""}};
    // The bound is the number of entries in both arrays. A pair added to them is not checked until
    // this number grows too.
    for (int i = 0; i < 5; ++i) {
        // Read as a forms::Label and not through shown(), because the caption is needed twice: as
        // the cell's text and to decide whether a unit follows it.
        const forms::Label* value = label(window, results[i][1]);
        // A word in place of a number has no unit beside it.
        const bool number = !value->caption().isEmpty() && value->caption().at(0).isDigit();
        // The input and its result form one string, so the test also fails if the sheet prints the
        // right cells on different lines.
        lines << row({inputs[i][0], shown(window, inputs[i][1]), QString::fromUtf8(inputs[i][2]), results[i][0],
                      value->caption(), number ? QString::fromUtf8(results[i][2]) : QString()});
    }
    // The ideal-gas volume is on screen just inside this tool tip. The pattern is tied to the
    // tip's end and takes whole litres without separators, so a change to the sentence's wording
    // makes the match fail.
    const QRegularExpressionMatch ideal =
        QRegularExpression(QStringLiteral("Als ideales Gas gerechnet wären es (\\d+) l\\.$"))
            .match(label(window, "gas_usable")->toolTip());
    // Without a match, as when there is no usable gas to compute, the row is expected to repeat
    // what the usable-gas cell shows, with no unit after it.
    lines << (ideal.hasMatch() ? row({"nutzbar als ideales Gas", ideal.captured(1), "l"})
                               : row({"nutzbar als ideales Gas", shown(window, "gas_usable")}));
    lines << QStringLiteral("Das Dosiergas als reales Gas: Z des Gemischs aus Stickstoff und Sauerstoff nach den "
                            "Referenz-Zustandsgleichungen (Stickstoff: Span u. a. 2000; Sauerstoff: Schmidt und Wagner "
                            "1985)");
    return lines;
}

// Every line the sheet must carry for what the window shows, read off the window's own controls.
QStringList expectedLines(const forms::Form* window, Calculator calculator, const QString& band)
{
    // These lines are the same for both calculators apart from the title, which comes from the
    // window, and the band sentence, which the caller has read from the chart window.
    QStringList lines{QStringLiteral("Mixolant 0.1.0"),
                      QStringLiteral("erstellt am ") + QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")),
                      collapsed(shown(window, "Label1") + QLatin1Char(' ') + shown(window, "Label2")).trimmed(),
                      band,
                      QStringLiteral("TESTVERSION, Benutzung ohne Gewähr und auf eigene Gefahr!"),
                      QStringLiteral("Der Atemkreislauf ist im Gleichgewicht."),
                      forms::Application::creditLine()};
    // Formats a slider bound as the sheet prints it. Position 16 in tenths becomes 16 / 10 with
    // one decimal, and position 40 without tenths becomes 40 with none. The division is done in
    // core::Extended, since dividing the ints would drop the decimal.
    const auto bound = [](int steps, bool tenths) {
        return tenths ? core::formatFixed(core::Extended(steps) / 10, 1) : core::formatFixed(steps, 0);
    };
    if (calculator == Calculator::Passive) {
        for (const InputRow& input : kPassiveInputs) {
            // The surface pressure and the dosage gas come from lists without a slider. Their
            // bounds stay empty strings, which row() leaves out, so the line ends after the unit.
            const forms::TrackBar* bar = input.slider ? slider(window, input.slider) : nullptr;
            lines << row({input.caption, shown(window, input.valueLabel), input.unit,
                          bar ? bound(bar->min(), input.tenths) : QString(),
                          bar ? bound(bar->max(), input.tenths) : QString()});
        }
        // Each result has two cells, one for either depth, and a single unit behind the second.
        // The closing sentence quotes the surface pressure from the list, while the active
        // calculator's sentence below has a fixed 1 bar.
        lines << row({"inspiratorischer pO2", shown(window, "Label18"), shown(window, "Label21"), "bar"})
              << row({"inspiratorischer O2-Anteil", shown(window, "Label39"), shown(window, "Label42"), "%"})
              << row({"effektive Dosierung", shown(window, "Label33"), shown(window, "Label36"), "l/min"})
              << QStringLiteral("Der Druck steigt je 10 m Wassertiefe um 1 bar, vom Umgebungsdruck an der Oberfläche "
                                "aus (hier %1 bar).")
                     .arg(shown(window, "pamb_box"));
    } else {
        for (const InputRow& input : kActiveInputs) {
            const forms::TrackBar* bar = slider(window, input.slider);
            lines << row({input.caption, shown(window, input.valueLabel), input.unit, bound(bar->min(), input.tenths),
                          bound(bar->max(), input.tenths)});
        }
        // These rows have no slider bounds. Dosage and O2 share are read from edit fields and the
        // two EAD values from labels, and shown() copes with both.
        lines << row({"Dosierung (konstanter Massenstrom)", shown(window, "Edit13"), "l/min"})
              << row({"O2 im Dosiergas", shown(window, "Edit14"), "%"})
              << row({"EAD bei max. Einsatztiefe und min. O2-Verbrauch", shown(window, "Label18"), "m"})
              << row({"EAD bei max. Einsatztiefe und max. O2-Verbrauch", shown(window, "Label20"), "m"})
              << QStringLiteral("Der Druck steigt je 10 m Wassertiefe um 1 bar, von 1 bar an der Oberfläche aus.");
    }
    // The dosage-gas section has the same widget names in both calculators, so one function serves
    // the two branches.
    return lines + supplyLines(window);
}

// The words pdftotext finds on each page, with their boxes (points).
struct PdfWord {
    QString text;
    QRectF box;
};
// A page as pdftotext reports it. Its box starts at 0,0 and uses the same points as the word
// boxes, so the two can be compared directly.
struct PdfPage {
    QRectF box;
    QList<PdfWord> words;
};

QList<PdfPage> pdfWords(const QString& pdf)
{
    // With -bbox the tool writes XML that gives each word's box. The dash as file name sends it to
    // standard output.
    const QString xml = toolOutput("pdftotext", {"-bbox", pdf, "-"});
    const QRegularExpression pageTag(QStringLiteral(R"re(<page width="([\d.]+)" height="([\d.]+)">)re"));
    const QRegularExpression wordTag(
        QStringLiteral(R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    QList<PdfPage> pages;
    // Splitting at the closing tag leaves one part per page and a last part with the end of the
    // document. That one has no page tag and is skipped, so the list's size is the number of
    // pages.
    for (const QString& part : xml.split(QStringLiteral("</page>"))) {
        const QRegularExpressionMatch page = pageTag.match(part);
        if (!page.hasMatch())
            continue;
        PdfPage read{QRectF(0, 0, page.captured(1).toDouble(), page.captured(2).toDouble()), {}};
        // Captures 1 to 4 are the left, top, right and bottom edges, and capture 5 is the word.
        // The text is kept as it stands in the XML, entities included, since it is used just to
        // name words in failure messages.
        for (auto it = wordTag.globalMatch(part); it.hasNext();) {
            const QRegularExpressionMatch w = it.next();
            read.words << PdfWord{w.captured(5), QRectF(QPointF(w.captured(1).toDouble(), w.captured(2).toDouble()),
                                                        QPointF(w.captured(3).toDouble(), w.captured(4).toDouble()))};
        }
        pages << read;
    }
    return pages;
}

// Two words drawn over each other: their boxes share more than the 2 pt that neighbouring lines'
// font boxes may.
QString overprinted(const PdfPage& page)
{
    // Returns a description of the first problem found, or an empty string if there is none. The
    // inner loop starts behind the current word, so a pair is compared once and a word is not
    // compared with itself.
    for (int i = 0; i < page.words.size(); ++i) {
        const PdfWord& a = page.words[i];
        if (!page.box.contains(a.box))
            return QStringLiteral("'%1' off the page").arg(a.text);
        for (int j = i + 1; j < page.words.size(); ++j) {
            const QRectF common = a.box.intersected(page.words[j].box);
            // Both directions have to exceed 2 pt. Two lines whose boxes share 30 pt of width but
            // 1.5 pt of height pass, while 30 pt by 6 pt is reported. Boxes that do not touch have
            // an empty intersection and pass as well.
            if (common.width() > 2 && common.height() > 2)
                return QStringLiteral("'%1' over '%2'").arg(a.text, page.words[j].text);
        }
    }
    return {};
}
} // namespace

// Qt Test runs the private slots as tests. A slot whose name ends in _data fills the table for the
// slot of the same name, which then runs once per row, with init() and cleanup() around each run.
class TestPlanSheet : public QObject {
    Q_OBJECT
private slots:
    void init() { m_errors = std::make_unique<ErrorBoxes>(); }
    // Destroys the collector before the next init(). Without this, the assignment there would
    // construct the new ErrorBoxes while the old one still existed.
    void cleanup() { m_errors.reset(); }

    void paperStyleFollowsWhatASeriesIs();
    void pdfCarriesTheScreen_data();
    void pdfCarriesTheScreen();
    void absurdValuesKeepEveryLine_data();
    void absurdValuesKeepEveryLine();

private:
    // Exists during a test row, from init() to cleanup(). The PDF tests compare its texts with an
    // empty list, so an error box that appears along the way fails the row.
    std::unique_ptr<ErrorBoxes> m_errors;
};

void TestPlanSheet::paperStyleFollowsWhatASeriesIs()
{
    // Colours swapped against the calculators' own: on paper each series is styled by its role.
    using Role = charts::DepthChart::Role;
    charts::DepthChart chart(false);
    chart.setRanges(40, 2);
    chart.setBand("tolerated", Role::ToleratedBand, "tolerated", 0.2, 1.6, QColor(255, 0, 0, 70));
    chart.setBand("below", Role::BandBelow, "below", 0, 0.16, QColor(0, 170, 70, 60));
    chart.setCurve("a", "a", QColor(200, 90, 0), {{{0, 0.2}, {40, 1.0}}});
    // This curve has a gap between 10 and 20 and so consists of two parts, and its colour equals
    // that of the first curve. On paper the parts have to look alike and the two curves different.
    chart.setCurve("b", "b", QColor(200, 90, 0), {{{0, 0.3}, {10, 0.5}}, {{20, 0.7}, {40, 1.2}}});
    chart.setMark("tmax", "mark", 30);
    shell::styleForPaper(*chart.chart());

    // The first part met of each curve stores its pen here, under the curve's key, and later parts
    // are compared with it.
    QMap<QString, QPen> pens; // by the first part's name
    QString lastCurve;
    for (QAbstractSeries* series : chart.chart()->series()) {
        // Bands are area series, while curves and the depth mark are line series. The class
        // separates the first group, and the role then separates the mark from the curves.
        if (auto* band = qobject_cast<QAreaSeries*>(series)) {
            const bool hatched = band->brush().style() == Qt::BDiagPattern;
            // Comparing the two booleans checks both directions: the lower band must be hatched,
            // and the tolerated band must not be.
            QCOMPARE(hatched, band->name() == QLatin1String("below"));
        } else if (auto* line = qobject_cast<QLineSeries*>(series)) {
            // The mark has a fixed look, black and dashed. The continue keeps it out of the map,
            // where it would count as a third curve in the size check below.
            if (charts::DepthChart::roleOf(*line) == Role::DepthMark) {
                QCOMPARE(line->pen().color(), QColor(Qt::black));
                QCOMPARE(line->pen().style(), Qt::DashLine);
                continue;
            }
            const QString key = charts::DepthChart::curveKeyOf(*line);
            if (!pens.contains(key))
                pens.insert(key, line->pen());
            QCOMPARE(line->pen(), pens.value(key)); // every part of a curve alike
        }
    }
    // Two curves of the same screen colour still stand apart on paper.
    QCOMPARE(pens.size(), 2);
    // QMap::value() returns a default solid pen for a missing key, so the size is checked before
    // the two styles are compared.
    QVERIFY(pens.value("a").style() != pens.value("b").style());
}

// Steps are commands for perform(), a widget name, a verb and an argument, played in order.
// Numbers in them are written with a point, which the test replaces by the current decimal
// separator. A string in the warning columns has to contain exactly one WARNUNG or HINWEIS,
// because the test counts those words and compares the number with the sizes of the lists.
void TestPlanSheet::pdfCarriesTheScreen_data()
{
    QTest::addColumn<Calculator>("calculator");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("warnings");
    // The dosage-gas section's warnings: on the first page with the others, and again on its own page.
    QTest::addColumn<QStringList>("supplyWarnings");
    // Starts with the colon, so that a row puts the quantity and depth in front of it, as in
    // "WARNUNG: inspiratorischer pO2 bei 0 m" + err.
    const QString err = QStringLiteral(": Err – für diese Eingaben gibt es keinen sinnvollen Wert.");
    // The reason the supply section gives when it gets no usable dosage. One warning then names
    // several results at once and counts once, however many it lists.
    const QString noDosage = QStringLiteral("keine reale Dosierung (eine Dosierung über 0 l/min mit 0 bis 100 % O2).");
    // clang-format off
    // 587 l of EAN40 at the passive start (4 l, 200 to 50 bar, 15 °C; see tst_dosagesupply); 21.8 l/min for 60 min.
    QTest::newRow("passive, start values: pO2 red at the minimum depth") << Calculator::Passive << "," << QStringList{}
        << QStringList{"WARNUNG: inspiratorischer pO2 bei 0 m (min. Einsatztiefe) – 0,15 bar liegt unter 0,16 bar, "
                       "Hypoxiegefahr."}
        << QStringList{"WARNUNG: Bedarf 1308 l für 60 min – mehr als die 587 l nutzbares Dosiergas."};
    // The same plan as the row above with the other separator. The pO2 figures change their
    // spelling, and the whole litres stay as they are.
    QTest::newRow("passive, start values, decimal point") << Calculator::Passive << "." << QStringList{}
        << QStringList{"WARNUNG: inspiratorischer pO2 bei 0 m (min. Einsatztiefe) – 0.15 bar liegt unter 0.16 bar, "
                       "Hypoxiegefahr."}
        << QStringList{"WARNUNG: Bedarf 1308 l für 60 min – mehr als die 587 l nutzbares Dosiergas."};
    // The 5.5 minutes keep the demand below the usable gas, so the CNS warning stands alone in the
    // section. They also send a decimal number through the separator replacement.
    QTest::newRow("passive, pO2 red at the maximum depth, no CNS limit") << Calculator::Passive << ","
        << QStringList{"fo2dosi_box pick 50", "Tmax press End", "divetime_box type 5.5"}
        << QStringList{"WARNUNG: inspiratorischer pO2 bei 60 m (max. Einsatztiefe) – 3,3 bar liegt über 1,6 bar, Gefahr "
                       "einer Sauerstoffvergiftung."}
        << QStringList{"WARNUNG: CNS – der höchste pO2 des Plans, 3,3 bar, liegt über 1,6 bar; dafür kennt die "
                       "CNS-Tabelle keine Grenze."};
    // With 5 % O2 neither depth gets a pO2, so each affected quantity is reported once per depth.
    // The short dive time keeps a demand warning out of the list.
    QTest::newRow("passive, Err: a dosage gas too lean") << Calculator::Passive << ","
        << QStringList{"fo2dosi_box pick 5", "divetime_box type 5"}
        << QStringList{"WARNUNG: inspiratorischer pO2 bei 0 m" + err, "WARNUNG: inspiratorischer pO2 bei 30 m" + err,
                       "WARNUNG: inspiratorischer O2-Anteil bei 0 m" + err,
                       "WARNUNG: inspiratorischer O2-Anteil bei 30 m" + err}
        << QStringList{"WARNUNG: CNS, OTU nicht berechenbar – der Rechner hat für die Einsatztiefen keinen "
                       "inspiratorischen pO2."};
    // A reserve equal to the 200 bar fill pressure already counts as not below it and leaves
    // nothing to use. The demand is still worked out: 30 min at 21.8 l/min is 654 l.
    QTest::newRow("passive, reserve not below the fill pressure") << Calculator::Passive << ","
        << QStringList{"reserve_box type 200", "divetime_box pick 30"}
        << QStringList{"WARNUNG: inspiratorischer pO2 bei 0 m (min. Einsatztiefe) – 0,15 bar liegt unter 0,16 bar, "
                       "Hypoxiegefahr."}
        << QStringList{"WARNUNG: Bedarf 654 l für 30 min – kein nutzbares Dosiergas.",
                       "WARNUNG: nutzbares Dosiergas, reicht für nicht berechenbar – der Reservedruck liegt nicht unter "
                       "dem Fülldruck."};
    // 45 % O2 and dump ratio 9: the deep pO2 reads 1,6 on screen but lies above it.
    QTest::newRow("passive, just above the upper limit") << Calculator::Passive << ","
        << QStringList{"fo2dosi_box pick 45", "r_trackbar press Left"}
        << QStringList{"WARNUNG: inspiratorischer pO2 bei 30 m (max. Einsatztiefe) – 1,6000000000000001 bar liegt über "
                       "1,6 bar, Gefahr einer Sauerstoffvergiftung."}
        << QStringList{"WARNUNG: Bedarf 1440 l für 60 min – mehr als die 591 l nutzbares Dosiergas.",
                       "WARNUNG: CNS – der höchste pO2 des Plans, 1,6000000000000001 bar, liegt über 1,6 bar; dafür "
                       "kennt die CNS-Tabelle keine Grenze."};
    // Home followed by five PgUp brings the maximum depth to 20 m, as the expected text shows. The
    // two depths fail differently here: a low value at 20 m and no value at all at the surface.
    QTest::newRow("passive, hypoxic at the maximum depth") << Calculator::Passive << ","
        << QStringList{"fo2dosi_box pick 20", "r_trackbar press End", "Tmax press Home", "Tmax press PgUp",
                       "Tmax press PgUp", "Tmax press PgUp", "Tmax press PgUp", "Tmax press PgUp"}
        << QStringList{"WARNUNG: inspiratorischer pO2 bei 20 m (max. Einsatztiefe) – 0,1 bar liegt unter 0,16 bar, "
                       "Hypoxiegefahr.",
                       "WARNUNG: inspiratorischer pO2 bei 0 m" + err, "WARNUNG: inspiratorischer O2-Anteil bei 0 m" + err}
        << QStringList{"WARNUNG: Bedarf 712 l für 60 min – mehr als die 570 l nutzbares Dosiergas."};
    // With pure oxygen the pO2 equals the ambient pressure: 1 + 10/10 = 2 bar at 10 m and 1 +
    // 30/10 = 4 bar at 30 m. The sheet prints two decimals for the minimum depth and one for the
    // maximum.
    QTest::newRow("passive, hyperoxic at the minimum depth") << Calculator::Passive << ","
        << QStringList{"fo2dosi_box type 100", "Tmin press End"}
        << QStringList{"WARNUNG: inspiratorischer pO2 bei 10 m (min. Einsatztiefe) – 2,00 bar liegt über 1,6 bar, Gefahr "
                       "einer Sauerstoffvergiftung.",
                       "WARNUNG: inspiratorischer pO2 bei 30 m (max. Einsatztiefe) – 4,0 bar liegt über 1,6 bar, Gefahr "
                       "einer Sauerstoffvergiftung."}
        << QStringList{"WARNUNG: Bedarf 1308 l für 60 min – mehr als die 643 l nutzbares Dosiergas.",
                       "WARNUNG: CNS – der höchste pO2 des Plans, 4,0 bar, liegt über 1,6 bar; dafür kennt die "
                       "CNS-Tabelle keine Grenze."};
    // Half the start row's dive time needs about 349 l (30 × 11.63) of the 581 l and halves the
    // CNS share to some 67 %, below the 80 % that brings a warning. The notice about the EAD is
    // left alone.
    QTest::newRow("active, an EAD deeper than the depth, no other warning") << Calculator::Active << ","
        << QStringList{"divetime_box pick 30"}
        << QStringList{"HINWEIS: EAD bei max. Einsatztiefe und max. O2-Verbrauch 41 m – die EAD liegt tiefer als die max. Einsatztiefe – "
                       "der Kreislauf hält dort mehr Stickstoff als Luft."}
        << QStringList{};
    // 581 l of the active start's 33.8 % gas; 11.63 l/min for 60 min; 60 of the 45 min at 1.6 bar.
    QTest::newRow("active, start values: an EAD deeper than the depth") << Calculator::Active << "," << QStringList{}
        << QStringList{"HINWEIS: EAD bei max. Einsatztiefe und max. O2-Verbrauch 41 m – die EAD liegt tiefer als die max. Einsatztiefe – "
                       "der Kreislauf hält dort mehr Stickstoff als Luft."}
        << QStringList{"WARNUNG: Bedarf 698 l für 60 min – mehr als die 581 l nutzbares Dosiergas.",
                       "WARNUNG: CNS 134 % – 80 % oder mehr der Grenze für eine einzelne Exposition."};
    // The worst case: 85.2 l/min at the 100 m minimum depth with 3.0 l/min, and its pO2 of 4.159 bar.
    QTest::newRow("passive, the larger dosage and pO2 at the minimum depth") << Calculator::Passive << ","
        << QStringList{"Tmin_h type 100", "Tmin press End", "overmi_h type 3", "overmin press End"}
        << QStringList{"WARNUNG: inspiratorischer pO2 bei 100 m (min. Einsatztiefe) – 4,16 bar liegt über 1,6 bar, "
                       "Gefahr einer Sauerstoffvergiftung."}
        << QStringList{"WARNUNG: Bedarf 5112 l für 60 min – mehr als die 587 l nutzbares Dosiergas.",
                       "WARNUNG: CNS – der höchste pO2 des Plans, 4,2 bar, liegt über 1,6 bar; dafür kennt die "
                       "CNS-Tabelle keine Grenze."};
    // Raising the minimum consumption to its end and lowering the maximum to its start makes them
    // equal. The EAD on screen is then a number without meaning, and the sheet has to say so
    // beside it.
    QTest::newRow("active, equal consumptions: the loop is not supplied") << Calculator::Active << ","
        << QStringList{"overmin press End", "overmax press Home"}
        << QStringList{"WARNUNG: EAD bei max. Einsatztiefe und max. O2-Verbrauch -10 m – keine Lösung – die Dosierung "
                       "übersteigt den max. O2-Verbrauch nicht, der Kreislauf wird nicht versorgt."}
        << QStringList{"WARNUNG: reicht für, Bedarf für die Tauchzeit nicht berechenbar – die Dosierung übersteigt den "
                       "max. O2-Verbrauch nicht, der Kreislauf wird nicht versorgt.",
                       "WARNUNG: CNS, OTU nicht berechenbar – der Rechner hat für die Einsatztiefen keinen "
                       "inspiratorischen pO2."};
    // Curves far beyond the chart's axes: the page must still be a valid PDF.
    QTest::newRow("passive, the deepest plan") << Calculator::Passive << ","
        << QStringList{"Tmax_h type 2147483647", "Tmax press End"}
        << QStringList{"WARNUNG: inspiratorischer pO2 bei 0 m (min. Einsatztiefe) – 0,15 bar liegt unter 0,16 bar, "
                       "Hypoxiegefahr.",
                       "WARNUNG: inspiratorischer pO2 bei 2147483647 m (max. Einsatztiefe) – 85899346,0 bar liegt über "
                       "1,6 bar, Gefahr einer Sauerstoffvergiftung."}
        << QStringList{"WARNUNG: Bedarf 64424509818 l für 60 min – mehr als die 587 l nutzbares Dosiergas.",
                       "WARNUNG: CNS – der höchste pO2 des Plans, 85899346,0 bar, liegt über 1,6 bar; dafür kennt "
                       "die CNS-Tabelle keine Grenze."};
    // The calculator goes on computing with this share, so its own warnings carry numbers. The
    // supply section accepts 0 to 100 % O2 and reports its five results as not computable in one
    // warning.
    QTest::newRow("passive, a dosage gas of 1e9 % O2") << Calculator::Passive << ","
        << QStringList{"fo2dosi_box type 1000000000"}
        << QStringList{"WARNUNG: inspiratorischer pO2 bei 0 m (min. Einsatztiefe) – 14166666,25 bar liegt über 1,6 bar, "
                       "Gefahr einer Sauerstoffvergiftung.",
                       "WARNUNG: inspiratorischer pO2 bei 30 m (max. Einsatztiefe) – 44040403,6 bar liegt über 1,6 bar, "
                       "Gefahr einer Sauerstoffvergiftung."}
        << QStringList{"WARNUNG: nutzbares Dosiergas, reicht für, Bedarf für die Tauchzeit, CNS, OTU nicht berechenbar – "
                       + noDosage};
    // The negative dosage gets its own reason. The O2 share and the two EADs are derived from it
    // and so share a second warning with a different reason.
    QTest::newRow("active, no solution") << Calculator::Active << "," << QStringList{"pomax press Home"}
        << QStringList{"WARNUNG: Dosierung (konstanter Massenstrom) -1,0 l/min – keine Lösung – für diese Tiefen und "
                       "pO2-Grenzen hält keine konstante Dosierung den pO2 an beiden Grenzen.",
                       "WARNUNG: O2 im Dosiergas -4,0 %, EAD bei max. Einsatztiefe und min. O2-Verbrauch 41 m, EAD bei "
                       "max. Einsatztiefe und max. O2-Verbrauch -10 m – keine Lösung – berechnet aus einer Dosierung, "
                       "die es nicht gibt."}
        << QStringList{"WARNUNG: nutzbares Dosiergas, reicht für, Bedarf für die Tauchzeit, CNS, OTU nicht berechenbar – "
                       + noDosage};
    QTest::newRow("active, a flow below the maximum consumption") << Calculator::Active << ","
        << QStringList{"overmin press End", "overmax press Home", "overmax press Right", "pomin press End"}
        << QStringList{"WARNUNG: O2 im Dosiergas 1120,0 % – keine Lösung – kein mögliches Dosiergas, es gibt nur 0 bis "
                       "100 % O2.",
                       "WARNUNG: EAD bei max. Einsatztiefe und min. O2-Verbrauch 33 m, EAD bei max. Einsatztiefe und "
                       "max. O2-Verbrauch -10 m – keine Lösung – berechnet aus einer Dosierung, die es nicht gibt."}
        << QStringList{"WARNUNG: nutzbares Dosiergas, reicht für, Bedarf für die Tauchzeit, CNS, OTU nicht berechenbar – "
                       + noDosage};
    QTest::newRow("active, a tolerated pO2 of 1e8 bar") << Calculator::Active << ","
        << QStringList{"poma_h type 100000000", "pomax press End"}
        << QStringList{"WARNUNG: O2 im Dosiergas 553,3 % – keine Lösung – kein mögliches Dosiergas, es gibt nur 0 bis "
                       "100 % O2.",
                       "WARNUNG: EAD bei max. Einsatztiefe und min. O2-Verbrauch -1265822732 m, EAD bei max. "
                       "Einsatztiefe und max. O2-Verbrauch -10 m – keine Lösung – berechnet aus einer Dosierung, die es "
                       "nicht gibt.",
                       "WARNUNG: pO2 im Kreislauf an der max. Einsatztiefe beim min. O2-Verbrauch (max. tolerierter "
                       "pO2) – 100000000,0 bar liegt über 1,6 bar, Gefahr einer Sauerstoffvergiftung."}
        << QStringList{"WARNUNG: nutzbares Dosiergas, reicht für, Bedarf für die Tauchzeit, CNS, OTU nicht berechenbar – "
                       + noDosage};
    // A maximum depth of -10 m (its lower bound typed): no pressure there; the sheet says what the window says.
    QTest::newRow("active, a maximum depth of -10 m") << Calculator::Active << ","
        << QStringList{"Tmax_l paste -10", "Tmax press Home"}
        << QStringList{"WARNUNG: O2 im Dosiergas -100,0 % – kein Wert: der Druck bei der max. Einsatztiefe ist 0.",
                       "WARNUNG: EAD bei max. Einsatztiefe und min. O2-Verbrauch -30 m, EAD bei max. Einsatztiefe und "
                       "max. O2-Verbrauch -10 m – keine Lösung – berechnet aus einer Dosierung, die es nicht gibt."}
        << QStringList{"WARNUNG: nutzbares Dosiergas, reicht für, Bedarf für die Tauchzeit, CNS, OTU nicht berechenbar – "
                       + noDosage};
    // A minimum tolerated pO2 of 0.1 bar (its lower bound typed): the loop at the surface with the highest
    // consumption is hypoxic.
    QTest::newRow("active, a tolerated pO2 of 0.1 bar") << Calculator::Active << ","
        << QStringList{"pomi_l type 0.1", "pomin press Home"}
        << QStringList{"HINWEIS: EAD bei max. Einsatztiefe und max. O2-Verbrauch 47 m – die EAD liegt tiefer als die max. "
                       "Einsatztiefe – der Kreislauf hält dort mehr Stickstoff als Luft.",
                       "WARNUNG: pO2 im Kreislauf an der min. Einsatztiefe beim max. O2-Verbrauch (min. tolerierter "
                       "pO2) – 0,1 bar liegt unter 0,16 bar, Hypoxiegefahr."}
        << QStringList{"WARNUNG: CNS 134 % – 80 % oder mehr der Grenze für eine einzelne Exposition."};
    // clang-format on
}

// Plays the row's steps, exports the plan and looks at the PDF in three ways: its page count and
// size, its text against the window and the expected warnings, and a rendered image of it.
void TestPlanSheet::pdfCarriesTheScreen()
{
    QFETCH(Calculator, calculator);
    QFETCH(QString, separator);
    QFETCH(QStringList, steps);
    QFETCH(QStringList, warnings);
    QFETCH(QStringList, supplyWarnings);
    // Built before the steps are played, because the loop below asks core::decimalSeparator() for
    // each of them.
    Calculators calculators(separator.at(0));
    forms::Form* window = calculators.window(calculator);
    forms::Form::bringToFront(window);
    // The step is taken by value because replace() changes the string in place and the fetched
    // list is const.
    for (QString step : steps)
        perform(window, step.replace(QLatin1Char('.'), core::decimalSeparator()));
    // The band sentence as the chart window shows it.
    QTest::mouseClick(button(window, "Diagramm"), Qt::LeftButton);
    const QString band = window->findChild<QLabel*>("Band")->text();
    // Every text contains the empty string, so an empty band sentence would pass the search
    // further down without proving anything.
    QVERIFY(!band.isEmpty());

    // The folder is removed with its contents when the test function ends, on a failed check too,
    // since QVERIFY and QCOMPARE return from the function.
    QTemporaryDir folder;
    const QString pdf = folder.filePath("plan.pdf");
    QVERIFY(calculators.commands->savePdfFile(calculator, pdf));
    QCOMPARE(m_errors->texts(), QStringList{});

    const QString info = toolOutput("pdfinfo", {pdf});
    // The newline in the pattern ends the number, so 20 pages would not pass as 2.
    QVERIFY2(QRegularExpression("Pages:\\s+2\\n").match(info).hasMatch(), qPrintable(info));
    QVERIFY2(info.contains("(A4)"), qPrintable(info));

    // A line may wrap after a hyphen ("CNS-" / "Tabelle"): such a word is read whole again.
    const QRegularExpression wrappedAfterHyphen(QStringLiteral("(\\w)- (\\w)"));
    // collapsed() joins wrapped lines with blanks, which turns a break after a hyphen into "CNS-
    // Tabelle", and the replacement closes the gap again. It needs a letter or digit right before
    // the hyphen, so "O2-Verbrauch -10 m" keeps the blank in front of its minus sign.
    const QString text = collapsed(toolOutput("pdftotext", {"-layout", pdf, "-"}))
                             .replace(wrappedAfterHyphen, QStringLiteral("\\1-\\2"));
    // The failure message carries the whole sheet, because a missing line is usually a matter of
    // wording or wrapping that shows when the two are read side by side.
    for (const QString& line : expectedLines(window, calculator, band) + warnings + supplyWarnings)
        QVERIFY2(text.contains(line),
                 qPrintable(QStringLiteral("not on the sheet: %1\n--- sheet:\n%2").arg(line, text)));
    // The sentence has to be there exactly when both lists are empty, so the comparison fails on a
    // sheet that prints it next to a warning too.
    QCOMPARE(text.contains("Keine Warnung des Rechners."), warnings.isEmpty() && supplyWarnings.isEmpty());
    const auto warningCount = [](const QString& page) {
        return page.count(QStringLiteral("WARNUNG")) + page.count(QStringLiteral("HINWEIS"));
    };
    // The search above finds missing warnings, and this count finds surplus ones. Supply warnings
    // count twice because they stand on both pages: the passive start row has 1 + 2 × 1 = 3 in all
    // and 1 + 1 = 2 on the first page.
    QCOMPARE(warningCount(text), warnings.size() + 2 * supplyWarnings.size());
    // The first page carries every warning.
    const QString firstPage = collapsed(toolOutput("pdftotext", {"-layout", "-l", "1", pdf, "-"}));
    QCOMPARE(warningCount(firstPage), warnings.size() + supplyWarnings.size());

    // Two pages, rendered without a complaint; the first with ink on it but not black all over.
    QProcess render;
    // At 30 dpi an A4 page is about 248 by 351 pixels, enough to judge the ink and quick to walk
    // through pixel by pixel.
    render.start("pdftoppm", {"-r", "30", "-gray", "-png", pdf, folder.filePath("page")});
    QVERIFY(render.waitForFinished(30000));
    QCOMPARE(render.exitCode(), 0);
    // Messages on standard error count as a failure even if the exit code is 0. That matters for
    // the plans whose curves run far beyond the axes.
    const QString complaints = QString::fromLocal8Bit(render.readAllStandardError());
    QVERIFY2(complaints.isEmpty(), qPrintable(complaints));
    const QStringList pages = QDir(folder.path()).entryList({"page*.png"});
    QCOMPARE(pages.size(), 2);
    // entryList() sorts by name by default, so the first entry is the first page.
    const QImage page(folder.filePath(pages.first()));
    QVERIFY(!page.isNull());
    qsizetype ink = 0;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            ink += qGray(page.pixel(x, y)) < 160;
    const double share = double(ink) / (page.width() * page.height());
    // Of roughly 87,000 pixels, between about 1,700 and 43,500 have to be dark. An empty page
    // falls below that range and a page filled with black lies above it.
    QVERIFY2(share > 0.02 && share < 0.5, qPrintable(QString::number(share)));
}

void TestPlanSheet::absurdValuesKeepEveryLine_data()
{
    QTest::addColumn<Calculator>("calculator");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<int>("pages");
    // The value lies just under the largest double, about 1.8e308. At the passive start's 21.8
    // l/min the demand comes to some 3.7e309 l, beyond that range and 310 digits long.
    const QStringList absurd{"cylinder_box paste 1.7e308", "divetime_box paste 1.7e308"};
    // clang-format off
    QTest::newRow("passive, start values") << Calculator::Passive << QStringList{} << 2;
    // The start values serve as the baseline: two pages, as in the other PDF test.
    QTest::newRow("active, start values") << Calculator::Active << QStringList{} << 2;
    // Numbers of some 310 digits in every result cell of the section: its rows flow onto two more pages.
    QTest::newRow("passive, 1.7e308 l for 1.7e308 min") << Calculator::Passive << absurd << 4;
    QTest::newRow("active, 1.7e308 l for 1.7e308 min") << Calculator::Active << absurd << 4;
    // With the ordinary cylinder fewer cells hold such long numbers, and one extra page is enough.
    QTest::newRow("active, 1.7e308 min alone") << Calculator::Active << QStringList{"divetime_box paste 1.7e308"} << 3;
    // clang-format on
}

// Whatever its numbers, the sheet keeps every row, warning and paragraph of the dosage-gas section,
// and nothing on any page is drawn over anything else.
void TestPlanSheet::absurdValuesKeepEveryLine()
{
    QFETCH(Calculator, calculator);
    QFETCH(QStringList, steps);
    QFETCH(int, pages);
    Calculators calculators(QLatin1Char(','));
    forms::Form* window = calculators.window(calculator);
    forms::Form::bringToFront(window);
    for (QString step : steps)
        perform(window, step.replace(QLatin1Char('.'), core::decimalSeparator()));
    // Checked before the export as well as after it, so that a failure tells whether the input or
    // the saving raised the box.
    QCOMPARE(m_errors->texts(), QStringList{});
    const auto* section = window->findChild<supply::DosageSupplySection*>("DosageSupply");
    QVERIFY(section);
    // The expected warnings come from the section itself and not from the table, since they
    // contain the huge numbers. They are read after the steps, which change them.
    const QStringList supplyWarnings = section->view().warnings;

    QTemporaryDir folder;
    const QString pdf = folder.filePath("plan.pdf");
    QVERIFY(calculators.commands->savePdfFile(calculator, pdf));
    QCOMPARE(m_errors->texts(), QStringList{});

    const QList<PdfPage> read = pdfWords(pdf);
    QCOMPARE(read.size(), pages);
    for (int p = 0; p < read.size(); ++p) {
        // A page without words would mean that the flow onto further pages had left one blank. The
        // message counts pages from 1, as the PDF does.
        QVERIFY2(!read[p].words.isEmpty(), qPrintable(QString::number(p + 1)));
        const QString problem = overprinted(read[p]);
        QVERIFY2(problem.isEmpty(), qPrintable(QStringLiteral("page %1: %2").arg(p + 1).arg(problem)));
    }

    // The section's pages: every caption, warning and the model, each once; the disclaimer on the last.
    QString rest;
    // Starts at page 2, because the first page repeats the supply warnings and would spoil the
    // count below. The blank added after each page keeps its last word apart from the next page's
    // first.
    for (int p = 2; p <= pages; ++p)
        rest += collapsed(
                    toolOutput("pdftotext", {"-layout", "-f", QString::number(p), "-l", QString::number(p), pdf, "-"}))
                + QLatin1Char(' ');
    // Captions alone are listed, without their values, because a number of 310 digits is broken
    // over several lines and cannot be found as one string.
    const QStringList captions = {"Flaschenvolumen",
                                  "Fülldruck",
                                  "Reserve",
                                  "Gastemperatur",
                                  "geplante Tauchzeit",
                                  "nutzbares Dosiergas",
                                  "reicht für",
                                  "Bedarf für die Tauchzeit",
                                  "CNS",
                                  "OTU",
                                  "nutzbar als ideales Gas",
                                  "Annahmen des Modells",
                                  "Das Dosiergas als reales Gas: Z des Gemischs"};
    for (const QString& caption : captions)
        QVERIFY2(rest.contains(caption),
                 qPrintable(QStringLiteral("not on the section's pages: %1\n%2").arg(caption, rest)));
    // Once per warning here, without the doubling used in pdfCarriesTheScreen(), as the first page
    // is not part of this text.
    QCOMPARE(rest.count(QStringLiteral("WARNUNG")), supplyWarnings.size());
    QCOMPARE(rest.count(QStringLiteral("TESTVERSION")), 1);
    // Given -f without -l, pdftotext reads to the end, which here is the last page alone. Together
    // with the single occurrence counted above, this rules out a disclaimer on any earlier page of
    // the section.
    QVERIFY(collapsed(toolOutput("pdftotext", {"-layout", "-f", QString::number(pages), pdf, "-"}))
                .contains(QStringLiteral("TESTVERSION")));
    // A warning's words wrap where its numbers do, but it keeps its start and its end.
    for (const QString& warning : supplyWarnings) {
        // The first two words, for example "WARNUNG: Bedarf". The end below is the last three,
        // such as "l nutzbares Dosiergas.". Neither piece reaches into the long numbers in the
        // middle of that warning.
        const QString start = warning.section(QLatin1Char(' '), 0, 1);
        const QString end = warning.section(QLatin1Char(' '), -3);
        QVERIFY2(rest.contains(start) && rest.contains(end), qPrintable(warning));
    }
}

// Supplies main() with the application object that the widgets need. The moc output is included
// after it because the Q_OBJECT class is declared in a source file and not in a header.
QTEST_MAIN(TestPlanSheet)
#include "tst_plansheet.moc"
