/*
 * Extends a line edit with a change handler, margins that follow the text, and colours for two
 * result states. Text, size, font and style changes all lead to fitTextMargins, which works from
 * the current text and frame. The two state setters store a flag and leave the choice of colours
 * to paintColors.
 */
#include "forms/edit.h"

#include "forms/controltexts.h"
#include "forms/dispatch.h"
#include "forms/fonts.h"

#include <QApplication>

#include <QEvent>
#include <QFontMetricsF>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>
#include <cmath>

namespace forms {

Edit::Edit(QWidget* parent) : QLineEdit(parent)
{
    connect(this, &QLineEdit::textChanged, this, [this] {
        fitTextMargins();
        if (m_onChange)
            dispatch(m_onChange);
    });
}

void Edit::resizeEvent(QResizeEvent* event)
{
    QLineEdit::resizeEvent(event);
    fitTextMargins();
}

void Edit::changeEvent(QEvent* event)
{
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        fitTextMargins();
}

void Edit::fitTextMargins()
{
    constexpr int kInnerMargin = 2; // px QLineEdit leaves free inside the frame, on each side
    QStyleOptionFrame option;
    initStyleOption(&option);
    const int inside = style()->subElementRect(QStyle::SE_LineEditContents, &option, this).width();
    // The caret after the last character needs one pixel more than the text (all px logical).
    const int needed = int(std::ceil(QFontMetricsF(font()).horizontalAdvance(text()))) + 1;
    const int missing = needed - (inside - 2 * kInnerMargin);
    // A negative margin lends the text the free pixels, half of the lack on each side, rounded up.
    // With inside 21 the room is 17: a text needing 19 lacks 2 and gets -1, one needing 20 lacks 3
    // and gets -2. The cap of 2 means that a longer text still scrolls.
    const int margin = missing > 0 ? -std::min(kInnerMargin, (missing + 1) / 2) : 0;
    if (textMargins().left() != margin)
        setTextMargins(margin, 0, margin, 0);
}

void Edit::setRed(bool red)
{
    if (red == m_red)
        return;
    m_red = red;
    paintColors();
}

void Edit::setNotCurrent(bool notCurrent)
{
    if (notCurrent == m_notCurrent)
        return;
    m_notCurrent = notCurrent;
    paintColors();
}

void Edit::paintColors()
{
    // The usual colours come from the application, since this widget's own palette may still hold
    // the red or grey of an earlier call.
    const QPalette usual = QApplication::palette(this);
    QPalette p = palette();
    p.setColor(QPalette::Base, m_red && !m_notCurrent ? clRed : usual.color(QPalette::Base));
    p.setColor(QPalette::Text, m_notCurrent ? clNotCurrent : usual.color(QPalette::Text));
    setPalette(p);
}

bool Edit::event(QEvent* event)
{
    return showToolTipWithWarning(*this, event, m_toolTipWarning) || QLineEdit::event(event);
}

} // namespace forms
