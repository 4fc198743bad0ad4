// quorvex.Project with its operations, and the module's functions that give one.
#pragma once

#include <pybind11/pybind11.h>

namespace quorvex::python {

// Project (its values, calculate, save, copy, enter_periods, the curves, the refresh
// pass), load() and new().
void bindProject(pybind11::module_& module);

}  // namespace quorvex::python
