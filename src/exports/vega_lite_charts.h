// The charts of a project for Python's Result.chart, by name, as Vega-Lite specifications
// (JSON text): the pages draw the same ones, so that a notebook shows what a page shows.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/rates_of_return.h"
#include "model/project.h"

namespace quorvex::exports {

// The charts of a calculated project: "cash_flows", "tornado", "npv_profile",
// "revenue_shares".
const std::vector<std::string>& projectChartNames();

// The specification of the chart of that name for the project as the calculation left
// it (report values prepared) and its rates of return; nothing for another name.
std::optional<std::string> projectChart(std::string_view name, const model::Project& project,
                                        const analysis::RatesOfReturn& rates);

}  // namespace quorvex::exports
