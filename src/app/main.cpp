#include <cstdio>
#include <exception>

#include "app/screen_loop.h"
#include "console/console.h"
#include "console/ncurses_terminal.h"

int main()
{
    try {
        quorvex::console::NcursesTerminal terminal;
        quorvex::console::Console console(terminal);
        quorvex::screens::App app(console);
        quorvex::app::runProgram(app);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "quorvex: %s\n", error.what());
        return 1;
    }
    return 0;
}
