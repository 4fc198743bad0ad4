// The two present values of a project's page: the net present value of the decision
// metrics and the program's P.V. INVEST, and, where they differ, the line that says why.
#pragma once

#include <string>

#include "exports/project_outcome.h"

namespace quorvex::exports {

// "$1,273,340": whole dollars with thousands separators.
std::string dollarText(double value);

// Why the NPV and the P.V. INVEST differ, in one line; "" where they agree (to the
// dollar), as they do for a project without equity, whose P.V. INVEST is its NPV.
std::string presentValuesExplained(const ProjectOutcome& outcome);

}  // namespace quorvex::exports
