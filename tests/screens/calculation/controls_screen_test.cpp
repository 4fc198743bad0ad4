/*
 * Feeds typed keys to the controls menu and checks what it draws, what it stores and where it
 * leads. Each run enters at the controls route and stops when the keys run out, so the screen is
 * examined at the prompt then waiting. An item key and its value are typed in one string, as in
 * "615" plus Enter for item 6 and the value 15. Cases in a loop build their own project and
 * screen, because a setting changed by one case would alter the checks of the next. Most settings
 * belong to the project, while the wink rate belongs to the session.
 */
#include "screens/calculation/controls_screen.h"

#include <gtest/gtest.h>

#include "support/sample_project.h"
#include "support/screen_expectation.h"

namespace quorvex::screens::calculation {
namespace {

using screens::Route;

// The controls menu over the sample project (twelve analysis periods, a non-taxed gain
// of 1000) with a life of ten.
struct ControlsOnScreen {
    // The life of 10 is kept shorter than the 12 analysis periods so that a change to either shows
    // which one gave way. The equity of 50000 is nonzero so that clearing it can be seen.
    ControlsOnScreen()
    {
        project = testing::sampleProject();
        project.projectLife = 10;
        scripted.app.session.winkRate = 800;
        project.initialEquity = 50000;
    }
    // Runs the menu on the keys typed until they run out.
    void run(std::string_view keys)
    {
        scripted.type(keys);
        // False means the script ended while the menu still waited for a key. All typed keys are
        // used up by then, so a test may call run again and carry on with the same project.
        EXPECT_FALSE(scripted.run(Route::controls));
    }

