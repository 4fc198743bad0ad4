// A project evaluated with one group of its inputs scaled by a factor: a run of the
// calculation under that factor, as a risk trial is, always on a copy of the project.
#pragma once

#include <optional>

#include "engine/factor_run.h"
#include "model/project.h"
#include "risk/factor_sampler.h"

namespace quorvex::risk {

struct FactorEvaluation {
    engine::FactorRunOutcome outcome = engine::FactorRunOutcome::failed;
    int errorNumber = 0;         // an arithmetic fault of the run (then none of its figures holds)
    float rate = 0;              // the rate of return of run 1 (0: no rate)
    float lifeCycleCost = 0;     // the first period's life-cycle cost per unit of run 1
    float capitalizedValue = 0;  // the beginning investment after the run (solved in the PV mode)
    // At the discount rate, of the flows of the first pass under the factor: in the rate
    // of return mode the flows the rate search solves, in the other modes those of the
    // entered prices and investment, before the mode's solve replaces them. It is
    // computed apart from the run, whose search may fault where the pass does not; none
    // when the pass itself faults.
    std::optional<float> netPresentValue;
};

class FactorEvaluator {
public:
    // The project as analysis::loadProject leaves it; the calculation is run up to its
    // runs once, on a copy. An arithmetic fault on the way throws model::RunTimeError.
    explicit FactorEvaluator(const model::Project& loaded);

    engine::FactorRunStart start() const { return start_; }
    const model::Project& loaded() const { return loaded_; }
    // The copy at the start of the runs, whose tables are those of the first pass.
    const model::Project& startOfRuns() const { return startOfRuns_; }

    // Safe to call from several threads at once. Only for a start that is ready.
    FactorEvaluation evaluate(const engine::Factors& factors) const;
    FactorEvaluation evaluate(FactorName group, double factor) const;
    // evaluate's netPresentValue alone: its one pass, without the run.
    std::optional<float> netPresentValue(FactorName group, double factor) const;

private:
    model::Project loaded_;
    model::Project startOfRuns_;
    engine::FactorRunStart start_;
};

// The five factors at 1 but the group's at the factor (in single precision).
engine::Factors factorsWith(FactorName group, double factor);

}  // namespace quorvex::risk
