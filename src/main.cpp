/*
 * Runs the program on an ncurses terminal and turns a standard exception into a message and exit
 * status 1.
 */
#include <cstdio>
#include <exception>

#include "console/console.h"
#include "console/ncurses_terminal.h"
#include "shell/screen_loop.h"

int main()
{
    try {
        // Declared inside the try block, so the terminal is destroyed before the handler prints to
        // stderr.
        quorvex::console::NcursesTerminal terminal;
        quorvex::console::Console console(terminal);
        quorvex::shell::App app(console);
        quorvex::shell::runProgram(app);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "quorvex: %s\n", error.what());
        return 1;
    }
    return 0;
}
