#pragma once

#include "reference_text.h"

#include <array>
#include <optional>
#include <string>

// Both calculators written again from their formulas, in the reference arithmetic: the same
// grouping of operations, each rounded to 64 bits, each stored result rounded to double.
namespace reference {

struct PassiveInputs {
    double tmin, tmax, kquot, dumpratio, vo2min, vo2max, pamb, fo2dosi;
};

struct ActiveInputs {
    double tmin, tmax, vo2min, vo2max, po2min, po2max;
};

// The shown results in the order of core::PassiveResultsShown / core::ActiveResultsShown; nothing
// where the program must stop with a floating-point error (x / 0, 0 / 0, overflow), and then the
// error's name.
struct PassiveOutcome {
    std::optional<std::array<Shown, 6>> shown;
    std::string error;
};
struct ActiveOutcome {
    std::optional<std::array<Shown, 4>> shown;
    std::string error;
};

PassiveOutcome computePassive(const PassiveInputs& in);
ActiveOutcome computeActive(const ActiveInputs& in);

// The inputs as the windows make them from slider positions and list texts.
double positionInput(int position);              // whole units
std::optional<double> tenthsInput(int position); // position / 10
std::optional<double> reciprocalInput(int position);
std::optional<double> listInput(const std::string& decimal, bool percent);

// The limits, built from their decimal spelling; checked against the compiler's literals at start.
const Real& hypoxiaPo2();     // 0.16
const Real& toxicPo2();       // 1.6
const Real& nitrogenInAir();  // 0.79
const Real& minimumSurplus(); // 0.00001
const Real& hundredth();      // 0.01

} // namespace reference
