/*
 * Checks the three ways a Project is put into a known state, and how a period number selects a
 * column. clearProject empties the labels too, applyDefaults then sets labels and controls, and
 * resetForLoad drops the project's values but keeps both of those.
 */
#include "model/project.h"

#include <gtest/gtest.h>

namespace quorvex::model {
namespace {

TEST(Project, ClearingThenDefaultsLeavesOnlyTheControlsAndLabels)
{
    Project project;
    project.analysisPeriods = 12;
    project.units[200] = 3;
    project.runRate[17] = 0.2f;
    project.lineLabels[8] = " MONTH";
    clearProject(project);
    EXPECT_EQ(project.analysisPeriods, 0);
    EXPECT_EQ(project.units[200], 0);
    EXPECT_EQ(project.runRate[17], 0);
    EXPECT_EQ(project.lineLabels[8], "");

    applyDefaults(project);
    // Indexed as lineLabels is: entry 0 is empty, and entry 8 begins with a space that belongs to
    // the label.
    const char* const labels[] = {"",
                                  "OTHER INCOME",
                                  "DIRECT COSTS",
                                  "REV.ADVAL",
                                  "PAYROLL COSTS",
                                  "ADMIN & GEN COSTS",
                                  "INVEN.ADVAL COSTS",
                                  "F.ASSET.ADVAL COSTS",
                                  " YEAR",
                                  "DEFAULT",
                                  "TAXABLE EARNINGS"};
    for (int i = 0; i <= 10; ++i) EXPECT_EQ(project.lineLabels[i], labels[i]) << "label " << i;
    EXPECT_EQ(project.iterationLimit, 15);
    EXPECT_EQ(project.errorLimitFraction, 0.0001f);
    EXPECT_EQ(project.errorLimitDollars, 25);
    EXPECT_EQ(project.rsEquityAnswer, "");
}

TEST(Project, ResetForLoadKeepsControlsAndLabels)
{
    Project project;
    applyDefaults(project);
    // Unlike the default of 15, so a reset that merely applied the defaults again would fail; the
    // answer and label 10 differ from theirs as well.
    project.iterationLimit = 7;
    project.rsEquityAnswer = "Y";
    project.lineLabels[10] = "PROFIT";
    project.projectTitle = "OLD";
    project.interestIncomeExpense[150] = 12;
    project.previousResidual = -3;
    project.summaryRatios[5] = 0.4f;
    resetForLoad(project);
    EXPECT_EQ(project.iterationLimit, 7);
    EXPECT_EQ(project.rsEquityAnswer, "Y");
    EXPECT_EQ(project.lineLabels[10], "PROFIT");
    EXPECT_EQ(project.projectTitle, "");
    EXPECT_EQ(project.interestIncomeExpense[150], 0);
    EXPECT_EQ(project.previousResidual, 0);
    EXPECT_EQ(project.summaryRatios[5], 0);
}

TEST(Project, PeriodNumbersSelectColumnsRoundingHalvesToEven)
{
    // Halves go to the even neighbour, so 2.5 gives 2 but 3.5 gives 4. A period far beyond the
    // tables gives -1, which is no column.
    const std::pair<float, int> cases[] = {{2.5f, 2}, {3.5f, 4}, {3.4f, 3}, {200.0f, 200}, {0.5f, 0}, {1e9f, -1}};
    for (const auto& [period, column] : cases) EXPECT_EQ(periodColumn(period), column) << "period " << period;
}

}  // namespace
}  // namespace quorvex::model
