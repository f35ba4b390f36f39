#pragma once

#include "core/dosagesupply.h"
#include "core/planfile.h"
#include "core/supplysection.h"

#include <QWidget>

#include <functional>
#include <optional>
#include <string>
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

    // What a change of a list runs: the window wraps listChanged (the section's lists are no input
    // of the calculator, so the calculator does not compute again).
    void setOnChange(std::function<void()> handler);
    // A list changed: the section reads its lists and shows its results anew; a list whose text
    // changed to one that is no number then throws the conversion error naming the list (one box
    // for one keystroke).
    void listChanged();

    // Reads the five lists; a text that is no number leaves its input as it was, and the results it
    // feeds say so (no error: a slider step shows no box for the section's lists).
    void readInputs();
    // Shows the results for the calculator's values (stored for the next change of a list), current.
    void showFor(const core::SupplySource& source);
    // The calculator's last recompute failed: the results computed from its values are not current.
    void showNotCurrent(const core::NotCurrent& reason);
    // Puts the list texts back to their start values; the next readInputs takes them.
    void restoreStartValues();
    // A list's text as it stands (UTF-8), and a text the calculator's state says it shows, written
    // only where it differs (no OnChange: the next readInputs takes it); by list, in the order of
    // core::supplyInputRows().
    std::string listText(std::size_t list) const;
    void showListText(std::size_t list, const std::string& text);
    // Tab goes from previous to the five lists, in order.
    void setTabOrderAfter(QWidget* previous);

    const core::SupplyInputs& inputs() const { return m_inputs; }
    const core::SupplySource& source() const { return m_source; }
    const core::SupplyView& view() const { return m_view; }
    // By list, the text of each list that holds no number.
    const std::vector<std::optional<QString>>& refusedTexts() const { return m_refused; }

private:
    void showIfChanged();
    void showResults();

    struct Result {
        forms::Label* value;
        forms::Label* unit;
    };

    std::vector<forms::ComboBox*> m_lists;                // in the order of core::supplyInputRows()
    std::vector<QString> m_readTexts;                     // the texts last read, each into m_inputs or m_refused
    std::vector<std::optional<std::string>> m_stateTexts; // the state's texts last shown
    std::vector<std::optional<QString>> m_refused;        // by list: the text read that is no number
    std::vector<std::size_t> m_changed;                   // the lists whose text the last read took anew
    std::vector<Result> m_results;                        // in the order of core::supplyResultRows()
    core::Calculator m_calculator = core::Calculator::Passive;
    std::string m_separator; // the decimal separator the section was built with
    // The usable gas's tool tip, which ends with the same taken as an ideal gas, and that figure.
    QString m_usableToolTip;
    std::optional<QString> m_usableToolTipIdeal;

    core::SupplyInputs m_inputs;
    core::SupplySource m_source;
    bool m_shown = false;
    core::SupplySource m_shownSource;
    core::SupplyInputs m_shownInputs; // what the results on screen were computed from, with m_source
    std::vector<std::optional<QString>> m_shownRefused;
    std::optional<core::NotCurrent> m_notCurrent; // the calculator's results are not current
    std::optional<core::NotCurrent> m_shownNotCurrent;
    core::UsableGasCache m_usableGas;
    core::SupplyView m_view;
};

} // namespace supply
