#include "entry/labels_screen.h"

namespace quorvex::entry {

// Still to be built: control goes on as if the screen had been left at once.
shell::Route showLabels(shell::App&) { return shell::Route::commandBarRestoring; }

}  // namespace quorvex::entry
