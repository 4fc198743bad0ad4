#include "analysis/report_text.h"

#include <sstream>

#include "report/report_values.h"

namespace quorvex::analysis {

std::string reportText(model::Project& project, report::ReportForm form)
{
    report::prepareReportValues(project);
    std::ostringstream out;
    report::writeReport(project, form, out);
    return out.str();
}

}  // namespace quorvex::analysis
