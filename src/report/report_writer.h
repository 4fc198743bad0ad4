// The printed report and its disk forms as lines written to a stream: the heading,
// the ending values, the period rows in blocks, the capital-budgeting block of an
// equity project, the sensitivity table and the closing. Pure: the screens hand it a
// prepared project (see preparedForViews) and the stream of a printer or a file.
#pragma once

#include <functional>
#include <ostream>

#include "model/project.h"

namespace quorvex::report {

enum class ReportForm {
    printer,         // pagewise, with the printer's control characters and page ends
    pagewise,        // the same lines in a file, without control characters
    sideways,        // every period in one block
    commaDelimited,  // sideways, delimited so that a spreadsheet reads one period a column
};

// Called between two printer pages, after the page end: the screen asks the user to
// position the next page and returns when that is done.
using PageTurn = std::function<void()>;

// Writes the whole report; every line ends in CR LF. Returns the other-income mark that
// the last row test leaves, which the program keeps in its project.
std::string writeReport(const model::Project& project, ReportForm form, std::ostream& out,
                        const PageTurn& turnPage = {});

}  // namespace quorvex::report
