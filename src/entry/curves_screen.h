// The learning and market-entry curves.
#pragma once

#include "shell/app.h"

namespace quorvex::entry {

shell::Route offerCurves(shell::App& app);

}  // namespace quorvex::entry
