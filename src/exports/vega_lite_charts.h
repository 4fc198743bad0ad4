// The charts of a project for Python's Result.chart (and of a risk analysis for the risk
// frame), by name, as Vega-Lite specifications
// (JSON text): the pages draw the same ones, so that a notebook shows what a page shows.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/rates_of_return.h"
#include "model/project.h"
#include "risk/risk_analysis.h"

namespace quorvex::exports {

// The charts of a calculated project: "cash_flows", "tornado", "npv_profile",
// "revenue_shares".
const std::vector<std::string>& projectChartNames();

// The specification of the chart of that name for the project as the calculation left
// it (report values prepared) and its rates of return; nothing for another name.
std::optional<std::string> projectChart(std::string_view name, const model::Project& project,
                                        const analysis::RatesOfReturn& rates);

// The charts of a risk analysis: "histogram" and "s_curve", as the page draws them; none
// when no trial gave a value.
const std::vector<std::string>& riskChartNames();
std::optional<std::string> riskChart(std::string_view name, const risk::RiskAnalysis& risk,
                                     const model::Project& project);

}  // namespace quorvex::exports
