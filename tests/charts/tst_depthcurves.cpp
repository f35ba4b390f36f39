#include "active/activechartwindow.h"
#include "active/activewindow.h"
#include "charts/chartplacement.h"
#include "charts/depthchart.h"
#include "core/calculators.h"
#include "core/limits.h"
#include "core/numbertext.h"
#include "passive/passivechartwindow.h"
#include "passive/passivewindow.h"
#include "shell/language.h"
#include "support/windowdriver.h"

#include <QAreaSeries>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QLineSeries>
#include <QPointer>
#include <QTest>
#include <QValueAxis>

#include <cmath>
#include <memory>
#include <optional>

using namespace core;

namespace {

PassiveScrModel passiveStart()
{
    PassiveScrModel m;
    ResetToStartValues(m);
    m.pamb = 1;
    m.fo2dosi = 0.4;
    return m;
}

ActiveScrModel activeDefaults()
{
    ActiveScrModel m;
    ResetToStartValues(m);
    Recompute(m);
    return m;
}

// The drawn value at a depth (the depth must be one of the drawn points).
double at(const charts::Segments& segments, double depth)
{
    for (const auto& part : segments)
        for (const QPointF& p : part)
            if (p.x() == depth)
                return p.y();
    return std::nan("");
}

bool near(double a, double b) { return std::fabs(a - b) <= 1e-12 * std::fabs(b) + 1e-15; }

struct Windows {
    std::unique_ptr<PassiveWindow> passive;
    PassiveChartWindow* chart = nullptr;
    explicit Windows(QChar separator)
    {
        core::setDecimalSeparator(separator);
        passive = std::make_unique<PassiveWindow>();
        passive->show();
        QTest::mouseClick(button(passive, "Diagramm"), Qt::LeftButton);
        chart = passive->findChild<PassiveChartWindow*>();
    }
};

} // namespace

class TestDepthCurves : public QObject {
    Q_OBJECT
private slots:
    void init() { m_errors = std::make_unique<ErrorBoxes>(); }
    void cleanup() { m_errors.reset(); }

    void chartOpensBesideItsCalculator_data();
    void chartOpensBesideItsCalculator();
    void chartKeepsClearOfTheResults_data();
    void chartKeepsClearOfTheResults();

    void passiveCurveIsTheCalculatorAtThatDepth_data();
    void passiveCurveIsTheCalculatorAtThatDepth();
    void passiveCurveHasNoValueWhereTheCalculatorFails();
    void activeCurvesMeetTheToleratedLimits();
    void activeCurvesNeedARealDosage();
    void passiveBand_data();
    void passiveBand();
    void bandEndsWhereTheWindowTurnsRed();
    void chartFollowsTheCalculator();
    void passiveGapsInTheDrawing();
    void activeChartBandAndLiveUpdate();
    void activeToleratedBeyondALimit();
    void beendenHidesTheChartDiagrammShowsIt();
    void activeBand_data();
    void activeBand();
    void chartsReadInFull_data();
    void chartsReadInFull();
    void chartOwnsWhatItDraws();

private:
    std::unique_ptr<ErrorBoxes> m_errors;
};

void TestDepthCurves::passiveCurveIsTheCalculatorAtThatDepth_data()
{
    QTest::addColumn<double>("depth");
    // clang-format off
    QTest::newRow("surface") << 0.0;
    QTest::newRow("7.3 m") << 7.3;
    QTest::newRow("12.5 m") << 12.5;
    QTest::newRow("30 m") << 30.0;
    QTest::newRow("55.5 m") << 55.5;
    // clang-format on
}

void TestDepthCurves::passiveCurveIsTheCalculatorAtThatDepth()
{
    QFETCH(double, depth);
    PassiveScrModel calculator = passiveStart();
    calculator.tmax = depth;
    Recompute(calculator);
    const auto gas = inspiredGasAt(passiveStart(), pressureAtDepth(depth, 1));
    QVERIFY(gas.has_value());
    QCOMPARE(gas->fio2, calculator.fio2max); // bit for bit
    QCOMPARE(gas->pio2, calculator.pio2max);
    if (depth == 12.5) { // reference from exact fractions
        QVERIFY(near(gas->fio2, 29.14027149321267));
        QVERIFY(near(gas->pio2, 0.6556561085972851));
    }
}

