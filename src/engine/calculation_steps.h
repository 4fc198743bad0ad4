// The steps of a calculation and the state that runs them. Each step does one piece of
// the calculation and returns the step that follows, so the chain of passes and
// decisions is one loop (see Calculation::run) instead of calls nested ever deeper.
#pragma once

#include <optional>

#include "engine/arithmetic_fault.h"
#include "engine/calculation_cause.h"
#include "engine/calculation.h"
#include "engine/discounting.h"
#include "engine/factor_run.h"
#include "engine/simulation_pass.h"
#include "text/letter_key.h"

namespace quorvex::engine {

using model::AnalysisKind;
using model::EquityPass;

enum class Step {
    startCalculation,     // the calculation start (again after an N.L. equity)
    firstPass,            // the guarded pass with its initialisation
    pass,                 // one pass without initialisation
    afterPass,            // the controller's decisions after a pass
    secantIteration,      // one iteration of the internal-rate search
    rateFound,            // a run's rate is known
    rsEquityStep,         // one step of the R.S. equity iteration
    equityDecision,       // the equity found by the pre-pass or the R.S. iteration
    costPhase,            // the residual and investment values of the current tables
    lifeCycleStep,        // one step of a life-cycle solve
    runResult,            // a run's life-cycle price is stored and the prices restored
    lifeCycleModeEnd,     // the life-cycle mode's own solve is over
    presentValueStep,     // one step of the present-value solve
    presentValueModeEnd,  // the present-value mode's own solve is over
    bookkeeping,          // the run bookkeeping and the choice of the next run
    // The ends of a calculation.
    finished,
    failed,
    needsMode,
};

class Calculation {
public:
    Calculation(model::Project& project, Progress& progress) : project_(project), progress_(progress) {}
    CalculationOutcome run();
    int passes() const { return passes_; }
    // Why the calculation failed, and why a run's rate was set to 0 instead of found.
    Cause failureCause() const { return failureCause_; }
    const RateCauses& missingRates() const { return missingRates_; }
    // Runs with chosen factors (factor_run.cpp).
    FactorRunStart runToFactorRunStart();
    FactorRunResult runWithFactors(const Factors& factors);

private:
    Step perform(Step step);

    // Controller (calculation.cpp).
    Step startCalculation();
    Step firstPass();
    Step pass();
    Step stepAfterPass();
    void computeTotalLifeCycleCost();
    Step afterPass();
    Step rateFound();
    Step rsEquityStep();
    Step equityDecision();
    Step fail(Cause cause);

    // Rate of return (rate_search.cpp).
    Step equityRate();
    Step secantIteration();

    // Residual, life-cycle and present-value solves (cost_phase.cpp).
    Step costPhase();
    void computeResidualAndInvestmentValues();
    void applyStepGainRule();
    Step lifeCycleStep();
    Step runResult();
    Step lifeCycleModeEnd();
    Step presentValueStep();
    Step presentValueModeEnd();

    // Sensitivity runs (sensitivity_runs.cpp).
    Step bookkeeping();
    void computeShares();

    int runSlot() const { return static_cast<int>(project_.runNumber); }
    float iterationLimit() const;
    int analysisPeriodCount() const;
    bool rsEquityOn() const { return text::isLetterKey(project_.rsEquityAnswer, 'Y'); }
    // Progress is drawn outside the figures: it can neither hide nor raise a fault.
    template <typename Show>
    void show(Show showIt);

    model::Project& project_;
    Progress& progress_;
    int passes_ = 0;

    // Bounds of the loops that would otherwise have no end; each ends in the failure.
    int rsEquityPasses_ = 0;   // passes of the R.S. equity iteration
    int restarts_ = 0;         // restarts after an N.L. equity
    int lifeCycleRounds_ = 0;  // rounds of iterationLimit steps in the life-cycle mode's solve

    Cause failureCause_ = Cause::none;
    RateCauses missingRates_{};

    // The powers of the discount and compounding rates for the present-value sums.
    PowerTable discountPowers_;
    PowerTable compoundingPowers_;
    // The net present value of the last search iteration, at its trial rate: the next
    // iteration's second sum is the same sum on the same tables.
    struct RateValue {
        float rate;
        float value;
    };
    std::optional<RateValue> lastTrialNpv_;
};

template <typename Show>
void Calculation::show(Show showIt)
{
    if (progress_.draws()) {
        runOutsideTheFigures([&] { showIt(progress_); });
    } else {
        // A fault before it still comes first; the flags need not be read again after
        // it (each reading waits for the arithmetic before it to finish).
        throwOnArithmeticFlags();
        showIt(progress_);
    }
}

}  // namespace quorvex::engine
