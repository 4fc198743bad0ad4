// The Vega-Lite specification of each chart, one source file a chart.
#pragma once

#include "analysis/rates_of_return.h"
#include "exports/chart_parts.h"
#include "model/project.h"
#include "risk/risk_analysis.h"

namespace quorvex::exports::charts {

// Bars of the after-tax net cash flows of periods 0..N (the initial investment at 0) and
// the line of their running sum.
json cashFlowChart(const model::Project& project);
// The ten sensitivity cases as bars from the base case, the widest group on top.
json tornadoChart(const model::Project& project);
// The net present value over the rates per period, the roots and the discount rate marked.
json npvProfileChart(const model::Project& project, const analysis::RatesOfReturn& rates);
// The average distribution of revenues.
json revenueShareChart(const model::Project& project);
// The counts of the trials' results in equal bins, the hurdle marked.
json riskHistogramChart(const risk::RiskAnalysis& risk, const model::Project& project);
// The share of the trials at or below each result, P10, P50 and P90 marked.
json sCurveChart(const risk::RiskAnalysis& risk, const model::Project& project);

}  // namespace quorvex::exports::charts
