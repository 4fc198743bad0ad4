// The engine as it stood before it was made faster, for the benchmarks to time beside
// today's (see engine_before.cmake).
#pragma once

#include "model/project.h"

namespace quorvex::before {

struct CalculationEnd {
    bool finished;
    int passes;
};

// runCalculation, startPass and runPass of the earlier engine, with a progress that
// shows nothing.
CalculationEnd runCalculation(model::Project& project);
void startPass(model::Project& project);
void runPass(model::Project& project);

}  // namespace quorvex::before
