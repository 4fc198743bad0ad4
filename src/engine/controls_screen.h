// The controls menu ("Etc"): the solvers' error limits and iteration bound, the R.S.
// equity answer, the non-taxed gain, the project life, the analysis periods and the
// wink rate of the wipe, each with a remark beside it. "/" or Esc leaves it.
#pragma once

#include "shell/app.h"

namespace quorvex::engine {

// The menu until "/" or Esc; then the wipe and the command bar's restoring entry.
shell::Route controlsMenu(shell::App& app);

}  // namespace quorvex::engine
