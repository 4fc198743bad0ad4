/*
 * Answers the command line first, so --help and --version never touch the terminal, then builds
 * terminal, console and app and runs the screens. Failures become status 2 or 1.
 */
#include "app/program.h"

#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/screen_loop.h"
#include "console/console.h"
#include "console/ncurses_terminal.h"
#include "console/terminal_capabilities.h"
#include "files/recovery_file.h"

namespace quorvex::app {

int runQuorvex(int argc, char** argv)
{
    if (auto answered = answerCommandLine({argv, static_cast<std::size_t>(argc)}, stdout, stderr)) return *answered;
    int status = 0;
    std::vector<std::string> notes;
    try {
        // Destroyed in reverse order: the app goes before the console and the console before the
        // terminal it was built on.
        console::NcursesTerminal terminal;
        console::Console console(terminal);
        screens::App app(console);
        app.recoveryFolder = files::defaultRecoveryFolder();
        status = runProgram(app);
        // Copied out because the app ends with this block, while the notes are printed after the
        // terminal is gone.
        notes = app.recoveryNotes;
    } catch (const console::UnusableTerminal& refusal) {
        std::fprintf(stderr, "%s\n", refusal.what());
        return 2;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "quorvex: %s\n", error.what());
        return 1;
    }
    for (const std::string& note : notes) std::fprintf(stderr, "quorvex: %s\n", note.c_str());
    return status;
}

}  // namespace quorvex::app
