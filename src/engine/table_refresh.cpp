/*
 * Recomputes the project's period tables in one pass, then throws its first arithmetic fault.
 */
#include "engine/table_refresh.h"

#include "engine/arithmetic_fault.h"
#include "engine/simulation_pass.h"

namespace quorvex::engine {

void refreshTables(model::Project& project)
{
    // Flags left from earlier arithmetic would be thrown as this pass's.
    clearArithmeticFlags();
    startPass(project, PassPurpose::tableRefresh);
    throwFirstFault(project);
}

}  // namespace quorvex::engine
