#pragma once

#include "shell/app.h"

namespace quorvex::shell {

// Reports App::pendingError and returns where the program resumes.
Route handleError(App& app);

}  // namespace quorvex::shell
