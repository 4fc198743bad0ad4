// The data inputs screen, the project's home screen: every input on one screen, the
// period strip, and the " LINE NUMBER: " prompt that picks an item to change.
#pragma once

#include <string_view>

#include "screens/app.h"

namespace quorvex::screens::entry {

// The whole screen; with no project in memory its empty form and the command bar.
Route showDataInputs(App& app);

// The item choice; also where Esc at the command bar resumes after "/" on the strip.
Route askLineNumber(App& app);

// The number a typed answer begins with (0 when it begins with none), kept within a
// range that a float holds.
float leadingNumber(std::string_view answer);

}  // namespace quorvex::screens::entry
