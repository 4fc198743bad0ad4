// The period extension at the end of every entry, with its notices, as a route.
#pragma once

#include "screens/app.h"

namespace quorvex::screens::entry {

// Extends the periods; then the data inputs screen, a table refresh pass or the curves.
// An entry whose values the extension grows past single precision is refused, and the
// project put back as it was before the entry.
Route extendAndContinue(App& app, const model::Project& beforeTheEntry);

}  // namespace quorvex::screens::entry
