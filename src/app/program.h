// The whole program on the terminal it was started in, from the command line to the
// exit status.
#pragma once

namespace quorvex::app {

// Answers --help and --version, or runs the screens on the terminal; returns the exit
// status (see the help text of command_line.cpp). Once the terminal is given back, the
// recovery files written during the run are named on the error stream.
int runQuorvex(int argc, char** argv);

}  // namespace quorvex::app
