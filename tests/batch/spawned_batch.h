// Starts the built quorvex-batch with the arguments and the file actions given (where its
// standard streams go) and reads what it writes, for the tests that run it as a shell does.
#pragma once

#include <spawn.h>
#include <unistd.h>

#include <string>
#include <vector>

extern char** environ;

namespace quorvex::testing {

// The process id, or 0 when the program could not be started.
inline pid_t spawnBatch(const std::vector<std::string>& arguments, const posix_spawn_file_actions_t& actions)
{
    std::vector<std::string> words = {QUORVEX_BATCH_BINARY};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (::posix_spawn(&pid, QUORVEX_BATCH_BINARY, &actions, nullptr, argv.data(), environ) != 0) return 0;
    return pid;
}

// Everything read from the descriptor until its end (for a terminal, until the program's
// side is closed); the descriptor is closed.
inline std::string drain(int descriptor)
{
    std::string text;
    char buffer[4096];
    for (ssize_t read; (read = ::read(descriptor, buffer, sizeof buffer)) > 0;) text.append(buffer, read);
    ::close(descriptor);
    return text;
}

}  // namespace quorvex::testing
