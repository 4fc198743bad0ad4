// A whole calculation: the chain of simulation passes that the Calc key starts, with
// the rate searches, the equity pre-pass, the life-cycle and present-value solves and
// the sixteen sensitivity runs, ending in the final display pass.
#pragma once

#include "engine/progress.h"
#include "model/project.h"

namespace quorvex::engine {

enum class CalculationOutcome {
    finished,   // the final display pass has run: the PRINT TO menu follows
    failed,     // a search or solve did not converge: " CAN'T COMPUTE DATA! "
    needsMode,  // no analysis mode is chosen: nothing was computed
};

struct CalculationResult {
    CalculationOutcome outcome;
    int passes;  // simulation passes run
};

// Runs a calculation on the project in memory as the Calc key leaves it (runNumber 0,
// runRate[1] 0); the caller refuses a calculation when no project is in memory. The
// project is changed in place as the calculation goes.
// An arithmetic fault throws model::RunTimeError with its run-time error number
// (11 division by zero, 6 overflow, 5 illegal function call) and leaves the project
// as far as the calculation had got; the caller keeps a copy to put back.
CalculationResult runCalculation(model::Project& project, Progress& progress);

}  // namespace quorvex::engine
