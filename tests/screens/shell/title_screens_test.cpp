/*
 * Plays key scripts against the opening screens and compares the text and colours they leave
 * behind. A script starts at the title screen, and run() comes back false once its keys are used
 * up, with the last screen still there to be read. To look at a later screen, a test therefore
 * builds a new ScriptedApp and types the whole path again with one more key. Colours are written
 * as foreground/background numbers.
 */
#include <gtest/gtest.h>

#include "support/screen_expectation.h"

namespace quorvex::screens::shell {
namespace {

using testing::ScriptedApp;

// With no keys typed, the run stops at the title screen's first wait for a key. Text and colours
// are compared separately, each as a picture of 24 rows by 80 columns, so a change to the layout
// usually means changing both pictures in step.
TEST(TitleScreens, TitleScreenLayout)
{
    ScriptedApp scripted;
    EXPECT_FALSE(scripted.run());
    EXPECT_TRUE(testing::screenShows(scripted, R"(
╔══════════════════════════════════════════════════════════════════════════════╗
║                                                                              ║
║  ▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓  ║
║                                Q U O R V E X                                 ║
║  ░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░  ║
║                                                                              ║
║                           [$=$]   VER 3.21   [$=$]                           ║
║                                                                              ║
║                                                                              ║
║                                                                              ║
║                                                                              ║
║                                                                              ║
║                                                                              ║
║                                                                              ║
║                               C O M P U T E S                                ║
║     Internal & Equity ROR - Life Cycle Cost - Capitalized Present Value      ║
║                (For Techno-Economic & Small Business Analyses)               ║
║                                                                              ║
║                                                                              ║
║     ░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░      ║
║                                                                              ║
║     ▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓      ║
║                                                                              ║
╚══[ (C)ontinue ]══════════════════════════════════════════════════════════════╝
)"));
    // Each letter in the picture stands for a colour pair in the list below it. In the bottom row
    // the frame is g, the command is y, and the single k falls on the C of (C)ontinue, which marks
    // the key to press. The band with the program's name is G, black on a coloured background. A
    // run of letters may also cover blanks: the w row begins two cells before the word Internal.
    EXPECT_TRUE(testing::coloursShow(
        scripted, R"(
gggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggg
g                                                                              g
g  rrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrr  g
g  GGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGG  g
g  rrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrr  g
g                                                                              g
g            lllllllllllllllllllllllllllllllllllllll                           g
g                                                                              g
g                                                                              g
g                                                                              g
g                                                                              g
g                                                                              g
g                                                                              g
g                                                                              g
g                              kkkkkkkkkkkkkkkkk                               g
g   wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww     g
g        kkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkk               g
g                                                                              g
g                                                                              g
g     rrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrr      g
g                                                                              g
g     rrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrr      g
g                                                                              g
gggyyykyyyyyyyyyyggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggg
)",
        {{'g', "2/0"}, {'r', "4/0"}, {'G', "0/10"}, {'l', "10/0"}, {'k', "11/0"}, {'w', "15/0"}, {'y', "14/0"}}));
}

// Runs the notice screen twice, once as first drawn and once after a key that is none of its
// commands, and compares the colour of the same cell. The heading goes from 14 to 11, which shows
// that the screen was drawn again and not merely left standing.
TEST(TitleScreens, NoticeScreenIsDrawnAgainInLightCyanAfterAnotherKey)
{
    ScriptedApp scripted;
    scripted.type("x");
    EXPECT_FALSE(scripted.run());
    // The arguments are row, column and width: the heading is 19 characters long and starts at
    // column 21, so the colour check below looks at its first bracket.
    EXPECT_EQ(scripted.cells(3, 21, 19), "[$=$] QUORVEX [$=$]");
    EXPECT_EQ(scripted.colours(3, 21), "14/0");
    EXPECT_EQ(scripted.colours(15, 12), "12/0");
    EXPECT_NE(scripted.row(16).find("The  authors  of  QUORVEX"), std::string::npos);
    EXPECT_EQ(scripted.cells(24, 64, 14), "[ (G)lossary ]");

    // The first app has used up its keys, so the second types x again to get past the title screen
    // before the z reaches the notice.
    ScriptedApp again;
    again.type("xz");
    EXPECT_FALSE(again.run());
    EXPECT_EQ(again.colours(3, 21), "11/0");
}

// Follows the glossary with three scripts that differ by one blank at the end: none stops on the
// first page, one on the second, and two leave the glossary for the screen that offers New.dta.
TEST(TitleScreens, GlossaryPagesThenTheProgramGoesOnAsAfterContinue)
{
    ScriptedApp scripted;
    scripted.type("xg");
    EXPECT_FALSE(scripted.run());
    EXPECT_NE(scripted.row(3).find("- - - - G L O S S A R Y - - - -"), std::string::npos);
    // The text read from column 2 begins with three blanks, so The starts at column 5 and INTERNAL
    // at column 9. The two colour checks below use those columns to show that the defined term is
    // highlighted and the word before it is not.
    EXPECT_EQ(scripted.cells(6, 2, 36), "   The INTERNAL RATE-OF-RETURN (IRR)");
    EXPECT_EQ(scripted.colours(6, 9), "10/0");
    EXPECT_EQ(scripted.colours(6, 5), "15/0");
    // Looks for the sentence anywhere in the row, so its indent and the frame are not part of the
    // check; the row itself is.
    EXPECT_NE(scripted.row(19).find("PAYBACK is not a recommended criterion of economic efficiency."),
              std::string::npos);

    ScriptedApp second;
    second.type("xg ");
    EXPECT_FALSE(second.run());
    EXPECT_NE(second.row(5).find("EQUITY"), std::string::npos);
    EXPECT_EQ(second.colours(5, 5), "10/0");

    ScriptedApp after;
    after.type("xg  ");
    EXPECT_FALSE(after.run());
    // Prints the whole screen on failure, because landing on a wrong screen is the likely way for
    // this check to fail.
    EXPECT_NE(after.row(23).find("New.dta"), std::string::npos) << after.text();
}

}  // namespace
}  // namespace quorvex::screens::shell
