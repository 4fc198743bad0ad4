// The sections of a project's page on its rates of return and break-even points: the
// verdict on the roots, the NPV profile chart with each root marked, and the break-even
// factor of each group beside its two sensitivity cases.
#pragma once

#include <string>

#include "exports/project_outcome.h"

namespace quorvex::exports {

// "One rate of return: 0.0569 a period (the rate the search found)." and the like.
std::string verdictText(const ProjectOutcome& outcome);

std::string rateSections(const ProjectOutcome& outcome);

}  // namespace quorvex::exports
