// Decision metrics that the screens do not show, from the after-tax flows of the final
// display pass: paybacks, net present value, profitability index, the modified internal
// rate of return and the sign changes of the flows. The README gives the formulas.
#pragma once

#include <optional>

#include "model/project.h"

namespace quorvex::analysis {

// The flows of a project: the outlay at time 0 (totalInitialInvestment) and the after-tax
// net cash flows of periods 1..periods, with the rates they are measured at.
struct CashFlows {
    float outlay = 0;
    const model::Series* flows = nullptr;
    int periods = 0;
    float discountRate = 0;
    float borrowingRate = 0;     // the rate the negative flows are financed at (MIRR)
    float reinvestmentRate = 0;  // the rate the positive flows are reinvested at (MIRR)
};

// A metric is absent where its formula has no value: a payback never reached, a
// profitability index without an outlay, an MIRR without positive or negative flows.
struct DecisionMetrics {
    std::optional<float> simplePayback;      // periods, with the fraction of the last one
    std::optional<float> discountedPayback;  // the same on flows discounted at the discount rate
    float netPresentValue = 0;               // at the discount rate
    std::optional<float> profitabilityIndex;
    std::optional<float> modifiedInternalRate;  // per period
    int signChanges = 0;                        // of the flows from time 0 on, zeros skipped
    // More than one sign change: several rates of return may exist.
    bool severalRatesPossible() const { return signChanges > 1; }
};

DecisionMetrics decisionMetrics(const CashFlows& cashFlows);
// decisionMetrics' netPresentValue alone (a goal seek takes it many times).
float netPresentValueOf(const CashFlows& cashFlows);

// The flows of the project's tables (after a calculation: its final display pass) at
// its discount rate and its entered borrowing and reinvestment rates.
CashFlows cashFlowsOf(const model::Project& project);

}  // namespace quorvex::analysis
