#pragma once

#include "exact_section.h"

// Section 5: CNS and OTU of a few plans from the program's core against values worked by hand from
// the single-exposure table and the OTU formula.
Section exposureSection();
