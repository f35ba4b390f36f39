#include "active/activewindow.h"
#include "forms/application.h"
#include "passive/passivewindow.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char* argv[])
{
    QApplication qtApplication(argc, argv);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/mixolant.png"))); // both windows show it
    forms::Application application;
    auto* passive = application.createForm<PassiveWindow>(); // the first window created is the main window
    auto* active = application.createForm<ActiveWindow>();   // created hidden
    passive->setOnOpenActive([active] { forms::Form::bringToFront(active); });
    return application.run();
}
