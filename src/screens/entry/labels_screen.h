// The line labels screen: shows the names of the renamable cost and income lines, the
// time unit and the name of the label set beside their defaults, and lets the user
// retype any of them. Only "/" leaves it, for the command bar.
#pragma once

#include "screens/app.h"

namespace quorvex::screens::entry {

Route showLabels(App& app);

}  // namespace quorvex::screens::entry
