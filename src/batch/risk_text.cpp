/*
 * Builds the text from the top down and returns early once there is nothing more to show: one line
 * when the runs are not reached, the heading alone when no figures were counted. Otherwise a line
 * follows for each estimate, its value and standard error in aligned columns, and last the chance
 * of missing the hurdle.
 */
#include "batch/risk_text.h"

#include <cmath>
#include <cstdio>

namespace quorvex::batch {
namespace {

const char* measureText(risk::RiskMeasure measure)
{
    switch (measure) {
    case risk::RiskMeasure::rateOfReturn: return "rate of return";
    case risk::RiskMeasure::lifeCycleCost: return "life-cycle cost per unit";
    case risk::RiskMeasure::capitalizedValue: return "capitalized P.V.";
    }
    return "";
}

// Dollars in whole numbers, rates and costs per unit in six figures.
std::string line(const char* name, const risk::Estimate& estimate)
{
    char text[128];
    // The size of the value decides, not its unit: 12345.6 is written 12346, while 9999.5 stays
    // 9999.5. The error takes its format from the value, so 0.3 beside a large value shows as 0.
    if (std::abs(estimate.value) >= 1e4)
        std::snprintf(text, sizeof text, "    %-22s %16.0f  +- %.0f\n", name, estimate.value, estimate.standardError);
    else
        std::snprintf(text, sizeof text, "    %-22s %16.6g  +- %.3g\n", name, estimate.value, estimate.standardError);
    return text;
}

}  // namespace

std::string riskText(const risk::RiskAnalysis& risk)
{
    if (risk.start != engine::FactorRunStart::ready) return "    risk: the calculation does not reach its runs\n";
    char heading[160];
    std::snprintf(heading, sizeof heading, "    risk of the %s: %zu trials run of %zu, %zu not computable%s\n",
                  measureText(risk.measure), risk.trialsRun, risk.trials.size(), risk.uncomputable,
                  risk.stopped ? " (stopped)" : "");
    std::string text = heading;
    const risk::RiskFigures& figures = risk.figures;
    if (figures.count == 0) return text;
    text += line("mean", figures.mean) + line("standard deviation", figures.standardDeviation) +
            line("P5", figures.p5) + line("P10", figures.p10) + line("P50", figures.p50) + line("P90", figures.p90) +
            line("P95", figures.p95);
    // The label needs the hurdle's side and value, so both must be present: below 0.1 gives P(<
    // 0.1).
    if (figures.missProbability && risk.hurdle) {
        char name[64];
        std::snprintf(name, sizeof name, "P(%s %g)", risk.hurdle->missedWhen == risk::HurdleSide::below ? "<" : ">",
                      risk.hurdle->value);
        text += line(name, *figures.missProbability);
    }
    return text;
}

}  // namespace quorvex::batch
