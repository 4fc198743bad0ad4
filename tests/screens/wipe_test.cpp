// The wipe between screens: the first three only clear, the fourth sets the wink rate
// of 800 when none is set and animates, and a rate of the user's stops the count.
#include <gtest/gtest.h>

#include "screens/app.h"
#include "support/scripted_app.h"

namespace quorvex::screens {
namespace {

TEST(Wipe, CountsAndAnimatesAtTheWinkRate)
{
    const struct {
        float countBefore, rateBefore;
        bool animated;
        float countAfter, rateAfter;
    } steps[] = {
        {0, 0, false, 1, 0},    {1, 0, false, 2, 0},    {2, 0, false, 3, 0},    {3, 0, true, 5, 800},
        {5, 800, true, 6, 800}, {6, 800, true, 7, 800}, {7, 800, true, 8, 800}, {8, 800, true, 8, 800},
    };
    testing::ScriptedApp scripted;
    const Session& session = scripted.app.session;
    for (const auto& step : steps) {
        ASSERT_EQ(session.wipeCount, step.countBefore);
        ASSERT_EQ(session.winkRate, step.rateBefore);
        const double pausedBefore = scripted.terminal.pausedCounts();
        scripted.app.wipe();
        EXPECT_EQ(scripted.terminal.pausedCounts() - pausedBefore, step.animated ? 12 * 800 : 0)
            << "wipe at count " << step.countBefore;
        EXPECT_EQ(session.wipeCount, step.countAfter);
        EXPECT_EQ(session.winkRate, step.rateAfter);
    }
}

TEST(Wipe, AWinkRateBelowOneAnimatesWithoutDelayAndAnotherRateStopsTheCount)
{
    testing::ScriptedApp scripted;
    Session& session = scripted.app.session;
    session.winkRate = -1;
    session.wipeCount = 5;
    scripted.app.wipe();
    EXPECT_EQ(session.wipeCount, 6);
    EXPECT_EQ(scripted.terminal.pausedCounts(), 0);

    session.winkRate = 300;
    session.wipeCount = 2;
    for (int i = 0; i < 5; ++i) scripted.app.wipe();
    EXPECT_EQ(session.wipeCount, 2);
    EXPECT_EQ(scripted.terminal.pausedCounts(), 0);
}

}  // namespace
}  // namespace quorvex::screens
