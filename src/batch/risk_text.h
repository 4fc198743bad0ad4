// The figures of a risk analysis as lines under the project's row of the summary table.
#pragma once

#include <string>

#include "risk/risk_analysis.h"

namespace quorvex::batch {

std::string riskText(const risk::RiskAnalysis& risk);

}  // namespace quorvex::batch
