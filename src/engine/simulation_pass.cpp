#include "engine/simulation_pass.h"

#include <algorithm>

#include "engine/arithmetic_fault.h"
#include "model/period_extension.h"

namespace quorvex::engine {

using model::Project;
using model::periodsUpTo;

namespace {

void initializePass(Project& project)
{
    project.entryMode = 2;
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

void computeCosts(Project& project, int lifePeriods)
{
    for (int p = 1; p <= lifePeriods; ++p) {
        project.operatingRevenues[p] =
            project.revenuePerUnit[p] * project.units[p] * project.priceFactor * project.unitsFactor;
        project.directCosts[p] = project.directCostPerUnit[p] * project.units[p] * project.unitsFactor;
        project.totalFixedCost[p] =
            (project.adminGenCost[p] + project.fixedAssetAdValorem[p] * project.fixedAssetFactor) *
            project.fixedCostFactor;
        project.revenueAdValorem[p] = project.operatingRevenues[p] * project.revenueAdValoremRate;
        // Payroll counts as a variable cost.
        project.totalVariableCost[p] =
            (project.directCosts[p] + project.revenueAdValorem[p] + project.payrollCost[p]) *
            project.variableCostFactor;
        project.inventoryAdValorem[p] = (project.totalFixedCost[p] + project.totalVariableCost[p]) *
                                        project.inventoryAdValoremRate * project.workingCapitalRate *
                                        project.fixedAssetFactor;
        project.totalFixedCost[p] = project.totalFixedCost[p] + project.inventoryAdValorem[p];
        project.unitVariableCost[p] = project.units[p] > 1
                                          ? project.totalVariableCost[p] / (project.units[p] * project.unitsFactor)
                                          : project.totalVariableCost[p];
        project.totalCost[p] = project.totalFixedCost[p] + project.totalVariableCost[p];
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
    project.workingCapitalLevel[1] = workingCapitalFor(project, 2);
    project.additionalWorkingCapital[1] = project.workingCapitalLevel[1] - project.initialWorkingCapital;
    project.investment[1] = project.newFixedAssets[1] * assetFactor + project.additionalWorkingCapital[1];
    for (int p = 3; p <= lifePeriods; ++p) {
        const int q = p - 1;
        project.workingCapitalLevel[q] = workingCapitalFor(project, p);
        project.additionalWorkingCapital[q] = project.workingCapitalLevel[q] - project.workingCapitalLevel[q - 1];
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
    project.grossAssetValue = project.beginningInvestment * assetFactor + project.nonTaxedGain;
    project.lifeDepreciationTotal = 0;
    // An amount entered for the last period of the life is dropped: the divestment
    // takes its place.
    project.newFixedAssets[last] = 0;
    for (int p = 1; p <= last; ++p) {
        project.grossAssetValue = project.grossAssetValue + project.newFixedAssets[p] * assetFactor;
        project.lifeDepreciationTotal = project.lifeDepreciationTotal + project.depreciation[p] * assetFactor;
    }
    project.endingBookValue = project.grossAssetValue - project.lifeDepreciationTotal;
    // The factor reaches the divested book value once more here and once more below.
    project.newFixedAssets[last] = -project.endingBookValue * assetFactor;
    project.additionalWorkingCapital[last] = -project.workingCapitalLevel[last - 1];
    project.investment[last] = project.newFixedAssets[last] * assetFactor + project.additionalWorkingCapital[last];
    project.totalInitialInvestment = project.beginningInvestment * assetFactor + project.initialWorkingCapital;
    if (project.equityPass == 5) project.afterTaxFactor = 1;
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

// Interest on the balance at the beginning of period p; with no equity, money that
// accumulates after the life earns the discount rate after tax.
void computeInterest(Project& project, int p)
{
    if (project.initialEquity > 10 && project.equityBalance < 0) {
        project.interestIncomeExpense[p] = project.equityBalance * project.borrowingRate;
        project.borrowedBalance[p] = -project.equityBalance / 1000;
        project.reinvestedBalance[p] = 0;
    } else if (project.initialEquity > 10 && project.equityBalance > 0) {
        project.interestIncomeExpense[p] = project.equityBalance * project.reinvestmentRate;
        project.reinvestedBalance[p] = project.equityBalance / 1000;
        project.borrowedBalance[p] = 0;
    } else if (static_cast<float>(p) > project.projectLife && project.initialEquity < 10) {
        project.interestIncomeExpense[p] =
            checkedQuotient(project.cumulativeCash * project.discountRate, project.afterTaxFactor);
    }
}

void runPeriods(Project& project)
{
    const int periods = periodsUpTo(project.analysisPeriods);
    const bool interestComputed = project.keyIn != "N";
    const bool taxesApplied = project.equityPass < 5;
    const float assetFactor = project.fixedAssetFactor;
    for (int p = 1; p <= periods; ++p) {
        if (static_cast<float>(p) > project.projectLife) project.withinLifeFlag = 0;
        const float periodDepreciation = project.depreciation[p] * assetFactor * project.withinLifeFlag;
        if (interestComputed) computeInterest(project, p);
        project.netRevenues[p] = project.interestIncomeExpense[p] + project.operatingRevenues[p] + project.otherIncome[p];
        project.taxableEarnings[p] = project.netRevenues[p] - project.totalVariableCost[p] -
                                     project.totalFixedCost[p] - periodDepreciation;
        project.afterTaxEarnings[p] = project.taxableEarnings[p] * project.afterTaxFactor + periodDepreciation;
        if (taxesApplied) {
            // A negative taxable income yields a negative tax.
            project.taxDebitsApplied[p] = project.taxableEarnings[p] * project.taxRate + project.taxDebits[p];
            project.afterTaxEarnings[p] = project.taxableEarnings[p] +
                                          (project.taxCredits[p] - project.taxDebitsApplied[p]) + periodDepreciation;
        }
        // The credit of period 1 carries the investment tax credit and scales with the assets.
        if (p == 1)
            project.afterTaxEarnings[1] =
                project.afterTaxEarnings[1] - project.taxCredits[1] + project.taxCredits[1] * assetFactor;
        project.afterTaxNetCashFlow[p] = project.afterTaxEarnings[p] - project.investment[p];
        project.cumulativeCash = project.cumulativeCash + project.afterTaxNetCashFlow[p];
        project.cumulativeNetCashFlow[p] = project.cumulativeCash * 0.001f;
        project.operatingProfit[p] = project.netRevenues[p] - project.totalVariableCost[p] - project.totalFixedCost[p];
        project.equityBalance = project.initialEquity * assetFactor + project.cumulativeCash;
    }
}

}  // namespace

PassEnd runPass(Project& project)
{
    const int lifePeriods = periodsUpTo(project.projectLife);
    computeCosts(project, lifePeriods);
    computeWorkingCapitalAndInvestment(project, lifePeriods);
    computeEndingValues(project);
    runPeriods(project);
    if (project.keyIn == "N" || project.keyIn == "n") return PassEnd::dataInputs;
    if (project.finalPassFlag == 1) return PassEnd::printMenu;
    return PassEnd::calculationStep;
}

PassEnd startPass(Project& project)
{
    initializePass(project);
    return runPass(project);
}

PassEnd startPassGuarded(Project& project)
{
    if (project.dataState == 1) return PassEnd::noData;
    return startPass(project);
}

}  // namespace quorvex::engine
