// The opening screens (FRSTSCN: title, notice, glossary) and the exit screen (LASTSCN).
#pragma once

#include "console/console.h"

namespace quorvex::screens::shell {

// Title screen, notice screen and, on request, the two glossary pages; returns when
// the user continues, with the screen cleared.
void showTitleScreens(console::Console& console);

// Draws the exit screen and returns at once; the caller reads the key.
void showExitScreen(console::Console& console);

}  // namespace quorvex::screens::shell
