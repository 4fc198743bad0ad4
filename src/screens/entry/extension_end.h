// The period extension at the end of every entry, with its notices, as a route.
#pragma once

#include "screens/app.h"

namespace quorvex::screens::entry {

// Extends the periods; then the data inputs screen, a table refresh pass or the curves.
Route extendAndContinue(App& app);

}  // namespace quorvex::screens::entry