void TestDepthCurves::passiveCurveHasNoValueWhereTheCalculatorFails()
{
    PassiveScrModel m = passiveStart();
    QVERIFY(!inspiredGasAt(m, 1.0 / 25)); // K p = 1: the division fault
    QVERIFY(inspiredGasAt(m, 1.0));
    m.fo2dosi = 0.05; // "Err" at every depth: no O2 left to breathe
    QVERIFY(!inspiredGasAt(m, 1));
    QVERIFY(!inspiredGasAt(m, 7));
    m = passiveStart();
    m.dumpratio = 0; // every depth divides by zero
    QVERIFY(!inspiredGasAt(m, 4));
}

void TestDepthCurves::activeCurvesMeetTheToleratedLimits()
{
    const ActiveScrModel m = activeDefaults();
    // The dosage is solved so that the least consumption reaches po2max at the deepest point and
    // the largest one po2min at the shallowest.
    const std::optional<double> deepLeast = inspiredPo2At(m, m.pmax, m.vo2min);
    const std::optional<double> shallowMost = inspiredPo2At(m, m.pmin, m.vo2max);
    const std::optional<double> deepMost = inspiredPo2At(m, m.pmax, m.vo2max);
    QVERIFY(deepLeast.has_value());
    QVERIFY(shallowMost.has_value());
    QVERIFY(deepMost.has_value());
    QVERIFY(near(*deepLeast, m.po2max));
    QVERIFY(near(*shallowMost, m.po2min));
    QVERIFY(near(m.pmax - *deepMost, m.ppn2max));
    // Reference values from exact fractions at 20 m and 60 m.
    const struct {
        double depth, vo2, po2;
    } references[] = {{20, 0.3, 0.96}, {20, 2.0, 0.6}, {60, 2.0, 1.4}};
    for (const auto& reference : references) {
        const std::optional<double> po2 =
            inspiredPo2At(m, pressureAtDepth(reference.depth, kActiveSurfacePressure), reference.vo2);
        QVERIFY(po2.has_value());
        QVERIFY(near(*po2, reference.po2));
    }
}

void TestDepthCurves::activeCurvesNeedARealDosage()
{
    ActiveScrModel m;
    ResetToStartValues(m);
    m.tmax = 30;
    m.po2min = 0.4; // D = 0: no dosage solves the pair of limits
    Recompute(m);
    QCOMPARE(m.dosierung, -1.0);
    QVERIFY(!inspiredPo2At(m, 2, 0.3));

    ActiveScrModel equal = activeDefaults();
    QVERIFY(!inspiredPo2At(equal, 2, equal.dosierung)); // the flow must exceed the consumption
    QVERIFY(!inspiredPo2At(equal, 2, equal.dosierung + 1));
}

