#include "exports/chart_specs.h"
#include "model/period_extension.h"

namespace quorvex::exports::charts {

json cashFlowChart(const model::Project& project)
{
    const Unit money = dollars();
    const std::string period = periodName(project);
    json values = json::array();
    float runningSum = 0;
    const int periods = model::periodsUpTo(project.analysisPeriods);
    for (int p = 0; p <= periods; ++p) {
        const float flow = p == 0 ? -project.totalInitialInvestment : project.afterTaxNetCashFlow[p];
        runningSum = runningSum + flow;
        values.push_back({{"period", p}, {"flow", figure(flow)}, {"running_sum", figure(runningSum)}});
    }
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
