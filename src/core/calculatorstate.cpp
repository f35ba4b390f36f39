/*
 * Keeps the state of one calculator apart from its widgets: slider ranges and positions, texts,
 * the model they feed, the last successful results and the last error. A user action looks up its
 * key, clears the old error with begin() and works inside run(), which turns an error into box
 * text. A moved slider passes through take() into m_model, then compute() reads the lists and
 * recalculates; m_shown changes only on success. The slider vectors share the index of the
 * description's rows. Settings leave as a Plan through settings() and return through apply().
 */
#include "core/calculatorstate.h"

#include "core/errorboxtext.h"
#include "core/errors.h"
#include "core/extended.h"
#include "core/numberstring.h"
#include "core/showntexts.h"
#include "core/texts.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace core {

std::string planNotComputingText(std::string_view refusal)
{
    return substitute(translate("CalculatorBinding", "Mit diesen Eingaben lässt sich nicht rechnen: %1"), {refusal});
}

// A maximum below the minimum is raised to it, since std::clamp needs an ordered range: (5, 3, 9)
// gives the range 5 to 5 and position 5. The position is clamped against the members, so m_min and
// m_max have to be declared before m_position.
SliderState::SliderState(std::int32_t min, std::int32_t max, std::int32_t position)
    : m_min(min), m_max(std::max(min, max)), m_position(std::clamp(position, m_min, m_max))
{}

// The result says whether the position moved, not whether the bound was taken: false can mean a
// refused bound or one that left the position alone. In a range of 0 to 10 with position 3, a
// minimum of 5 moves the position to 5 and returns true.
bool SliderState::setMin(std::int32_t min)
{
    if (min > m_max)
        return false;
    m_min = min;
    return setPosition(m_position);
}

// Mirrors setMin: a maximum below the minimum is ignored, and a position above the new maximum is
// pulled down to it.
bool SliderState::setMax(std::int32_t max)
{
    if (max < m_min)
        return false;
    m_max = max;
    return setPosition(m_position);
}

// Compares after clamping, so a request beyond the end of the range returns false when the slider
// already stands there.
bool SliderState::setPosition(std::int32_t position)
{
    const std::int32_t old = m_position;
    m_position = std::clamp(position, m_min, m_max);
    return m_position != old;
}

// Full units lose their decimal: 20 tenths show as "2", and 8 tenths as "0.8" with the given
// separator.
std::string boundText(std::int32_t steps, Steps kind, std::string_view separator)
{
    if (kind == Steps::Whole)
        return u8::formatFixed(Extended(steps), 0, separator);
    return u8::formatFixed(Extended(steps) / 10, steps % 10 == 0 ? 0 : 1, separator);
}

namespace {

// What the error box says for an error that ended a handler.
std::string boxText(const Error& error) { return u8::errorBoxText(u8::boxMessage(error)); }

// Unlike the table's bound texts, these come from the user, so tenths are read with the user's
// separator.
std::int32_t boundSteps(std::string_view text, Steps kind, std::string_view separator)
{
    return kind == Steps::Whole ? u8::parseInteger(text) : u8::parseTenths(text, separator);
}

} // namespace

template <class Model>
CalculatorState<Model>::CalculatorState(const Description<Model>& description, std::string_view separator)
    : m_description(&description), m_separator(separator)
{
    activate();
}