void TestDepthCurves::passiveBand_data()
{
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("fo2");
    QTest::addColumn<QString>("tmaxHigh");
    QTest::addColumn<QStringList>("steps"); // further user steps
    QTest::addColumn<QString>("summary");
    // clang-format off
    // pO2 = p (p - 0.64) / (2.5 p - 0.1) here: 0.16 bar at 1.0244 bar, 1.6 bar at 4.6052 bar.
    QTest::newRow("start state") << "." << "40" << "60" << QStringList{}
        << "Der inspiratorische pO2 liegt zwischen 0.16 und 1.6 bar von 0.3 m bis 36.0 m.";
    QTest::newRow("comma") << "," << "40" << "60" << QStringList{}
        << "Der inspiratorische pO2 liegt zwischen 0,16 und 1,6 bar von 0,3 m bis 36,0 m.";
    QTest::newRow("all safe") << "." << "50" << "10" << QStringList{}
        << "Der inspiratorische pO2 liegt zwischen 0.16 und 1.6 bar von 0.0 m bis 10.0 m.";
    QTest::newRow("none") << "." << "5" << "60" << QStringList{}
        << "In keiner Tiefe von 0 bis 60 m liegt der inspiratorische pO2 zwischen 0.16 und 1.6 bar.";
    // Drawn every 0.4 m, decided to 0.1 m: from exact fractions the pO2 is 0.159417 bar at 38.0 m and
    // 0.160423 at 38.1 m, 1.599389 at 181.8 m and 1.600389 at 181.9 m.
    QTest::newRow("6,500 m: 10 %, dump ratio 8, 0.7 bar") << "." << "10" << "6500"
        << QStringList{"pamb_box type 0.7", "r_trackbar press Left", "r_trackbar press Left"}
        << "Der inspiratorische pO2 liegt zwischen 0.16 und 1.6 bar von 38.1 m bis 181.8 m.";
    // Drawn every 0.3 m: K 1, 0.6 bar and 100 % O2 give 0 / 0 at 4.0 m (K p = 1), the pO2 is p elsewhere.
    // At 10.0 m p and the pO2 are the double nearest 1.6, which is red (see bandEndsWhereTheWindowTurnsRed).
    QTest::newRow("6,000 m: no value at 4.0 m") << "," << "40" << "6000"
        << QStringList{"pamb_box type 0,6", "fo2dosi_box type 100", "kquot_trackbar_l type 1", "Kquot_trackbar press Home"}
        << "Der inspiratorische pO2 liegt zwischen 0,16 und 1,6 bar von 0,0 m bis 3,9 m und von 4,1 m bis 9,9 m.";
    // clang-format on
}

void TestDepthCurves::passiveBand()
{
    QFETCH(QString, separator);
    QFETCH(QString, fo2);
    QFETCH(QString, tmaxHigh);
    QFETCH(QStringList, steps);
    Windows w(separator.at(0));
    typeInto(edit(w.passive, "Tmax_h"), tmaxHigh);
    pick(list(w.passive, "fo2dosi_box"), fo2);
    for (const QString& step : steps)
        perform(w.passive.get(), step);
    QTEST(w.chart->summary(), "summary");
    QCOMPARE(m_errors->texts(), QStringList{});
    QCOMPARE(w.chart->chart()->chart()->locale().decimalPoint(), separator);

    // The legend writes the limits as the sentence does, and the band above 1.6 bar reaches the
    // top of the axis.
    QChart* chart = w.chart->chart()->chart();
    QStringList bands;
    QAreaSeries* high = nullptr;
    for (QAbstractSeries* series : chart->series())
        if (auto* area = qobject_cast<QAreaSeries*>(series)) {
            bands << area->name();
            if (area->lowerSeries()->at(0).y() == 1.6)
                high = area;
        }
    const QString low = core::localizedDecimal("0.16"), upper = core::localizedDecimal("1.6");
    QCOMPARE(bands, (QStringList{"pO2 unter " + low + " bar", "pO2 über " + upper + " bar"}));
    QVERIFY(w.chart->summary().contains("zwischen " + low + " und " + upper + " bar"));
    QVERIFY(high);
    const auto* axis = qobject_cast<const QValueAxis*>(chart->axes(Qt::Vertical, high).value(0));
    QVERIFY(axis);
    for (const QPointF& point : high->upperSeries()->points())
        QCOMPARE(point.y(), axis->max());
}

// The chart decides a depth as the main window decides it for that maximum depth.
void TestDepthCurves::bandEndsWhereTheWindowTurnsRed()
{
    Windows w(QLatin1Char(','));
    for (const char* step : {"pamb_box type 0,6", "fo2dosi_box type 100", "kquot_trackbar_l type 1",
                             "kquot_trackbar_h type 1", "Tmax_h type 6000"})
        perform(w.passive.get(), QString::fromLatin1(step));
    QTest::keyClick(slider(w.passive, "Tmax"), Qt::Key_Home); // 10 m; K stays at 1, its only position
    QCOMPARE(w.passive->model().kquot, 1.0);
    QCOMPARE(label(w.passive, "Label21")->caption(), QStringLiteral("1,6"));
    QCOMPARE(label(w.passive, "Label21")->color(), forms::Label::Color::Red);
    QVERIFY2(w.chart->summary().endsWith(QStringLiteral("von 4,1 m bis 9,9 m.")), qPrintable(w.chart->summary()));
    QCOMPARE(m_errors->texts(), QStringList{});
}

