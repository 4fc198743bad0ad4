// The figures of a risk analysis as lines under the project's row of the summary table.
#pragma once

#include <string>

#include "analysis/risk_analysis.h"

namespace quorvex::batch {

std::string riskText(const analysis::RiskAnalysis& risk);

}  // namespace quorvex::batch
