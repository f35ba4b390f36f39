#pragma once

#include "forms/boundbox.h"

#include <QObject>

#include <variant>

class QLineEdit;

namespace forms {

class Label;
class TrackBar;

// The value of a slider typed instead of dragged to: a double-click on the slider's value label, or
// F2 on the slider, opens an edit in the label's place holding the value (with the user's decimal
// separator). Enter moves the slider there as the user's own move would (its OnChange runs once,
// through the dispatch point); Escape, Tab or a click elsewhere leaves it and changes nothing. A value
// outside the slider's bounds, off its steps (whole units or tenths) or no number at all gets the
// error box, naming the slider, and the slider stays where it was; the edit stays open to correct it.
// The edit (objectName: the slider's with "_edit") is made when first opened, in front of the window's
// other controls.
class SliderValueEdit : public QObject {
    Q_OBJECT
public:
    // Belongs to the slider; the slider and the label open the edit from then on.
    SliderValueEdit(TrackBar& slider, Label& valueLabel, Scale scale);

    void open();
    bool isOpen() const;
    QLineEdit* edit() const { return m_edit; } // none before the first open

    // What the slider's and the label's tool tips and accessible descriptions add, for these steps.
    static QString hint(Scale scale);
    // Adds the hint to the slider's tool tip (`sliderToolTip`, its own) and gives it to the label.
    void explain(const QString& sliderToolTip);

    // The slider position a typed text stands for, or the error box's message (naming the slider by
    // `sliderName`). The text is read in extended precision with the user's separator; it must lie
    // within the bounds [min, max] and be a whole number of steps.
    static std::variant<int, QString> typedPosition(const QString& text, Scale scale, int min, int max,
                                                    const QString& sliderName);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void take();
    void leave();

    TrackBar& m_slider;
    Label& m_label;
    Scale m_scale;
    QLineEdit* m_edit = nullptr;
};

} // namespace forms
