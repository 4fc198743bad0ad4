// The values of the project under their names, as properties of quorvex.Project.
#pragma once

#include <pybind11/pybind11.h>

#include "model/project.h"

namespace quorvex::python {

// Every number, text, series and run table of the data model (model::numberFields and
// the other tables) as a property named in snake case, the line labels and the summary
// ratios. Values that can be set are set as their screens take them (entered_values.h).
void bindProjectValues(pybind11::class_<model::Project>& project);

// Sets line label 1 to 10 as the labels screen takes it (refusals raise EntryRefused).
void setLineLabel(model::Project& project, int index, const pybind11::str& label);

}  // namespace quorvex::python
