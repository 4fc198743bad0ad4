// The screens that run the engine: a whole calculation (the Calc key) and the table
// refresh pass after a file load. An arithmetic fault in either is reported, the
// project is put back as it was, and the command bar follows.
#pragma once

#include "screens/app.h"

namespace quorvex::screens::calculation {

// The calculation with its progress marks; then the PRINT TO menu, or the command bar
// after a refusal, a failure or a fault.
Route runCalculationScreen(App& app);
// One pass with its initialisation, filling the tables; then the data inputs screen.
Route runRefreshPass(App& app);

}  // namespace quorvex::screens::calculation
