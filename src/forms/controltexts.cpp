/*
 * Builds rows of names and tool tips for controls, and applies them to a window by object name. A
 * slider contributes three rows, its two bound boxes taking their wording from the slider's own
 * name and scale. Warnings are kept apart from the tool tip on labels and edits, and are joined to
 * it only when the text is read or shown, so the plain tool tip stays intact.
 */
#include "forms/controltexts.h"

#include "forms/edit.h"
#include "forms/label.h"
#include "forms/slidervalueedit.h"
#include "forms/trackbar.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QHelpEvent>
#include <QLineEdit>
#include <QToolTip>

namespace forms {

ControlTexts boundBoxTexts(const char* objectName, const QString& sliderName, Bound bound, Scale scale)
{
    const bool lower = bound == Bound::Min;
    QString toolTip;
    if (scale == Scale::Whole)
        toolTip = lower ? QCoreApplication::translate("forms::BoundBox",
                                                      "Setzt die Untergrenze des Schiebereglers „%1“. Eine ganze Zahl; "
                                                      "eine Untergrenze über der Obergrenze bleibt unbeachtet.")
                        : QCoreApplication::translate("forms::BoundBox",
                                                      "Setzt die Obergrenze des Schiebereglers „%1“. Eine ganze Zahl; "
                                                      "eine Obergrenze unter der Untergrenze bleibt unbeachtet.");
    else
        toolTip =
            lower ? QCoreApplication::translate(
                "forms::BoundBox",
                "Setzt die Untergrenze des Schiebereglers „%1“. Eine Dezimalzahl mit dem Dezimaltrennzeichen der "
                "Ländereinstellung, auf Zehntel gerundet; eine Untergrenze über der Obergrenze bleibt unbeachtet.")
                  : QCoreApplication::translate(
                      "forms::BoundBox",
                      "Setzt die Obergrenze des Schiebereglers „%1“. Eine Dezimalzahl mit dem Dezimaltrennzeichen der "
                      "Ländereinstellung, auf Zehntel gerundet; eine Obergrenze unter der Untergrenze bleibt "
                      "unbeachtet.");
    const QString name = lower ? QCoreApplication::translate("forms::BoundBox", "Untergrenze %1")
                               : QCoreApplication::translate("forms::BoundBox", "Obergrenze %1");
    // The slider's name fills both texts: for "Tiefe" and Bound::Min the accessible name becomes
    // "Untergrenze Tiefe".
    return {objectName, name.arg(sliderName), toolTip.arg(sliderName)};
}

void addSliderTexts(std::vector<ControlTexts>& rows, ControlTexts slider, const char* lowerBox, const char* upperBox)
{
    rows.push_back(boundBoxTexts(lowerBox, slider.name, Bound::Min, slider.scale));
    rows.push_back(boundBoxTexts(upperBox, slider.name, Bound::Max, slider.scale));
    // The slider's row goes last because moving it gives up the name that both bound rows read.
    rows.push_back(std::move(slider));
}

void applyControlTexts(QWidget& window, const std::vector<ControlTexts>& table)
{
    for (const ControlTexts& texts : table) {
        const QString name = QString::fromLatin1(texts.objectName);
        // findChild searches only descendants, so a row meant for the window itself has to be
        // matched separately.
        QWidget* control = window.objectName() == name ? &window : window.findChild<QWidget*>(name);
        Q_ASSERT_X(control, "applyControlTexts", texts.objectName);
        // Where asserts are compiled out, a row without a matching control is skipped and the rest
        // still apply.
        if (!control)
            continue;
        if (!texts.toolTip.isEmpty())
            control->setToolTip(texts.toolTip);
        // A label takes its name as a pattern, even an empty one, and needs none of the steps
        // below.
        if (auto* label = qobject_cast<Label*>(control)) {
            label->setAccessibleNamePattern(texts.name);
            continue;
        }
        if (!texts.name.isEmpty())
            control->setAccessibleName(texts.name);
        if (auto* bar = qobject_cast<TrackBar*>(control)) {
            bar->setSpokenValue(texts.scale, texts.spokenValue);
            // The slider's value field is given the slider's tool tip, so this has to follow
            // setToolTip above.
            if (SliderValueEdit* typed = bar->valueEdit())
                typed->explain(bar->toolTip());
        }
        if (auto* list = qobject_cast<QComboBox*>(control)) {
            // An editable list has a line edit of its own, which needs the name too; a list that
            // is not editable has none.
            if (list->lineEdit())
                list->lineEdit()->setAccessibleName(texts.name);
            if (auto* caption = window.findChild<Label*>(QString::fromLatin1(texts.caption))) {
                caption->setBuddy(list);
                caption->setAccessibleName(texts.name);
            }
        }
    }
}

void describe(QWidget& control, const QString& description)
{
    // Unchanged text is not set again, so repeated calls raise no needless accessibility event.
    if (control.accessibleDescription() != description)
        control.setAccessibleDescription(description);
}

namespace {

QString withWarning(const QString& own, const QString& warning)
{
    // An empty warning leaves the text as it is; otherwise a blank line separates the two.
    return warning.isEmpty() ? own : own + QStringLiteral("\n\n") + warning;
}

} // namespace

// Controls other than Label and Edit ignore the warning. An empty one takes an earlier warning out
// of the shown text.
void warnInToolTip(QWidget& control, const QString& warning)
{
    if (auto* label = qobject_cast<Label*>(&control))
        label->setToolTipWarning(warning);
    else if (auto* edit = qobject_cast<Edit*>(&control))
        edit->setToolTipWarning(warning);
}

QString shownToolTip(const QWidget& control)
{
    if (const auto* label = qobject_cast<const Label*>(&control))
        return withWarning(control.toolTip(), label->toolTipWarning());
    if (const auto* edit = qobject_cast<const Edit*>(&control))
        return withWarning(control.toolTip(), edit->toolTipWarning());
    return control.toolTip();
}

bool showToolTipWithWarning(QWidget& control, QEvent* event, const QString& warning)
{
    // False means that nothing was shown and the event is still the caller's to handle. The type
    // check also has to precede the cast to QHelpEvent below.
    if (event->type() != QEvent::ToolTip || warning.isEmpty() || control.toolTip().isEmpty())
        return false;
    QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), withWarning(control.toolTip(), warning), &control);
    return true;
}

} // namespace forms
