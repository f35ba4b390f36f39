#pragma once

#include "exact_section.h"

// Section 7: the dive engine. Its coefficient table against the book, its open-circuit
// decompression beside published planner test cases, two semi-closed dives stop by stop against an
// independent double-precision walk (validation/dive_reference.py), and the three passive loop
// models side by side.
Section diveSection();
