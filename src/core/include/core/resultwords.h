#pragma once

// What each result of both calculators and of the dosage-gas section says beyond its text, once for
// every front end (UTF-8, the decimal separator passed in): the name a screen reader gives it, its
// tool tip, and the words its state adds (a concern, "Err", not current). The windows show these
// through their Qt layer, the web page as they are.
//
// What a front end calls (results named by the desktop's objectNames):
//   core::u8::resultName(core::Calculator::Passive, "Label18")  "inspiratorischer pO2 min, bar: %1"
//   core::u8::resultToolTip(calculator, "Label18", ",")         what the result is
//   core::u8::resultWords(calculator, "Label39", concern, beyond, ",")  what its state adds
//   core::u8::sectionResultName / sectionResultToolTip(calculator, "gas_usable", ",", idealUsable)
//   core::u8::heardDescription(words, toolTip)                  what a screen reader hears

#include "core/calculators.h"
#include "core/concern.h"

#include <string>
#include <string_view>

namespace core::u8 {

// The name pattern of a calculator's result, translated: "%1" is the shown text; a result whose
// name has no "%1" is named by its caption alone.
std::string resultName(Calculator calculator, std::string_view id);
// A calculator result's tool tip: what it is and what its red and "Err" mean.
std::string resultToolTip(Calculator calculator, std::string_view id, std::string_view separator);
// What the result's state says in words: a pO2 of the passive calculator always (beyondText: its
// value written to read beyond the limit it lies beyond), the other passive results "Err", the
// active results their concern; empty where the tool tip says all.
std::string resultWords(Calculator calculator, std::string_view id, Concern concern, std::string_view beyondText,
                        std::string_view separator);
// The words of an inspired pO2 of the passive calculator, for a front end that keeps them.
std::string pio2Words(Concern concern, std::string_view beyondText, std::string_view separator);
// The beyondText those words take: a pO2 (bar) beyond a limit with as many digits as it takes to
// read beyond it (shown: its text as the result shows it, `decimals` decimals); empty otherwise.
std::string pio2BeyondText(Concern concern, double po2, int decimals, std::string_view shown,
                           std::string_view separator);

// The dosage-gas section's results below a calculator: their name patterns and tool tips (the flow
// and the pO2 they are computed with differ between the calculators). idealUsable: the usable gas
// taken as an ideal gas, whole litres (empty: none), which its tool tip ends with.
std::string sectionResultName(std::string_view id);
std::string sectionResultToolTip(Calculator calculator, std::string_view id, std::string_view separator,
                                 std::string_view idealUsable = {});
// The note the usable gas's tool tip ends with: %1 whole litres.
std::string idealGasNote();

// What a screen reader hears as a result's description: its words, or where it has none its tool
// tip (as Qt's accessibility falls back to it).
inline std::string heardDescription(std::string words, std::string toolTip) { return words.empty() ? toolTip : words; }

} // namespace core::u8
