// A calculation as the Calc key runs it on a loaded project, for the headless tools.
// The project is not changed: the result holds what the calculation found.
#pragma once

#include <string>

#include "engine/calculation.h"
#include "engine/progress.h"
#include "model/project.h"

namespace quorvex::analysis {

// The project as the Calc key finds it after the command bar's restoring entry: the
// entered borrowing and reinvestment rates in place, with the rate rule applied.
model::Project calculationInputs(const model::Project& loaded);

// The whole calculation of calculationInputs(loaded), carrying nothing from before. An
// arithmetic fault throws model::RunTimeError (11, 6 or 5).
engine::Result calculate(const model::Project& loaded, engine::Progress& progress);
// The same with no progress shown.
engine::Result calculate(const model::Project& loaded);
// The same on the loaded project that result.calculated holds, in place: no copy is made.
void calculateInPlace(engine::Result& result);

// The status of a calculation that failed: "can't compute: " and its cause, where known.
std::string cantComputeText(engine::Cause cause);
// The status of a finished calculation whose base case has no rate of return:
// "no rate of return: " and its cause.
std::string noRateText(engine::Cause cause);

}  // namespace quorvex::analysis
