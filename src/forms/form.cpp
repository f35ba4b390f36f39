#include "forms/form.h"

#include "forms/dispatch.h"
#include "forms/fonts.h"

#include <QCloseEvent>
#include <QCoreApplication>

namespace forms {

Form::Form(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setFont(windowFont());
    setAutoFillBackground(true);
}

QColor Form::btnFace() const { return palette().color(QPalette::Window); }

void Form::bringToFront(Form* form)
{
    form->show();
    form->raise();
    form->activateWindow();
}

void Form::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (m_activated || event->spontaneous())
        return;
    // Once only: running it again when focus comes back from the other window would throw
    // away what the user set.
    m_activated = true;
    dispatch([this] { FormActivate(); });
}

void Form::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    if (m_mainForm && event->isAccepted())
        QCoreApplication::quit();
}

} // namespace forms
