// The controls menu.
#pragma once

#include "shell/app.h"

namespace quorvex::engine {

shell::Route showControls(shell::App& app);

}  // namespace quorvex::engine
