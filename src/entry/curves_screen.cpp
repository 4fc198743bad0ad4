#include "entry/curves_screen.h"

namespace quorvex::entry {

// Still to be built: control goes on as if the screen had been left at once.
shell::Route offerCurves(shell::App&) { return shell::Route::dataInputs; }

}  // namespace quorvex::entry
