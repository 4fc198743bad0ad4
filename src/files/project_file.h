// The project data file: the writer of the current layout ("Version 3.0") and the
// reader of both layouts, pure over streams of code page 437 bytes with CR LF line ends.
#pragma once

#include <istream>
#include <ostream>

#include "model/project.h"

namespace quorvex::files {

inline constexpr const char* currentVersion = "Version 3.0";

// Writes the stored values of the project in the current layout. A text that holds a
// comma is written between double quotes, so that it reads back whole; every other
// text is written as it stands. Raises "Overflow" before writing anything when a
// stored number is not finite, since no reader could take it back.
void writeProjectFile(const model::Project& project, std::ostream& output);

// Reads a project file of either layout into the project, which the caller has started
// afresh (model::resetForLoad); values the file does not hold keep what the project
// holds. The life is reduced to the time frame, and the copies of the financing rates
// and the beginning investment are derived as after every load. Raises a run-time
// error for a file that ends early, a time frame or life outside 3 to 200, or anything
// else a project file cannot hold; the project may then be half read.
void readProjectFile(std::istream& input, model::Project& project);

}  // namespace quorvex::files
