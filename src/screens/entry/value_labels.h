// The name under which the screens show a value of the project: the label of its item
// on the data inputs screen (or of its entry prompt), so that a message about a value
// speaks the user's words rather than the program's.
#pragma once

#include <string>
#include <string_view>

#include "model/project.h"

namespace quorvex::screens::entry {

// The label of the value that the project data names (model/project_fields.h); a plain
// "a figure of the project" for a working value that no screen shows.
std::string valueLabel(const model::Project& project, std::string_view name);

}  // namespace quorvex::screens::entry
