#pragma once

#include "core/planfile.h"
#include "shell/plansheet.h"

namespace supply {
class DosageSupplySection;
}

namespace shell {

// Fills the sheet's dosage-gas section from what the window's section shows: its five inputs and
// results (the usable gas also as an ideal gas), a red result marked as on screen, its warnings in
// words, and its model in a sentence.
void addSupplySection(PlanSheet& sheet, const supply::DosageSupplySection& section, core::Calculator calculator);

} // namespace shell
