/*
 * Evaluates a project under given factors by two separate calculations, each on its own copy of
 * the project at the start of the runs. The full run gives the outcome, rate, cost and investment;
 * a single pass gives the net present value. The constructor prepares the starting copy once, and
 * the evaluations only read it.
 */
#include "risk/factor_evaluation.h"

#include "analysis/calculation_run.h"
#include "analysis/decision_metrics.h"
#include "engine/arithmetic_fault.h"
#include "engine/simulation_pass.h"
#include "model/run_time_error.h"

namespace quorvex::risk {
namespace {

void setFactors(model::Project& project, const engine::Factors& factors)
{
    project.unitsFactor = factors.units;
    project.priceFactor = factors.price;
    project.variableCostFactor = factors.variableCost;
    project.fixedCostFactor = factors.fixedCost;
    project.fixedAssetFactor = factors.fixedAsset;
}

// One pass under the factors from the start of the runs; none when it faults.
std::optional<float> firstPassNetPresentValue(model::Project project, const engine::Factors& factors)
{
    setFactors(project, factors);
    try {
        // Flags raised by earlier arithmetic would otherwise count against this pass, so they are
        // cleared right before it and checked right after.
        engine::clearArithmeticFlags();
        engine::runPass(project);
        engine::throwOnArithmeticFlags();
    } catch (const model::RunTimeError&) {
        return std::nullopt;
    }
    return analysis::netPresentValueOf(analysis::cashFlowsOf(project));
}

}  // namespace

// Members are initialized in the order of their declaration: start_ has to stay declared after
// startOfRuns_, which prepareFactorRuns works on.
FactorEvaluator::FactorEvaluator(const model::Project& loaded)
    : loaded_(loaded), startOfRuns_(analysis::calculationInputs(loaded)),
      start_(engine::prepareFactorRuns(startOfRuns_))
{
}

FactorEvaluation FactorEvaluator::evaluate(const engine::Factors& factors) const
{
    FactorEvaluation evaluation;
    model::Project project = startOfRuns_;
    try {
        const engine::FactorRunResult run = engine::runWithFactors(project, factors);
        evaluation.outcome = run.outcome;
        evaluation.rate = run.rate;
        evaluation.lifeCycleCost = run.lifeCycleCost;
        evaluation.capitalizedValue = run.beginningInvestment;
    } catch (const model::RunTimeError& error) {
        // The figures are assigned only after the run returns, so a fault leaves them at their
        // defaults with the outcome failed.
        evaluation.errorNumber = error.number();
    }
    // Outside the try, so a faulted run can still have a net present value.
    evaluation.netPresentValue = firstPassNetPresentValue(startOfRuns_, factors);
    return evaluation;
}

FactorEvaluation FactorEvaluator::evaluate(FactorName group, double factor) const
{
    return evaluate(factorsWith(group, factor));
}

std::optional<float> FactorEvaluator::netPresentValue(FactorName group, double factor) const
{
    return firstPassNetPresentValue(startOfRuns_, factorsWith(group, factor));
}

engine::Factors factorsWith(FactorName group, double factor)
{
    engine::Factors factors;
    // Narrowed before use: 1.1 becomes about 1.10000002.
    const auto value = static_cast<float>(factor);
    switch (group) {
    case FactorName::units: factors.units = value; break;
    case FactorName::price: factors.price = value; break;
    case FactorName::variable: factors.variableCost = value; break;
    case FactorName::fixed: factors.fixedCost = value; break;
    case FactorName::assets: factors.fixedAsset = value; break;
    }
    return factors;
}

}  // namespace quorvex::risk
