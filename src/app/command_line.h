// The program's command line: no argument starts the full screen; --help and --version
// answer on the standard output and end; anything else is a usage error.
#pragma once

#include <cstdio>
#include <optional>
#include <span>

namespace quorvex::app {

// The exit status when the arguments end the program at once (0 after --help or
// --version, 2 with the usage line on the error stream for any other argument);
// nothing when the program is to start.
std::optional<int> answerCommandLine(std::span<char* const> arguments, std::FILE* output, std::FILE* errors);

}  // namespace quorvex::app
