#pragma once

#include "active/activewindow.h"
#include "core/numbertext.h"
#include "passive/passivewindow.h"
#include "shell/plancommands.h"
#include "shell/program.h"
#include "support/windowdriver.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTimer>

#include <functional>
#include <memory>

// Both calculators as the program makes them, with their menu bars, under a decimal separator:
// the main window shown (its activation has run), the active one hidden.
struct Calculators {
    explicit Calculators(QChar separator) : program({separator}) { passive->show(); }
    forms::Form* window(core::Calculator calculator) const
    {
        return calculator == core::Calculator::Passive ? static_cast<forms::Form*>(passive) : active;
    }

    shell::Program program;
    PassiveWindow* const passive = &program.passive();
    ActiveWindow* const active = &program.active();
    shell::PlanCommands* const commands = &program.commands();
};

// Everything a window shows: each slider's range and position, each text, each label's colour,
// and whether the window is shown. Two equal states look the same to the user.
inline QStringList screenState(const QWidget* window)
{
    QStringList state{QStringLiteral("%1 visible %2").arg(window->objectName()).arg(window->isVisible())};
    for (const auto* slider : window->findChildren<forms::TrackBar*>())
        state << QStringLiteral("%1 %2..%3 @%4")
                     .arg(slider->objectName())
                     .arg(slider->min())
                     .arg(slider->max())
                     .arg(slider->position());
    for (const auto* edit : window->findChildren<forms::Edit*>())
        state << edit->objectName() + QStringLiteral(" '") + edit->text() + QLatin1Char('\'');
    for (const auto* list : window->findChildren<forms::ComboBox*>())
        state << list->objectName() + QStringLiteral(" '") + list->text() + QLatin1Char('\'');
    for (const auto* label : window->findChildren<forms::Label*>())
        state << QStringLiteral("%1 '%2' %3")
                     .arg(label->objectName(), label->caption())
                     .arg(label->color() == forms::Label::Color::Red ? "red" : "window colour");
    state.sort();
    return state;
}

// Runs fn on the first modal dialog of type T that shows up: a modal dialog's exec() blocks the
// test, so a timer looks for it.
template <class T>
class OnModal {
public:
    explicit OnModal(std::function<void(T*)> fn) : m_fn(std::move(fn))
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            if (auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget()); dialog && !m_seen) {
                m_seen = true;
                m_fn(dialog);
            }
        });
        m_timer.start(10);
    }
    bool seen() const { return m_seen; }

private:
    std::function<void(T*)> m_fn;
    QTimer m_timer;
    bool m_seen = false;
};

// Output of a command-line tool (poppler-utils); empty if it could not run.
inline QString toolOutput(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Every run of white space as one blank: table cells and wrapped lines read as one sentence.
inline QString collapsed(QString text) { return text.replace(QRegularExpression(QStringLiteral("\\s+")), " "); }

inline QString nativePath(const QString& path) { return QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()); }
