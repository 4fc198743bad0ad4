// The rate of return of a run: the equity rate from the ending balance, or the
// internal rate by a secant search on the cash flows of the pass just made.
#include <bit>
#include <cmath>
#include <cstdint>

#include "engine/calculation_steps.h"
#include "engine/rate_search.h"

namespace quorvex::engine {

std::optional<float> equityGrowthRate(float endingBalance, float fixedAssetFactor, float initialEquity,
                                      float analysisPeriods)
{
    if (endingBalance < 0.001f) return std::nullopt;
    const float growth = checkedQuotient(endingBalance, fixedAssetFactor * initialEquity);
    return std::exp(checkedQuotient(checkedLog(growth), analysisPeriods)) - 0.99999f;
}

// No search is made for the equity rate.
Step Calculation::equityRate()
{
    model::Project& project = project_;
    const std::optional<float> rate = equityGrowthRate(project.equityBalance, project.fixedAssetFactor,
                                                       project.initialEquity, project.analysisPeriods);
    if (!rate) {
        project.runRate[runSlot()] = 0;
        missingRates_[runSlot()] = Cause::endingBalanceBelowLimit;
        return Step::costPhase;
    }
    project.trialRate = *rate;
    return Step::rateFound;
}

// One iteration: the net present values at the trial and the second rate, the secant
// through them, and the test of the value at the trial rate against the tolerance.
// Convergence is judged on dollars, not on the rate; the search runs no passes.
Step Calculation::secantIteration()
{
    model::Project& project = project_;
    project.iterationCount = project.iterationCount + 1;
    if (project.iterationCount > iterationLimit()) {
        // The cost phase reports the failure.
        project.runRate[runSlot()] = 0;
        return Step::costPhase;
    }
    const int periods = analysisPeriodCount();
    const auto npvAt = [&](float rate) {
        return presentValue(project.afterTaxNetCashFlow, rate, periods, project.totalInitialInvestment);
    };
    project.npvAtTrialRate = npvAt(project.trialRate);
    const bool secondKnown = lastTrialNpv_ && std::bit_cast<std::uint32_t>(lastTrialNpv_->rate) ==
                                                  std::bit_cast<std::uint32_t>(project.secondRate);
    project.npvAtSecondRate = secondKnown ? lastTrialNpv_->value : npvAt(project.secondRate);
    lastTrialNpv_ = RateValue{project.trialRate, project.npvAtTrialRate};

    if (project.npvAtTrialRate != project.npvAtSecondRate) {
        project.trialRate = project.secondRate - (project.secondRate - project.trialRate) /
                                                     (project.npvAtSecondRate - project.npvAtTrialRate) *
                                                     project.npvAtSecondRate;
        // Abandoned: the search state stays as it is for the next run's search.
        if (project.trialRate > 9.99f || project.trialRate < -9.99f) {
            project.runRate[runSlot()] = 0;
            missingRates_[runSlot()] = searchCause(project, periods, Cause::rateSearchLeftRange);
            return Step::costPhase;
        }
    }
    show([](Progress& progress) { progress.solverStepped(StepMark::rateOrPrice); });
    if (project.npvAtTrialRate >= -project.npvTolerance && project.npvAtTrialRate <= project.npvTolerance)
        return Step::rateFound;
    project.secondRate = project.lastTrialRate;
    project.lastTrialRate = project.trialRate;
    return Step::secantIteration;
}

}  // namespace quorvex::engine
