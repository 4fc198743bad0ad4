// The run bookkeeping: after run k the factor of run k + 1 is chosen (the controller
// counts the run up at the next pass), the 100 % runs of each group are skipped, and
// after run 16 the average distribution of revenues is computed and the final display
// pass follows.
#include "engine/calculation_steps.h"
#include "model/period_extension.h"

namespace quorvex::engine {

Step Calculation::bookkeeping()
{
    model::Project& project = project_;
    float k = project.runNumber;
    // The 100 % entry of a group is the base run's.
    if (k == 2 || k == 5 || k == 8 || k == 11 || k == 14) {
        project.runNumber = k + 1;
        project.runLifeCycleCost[static_cast<int>(k) + 1] = project.runLifeCycleCost[1];
        k = project.runNumber;
    }
    if (k >= 16) computeShares();
    for (;;) {
        if (0 < k && k < 4) {
            project.unitsFactor = 0.1f * k + 0.8f;
            return Step::pass;
        }
        project.unitsFactor = 1;
        if (3 < k && k < 7) {
            project.priceFactor = 0.1f * k + 0.5f;
            return Step::pass;
        }
        project.priceFactor = 1;
        if (6 < k && k < 10) {
            project.variableCostFactor = 0.1f * k + 0.2f;
            return Step::pass;
        }
        project.variableCostFactor = 1;
        if (9 < k && k < 13) {
            project.fixedCostFactor = 0.1f * k - 0.1f;
            return Step::pass;
        }
        project.fixedCostFactor = 1;
        if (12 < k && k < 16) {
            project.fixedAssetFactor = 0.1f * k - 0.4f;
            return Step::pass;
        }
        project.fixedAssetFactor = 1;
        if (k >= 16) break;
        project.runNumber = k + 1;
        k = project.runNumber;
    }
    project.runNumber = 16;
    project.finalPassFlag = 1;
    return Step::pass;
}

// The shares of net revenues over the life, up to the first period with less than one
// unit, from the tables of run 16's last pass.
void Calculation::computeShares()
{
    model::Project& project = project_;
    project.residualValue = 0;
    project.variableCostShare = 0;
    project.fixedCostShare = 0;
    project.capitalRecoveryShare = 0;
    project.profitShare = 0;
    project.taxCostShare = 0;
    project.netRevenueTotal = 0;
    project.futureValueInvest = 0;
    project.equityBalance = 0;
    const int lifePeriods = model::periodsUpTo(project.projectLife);
    for (int p = 1; p <= lifePeriods && !(project.units[p] < 1); ++p) {
        project.variableCostShare = project.variableCostShare + project.totalVariableCost[p];
        project.capitalRecoveryShare = project.capitalRecoveryShare + project.depreciation[p];
        project.fixedCostShare = project.fixedCostShare + project.totalFixedCost[p];
        project.profitShare = project.profitShare + (project.afterTaxEarnings[p] - project.depreciation[p]);
        project.netRevenueTotal = project.netRevenueTotal + project.netRevenues[p];
    }
    project.depreciationTotal = project.capitalRecoveryShare;
    project.variableCostShare = checkedQuotient(project.variableCostShare, project.netRevenueTotal);
    project.fixedCostShare = checkedQuotient(project.fixedCostShare, project.netRevenueTotal);
    project.capitalRecoveryShare = checkedQuotient(project.capitalRecoveryShare, project.netRevenueTotal);
    project.profitShare = checkedQuotient(project.profitShare, project.netRevenueTotal);
    project.taxCostShare =
        1 - project.variableCostShare - project.fixedCostShare - project.profitShare - project.capitalRecoveryShare;
}

}  // namespace quorvex::engine
