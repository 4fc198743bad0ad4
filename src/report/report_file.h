// A report file on disk, written whole or not at all: the report is collected in
// memory and written to a temporary file beside the target, which replaces the
// target only when every byte has been written, so a failed report never leaves a
// half file under the user's name and never destroys the file that was there.
#pragma once

#include <sstream>
#include <string>

#include "files/file_system.h"
#include "files/replacing_file.h"

namespace quorvex::report {

class ReportFile {
public:
    // Creates the temporary file beside the target; a run-time error for a name the
    // host refuses (bad name, missing path, no room). The writes go through the file
    // system (tests make them fail).
    explicit ReportFile(std::string target, files::FileSystem& fileSystem = files::hostFileSystem());

    std::ostream& stream() { return buffer_; }
    // Writes the report and puts it in place of the target; a run-time error when the
    // write or the replacement fails (the temporary file is then removed).
    void commit();

private:
    // Removes its temporary file when the report is not committed.
    files::ReplacingFile file_;
    std::ostringstream buffer_;
};

}  // namespace quorvex::report
