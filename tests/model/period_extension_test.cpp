/*
 * Checks extendPeriods, which spreads the first-period values over the project life, and
 * periodsUpTo, which turns a float length into a count of table columns. The extension treats
 * three stretches differently: periods within the life are filled, those from there to the end of
 * the time frame are cleared in most series, and columns outside the time frame stay as they are.
 * With the ten periods and life of seven used here, these are periods 1 to 7, 8 to 10, and the
 * rest.
 */
#include "model/period_extension.h"

#include <gtest/gtest.h>

#include <cmath>

namespace quorvex::model {
namespace {

// Ten periods, a life of seven, every first-period value set.
Project tenPeriodProject(float inflationRate)
{
    Project project;
    project.analysisPeriods = 10;
    project.projectLife = 7;
    project.inflationRate = inflationRate;
    project.firstRevenuePerUnit = 20;
    project.firstUnits = 500;
    project.firstPayrollPerPeriod = 3000;
    project.firstDepreciation = 1200;
    project.firstDirectCostPerUnit = 4;
    project.firstAdminPerPeriod = 900;
    project.fixedAssetAdValoremRate = 0.02f;
    project.depreciableAssets = 50000;
    return project;
}

TEST(PeriodExtension, EscalatesMoneyAmountsButNeverUnitsOrDepreciation)
{
    Project project = tenPeriodProject(0.05f);
    extendPeriods(project);
    // Period p is escalated p - 1 times, so period 1 keeps the entered amount and period 3 has
    // 1.1025 times it: a revenue of 20 becomes 22.05.
    const float factor3 = 1.05f * 1.05f;
    EXPECT_EQ(project.revenuePerUnit[1], 20);
    EXPECT_FLOAT_EQ(project.revenuePerUnit[3], 20 * factor3);
    EXPECT_FLOAT_EQ(project.payrollCost[3], 3000 * factor3);
    EXPECT_FLOAT_EQ(project.directCostPerUnit[3], 4 * factor3);
    EXPECT_FLOAT_EQ(project.adminGenCost[3], 900 * factor3);
    EXPECT_FLOAT_EQ(project.fixedAssetAdValorem[3], 0.02f * 50000 * factor3);
    for (int p = 1; p <= 7; ++p) {
        EXPECT_EQ(project.units[p], 500) << p;
        EXPECT_EQ(project.depreciation[p], 1200) << p;
    }
    // The factor goes on growing after the life ends at 7: period 10 leaves 1.05 to the 9th.
    EXPECT_EQ(project.escalationFactor, std::pow(1.05f, 9.0f)) << "the factor of the last period";
}

TEST(PeriodExtension, WithoutInflationEverySeriesIsFlat)
{
    Project project = tenPeriodProject(0);
    extendPeriods(project);
    for (int p = 1; p <= 7; ++p) {
        EXPECT_EQ(project.revenuePerUnit[p], 20);
        EXPECT_EQ(project.adminGenCost[p], 900);
    }
    EXPECT_EQ(project.escalationFactor, 1);
}

TEST(PeriodExtension, ClearsWhatLiesAfterTheLifeButKeepsTheFixedAssetAdValorem)
{
    Project project = tenPeriodProject(0.05f);
    // No value the extension writes is 77, so a 77 found afterwards marks a column it left alone.
    for (Series* series : {&project.operatingRevenues, &project.totalVariableCost, &project.totalFixedCost,
                           &project.additionalWorkingCapital, &project.investment, &project.newFixedAssets,
                           &project.fixedAssetAdValorem, &project.otherIncome, &project.taxDebits, &project.taxCredits,
                           &project.interestIncomeExpense, &project.taxableEarnings, &project.afterTaxEarnings,
                           &project.afterTaxNetCashFlow, &project.cumulativeNetCashFlow})
        series->fill(77);
    extendPeriods(project);

    // The four result series are cleared over the whole time frame, within the life as well.
    for (int p = 1; p <= 10; ++p) {
        EXPECT_EQ(project.taxableEarnings[p], 0) << p;
        EXPECT_EQ(project.afterTaxEarnings[p], 0) << p;
        EXPECT_EQ(project.afterTaxNetCashFlow[p], 0) << p;
        EXPECT_EQ(project.cumulativeNetCashFlow[p], 0) << p;
        EXPECT_EQ(project.otherIncome[p], 77) << "never touched";
        EXPECT_EQ(project.taxDebits[p], 77);
        EXPECT_EQ(project.taxCredits[p], 77);
        EXPECT_EQ(project.interestIncomeExpense[p], 77);
    }
    for (int p = 1; p <= 7; ++p) {
        EXPECT_EQ(project.operatingRevenues[p], 77) << "unchanged within the life";
        EXPECT_EQ(project.investment[p], 77);
        EXPECT_EQ(project.newFixedAssets[p], 77);
    }
    for (int p = 8; p <= 10; ++p) {
        for (const Series* series : {&project.revenuePerUnit, &project.units, &project.payrollCost,
                                     &project.depreciation, &project.directCostPerUnit, &project.adminGenCost,
                                     &project.newFixedAssets, &project.operatingRevenues, &project.totalVariableCost,
                                     &project.totalFixedCost, &project.additionalWorkingCapital, &project.investment})
            EXPECT_EQ((*series)[p], 0) << p;
        // Within the life this series is overwritten from rate and assets, so the 77 survives only
        // from period 8 on.
        EXPECT_EQ(project.fixedAssetAdValorem[p], 77) << "left as it was after the life";
    }
    // Period 0 and the periods beyond the time frame are never touched.
    EXPECT_EQ(project.taxableEarnings[0], 77);
    // Column 11 is the first one beyond the time frame of ten.
    EXPECT_EQ(project.taxableEarnings[11], 77);
    EXPECT_EQ(project.investment[11], 77);
}

TEST(PeriodExtension, ALifeAsLongAsTheTimeFrameClearsNothing)
{
    Project project = tenPeriodProject(0);
    // Period 10 now belongs to the life, so it is filled instead of cleared.
    project.projectLife = 10;
    extendPeriods(project);
    EXPECT_EQ(project.units[10], 500);
    EXPECT_EQ(project.revenuePerUnit[10], 20);
}

TEST(PeriodExtension, AZeroFirstValueKeepsTheEnteredSeriesAPositiveOneReplacesIt)
{
    Project project = tenPeriodProject(0);
    // Zero means there is no value to spread, so the series entered period by period stands: 300
    // in period 3, 700 in period 7. The 800 of period 8 is still cleared.
    project.firstUnits = 0;
    for (int p = 1; p <= 10; ++p) project.units[p] = static_cast<float>(100 * p);
    extendPeriods(project);
    EXPECT_EQ(project.units[3], 300);
    EXPECT_EQ(project.units[7], 700);
    EXPECT_EQ(project.units[8], 0) << "after the life";

    // The same project is extended again, and now the positive value overwrites the entered units.
    project.firstUnits = 250;
    extendPeriods(project);
    for (int p = 1; p <= 7; ++p) EXPECT_EQ(project.units[p], 250);
}

TEST(PeriodExtension, ANegativeNewFixedAssetBecomesZeroWithinAndAfterTheLife)
{
    Project project = tenPeriodProject(0);
    // Periods 2 and 3 lie within the life and period 9 after it; the positive 8000 shows that only
    // the negative amount is raised to zero.
    project.newFixedAssets[2] = -5000;
    project.newFixedAssets[3] = 8000;
    project.newFixedAssets[9] = -5000;
    extendPeriods(project);
    EXPECT_EQ(project.newFixedAssets[2], 0);
    EXPECT_EQ(project.newFixedAssets[3], 8000);
    EXPECT_EQ(project.newFixedAssets[9], 0);
}

TEST(PeriodExtension, PeriodsUpToCountsTheWholePeriodsWithinTheTables)
{
    EXPECT_EQ(periodsUpTo(10), 10);
    // The fraction is cut off, not rounded, unlike periodColumn, which rounds.
    EXPECT_EQ(periodsUpTo(10.7f), 10);
    EXPECT_EQ(periodsUpTo(0.5f), 0);
    EXPECT_EQ(periodsUpTo(-3), 0);
    // Held to 200, the highest period a time frame may have.
    EXPECT_EQ(periodsUpTo(250), 200);
    // Converting NaN to an integer is undefined in C++, so it has to be caught before any cast.
    EXPECT_EQ(periodsUpTo(std::nanf("")), 0);
}

}  // namespace
}  // namespace quorvex::model
