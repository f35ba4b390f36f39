#pragma once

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

class ActiveWindow;
class PassiveWindow;

namespace forms {
class Form;
}

namespace shell {

// What plans need of one calculator window: its inputs as a plan, a plan set into it through the
// paths a user's input takes, and the plan sheet of what it shows. Controls are found by their
// object names, as a user's script finds them; the inputs behind the value labels and the results
// are read from the window's model.
class CalculatorBinding {
public:
    virtual ~CalculatorBinding() = default;

    virtual core::Calculator calculator() const = 0;
    virtual forms::Form& window() const = 0;

    // The inputs on screen as a plan, or why they make none: a list text that is no number, an input
    // off its slider, or results that a fresh computation of these inputs would not give (a failed
    // computation leaves the last results on screen).
    std::variant<core::Plan, QString> capture() const;

    // An empty text if a plan of this calculator computes (in the core, without any window),
    // otherwise why not. The window is not touched.
    QString problemComputing(const core::Plan& plan) const;

    // Sets the window to a plan that problemComputing accepted: list texts first, then every bound
    // through its bound box, then every slider moved as a user drags it, in an order in which the
    // handlers' own moves (K back to 25) come first. Errors of the states in between are not shown;
    // the last handler computes the plan's own inputs. Returns whether the window ended where the
    // plan says, with the results the plan computes to. The plan's dive (or that it has none) is
    // kept for capture: the window has no controls for it.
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
    // The model's value of an input in slider steps; nothing if it is no whole number of steps.
    virtual std::optional<qint32> modelSteps(const QString& key) const = 0;
    // The error computing the plan's inputs raises (as an error box would show it), or an empty text.
    virtual QString computeError(const core::Plan& plan) const = 0;
    // Whether the window's model holds exactly the inputs and results the plan computes to.
    virtual bool holdsResultsOf(const core::Plan& plan) const = 0;
    // The calculator's sheet of a plan of what it shows (the core's content) and its chart.
    virtual void fillSheet(PlanSheet& sheet, const core::Plan& plan) const = 0;

    // A caption, value or result text exactly as the window shows it.
    QString shownText(const char* objectName) const;
    // The inputs the window's dosage-gas section last read from its lists.
    const core::SupplyInputs& supplyInputs() const;

private:
    // The calculator's own lists, then the five of the dosage-gas section.
    QList<ListRow> allListRows() const;
    void run(const core::Plan& plan) const;
    // What is wrong with a plan of this calculator or why its inputs do not compute, or an empty text.
    QString checkedAndComputed(const core::Plan& plan) const;
    bool showsPlan(const core::Plan& plan) const;

    std::optional<core::PlanDive> m_dive; // of the plan last applied, saved with the inputs
    DiveSource m_diveSource;
    DiveSheetSource m_diveSheetSource;
};

std::unique_ptr<CalculatorBinding> bindPassive(PassiveWindow& window);
std::unique_ptr<CalculatorBinding> bindActive(ActiveWindow& window);

} // namespace shell
