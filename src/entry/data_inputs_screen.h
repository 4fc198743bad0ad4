/*
 * Declares the data inputs screen, which returns the route to take next.
 */
#pragma once

#include "shell/app.h"

namespace quorvex::entry {

shell::Route showDataInputs(shell::App& app);

}  // namespace quorvex::entry
