// quorvex.new(): a project built from keyword arguments the way the guided entry of
// New.dta stores its answers.
#pragma once

#include <pybind11/pybind11.h>

#include "model/project.h"

namespace quorvex::python {

// The entries by their Python names: the title, time frame and life, the analysis
// option, the rates as typed percents, the dollar and unit amounts, the new fixed
// assets and the period lists (period -> amount), the line labels (index -> text) and
// the two curves ((percent, rate)). Refusals raise EntryRefused, unknown names
// TypeError.
model::Project newProject(const pybind11::kwargs& entries);

}  // namespace quorvex::python
