// Every value of the project under its own name, for the tools that read and write a
// project by name (the batch tool's output, the Python module): one table a kind of value.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "model/project.h"

namespace quorvex::model {

// Where a value belongs: what a project file holds or a pass computes, the controls, the
// engine's working values, the values a report derives.
enum class FieldGroup { data, controls, engine, report };

template <typename Value>
struct Field {
    std::string_view name;
    Value Project::*member;
    FieldGroup group;
};

// The line labels (lineLabels), the summary ratios and the sensitivity table as the views
// show it are arrays of their own and stand in no table.
std::span<const Field<float>> numberFields();
std::span<const Field<std::string>> textFields();
std::span<const Field<Series>> seriesFields();
// The tables of the sixteen sensitivity runs (slots 0..17).
std::span<const Field<RunTable>> runTableFields();

}  // namespace quorvex::model
