// The period extension: spreads the first-period values over the project life with the
// inflation escalation, clears the rows every calculation rebuilds and wipes what lies
// beyond the life. It changes nothing but project data and draws nothing; the caller
// shows its notices and goes where the returned route says.
#pragma once

#include "model/project.h"

namespace quorvex::model {

enum class ExtensionRoute {
    // No project in memory: nothing was changed. The caller shows
    // " N O   D A T A  *  *  " and goes to the command bar.
    noData,
    // The series are extended. The caller shows the notice
    // "  E X T E N S I O N S    R E C A L C U L A T E D  *  * " and then:
    dataInputs,   // the data inputs screen (editing, or keyIn "E")
    refreshPass,  // one pass without its initialisation (engine::runPass): keyIn "N"
    curves,       // the learning-curve and market-entry-curve prompts (guided entry)
};

ExtensionRoute extendPeriods(Project& project);

// How many periods a loop from period 1 to the given count visits: the whole part of
// the count, kept within the tables (0 for a count below 1 or not a number).
int periodsUpTo(float count);

}  // namespace quorvex::model
