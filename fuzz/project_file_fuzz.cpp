// Feeds arbitrary bytes to the project file reader: it must refuse what it cannot
// read with a run-time error and never crash, hang or touch memory it does not own.
// Whatever it accepts must be written as a file that reads back; after one such round
// trip (which drops the blanks around unquoted texts, as the format does) writing what
// was read gives the same bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "files/project_file.h"
#include "model/run_time_error.h"

namespace {

std::string written(const quorvex::model::Project& project)
{
    std::ostringstream output;
    quorvex::files::writeProjectFile(project, output);
    return output.str();
}

// A file the program wrote must always be read back: any error here is a crash.
std::string writtenAfterReading(const std::string& file)
{
    std::istringstream input(file);
    quorvex::model::Project project;
    quorvex::files::readProjectFile(input, project);
    return written(project);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::istringstream input(std::string(reinterpret_cast<const char*>(data), size));
    quorvex::model::Project project;
    try {
        quorvex::files::readProjectFile(input, project);
    } catch (const quorvex::model::RunTimeError&) {
        return 0;
    }
    const std::string once = writtenAfterReading(written(project));
    if (writtenAfterReading(once) != once) std::abort();
    return 0;
}
