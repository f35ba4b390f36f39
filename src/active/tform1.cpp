/*
 * Names, titles, places and sizes a form without adding controls.
 */
#include "active/tform1.h"

TForm1::TForm1(QWidget* parent) : Form(parent)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Form1"));
    move(68, 545);
    resize(791, 472);
}
