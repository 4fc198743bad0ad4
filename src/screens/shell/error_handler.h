// The one error handler: reports the run-time error that abandoned a screen and picks
// where the program resumes by the file operation under way (errorContext).
#pragma once

#include "screens/app.h"

namespace quorvex::screens::shell {

// Reports App::pendingError and returns where the program resumes. After an error of a
// file operation (saving, loading, listing, printing, a report file) it waits for a key
// and resumes at that operation's screen with the project kept; only an error outside
// them clears the project and restarts.
Route handleError(App& app);

}  // namespace quorvex::screens::shell
