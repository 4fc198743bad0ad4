// The console's colours under their names, for every screen.
#pragma once

#include "console/palette.h"

namespace quorvex::screens {

using console::Colour;
using enum console::Colour;

}  // namespace quorvex::screens
