// Every value of a project must be a finite number: no project file can hold an
// infinity or a value that is not a number, and no calculation can use one. An entry
// whose value, or whose spreading over the periods, is not finite is refused.
#pragma once

#include <optional>
#include <string_view>

#include "model/project.h"

namespace quorvex::model {

struct NonFiniteValue {
    std::string_view name;  // the value's name (project_fields.h)
    int period;             // the period of a per-period series; -1 for a single value
};

// The first value among the project's data (what a file holds or a pass computes) that
// is not a finite number, or nothing when all are finite.
std::optional<NonFiniteValue> firstNonFiniteValue(const Project& project);

}  // namespace quorvex::model
