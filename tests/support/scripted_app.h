// Runs the real program loop on the scripted terminal: a test types keys, runs from a
// route until the keys run out, and then reads the screen.
#pragma once

#include <string>
#include <string_view>

#include "console/console.h"
#include "console/scripted_terminal.h"
#include "screens/app.h"
#include "screens/route.h"

namespace quorvex::testing {

class ScriptedApp {
public:
    ScriptedApp() : console(terminal), app(console) {}

    // Types each character as one key.
    ScriptedApp& type(std::string_view text)
    {
        terminal.type(text);
        return *this;
    }
    ScriptedApp& press(const std::string& key)
    {
        terminal.press(key);
        return *this;
    }

    // Runs screens from the route until the program ends (true, with its status in
    // exitStatus) or waits for a key after the script has run out (false).
    bool run(screens::Route first = screens::Route::startUp);

    // Row 1..25 as UTF-8 text, 80 characters.
    std::string row(int row) const;
    // The characters of count cells from row, column (1-based) as UTF-8 text.
    std::string cells(int row, int column, int count) const;
    // The whole screen as 25 lines, for failure messages.
    std::string text() const;
    // The colours of one cell, as "foreground/background".
    std::string colours(int row, int column) const;

    console::ScriptedTerminal terminal;
    console::Console console;
    screens::App app;
    int exitStatus = -1;
};

}  // namespace quorvex::testing
