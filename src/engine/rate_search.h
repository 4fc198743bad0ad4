// The equity rate of return, the rule on its own so that it can be checked apart from
// a calculation.
#pragma once

#include <optional>

namespace quorvex::engine {

// The constant per-period growth that turns the (factored) equity into the ending
// balance over the analysis periods, less 0.99999 rather than 1, as the rule has it.
// No rate (the run's rate is 0) when the ending balance is below 0.001.
std::optional<float> equityGrowthRate(float endingBalance, float fixedAssetFactor, float initialEquity,
                                      float analysisPeriods);

}  // namespace quorvex::engine
