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

// What a window shows, by objectName: every label's text, colour and description, every edit box's
// and list's text, every slider's position and bounds. A slider's value edit is left out.
inline QStringList shownState(const QWidget* window)
{
    QStringList state;
    for (const QWidget* w : window->findChildren<QWidget*>()) {
        QString shown;
        if (const auto* l = qobject_cast<const forms::Label*>(w))
            shown = l->text() + (l->color() == forms::Label::Color::Red ? " red " : " ") + l->accessibleDescription();
        else if (const auto* e = qobject_cast<const forms::Edit*>(w))
            shown = e->text() + (e->isRed() ? " red" : "");
        else if (const auto* c = qobject_cast<const QComboBox*>(w))
            shown = c->currentText();
        else if (const auto* t = qobject_cast<const forms::TrackBar*>(w))
            shown = QStringLiteral("%1 in %2..%3").arg(t->position()).arg(t->min()).arg(t->max());
        else
            continue;
        state << w->objectName() + QLatin1Char('=') + shown;
    }
    return state;
}

// A slider's value typed after some steps: the edit opened by a double-click on the value label or
// by F2 on the slider, the value it shows, the text typed and the key that ends it ("Return",
// "Enter", "Escape"), the slider's position after it and the error boxes it raised.
inline void addTypedSliderValueColumns()
{
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QString>("slider");
    QTest::addColumn<QString>("valueLabel");
    QTest::addColumn<QString>("opening");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("position");
    QTest::addColumn<QStringList>("errorBoxes");
}

// Moves a slider to a position by arrow keys, at least one key press even where it is already there.
inline void moveByKeys(forms::TrackBar* bar, int position)
{
    if (bar->position() == position) // there and back, so that its handler runs
        QTest::keyClick(bar, position > bar->min() ? Qt::Key_Left : Qt::Key_Right);
    while (bar->position() < position)
        QTest::keyClick(bar, Qt::Key_Right);
    while (bar->position() > position)
        QTest::keyClick(bar, Qt::Key_Left);
}

// Through the real widgets. A value taken leaves the window as arrow keys moving the slider there
// leave a twin window (announced once); a refused one or Escape changes nothing on screen and
// announces nothing, and after a refusal the edit stays open with the text typed.
template <class Window>
void verifyTypedSliderValue(ErrorBoxes& errors)
{
    QFETCH(QString, separator);
    QFETCH(QStringList, before);
    QFETCH(QString, slider);
    QFETCH(QString, valueLabel);
    QFETCH(QString, opening);
    QFETCH(QString, typed);
    QFETCH(QString, key);
    QFETCH(int, position);
    QFETCH(QStringList, errorBoxes);
    auto window = shownWindow<Window>(separator.at(0));
    for (const QString& step : before)
        perform(window.get(), step);
    errors.clear();
    forms::TrackBar* bar = ::slider(window, slider.toLatin1().constData());
    const QStringList stateBefore = shownState(window.get());

    if (opening == QLatin1String("F2")) {
        bar->setFocus();
        QTest::keyClick(bar, Qt::Key_F2);
    } else {
        QCOMPARE(opening, QStringLiteral("double-click"));
        QTest::mouseDClick(::label(window, valueLabel.toLatin1().constData()), Qt::LeftButton);
    }
    auto* edit = window->template findChild<QLineEdit*>(slider + QStringLiteral("_edit"));
    QVERIFY(edit);
    QVERIFY(edit->isVisible());
    QTEST(edit->text(), "shown");
    QCOMPARE(edit->selectedText(), edit->text()); // typing replaces it
    QVERIFY(edit->geometry().contains(::label(window, valueLabel.toLatin1().constData())->geometry().topLeft()));

    QSignalSpy announcements(window.get(), &forms::Form::modelChanged);
    if (typed.isEmpty())
        QTest::keyClick(edit, Qt::Key_Delete);
    else
        QTest::keyClicks(edit, typed);
    const Qt::Key end = key == QLatin1String("Escape")  ? Qt::Key_Escape
                        : key == QLatin1String("Enter") ? Qt::Key_Enter
                                                        : Qt::Key_Return;
    QTest::keyClick(edit, end);
    QCOMPARE(errors.texts(), errorBoxes);
    QTEST(bar->position(), "position");
    const bool refused = !errorBoxes.isEmpty();
    QCOMPARE(edit->isVisible(), refused);
    if (refused)
        QCOMPARE(edit->text(), typed);
    if (refused || end == Qt::Key_Escape) {
        QCOMPARE(announcements.size(), 0);
        QCOMPARE(shownState(window.get()), stateBefore);
        return;
    }
    QCOMPARE(announcements.size(), 1);
    auto twin = shownWindow<Window>(separator.at(0));
    for (const QString& step : before)
        perform(twin.get(), step);
    moveByKeys(::slider(twin, slider.toLatin1().constData()), position);
    QCOMPARE(shownState(window.get()), shownState(twin.get()));
}

// The slider and its value label say how a value is typed, in tool tip and accessible description.
inline void verifyTypedValueExplained(QWidget* window, const char* sliderName, const char* valueLabel,
                                      const QString& hint)
{
    forms::TrackBar* bar = slider(window, sliderName);
    QVERIFY2(bar->toolTip().endsWith(QStringLiteral("\n\n") + hint), qPrintable(bar->toolTip()));
    QCOMPARE(bar->accessibleDescription(), hint);
    forms::Label* value = label(window, valueLabel);
    QCOMPARE(value->toolTip(), hint);
    QCOMPARE(value->accessibleDescription(), hint);
}
