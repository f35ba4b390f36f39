#pragma once

// The bodies of the tests that both calculator windows run, each window with its own table of cases:
// a test adds the columns with add...Columns() in its _data function and calls verify...(), which
// fetches the columns itself (and opens the window, where the row gives the separator).

#include "core/numbertext.h"
#include "forms/controltexts.h"
#include "forms/form.h"
#include "support/screenreader.h"
#include "support/windowdriver.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <vector>

// A number written with a decimal point, as the user reads it under the separator in use.
inline QString loc(const char* textWithPoint) { return core::localizedDecimal(QString::fromUtf8(textWithPoint)); }

// The window after its first activation, under the given decimal separator.
template <class Window>
std::unique_ptr<Window> shownWindow(QChar separator)
{
    core::setDecimalSeparator(separator);
    auto window = std::make_unique<Window>();
    window->show();
    return window;
}

// One user action, after some steps: it is announced once, and shows these error boxes.
inline void addAnnouncementColumns()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QStringList>("errorBoxes");
}

template <class Window>
void verifyAnnouncedOnce(ErrorBoxes& errors)
{
    QFETCH(QStringList, before);
    QFETCH(QString, action);
    auto window = shownWindow<Window>(QLatin1Char('.'));
    for (const QString& step : before)
        perform(window.get(), step);
    errors.clear();
    QSignalSpy announcements(window.get(), &forms::Form::modelChanged);
    perform(window.get(), action);
    QCOMPARE(announcements.size(), 1);
    QTEST(errors.texts(), "errorBoxes");
}

// A control named in a row (the window by its own name) under a decimal separator, and what is
// expected of it: addControlColumns("name") for verifyHeardName, addControlColumns("part") for
// verifyToolTip.
inline void addControlColumns(const char* expected)
{
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>(expected);
}

inline QWidget* controlOfRow(QWidget* window)
{
    QFETCH(QString, control);
    return control == window->objectName() ? window : window->findChild<QWidget*>(control);
}

// What a screen reader calls the control.
template <class Window>
void verifyHeardName()
{
    QFETCH(QString, separator);
    auto window = shownWindow<Window>(separator.at(0));
    QWidget* widget = controlOfRow(window.get());
    QVERIFY(widget);
    QTEST(heardName(widget), "name");
    if (auto* list = qobject_cast<QComboBox*>(widget)) // named on other platforms too
        QTEST(list->accessibleName(), "name");
}

// A part of the control's tool tip.
template <class Window>
void verifyToolTip()
{
    QFETCH(QString, separator);
    QFETCH(QString, part);
    auto window = shownWindow<Window>(separator.at(0));
    QWidget* widget = controlOfRow(window.get());
    QVERIFY(widget);
    QVERIFY2(widget->toolTip().contains(part), qPrintable(widget->toolTip()));
}

// What a screen reader learns of a slider after a step ("" for none): its value as heard, and its
// value, bounds and step in the unit the user sees.
inline void addSliderValueColumns()
{
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("step");
    QTest::addColumn<QString>("slider");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("minimum");
    QTest::addColumn<double>("maximum");
    QTest::addColumn<double>("step size");
}

template <class Window>
void verifySliderValue()
{
    QFETCH(QString, separator);
    QFETCH(QString, step);
    QFETCH(QString, slider);
    auto window = shownWindow<Window>(separator.at(0));
    if (!step.isEmpty())
        perform(window.get(), step);
    QAccessibleInterface* bar = accessible(window->template findChild<forms::TrackBar*>(slider));
    QCOMPARE(bar->role(), QAccessible::Slider);
    QTEST(bar->text(QAccessible::Value), "text");
    QAccessibleValueInterface* value = bar->valueInterface();
    QVERIFY(value);
    QTEST(value->currentValue().toDouble(), "value");
    QTEST(value->minimumValue().toDouble(), "minimum");
    QTEST(value->maximumValue().toDouble(), "maximum");
    QTEST(value->minimumStepSize().toDouble(), "step size");
}

// Every control a user reaches with the keyboard (so many) has a name and a tool tip, every row of
// the window's table finds its control, and each result label has a tool tip.
inline void verifyEveryControlNamedAndExplained(QWidget* window, const std::vector<forms::ControlTexts>& table,
                                                int reachable, const QList<const char*>& results)
{
    const QList<QWidget*> controls = focusableControls(window);
    QCOMPARE(controls.size(), reachable);
    for (QWidget* control : controls) {
        QVERIFY2(!heardName(control).trimmed().isEmpty(), qPrintable(control->objectName()));
        QVERIFY2(!control->toolTip().isEmpty(), qPrintable(control->objectName()));
    }
    for (const forms::ControlTexts& row : table)
        QVERIFY2(row.objectName == window->objectName() || window->findChild<QWidget*>(row.objectName), row.objectName);
    QCOMPARE(accessible(window)->role(), QAccessible::Window);
    for (const char* result : results)
        QVERIFY2(!label(window, result)->toolTip().isEmpty(), result);
}
