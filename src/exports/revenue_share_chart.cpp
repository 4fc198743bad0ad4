/*
 * Makes a bar chart of how the revenue divides into costs, taxes and profit, from five share
 * members of a calculated project. One pass over the name and share pairs fills both the data rows
 * and the axis order.
 */
#include "exports/chart_specs.h"

namespace quorvex::exports::charts {

json revenueShareChart(const model::Project& project)
{
    const std::pair<const char*, float> shares[] = {
        {"VAR.COST", project.variableCostShare},       {"FIXED COST", project.fixedCostShare},
        {"CAPITAL REC", project.capitalRecoveryShare}, {"TAX COST", project.taxCostShare},
        {"A.T. PROFIT", project.profitShare},
    };
    json values = json::array();
    // Vega-Lite would sort the nominal axis by name; this list, given as the sort, keeps the bars
    // in the order above.
    json order = json::array();
    for (const auto& [name, share] : shares) {
        values.push_back({{"part", name}, {"share", figure(share)}});
        order.push_back(name);
    }
    json chart = chartFrame("Average distribution of revenues", "The share of each dollar of revenue");
    chart["data"] = {{"values", values}};
    json bars = {{"name", "shares"}, {"mark", {{"type", "bar"}, {"color", "#3a6ea5"}}}};
    // The percent formats multiply by 100, so shares stay fractions: 0.35 shows as 35%.
    bars["encoding"] = {
        {"y", {{"field", "part"}, {"type", "nominal"}, {"sort", order}, {"title", "Part of the revenue"}}},
        {"x",
         {{"field", "share"},
          {"type", "quantitative"},
          {"axis", {{"title", "Share of revenue (%)"}, {"format", ".0%"}}},
          {"scale", {{"nice", true}}}}},
        {"tooltip",
         json::array({{{"field", "part"}, {"title", "Part"}},
                      {{"field", "share"}, {"type", "quantitative"}, {"title", "Share"}, {"format", ".5~%"}}})},
    };
    chart["layer"] = json::array({bars});
    return chart;
}

}  // namespace quorvex::exports::charts
