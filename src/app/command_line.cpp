/*
 * Decides from the arguments alone whether the program starts: an empty result means start, a
 * number is the exit status to end with. The caller passes the streams for the answer and for the
 * usage error.
 */
#include "app/command_line.h"

#include <string_view>

namespace quorvex::app {
namespace {

constexpr const char* usage = "usage: quorvex [--help | --version]\n";

constexpr const char* help =
    "\n"
    "QUORVEX, capital budgeting on an 80 x 25 colour text screen. Started without\n"
    "arguments, it takes over the terminal; the project files it loads and saves\n"
    "lie in the folder it was started in.\n"
    "\n"
    "  --help     this text\n"
    "  --version  the version\n"
    "\n"
    "A project with unsaved changes that New, Old, Quit or the end of the program\n"
    "would lose is kept in $XDG_STATE_HOME/quorvex/recovered\n"
    "(~/.local/state/quorvex/recovered).\n"
    "Printing goes to the printer named by PRINTER, else to the spooler's default.\n"
    "\n"
    "Exit status: 0 after Quit; 2 for a wrong argument or a terminal that cannot show\n"
    "the program; 128 + the signal that ended it (129 when the terminal went away).\n";

}  // namespace

std::optional<int> answerCommandLine(std::span<char* const> arguments, std::FILE* output, std::FILE* errors)
{
    // The first argument is the program's own name, so a size of 1 means that nothing was asked.
    if (arguments.size() <= 1) return std::nullopt;
    const std::string_view first = arguments[1];
    // The size must be exactly 2: "--help" followed by another word falls through to the usage
    // line and status 2.
    if (arguments.size() == 2 && (first == "--help" || first == "-h")) {
        std::fprintf(output, "%s%s", usage, help);
        return 0;
    }
    if (arguments.size() == 2 && first == "--version") {
        std::fprintf(output, "quorvex %s\n", QUORVEX_VERSION);
        return 0;
    }
    std::fprintf(errors, "%s", usage);
    return 2;
}

}  // namespace quorvex::app
