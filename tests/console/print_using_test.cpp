/*
 * Prints two numbers through printUsing on a scripted terminal, then reads text, colour and cursor
 * back from the console's screen.
 */
#include "console/print_using.h"

#include <gtest/gtest.h>

#include "console/scripted_terminal.h"

namespace quorvex::console {
namespace {

TEST(PrintUsing, WritesTheFormattedFieldAtTheCursorInTheCurrentColours)
{
    console::ScriptedTerminal terminal;
    console::Console console(terminal);
    console.setColor(console::brightWhite, console::black);
    console.locate(3, 5);
    printUsing(console, "RATE = #.####", 0.125f);
    printUsing(console, "#.####", 123456.0, true);

    // 123456 does not fit #.####, so it appears as % and an exponent form; the final true moved
    // the cursor to the next row.
    EXPECT_EQ(console.screen().rowText(3).substr(4, 24), "RATE = 0.1250%0.1235D+06");
    EXPECT_EQ(console.screen().at(3, 5).foreground, 15);
    EXPECT_EQ(console.screen().cursorRow, 4);
    EXPECT_EQ(console.screen().cursorColumn, 1);
}

}  // namespace
}  // namespace quorvex::console
