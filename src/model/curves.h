// The learning curve on the units and the market-entry curve on the prices: the first
// period runs at a typed percent of its amount, and the shortfall shrinks by a typed
// rate every period, so period p is multiplied by 1 - (1 - PCT/100) x (1 - RATE/100)^(p-1).
#pragma once

#include "model/project.h"

namespace quorvex::model {

// Multiplies periods 1..projectLife of the series, advancing curvePercent (a fraction)
// period by period by the fraction curveRate.
void applyCurve(Series& series, float projectLife, float& curvePercent, float curveRate);

// With curvePercent and curveRate holding the typed percents: applies the curve to
// units (learning) or revenuePerUnit (market entry), clears both curve values and sets
// the first-period value to 0, so that the period extension keeps the curved series.
void applyLearningCurve(Project& project);
void applyMarketEntryCurve(Project& project);

}  // namespace quorvex::model
