// A project's results as one JSON line: the summary, every figure at full single
// precision, the run tables, the shares, the decision metrics, every value and every
// period table of the final display pass under its name, and the risk figures.
#pragma once

#include <string>

#include "exports/project_outcome.h"

namespace quorvex::exports {

// The line without its line end.
std::string jsonLine(const ProjectOutcome& outcome);

}  // namespace quorvex::exports
