#include "active/tform1.h"
#include "forms/application.h"
#include "passive/tform2.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char* argv[])
{
    QApplication qtApplication(argc, argv);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/mixolant.png"))); // both windows show it
    forms::Application application;
    auto* passive = application.createForm<TForm2>(); // the first window created is the main window
    auto* active = application.createForm<TForm1>();  // created hidden
    passive->setOnOpenActive([active] { forms::Form::bringToFront(active); });
    return application.run();
}
