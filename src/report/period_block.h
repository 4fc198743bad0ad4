// One block of period rows of the report: the rule, the column heads and the rows of
// the periods blockFirst .. blockLast, then the capital-budgeting block of an equity
// project.
#pragma once

#include <string>
#include <vector>

#include "model/project.h"
#include "report/report_lines.h"
#include "report/report_writer.h"

namespace quorvex::report {

// Returns the other-income mark that the block's last row test leaves: "P" when the
// test held, "" when it did not.
std::string writePeriodBlock(const model::Project& project, ReportForm form, ReportLines& lines, int blockFirst,
                             int blockLast);

// A line of the period blocks under the name the report gives it: the fixed label
// without its dot leaders and unit mark ("A.T. NET CASH FLOW"), or the user's label.
struct PeriodLine {
    std::string name;
    model::Series model::ProjectData::*series;
};

// Every line of the period blocks in the report's order, the capital-budgeting lines of
// an equity project last, whether or not the report prints an optional line.
std::vector<PeriodLine> periodLines(const model::Project& project);

}  // namespace quorvex::report
