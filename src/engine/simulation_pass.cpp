#include "engine/simulation_pass.h"

#include <algorithm>

#include "engine/arithmetic_fault.h"
#include "model/period_extension.h"

namespace quorvex::engine {

using model::EquityPass;
using model::Project;
using model::periodsUpTo;

namespace {

void initializePass(Project& project)
{
    project.afterTaxFactor = 1 - project.taxRate;
    project.finalPassFlag = 0;
    project.priceFactor = 1;
    project.unitsFactor = 1;
    project.variableCostFactor = 1;
    project.fixedCostFactor = 1;
    project.fixedAssetFactor = 1;
    project.secondRate = project.discountRate;
    project.trialRate = 0;
    project.simReinvestmentRate = project.reinvestmentRate;
    project.simBorrowingRate = project.borrowingRate;
    project.iterationCount = 0;
    if (project.taxDebits[0] == 0) {
        const int periods = periodsUpTo(project.analysisPeriods);
        std::fill(project.taxDebitsApplied.begin() + 1, project.taxDebitsApplied.begin() + 1 + periods, 0.0f);
    }
}

// The scalars of a pass are read into locals first: the tables and the scalars live in
// one project, and locals let the compiler keep them in registers while the tables are
// written. The arithmetic is the same, operation for operation.
void computeCosts(Project& project, int lifePeriods)
{
    const float priceFactor = project.priceFactor;
    const float unitsFactor = project.unitsFactor;
    const float variableCostFactor = project.variableCostFactor;
    const float fixedCostFactor = project.fixedCostFactor;
    const float fixedAssetFactor = project.fixedAssetFactor;
    const float revenueAdValoremRate = project.revenueAdValoremRate;
    const float inventoryAdValoremRate = project.inventoryAdValoremRate;
    const float workingCapitalRate = project.workingCapitalRate;
    for (int p = 1; p <= lifePeriods; ++p) {
        const float units = project.units[p];
        const float operatingRevenues = project.revenuePerUnit[p] * units * priceFactor * unitsFactor;
        const float directCosts = project.directCostPerUnit[p] * units * unitsFactor;
        float totalFixedCost =
            (project.adminGenCost[p] + project.fixedAssetAdValorem[p] * fixedAssetFactor) * fixedCostFactor;
        const float revenueAdValorem = operatingRevenues * revenueAdValoremRate;
        // Payroll counts as a variable cost.
        const float totalVariableCost = (directCosts + revenueAdValorem + project.payrollCost[p]) * variableCostFactor;
        const float inventoryAdValorem =
            (totalFixedCost + totalVariableCost) * inventoryAdValoremRate * workingCapitalRate * fixedAssetFactor;
        totalFixedCost = totalFixedCost + inventoryAdValorem;
        project.operatingRevenues[p] = operatingRevenues;
        project.directCosts[p] = directCosts;
        project.revenueAdValorem[p] = revenueAdValorem;
        project.totalVariableCost[p] = totalVariableCost;
        project.inventoryAdValorem[p] = inventoryAdValorem;
        project.totalFixedCost[p] = totalFixedCost;
        project.totalCost[p] = totalFixedCost + totalVariableCost;
    }
    // The unit variable cost in a loop of its own, so that the loop above has no
    // branches and runs in vector registers.
    for (int p = 1; p <= lifePeriods; ++p) {
        const float units = project.units[p];
        project.unitVariableCost[p] = units > 1 ? project.totalVariableCost[p] / (units * unitsFactor)
                                                : project.totalVariableCost[p];
    }
}

// The working capital that period p needs; it is in place at the end of period p - 1.
float workingCapitalFor(const Project& project, int p)
{
    return project.workingCapitalRate *
           (project.totalCost[p] - project.variableCostFactor * project.revenueAdValorem[p]);
}

void computeWorkingCapitalAndInvestment(Project& project, int lifePeriods)
{
    const float assetFactor = project.fixedAssetFactor;
    project.initialWorkingCapital = workingCapitalFor(project, 1);
    float level = workingCapitalFor(project, 2);
    project.workingCapitalLevel[1] = level;
    project.additionalWorkingCapital[1] = level - project.initialWorkingCapital;
    project.investment[1] = project.newFixedAssets[1] * assetFactor + project.additionalWorkingCapital[1];
    for (int p = 3; p <= lifePeriods; ++p) {
        const int q = p - 1;
        // The level of the period before is carried in a local rather than read back
        // from the row just written.
        const float previousLevel = level;
        level = workingCapitalFor(project, p);
        project.workingCapitalLevel[q] = level;
        project.additionalWorkingCapital[q] = level - previousLevel;
        project.investment[q] = project.newFixedAssets[q] * assetFactor + project.additionalWorkingCapital[q];
    }
    // A life below one period (only a damaged file can hold one) still ends in period 1.
    project.lastLifePeriod = static_cast<float>(std::max(lifePeriods, 1));
}

void computeEndingValues(Project& project)
{
    const int last = static_cast<int>(project.lastLifePeriod);
    const float assetFactor = project.fixedAssetFactor;
    project.residualValue = 0;
    float grossAssetValue = project.beginningInvestment * assetFactor + project.nonTaxedGain;
    float lifeDepreciationTotal = 0;
    // An amount entered for the last period of the life is dropped: the divestment
    // takes its place.
    project.newFixedAssets[last] = 0;
    for (int p = 1; p <= last; ++p) {
        grossAssetValue = grossAssetValue + project.newFixedAssets[p] * assetFactor;
        lifeDepreciationTotal = lifeDepreciationTotal + project.depreciation[p] * assetFactor;
    }
    project.grossAssetValue = grossAssetValue;
    project.lifeDepreciationTotal = lifeDepreciationTotal;
    project.endingBookValue = grossAssetValue - lifeDepreciationTotal;
    // The factor reaches the divested book value once more here and once more below.
    project.newFixedAssets[last] = -project.endingBookValue * assetFactor;
    project.additionalWorkingCapital[last] = -project.workingCapitalLevel[last - 1];
    project.investment[last] = project.newFixedAssets[last] * assetFactor + project.additionalWorkingCapital[last];
    project.totalInitialInvestment = project.beginningInvestment * assetFactor + project.initialWorkingCapital;
    if (project.equityPass == EquityPass::beforeTaxPrePass) project.afterTaxFactor = 1;
    project.equityBalance = project.initialEquity * assetFactor - project.totalInitialInvestment;
    project.withinLifeFlag = 1;
    project.cumulativeCash = -project.totalInitialInvestment;
    project.npvTolerance = project.errorLimitFraction * project.totalInitialInvestment;
    if (project.npvTolerance > project.errorLimitDollars) project.npvTolerance = project.errorLimitDollars;
    // Without equity there is neither borrowing nor reinvestment; the copies keep the
    // entered rates for the controller and the command bar to put back.
    if (project.initialEquity < 10) {
        project.borrowingRate = 0;
        project.reinvestmentRate = 0;
    }
}

// The period loop. The balance of a period earns or costs interest in that period on
// the amount at its beginning; with no equity, money that accumulates after the life
// earns the discount rate after tax.
void runPeriods(Project& project, PassPurpose purpose)
{
    const int periods = periodsUpTo(project.analysisPeriods);
    const bool interestComputed = purpose == PassPurpose::calculation;
    const bool taxesApplied = project.equityPass < EquityPass::beforeTaxPrePass;
    const float assetFactor = project.fixedAssetFactor;
    const float initialEquity = project.initialEquity;
    const float projectLife = project.projectLife;
    const float borrowingRate = project.borrowingRate;
    const float reinvestmentRate = project.reinvestmentRate;
    const float discountRate = project.discountRate;
    const float afterTaxFactor = project.afterTaxFactor;
    const float taxRate = project.taxRate;
    float withinLifeFlag = project.withinLifeFlag;
    float cumulativeCash = project.cumulativeCash;
    float equityBalance = project.equityBalance;
    for (int p = 1; p <= periods; ++p) {
        if (static_cast<float>(p) > projectLife) withinLifeFlag = 0;
        const float periodDepreciation = project.depreciation[p] * assetFactor * withinLifeFlag;
        if (interestComputed) {
            if (initialEquity > 10 && equityBalance < 0) {
                project.interestIncomeExpense[p] = equityBalance * borrowingRate;
                project.borrowedBalance[p] = -equityBalance / 1000;
                project.reinvestedBalance[p] = 0;
            } else if (initialEquity > 10 && equityBalance > 0) {
                project.interestIncomeExpense[p] = equityBalance * reinvestmentRate;
                project.reinvestedBalance[p] = equityBalance / 1000;
                project.borrowedBalance[p] = 0;
            } else if (static_cast<float>(p) > projectLife && initialEquity < 10) {
                project.interestIncomeExpense[p] = checkedQuotient(cumulativeCash * discountRate, afterTaxFactor);
            }
        }
        const float netRevenues = project.interestIncomeExpense[p] + project.operatingRevenues[p] + project.otherIncome[p];
        const float operatingProfit = netRevenues - project.totalVariableCost[p] - project.totalFixedCost[p];
        const float taxableEarnings = operatingProfit - periodDepreciation;
        float afterTaxEarnings = taxableEarnings * afterTaxFactor + periodDepreciation;
        if (taxesApplied) {
            // A negative taxable income yields a negative tax.
            const float taxDebitsApplied = taxableEarnings * taxRate + project.taxDebits[p];
            project.taxDebitsApplied[p] = taxDebitsApplied;
            afterTaxEarnings = taxableEarnings + (project.taxCredits[p] - taxDebitsApplied) + periodDepreciation;
        }
        // The credit of period 1 carries the investment tax credit and scales with the assets.
        if (p == 1) afterTaxEarnings = afterTaxEarnings - project.taxCredits[1] + project.taxCredits[1] * assetFactor;
        const float afterTaxNetCashFlow = afterTaxEarnings - project.investment[p];
        cumulativeCash = cumulativeCash + afterTaxNetCashFlow;
        project.netRevenues[p] = netRevenues;
        project.taxableEarnings[p] = taxableEarnings;
        project.afterTaxEarnings[p] = afterTaxEarnings;
        project.afterTaxNetCashFlow[p] = afterTaxNetCashFlow;
        project.cumulativeNetCashFlow[p] = cumulativeCash * 0.001f;
        project.operatingProfit[p] = operatingProfit;
        equityBalance = initialEquity * assetFactor + cumulativeCash;
    }
    project.withinLifeFlag = withinLifeFlag;
    project.cumulativeCash = cumulativeCash;
    project.equityBalance = equityBalance;
}

}  // namespace

void runPass(Project& project, PassPurpose purpose)
{
    const int lifePeriods = periodsUpTo(project.projectLife);
    computeCosts(project, lifePeriods);
    computeWorkingCapitalAndInvestment(project, lifePeriods);
    computeEndingValues(project);
    runPeriods(project, purpose);
}

void startPass(Project& project, PassPurpose purpose)
{
    initializePass(project);
    runPass(project, purpose);
}

}  // namespace quorvex::engine
