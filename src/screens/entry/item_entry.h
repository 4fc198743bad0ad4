// Editing one item of the data inputs screen: the entry step, prompt or period list
// that asks for it, entered on the cleared screen in editing mode.
#pragma once

#include "screens/app.h"

namespace quorvex::screens::entry {

// The entry of the item in editItem (1 to 25 when rounded); then, as the item needs,
// the period extension, the data inputs screen or the curves.
Route enterChosenItem(App& app);

}  // namespace quorvex::screens::entry
