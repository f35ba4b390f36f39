#pragma once

#include <QFontMetrics>
#include <QPalette>

#include <QLabel>

namespace forms {

// A plain, opaque text label that sizes itself to its caption from a fixed top-left corner (its
// size fixed to that). It paints its own background: the window colour or red.
class Label : public QLabel {
    Q_OBJECT
public:
    enum class Color { BtnFace, Red };

    explicit Label(QWidget* parent);

    QString caption() const { return text(); }
    void setCaption(const QString& caption);

    Color color() const { return m_color; }
    void setColor(Color color);

    void setTextColor(const QColor& color);

    // A result that no longer belongs to the inputs on screen: its text greyed on the window colour,
    // never red, whatever its colour says, until it is current again.
    void setNotCurrent(bool notCurrent);
    bool isNotCurrent() const { return m_notCurrent; }

    // The background as painted: red, or the colour of the window the label sits on.
    QColor paintedColor() const;

    // A label that shows a result is named for a screen reader by `pattern` with its caption for %1
    // ("inspiratorischer pO2 min, bar: %1"), so the number is heard with what it is. Without a
    // pattern the name is the accessible name, or else the caption, as for any QLabel.
    void setAccessibleNamePattern(const QString& pattern) { m_accessibleNamePattern = pattern; }
    QString spokenName() const;

    // A warning in words shown below the tool tip (forms::warnInToolTip).
    void setToolTipWarning(const QString& warning) { m_toolTipWarning = warning; }
    const QString& toolTipWarning() const { return m_toolTipWarning; }

protected:
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    struct NumberMetrics;
    const NumberMetrics& numberMetrics() const;
    void fitToCaption();
    int textWidth(const QString& text) const;

    QString m_toolTipWarning;
    Color m_color = Color::BtnFace;
    bool m_notCurrent = false;
    QPalette m_paletteWhileCurrent;
    QString m_accessibleNamePattern;
    QFontMetrics m_metrics;
    // The line height and the advances of "0"-"9", "-", ".", "," in the font; measured when first
    // needed after a font change.
    const NumberMetrics* m_numberMetrics = nullptr;
    // Kept from the last font, style or contents-rectangle change (a desktop window has no safe
    // area that would move them otherwise): asking for them costs more than the rest of a new text.
    QMargins m_contentsMargins;
};

} // namespace forms
