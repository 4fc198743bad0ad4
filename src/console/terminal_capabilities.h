// Whether the terminal the program was started in can show its screen, asked before
// ncurses takes the terminal over (ncurses itself would end the program with a message
// of its own, or draw on a terminal that cannot show the screen).
#pragma once

#include <optional>
#include <stdexcept>
#include <string>

namespace quorvex::console {

// The terminal cannot show the program: what() is the one line that says why.
struct UnusableTerminal : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Why the standard output cannot show the program (not a terminal, TERM unset or
// unknown, no cursor addressing, no colours), or nothing when it can.
std::optional<std::string> whyTerminalIsUnusable();

}  // namespace quorvex::console
