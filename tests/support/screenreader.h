#pragma once

#include <QAccessible>
#include <QWidget>

// What a screen reader learns of a control through Qt's accessibility interfaces.
inline QAccessibleInterface* accessible(QWidget* widget)
{
    QAccessibleInterface* interface = QAccessible::queryAccessibleInterface(widget);
    if (!interface)
        qFatal("%s has no accessible interface", qPrintable(widget->objectName()));
    return interface;
}

// The name it speaks. Qt's Linux bridge names a drop-down list by its text; a screen reader then
// takes the list's name from the label that labels it.
inline QString heardName(QWidget* widget)
{
    QAccessibleInterface* interface = accessible(widget);
    if (interface->role() == QAccessible::ComboBox) {
        const auto labels = interface->relations(QAccessible::Label);
        return labels.isEmpty() ? QString() : labels.first().first->text(QAccessible::Name);
    }
    return interface->text(QAccessible::Name);
}

inline QString heardDescription(QWidget* widget) { return accessible(widget)->text(QAccessible::Description); }

// Controls a user reaches with the Tab key (a drop-down list's edit field is reached as the list).
inline QList<QWidget*> focusableControls(QWidget* window)
{
    QList<QWidget*> controls;
    for (QWidget* widget : window->findChildren<QWidget*>())
        if ((widget->focusPolicy() & Qt::TabFocus) && widget->isVisibleTo(window) && !widget->focusProxy())
            controls << widget;
    return controls;
}