// Rebuilds everything from the description, so it serves for construction and for a later restart.
// The vectors are cleared first because each loop appends one entry per row, and their indexes
// must keep matching the rows.
template <class Model>
void CalculatorState<Model>::activate()
{
    begin();
    ResetToStartValues(m_model);
    m_sliders.clear();
    m_lowerTexts.clear();
    m_upperTexts.clear();
    m_lists.clear();
    // As the window's activation sets them: a slider starts at 0 to 10; the bound boxes' start texts
    // set its bounds (a lower bound above 10 is ignored then), and its start range is set again
    // before its start position, when the lower bound takes.
    for (const auto& row : m_description->sliders) {
        SliderState slider(0, 10, 0);
        const std::int32_t lower = startLowerBound(row.reading, row.lowerText);
        const std::int32_t upper = startUpperBound(row.reading, row.upperText);
        slider.setMin(lower);
        slider.setMax(upper);
        // For K with 15 to 30, the first 15 lies above the maximum of 10 and is ignored; 30 then
        // widens the range, and only this second 15 takes. Without it the slider would run from 0
        // to 30.
        slider.setMin(lower);
        slider.setMax(upper);
        slider.setPosition(row.start);
        m_sliders.push_back(slider);
        m_lowerTexts.push_back(u8::localizedDecimal(row.lowerText, m_separator));
        m_upperTexts.push_back(u8::localizedDecimal(row.upperText, m_separator));
    }
    for (const auto& row : m_description->lists)
        m_lists.push_back(u8::localizedDecimal(row.start, m_separator));
    m_sectionTexts.clear();
    for (const SupplyInputRow& row : supplyInputRows())
        m_sectionTexts.push_back(u8::localizedDecimal(row.start, m_separator));
    // One entry for each section text; an empty one means that its text was not refused.
    m_sectionRefused.assign(m_sectionTexts.size(), std::nullopt);
    m_section = supplyStartValues();
    m_valueTexts.assign(m_sliders.size(), std::string());
    showStartValues();
    // Set before the first computation, so that m_shown holds the start values even if that
    // computation fails.
    m_shown = m_model;
    m_notCurrent.reset();
    run([this] { compute(); });
}

// Each slider has its own try block, so a value that cannot be shown, such as the reciprocal of 0,
// puts the error text in its own label and leaves the others readable.
template <class Model>
void CalculatorState<Model>::showStartValues()
{
    for (std::size_t i = 0; i < m_sliders.size(); ++i) {
        try {
            m_valueTexts[i] = m_description->sliders[i].startValueText(m_model, m_separator);
        } catch (const Error&) {
            m_valueTexts[i] = u8::errText();
        }
    }
}

// The index found here is valid for the description's rows and for the slider vectors alike. The
// actions call it before begin() and outside run(), so an unknown key throws to the caller and
// leaves the last error as it was.
template <class Model>
std::size_t CalculatorState<Model>::sliderIndex(const char* key) const
{
    for (std::size_t i = 0; i < m_description->sliders.size(); ++i)
        if (std::strcmp(m_description->sliders[i].key, key) == 0)
            return i;
    throw std::logic_error(std::string("no slider with the key ") + key);
}

template <class Model>
std::size_t CalculatorState<Model>::listIndex(const char* key) const
{
    for (std::size_t i = 0; i < m_description->lists.size(); ++i)
        if (std::strcmp(m_description->lists[i].key, key) == 0)
            return i;
    throw std::logic_error(std::string("no list with the key ") + key);
}

namespace {

// Indexes supplyInputRows(), which is also the order of m_sectionTexts and m_sectionRefused.
std::size_t sectionIndex(const char* key)
{
    const auto& rows = supplyInputRows();
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (std::strcmp(rows[i].key, key) == 0)
            return i;
    throw std::logic_error(std::string("no section list with the key ") + key);
}

} // namespace

template <class Model>
const SliderState& CalculatorState<Model>::slider(const char* key) const
{
    return m_sliders[sliderIndex(key)];
}

template <class Model>
const std::string& CalculatorState<Model>::listText(const char* key) const
{
    return m_lists[listIndex(key)];
}

template <class Model>
typename CalculatorState<Model>::SliderShown CalculatorState<Model>::sliderShown(const char* key) const
{
    const std::size_t i = sliderIndex(key);
    return {m_sliders[i], m_lowerTexts[i], m_upperTexts[i], m_valueTexts[i]};
}

template <class Model>
const std::string& CalculatorState<Model>::valueText(const char* key) const
{
    return m_valueTexts[sliderIndex(key)];
}

template <class Model>
const std::string& CalculatorState<Model>::lowerText(const char* key) const
{
    return m_lowerTexts[sliderIndex(key)];
}

template <class Model>
const std::string& CalculatorState<Model>::upperText(const char* key) const
{
    return m_upperTexts[sliderIndex(key)];
}

template <class Model>
const std::string& CalculatorState<Model>::sectionListText(const char* key) const
{
    return m_sectionTexts[sectionIndex(key)];
}

