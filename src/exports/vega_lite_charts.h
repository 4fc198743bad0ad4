// The charts of the pages and of Python's Result.chart as Vega-Lite specifications (JSON
// text): one specification for both, so that a notebook shows what the page shows.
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

// The risk charts: "risk_histogram" with the hurdle, "s_curve" with P10, P50 and P90.
const std::vector<std::string>& riskChartNames();
std::optional<std::string> riskChart(std::string_view name, const risk::RiskAnalysis& risk,
                                     const model::Project& project);

}  // namespace quorvex::exports
