#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace core {

// An editable list of numbers, one input: of a calculator (passive: surface pressure, dosage gas) or
// of the dosage-gas section both calculators carry (Inputs: the struct whose field it sets).
template <class Inputs>
struct ListDescription {
    const char* key;  // in plan files
    const char* list; // objectName
    // German, translated in the context "core::Calculators" (a calculator's) or "core::DosageSupply"
    // (the section's); the plan sheet prints it.
    const char* caption;
    const char* unit;
    std::vector<std::string> items; // with a decimal point
    const char* start;              // the start text, with a decimal point
    bool percent;                   // the inputs hold the number / 100
    double Inputs::*field;
    // The caption the passive window shows beside its list, shorter than the caption (German,
    // translated in the context "PassiveWindow"); nullptr: the caption.
    const char* captionLabel = nullptr;

    std::string translatedCaption() const;
    // What stands beside the list, translated: a text in it that is no number is named by it.
    std::string shownCaption() const;
    // Stores the number a list shows in the inputs: the text (UTF-8) read in extended precision with
    // the separator passed in, divided by 100 for a percentage, rounded to double. Text that is no
    // number raises the conversion error and stores nothing.
    void read(std::string_view text, std::string_view separator, Inputs& inputs) const;
    // The number the start text stands for, as read() stores it.
    double startValue() const;
};

} // namespace core
