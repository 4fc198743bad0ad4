#pragma once

#include "screens/app.h"

namespace quorvex::screens::shell {

// The program's entry: clear the project, show the title screens, set the defaults.
Route startUp(App& app);

// Start-up without clearing, from the exit screen and the error handler.
Route restart(App& app);

}  // namespace quorvex::screens::shell
