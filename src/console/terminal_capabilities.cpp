#include "console/terminal_capabilities.h"

#include <unistd.h>

#include <cstdlib>

#include <ncurses.h>
// After ncurses.h; term.h defines short macros of its own, so it stays in this file.
#include <term.h>

namespace quorvex::console {
namespace {

// The terminal's description from the terminal database, or why there is none.
std::optional<std::string> loadTerminalDescription(const std::string& term)
{
    int status = 0;
    if (setupterm(term.c_str(), STDOUT_FILENO, &status) == OK) return std::nullopt;
    if (status == -1) return "no terminal database was found for TERM=" + term;
    return "TERM=" + term + " cannot be found in the terminal database";
}

// Whether the loaded description can place the cursor and show eight colours at least.
std::optional<std::string> missingCapability(const std::string& term)
{
    const char* cursorAddress = tigetstr("cup");
    const bool placesCursor = cursorAddress != nullptr && cursorAddress != reinterpret_cast<char*>(-1);
    const int colours = tigetnum("colors");
    if (!placesCursor) return "TERM=" + term + " cannot place the cursor";
    if (colours < 8) return "TERM=" + term + " cannot show colours";
    return std::nullopt;
}

}  // namespace

std::optional<std::string> whyTerminalIsUnusable()
{
    if (!::isatty(STDOUT_FILENO)) return "the output is not a terminal";
    const char* term = std::getenv("TERM");
    if (term == nullptr || *term == '\0') return "TERM is not set";
    if (auto failure = loadTerminalDescription(term)) return failure;
    auto missing = missingCapability(term);
    del_curterm(cur_term);
    return missing;
}

}  // namespace quorvex::console
