/*
 * Builds the Vega-Lite specification of the cash flow chart. Two series are read as period tables
 * and paired by period into one list of data rows, which a bar layer and a line layer then share.
 * The result is JSON that carries its own data.
 */
#include "exports/chart_specs.h"
#include "exports/schema.h"

namespace quorvex::exports::charts {
namespace {

// A series' period table in dollars from period 0, as the JSON line writes it.
std::vector<float> periodTableOf(const model::Project& project, model::Series model::Project::*series)
{
    // The series is found by its member pointer, not by its name; one that seriesFields does not
    // list gives an empty table.
    for (const model::Field<model::Series>& field : model::seriesFields())
        if (field.member == series) return periodTable(project, field);
    return {};
}

}  // namespace

json cashFlowChart(const model::Project& project)
{
    const Unit money = dollars();
    const std::string period = periodUnit(project);
    const std::vector<float> flows = periodTableOf(project, &model::Project::afterTaxNetCashFlow);
    const std::vector<float> runningSums = periodTableOf(project, &model::Project::cumulativeNetCashFlow);
    json values = json::array();
    // The loop is bounded by flows alone, so runningSums must be at least as long. figure turns a
    // value that is not finite into null.
    for (std::size_t p = 0; p < flows.size(); ++p)
        values.push_back({{"period", p}, {"flow", figure(flows[p])}, {"running_sum", figure(runningSums[p])}});
    json chart = chartFrame(
        "After-tax net cash flows and their running sum",
        "Bars: the flow of each " + period + " (period 0: the total initial investment); line: the running sum");
    const json x = {{"field", "period"},
                    {"type", "ordinal"},
                    {"title", "Period (" + period + ")"},
                    {"axis", {{"labelAngle", 0}, {"labelOverlap", true}}}};
    const json y = valueAxis("Cash flow", money);
    const json tooltips = json::array({{{"field", "period"}, {"title", "Period"}},
                                       tooltip("flow", "Flow", money),
                                       tooltip("running_sum", "Running sum", money)});
    chart["data"] = {{"values", values}};
    // Later layers are drawn over earlier ones, so the line stays visible on the bars. Both layers
    // have the same x and y axis definitions and share their scales, as Vega-Lite does by default,
    // so bar and line heights compare directly.
    chart["layer"] = json::array({
        {{"name", "flows"},
         {"mark", {{"type", "bar"}}},
         {"encoding",
          {{"x", x},
           {"y", {{"field", "flow"}, {"type", "quantitative"}, {"axis", y}}},
           {"color", {{"condition", {{"test", "datum.flow < 0"}, {"value", "#c0504d"}}}, {"value", "#3a6ea5"}}},
           {"tooltip", tooltips}}}},
        {{"name", "running_sum"},
         {"mark", {{"type", "line"}, {"color", "#e09020"}, {"point", true}}},
         {"encoding",
          {{"x", x}, {"y", {{"field", "running_sum"}, {"type", "quantitative"}, {"axis", y}}}, {"tooltip", tooltips}}}},
    });
    return chart;
}

}  // namespace quorvex::exports::charts
