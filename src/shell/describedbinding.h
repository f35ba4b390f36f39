/*
 * Answers most of what CalculatorBinding asks from two sources: the rows come from the
 * calculator's description, and the state is read, checked and set through the window. Saving and
 * checking go through the window's state(), applying through its applyPlan(). A concrete binding
 * still has to supply fillSheet.
 */
#pragma once

#include "core/calculators.h"
#include "core/calculatorstate.h"
#include "core/planfile.h"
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
        // Keeps the description's order, which is therefore the order in which apply sets the
        // sliders.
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

    std::variant<core::Plan, std::string> stateToSave(std::optional<core::PlanDive> dive) const override
    {
        return m_window.state().planToSave(std::move(dive));
    }

    QString computeError(const core::Plan& plan) const override
    {
        // No refusal becomes the empty text, which the base class reads as "computes".
        const std::optional<std::string> refused = m_window.state().refusal(plan);
        return refused ? QString::fromStdString(*refused) : QString();
    }

    std::optional<QString> applyInputs(const core::Plan& plan) override { return m_window.applyPlan(plan); }

    // Both are held by reference, so the window and the description must outlive the binding.
    Window& m_window;
    const core::Description<Model>& m_description;
};

} // namespace shell
