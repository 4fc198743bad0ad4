/*
 * Both screens return the command bar route at once and leave the app untouched.
 */
#include "engine/calculation_screen.h"

namespace quorvex::engine {

shell::Route runCalculationScreen(shell::App&) { return shell::Route::commandBar; }
shell::Route runRefreshPass(shell::App&) { return shell::Route::commandBar; }

}  // namespace quorvex::engine
