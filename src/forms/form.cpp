#include "forms/form.h"

#include "forms/controls.h"
#include "forms/dispatch.h"
#include "forms/fonts.h"

#include <QCloseEvent>
#include <QCoreApplication>

#include <exception>

namespace forms {

Form::Form(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setFont(windowFont());
    setAutoFillBackground(true);
}

QColor Form::btnFace() const { return palette().color(QPalette::Window); }

Label* Form::addLabel(const char* name, int left, int top, int width, int height, const QFont& font)
{
    auto* label = add<Label>(name, left, top, width, height);
    label->setFont(font);
    label->setCaption(QString::fromLatin1(name));
    return label;
}

Edit* Form::addEdit(const char* name, int left, int top, int width, int height)
{
    auto* edit = add<Edit>(name, left, top, width, height);
    edit->setText(QString::fromLatin1(name));
    return edit;
}

TrackBar* Form::addTrackBar(const char* name, int left, int top, int width, int height, int min, int max, int position)
{
    auto* bar = add<TrackBar>(name, left, top, width, height);
    bar->setRange(min, max); // no OnChange is attached yet
    bar->setValue(position);
    return bar;
}

Button* Form::addButton(const char* name, int left, int top, int width, int height, const QString& caption)
{
    auto* button = add<Button>(name, left, top, width, height);
    button->setText(caption);
    return button;
}

Label* Form::addCaption(const char* name, int left, int top, int width, int height, const QFont& font,
                        const QString& caption)
{
    Label* label = addLabel(name, left, top, width, height, font);
    m_captions.emplace_back(label, caption);
    return label;
}

void Form::showCaptions()
{
    for (const auto& [label, caption] : m_captions)
        label->setCaption(caption);
}

void Form::bringToFront(QWidget* window)
{
    window->show();
    window->raise();
    window->activateWindow();
}

void Form::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (m_activated || event->spontaneous())
        return;
    // Once only: running it again when focus comes back from the other window would throw
    // away what the user set.
    m_activated = true;
    dispatch(announcing([this] { FormActivate(); }));
}

std::function<void()> Form::announcing(std::function<void()> handler)
{
    return [this, handler = std::move(handler)] {
        ++m_runningHandlers;
        std::exception_ptr failure;
        try {
            handler();
        } catch (...) {
            failure = std::current_exception(); // announced first, then shown by the dispatch point
        }
        if (--m_runningHandlers == 0)
            emit modelChanged();
        if (failure)
            std::rethrow_exception(failure);
    };
}

void Form::bindBoundBox(Edit* box, TrackBar* slider, Bound bound, Scale scale)
{
    box->setOnChange(announcing([box, slider, bound, scale] { setBoundFromText(*slider, bound, scale, box->text()); }));
}

void Form::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    if (m_mainForm && event->isAccepted())
        QCoreApplication::quit();
}

} // namespace forms
