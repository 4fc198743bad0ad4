// The loop over screens: each route runs its screen, which returns the next route.
#pragma once

#include "screens/app.h"
#include "screens/route.h"

namespace quorvex::app {

// Runs one screen.
screens::Route runRoute(screens::Route route, screens::App& app);

// Runs screens from the first route until one returns Route::end, and returns the
// program's exit status: 0, or 128 + the signal when an Interruption ended it, after
// the project with unsaved changes has gone to the recovery folder. A run-time error
// thrown by a screen goes to the error handler screen.
int runProgram(screens::App& app, screens::Route first = screens::Route::startUp);

}  // namespace quorvex::app
