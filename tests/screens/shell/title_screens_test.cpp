#include <gtest/gtest.h>

#include "support/scripted_app.h"

namespace quorvex::screens::shell {
namespace {

using testing::ScriptedApp;

TEST(TitleScreens, TitleScreenLayout)
{
    ScriptedApp scripted;
    EXPECT_FALSE(scripted.run());
    EXPECT_EQ(scripted.cells(4, 4 + 30, 13), "Q U O R V E X");
    EXPECT_EQ(scripted.colours(4, 34), "0/10");
    EXPECT_EQ(scripted.colours(3, 4), "4/0");
    EXPECT_NE(scripted.row(7).find("[$=$]   VER 3.21   [$=$]"), std::string::npos);
    EXPECT_EQ(scripted.cells(15, 32, 17), " C O M P U T E S ");
    EXPECT_EQ(scripted.colours(16, 6), "15/0");
    EXPECT_EQ(scripted.cells(24, 4, 14), "[ (C)ontinue ]");
    EXPECT_EQ(scripted.colours(24, 7), "11/0");
    EXPECT_EQ(scripted.colours(24, 4), "14/0");
}

TEST(TitleScreens, NoticeScreenIsDrawnAgainInLightCyanAfterAnotherKey)
{
    ScriptedApp scripted;
    scripted.type("x");
    EXPECT_FALSE(scripted.run());
    EXPECT_EQ(scripted.cells(3, 21, 19), "[$=$] QUORVEX [$=$]");
    EXPECT_EQ(scripted.colours(3, 21), "14/0");
    EXPECT_EQ(scripted.colours(15, 12), "12/0");
    EXPECT_NE(scripted.row(16).find("The  authors  of  QUORVEX"), std::string::npos);
    EXPECT_EQ(scripted.cells(24, 64, 14), "[ (G)lossary ]");

    ScriptedApp again;
    again.type("xz");
    EXPECT_FALSE(again.run());
    EXPECT_EQ(again.colours(3, 21), "11/0");
}

TEST(TitleScreens, GlossaryPagesThenTheProgramGoesOnAsAfterContinue)
{
    ScriptedApp scripted;
    scripted.type("xg");
    EXPECT_FALSE(scripted.run());
    EXPECT_NE(scripted.row(3).find("- - - - G L O S S A R Y - - - -"), std::string::npos);
    EXPECT_EQ(scripted.cells(6, 2, 36), "   The INTERNAL RATE-OF-RETURN (IRR)");
    EXPECT_EQ(scripted.colours(6, 9), "10/0");
    EXPECT_EQ(scripted.colours(6, 5), "15/0");
    EXPECT_NE(scripted.row(19).find("PAYBACK is not a recommended criterion of economic efficiency."), std::string::npos);

    ScriptedApp second;
    second.type("xg ");
    EXPECT_FALSE(second.run());
    EXPECT_NE(second.row(5).find("EQUITY"), std::string::npos);
    EXPECT_EQ(second.colours(5, 5), "10/0");

    ScriptedApp after;
    after.type("xg  ");
    EXPECT_FALSE(after.run());
    EXPECT_NE(after.row(23).find("New.dta"), std::string::npos) << after.text();
}

}  // namespace
}  // namespace quorvex::screens::shell
