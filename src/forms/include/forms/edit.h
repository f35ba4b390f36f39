#pragma once

#include <QLineEdit>

#include <functional>

namespace forms {

// A single-line edit box. OnChange runs, through the dispatch point, on every change of the
// text: each user edit, and each write from code that changes the text (synchronously, before
// setText returns). A write of the same text runs nothing. An error in OnChange ends only
// OnChange, never the code that wrote the text.
// A text that fits inside the frame shows whole: QLineEdit keeps 2 px free on each side and
// scrolls a text that is wider than the rest, which cut the "0" off "0.16" in a 25 px bound box;
// such a text may use those pixels.
class Edit : public QLineEdit {
    Q_OBJECT
public:
    explicit Edit(QWidget* parent);

    void setOnChange(std::function<void()> handler) { m_onChange = std::move(handler); }

    // A result box shown red (a value a diver must not use) or in the usual colour.
    void setRed(bool red);
    bool isRed() const { return m_red; }

    // A result that no longer belongs to the inputs on screen: its text greyed on the usual colour,
    // never red, until it is current again.
    void setNotCurrent(bool notCurrent);
    bool isNotCurrent() const { return m_notCurrent; }

    // A warning in words shown below the tool tip (forms::warnInToolTip).
    void setToolTipWarning(const QString& warning) { m_toolTipWarning = warning; }
    const QString& toolTipWarning() const { return m_toolTipWarning; }

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QString m_toolTipWarning;
    void fitTextMargins();

    std::function<void()> m_onChange;
    bool m_red = false;
    bool m_notCurrent = false;
    void paintColors();
};

} // namespace forms
