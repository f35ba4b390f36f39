#pragma once

#include <QComboBox>

#include <functional>

namespace forms {

// An editable drop-down list. OnChange runs, through the dispatch point, once per pick of a
// list entry (the text is the entry by then) and once per edit of the text. The list never
// grows from typed text and nothing is completed behind the user's back. Whenever the text
// equals an entry, from code or typed, that entry is the current one, so that the arrow keys,
// the wheel and the opened list step from the entry shown; other text leaves it where it was.
class ComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit ComboBox(QWidget* parent);

    // The whole edit text, read without touching the selection or the caret.
    QString text() const { return currentText(); }

    void setOnChange(std::function<void()> handler) { m_onChange = std::move(handler); }

private:
    void notify();
    void followText(const QString& text);

    std::function<void()> m_onChange;
};

} // namespace forms
