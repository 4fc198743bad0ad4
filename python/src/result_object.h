// The result of a calculation: the figures, the sensitivities and the period lines as
// pandas DataFrames, and the reports' text.
#pragma once

#include <pybind11/pybind11.h>

#include <memory>

#include "engine/calculation_cause.h"
#include "model/project.h"

namespace quorvex::python {

struct Result {
    // The project as the calculation left it, with the report values prepared.
    std::shared_ptr<const model::Project> project;
    // Per run: why its rate of return was not found (engine::Cause::none where it was).
    engine::RateCauses missingRates{};
};

// Calculates as the Calc key does, with the GIL released (see gil_handoff.h). The
// project is not changed: the same project gives the same result however often it is
// calculated. A calculation that fails or faults raises.
Result calculate(const model::Project& project);

void bindResult(pybind11::module_& module);

}  // namespace quorvex::python
