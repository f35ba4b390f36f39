/*
 * Sets up the process-wide state for the windows, owns the forms and runs the event loop. The
 * first form adopted becomes the main one, which run() shows.
 */
#include "forms/application.h"

#include "core/numbertext.h"
#include "forms/fonts.h"

#include <QApplication>
#include <QFileInfo>

namespace forms {

Application::Application(QChar decimalSeparator)
{
    core::setDecimalSeparator(decimalSeparator);
    // Closing the last window no longer ends exec(); something must quit explicitly.
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setFont(windowFont());
}

Application::~Application() = default;

void Application::adopt(std::unique_ptr<Form> form)
{
    // Must precede push_back: the list is empty only for the first form.
    form->setMainForm(m_forms.empty());
    m_forms.push_back(std::move(form));
}

int Application::run()
{
    if (Form* main = mainForm())
        main->show();
    return QApplication::exec();
}

QString Application::creditLine()
{
    return QCoreApplication::translate("forms::Application", "© 2026 Das Mixolant-Team · Gasplanung für SCR-Taucher");
}

QString Application::title() { return titleFromProgramPath(QApplication::applicationFilePath()); }

// Cuts at the first dot: "/opt/MY.APP.EXE" gives "My".
QString Application::titleFromProgramPath(const QString& path)
{
    QString name = QFileInfo(path).fileName();
    const int dot = name.indexOf(QLatin1Char('.'));
    if (dot >= 0)
        name.truncate(dot);
    return name.left(1) + name.mid(1).toLower();
}

} // namespace forms
