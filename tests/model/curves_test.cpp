/*
 * Checks the curves that reduce the early periods of a series and let it climb back to its full
 * value. The learning curve works on the units and the market entry curve on the prices, both from
 * curvePercent and curveRate. Applying a curve uses up its inputs: percent, rate and the matching
 * first-period value are zero afterwards. Most tests start from flatProject, where a changed
 * period stands out against the flat values.
 */
#include "model/curves.h"

#include <gtest/gtest.h>

#include <cmath>

namespace quorvex::model {
namespace {

// Eight analysis periods, a life of six, 100 units and a price of 40 in every period.
Project flatProject()
{
    Project project;
    project.analysisPeriods = 8;
    project.projectLife = 6;
    project.firstUnits = 100;
    project.firstRevenuePerUnit = 40;
    for (int p = 0; p <= 8; ++p) {
        project.units[p] = 100;
        project.revenuePerUnit[p] = 40;
    }
    return project;
}

// The multiplier of period p in closed form, worked out in double precision.
double closedFormMultiplier(double percent, double rate, int p)
{
    // The shortfall of period 1 shrinks by the rate each period. With 50 and 50, period 3 gives 1
    // - 0.5 * 0.25 = 0.875. At rate 100 the power for period 1 is 0 to the 0, which pow gives as
    // 1, so that period keeps its percent.
    return 1 - (1 - percent / 100) * std::pow(1 - rate / 100, p - 1);
}

TEST(Curves, FiftyPercentRegainedByHalfEveryPeriod)
{
    Project project = flatProject();
    project.curvePercent = 50;
    project.curveRate = 50;
    applyLearningCurve(project);
    // Column 0 and periods 7 and 8, after the life of six, keep 100. Halves are exact in a float,
    // so the values can be compared for equality.
    const float expected[] = {100, 50, 75, 87.5f, 93.75f, 96.875f, 98.4375f, 100, 100};
    for (int p = 0; p <= 8; ++p) EXPECT_EQ(project.units[p], expected[p]) << "period " << p;
    // A positive first value left here would make extendPeriods write flat units over the curve.
    EXPECT_EQ(project.firstUnits, 0);
    EXPECT_EQ(project.curvePercent, 0);
    EXPECT_EQ(project.curveRate, 0);
    EXPECT_EQ(project.revenuePerUnit[1], 40) << "the learning curve leaves the prices alone";
    EXPECT_EQ(project.firstRevenuePerUnit, 40);
}

TEST(Curves, TheMultiplierFollowsTheClosedFormWithinTheLife)
{
    const struct {
        float percent, rate;
    } cases[] = {{80, 25}, {100, 40}, {30, 100}, {60, 0}, {0, 10}, {125, 20}};
    for (const auto& c : cases) {
        Project project = flatProject();
        project.curvePercent = c.percent;
        project.curveRate = c.rate;
        applyMarketEntryCurve(project);
        for (int p = 1; p <= 6; ++p)
            EXPECT_NEAR(project.revenuePerUnit[p], 40 * closedFormMultiplier(c.percent, c.rate, p), 2e-5)
                << "PCT " << c.percent << " RATE " << c.rate << " period " << p;
        EXPECT_EQ(project.revenuePerUnit[7], 40) << "after the life";
        EXPECT_EQ(project.revenuePerUnit[0], 40) << "column 0 is no period";
        EXPECT_EQ(project.firstRevenuePerUnit, 0);
        EXPECT_EQ(project.firstUnits, 100);
    }
}

TEST(Curves, EdgeRatesAndPercents)
{
    Project unchanged = flatProject();
    unchanged.curvePercent = 100;
    unchanged.curveRate = 30;
    applyLearningCurve(unchanged);
    for (int p = 1; p <= 6; ++p) EXPECT_EQ(unchanged.units[p], 100);
    EXPECT_EQ(unchanged.firstUnits, 0) << "the first-period value goes all the same";

    Project firstOnly = flatProject();
    firstOnly.curvePercent = 70;
    firstOnly.curveRate = 100;
    applyLearningCurve(firstOnly);
    EXPECT_EQ(firstOnly.units[1], 70);
    for (int p = 2; p <= 6; ++p) EXPECT_EQ(firstOnly.units[p], 100);

    Project even = flatProject();
    even.curvePercent = 90;
    even.curveRate = 0;
    applyLearningCurve(even);
    for (int p = 1; p <= 6; ++p) EXPECT_EQ(even.units[p], 100 * 0.9f);
}

TEST(Curves, AFractionalLifeCoversItsWholePeriodsAndACurveStacksOnTheLast)
{
    Project project = flatProject();
    // A life of 3.7 covers periods 1 to 3, so period 4 keeps 100.
    project.projectLife = 3.7f;
    project.curvePercent = 50;
    project.curveRate = 0;
    applyLearningCurve(project);
    // Both inputs must be set again, since the first curve zeroed them. The second works on the
    // reduced units: 100 to 50 to 25.
    project.curvePercent = 50;
    project.curveRate = 0;
    applyLearningCurve(project);
    const float expected[] = {100, 25, 25, 25, 100};
    for (int p = 0; p <= 4; ++p) EXPECT_EQ(project.units[p], expected[p]) << "period " << p;
}

TEST(Curves, NoLifeChangesNothing)
{
    Series series{};
    series.fill(7);
    // A variable rather than a literal, so that the test can see it unchanged after the call.
    float percent = 0.5f;
    applyCurve(series, 0, percent, 0.5f);
    EXPECT_EQ(series[1], 7);
    EXPECT_EQ(percent, 0.5f);
}

}  // namespace
}  // namespace quorvex::model
