// Runs with all five sensitivity factors set at once, for a risk analysis: the same
// rate search and life-cycle solve as a sensitivity run, on a project that stands where
// a calculation starts its runs.
#pragma once

#include "model/project.h"

namespace quorvex::engine {

// The factors a pass reads; 1 leaves its group of inputs as entered.
struct Factors {
    float units = 1;
    float price = 1;
    float variableCost = 1;
    float fixedCost = 1;
    float fixedAsset = 1;
};

// Where the calculation of prepareFactorRuns stopped.
enum class FactorRunStart {
    ready,      // the project stands at the calculation's first decision on a run of its own
    failed,     // the calculation failed before (" CAN'T COMPUTE DATA! ")
    needsMode,  // no analysis mode is chosen
    noBaseRun,  // a derived equity of 10 or less: run 1 is the pre-pass's, never run again
};

// Runs the calculation the Calc key starts (the caller prepares the project as the key
// finds it; its working values start afresh, with nothing carried) up to its first decision on a run of its own: after
// any equity pre-pass, on the tables of the first pass of the base run (rate of return) or of the mode's own solve
// (life-cycle and present value). An arithmetic fault throws model::RunTimeError.
FactorRunStart prepareFactorRuns(model::Project& project);

enum class FactorRunOutcome {
    finished,  // a rate and a life-cycle cost
    noRate,    // the search left +-9.99 or the ending balance was below 0.001: rate 0
    failed,    // the rate search ran out of iterations (" CAN'T COMPUTE DATA! ")
};

struct FactorRunResult {
    FactorRunOutcome outcome;
    float rate;                 // the run's runRate entry
    float lifeCycleCost;        // the run's runLifeCycleCost entry
    float beginningInvestment;  // after the run: the capitalized value in the PV mode
};

// Sets the five factors and continues the calculation from a pass with them until the
// next run's result is stored (just before the run bookkeeping would choose the next
// factor). From a project that prepareFactorRuns left, that is the mode's own solve
// (life-cycle or present value) and run 1 under the factors: with every factor 1, bit
// for bit the calculation's run 1. From a project that a run has just left, with
// runNumber set to k - 1 and the factor of run k, it is the calculation's run k. The
// project changes as the calculation goes; an arithmetic fault throws RunTimeError.
FactorRunResult runWithFactors(model::Project& project, const Factors& factors);

}  // namespace quorvex::engine