void TestDepthCurves::chartFollowsTheCalculator()
{
    Windows w(QLatin1Char('.'));
    QVERIFY(w.chart && w.chart->isVisible());
    QCOMPARE(w.chart->windowTitle(), QStringLiteral("Mixolant für passive SCR – Diagramm"));
    const charts::Segments before = w.chart->chart()->curve("po2");
    QCOMPARE(before.size(), std::size_t(1));
    QCOMPARE(before[0].front().x(), 0.0);
    QCOMPARE(before[0].back().x(), 60.0);                        // to the maximum of the depth slider
    QVERIFY(before[0].size() >= 200 && before[0].size() <= 260); // 601 depths, every third drawn

    QTest::keyClick(slider(w.passive, "Kquot_trackbar"), Qt::Key_Left); // K 24
    const charts::Segments after = w.chart->chart()->curve("po2");
    PassiveScrModel m = passiveStart();
    m.kquot = 24;
    const std::optional<InspiredGas> gasWithK24 = inspiredGasAt(m, pressureAtDepth(30, 1));
    QVERIFY(gasWithK24.has_value());
    QCOMPARE(at(after, 30), gasWithK24->pio2);
    QVERIFY(at(after, 30) != at(before, 30));

    typeInto(edit(w.passive, "Tmax_h"), "80"); // a wider depth range without any recompute
    QCOMPARE(w.chart->chart()->curve("po2")[0].back().x(), 80.0);

    // A closed chart catches up when it is opened again.
    w.chart->close();
    QTest::keyClick(slider(w.passive, "Kquot_trackbar"), Qt::Key_Left); // K 23
    QTest::mouseClick(button(w.passive, "Diagramm"), Qt::LeftButton);
    QCOMPARE(w.passive->findChildren<PassiveChartWindow*>().size(), 1);
    m.kquot = 23;
    const std::optional<InspiredGas> gasWithK23 = inspiredGasAt(m, pressureAtDepth(30, 1));
    QVERIFY(gasWithK23.has_value());
    QCOMPARE(at(w.chart->chart()->curve("po2"), 30), gasWithK23->pio2);
}

void TestDepthCurves::passiveGapsInTheDrawing()
{
    Windows w(QLatin1Char(','));
    typeInto(edit(w.passive, "kquot_trackbar_l"), "1");
    QTest::keyClick(slider(w.passive, "Kquot_trackbar"), Qt::Key_Home); // K 1: K p = 1 at 1 bar, the surface
    QCOMPARE(m_errors->texts(), QStringList{"Gleitkommadivision durch Null."});
    const charts::Segments segments = w.chart->chart()->curve("po2");
    for (const auto& part : segments)
        for (const QPointF& point : part) {
            QVERIFY(std::isfinite(point.y()));
            QVERIFY(point.x() != 0.0); // no value at the surface
        }
}

void TestDepthCurves::activeChartBandAndLiveUpdate()
{
    core::setDecimalSeparator(QLatin1Char('.'));
    ActiveWindow active;
    active.show();
    QTest::mouseClick(button(&active, "Diagramm"), Qt::LeftButton);
    auto* chart = active.findChild<ActiveChartWindow*>();
    QVERIFY(chart && chart->isVisible());
    QCOMPARE(chart->summary(),
             QStringLiteral("Der pO2 bleibt bei beiden O2-Verbräuchen im tolerierten Bereich (0.2 bis 1.6 bar) "
                            "von 0.0 m bis 40.0 m."));
    const std::optional<double> po2At21 =
        inspiredPo2At(active.model(), pressureAtDepth(21, kActiveSurfacePressure), 0.3);
    QVERIFY(po2At21.has_value());
    QCOMPARE(at(chart->chart()->curve("vo2min"), 21), *po2At21);

    // pO2 limits 0.4 and 1.6 bar at 30 m have no dosage: no curves, and a sentence that says so.
    typeInto(edit(&active, "Tmax_h"), "30");
    QTest::keyClick(slider(&active, "pomin"), Qt::Key_End);
    QCOMPARE(edit(&active, "Edit13")->text(), QStringLiteral("-1.0"));
    QVERIFY(chart->chart()->curve("vo2min").empty());
    QVERIFY(chart->summary().startsWith(QStringLiteral("Für diese Eingaben gibt es keine Dosierung")));
    QTest::mouseClick(button(&active, "Startwerte"), Qt::LeftButton);
    QVERIFY(!chart->chart()->curve("vo2min").empty());
}

