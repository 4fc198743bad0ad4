// One block of period rows of the report: the rule, the column heads and the rows of
// the periods blockFirst .. blockLast, then the capital-budgeting block of an equity
// project.
#pragma once

#include "model/project.h"
#include "report/report_lines.h"
#include "report/report_writer.h"

namespace quorvex::report {

void writePeriodBlock(model::Project& project, ReportForm form, ReportLines& lines, int blockFirst, int blockLast);

}  // namespace quorvex::report
