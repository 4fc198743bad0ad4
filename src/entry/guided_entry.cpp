#include "entry/guided_entry.h"

namespace quorvex::entry {

// Still to be built: control goes on as if the screen had been left at once.
shell::Route runGuidedEntry(shell::App&) { return shell::Route::commandBar; }

}  // namespace quorvex::entry
