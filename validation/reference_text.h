#pragma once

#include "reference_arithmetic.h"

#include <string>

namespace reference {

// The value as the program writes it, from its exact binary value: rounded to 18 significant
// digits (ties to even, as the exact decimal conversions do), then half away from zero at the last
// of `decimals` decimals, with a '.' and never "-0".
std::string fixedText(const Real& value, int decimals);

// What a result shows: its text and whether it is red.
struct Shown {
    std::string text;
    bool red = false;
};

inline const char* kErr = "Err";

} // namespace reference
