// The pieces every chart of the pages and of Python is built from: a Vega-Lite
// specification's frame, the axes, tooltips and markers of money and of rates, and the
// figures written as the JSON lines write them.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "model/project.h"

namespace quorvex::exports::charts {

using nlohmann::json;

// A single-precision figure as the double whose shortest text is the figure's own
// shortest text (0.0568804, not 0.056880399584770203), so that a chart's data read
// the same as the JSON line; null for a value that is not finite.
json figure(float value);
// A figure the chart derives in double precision (the bounds of a bin, a share).
json figure(double value);

// What a chart's values are: dollars, or a rate as a fraction per period.
struct Unit {
    bool money;
    std::string period;  // of a rate: "quarter"
};
Unit dollars();
Unit ratePer(const model::Project& project);

// The specification's frame: the schema, the title with its subtitle, the plot's size
// and a padding that leaves room for every label.
json chartFrame(const std::string& title, const std::string& subtitle = "");

// A quantitative axis: "$1.2M" or "5.7%" ticks, the title with "($)" or "(% a quarter)".
json valueAxis(const std::string& title, const Unit& unit);

// The Vega expression of a label of the value: "$1,273,340", "$0.198", "5.69%".
std::string valueLabel(const std::string& value, const Unit& unit);

// A tooltip of a field with its exact figure, the digits of the JSON line's.
json tooltip(const std::string& field, const std::string& title, const Unit& unit);

// A vertical rule at a value with its name and figure above the plot (the discount rate,
// the base case, the hurdle). The field is the one of the chart's x axis, which it shares;
// the rule's mark is named "ID_marks", its label's "ID_label_marks".
json markerRule(const std::string& id, const std::string& field, const json& value, const std::string& name,
                const Unit& unit, const std::string& color);

}  // namespace quorvex::exports::charts
