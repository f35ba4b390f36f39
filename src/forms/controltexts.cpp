#include "forms/controltexts.h"

#include "forms/label.h"
#include "forms/trackbar.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QVariant>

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
    return {objectName, name.arg(sliderName), toolTip.arg(sliderName)};
}

void applyControlTexts(QWidget& window, const std::vector<ControlTexts>& table)
{
    for (const ControlTexts& texts : table) {
        const QString name = QString::fromLatin1(texts.objectName);
        QWidget* control = window.objectName() == name ? &window : window.findChild<QWidget*>(name);
        Q_ASSERT_X(control, "applyControlTexts", texts.objectName);
        if (!control)
            continue;
        if (!texts.toolTip.isEmpty())
            control->setToolTip(texts.toolTip);
        if (auto* label = qobject_cast<Label*>(control)) {
            label->setAccessibleNamePattern(texts.name);
            continue;
        }
        if (!texts.name.isEmpty())
            control->setAccessibleName(texts.name);
        if (auto* bar = qobject_cast<TrackBar*>(control))
            bar->setSpokenValue(texts.scale, texts.spokenValue);
        if (auto* list = qobject_cast<QComboBox*>(control)) {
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
    if (control.accessibleDescription() != description)
        control.setAccessibleDescription(description);
}

void warnInToolTip(QWidget& control, const QString& warning)
{
    // The tool tip from the texts table, kept beside the control the first time a warning comes.
    static const char kOwnToolTip[] = "mixolantOwnToolTip";
    QVariant own = control.property(kOwnToolTip);
    if (!own.isValid()) {
        own = control.toolTip();
        control.setProperty(kOwnToolTip, own);
    }
    const QString tip = warning.isEmpty() ? own.toString() : own.toString() + QStringLiteral("\n\n") + warning;
    if (control.toolTip() != tip)
        control.setToolTip(tip);
}

} // namespace forms
