/*
 * Judges a change after it was made: the copy from before is checked only when the changed project
 * has a fault.
 */
#include "loadable_entry.h"

#include "analysis/loaded_project.h"
#include "errors.h"

namespace quorvex::python {

void refuseUnloadableEntry(model::Project& project, const model::Project& beforeTheEntry, const std::string& what)
{
    const auto fault = analysis::reloadFault(project);
    if (!fault || analysis::reloadFault(beforeTheEntry)) return;
    // Put back before refuseEntry, which does not return.
    project = beforeTheEntry;
    refuseEntry(what + " is refused: the project file would not load back (error " + std::to_string(fault->number()) +
                ": " + fault->what() + ")");
}

}  // namespace quorvex::python