// The model's depth can lie above the slider's maximum, because restoreStartValues writes the
// model before it touches the sliders. Taking the larger of the two keeps the depth in use inside
// the range.
template <class Model>
double CalculatorState<Model>::depthRangeEnd() const
{
    return std::max<double>(m_sliders[sliderIndex("maxDepth")].max(), m_model.tmax);
}

// Carries a slider's position into its model field and its label, without computing anything. It
// can throw for a reciprocal, so callers have to treat it as part of the operation.
template <class Model>
void CalculatorState<Model>::take(std::size_t slider)
{
    const auto& row = m_description->sliders[slider];
    const std::int32_t position = m_sliders[slider].position();
    // A reciprocal holds the position until the quotient is stored, and its label shows the
    // position: after a position of 0 every computation fails until the slider moves.
    if (row.reading == Reading::Reciprocal) {
        // The order matters at position 0: the field already holds 0 and the label already reads
        // "0" when the conversion on the last line throws. At position 10 the field briefly holds
        // 10 and ends at 0.1.
        m_model.*row.field = position;
        m_valueTexts[slider] = u8::formatFixed(Extended(position), 0, m_separator);
        m_model.*row.field = inputFromPosition(position, row.reading);
        return;
    }
    m_model.*row.field = inputFromPosition(position, row.reading);
    // Formatted from the stored number, with the row's own count of decimals: position 3 of a
    // slider of tenths shows as "0.3".
    m_valueTexts[slider] = u8::formatFixed(Extended(m_model.*row.field), row.valueDecimals, m_separator);
}

// What happens once a slider's position is set. A new maximum depth first puts "k" back to its
// start, clamped to its range. If that moves it, the nested call takes and computes it while the
// model still has the old depth, and an error there ends the outer move too. The recursion stops
// after one level, because "k" is not "maxDepth".
template <class Model>
void CalculatorState<Model>::moved(std::size_t slider)
{
    if (std::strcmp(m_description->sliders[slider].key, "maxDepth") == 0) {
        for (std::size_t k = 0; k < m_description->sliders.size(); ++k)
            if (std::strcmp(m_description->sliders[k].key, "k") == 0
                && m_sliders[k].setPosition(m_description->sliders[k].start))
                moved(k);
    }
    try {
        take(slider);
    } catch (const Error& error) {
        // a reciprocal of 0: the handler ends before it computes, and the results are not current
        m_refusedList.reset();
        m_notCurrent = u8::notCurrentCause(error, {});
        m_computeFailure = std::current_exception();
        throw;
    }
    compute();
}

// Feeds the list texts and the slider fields already in m_model to Recompute. On failure m_shown
// keeps the last good results, m_notCurrent records why they no longer fit the inputs, and the
// error goes on to run(). m_model itself is not rolled back.
template <class Model>
void CalculatorState<Model>::compute()
{
    try {
        // Every computation reads the lists' texts first, as they stand.
        for (std::size_t i = 0; i < m_description->lists.size(); ++i) {
            const auto& row = m_description->lists[i];
            try {
                row.read(m_lists[i], m_separator, m_model);
            } catch (const ConversionError& error) {
                // Remembers which list was refused and names it in the cause; this is the only
                // place where the list's index is known.
                m_refusedList = i;
                m_notCurrent = u8::notCurrentCause(error, row.shownCaption());
                throw;
            }
        }
        // Runs only after every list has been read, so it never mixes a new input with a refused
        // one.
        Recompute(m_model);
    } catch (const ConversionError&) {
        // The list loop has already recorded the cause and the refused list. This handler must
        // come before the general one, which would clear m_refusedList.
        m_computeFailure = std::current_exception();
        throw;
    } catch (const Error& error) {
        m_refusedList.reset();
        m_notCurrent = u8::notCurrentCause(error, {});
        m_computeFailure = std::current_exception();
        throw;
    }
    // Reached only when nothing threw, so m_shown, m_notCurrent and m_refusedList change together.
    m_shown = m_model;
    m_notCurrent.reset();
    m_refusedList.reset();
}