    // Must be declared before the project reference, which binds to an object inside it. A copy of
    // this struct would still refer to the project of the original.
    testing::ScriptedApp scripted;
    model::Project& project = scripted.app.project;
};

// The screen state is a plain struct apart from the test class, which is abstract until a test
// body is added. Loops can therefore create a fresh ControlsOnScreen for each case.
struct ControlsScreen : ::testing::Test, ControlsOnScreen {};

TEST_F(ControlsScreen, ShowsTheSettingsWithTheirRemarks)
{
    // With no keys the menu is drawn once and stops at its choice prompt.
    run("");
    EXPECT_TRUE(testing::screenShows(scripted, R"(
╔══════════════════════════════════════════════════════════════════════════════╗
║                                                                              ║
║          C O N T R O L S,   E T C.                                           ║
║                                                                              ║
║        MILL, NORTH SITE                                                      ║
║                                                                              ║
║        1. ERROR LIMIT %    = .01 %   (As % of initial investment.)           ║
║        2. ERROR LIMIT $    = $ 25    (Freedom for Net Present Vaue <> 0.)    ║
║        3. ITERATIONS  #    = 15      (Tries to reach exact internal ROR.)    ║
║                                                                              ║
║        4. R.S.EQUITY (Y/N) = N       (Discount rate determines leverage.)    ║
║                                                                              ║
║        5. NON-TAXED GAIN   = 1000    (Added to non-taxed divestment.)        ║
║                                                                              ║
║        6. PROJECT LIFE     = 10      (Economic life of venture.)             ║
║        7. ANALYSIS PERIODS = 12      (Planning horizon.)                     ║
║                                                                              ║
║        8. WINK RATE . . .  = 800     (Enter 0 to 2000: Higher = Slower.)     ║
║                                                                              ║
║               CHOICE ?                                                       ║
║                                                                              ║
║                                                                              ║
║                                                         '/' FOR Command Bar  ║
╚══════════════════════════════════════════════════════════════════════════════╝)"));
    // The heading and the hint black on bright white, the title bright white, the items
    // yellow and their remarks light cyan, in the green frame.
    EXPECT_TRUE(testing::coloursShow(scripted, R"(
gggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggg
g                                                                              g
g         nnnnnnnnnnnnnnnnnnnnnnnnnnn                                          g
g                                                                              g
g        wwwwwwwwwwwwwwww                                                      g
g                                                                              g
g        yyyyyyyyyyyyyyyyyyyyyyyyyyy   kkkkkkkkkkkkkkkkkkkkkkkkkkkkk           g
g        yyyyyyyyyyyyyyyyyyyyyyyyyyy   kkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkk    g
g        yyyyyyyyyyyyyyyyyyyyyyyyy     kkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkk    g
g                                                                              g
g        yyyyyyyyyyyyyyyyyyyyyyy       kkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkk    g
g                                                                              g
g        yyyyyyyyyyyyyyyyyyyyyyyyyyy   kkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkk        g
g                                                                              g
g        yyyyyyyyyyyyyyyyyyyyyyyyy     kkkkkkkkkkkkkkkkkkkkkkkkkkk             g
g        yyyyyyyyyyyyyyyyyyyyyyyyy     kkkkkkkkkkkkkkkkkkk                     g
g                                                                              g
g        yyyyyyyyyyyyyyyyyyyyyyyyyy    kkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkk     g
g                                                                              g
g               yyyyyyyyy                                                      g
g                                                                              g
g                                                                              g
g                                                        nnnnnnnnnnnnnnnnnnnnn g
gggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggggg)",
                                     {{'g', "2/0"}, {'n', "0/15"}, {'w', "15/0"}, {'y', "14/0"}, {'k', "11/0"}}));
    EXPECT_EQ(project.rsEquityAnswer, "N");
}

TEST_F(ControlsScreen, AnItemAsksForItsValueAfterTheChoice)
{
    // The item key acts without Enter. The value prompt starts at column 14 of row 20, to the left
    // of the choice prompt at column 17, and writes over it.
    run("6");
    EXPECT_EQ(scripted.cells(20, 14, 20), "NEW VALUE FOR #6: ? ") << scripted.text();
    EXPECT_EQ(scripted.colours(20, 14), "14/0");
}

TEST_F(ControlsScreen, TheErrorLimitIsAPercentAndSkipsThePeriodChecks)
{
    // A life of 250 is above the limit of 200, so it survives only if the checks are not run.
    project.projectLife = 250;
    // Read as item 1 followed by 0.05 and Enter. The percent is stored as a fraction, 0.05 / 100 =
    // 0.0005, and shown again as .05 %.
    run("10.05\r");
    EXPECT_EQ(project.errorLimitFraction, 0.05f / 100);
    EXPECT_EQ(scripted.cells(7, 10, 27), "1. ERROR LIMIT %    = .05 %") << scripted.text();
    EXPECT_EQ(project.projectLife, 250);
    EXPECT_EQ(project.analysisPeriods, 12);

    run("9");  // a key that is no item still applies the checks
    // The life of 250 comes down to 200, and the 12 periods, which may not be fewer than the life,
    // go up to 200 with it.
    EXPECT_EQ(project.analysisPeriods, 200);
    EXPECT_EQ(project.projectLife, 200);
}

TEST_F(ControlsScreen, TheLifeAndTheAnalysisPeriodsStayInStep)
{
    // Both values are held between 3 and 200 and the life may not exceed the periods; the item
    // just typed decides which one yields. Item 6 with 15 lifts the periods from 12 to 15, while
    // item 7 with 8 cuts the life from 10 to 8. Item 7 with -5 becomes 3 and pulls the life down
    // to 3 as well.
    const struct {
        const char* keys;
        float life, periods;
    } cases[] = {
        {"62\r", 3, 12}, {"611\r", 11, 12}, {"615\r", 15, 15},   {"6250\r", 200, 200},
        {"72\r", 3, 3},  {"78\r", 8, 8},    {"7250\r", 10, 200}, {"7-5\r", 3, 3},
    };
    for (const auto& c : cases) {
        ControlsOnScreen screen;
        screen.run(c.keys);
        EXPECT_EQ(screen.project.projectLife, c.life) << c.keys;
        EXPECT_EQ(screen.project.analysisPeriods, c.periods) << c.keys;
        // The choice prompt back at its own column shows that the menu was drawn again after the
        // value prompt had covered that row.
        EXPECT_EQ(screen.scripted.cells(20, 17, 9), "CHOICE ? ") << "redrawn after " << c.keys;
    }
}

TEST_F(ControlsScreen, NumbersAreStoredAsTyped)
{
    // The first character is the item and the rest is its value, so "330" sets item 3 to 30. "abc"
    // is refused and the same item asks again, which lets the following 40 be stored. The 2500.5
    // keeps its fraction.
    const struct {
        const char* keys;
        // A pointer to member lets one loop check a different project field for each case.
        float model::Project::*setting;
        float stored;
    } cases[] = {
        {"2100\r", &model::Project::errorLimitDollars, 100},
        {"2abc\r40\r", &model::Project::errorLimitDollars, 40},
        {"330\r", &model::Project::iterationLimit, 30},
        {"52500.5\r", &model::Project::nonTaxedGain, 2500.5f},
    };
    for (const auto& c : cases) {
        ControlsOnScreen screen;
        screen.run(c.keys);
        EXPECT_EQ(screen.project.*c.setting, c.stored) << c.keys;
    }
    // The wink rate is the session's, at most the slowest rate.
    const std::pair<const char*, float> winkRates[] = {
        {"8\r", 0}, {"8-1\r", -1}, {"81500\r", 1500}, {"81E+30\r", 2000}};
    // Enter alone replaces the 800 with 0 instead of keeping it. The cap works at the upper end:
    // 1E+30 becomes 2000, while -1 is stored unchanged.
    for (const auto& [keys, stored] : winkRates) {
        ControlsOnScreen screen;
        screen.run(keys);
        EXPECT_EQ(screen.scripted.app.session.winkRate, stored) << keys;
    }
}

TEST_F(ControlsScreen, OnlyYCountsAsAnRsEquityAnswerAndTheEquityIsClearedAnyway)
{
    // The whole answer must be a single y or Y, so "yes" counts as N. An accepted letter is stored
    // and shown in the case it was typed.
    const struct {
        const char* answer;
        const char* shown;
    } answers[] = {{"yes", "N"}, {"y", "y"}, {"Y", "Y"}, {"", "N"}};
    for (const auto& answer : answers) {
        ControlsOnScreen screen;
        screen.run(std::string("4") + answer.answer + "\r");
        EXPECT_EQ(screen.project.rsEquityAnswer, answer.shown) << answer.answer;
        EXPECT_EQ(screen.scripted.cells(11, 10, 23), std::string("4. R.S.EQUITY (Y/N) = ") + answer.shown);
        // The 50000 from the fixture is gone after a refused or empty answer too, so merely
        // choosing item 4 and pressing Enter loses the equity.
        EXPECT_EQ(screen.project.initialEquity, 0);
    }
}

TEST_F(ControlsScreen, SlashOrEscLeavesThroughTheRestoringCommandBar)
{
    for (const char* key : {"/", "\x1B"}) {
        ControlsOnScreen screen;
        // The working rate of 0.2 differs from the saved 0.06, so the restoring on the way to the
        // command bar can be observed.
        screen.project.savedBorrowingRate = 0.06f;
        screen.project.borrowingRate = 0.2f;
        screen.project.analysisPeriods = 250;
        screen.run(key);
        EXPECT_EQ(screen.project.borrowingRate, 0.06f);
        EXPECT_EQ(screen.project.analysisPeriods, 200) << "the checks come first";
        EXPECT_NE(screen.scripted.row(23).find("Data.Inputs"), std::string::npos) << screen.scripted.text();
        // These 27 cells held the heading of the menu, so blanks here mean that the menu is gone
        // and not just overlaid by the bar on row 23.
        EXPECT_EQ(screen.scripted.cells(3, 11, 27), std::string(27, ' ')) << "the wipe cleared the screen";
    }
}

}  // namespace
}  // namespace quorvex::screens::calculation
