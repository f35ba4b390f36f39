#pragma once

#include "core/dosagesupply.h"
#include "core/planfile.h"
#include "core/supplysection.h"

#include <QWidget>

#include <functional>
#include <vector>

namespace forms {
class ComboBox;
class Label;
} // namespace forms

namespace supply {

// The section "Dosiergasvorrat und Tauchzeit" of a calculator window: five editable lists (volume,
// fill and reserve pressure, gas temperature, planned dive time) and five results (usable gas,
// minutes, gas needed, CNS, OTU), each control named as the window descriptions name it. The
// window tells it after each computation what flow, gas and pO2 it has; the section computes the
// rest, the real-gas part only when the cylinder or the gas changes.
class DosageSupplySection : public QWidget {
    Q_OBJECT
public:
    static constexpr int kHeight = 150; // px

    // calculator: whose flow and pO2 the tool tips name; width in px.
    DosageSupplySection(core::Calculator calculator, int width, QWidget* parent);

    // What a change of a list runs: the window's recompute, which reads the lists (readInputs) and
    // shows the section anew (showFor), as for the window's own lists.
    void setOnChange(std::function<void()> handler);

    // Reads the five lists; a text that is no number throws the conversion error and changes nothing.
    void readInputs();
    // Shows the results for the calculator's values (stored for the next change of a list).
    void showFor(const core::SupplySource& source);
    // Puts the list texts back to their start values; the next readInputs takes them.
    void restoreStartValues();
    // Tab goes from previous to the five lists, in order.
    void setTabOrderAfter(QWidget* previous);

    const core::SupplyInputs& inputs() const { return m_inputs; }
    const core::SupplySource& source() const { return m_source; }
    const core::SupplyView& view() const { return m_view; }

private:
    void showResults();

    struct Result {
        forms::Label* value;
        forms::Label* unit;
    };

    std::vector<forms::ComboBox*> m_lists; // in the order of core::supplyInputRows()
    std::vector<QString> m_readTexts;      // the texts m_inputs holds the numbers of
    std::vector<Result> m_results;         // in the order of core::supplyResultRows()
    QString m_usableToolTip;

    core::SupplyInputs m_inputs;
    core::SupplySource m_source;
    bool m_shown = false;
    core::SupplyInputs m_shownInputs; // what the results on screen were computed from, with m_source
    core::UsableGasCache m_usableGas;
    core::SupplyView m_view;
};

} // namespace supply
