// quorvex.risk(): the risk analysis of a project (risk::analyseRisk) as a DataFrame
// of its trials, with the figures of the trials in the frame's attrs.
#pragma once

#include <pybind11/pybind11.h>

namespace quorvex::python {

void bindRisk(pybind11::module_& module);

}  // namespace quorvex::python
