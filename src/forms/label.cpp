#include "forms/label.h"

#include "forms/fonts.h"

namespace forms {

Label::Label(QWidget* parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setAutoFillBackground(true);
    setColor(Color::BtnFace);
}

void Label::setCaption(const QString& caption)
{
    setText(caption);
    adjustSize();
}

void Label::setColor(Color color)
{
    m_color = color;
    QPalette p = palette();
    p.setColor(QPalette::Window, color == Color::Red
                                     ? clRed
                                     : parentWidget() ? parentWidget()->palette().color(QPalette::Window)
                                                      : p.color(QPalette::Window));
    setPalette(p);
}

void Label::setTextColor(const QColor& color)
{
    QPalette p = palette();
    p.setColor(QPalette::WindowText, color);
    setPalette(p);
}

} // namespace forms
