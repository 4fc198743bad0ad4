// The refusal of an entry that leaves a value of the project that is not a finite
// number (a finite amount that the inflation or a curve grows past single precision, a
// sum of two amounts at its edge): error 6 and the value named, and the project put
// back as it was before the entry. So is an entry after which the file a save writes
// would not load back (its refresh pass overflows): the load's error and why.
#pragma once

#include "model/project.h"
#include "screens/app.h"

namespace quorvex::screens::entry {

// True when the entry was refused: the project is then the one before the entry.
bool refuseNonFiniteEntry(App& app, const model::Project& beforeTheEntry);

}  // namespace quorvex::screens::entry
