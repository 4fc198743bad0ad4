// A calculation of a loaded project with what the computing screen showed on the way:
// the equity the calculation derived and the capitalized value it found.
#pragma once

#include <optional>

#include "engine/calculation.h"
#include "engine/progress.h"
#include "model/project.h"

namespace quorvex::analysis {

struct DerivedEquity {
    engine::EquityLine line;  // rsEquity, limitedByInvestment or nonLeveraged
    float amount;
};

struct CalculationSummary {
    engine::CalculationOutcome outcome = engine::CalculationOutcome::failed;
    std::optional<DerivedEquity> derivedEquity;  // the last equity line after "EQUITY = $"
    std::optional<float> capitalizedValue;       // " CAPITALIZED P.V.= $ "
};

// analysis::calculate, recording the equity lines and the capitalized value. An
// arithmetic fault throws model::RunTimeError.
CalculationSummary calculateWithSummary(model::Project& project);

}  // namespace quorvex::analysis
