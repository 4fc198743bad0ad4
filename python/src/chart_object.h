// Result.chart(name) for Python: a chart of the calculated project as its Vega-Lite
// specification, the one the batch tool's pages draw.
#pragma once

#include <pybind11/pybind11.h>

namespace quorvex::python {

// Adds the member to the class Result, which must be bound already.
void bindChart(pybind11::module_& module);

}  // namespace quorvex::python
