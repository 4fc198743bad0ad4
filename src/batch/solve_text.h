// A goal seek as a line under the project's row of the summary table.
#pragma once

#include <string>

#include "risk/goal_seek.h"

namespace quorvex::batch {

// "    solve price for npv=0: factor 0.938514, revenue per unit in period 1 35.6635
// $/unit; npv -0.000183 after 4 evaluations"
std::string solveText(const risk::SolveResult& solve);

}  // namespace quorvex::batch