// A tolerated pO2 set beyond a limit is not called tolerated: the band stops at 0.16 and 1.6 bar, and
// what lies beyond is marked as the passive chart marks it.
void TestDepthCurves::activeToleratedBeyondALimit()
{
    core::setDecimalSeparator(QLatin1Char('.'));
    ActiveWindow active;
    active.show();
    QTest::mouseClick(button(&active, "Diagramm"), Qt::LeftButton);
    auto* chart = active.findChild<ActiveChartWindow*>();
    QVERIFY(chart && chart->isVisible());
    const auto bandNames = [&] {
        QStringList names;
        for (const QAbstractSeries* series : chart->chart()->chart()->series())
            if (charts::DepthChart::roleOf(*series) == charts::DepthChart::Role::BandBelow
                || charts::DepthChart::roleOf(*series) == charts::DepthChart::Role::BandAbove)
                names << series->name();
        return names;
    };
    QCOMPARE(bandNames(), QStringList{});
    // 0.1 bar at the surface with 2.0 l/min, proportional to the pressure: 0.16 bar at 1.6 bar, 6 m.
    typeInto(edit(&active, "pomi_l"), "0.1");
    QTest::keyClick(slider(&active, "pomin"), Qt::Key_Home);
    QCOMPARE(chart->summary(),
             QStringLiteral("Der pO2 bleibt bei beiden O2-Verbräuchen im tolerierten Bereich (0.16 bis 1.6 bar) "
                            "von 6.0 m bis 40.0 m."));
    QCOMPARE(bandNames(), QStringList{"pO2 unter 0.16 bar"});
    // 1.7 bar at 40 m with 0.3 l/min, proportional to the pressure: above 1.6 bar from 5 * 1.6 / 1.7 =
    // 4.706 bar on, 37.06 m.
    typeInto(edit(&active, "poma_h"), "1.7");
    QTest::keyClick(slider(&active, "pomax"), Qt::Key_End);
    QCOMPARE(chart->summary(),
             QStringLiteral("Der pO2 bleibt bei beiden O2-Verbräuchen im tolerierten Bereich (0.16 bis 1.6 bar) "
                            "von 6.0 m bis 37.0 m."));
    QCOMPARE(bandNames(), (QStringList{"pO2 unter 0.16 bar", "pO2 über 1.6 bar"}));
    QTest::mouseClick(button(&active, "Startwerte"), Qt::LeftButton);
    QCOMPARE(bandNames(), QStringList{});
    QCOMPARE(m_errors->texts(), QStringList{});
}

void TestDepthCurves::beendenHidesTheChartDiagrammShowsIt()
{
    core::setDecimalSeparator(QLatin1Char('.'));
    ActiveWindow active;
    active.show();
    QTest::mouseClick(active.findChild<QPushButton*>("Diagramm"), Qt::LeftButton);
    auto* chart = active.findChild<ActiveChartWindow*>();
    QVERIFY(chart && chart->isVisible());

    QTest::mouseClick(active.findChild<QPushButton*>("Beenden"), Qt::LeftButton);
    QVERIFY(!active.isVisible());
    QVERIFY(!chart->isVisible());

    active.show(); // "Aktive SCR" on the main window: the calculator alone
    QVERIFY(!chart->isVisible());
    QTest::keyClick(active.findChild<forms::TrackBar*>("Tmax"), Qt::Key_Home); // 10 m
    QTest::mouseClick(active.findChild<QPushButton*>("Diagramm"), Qt::LeftButton);
    QVERIFY(chart->isVisible());
    QCOMPARE(active.findChildren<ActiveChartWindow*>().size(), 1);
    QVERIFY(chart->summary().endsWith(QStringLiteral("bis 10.0 m."))); // caught up on being shown
    QCOMPARE(m_errors->texts(), QStringList{});
}

