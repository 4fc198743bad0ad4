// The controls menu ("Etc"): the solvers' error limits and iteration bound, the R.S.
// equity answer, the non-taxed gain, the project life, the analysis periods and the
// wink rate of the wipe, each with a remark beside it. "/" or Esc leaves it.
#pragma once

#include "screens/app.h"

namespace quorvex::screens::calculation {

// The menu until "/" or Esc; then the wipe and the command bar's restoring entry.
Route controlsMenu(App& app);

}  // namespace quorvex::screens::calculation
