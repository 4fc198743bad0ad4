// Goal seek, the break-even points, the rates of return and the NPV profile for Python:
// Project.solve() and Project.break_even(), Result.rates_of_return and Result.npv_profile.
#pragma once

#include <pybind11/pybind11.h>

namespace quorvex::python {

// Adds the members to the classes Project and Result, which must be bound already.
void bindSolve(pybind11::module_& module);

}  // namespace quorvex::python
