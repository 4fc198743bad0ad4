#pragma once

#include "shell/app.h"

namespace quorvex::engine {

shell::Route runCalculationScreen(shell::App& app);
shell::Route runRefreshPass(shell::App& app);

}  // namespace quorvex::engine
