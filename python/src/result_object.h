// The result of a calculation: the figures, the sensitivities and the period lines as
// pandas DataFrames, and the reports' text.
#pragma once

#include <pybind11/pybind11.h>

#include <memory>

#include "model/project.h"

namespace quorvex::python {

struct Result {
    // The project as the calculation left it, with the report values prepared.
    std::shared_ptr<const model::Project> project;
};

// Calculates as the Calc key does, with the GIL released: on success the project takes
// the changes of the calculation (the found equity, the life-cycle prices, the
// capitalized investment). A calculation that fails or faults raises and leaves the
// project as it was.
Result calculate(model::Project& project);

void bindResult(pybind11::module_& module);

}  // namespace quorvex::python
