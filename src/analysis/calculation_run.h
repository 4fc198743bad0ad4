// A calculation as the Calc key runs it on a loaded project, for the headless tools.
#pragma once

#include "engine/calculation.h"
#include "engine/progress.h"
#include "model/project.h"

namespace quorvex::analysis {

// The command bar's restoring entry and its Calc key on the project as the data inputs
// screen leaves it: the state a calculation starts from.
void pressCalcKey(model::Project& project);

// pressCalcKey, then the whole calculation. An arithmetic fault throws
// model::RunTimeError (11, 6 or 5); the project is then as far as the calculation got.
engine::CalculationOutcome calculate(model::Project& project, engine::Progress& progress);
// The same with no progress shown.
engine::CalculationOutcome calculate(model::Project& project);

}  // namespace quorvex::analysis
