// The headline figures of a calculated project, under the schema's names, for every
// output: each a single-precision value, or none where it does not apply.
#pragma once

#include <optional>
#include <span>

#include "engine/calculation_cause.h"
#include "model/project.h"

namespace quorvex::exports {

struct ResultFigure {
    const char* name;
    std::optional<float> (*value)(const model::Project&);
    const char* meaning;
    bool rateOfReturn = false;  // the base case's rate: none where the calculation found none
};

// The figure of a calculated project whose base case's rate was not found for the
// cause given (engine::Cause::none where it was found).
std::optional<float> figureValue(const ResultFigure& figure, const model::Project& project, engine::Cause baseRate);

// rate_of_return, life_cycle_cost, ..., profit_share, in the order the outputs give them.
std::span<const ResultFigure> resultFigures();

}  // namespace quorvex::exports
