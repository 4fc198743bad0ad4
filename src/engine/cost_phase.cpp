// The cost phase: the residual of the current tables against the discount rate, the
// present and future values of the investment, and the steps of the life-cycle and
// present-value solves that drive the residual to zero.
#include <cmath>

#include "engine/calculation_steps.h"
#include "model/period_extension.h"

namespace quorvex::engine {

Step Calculation::costPhase()
{
    // Only the secant search leaves the count above the limit on arriving here.
    if (project_.iterationCount > iterationLimit())
        return fail(searchCause(project_, analysisPeriodCount(), Cause::rateSearchLimit));
    computeResidualAndInvestmentValues();
    if (project_.runNumber < 17) return Step::lifeCycleStep;
    if (project_.analysisKind == AnalysisKind::lifeCycle) return Step::lifeCycleStep;
    if (project_.analysisKind == AnalysisKind::presentValue) return Step::presentValueStep;
    return Step::bookkeeping;
}

// Without equity the residual is the net present value; with equity the present value
// of the ending balance less the equity.
void Calculation::computeResidualAndInvestmentValues()
{
    model::Project& project = project_;
    project.futureValueInvest = 0;
    project.costSolvePhase = 2;
    project.residualValue = 0;
    const int periods = analysisPeriodCount();
    const float discountRate = project.discountRate;
    const float compoundingRate = project.compoundingRate;
    if (project.initialEquity < 10) {
        project.initialEquity = 0;
        // The net present value and the future value of the cash flows: two running
        // sums, each added in its own order, side by side in one loop. The future value
        // compounds each flow to the time frame as typed, fraction included. Its last
        // flow is that of the last period the pass computed: the table column of a time
        // frame with a fraction above one half would be the period after it, which no
        // pass of this time frame writes.
        const float horizon = project.analysisPeriods;
        const model::Series& cashFlow = project.afterTaxNetCashFlow;
        const model::Series& discount = discountPowers_.powers(discountRate, periods);
        const model::Series& toHorizon = compoundingPowers_.powersToHorizon(compoundingRate, horizon);
        float netPresentValue = -project.totalInitialInvestment;
        float futureValue = cashFlow[periods];
        if (anyZeroDivisor(discount, periods)) {
            // Term by term: the division by zero comes in its place among the terms.
            for (int p = 1; p <= periods - 1; ++p) {
                netPresentValue = netPresentValue + checkedQuotient(cashFlow[p], discount[p]);
                futureValue = futureValue + cashFlow[p] * toHorizon[p];
            }
            if (periods >= 1)
                netPresentValue = netPresentValue + checkedQuotient(cashFlow[periods], discount[periods]);
        } else {
            // The terms side by side in vector registers first, then the two sums.
            model::Series discounted;
            model::Series compounded;
            divideTerms(cashFlow, discount, periods, discounted);
            multiplyTerms(cashFlow, toHorizon, periods - 1, compounded);
            for (int p = 1; p <= periods - 1; ++p) {
                netPresentValue = netPresentValue + discounted[p];
                futureValue = futureValue + compounded[p];
            }
            if (periods >= 1) netPresentValue = netPresentValue + discounted[periods];
        }
        project.residualValue = netPresentValue;
        futureValue = futureValue - growthFactor(compoundingRate, horizon) * project.totalInitialInvestment;
        if (futureValue > -500 && futureValue < 0) futureValue = 0;
        project.futureValueInvest = futureValue;
    } else {
        project.residualValue =
            checkedQuotient(project.equityBalance, growthFactor(discountRate, project.analysisPeriods)) -
            project.initialEquity * project.fixedAssetFactor;
        project.futureValueInvest = growthFactor(compoundingRate, project.analysisPeriods) * project.initialEquity;
    }
    if (project.presentValueInvest == 0 && project.runNumber == 1) {
        project.presentValueInvest = std::floor(project.residualValue + project.initialEquity);
        project.futureValueInvestK = std::floor(project.futureValueInvest / 1000);
        // The reports' future value: the shares step clears futureValueInvest later.
        project.firstRunFutureValueInvest = project.futureValueInvest;
    }
}

// The gain shrinks when the residual changes sign and grows while it keeps it.
void Calculation::applyStepGainRule()
{
    const float previous = project_.previousResidual;
    const float current = project_.residualValue;
    if (previous == 0 || current == 0) return;
    if ((previous < 0) != (current < 0))
        project_.stepGain = project_.stepGain - 0.1f;
    else
        project_.stepGain = project_.stepGain + 0.1f;
}

// Scales the price series (its shape survives) so that the residual goes to zero.
Step Calculation::lifeCycleStep()
{
    model::Project& project = project_;
    project.previousSolvedValue = project.revenuePerUnit[1];
    project.presentValueNetRevenues = 0;
    project.iterationCount = project.iterationCount + 1;
    if (project.iterationCount > iterationLimit()) return Step::runResult;
    applyStepGainRule();
    const int periods = analysisPeriodCount();
    project.presentValueNetRevenues =
        presentValue(project.netRevenues, discountPowers_.powers(project.discountRate, periods), periods, 0);
    project.previousResidual = project.residualValue;
    project.priceAdjustment =
        1 - checkedQuotient(project.residualValue, project.afterTaxFactor * project.presentValueNetRevenues) *
                project.stepGain;
    show([](Progress& progress) { progress.solverStepped(StepMark::rateOrPrice); });
    const int lifePeriods = model::periodsUpTo(project.projectLife);
    for (int p = 1; p <= lifePeriods; ++p)
        project.revenuePerUnit[p] = project.revenuePerUnit[p] * project.priceAdjustment;

    // The residual from before this step's adjustment; after run 1 only a residual
    // below the tolerance forces a further step.
    if ((project.runNumber == 1 && project.residualValue > project.npvTolerance) ||
        project.residualValue < -project.npvTolerance)
        return Step::pass;
    project.relativeChange = 1 - checkedQuotient(project.previousSolvedValue, project.revenuePerUnit[1]);
    if (project.relativeChange > project.errorLimitFraction || project.relativeChange < -project.errorLimitFraction)
        return Step::pass;
    if (project.runNumber > 16) return Step::lifeCycleModeEnd;
    return Step::runResult;
}

Step Calculation::runResult()
{
    model::Project& project = project_;
    project.runLifeCycleCost[runSlot()] = project.revenuePerUnit[1];
    project.costSolvePhase = 0;
    project.priceRestoreFactor = checkedQuotient(project.basePricePerUnit, project.revenuePerUnit[1]);
    project.iterationCount = 0;
    const int periods = analysisPeriodCount();
    for (int p = 1; p <= periods; ++p)
        project.revenuePerUnit[p] = project.revenuePerUnit[p] * project.priceRestoreFactor;
    if (project.runNumber < 17) return Step::bookkeeping;
    if (project.equityPass < EquityPass::beforeTaxPrePass) {
        // The life-cycle mode's own solve reached the limit: it goes on at once from the
        // restored prices, for a bounded number of rounds.
        if (lifeCycleRounds_ >= iterationLimit()) return fail(Cause::lifeCycleUnsettled);
        ++lifeCycleRounds_;
        return Step::lifeCycleStep;
    }
    return Step::lifeCycleModeEnd;
}

// The life-cycle prices become the project's prices; the zero first-period price keeps
// the period extension from overwriting them.
Step Calculation::lifeCycleModeEnd()
{
    model::Project& project = project_;
    project.stepGain = 1;
    project.iterationCount = 0;
    project.costSolvePhase = 0;
    project.runNumber = 0;
    project.analysisKind = AnalysisKind::rateOfReturn;
    if (project.basePricePerUnit > 0 && project.modeLifeCycle == 1)
        project.basePricePerUnit = project.revenuePerUnit[1];
    project.firstRevenuePerUnit = 0;
    return Step::pass;
}

// Scales the investment (land cost excepted) so that the residual goes to zero.
Step Calculation::presentValueStep()
{
    model::Project& project = project_;
    project.previousSolvedValue = project.beginningInvestment;
    project.investmentScale =
        checkedQuotient(project.residualValue * project.stepGain, project.beginningInvestment) + 1;
    const float scale = project.investmentScale;
    project.beginningInvestment = project.beginningInvestment * scale;
    project.taxCredits[1] = project.taxCredits[1] * scale;
    project.initialEquity = project.initialEquity * scale;
    project.depreciableAssets = project.depreciableAssets * scale;
    project.firstDepreciation = project.firstDepreciation * scale;
    project.iterationCount = project.iterationCount + 1;
    if (project.iterationCount > iterationLimit()) return Step::presentValueModeEnd;
    applyStepGainRule();
    project.previousResidual = project.residualValue;
    const int lifePeriods = model::periodsUpTo(project.projectLife);
    for (int p = 1; p <= lifePeriods; ++p) {
        project.depreciation[p] = project.depreciation[p] * scale;
        project.newFixedAssets[p] = project.newFixedAssets[p] * scale;
        project.fixedAssetAdValorem[p] = project.fixedAssetAdValorem[p] * scale;
    }
    show([](Progress& progress) { progress.solverStepped(StepMark::investment); });
    if (project.beginningInvestment < 1) {
        // Again without a pass, on the residual of the old tables, until the limit.
        project.runRate[1] = 0;
        return Step::costPhase;
    }
    project.relativeChange = 1 - checkedQuotient(project.previousSolvedValue, project.beginningInvestment);
    if (project.relativeChange > project.errorLimitFraction || project.relativeChange < -project.errorLimitFraction)
        return Step::pass;
    return Step::presentValueModeEnd;
}

Step Calculation::presentValueModeEnd()
{
    model::Project& project = project_;
    show([&](Progress& progress) { progress.capitalizedValueFound(project.beginningInvestment); });
    project.stepGain = 1;
    project.residualValue = 0;
    project.costSolvePhase = 0;
    project.iterationCount = 0;
    project.analysisKind = AnalysisKind::rateOfReturn;
    project.runNumber = 0;
    return Step::pass;
}

}  // namespace quorvex::engine
