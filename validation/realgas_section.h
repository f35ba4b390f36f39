#pragma once

#include "exact_section.h"

// Section 4: Z and the usable gas of a dosage cylinder from the program's core against the reference
// equations evaluated independently, beside the ideal gas and the cubic fit other planners use, and
// against the shared 20 °C table.
Section realGasSection();
