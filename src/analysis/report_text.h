// The report of a calculated project as text, for the headless tools.
#pragma once

#include <string>

#include "model/project.h"
#include "report/report_writer.h"

namespace quorvex::analysis {

// The report of the project as the views show it, written in the form, code page 437 bytes
// with CR LF line ends: byte for byte the ".PRN" file the disk menu writes (the printer
// form as the spooler would get it, its page waits left out).
std::string reportText(const model::Project& project, report::ReportForm form);

}  // namespace quorvex::analysis
