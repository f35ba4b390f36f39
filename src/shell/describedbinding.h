#pragma once

#include "core/calculators.h"
#include "core/calculatorstate.h"
#include "core/errors.h"
#include "core/supplymodel.h"
#include "shell/calculatorbinding.h"

namespace shell {

// The part of a calculator's binding that its description gives: the rows of its inputs, and the
// window's state set from a plan and read back.
template <class Model, class Window>
class DescribedBinding : public CalculatorBinding {
public:
    DescribedBinding(Window& window, const core::Description<Model>& description)
        : m_window(window), m_description(description)
    {}

    core::Calculator calculator() const override { return m_description.calculator; }
    forms::Form& window() const override { return m_window; }

protected:
    QList<SliderRow> sliderRows() const override
    {
        QList<SliderRow> rows;
        for (const auto& row : m_description.sliders)
            rows.append({QString::fromLatin1(row.key), row.slider, row.lowerBox, row.upperBox, row.valueLabel,
                         row.steps(), QString::fromStdString(row.translatedCaption()), QString::fromLatin1(row.unit)});
        return rows;
    }

    QList<ListRow> listRows() const override
    {
        QList<ListRow> rows;
        for (const auto& row : m_description.lists)
            rows.append({QString::fromLatin1(row.key), row.list, QString::fromStdString(row.translatedCaption()),
                         QString::fromLatin1(row.unit)});
        return rows;
    }

    std::variant<core::CalculatorSettings, std::string> stateSettings() const override
    {
        return m_window.state().settings();
    }

    QString computeError(const core::Plan& plan) const override
    {
        // Computed in a copy of the window's state: the window is not touched.
        core::CalculatorState<Model> state = m_window.state();
        const std::optional<std::string> refused = state.apply(settingsOf(plan));
        return refused ? QString::fromStdString(*refused) : QString();
    }

    std::optional<QString> applyInputs(const core::Plan& plan) override
    {
        return m_window.applySettings(settingsOf(plan));
    }

    bool resultsCurrent() const override { return !m_window.state().notCurrent(); }

    // What the state takes of a plan: every slider and every number, the section's too.
    core::CalculatorSettings settingsOf(const core::Plan& plan) const
    {
        core::CalculatorSettings settings;
        for (const auto& row : m_description.sliders) {
            const auto found = plan.sliders.find(row.key); // planProblem has checked that every key is there
            const core::SliderInput input = found == plan.sliders.end() ? core::SliderInput() : found->second;
            settings.sliders.push_back({row.key, input.min, input.max, input.value});
        }
        const auto numberOf = [&plan](const char* key) {
            const auto found = plan.numbers.find(key);
            return found == plan.numbers.end() ? 0.0 : found->second;
        };
        for (const auto& row : m_description.lists)
            settings.numbers.emplace_back(row.key, numberOf(row.key));
        for (const core::SupplyInputRow& row : core::supplyInputRows())
            settings.numbers.emplace_back(row.key, numberOf(row.key));
        return settings;
    }

    Window& m_window;
    const core::Description<Model>& m_description;
};

} // namespace shell
