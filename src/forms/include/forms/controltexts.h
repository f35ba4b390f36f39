#pragma once

#include "forms/boundbox.h"

#include <QString>

#include <vector>

class QEvent;
class QWidget;

namespace forms {

// What a screen reader says and a tool tip explains for one control of a window, which is found by
// its objectName (the window's own names the window). The texts come translated; each window keeps
// its table in a file of its own.
struct ControlTexts {
    const char* objectName;
    // The caption beside the control, with its unit ("max. Einsatztiefe, m"). For a label that shows
    // a result: a pattern with %1 for what it shows ("inspiratorischer pO2 min, bar: %1").
    QString name;
    // What it is, its unit, and what special values mean.
    QString toolTip;
    // Sliders: the value as heard, %1 for the number in the slider's unit ("%1 l/min"), and what one
    // step counts.
    QString spokenValue = {};
    Scale scale = Scale::Whole;
    // Drop-down lists: the caption label beside them. Qt's Linux bridge names a list by its text
    // and leaves the name to the label that the list is the buddy of.
    const char* caption = nullptr;
};

// The texts of a bound box beside a slider named `sliderName` ("Untergrenze min. Einsatztiefe, m").
ControlTexts boundBoxTexts(const char* objectName, const QString& sliderName, Bound bound, Scale scale);

// Adds the texts of a slider and of the two boxes that set its bounds.
void addSliderTexts(std::vector<ControlTexts>& rows, ControlTexts slider, const char* lowerBox, const char* upperBox);

// The same for the slider input of a calculator's description, which names the controls, gives the
// steps, and the name and the value a screen reader hears (with the input's unit); the tool tip as in
// ControlTexts.
template <class Model>
void addSliderTexts(std::vector<ControlTexts>& rows, const core::SliderDescription<Model>& input,
                    const QString& toolTip)
{
    addSliderTexts(rows,
                   {input.slider, QString::fromStdString(input.accessibleName()), toolTip,
                    QString::fromStdString(input.spokenValue()), input.steps()},
                   input.lowerBox, input.upperBox);
}

// Gives each control of the window its texts; an empty name leaves the control's own (a button's
// caption). A row without a control is a programming error.
void applyControlTexts(QWidget& window, const std::vector<ControlTexts>& table);

// Sets a control's accessible description when it differs (a screen reader is told of each change).
void describe(QWidget& control, const QString& description);

// Adds a warning in words below a result's own tool tip (a Label or an Edit), or takes it away (an
// empty warning). The whole tool tip is put together only when it is about to show, so that a
// warning that changes on every step of a slider costs nothing until then.
void warnInToolTip(QWidget& control, const QString& warning);

// The tool tip as it shows: the control's own, and its warning below it.
QString shownToolTip(const QWidget& control);

// For Label and Edit: shows the tool tip with its warning for a tool-tip event; false for any other.
bool showToolTipWithWarning(QWidget& control, QEvent* event, const QString& warning);

} // namespace forms
