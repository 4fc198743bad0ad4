// The batch run in this process on the sample projects, with its standard streams
// collected, in a folder of the test's own.
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "batch/batch_run.h"
#include "support/file_contents.h"
#include "support/test_file_system.h"

namespace quorvex::testing {

inline const std::filesystem::path sourceDirectory = QUORVEX_SOURCE_DIR;

inline std::string samplePath(const std::string& name) { return (sourceDirectory / "samples" / name).string(); }

inline std::vector<std::string> allSamples()
{
    return {samplePath("APARTMNT.DTA"), samplePath("FLEET.DTA"), samplePath("PRINTSHP.DTA"), samplePath("PUMPSTN.DTA"),
            samplePath("WAREHSE.DTA")};
}

struct BatchResult {
    int status;
    std::string out;
    std::string err;
};

inline BatchResult runBatchWith(const std::vector<std::string>& arguments, bool errIsTerminal = false,
                                const std::atomic<bool>* stop = nullptr)
{
    std::ostringstream out;
    std::ostringstream err;
    const int status = batch::runBatch(arguments, {out, err, errIsTerminal, false}, stop);
    return {status, out.str(), err.str()};
}

// The lines of a text.
inline std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

}  // namespace quorvex::testing
