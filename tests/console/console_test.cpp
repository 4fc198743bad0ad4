#include "console/console.h"

#include <gtest/gtest.h>

#include <functional>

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

TEST_F(ConsoleTest, InputLineEchoesInTheCurrentColoursAndAsksAgainInPlaceUntilTheLineFits)
{
    const auto askAmount = [&](const std::function<void()>& typeKeys) {
        console.locate(11, 1);
        console.printText("under the prompt" + std::string(64, ' '));
        console.locate(10, 5);
        console.setColor(yellow, black);
        typeKeys();
        return console.inputNumber("AMOUNT");
    };
    EXPECT_THROW(askAmount([&] { terminal.type("12345678x\r"); }), ScriptEnded);
    // Refused: the prompt waits again at its place, its row cleared of the answer, with
    // the refusal just below it.
    EXPECT_EQ(row(10), "    AMOUNT? " + std::string(68, ' '));
    EXPECT_EQ(rowStart(11, 20), "undeRedo from start ");
    EXPECT_EQ(console.screen().cursorRow, 10);
    EXPECT_EQ(console.screen().cursorColumn, 13);

    EXPECT_EQ(askAmount([&] {
                  terminal.type("12345678x\r1");
                  // Extended keys and Tab do not edit.
                  for (const std::string& key : {keys::left, keys::home, keys::end}) terminal.press(key);
                  terminal.type("\t9");
                  terminal.press(keys::backspace);
                  terminal.type("5\r");
              }),
              15.0f);
    EXPECT_EQ(row(10), "    AMOUNT? 15" + std::string(66, ' '));
    EXPECT_EQ(console.screen().at(10, 13).foreground, 14);
    EXPECT_EQ(rowStart(11, 20), "under the prompt    ") << "the refusal goes once a line is taken";
    EXPECT_EQ(console.screen().cursorRow, 11);
    EXPECT_EQ(console.screen().cursorColumn, 1);
}

TEST_F(ConsoleTest, ALongLineKeepsToItsRowShowingItsEndWhileTypedAndItsStartOnceEntered)
{
    console.drawFrame();
    console.locate(5, 4);
    const std::string typed = "A" + std::string(99, 'b') + "C";
    terminal.type(typed);
    EXPECT_THROW(console.inputText("T"), ScriptEnded);
    // "T? " takes columns 4 to 6; the field runs to column 79, the cursor in its last cell.
    EXPECT_EQ(row(5), "║  T? " + std::string(71, 'b') + "C ║") << "the end while typed";
    EXPECT_EQ(console.screen().cursorColumn, 79);
    EXPECT_EQ(row(6), "║" + std::string(78, ' ') + "║") << "nothing wraps";

    console.locate(5, 4);
    terminal.type(typed);
    terminal.press(keys::backspace);
    terminal.type("\r");
    EXPECT_EQ(console.inputText("T"), typed.substr(0, 100));
    EXPECT_EQ(row(5), "║  T? A" + std::string(72, 'b') + "║") << "the start once entered";
    EXPECT_EQ(console.screen().cursorRow, 6);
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