void TestDepthCurves::activeBand_data()
{
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("tmaxHigh");  // the upper bound of the maximum depth, if typed
    QTest::addColumn<QString>("depthKeys"); // on the maximum depth slider: "<" left, "H" home
    QTest::addColumn<QString>("summary");
    // The dosage meets 0.2 bar at the minimum depth and 1.6 bar at the maximum: the band ends
    // exactly there, whichever way the last bit of a curve is rounded.
    const QString lead = QStringLiteral("Der pO2 bleibt bei beiden O2-Verbräuchen im tolerierten Bereich ");
    // clang-format off
    QTest::newRow("0 to 40 m") << "." << "" << "" << lead + "(0.2 bis 1.6 bar) von 0.0 m bis 40.0 m.";
    QTest::newRow("0 to 10 m") << "." << "" << "H" << lead + "(0.2 bis 1.6 bar) von 0.0 m bis 10.0 m.";
    QTest::newRow("0 to 35 m") << "." << "" << "<<<<<" << lead + "(0.2 bis 1.6 bar) von 0.0 m bis 35.0 m.";
    QTest::newRow("0 to 35 m, comma") << "," << "" << "<<<<<" << lead + "(0,2 bis 1,6 bar) von 0,0 m bis 35,0 m.";
    // Drawn every 0.4 m, which passes 35.0 m by.
    QTest::newRow("0 to 35 m, 6,500 m range") << "." << "6500" << "<<<<<"
        << lead + "(0.2 bis 1.6 bar) von 0.0 m bis 35.0 m.";
    // clang-format on
}

void TestDepthCurves::activeBand()
{
    QFETCH(QString, separator);
    QFETCH(QString, tmaxHigh);
    QFETCH(QString, depthKeys);
    core::setDecimalSeparator(separator.at(0));
    ActiveWindow active;
    active.show();
    QTest::mouseClick(active.findChild<QPushButton*>("Diagramm"), Qt::LeftButton);
    auto* chart = active.findChild<ActiveChartWindow*>();
    QVERIFY(chart && chart->isVisible());
    if (!tmaxHigh.isEmpty())
        typeInto(edit(&active, "Tmax_h"), tmaxHigh);
    auto* depth = active.findChild<forms::TrackBar*>("Tmax");
    for (const QChar key : depthKeys)
        QTest::keyClick(depth, key == 'H' ? Qt::Key_Home : Qt::Key_Left);
    QTEST(chart->summary(), "summary");
    QCOMPARE(m_errors->texts(), QStringList{});
}

void TestDepthCurves::chartsReadInFull_data()
{
    QTest::addColumn<QString>("calculator");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<bool>("minimumSize"); // else the size it opens with
    QTest::addColumn<bool>("english");
    QTest::newRow("passive, as opened") << "passive"
                                        << "." << false << false;
    QTest::newRow("passive, smallest") << "passive"
                                       << "," << true << false;
    QTest::newRow("passive, smallest, English") << "passive"
                                                << "," << true << true;
    QTest::newRow("active, as opened") << "active"
                                       << "." << false << false;
    QTest::newRow("active, smallest") << "active"
                                      << "," << true << false;
    QTest::newRow("active, smallest, English") << "active"
                                               << "." << true << true;
}