// Clears what the last action reported. m_failure is set by any error that ends an operation,
// m_computeFailure only by one from taking a slider or computing. m_notCurrent is left alone,
// since the results stay out of date until a computation succeeds.
template <class Model>
void CalculatorState<Model>::begin()
{
    m_error.clear();
    m_failure = nullptr;
    m_computeFailure = nullptr;
}

// Only Error is caught; a std::logic_error, such as one from an unknown key, passes through to the
// caller. Whatever the operation changed before the error stays changed.
template <class Model>
template <class Operation>
void CalculatorState<Model>::run(Operation operation)
{
    // As a dispatch point: the first error ends the operation and its box says why.
    try {
        operation();
    } catch (const Error& error) {
        m_error = boxText(error);
        m_failure = std::current_exception();
    }
}

// Computes even if the clamped position is the old one, unlike a changed bound, which computes
// only when it pushes the position.
template <class Model>
void CalculatorState<Model>::moveSlider(const char* key, std::int32_t position)
{
    const std::size_t slider = sliderIndex(key);
    begin();
    run([&] {
        m_sliders[slider].setPosition(position);
        moved(slider);
    });
}

// With the position at 30 in a range of 10 to 60, a maximum of 40 computes nothing; a maximum of
// 20 pulls the position to 20 and computes.
template <class Model>
void CalculatorState<Model>::setBound(std::size_t slider, bool lower, std::int32_t steps)
{
    if (lower ? m_sliders[slider].setMin(steps) : m_sliders[slider].setMax(steps))
        moved(slider);
}

// Takes steps instead of text, so the text in the bound box stays as it is.
template <class Model>
void CalculatorState<Model>::setLowerBound(const char* key, std::int32_t steps)
{
    const std::size_t slider = sliderIndex(key);
    begin();
    run([&] { setBound(slider, true, steps); });
}

template <class Model>
void CalculatorState<Model>::setUpperBound(const char* key, std::int32_t steps)
{
    const std::size_t slider = sliderIndex(key);
    begin();
    run([&] { setBound(slider, false, steps); });
}

template <class Model>
void CalculatorState<Model>::typeBound(std::size_t slider, bool lower, std::string text)
{
    // Only a change of the box's text runs its handler.
    std::string& shown = lower ? m_lowerTexts[slider] : m_upperTexts[slider];
    if (shown == text)
        return;
    // Stored before it is parsed, so a refused text stays in the box while the range keeps its old
    // bound. Entering the same text again then does nothing.
    shown = std::move(text);
    setBound(slider, lower, boundSteps(shown, m_description->sliders[slider].steps(), m_separator));
}

template <class Model>
void CalculatorState<Model>::typeLowerBound(const char* key, std::string text)
{
    const std::size_t slider = sliderIndex(key);
    begin();
    run([&] { typeBound(slider, true, std::move(text)); });
}

template <class Model>
void CalculatorState<Model>::typeUpperBound(const char* key, std::string text)
{
    const std::size_t slider = sliderIndex(key);
    begin();
    run([&] { typeBound(slider, false, std::move(text)); });
}

// A text that is no usable position comes back as a message, not as an exception, so m_error is
// set here directly and m_failure stays null. A usable one goes through moveSlider and acts just
// like a drag.
template <class Model>
void CalculatorState<Model>::typeValue(const char* key, std::string_view text, std::string_view sliderName)
{
    const std::size_t slider = sliderIndex(key);
    const SliderState& now = m_sliders[slider];
    const auto typed =
        u8::typedPosition(text, m_description->sliders[slider].steps(), now.min(), now.max(), sliderName, m_separator);
    if (const std::string* problem = std::get_if<std::string>(&typed)) {
        begin();
        m_error = u8::errorBoxText(*problem); // the slider stays where it was
        return;
    }
    moveSlider(key, std::get<std::int32_t>(typed));
}

// The text is kept even if it is refused. As compute() reads all lists each time, a slider move
// fails as well until the list holds a readable text.
template <class Model>
void CalculatorState<Model>::setListText(const char* key, std::string text)
{
    const std::size_t list = listIndex(key);
    begin();
    m_lists[list] = std::move(text);
    run([this] { compute(); });
}

