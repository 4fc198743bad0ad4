// The period lists: amounts for single periods of a line, taken as the period lists of
// the entry screens take them.
#pragma once

#include <span>
#include <string>
#include <utility>
#include <vector>

#include "model/project.h"

namespace quorvex::python {

using Line = model::Series model::Project::*;

struct PeriodList {
    Line series;
    Line copy;                          // tax debits and credits are kept a second time
    float model::Project::*firstValue;  // set to 0 so that the extension keeps the entries
};

// The list of a line by its Python name ("units", "new_fixed_assets", ...); nullptr for
// a line without one.
const PeriodList* periodListOf(const std::string& name);

// The Python names of the ten lines with a period list.
std::vector<std::string> periodListNames();

using PeriodEntry = std::pair<float, float>;  // a period and its amount

// Stores the amounts as the list does: a period beyond the time frame, or one that
// rounds below 0, is refused (EntryRefused) before anything is stored; a period
// rounds to the nearest whole period (halves to even); tax credits of period 1 take the
// investment tax credit on top; period 0 holds the amount given for it (0 when none;
// the new fixed assets take no period 0); the line's first-period value becomes 0.
// The period extension is the caller's.
void enterPeriodList(model::Project& project, const PeriodList& list, std::span<const PeriodEntry> entries);

}  // namespace quorvex::python
