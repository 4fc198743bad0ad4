#include "console/console.h"

#include <gtest/gtest.h>

#include "console/keys.h"
#include "console/scripted_terminal.h"
#include "text/cp437.h"

namespace quorvex::console {
namespace {

class ConsoleTest : public ::testing::Test {
protected:
    std::string row(int r) const { return text::toUtf8(console.screen().rowText(r)); }
    std::string rowStart(int r, int length) const { return row(r).substr(0, length); }

    ScriptedTerminal terminal;
    Console console{terminal};
};

TEST_F(ConsoleTest, TextWrapsPastColumn80AndTheLastCellDoesNotScroll)
{
    console.locate(25, 1);
    console.printText(std::string(80, 'z'));
    console.locate(1, 1);
    console.printText("top");
    EXPECT_EQ(rowStart(1, 3), "top");
    EXPECT_EQ(row(25), std::string(80, 'z'));

    console.locate(3, 79);
    console.printText("abc");
    EXPECT_EQ(row(3).substr(78), "ab");
    EXPECT_EQ(rowStart(4, 1), "c");
}

TEST_F(ConsoleTest, OutputPastTheBottomRowScrollsTheNewestLinesIntoView)
{
    console.locate(24, 1);
    console.printText("older", true);
    console.printText("newest", true);
    console.printText("after");
    EXPECT_EQ(rowStart(23, 5), "older");
    EXPECT_EQ(rowStart(24, 6), "newest");
    EXPECT_EQ(rowStart(25, 5), "after");
    EXPECT_EQ(console.screen().cursorRow, 25);
}

TEST_F(ConsoleTest, A78WideLineWithLineEndAndAnExactRowEndTakeOneRowEach)
{
    console.locate(5, 1);
    console.printText(std::string(80, 'a'), true);
    console.printText("b");
    EXPECT_EQ(rowStart(6, 1), "b");
}

TEST_F(ConsoleTest, NumbersTabsAndSpaces)
{
    console.locate(1, 1);
    console.printNumber(5);
    console.printText("|");
    console.printTab(10);
    console.printText("x");
    console.printSpaces(2);
    console.printText("y");
    EXPECT_EQ(rowStart(1, 15), " 5 |     x  y  ");
    // A tab to a column already passed goes to that column of the next row.
    console.printTab(3);
    EXPECT_EQ(console.screen().cursorRow, 2);
    EXPECT_EQ(console.screen().cursorColumn, 3);
    // A column beyond the line ends at its last column instead of never arriving.
    console.printTab(200);
    EXPECT_EQ(console.screen().cursorRow, 2);
    EXPECT_EQ(console.screen().cursorColumn, 80);
}

TEST_F(ConsoleTest, InputLineEchoesInTheCurrentColoursAndAsksAgainUntilTheLineFits)
{
    console.locate(10, 5);
    console.setColor(yellow, black);
    terminal.type("12x\r");
    terminal.type("1");
    terminal.press(keys::left);  // extended keys do not edit
    terminal.type("9");
    terminal.press(keys::backspace);
    terminal.type("5\r");
    EXPECT_EQ(console.inputNumber("AMOUNT"), 15.0f);
    EXPECT_EQ(rowStart(10, 16), "    AMOUNT? 12x ");
    EXPECT_EQ(rowStart(12, 15), "Redo from start");
    EXPECT_EQ(rowStart(13, 12), "AMOUNT? 15  ");
    EXPECT_EQ(console.screen().at(13, 9).foreground, 14);
    EXPECT_EQ(console.screen().cursorRow, 14);
    EXPECT_EQ(console.screen().cursorColumn, 1);
}

TEST_F(ConsoleTest, BackspaceCrossesTheStartOfAWrappedRow)
{
    console.locate(1, 1);
    terminal.type(std::string(79, 'a'));  // with "? " the line reaches column 81
    terminal.press(keys::backspace);
    terminal.press(keys::backspace);
    terminal.type("\r");
    EXPECT_EQ(console.inputText(""), std::string(77, 'a'));
    EXPECT_EQ(row(1), "? " + std::string(77, 'a') + " ");
    EXPECT_EQ(rowStart(2, 1), " ");
}

TEST_F(ConsoleTest, FrameReplacesTextInColumnsOneAndEighty)
{
    console.locate(5, 1);
    console.printText("X" + std::string(78, ' ') + "Y");
    console.drawFrame();
    EXPECT_EQ(
        row(1), "╔" + [] {
            std::string s;
            for (int i = 0; i < 78; ++i) s += "═";
            return s;
        }() + "╗");
    EXPECT_EQ(row(5), "║" + std::string(78, ' ') + "║");
    EXPECT_EQ(console.screen().at(5, 1).foreground, 2);
    EXPECT_EQ(console.screen().foreground, 2);
}

TEST_F(ConsoleTest, AWipePausesAtTheWinkRateAndEndsWithAClearedScreen)
{
    const struct {
        bool animated;
        float winkRate;
        double paused;
    } wipes[] = {{true, 800, 12 * 800}, {true, 0.5f, 0}, {true, -1, 0}, {false, 800, 0}};
    for (const auto& wipe : wipes) {
        const double pausedBefore = terminal.pausedCounts();
        console.locate(2, 17);
        console.printText("x");
        console.wipe(wipe.animated, wipe.winkRate, "");
        EXPECT_EQ(terminal.pausedCounts() - pausedBefore, wipe.paused) << wipe.animated << " " << wipe.winkRate;
        EXPECT_EQ(row(2), std::string(80, ' ')) << "the wipe ends with a cleared screen";
        EXPECT_EQ(console.screen().foreground, 14);
        EXPECT_EQ(console.screen().border, 15);
    }
}

TEST_F(ConsoleTest, WipeShowsTheHintAndLeavesTheShadedField)
{
    // Stop the wipe just before its closing clear by reading the screen at the last pause.
    struct Capture : ScriptedTerminal {
        Screen last;
        void show(const Screen& screen) override { last = screen; }
    } capture;
    Console shown(capture);
    shown.wipe(true, 800, "TOO SLOW?   GO TO 'ETC' MENU & INCREASE WINK RATE.");
    const Screen& s = capture.last;
    EXPECT_EQ(text::toUtf8(s.rowText(2)).substr(0, 16 * 3), [] {
        std::string r;
        for (int i = 0; i < 16; ++i) r += "░";
        return r;
    }());
    EXPECT_NE(text::toUtf8(s.rowText(2)).find("TOO SLOW?   GO TO 'ETC' MENU & INCREASE WINK RATE."), std::string::npos);
    EXPECT_EQ(s.at(2, 17).foreground, 7);
    EXPECT_EQ(s.at(2, 17).background, 1);
    EXPECT_EQ(s.at(12, 1).character, 0xB0);
    EXPECT_EQ(s.at(13, 2).character, 0xC1);  // the bottom bar stops just below the middle
    EXPECT_EQ(s.at(14, 1).character, 0xB0);
}

}  // namespace
}  // namespace quorvex::console
