// The headline figures of a calculated project, under the schema's names, for every
// output: each a single-precision value, or none where it does not apply.
#pragma once

#include <optional>
#include <span>

#include "model/project.h"

namespace quorvex::exports {

struct ResultFigure {
    const char* name;
    std::optional<float> (*value)(const model::Project&);
    const char* meaning;
};

// rate_of_return, life_cycle_cost, ..., profit_share, in the order the outputs give them.
std::span<const ResultFigure> resultFigures();

}  // namespace quorvex::exports
