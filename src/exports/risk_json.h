// The figures of a risk analysis as a JSON object.
#pragma once

#include "exports/json_writer.h"
#include "risk/risk_analysis.h"

namespace quorvex::exports {

// The measure, the trials, the figures (mean, sd, p5 .. p95, missProbability) and their
// standard errors under the same keys in standardErrors.
void writeRisk(JsonWriter& json, const risk::RiskAnalysis& risk);

// "rateOfReturn", "lifeCycleCost", "capitalizedValue".
const char* measureName(risk::RiskMeasure measure);

}  // namespace quorvex::exports
