// The line labels screen.
#pragma once

#include "shell/app.h"

namespace quorvex::entry {

shell::Route showLabels(shell::App& app);

}  // namespace quorvex::entry
