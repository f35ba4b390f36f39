#pragma once

#include <QLineEdit>

#include <functional>

namespace forms {

// A single-line edit box. OnChange runs, through the dispatch point, on every change of the
// text: each user edit, and each write from code that changes the text (synchronously, before
// setText returns). A write of the same text runs nothing. An error in OnChange ends only
// OnChange, never the code that wrote the text.
class Edit : public QLineEdit {
    Q_OBJECT
public:
    explicit Edit(QWidget* parent);

    void setOnChange(std::function<void()> handler) { m_onChange = std::move(handler); }

private:
    std::function<void()> m_onChange;
};

} // namespace forms
