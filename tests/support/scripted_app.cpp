/*
 * Drives the program loop with the scripted keys and turns the resulting screen into UTF-8 text
 * and colour names for comparison.
 */
#include "support/scripted_app.h"

#include "app/screen_loop.h"
#include "text/cp437.h"

namespace quorvex::testing {

bool ScriptedApp::run(screens::Route first)
{
    try {
        // When the script runs out, the exception skips this assignment and exitStatus keeps its
        // earlier value, -1 before any run has ended.
        exitStatus = app::runProgram(app, first);
        return true;
    } catch (const console::ScriptEnded&) {
        return false;
    }
}

std::string ScriptedApp::row(int row) const { return text::toUtf8(console.screen().rowText(row)); }

std::string ScriptedApp::cells(int row, int column, int count) const
{
    // The cells are cut out before the conversion, while one byte is one cell; in UTF-8 a
    // character may take several.
    return text::toUtf8(console.screen().rowText(row).substr(column - 1, count));
}

std::string ScriptedApp::text() const
{
    std::string all;
    for (int r = 1; r <= console::screenRows; ++r) all += row(r) + "\n";
    return all;
}

std::string ScriptedApp::colours(int row, int column) const
{
    const console::Cell& cell = console.screen().at(row, column);
    return std::to_string(cell.foreground) + "/" + std::to_string(cell.background);
}

}  // namespace quorvex::testing
