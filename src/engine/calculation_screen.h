// The screens that run the engine: a whole calculation (the Calc key) and the table
// refresh pass after a file load. An arithmetic fault in either is reported, the
// project is put back as it was, and the command bar follows.
#pragma once

#include "shell/app.h"

namespace quorvex::engine {

// The calculation with its progress marks; then the PRINT TO menu, or the command bar
// after a refusal, a failure or a fault.
shell::Route runCalculationScreen(shell::App& app);
// One pass with its initialisation, filling the tables; then the data inputs screen.
shell::Route runRefreshPass(shell::App& app);

}  // namespace quorvex::engine
