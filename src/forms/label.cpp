#include "forms/label.h"

#include "forms/accessibility.h"
#include "forms/controltexts.h"
#include "forms/fonts.h"

#include <QEvent>
#include <QPainter>

#include <array>
#include <memory>
#include <vector>

namespace forms {

namespace {

// The characters numbers are written with, in the order of Label::NumberMetrics::advances.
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

// What a label needs of its font to size itself to a number: the line height and the advances of
// the characters numbers are written with. A window has a handful of fonts and dozens of labels, so
// they are measured once for each font (at each resolution), when a label first needs them.
struct Label::NumberMetrics {
    int lineHeight; // px
    std::array<int, 13> advances;
};

const Label::NumberMetrics& Label::numberMetrics() const
{
    // Known by the font's key, which names everything a font is asked for, and no font object is
    // kept beyond the application.
    struct Measured {
        QString fontKey;
        int dpi;
        NumberMetrics metrics;
    };
    static std::vector<std::unique_ptr<Measured>> measured; // the GUI thread's; addresses stay put
    const QString fontKey = font().key();
    const int dpi = logicalDpiY();
    for (const auto& m : measured)
        if (m->dpi == dpi && m->fontKey == fontKey)
            return m->metrics;
    NumberMetrics metrics{m_metrics.height(), {}};
    for (int i = 0; i < kNumberCharacters.size(); ++i)
        metrics.advances[i] = m_metrics.horizontalAdvance(kNumberCharacters[i]);
    measured.push_back(std::make_unique<Measured>(Measured{fontKey, dpi, metrics}));
    return measured.back()->metrics;
}

Label::Label(QWidget* parent) : QLabel(parent), m_metrics(font()), m_contentsMargins(contentsMargins())
{
    installAccessibleInterfaces();
    setTextFormat(Qt::PlainText);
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
    if (!m_numberMetrics)
        m_numberMetrics = &numberMetrics();
    const QMargins& m = m_contentsMargins;
    const QSize fitted(textWidth(text()) + m.left() + m.right() + 2 * margin(),
                       m_numberMetrics->lineHeight + m.top() + m.bottom() + 2 * margin());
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
        width += m_numberMetrics->advances[i];
    }
    return width;
}

void Label::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    const QEvent::Type type = event->type();
    if (type == QEvent::FontChange || type == QEvent::ContentsRectChange || type == QEvent::StyleChange) {
        m_metrics = QFontMetrics(font());
        m_numberMetrics = nullptr;
        m_contentsMargins = contentsMargins();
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

void Label::setNotCurrent(bool notCurrent)
{
    if (notCurrent == m_notCurrent)
        return;
    m_notCurrent = notCurrent;
    if (notCurrent) {
        m_paletteWhileCurrent = palette(); // with what was set on it, so that the rest still follows the window's
        QPalette p = m_paletteWhileCurrent;
        p.setColor(QPalette::WindowText, clNotCurrent);
        setPalette(p);
    } else {
        setPalette(m_paletteWhileCurrent);
    }
    update();
}

QColor Label::paintedColor() const
{
    if (m_color == Color::Red && !m_notCurrent)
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
