/*
 * Checks the rules that entered values pass through: limits on periods, the choice of analysis
 * mode, the conversion of percents, the values derived from the assets, and the characters a label
 * may hold. Most are plain functions of their arguments; chooseAnalysisMode and the derive
 * functions write their results into a ProjectData.
 */
#include "model/entry_rules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace quorvex::model {
namespace {

TEST(EntryRules, TheTimeFrameAndTheLifeAreTakenWithinTheirLimits)
{
    const struct {
        float periods;
        bool timeFrame;
        // Both need at least 3, but only the time frame has an upper limit, 200 included. So
        // 200.01 and infinity pass as a life, while NaN fails both.
        bool life;
    } cases[] = {{3, true, true},     {200, true, true},  {2.99f, false, false}, {200.01f, false, true},
                 {10.5f, true, true}, {-3, false, false}, {NAN, false, false},   {INFINITY, false, true}};
    for (const auto& c : cases) {
        EXPECT_EQ(isTimeFrameAccepted(c.periods), c.timeFrame) << c.periods;
        EXPECT_EQ(isProjectLifeAccepted(c.periods), c.life) << c.periods;
    }
}

TEST(EntryRules, AnAnalysisModeIsChosenOnlyByItsSixAnswers)
{
    const struct {
        const char* answer;
        float rateOfReturn, lifeCycle, presentValue;
    } cases[] = {{"RR", 1, 0, 0}, {"rr", 1, 0, 0}, {"LC", 0, 1, 0}, {"lc", 0, 1, 0}, {"PV", 0, 0, 1},
                 {"pv", 0, 0, 1}, {"Pv", 0, 0, 0}, {"", 0, 0, 0},   {"RR ", 0, 0, 0}};
    for (const auto& c : cases) {
        ProjectData data;
        // All three modes start set, which shows that a refused answer clears them too.
        data.modeRateOfReturn = data.modeLifeCycle = data.modePresentValue = 1;
        const bool chosen = c.rateOfReturn + c.lifeCycle + c.presentValue > 0;
        EXPECT_EQ(chooseAnalysisMode(data, c.answer), chosen) << c.answer;
        EXPECT_EQ(data.modeRateOfReturn, c.rateOfReturn) << c.answer;
        EXPECT_EQ(data.modeLifeCycle, c.lifeCycle) << c.answer;
        EXPECT_EQ(data.modePresentValue, c.presentValue) << c.answer;
    }
}

TEST(EntryRules, PercentsAndListPeriodsAreTakenAsTheEntryTakesThem)
{
    EXPECT_EQ(percentAsFraction(12), 0.12f);
    EXPECT_EQ(percentAsFraction(-3), -0.03f);
    EXPECT_TRUE(isListPeriodAccepted(10, 10));
    EXPECT_TRUE(isListPeriodAccepted(-4, 10));
    EXPECT_FALSE(isListPeriodAccepted(10.01f, 10));
    // The third argument counts in period 1 only: 1000 + 4000 there, plain 1000 in period 2.
    EXPECT_EQ(enteredTaxCredit(1, 1000, 4000), 5000);
    EXPECT_EQ(enteredTaxCredit(2, 1000, 4000), 1000);
}

TEST(EntryRules, TheDerivedValuesFollowTheAssetsAndTheFivePercentEquityRule)
{
    ProjectData data;
    data.landCost = 10000;
    data.depreciableAssets = 90000;
    data.projectLife = 9;
    // One below 5 % of the beginning investment of 100000, so the equity drops to 0.
    data.initialEquity = 4999;
    data.fixedAssetAdValoremRate = 0.02f;
    deriveEntryValues(data);
    deriveFixedAssetAdValoremCost(data);
    EXPECT_EQ(data.beginningInvestment, 100000);
    // Nine tenths of the assets over the life: 90000 * 0.9 / 9.
    EXPECT_EQ(data.firstDepreciation, 9000);
    EXPECT_EQ(data.initialEquity, 0);
    EXPECT_EQ(data.fixedAssetAdValoremCost, 0.02f * 90000);
    data.initialEquity = 5000;  // exactly 5 % stays
    deriveEntryValues(data);
    EXPECT_EQ(data.initialEquity, 5000);
}

TEST(EntryRules, ALabelTakesOnlyCharactersThatReadBack)
{
    // As unsigned char, the bytes from 0x80 up stay positive; the unary plus prints them as
    // numbers.
    for (const unsigned char taken : std::string("A ,@~\x80\xFF")) EXPECT_TRUE(isLabelCharacter(taken)) << +taken;
    for (const unsigned char refused : std::string("\"\x7F\x1F\r", 4))
        EXPECT_FALSE(isLabelCharacter(refused)) << +refused;
}

}  // namespace
}  // namespace quorvex::model
