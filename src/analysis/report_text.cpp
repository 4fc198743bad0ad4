/*
 * Prepares the project for the views, writes its report into a string stream and returns the text.
 */
#include "analysis/report_text.h"

#include <sstream>

#include "report/report_values.h"

namespace quorvex::analysis {

std::string reportText(const model::Project& project, report::ReportForm form)
{
    std::ostringstream out;
    report::writeReport(report::preparedForViews(project), form, out);
    return out.str();
}

}  // namespace quorvex::analysis
