/*
 * Makes a calculator's dive plan window when it is first asked for and returns that one
 * afterwards. The window gets a callback that reads the calculator's model, its dosage-gas section
 * and the reason why its values are not current at the moment of the call, so the plan works from
 * live inputs and not from a copy taken at creation. show() goes through the same path, so showing
 * a plan may create it.
 */
#include "shell/diveplans.h"

#include "active/activewindow.h"
#include "core/diveshown.h"
#include "core/shownresults.h"
#include "dive/divewindow.h"
#include "forms/form.h"
#include "passive/passivewindow.h"
#include "supply/dosagesupplysection.h"

#include <stdexcept>

namespace shell {

namespace {

// findChild searches at any depth, so the section may sit anywhere below the window.
const supply::DosageSupplySection& sectionOf(const QWidget& calculator)
{
    const auto* section = calculator.findChild<const supply::DosageSupplySection*>();
    if (!section)
        throw std::logic_error("the calculator window has no dosage-gas section");
    return *section;
}

// Why the calculator's values are not those on screen (core::u8::diveCalculatorNotCurrent).
std::string notCurrentOf(const std::optional<core::NotCurrent>& calculator, const QWidget& window)
{
    // A text without refusal stays in the list as nullopt, so the positions match those of
    // refusedTexts().
    std::vector<std::optional<std::string>> refused;
    for (const std::optional<QString>& text : sectionOf(window).refusedTexts())
        refused.push_back(text ? std::optional<std::string>(text->toStdString()) : std::nullopt);
    return core::u8::diveCalculatorNotCurrent(
        calculator ? std::optional<std::string>(calculator->cause.toStdString()) : std::nullopt, refused);
}

} // namespace

DivePlans::DivePlans(PassiveWindow& passive, std::function<ActiveWindow&()> active)
    : m_passive(passive), m_active(std::move(active))
{}

dive::DiveWindow* DivePlans::existing(core::Calculator calculator) const
{
    return calculator == core::Calculator::Passive ? m_passivePlan : m_activePlan;
}

dive::DiveWindow& DivePlans::window(core::Calculator calculator)
{
    if (dive::DiveWindow* made = existing(calculator))
        return *made;
    dive::DiveWindow* made = nullptr;
    if (calculator == core::Calculator::Passive) {
        // The callback holds this pointer and not the DivePlans object, so the calculator window
        // must live as long as the callback can be called.
        PassiveWindow* passive = &m_passive;
        made = m_passivePlan = new dive::DiveWindow(*passive, core::DiveRigKind::Passive, [passive] {
            core::DiveCalculatorInputs inputs;
            inputs.kind = core::DiveRigKind::Passive;
            inputs.passive = passive->model();
            inputs.supply = sectionOf(*passive).inputs();
            inputs.notCurrent = notCurrentOf(passive->notCurrent(), *passive);
            return inputs;
        });
    } else {
        // Asked for in this branch alone, so a passive plan does not call for the active window.
        ActiveWindow* active = &m_active();
        made = m_activePlan = new dive::DiveWindow(*active, core::DiveRigKind::Active, [active] {
            core::DiveCalculatorInputs inputs;
            inputs.kind = core::DiveRigKind::Active;
            inputs.active = active->model();
            inputs.supply = sectionOf(*active).inputs();
            inputs.notCurrent = notCurrentOf(active->notCurrent(), *active);
            return inputs;
        });
    }
    // Runs once for a window made, after the member is set: a handler that calls window() for the
    // same calculator gets this window and not a second one.
    if (m_onMade)
        m_onMade(*made, calculator);
    return *made;
}

void DivePlans::show(core::Calculator calculator)
{
    dive::DiveWindow& plan = window(calculator);
    QWidget* owner = plan.parentWidget();
    forms::Form::bringToFront(owner); // its calculator first, so that the plan opens beside it
    plan.show();
    plan.raise();
    plan.activateWindow();
}

} // namespace shell
