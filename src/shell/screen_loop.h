// The loop over screens: each route runs its screen, which returns the next route.
#pragma once

#include "shell/app.h"
#include "shell/route.h"

namespace quorvex::shell {

// Runs one screen.
Route runRoute(Route route, App& app);

// Runs screens from the first route until one returns Route::end. A run-time error
// thrown by a screen goes to the error handler screen.
void runProgram(App& app, Route first = Route::startUp);

}  // namespace quorvex::shell
