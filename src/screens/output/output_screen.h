// The data output screen: the pages of the last calculation's results, their window
// scrolled by the left and right arrows, the pages changed by up and down; "/" leaves
// for the command bar with a return point, Esc for the data inputs screen.
#pragma once

#include "screens/app.h"
#include "screens/output/output_pages.h"

namespace quorvex::screens::output {

// Draws the page and reads the keys until the screen is left.
Route runOutputScreen(App& app, OutputPage page);

}  // namespace quorvex::screens::output