// Reads one section text into m_section. It does not recompute the model, since none of these
// inputs go into m_model.
template <class Model>
void CalculatorState<Model>::readSection(std::size_t list)
{
    const SupplyInputRow& row = supplyInputRows()[list];
    try {
        m_section.*row.field = storeDouble(u8::parseDecimal(m_sectionTexts[list], m_separator));
        m_sectionRefused[list].reset();
    } catch (ConversionError& error) {
        // The input keeps its number; the results it feeds say there is none.
        m_sectionRefused[list] = m_sectionTexts[list];
        error.setInput(u8::toUtf16(translate("core::DosageSupply", row.caption)));
        throw;
    }
}

template <class Model>
void CalculatorState<Model>::setSectionListText(const char* key, std::string text)
{
    const std::size_t list = sectionIndex(key);
    begin();
    // A text read before is not read again: the box said once what it refused.
    if (m_sectionTexts[list] == text)
        return;
    m_sectionTexts[list] = std::move(text);
    run([&] { readSection(list); });
}

// The steps run in a fixed order, and the first error skips the rest. The calculator's own lists
// are not reset; compute() reads them as they stand.
template <class Model>
void CalculatorState<Model>::restoreStartValues()
{
    begin();
    run([this] {
        ResetToStartValues(m_model);
        for (std::size_t i = 0; i < m_sectionTexts.size(); ++i) {
            m_sectionTexts[i] = u8::localizedDecimal(supplyInputRows()[i].start, m_separator);
            readSection(i);
        }
        compute();
        // Each position clamped into the range the slider has now, before the bound texts.
        for (std::size_t i = 0; i < m_sliders.size(); ++i)
            if (m_sliders[i].setPosition(m_description->sliders[i].start))
                moved(i);
        for (std::size_t i = 0; i < m_sliders.size(); ++i) {
            const auto& row = m_description->sliders[i];
            typeBound(i, true, u8::localizedDecimal(row.lowerText, m_separator));
            typeBound(i, false, u8::localizedDecimal(row.upperText, m_separator));
        }
        // Last, because take() may have written labels with other decimals, and because a slider
        // that did not move still needs its label set from the model.
        showStartValues();
    });
}

// Returns either the plan or a text saying why there is none. The checks run from the particular
// to the general: unreadable inputs, then the plan's own rules with the dive included, then a
// trial computation, and last whether the results on screen match the inputs.
template <class Model>
std::variant<Plan, std::string> CalculatorState<Model>::planToSave(std::optional<PlanDive> dive) const
{
    auto settings = this->settings();
    if (const std::string* problem = std::get_if<std::string>(&settings))
        return *problem;
    Plan plan = std::move(std::get<Plan>(settings));
    plan.dive = std::move(dive);
    const std::string problem = planProblem(plan);
    if (!problem.empty())
        return problem;
    if (const std::optional<std::string> refused = refusal(plan))
        return planNotComputingText(*refused);
    if (m_notCurrent)
        return translate("CalculatorBinding",
                         "Die Ergebnisse auf dem Bildschirm gehören nicht zu den Eingaben, die er zeigt: die letzte "
                         "Rechnung ist fehlgeschlagen. Ändern Sie eine Eingabe, damit neu gerechnet wird.");
    return plan;
}

// Tries the plan on a copy, so this object keeps its state whatever the outcome. An empty result
// means that the plan computes.
template <class Model>
std::optional<std::string> CalculatorState<Model>::refusal(const Plan& plan) const
{
    CalculatorState aside = *this;
    return aside.apply(plan);
}

