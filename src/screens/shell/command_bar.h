// The command bar (COMBAR) at the bottom of the screen, and the New and Quit commands.
#pragma once

#include "screens/app.h"

namespace quorvex::screens::shell {

// Draws the bar over the current screen and acts on the first command key.
Route openCommandBar(App& app);

// Puts the entered borrowing and reinvestment rates back, then the plain entry.
Route openCommandBarRestoring(App& app);

// "New.dta": an empty project and the guided entry.
Route startNewProject(App& app);

// "Quit": the exit screen; R returns to the program, any other key ends it.
Route quitProgram(App& app);

}  // namespace quorvex::screens::shell
