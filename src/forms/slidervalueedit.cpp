/*
 * Lets a slider's value be typed. One event filter watches the slider, its value label and the
 * line edit, and drives everything: an opening gesture fills the edit from the slider's current
 * position, Enter has the text checked and handed to the slider as a user move, and Escape or a
 * loss of focus to another control hides the edit. The edit is reused between openings, and its
 * hidden flag is the only record of whether typing is in progress.
 */
#include "forms/slidervalueedit.h"

#include "core/errorboxtext.h"
#include "core/extended.h"
#include "core/numbertext.h"
#include "forms/controltexts.h"
#include "forms/dispatch.h"
#include "forms/label.h"
#include "forms/trackbar.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

#include <algorithm>
#include <string>

namespace forms {

namespace {

int decimalsOf(Scale scale) { return scale == Scale::Tenths ? 1 : 0; }

// A position in the slider's unit, as exactly as extended precision holds it (a tenth rounded once).
core::Extended valueOf(int position, Scale scale)
{
    // Position 125 gives 12.5 in tenths and 125 in whole units.
    return scale == Scale::Tenths ? core::Extended(position) / 10 : core::Extended(position);
}

} // namespace

// The slider is the QObject parent, so this object is deleted with it. The label is only
// referenced, not owned.
SliderValueEdit::SliderValueEdit(TrackBar& slider, Label& valueLabel, Scale scale)
    : QObject(&slider), m_slider(slider), m_label(valueLabel), m_scale(scale)
{
    slider.setValueEdit(this);
    slider.installEventFilter(this);
    valueLabel.installEventFilter(this);
}

QString SliderValueEdit::hint(Scale scale)
{
    return scale == Scale::Tenths
               ? tr("Doppelklick auf den Wert oder F2 am Regler öffnet ein Feld, in das sich der Wert tippen lässt: "
                    "in Zehnteln, mit dem Dezimaltrennzeichen der Ländereinstellung, zwischen den Grenzen des "
                    "Reglers. Die Eingabetaste setzt ihn, Escape bricht ab.")
               : tr("Doppelklick auf den Wert oder F2 am Regler öffnet ein Feld, in das sich der Wert tippen lässt: "
                    "eine ganze Zahl zwischen den Grenzen des Reglers. Die Eingabetaste setzt ihn, Escape bricht ab.");
}

void SliderValueEdit::explain(const QString& sliderToolTip)
{
    const QString words = hint(m_scale);
    // The slider's own tip comes from the caller and is not read back from the widget, so a second
    // call replaces the hint instead of appending it again.
    m_slider.setToolTip(sliderToolTip.isEmpty() ? words : sliderToolTip + QStringLiteral("\n\n") + words);
    describe(m_slider, words);
    m_label.setToolTip(words);
    describe(m_label, words);
}

std::variant<int, QString> SliderValueEdit::typedPosition(const QString& text, Scale scale, int min, int max,
                                                          const QString& sliderName)
{
    const auto typed = core::u8::typedPosition(text.toStdString(), scale, min, max, sliderName.toStdString(),
                                               QString(core::decimalSeparator()).toStdString());
    if (const std::string* problem = std::get_if<std::string>(&typed))
        return QString::fromStdString(*problem);
    return std::get<std::int32_t>(typed);
}

// Asks for the edit's own hidden flag, not isVisible(), which would also be false while the whole
// window is hidden.
bool SliderValueEdit::isOpen() const { return m_edit && !m_edit->isHidden(); }

void SliderValueEdit::open()
{
    if (!m_edit) {
        // As a sibling of the label it shares the label's coordinates, and the parent widget owns
        // it.
        m_edit = new QLineEdit(m_label.parentWidget());
        m_edit->setObjectName(m_slider.objectName() + QStringLiteral("_edit"));
        m_edit->installEventFilter(this);
    }
    m_edit->setFont(m_label.font());
    m_edit->setToolTip(hint(m_scale));
    m_edit->setAccessibleName(tr("Wert für %1").arg(m_slider.accessibleName()));
    // Refilled at each opening, so text dropped earlier never comes back.
    m_edit->setText(core::formatFixed(valueOf(m_slider.position(), m_scale), decimalsOf(m_scale)));
    // Wide enough for a few digits beyond the label's, as tall as an edit in this font needs.
    const int width = std::max(m_label.width(), m_edit->fontMetrics().horizontalAdvance(QStringLiteral("0000000")));
    const int height = std::max(m_label.height(), m_edit->minimumSizeHint().height());
    m_edit->setGeometry(m_label.x(), m_label.y(), width, height);
    m_edit->show();
    m_edit->raise();
    m_edit->setFocus(Qt::OtherFocusReason);
    m_edit->selectAll();
}

void SliderValueEdit::take()
{
    // The bounds are read when Enter is pressed, so a range changed since the opening counts.
    const auto typed =
        typedPosition(m_edit->text(), m_scale, m_slider.min(), m_slider.max(), m_slider.accessibleName());
    if (const QString* problem = std::get_if<QString>(&typed)) {
        m_edit->selectAll();
        showErrorBox(*problem); // the slider stays; the edit stays open for another try
        return;
    }
    // Closed before the move, so that the slider's OnChange runs with the edit already hidden.
    leave();
    m_slider.moveByUser(std::get<int>(typed));
}

void SliderValueEdit::leave()
{
    // Hiding a focused edit sends it FocusOut, which leads back here through the filter; the
    // second call ends at this test.
    if (!isOpen())
        return;
    // Read before hide() takes the focus away. After a click on another control it is false, and
    // the focus stays where the user put it.
    const bool hadFocus = m_edit->hasFocus();
    m_edit->hide();
    if (hadFocus)
        m_slider.setFocus(Qt::OtherFocusReason);
}

bool SliderValueEdit::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (m_edit && watched == m_edit) {
        if (type == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                take();
                // Consumed, so the key reaches neither the line edit nor, through it, the window.
                return true;
            }
            if (key == Qt::Key_Escape) {
                leave();
                return true;
            }
        } else if (type == QEvent::FocusOut) {
            // Another control of the window took the focus (Tab, a click): the typed text is dropped.
            // An error box or another window taking it leaves the edit open.
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            // The popup reason includes the edit's own context menu, so pasting from it does not
            // close the edit.
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
                leave();
        }
        // The edit still needs its other keys and the FocusOut itself.
        return false;
    }
    const bool opens =
        (watched == &m_label && type == QEvent::MouseButtonDblClick
         && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
        || (watched == &m_slider && type == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F2
            && static_cast<QKeyEvent*>(event)->modifiers() == Qt::NoModifier);
    // With a disabled slider the gesture passes on unhandled, even a double-click on a label that
    // is itself enabled.
    if (opens && m_slider.isEnabled()) {
        open();
        return true;
    }
    return false;
}

} // namespace forms
