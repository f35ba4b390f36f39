#pragma once

#include "core/calculatorstate.h"
#include "core/planfile.h"
#include "core/supplysection.h"
#include "forms/boundbox.h"
#include "shell/plansheet.h"

#include <QList>
#include <QString>

#include <functional>

#include <memory>
#include <optional>
#include <variant>
#include <vector>

class ActiveWindow;
class PassiveWindow;

namespace forms {
class Form;
}

namespace shell {

// What plans need of one calculator window: its inputs as a plan, a plan set into its state, and the
// plan sheet of what it shows. The inputs and results are the window's state; the dosage-gas
// section's lists and the texts on the sheet are found by their object names, as a user's script
// finds them.
class CalculatorBinding {
public:
    virtual ~CalculatorBinding() = default;

    virtual core::Calculator calculator() const = 0;
    virtual forms::Form& window() const = 0;

    // The inputs on screen as a plan, or why they make none: a list text that is no number, an input
    // off its slider, or results that a fresh computation of these inputs would not give (a failed
    // computation leaves the last results on screen).
    std::variant<core::Plan, QString> capture() const;

    // An empty text if a plan of this calculator computes (in a copy of the window's state),
    // otherwise why not. The window is not touched.
    QString problemComputing(const core::Plan& plan) const;

    // Sets the window's state to a plan that problemComputing accepted, bounds and positions as the
    // plan has them, computed in the plan's order, and shows it; then the section's lists. Returns
    // whether the plan was taken (a plan whose inputs do not compute changes nothing). The plan's
    // dive (or that it has none) is kept for capture: the window has no controls for it.
    bool apply(const core::Plan& plan);

    // Where capture takes the plan's dive from once the calculator has a dive plan window: its cells,
    // or why they make no dive. Until then the dive of the plan last applied is kept.
    using DiveSource = std::function<std::variant<core::PlanDive, QString>()>;
    void setDiveSource(DiveSource source) { m_diveSource = std::move(source); }
    // The dive's pages of the sheet, from the same window (nothing: the sheet has none).
    using DiveSheetSource = std::function<std::shared_ptr<const DiveSheet>()>;
    void setDiveSheetSource(DiveSheetSource source) { m_diveSheetSource = std::move(source); }

    // The plan sheet of what the window shows, or why there is none (as capture).
    std::variant<PlanSheet, QString> sheet() const;

protected:
    struct SliderRow {
        QString key;            // in the plan
        const char* slider;     // object names
        const char* lowerBound; //
        const char* upperBound; //
        const char* valueLabel; //
        forms::Scale scale;
        QString caption; // in what capture says
        QString unit;
    };
    struct ListRow {
        QString key;
        const char* list;
        QString caption;
        QString unit;
    };

    // In the order in which apply sets the sliders.
    virtual QList<SliderRow> sliderRows() const = 0;
    virtual QList<ListRow> listRows() const { return {}; }
    // The plan a save writes of the window's state with the dive, or why there is none
    // (core::CalculatorState::planToSave).
    virtual std::variant<core::Plan, std::string> stateToSave(std::optional<core::PlanDive> dive) const = 0;
    // The error computing the plan's inputs raises (as an error box would show it), or an empty text.
    virtual QString computeError(const core::Plan& plan) const = 0;
    // Sets the window's state to the plan's inputs and shows it, or says why they do not compute.
    virtual std::optional<QString> applyInputs(const core::Plan& plan) = 0;
    // The calculator's sheet of a plan of what it shows (the core's content) and its chart.
    virtual void fillSheet(PlanSheet& sheet) const = 0;

    // A caption, value or result text exactly as the window shows it.
    QString shownText(const char* objectName) const;

private:
    // What is wrong with a plan of this calculator or why its inputs do not compute, or an empty text.
    QString checkedAndComputed(const core::Plan& plan) const;

    std::optional<core::PlanDive> m_dive; // of the plan last applied, saved with the inputs
    DiveSource m_diveSource;
    DiveSheetSource m_diveSheetSource;
};

std::unique_ptr<CalculatorBinding> bindPassive(PassiveWindow& window);
std::unique_ptr<CalculatorBinding> bindActive(ActiveWindow& window);

} // namespace shell
