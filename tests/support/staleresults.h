#pragma once

// The bodies of the tests, run by both calculator windows with their own tables, of results that
// must follow their inputs: text that is no number in a list, then slider moves. A calculator's own
// list holds up its results, which then say that they are not current; a list of the dosage-gas
// section holds up nothing of the calculator and only the section results it feeds.

#include "charts/chartwindow.h"
#include "charts/depthchart.h"
#include "support/calculatorcases.h"
#include "support/resultlook.h"
#include "support/windowdriver.h"

#include <QTest>

#include <memory>

inline charts::ChartWindow* openedChart(QWidget* window)
{
    QTest::mouseClick(button(window, "Diagramm"), Qt::LeftButton);
    auto* chart = window->findChild<charts::ChartWindow*>();
    if (!chart)
        qFatal("%s opened no chart", qPrintable(window->objectName()));
    return chart;
}

// Steps on the window, a list, the text typed there that is no number, and the slider moves after
// it. ownList: a list of the calculator (else of the section); cause: for an own list, why its
// results are not current.
inline void addStaleResultColumns()
{
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("bad");
    QTest::addColumn<QStringList>("moves");
    QTest::addColumn<bool>("ownList");
    QTest::addColumn<QString>("cause");
}

// The window with the bad text is held against a window given the same moves without it: a result
// follows (shows what that one shows) or says that it is not current, and is then neither red nor
// black; never the old value as if current. Once the list holds its number again, both agree.
template <class Window>
void verifyStaleResults(ErrorBoxes& errors, const QList<const char*>& results, const QStringList& curves)
{
    QFETCH(QString, separator);
    QFETCH(QStringList, before);
    QFETCH(QString, list);
    QFETCH(QString, bad);
    QFETCH(QStringList, moves);
    QFETCH(bool, ownList);
    QFETCH(QString, cause);
    auto window = shownWindow<Window>(separator.at(0));
    auto reference = shownWindow<Window>(separator.at(0));
    for (const QString& step : before) {
        perform(window.get(), step);
        perform(reference.get(), step);
    }
    QComboBox* typed = ::list(window.get(), list.toLatin1().constData());
    const QString number = typed->currentText();
    const QString refused = QStringLiteral("'%1' ist kein gültiger Gleitkommawert.").arg(bad);
    const QString box = ownList ? refused : supplyListCaption(window.get(), list) + QStringLiteral(": ") + refused;

    errors.clear();
    enterListText(typed, bad);
    QCOMPARE(errors.texts(), QStringList{box}); // one box, naming a list of the section
    QList<ResultLook> old;
    for (const char* name : results)
        old << lookOf(window.get(), name);
    errors.clear();
    for (const QString& move : moves) {
        perform(window.get(), move);
        perform(reference.get(), move);
    }
    if (ownList) {
        // A box at each recompute that fails; the results keep their texts but say they are old.
        QCOMPARE(errors.texts(), QStringList(QList<QString>(moves.size(), refused)));
        const QString words = QStringLiteral("nicht aktuell: ") + cause;
        for (qsizetype i = 0; i < results.size(); ++i) {
            const ResultLook look = lookOf(window.get(), results[i]);
            QVERIFY2(look.text == old[i].text && look.notCurrent && !look.red && !look.black && look.heard == words
                         && look.toolTip.endsWith(words),
                     qPrintable(QStringLiteral("%1: %2").arg(results[i], lookText(look))));
        }
        for (const char* name : supplyResultNames()) {
            const ResultLook look = lookOf(window.get(), name);
            QVERIFY2(look.notCurrent && !look.red && !look.black && look.heard.startsWith(words)
                         && look.toolTip.contains(words),
                     qPrintable(QStringLiteral("%1: %2").arg(name, lookText(look))));
        }
        charts::ChartWindow* chart = openedChart(window.get());
        QVERIFY2(chart->summary().contains(cause), qPrintable(chart->summary()));
        QVERIFY2(chart->summary().contains(QStringLiteral("nicht aktuell")), qPrintable(chart->summary()));
        for (const QString& curve : curves)
            QVERIFY2(chart->chart()->curve(curve).empty(), qPrintable(curve));
    } else {
        // The calculator follows its own inputs; the section's results fed by the list say that it
        // holds no number, the others follow.
        QCOMPARE(errors.texts(), QStringList{});
        for (const char* name : results) {
            const ResultLook look = lookOf(window.get(), name), expected = lookOf(reference.get(), name);
            QVERIFY2(look.text == expected.text && look.red == expected.red && !look.notCurrent
                         && look.heard == expected.heard,
                     qPrintable(QStringLiteral("%1: %2, expected %3").arg(name, lookText(look), lookText(expected))));
        }
        const QString caption = supplyListCaption(window.get(), list);
        const QString why = QStringLiteral("'%1' in %2 ist keine Zahl").arg(bad, caption);
        const QList<const char*> fed = supplyResultsFedBy(list);
        for (const char* name : supplyResultNames()) {
            const ResultLook look = lookOf(window.get(), name), expected = lookOf(reference.get(), name);
            const bool ok =
                fed.contains(name)
                    ? look.text == caption + QStringLiteral(": keine Zahl") && !look.red && !look.notCurrent
                          && look.heard.contains(why) && look.toolTip.contains(why)
                    : look.text == expected.text && look.red == expected.red && look.heard == expected.heard;
            QVERIFY2(ok,
                     qPrintable(QStringLiteral("%1: %2, expected %3").arg(name, lookText(look), lookText(expected))));
        }
        openedChart(window.get());
    }

    // The number back: computed again, and every mark gone.
    errors.clear();
    enterListText(typed, number);
    QCOMPARE(errors.texts(), QStringList{});
    QList<const char*> all = results;
    all << supplyResultNames();
    for (const char* name : all) {
        const ResultLook look = lookOf(window.get(), name), expected = lookOf(reference.get(), name);
        QVERIFY2(look.text == expected.text && look.red == expected.red && !look.notCurrent
                     && look.heard == expected.heard,
                 qPrintable(QStringLiteral("%1: %2, expected %3").arg(name, lookText(look), lookText(expected))));
    }
    QCOMPARE(window->template findChild<charts::ChartWindow*>()->summary(), openedChart(reference.get())->summary());
}

// One keystroke after another into a list: each keystroke that leaves text that is no number shows
// exactly one box (naming a list of the section), whatever another list holds (before). boxes: for
// each keystroke the box it shows, "" for none.
inline void addKeystrokeBoxColumns()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("boxes");
}

template <class Window>
void verifyOneBoxPerKeystroke(ErrorBoxes& errors)
{
    QFETCH(QStringList, before);
    QFETCH(QString, list);
    QFETCH(QString, typed);
    QFETCH(QStringList, boxes);
    QCOMPARE(boxes.size(), typed.size());
    auto window = shownWindow<Window>(QLatin1Char('.'));
    for (const QString& step : before)
        perform(window.get(), step);
    QLineEdit* edit = ::list(window.get(), list.toLatin1().constData())->lineEdit();
    edit->setFocus();
    edit->selectAll();
    for (qsizetype i = 0; i < typed.size(); ++i) {
        errors.clear();
        QTest::keyClick(edit, typed.at(i).toLatin1());
        const QStringList expected = boxes[i].isEmpty() ? QStringList{} : QStringList{boxes[i]};
        QVERIFY2(errors.texts() == expected,
                 qPrintable(QStringLiteral("after '%1': %2").arg(edit->text(), errors.texts().join(" | "))));
    }
}