// No legend entry, axis number or axis title is cut to "...", also with long numbers in them.
void TestDepthCurves::chartsReadInFull()
{
    QFETCH(QString, calculator);
    QFETCH(QString, separator);
    QFETCH(bool, minimumSize);
    QFETCH(bool, english);
    core::setDecimalSeparator(separator.at(0));
    std::optional<shell::Translations> translations;
    if (english)
        translations.emplace(shell::Language::English);
    std::unique_ptr<QWidget> form;
    if (calculator == "passive")
        form = std::make_unique<PassiveWindow>();
    else
        form = std::make_unique<ActiveWindow>();
    form->show();
    typeInto(form->findChild<QLineEdit*>("Tmax_h"), "2000");
    QTest::keyClick(form->findChild<forms::TrackBar*>("Tmax"), Qt::Key_End);
    if (calculator == "active") { // a consumption of three digits in the legend
        typeInto(form->findChild<QLineEdit*>("overma_h"), core::localizedDecimal("99.9"));
        QTest::keyClick(form->findChild<forms::TrackBar*>("overmax"), Qt::Key_End);
    }
    QTest::mouseClick(form->findChild<QPushButton*>("Diagramm"), Qt::LeftButton);
    auto* window = form->findChild<charts::ChartWindow*>();
    QVERIFY(window && window->isVisible());
    QVERIFY(window->minimumWidth() > 0 && window->minimumHeight() > 0);
    if (minimumSize)
        window->resize(window->minimumSize());
    QVERIFY(QTest::qWaitForWindowExposed(window));
    window->grab(); // lays the chart out at this size

    QStringList texts;
    for (QGraphicsItem* item : window->chart()->scene()->items()) {
        if (!item->isVisible())
            continue;
        if (auto* text = dynamic_cast<QGraphicsTextItem*>(item))
            texts << text->toPlainText();
        else if (auto* simple = dynamic_cast<QGraphicsSimpleTextItem*>(item))
            texts << simple->text();
    }
    // In the language installed now.
    const char* chartContext = calculator == "passive" ? "PassiveChartWindow" : "ActiveChartWindow";
    const QString marks = QCoreApplication::translate(chartContext, "min. und max. Einsatztiefe");
    const QString pressureAxis = QCoreApplication::translate("charts::DepthChart", "inspiratorischer pO2 [bar]");
    QCOMPARE(marks == QStringLiteral("min. und max. Einsatztiefe"), !english);
    QVERIFY2(texts.contains(marks), qPrintable(marks));
    QVERIFY2(texts.contains(pressureAxis), qPrintable(pressureAxis));
    QCOMPARE(texts.filter("...") + texts.filter("…"), QStringList{});
    QCOMPARE(m_errors->texts(), QStringList{});
}

void TestDepthCurves::chartOwnsWhatItDraws()
{
    auto* view = new charts::DepthChart(true);
    view->setRanges(10, 2);
    view->setBand("band", charts::DepthChart::Role::BandAbove, "Band", 0, 1, Qt::red);
    view->setCurve("curve", "Kurve", Qt::blue, {{{0, 1}, {1, 2}}});
    auto* band = qobject_cast<QAreaSeries*>(view->chart()->series().value(0));
    QVERIFY(band);
    const QPointer<QChart> chart = view->chart();
    const QPointer<QLineSeries> upper = band->upperSeries(), lower = band->lowerSeries();
    delete view;
    QVERIFY(chart.isNull());
    QVERIFY(upper.isNull());
    QVERIFY(lower.isNull());
}

void TestDepthCurves::chartOpensBesideItsCalculator_data()
{
    QTest::addColumn<QRect>("calculator");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QPoint>("expected");
    const QSize chart(760, 560);
    // clang-format off
    QTest::newRow("room on the right") << QRect(255, 176, 743, 501) << QRect(0, 0, 1920, 1080) << QPoint(998, 176);
    QTest::newRow("room on the left only") << QRect(1100, 100, 743, 501) << QRect(0, 0, 1920, 1080) << QPoint(340, 100);
    QTest::newRow("room below only") << QRect(0, 0, 1000, 400) << QRect(0, 0, 1100, 1000) << QPoint(0, 400);
    // No side has room: below, pushed up onto the screen, hides none of the sliders at the top; under a panel
    // it would hide a strip of them, the lower right corner hides the least.
    QTest::newRow("small screen: below the sliders") << QRect(0, 0, 743, 501) << QRect(0, 0, 1024, 768) << QPoint(0, 208);
    QTest::newRow("panel at the top") << QRect(0, 30, 743, 501) << QRect(0, 30, 1024, 738) << QPoint(264, 208);
    // clang-format on
}

void TestDepthCurves::chartOpensBesideItsCalculator()
{
    QFETCH(QRect, calculator);
    QFETCH(QRect, available);
    QFETCH(QPoint, expected);
    const QSize chart(760, 560);
    // The sliders and their boxes: a band across the calculator's upper part.
    const std::vector<QRect> controls{QRect(calculator.left() + 20, calculator.top() + 100, 680, 100)};
    const QPoint place = charts::chartPlace(calculator, chart, available, controls);
    QCOMPARE(place, expected);
    QVERIFY(available.contains(QRect(place, chart)));
}

