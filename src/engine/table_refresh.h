// The table refresh pass (after a load, the curves, key R) with its faults checked: a
// division by zero, an overflow or an invalid operation throws model::RunTimeError with
// the run-time error number, as in a calculation.
#pragma once

#include "model/project.h"

namespace quorvex::engine {

void refreshTables(model::Project& project);

}  // namespace quorvex::engine
