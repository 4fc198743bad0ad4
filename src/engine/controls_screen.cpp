#include "engine/controls_screen.h"

namespace quorvex::engine {

// Still to be built: control goes on as if the screen had been left at once.
shell::Route showControls(shell::App&) { return shell::Route::commandBarRestoring; }

}  // namespace quorvex::engine
