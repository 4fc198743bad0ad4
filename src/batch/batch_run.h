// quorvex-batch: many project files at once, each loaded, calculated and written out as
// the options ask. main() hands it the command line and the standard streams.
#pragma once

#include <atomic>
#include <ostream>
#include <string>
#include <vector>

namespace quorvex::batch {

// The standard output and error streams of the tool, and whether each is a terminal.
struct StandardStreams {
    std::ostream& out;
    std::ostream& err;
    bool errIsTerminal = false;  // the progress bar is drawn only on a terminal
    bool outIsTerminal = false;
};

// The arguments after the program's name. Returns the exit status: 0 when every project
// was calculated, 1 when any could not be computed, 2 for a usage error or a file that
// could not be read or written, 130 when the stop flag (Ctrl-C) ended the run early.
int runBatch(const std::vector<std::string>& arguments, StandardStreams streams,
             const std::atomic<bool>* stop = nullptr);

}  // namespace quorvex::batch
