// quorvex-batch: the command line, the standard streams and Ctrl-C handed to the batch.
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <iostream>

#include "batch/batch_run.h"
#include "files/staging_files.h"

namespace {

std::atomic<bool> stopRequested{false};

// Ctrl-C, SIGTERM and SIGHUP ask the run to stop after the work under way; a second one
// ends the program at once, its staging files removed.
extern "C" void requestStop(int signalNumber)
{
    if (stopRequested.exchange(true)) {
        quorvex::files::removeStagingFilesNow();
        std::signal(signalNumber, SIG_DFL);
        std::raise(signalNumber);
    }
}

}  // namespace

int main(int argc, char** argv)
{
    static_assert(std::atomic<bool>::is_always_lock_free);
    std::signal(SIGINT, requestStop);
    std::signal(SIGTERM, requestStop);
    std::signal(SIGHUP, requestStop);
    // A closed pipe on standard output is a write error like any other: reported, and
    // the files of the run still finished.
    std::signal(SIGPIPE, SIG_IGN);
    std::ios::sync_with_stdio(false);
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const quorvex::batch::StandardStreams streams{std::cout, std::cerr, isatty(STDERR_FILENO) == 1,
                                                  isatty(STDOUT_FILENO) == 1};
    return quorvex::batch::runBatch(arguments, streams, &stopRequested);
}
