// The figures of a risk analysis as a JSON object.
#pragma once

#include "analysis/risk_analysis.h"
#include "batch/json_writer.h"

namespace quorvex::batch {

// The measure, the trials, the figures (mean, sd, p5 .. p95, missProbability) and their
// standard errors under the same keys in standardErrors.
void writeRisk(JsonWriter& json, const analysis::RiskAnalysis& risk);

// "rateOfReturn", "lifeCycleCost", "capitalizedValue".
const char* measureName(analysis::RiskMeasure measure);

}  // namespace quorvex::batch
