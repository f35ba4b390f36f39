#include "forms/label.h"

#include "forms/accessibility.h"
#include "forms/controltexts.h"
#include "forms/fonts.h"

#include <QEvent>
#include <QPainter>

namespace forms {

namespace {

const QString kNumberCharacters = QStringLiteral("0123456789-.,");

} // namespace

Label::Label(QWidget* parent) : QLabel(parent), m_metrics(font())
{
    installAccessibleInterfaces();
    setTextFormat(Qt::PlainText);
    updateMetrics();
}

void Label::updateMetrics()
{
    m_metrics = QFontMetrics(font());
    for (int i = 0; i < kNumberCharacters.size(); ++i)
        m_numberAdvances[i] = m_metrics.horizontalAdvance(kNumberCharacters[i]);
}

void Label::setCaption(const QString& caption)
{
    if (caption == text())
        return;
    setText(caption);
    fitToCaption();
}

void Label::fitToCaption()
{
    // One line of plain text: its advance and the font's line height (cheaper than sizeHint(),
    // which lays the text out in full on every change).
    const QMargins m = contentsMargins();
    resize(textWidth(text()) + m.left() + m.right() + 2 * margin(),
           m_metrics.height() + m.top() + m.bottom() + 2 * margin());
}

int Label::textWidth(const QString& text) const
{
    // Numbers are re-written on every change; their characters have no kerning, so their width is
    // the sum of the advances, without shaping the text again.
    int width = 0;
    for (const QChar c : text) {
        const int i = kNumberCharacters.indexOf(c);
        if (i < 0)
            return m_metrics.horizontalAdvance(text);
        width += m_numberAdvances[i];
    }
    return width;
}

void Label::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        updateMetrics();
        fitToCaption();
    }
}

void Label::setColor(Color color)
{
    if (color == m_color)
        return;
    m_color = color;
    update();
}

QColor Label::paintedColor() const
{
    if (m_color == Color::Red)
        return clRed;
    return parentWidget() ? parentWidget()->palette().color(QPalette::Window) : palette().color(QPalette::Window);
}

void Label::paintEvent(QPaintEvent* event)
{
    QPainter(this).fillRect(rect(), paintedColor());
    QLabel::paintEvent(event);
}

QString Label::spokenName() const
{
    if (!m_accessibleNamePattern.isEmpty())
        return m_accessibleNamePattern.arg(text());
    return accessibleName().isEmpty() ? text() : accessibleName();
}

void Label::setTextColor(const QColor& color)
{
    QPalette p = palette();
    p.setColor(QPalette::WindowText, color);
    setPalette(p);
}

bool Label::event(QEvent* event)
{
    return showToolTipWithWarning(*this, event, m_toolTipWarning) || QLabel::event(event);
}

} // namespace forms
