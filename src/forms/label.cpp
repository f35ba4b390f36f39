#include "forms/label.h"

#include "forms/accessibility.h"
#include "forms/controltexts.h"
#include "forms/fonts.h"

#include <QEvent>
#include <QPainter>

namespace forms {

namespace {

// The characters numbers are written with, in the order of Label::m_numberAdvances.
const QString kNumberCharacters = QStringLiteral("0123456789-.,");

// Where c stands in kNumberCharacters, or -1.
int numberCharacterIndex(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    switch (u) {
    case u'-':
        return 10;
    case u'.':
        return 11;
    case u',':
        return 12;
    default:
        return -1;
    }
}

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
    m_lineHeight = m_metrics.height();
    for (int i = 0; i < kNumberCharacters.size(); ++i)
        m_numberAdvances[i] = m_metrics.horizontalAdvance(kNumberCharacters[i]);
    m_contentsMargins = contentsMargins();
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
    const QMargins& m = m_contentsMargins;
    const QSize fitted(textWidth(text()) + m.left() + m.right() + 2 * margin(),
                       m_lineHeight + m.top() + m.bottom() + 2 * margin());
    // Fixed at that size: no layout places a label, and a label of fixed size does not post its
    // parent a layout request on every new text (QLabel::setText asks for one). Most new numbers
    // keep their width, so most new texts change no size at all.
    if (fitted != size() || minimumSize() != fitted || maximumSize() != fitted)
        setFixedSize(fitted);
}

int Label::textWidth(const QString& text) const
{
    // Numbers are re-written on every change; their characters have no kerning, so their width is
    // the sum of the advances, without shaping the text again.
    int width = 0;
    for (const QChar c : text) {
        const int i = numberCharacterIndex(c);
        if (i < 0)
            return m_metrics.horizontalAdvance(text);
        width += m_numberAdvances[i];
    }
    return width;
}

void Label::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    const QEvent::Type type = event->type();
    if (type == QEvent::FontChange || type == QEvent::ContentsRectChange || type == QEvent::StyleChange) {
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
