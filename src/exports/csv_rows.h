// The CSV files of --csv: the period tables in long form (project, period, line, value),
// one row a value, and with --risk one row a trial.
#pragma once

#include <string>

#include "exports/project_outcome.h"

namespace quorvex::exports {

std::string periodsHeader();
// Every line of the report's period blocks under the report's name, periods
// 1..analysisPeriods; nothing for a project that was not calculated.
std::string periodRows(const ProjectOutcome& outcome);

std::string trialsHeader();
// The factors and results of every trial run.
std::string trialRows(const ProjectOutcome& outcome);

}  // namespace quorvex::exports
