// The summary table on standard output: one row a project, in columns of fixed width
// (the file column as wide as the longest name given), the status last.
#pragma once

#include <cstddef>
#include <string>

#include "batch/project_job.h"

namespace quorvex::batch {

std::string summaryHeader(std::size_t fileWidth);
std::string summaryRow(const ProjectOutcome& outcome, std::size_t fileWidth);

}  // namespace quorvex::batch
