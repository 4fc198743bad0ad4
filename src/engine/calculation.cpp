#include "engine/calculation.h"

#include "engine/arithmetic_fault.h"
#include "engine/calculation_steps.h"
#include "engine/silent_progress.h"
#include "engine/simulation_pass.h"
#include "model/period_extension.h"

namespace quorvex::engine {
namespace {

// Shows the progress through the caller's interface and keeps on the result what the
// equity lines and the capitalized value said.
class RecordingProgress final : public Progress {
public:
    RecordingProgress(Result& result, Progress& shown) : result_(result), shown_(shown) {}
    void calculationStarted() override { shown_.calculationStarted(); }
    void equityFound(EquityLine line, float equity) override
    {
        if (line != EquityLine::initial) result_.derivedEquity = DerivedEquity{line, equity};
        shown_.equityFound(line, equity);
    }
    void runStarted() override { shown_.runStarted(); }
    void solverStepped(StepMark mark) override { shown_.solverStepped(mark); }
    void capitalizedValueFound(float beginningInvestment) override
    {
        result_.capitalizedValue = beginningInvestment;
        shown_.capitalizedValueFound(beginningInvestment);
    }
    bool draws() const override { return shown_.draws(); }

private:
    Result& result_;
    Progress& shown_;
};

}  // namespace

Carried carriedFrom(const model::Project& project) { return {project.previousResidual, project.lastTrialRate}; }

void startAfresh(model::Project& working, const Carried& carried)
{
    static_cast<model::EngineState&>(working) = model::EngineState{};
    working.previousResidual = carried.previousResidual;
    working.lastTrialRate = carried.lastTrialRate;
}

void calculateInPlace(Result& result, const Carried& carried, Progress& progress)
{
    result.outcome = CalculationOutcome::failed;
    result.passes = 0;
    result.cause = Cause::none;
    result.missingRates = {};
    result.derivedEquity.reset();
    result.capitalizedValue.reset();
    model::Project& working = result.calculated;
    startAfresh(working, carried);
    RecordingProgress recording(result, progress);
    Calculation calculation(working, recording);
    result.outcome = calculation.run();
    result.passes = calculation.passes();
    result.cause = calculation.failureCause();
    result.missingRates = calculation.missingRates();
}

void calculate(const model::Project& inputs, const Carried& carried, Progress& progress, Result& result)
{
    result.calculated = inputs;
    calculateInPlace(result, carried, progress);
}

void calculate(const model::Project& inputs, const Carried& carried, Result& result)
{
    SilentProgress silent;
    calculate(inputs, carried, silent, result);
}

Result calculate(const model::Project& inputs, const Carried& carried, Progress& progress)
{
    Result result;
    calculate(inputs, carried, progress, result);
    return result;
}

Result calculate(const model::Project& inputs, const Carried& carried)
{
    SilentProgress silent;
    return calculate(inputs, carried, silent);
}

CalculationOutcome Calculation::run()
{
    Step next = Step::startCalculation;
    clearArithmeticFlags();
    for (;;) {
        // Each pass and solver step is checked for faults as soon as it is done.
        next = perform(next);
        throwFirstFault(project_);
        switch (next) {
        case Step::finished: return CalculationOutcome::finished;
        case Step::failed: return CalculationOutcome::failed;
        case Step::needsMode: return CalculationOutcome::needsMode;
        default: break;
        }
    }
}

Step Calculation::perform(Step step)
{
    switch (step) {
    case Step::startCalculation: return startCalculation();
    case Step::firstPass: return firstPass();
    case Step::pass: return pass();
    case Step::afterPass: return afterPass();
    case Step::secantIteration: return secantIteration();
    case Step::rateFound: return rateFound();
    case Step::rsEquityStep: return rsEquityStep();
    case Step::equityDecision: return equityDecision();
    case Step::costPhase: return costPhase();
    case Step::lifeCycleStep: return lifeCycleStep();
    case Step::runResult: return runResult();
    case Step::lifeCycleModeEnd: return lifeCycleModeEnd();
    case Step::presentValueStep: return presentValueStep();
    case Step::presentValueModeEnd: return presentValueModeEnd();
    case Step::bookkeeping: return bookkeeping();
    case Step::finished:
    case Step::failed:
    case Step::needsMode: break;
    }
    return step;
}

int Calculation::analysisPeriodCount() const { return model::periodsUpTo(project_.analysisPeriods); }

// The controls' iteration limit. The counters are floats, which stop counting at 2 to
// the power 24, so a larger limit (or one that is not a number) would never be reached
// and the search would not end: such a limit counts as the largest one they reach.
float Calculation::iterationLimit() const
{
    constexpr float largestReachable = 16777215.0f;
    return project_.iterationLimit < largestReachable ? project_.iterationLimit : largestReachable;
}

Step Calculation::startCalculation()
{
    model::Project& project = project_;
    project.stepGain = 1;
    project.iterationCount = 0;
    project.costSolvePhase = 0;
    project.priceRestoreFactor = 1;
    project.savedAnalysisPeriods = project.analysisPeriods;
    project.presentValueInvest = 0;
    project.equityPass = EquityPass::normal;
    project.basePricePerUnit = project.revenuePerUnit[1];
    project.runRate[1] = 0;
    missingRates_ = {};
    show([&](Progress& progress) {
        progress.calculationStarted();
        if (project.initialEquity > 10) progress.equityFound(EquityLine::initial, project.initialEquity);
    });
    const int periods = analysisPeriodCount();
    for (int p = 1; p <= periods; ++p) project.interestIncomeExpense[p] = 0;

    // Rates without (much) equity: a before-tax pre-pass over the life derives the equity.
    // The test is made with the entered rates and again with the rates the last pass took.
    const auto preparePrePass = [&](float borrowing, float reinvestment) {
        if (project.initialEquity < 100 && (borrowing > 0.01f || reinvestment > 0.01f)) {
            project.equityPass = EquityPass::beforeTaxPrePass;
            project.analysisPeriods = project.projectLife;
        }
    };
    preparePrePass(project.borrowingRate, project.reinvestmentRate);
    preparePrePass(project.simBorrowingRate, project.simReinvestmentRate);

    switch (model::analysisModeOf(project)) {
    case model::AnalysisMode::rateOfReturn:
        project.runNumber = 0;
        project.analysisKind = AnalysisKind::rateOfReturn;
        break;
    case model::AnalysisMode::lifeCycle:
        project.runNumber = 16;
        project.analysisKind = AnalysisKind::lifeCycle;
        break;
    case model::AnalysisMode::presentValue:
        project.runNumber = 16;
        project.analysisKind = AnalysisKind::presentValue;
        break;
    case model::AnalysisMode::none:
        // Nothing is computed: the time frame the pre-pass test shortened comes back.
        project.analysisPeriods = project.savedAnalysisPeriods;
        return Step::needsMode;
    }
    return Step::firstPass;
}

// The final display pass ends the calculation; after any other the controller decides.
Step Calculation::stepAfterPass()
{
    if (project_.finalPassFlag != 1) return Step::afterPass;
    if (model::analysisModeOf(project_) == model::AnalysisMode::lifeCycle) computeTotalLifeCycleCost();
    return Step::finished;
}

// The total is shown, not solved for: a divisor of 0 (a power too small for single
// precision) shows as an infinite total instead of stopping the calculation.
void Calculation::computeTotalLifeCycleCost()
{
    model::Project& project = project_;
    runOutsideTheFigures([&] {
        project.totalLifeCycleCost =
            presentValue(project.netRevenues, project.discountRate, analysisPeriodCount(), 0, ZeroDivisor::infinite);
    });
}

Step Calculation::firstPass()
{
    ++passes_;
    lastTrialNpv_.reset();
    startPass(project_, PassPurpose::calculation);
    return stepAfterPass();
}

Step Calculation::pass()
{
    ++passes_;
    lastTrialNpv_.reset();
    runPass(project_, PassPurpose::calculation);
    return stepAfterPass();
}

Step Calculation::afterPass()
{
    model::Project& project = project_;
    if (project.costSolvePhase > 0) return Step::costPhase;
    if (project.equityPass == EquityPass::rsEquityIteration) return Step::rsEquityStep;
    show([](Progress& progress) { progress.runStarted(); });
    project.runNumber = project.runNumber + 1;
    if (project.runNumber > 16) {
        project.runNumber = 17;
        return Step::costPhase;
    }
    if (project.initialEquity >= 10) return equityRate();
    lastTrialNpv_.reset();
    return Step::secantIteration;
}

Step Calculation::rateFound()
{
    model::Project& project = project_;
    project.lastTrialRate = 0;
    project.iterationCount = 0;
    if (project.runNumber == 1) project.firstRunRate = project.trialRate;
    project.runRate[runSlot()] = project.trialRate;
    missingRates_[runSlot()] = Cause::none;
    // The next run's search starts from this run's rate.
    project.secondRate = project.trialRate;
    project.trialRate = 0;
    if (rsEquityOn()) project.secondRate = project.discountRate;
    if (project.equityPass < EquityPass::rsEquityIteration) return Step::costPhase;

    // The pre-pass has found its rate: the N.L. equity grows at it over the life by as
    // much as the project's undiscounted net cash.
    project.initialEquity =
        checkedQuotient(project.cumulativeCash, growthFactor(project.secondRate, project.analysisPeriods) - 1);
    project.borrowingRate = project.savedBorrowingRate;
    project.reinvestmentRate = project.savedReinvestmentRate;
    project.analysisPeriods = project.savedAnalysisPeriods;
    project.afterTaxFactor = 1 - project.taxRate;
    if (rsEquityOn()) {
        project.equityPass = EquityPass::rsEquityIteration;
        return Step::pass;
    }
    return Step::equityDecision;
}

// Moves the equity until the present value of the ending balance at the discount rate
// equals the equity.
Step Calculation::rsEquityStep()
{
    model::Project& project = project_;
    project.residualValue =
        checkedQuotient(project.equityBalance, growthFactor(project.discountRate, project.analysisPeriods)) -
        project.initialEquity;
    project.initialEquity = project.initialEquity + checkedQuotient(project.residualValue, project.afterTaxFactor);
    project.borrowingRate = project.simBorrowingRate;
    project.reinvestmentRate = project.simReinvestmentRate;
    show([](Progress& progress) { progress.solverStepped(StepMark::rsEquity); });
    // The upper bound is the dollar limit itself, the lower one the combined tolerance.
    if (project.residualValue > project.errorLimitDollars || project.residualValue < -project.npvTolerance) {
        if (rsEquityPasses_ >= iterationLimit()) return fail(Cause::rsEquityUnsettled);
        ++rsEquityPasses_;
        return Step::pass;
    }
    return Step::equityDecision;
}

Step Calculation::equityDecision()
{
    model::Project& project = project_;
    project.equityPass = EquityPass::normal;
    project.runNumber = 0;
    project.analysisKind = AnalysisKind::rateOfReturn;
    if (rsEquityOn() && project.initialEquity < project.totalInitialInvestment) {
        show([&](Progress& progress) { progress.equityFound(EquityLine::rsEquity, project.initialEquity); });
        project.rsEquityAnswer = "N";
        return Step::pass;
    }
    if (project.initialEquity > project.totalInitialInvestment) {
        project.initialEquity = project.totalInitialInvestment;
        show([&](Progress& progress) { progress.equityFound(EquityLine::limitedByInvestment, project.initialEquity); });
        return Step::pass;
    }
    if (project.initialEquity > 10) {
        show([&](Progress& progress) { progress.equityFound(EquityLine::nonLeveraged, project.initialEquity); });
        // An equity below 100 starts another pre-pass, which may derive an equity just
        // below it again: the restarts are bounded.
        if (restarts_ >= iterationLimit()) return fail(Cause::nlEquityUnsettled);
        ++restarts_;
        return Step::startCalculation;
    }
    // A small derived equity: the cost phase of a run 0, on the pre-pass tables.
    return Step::costPhase;
}

Step Calculation::fail(Cause cause)
{
    failureCause_ = cause;
    // The pre-pass may have shortened the time frame to the life; the user's comes back.
    project_.analysisPeriods = project_.savedAnalysisPeriods;
    return Step::failed;
}

}  // namespace quorvex::engine
