#pragma once

#include <cstdint>
#include <string>

// A part of the report: its Markdown and whether every row lies within its tolerance.
struct Section {
    std::string markdown;
    bool passed = true;
    bool ran = true; // false where the section's results were not there to be shown
};

// Section 1: random and edge states of both calculators, computed by the program's core and by
// the reference, every shown text and colour compared.
struct ExactRun {
    std::uint64_t passiveSeed;
    std::uint64_t activeSeed;
    long statesEach;
};
Section exactArithmeticSection(const ExactRun& run);

// The limit literals of the reference against the compiler's long double literals.
Section literalsCheck();
