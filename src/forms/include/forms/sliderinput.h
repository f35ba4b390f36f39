#pragma once

#include "core/calculators.h"
#include "core/calculatorstate.h"
#include "forms/edit.h"
#include "forms/label.h"
#include "forms/trackbar.h"

#include <QAnyStringView>
#include <QPoint>
#include <QRect>

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace forms {

// Where the controls of one slider input lie in a window's client area (pixels), and the range and
// position its slider is designed with, which it keeps until the activation sets its own.
struct SliderLayout {
    QRect value;     // the value label
    QPoint lowerBox; // the bound boxes, 25 x 21, at either end of the slider
    QRect slider;
    QPoint upperBox;
    int min, max, position;
};

// The layout a calculator's description gives one of its slider inputs.
inline SliderLayout sliderLayout(const core::SliderPlace& place)
{
    const auto rect = [](const core::Place& p) { return QRect(p.left, p.top, p.width, p.height); };
    return {rect(place.value),     {place.lowerBox.left, place.lowerBox.top},
            rect(place.slider),    {place.upperBox.left, place.upperBox.top},
            place.designedMin,     place.designedMax,
            place.designedPosition};
}

// The controls of one slider input.
struct SliderControls {
    TrackBar* slider = nullptr;
    Edit* lowerBox = nullptr; // sets the slider's lower bound
    Edit* upperBox = nullptr; // sets its upper bound
    Label* value = nullptr;
};

// One input of a calculator as its description has it: the slider, the two boxes that set its
// bounds and the label that shows its value, named after the description's row (Form::addSliderInput
// makes them). What the input does with the calculator's model comes from that row too.
template <class Model>
class SliderInput {
public:
    SliderInput() = default; // no controls yet
    SliderInput(const core::SliderDescription<Model>& description, const SliderControls& controls)
        : m_description(&description), m_controls(controls)
    {}

    const core::SliderDescription<Model>& description() const { return *m_description; }
    TrackBar* slider() const { return m_controls.slider; }
    Edit* lowerBox() const { return m_controls.lowerBox; }
    Edit* upperBox() const { return m_controls.upperBox; }
    Label* value() const { return m_controls.value; }

    // Where the Tab key meets the slider, its lower and its upper bound box among the window's controls.
    std::array<std::pair<int, QWidget*>, 3> tabPlaces() const
    {
        const core::TabPlaces& tabs = m_description->tabs;
        return {{{tabs.slider, slider()}, {tabs.lowerBox, lowerBox()}, {tabs.upperBox, upperBox()}}};
    }

    // Hands this input's events to the calculator's state: a move of the slider, a text typed into
    // a bound box. `handing` makes a handler of each operation on the state (see Form::fromUser).
    template <class Handing>
    void handTo(core::CalculatorState<Model>& state, const Handing& handing) const
    {
        const char* key = m_description->key;
        TrackBar* s = slider();
        Edit* lower = lowerBox();
        Edit* upper = upperBox();
        s->setOnChange(handing([&state, key, s] { state.moveSlider(key, s->position()); }));
        lower->setOnChange(handing([&state, key, lower] { state.typeLowerBound(key, lower->text().toStdString()); }));
        upper->setOnChange(handing([&state, key, upper] { state.typeUpperBound(key, upper->text().toStdString()); }));
    }

    // Shows what the calculator's state says of this input: the slider's bounds and position, the
    // bound boxes' and the value label's texts. Each OnChange the writes run is the window's to
    // ignore: the state has taken the event already.
    void show(const core::CalculatorState<Model>& state) const
    {
        const auto now = state.sliderShown(m_description->key);
        const core::SliderState& shown = now.slider;
        TrackBar& bar = *slider();
        // Only what changed is written: a slider step rewrites one slider's texts at most.
        if (shown.min() != bar.min() || shown.max() != bar.max()) {
            // In the order in which neither bound is ignored for crossing the other.
            if (shown.min() > bar.max()) {
                bar.setMax(shown.max());
                bar.setMin(shown.min());
            } else {
                bar.setMin(shown.min());
                bar.setMax(shown.max());
            }
        }
        if (shown.position() != bar.position())
            bar.setPosition(shown.position());
        // A text is compared with the control's only where the state's changed since it was last
        // shown (a user's typing changes the state's text too).
        showText(*lowerBox(), now.lowerText, m_shown.lower);
        showText(*upperBox(), now.upperText, m_shown.upper);
        const std::string& valueText = now.valueText;
        if (!m_shown.value || *m_shown.value != valueText) {
            if (!QAnyStringView::equal(value()->caption(), QUtf8StringView(valueText)))
                value()->setCaption(QString::fromStdString(valueText));
            m_shown.value = valueText;
        }
    }

private:
    static void showText(Edit& box, const std::string& text, std::optional<std::string>& shown)
    {
        if (shown && *shown == text)
            return;
        if (!QAnyStringView::equal(box.text(), QUtf8StringView(text)))
            box.setText(QString::fromStdString(text));
        shown = text;
    }

    // The texts last shown (nothing before the first show).
    struct Shown {
        std::optional<std::string> lower, upper, value;
    };
    mutable Shown m_shown;

    const core::SliderDescription<Model>* m_description = nullptr;
    SliderControls m_controls;
};

// The input of a window's inputs (in the order of its description) that has this plan key.
template <class Model>
const SliderInput<Model>& inputWithKey(const std::vector<SliderInput<Model>>& inputs, const char* key)
{
    const auto found = std::find_if(inputs.begin(), inputs.end(), [key](const SliderInput<Model>& input) {
        return std::strcmp(input.description().key, key) == 0;
    });
    Q_ASSERT_X(found != inputs.end(), "inputWithKey", key);
    return *found;
}

} // namespace forms
