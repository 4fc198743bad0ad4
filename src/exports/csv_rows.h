// The CSV files of --csv: a row a project with its figures and metrics; the period tables in long form (project,
// period_unit, period, name, value), one row a value of periods 0 to analysisPeriods in dollars; the report's names of
// the lines (project, name, label); with --risk one row a trial.
#pragma once

#include <string>

#include "exports/project_outcome.h"

namespace quorvex::exports {

std::string projectsHeader();
// One row a project: its file, title, mode and status, then for a calculated project the
// headline figures, the rate status and the decision metrics (empty cells otherwise).
std::string projectRow(const ProjectOutcome& outcome);

std::string periodsHeader();
// Every period series under its schema name; nothing for a project that was not calculated.
std::string periodRows(const ProjectOutcome& outcome);

std::string labelsHeader();
// The report's name of each series it shows, the user's line labels among them.
std::string labelRows(const ProjectOutcome& outcome);

std::string trialsHeader();
// The factors and results of every trial run; a result the trial did not give is empty.
std::string trialRows(const ProjectOutcome& outcome);

}  // namespace quorvex::exports
