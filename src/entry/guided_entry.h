// The guided entry of a new project, step by step from the title.
#pragma once

#include "shell/app.h"

namespace quorvex::entry {

shell::Route runGuidedEntry(shell::App& app);

}  // namespace quorvex::entry
