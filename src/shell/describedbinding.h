#pragma once

#include "core/calculators.h"
#include "core/errors.h"
#include "core/plancompute.h"
#include "forms/dispatch.h"
#include "shell/calculatorbinding.h"

namespace shell {

// The part of a calculator's binding that its description gives: the rows of its inputs, the model's
// inputs in slider steps, and the plan computed in the core.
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

    std::optional<qint32> modelSteps(const QString& key) const override
    {
        const auto& row = m_description.slider(key.toLatin1().constData());
        return core::positionOfInput(m_window.model().*row.field, row.reading);
    }

    QString computeError(const core::Plan& plan) const override
    {
        try {
            core::computePlan(m_description, plan);
        } catch (const core::Error& error) {
            return forms::errorBoxText(error); // as the error box would say it
        }
        return {};
    }

    bool holdsResultsOf(const core::Plan& plan) const override
    {
        try {
            const auto computed = core::computePlan(m_description, plan);
            return core::sameModel(m_window.model(), computed.model)
                   && core::sameSupplyInputs(supplyInputs(), computed.supply);
        } catch (const core::Error&) {
            return false;
        }
    }

    Window& m_window;
    const core::Description<Model>& m_description;
};

} // namespace shell
