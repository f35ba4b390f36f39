#pragma once

#include "exact_section.h"

// Section 2: the active calculator's loop O2 against the Dräger Ray table and a worked example.
Section publishedTableSection();

// Section 3: the passive model beside the inhaled-volume model of other planners.
Section passiveModelsSection();
