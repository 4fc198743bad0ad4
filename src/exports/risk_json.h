// The figures of a risk analysis as a JSON object, and the names its outputs share.
#pragma once

#include "exports/json_writer.h"
#include "risk/risk_analysis.h"

namespace quorvex::exports {

// The measure, the trials, the figures (mean, sd, p5 .. p95, miss_probability) and their
// standard errors under the same keys in standard_errors, all in single precision.
void writeRisk(JsonWriter& json, const risk::RiskAnalysis& risk);

// "rate_of_return", "life_cycle_cost", "capitalized_value".
const char* measureName(risk::RiskMeasure measure);

// A trial's outcome: "ok", "no rate", "can't compute", "error" or "not run".
const char* trialOutcomeName(risk::TrialOutcome outcome);

}  // namespace quorvex::exports
