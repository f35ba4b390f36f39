#pragma once

#include <QLabel>

namespace forms {

// A plain, opaque text label that sizes itself to its caption from a fixed top-left corner.
// Its background is the window colour or red.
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

private:
    Color m_color = Color::BtnFace;
};

} // namespace forms
