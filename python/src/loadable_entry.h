// The module takes an entry only when the project still loads back from the file a save
// writes, as the entry screens do: otherwise the project is put back as it was and
// EntryRefused says why (a title too long for a line, a value whose refresh pass
// overflows). A project that did not load back before the entry is not held against it.
#pragma once

#include <string>

#include "model/project.h"

namespace quorvex::python {

void refuseUnloadableEntry(model::Project& project, const model::Project& beforeTheEntry, const std::string& what);

template <typename Change>
void enterLoadable(model::Project& project, const std::string& what, Change change)
{
    const model::Project before = project;
    change();
    refuseUnloadableEntry(project, before, what);
}

}  // namespace quorvex::python