// Works in two stages: everything that can be refused is done on local copies, and the members are
// replaced only afterwards. A refused plan returns its error text and leaves the state untouched.
// Both lambdas throw std::logic_error for a missing key, and each key is asked for in the first
// stage, so this cannot happen halfway through the replacement.
template <class Model>
std::optional<std::string> CalculatorState<Model>::apply(const Plan& plan)
{
    const auto number = [&plan](const char* key) {
        const auto found = plan.numbers.find(key);
        if (found == plan.numbers.end())
            throw std::logic_error(std::string("the plan holds no number for ") + key);
        return found->second;
    };
    const auto sliderOf = [&plan](const char* key) {
        const auto found = plan.sliders.find(key);
        if (found == plan.sliders.end())
            throw std::logic_error(std::string("the plan holds no slider ") + key);
        return found->second;
    };
    // Computed aside first, in the plan's order: the lists, then the sliders.
    Model model = m_model;
    std::vector<std::string> lists;
    std::vector<std::string> sectionTexts;
    SupplyInputs section = supplyStartValues();
    try {
        for (const auto& row : m_description->lists) {
            // The number is turned into text and read back, so the model gets just what compute()
            // will later read from the same list text. For a percentage the plan holds 40, and
            // read() makes it 0.4.
            lists.push_back(u8::shortestNumberText(number(row.key), m_separator));
            row.read(lists.back(), m_separator, model);
        }
        for (const SupplyInputRow& row : supplyInputRows()) {
            sectionTexts.push_back(u8::shortestNumberText(number(row.key), m_separator));
            section.*row.field = storeDouble(u8::parseDecimal(sectionTexts.back(), m_separator));
        }
        for (const auto& row : m_description->sliders)
            model.*row.field = inputFromPosition(sliderOf(row.key).value, row.reading);
        // Run on the local model, so an error here still leaves the members as they were.
        Recompute(model);
    } catch (const Error& error) {
        return boxText(error);
    }
    begin();
    m_refusedList.reset();
    m_model = model;
    m_shown = model;
    m_notCurrent.reset();
    m_lists = std::move(lists);
    m_sectionTexts = std::move(sectionTexts);
    m_sectionRefused.assign(m_sectionTexts.size(), std::nullopt);
    m_section = section;
    for (std::size_t i = 0; i < m_sliders.size(); ++i) {
        const auto& row = m_description->sliders[i];
        const SliderInput slider = sliderOf(row.key);
        m_sliders[i] = SliderState(slider.min, slider.max, slider.value);
        m_lowerTexts[i] = boundText(slider.min, row.steps(), m_separator);
        m_upperTexts[i] = boundText(slider.max, row.steps(), m_separator);
        // Sets the label; with the value inside its range it also writes the same number to the
        // field again, so no new computation is needed.
        take(i);
    }
    return std::nullopt;
}

// Collects the inputs into a plan, or returns a text naming the first one that cannot be written.
// It changes nothing in the state.
template <class Model>
std::variant<Plan, std::string> CalculatorState<Model>::settings() const
{
    Plan plan;
    plan.calculator = m_description->calculator;
    // A slider's input as the model holds it: "Startwerte" can leave it off the slider's position.
    for (std::size_t i = 0; i < m_sliders.size(); ++i) {
        const auto& row = m_description->sliders[i];
        const std::optional<std::int32_t> steps = positionOfInput(m_model.*row.field, row.reading);
        if (!steps)
            return substitute(
                translate("CalculatorBinding", "%1 zeigt %2, keinen Wert, den der Schieberegler annehmen kann."),
                {row.translatedCaption(), m_valueTexts[i]});
        // The value comes from the model, while the range comes from the slider.
        plan.sliders[row.key] = {*steps, m_sliders[i].min(), m_sliders[i].max()};
    }
    const auto read = [&](const char* key, const std::string& caption,
                          const std::string& text) -> std::optional<std::string> {
        try {
            // Stored as the list shows it, without the percent scaling: "40" goes into the plan as
            // 40, which is what apply() expects.
            plan.numbers[key] = storeDouble(u8::parseDecimal(text, m_separator));
        } catch (const Error& error) {
            return substitute(translate("CalculatorBinding", "%1: %2"), {caption, boxText(error)});
        }
        return std::nullopt;
    };
    for (std::size_t i = 0; i < m_lists.size(); ++i)
        if (auto problem = read(m_description->lists[i].key, m_description->lists[i].translatedCaption(), m_lists[i]))
            return *problem;
    const auto& rows = supplyInputRows();
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (auto problem = read(rows[i].key, translate("core::DosageSupply", rows[i].caption), m_sectionTexts[i]))
            return *problem;
    return plan;
}

// The member definitions are in this file, so a calculator with another model needs its own line
// here to link.
template class CalculatorState<PassiveScrModel>;
template class CalculatorState<ActiveScrModel>;

} // namespace core
