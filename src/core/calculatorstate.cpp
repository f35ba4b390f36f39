#include "core/calculatorstate.h"

#include "core/errors.h"
#include "core/numberstring.h"
#include "core/showntexts.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace core {

SliderState::SliderState(std::int32_t min, std::int32_t max, std::int32_t position)
    : m_min(min), m_max(std::max(min, max)), m_position(std::clamp(position, m_min, m_max))
{}

bool SliderState::setMin(std::int32_t min)
{
    if (min > m_max)
        return false;
    m_min = min;
    return setPosition(m_position);
}

bool SliderState::setMax(std::int32_t max)
{
    if (max < m_min)
        return false;
    m_max = max;
    return setPosition(m_position);
}

bool SliderState::setPosition(std::int32_t position)
{
    const std::int32_t old = m_position;
    m_position = std::clamp(position, m_min, m_max);
    return m_position != old;
}

template <class Model>
CalculatorState<Model>::CalculatorState(const Description<Model>& description, std::string_view separator)
    : m_description(&description), m_separator(separator)
{
    ResetToStartValues(m_model);
    // As the window's activation sets them: a slider starts at 0 to 10; the bound boxes' start texts
    // set its bounds (a lower bound above 10 is ignored then), and its start range is set again
    // before its start position, when the lower bound takes.
    for (const auto& row : description.sliders) {
        SliderState slider(0, 10, 0);
        const std::int32_t lower = startLowerBound(row.reading, row.lowerText);
        const std::int32_t upper = startUpperBound(row.reading, row.upperText);
        slider.setMin(lower);
        slider.setMax(upper);
        slider.setMin(lower);
        slider.setMax(upper);
        slider.setPosition(row.start);
        m_sliders.push_back(slider);
    }
    for (const auto& row : description.lists)
        m_lists.push_back(u8::localizedDecimal(row.start, m_separator));
    m_shown = m_model;
    run([] {});
}

template <class Model>
std::size_t CalculatorState<Model>::sliderIndex(const char* key) const
{
    for (std::size_t i = 0; i < m_description->sliders.size(); ++i)
        if (std::strcmp(m_description->sliders[i].key, key) == 0)
            return i;
    throw std::logic_error(std::string("no slider with the key ") + key);
}

template <class Model>
const SliderState& CalculatorState<Model>::slider(const char* key) const
{
    return m_sliders[sliderIndex(key)];
}

template <class Model>
const std::string& CalculatorState<Model>::listText(const char* key) const
{
    for (std::size_t i = 0; i < m_description->lists.size(); ++i)
        if (std::strcmp(m_description->lists[i].key, key) == 0)
            return m_lists[i];
    throw std::logic_error(std::string("no list with the key ") + key);
}

template <class Model>
void CalculatorState<Model>::take(std::size_t slider)
{
    const auto& row = m_description->sliders[slider];
    const std::int32_t position = m_sliders[slider].position();
    // A reciprocal holds the position until the quotient is stored: after a position of 0 every
    // computation fails until the slider moves.
    if (row.reading == Reading::Reciprocal)
        m_model.*row.field = position;
    m_model.*row.field = inputFromPosition(position, row.reading);
}

template <class Model>
void CalculatorState<Model>::moved(std::size_t slider)
{
    if (std::strcmp(m_description->sliders[slider].key, "maxDepth") == 0) {
        for (std::size_t k = 0; k < m_description->sliders.size(); ++k)
            if (std::strcmp(m_description->sliders[k].key, "k") == 0
                && m_sliders[k].setPosition(m_description->sliders[k].start))
                moved(k);
    }
    take(slider);
    compute();
}

template <class Model>
void CalculatorState<Model>::compute()
{
    // Every computation reads the lists' texts first, as they stand.
    for (std::size_t i = 0; i < m_description->lists.size(); ++i) {
        const auto& row = m_description->lists[i];
        try {
            row.read(m_lists[i], m_separator, m_model);
        } catch (const ConversionError& error) {
            m_notCurrent = u8::notCurrentCause(error, row.translatedCaption());
            throw;
        }
    }
    Recompute(m_model);
    m_shown = m_model;
    m_notCurrent.reset();
}

template <class Model>
template <class Operation>
void CalculatorState<Model>::run(Operation operation)
{
    try {
        operation();
        compute();
    } catch (const ConversionError&) {
        // marked where the list was read
    } catch (const Error& error) {
        m_notCurrent = u8::notCurrentCause(error, {});
    }
}

template <class Model>
void CalculatorState<Model>::moveSlider(const char* key, std::int32_t position)
{
    const std::size_t slider = sliderIndex(key);
    run([&] {
        m_sliders[slider].setPosition(position);
        moved(slider);
    });
}

template <class Model>
void CalculatorState<Model>::setLowerBound(const char* key, std::int32_t steps)
{
    const std::size_t slider = sliderIndex(key);
    if (m_sliders[slider].setMin(steps))
        run([&] { moved(slider); });
}

template <class Model>
void CalculatorState<Model>::setUpperBound(const char* key, std::int32_t steps)
{
    const std::size_t slider = sliderIndex(key);
    if (m_sliders[slider].setMax(steps))
        run([&] { moved(slider); });
}

template <class Model>
void CalculatorState<Model>::setListText(const char* key, std::string text)
{
    for (std::size_t i = 0; i < m_description->lists.size(); ++i)
        if (std::strcmp(m_description->lists[i].key, key) == 0) {
            m_lists[i] = std::move(text);
            run([] {});
            return;
        }
    throw std::logic_error(std::string("no list with the key ") + key);
}

template class CalculatorState<PassiveScrModel>;
template class CalculatorState<ActiveScrModel>;

} // namespace core
