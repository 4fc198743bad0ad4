// The period extension: spreads the first-period values over the project life with the
// inflation escalation, clears the rows every calculation rebuilds and wipes what lies
// beyond the life. It changes nothing but project data and draws nothing; the caller
// shows its notices and decides where to go.
#pragma once

#include "model/project.h"

namespace quorvex::model {

void extendPeriods(Project& project);

// How many periods a loop from period 1 to the given count visits: the whole part of
// the count, kept within the tables (0 for a count below 1 or not a number).
int periodsUpTo(float count);

}  // namespace quorvex::model
