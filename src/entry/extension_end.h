// The period extension at the end of every entry, with its notices, as a route.
#pragma once

#include "shell/app.h"

namespace quorvex::entry {

// Extends the periods; then the data inputs screen, a table refresh pass or the curves.
shell::Route extendAndContinue(shell::App& app);

}  // namespace quorvex::entry