// Frames as a window manager draws them (a 20 px title bar, 1 px sides, a 5 px bottom edge): the passive
// calculator 737 x 668 with its results from (201, 302) to (660, 640) of its frame, the active one
// 793 x 677 with them from (40, 380) to (560, 640); the chart 762 x 565, at least 662 x 465.
void TestDepthCurves::chartKeepsClearOfTheResults_data()
{
    QTest::addColumn<QRect>("calculator");
    QTest::addColumn<QRect>("results"); // in the calculator's frame
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QRect>("chart");
    QTest::addColumn<QPoint>("calculatorMovedTo");
    QTest::addColumn<bool>("resultsHidden");
    const QRect passive(201, 302, 460, 339), active(40, 380, 521, 261);
    // clang-format off
    QTest::newRow("large screen: beside") << QRect(255, 176, 737, 668) << passive << QRect(0, 0, 1920, 1080) << QRect(992, 176, 762, 565) << QPoint(255, 176) << false;
    // No side of the calculator has room, nor has the part right of its results until it moves left.
    QTest::newRow("1366x768, passive") << QRect(255, 100, 737, 668) << passive << QRect(0, 0, 1366, 768) << QRect(661, 100, 705, 565) << QPoint(0, 100) << false;
    QTest::newRow("1366x900, passive") << QRect(255, 176, 737, 668) << passive << QRect(0, 0, 1366, 900) << QRect(661, 176, 705, 565) << QPoint(0, 176) << false;
    // Right of the results there is room for a chart a little narrower than its own: the calculator stays.
    QTest::newRow("1366x900, active") << QRect(67, 203, 793, 677) << active << QRect(0, 0, 1366, 900) << QRect(628, 203, 738, 565) << QPoint(67, 203) << false;
    QTest::newRow("1366x768, active") << QRect(67, 91, 793, 677) << active << QRect(0, 0, 1366, 768) << QRect(628, 91, 738, 565) << QPoint(67, 91) << false;
    QTest::newRow("1600x900, passive") << QRect(255, 176, 737, 668) << passive << QRect(0, 0, 1600, 900) << QRect(916, 176, 684, 565) << QPoint(255, 176) << false;
    // A dock on the left: the calculator moves right, the chart goes left of the results.
    QTest::newRow("dock on the left") << QRect(255, 100, 737, 668) << passive << QRect(60, 0, 1306, 768) << QRect(60, 100, 762, 565) << QPoint(621, 100) << false;
    // A panel at the top: the same below it.
    QTest::newRow("panel at the top") << QRect(255, 130, 737, 668) << passive << QRect(0, 30, 1366, 768) << QRect(661, 130, 705, 565) << QPoint(0, 130) << false;
    // No part beside the results has room even with the calculator moved: the chart at its size where it
    // hides the least of them, the top left corner; the calculator stays.
    QTest::newRow("1024x768: the least hidden") << QRect(255, 100, 737, 668) << passive << QRect(0, 0, 1024, 768) << QRect(0, 0, 762, 565) << QPoint(255, 100) << true;
    // clang-format on
}

void TestDepthCurves::chartKeepsClearOfTheResults()
{
    QFETCH(QRect, calculator);
    QFETCH(QRect, results);
    QFETCH(QRect, available);
    QFETCH(bool, resultsHidden);
    const QSize chart(762, 565), smallest(662, 465);
    const charts::ChartPlacement place =
        charts::chartPlacement(calculator, chart, smallest, available, {results.translated(calculator.topLeft())});
    QTEST(place.chart, "chart");
    QTEST(place.calculator, "calculatorMovedTo");
    // Both frames wholly on the screen, the chart no smaller than it reads, the results clear of it.
    QVERIFY(available.contains(place.chart));
    QVERIFY(available.contains(QRect(place.calculator, calculator.size())));
    QVERIFY(place.chart.width() >= smallest.width() && place.chart.height() >= smallest.height());
    QCOMPARE(place.chart.intersects(results.translated(place.calculator)), resultsHidden);
}

QTEST_MAIN(TestDepthCurves)
#include "tst_depthcurves.moc"
