// Factor runs drive the calculation's own steps, so that a run with chosen factors is
// the run a calculation makes, operation for operation.
#include "engine/factor_run.h"

#include "engine/calculation_steps.h"
#include "engine/silent_progress.h"

namespace quorvex::engine {
namespace {

bool endsCalculation(Step step) { return step == Step::finished || step == Step::failed || step == Step::needsMode; }

}  // namespace

FactorRunStart Calculation::runToFactorRunStart()
{
    Step next = Step::startCalculation;
    // A flag left over from earlier arithmetic would otherwise be taken for a fault of the first
    // step.
    clearArithmeticFlags();
    // The first controller decision outside the equity pre-pass, its iteration and a solve.
    while (!(next == Step::afterPass && project_.equityPass == EquityPass::normal && project_.costSolvePhase == 0)) {
        if (next == Step::failed) return FactorRunStart::failed;
        if (next == Step::needsMode) return FactorRunStart::needsMode;
        if (endsCalculation(next)) return FactorRunStart::noBaseRun;
        next = perform(next);
        throwFirstFault(project_);
    }
    // Run 16 precedes the mode's own solve, since costPhase treats runs from 17 on as that solve;
    // run 0 precedes the base run.
    const bool ownSolveNext = project_.runNumber == 16 && project_.analysisKind != AnalysisKind::rateOfReturn;
    const bool baseRunNext = project_.runNumber == 0 && project_.analysisKind == AnalysisKind::rateOfReturn;
    return ownSolveNext || baseRunNext ? FactorRunStart::ready : FactorRunStart::noBaseRun;
}

FactorRunResult Calculation::runWithFactors(const Factors& factors)
{
    model::Project& project = project_;
    project.unitsFactor = factors.units;
    project.priceFactor = factors.price;
    project.variableCostFactor = factors.variableCost;
    project.fixedCostFactor = factors.fixedCost;
    project.fixedAssetFactor = factors.fixedAsset;
    bool rateFound = false;
    // Entering at pass rather than firstPass keeps the initialisation from running again over the
    // prepared project.
    Step next = Step::pass;
    clearArithmeticFlags();
    while (next != Step::bookkeeping && !endsCalculation(next)) {
        next = perform(next);
        throwFirstFault(project_);
        // The step is noted as it comes up, because next soon moves on. A search that gives up
        // goes straight to costPhase with a rate of 0 stored, so the flag stays false.
        if (next == Step::rateFound) rateFound = true;
    }
    // The slot is read after the loop, since lifeCycleModeEnd and presentValueModeEnd set the run
    // number back to 0 on the way.
    const int run = runSlot();
    FactorRunOutcome outcome = rateFound ? FactorRunOutcome::finished : FactorRunOutcome::noRate;
    // Any end other than bookkeeping counts as a failure, even when a rate was found before it.
    if (next != Step::bookkeeping) outcome = FactorRunOutcome::failed;
    return {outcome, project.runRate[run], project.runLifeCycleCost[run], project.beginningInvestment};
}

FactorRunStart prepareFactorRuns(model::Project& project)
{
    startAfresh(project, {});
    SilentProgress silent;
    return Calculation(project, silent).runToFactorRunStart();
}

FactorRunResult runWithFactors(model::Project& project, const Factors& factors)
{
    // Calculation keeps only a reference to the progress, so this object must outlive it. Each
    // call also starts with new loop bounds and empty power tables; what carries over from run to
    // run lies in the project.
    SilentProgress silent;
    return Calculation(project, silent).runWithFactors(factors);
}

}  // namespace quorvex::engine
