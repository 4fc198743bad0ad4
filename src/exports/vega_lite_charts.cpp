/*
 * Looks a chart up by name and returns its specification as JSON text, leaving the building to the
 * functions in charts. A name that is not known gives an empty optional.
 */
#include "exports/vega_lite_charts.h"

#include "exports/chart_specs.h"

namespace quorvex::exports {

const std::vector<std::string>& projectChartNames()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. A name added here needs its own branch in projectChart.
    static const std::vector<std::string> names = {"cash_flows", "tornado", "npv_profile", "revenue_shares"};
    return names;
}

std::optional<std::string> projectChart(std::string_view name, const model::Project& project,
                                        const analysis::RatesOfReturn& rates)
{
    if (name == "cash_flows") return charts::cashFlowChart(project).dump();
    if (name == "tornado") return charts::tornadoChart(project).dump();
    if (name == "npv_profile") return charts::npvProfileChart(project, rates).dump();
    if (name == "revenue_shares") return charts::revenueShareChart(project).dump();
    return std::nullopt;
}

const std::vector<std::string>& riskChartNames()
{
    static const std::vector<std::string> names = {"histogram", "s_curve"};
    return names;
}

std::optional<std::string> riskChart(std::string_view name, const risk::RiskAnalysis& risk,
                                     const model::Project& project)
{
    // Checked before the name, so without any counted figure even a known name gives nothing and
    // no chart is built from empty data.
    if (risk.figures.count == 0) return std::nullopt;
    if (name == "histogram") return charts::riskHistogramChart(risk, project).dump();
    if (name == "s_curve") return charts::sCurveChart(risk, project).dump();
    return std::nullopt;
}

}  // namespace quorvex::exports
