// The rates of return of a calculated project: every root of the net present value of
// its flows, the profile of that value over the rates, which root the program's rate
// search found, and what they say together.
#pragma once

#include <optional>
#include <vector>

#include "analysis/npv_profile.h"
#include "analysis/rate_roots.h"
#include "model/project.h"

namespace quorvex::analysis {

struct RatesOfReturn {
    RateRoots roots;
    RateVerdict verdict = RateVerdict::noRate;
    std::vector<ProfilePoint> profile;
    // The program's rate of the base case (runRate[1]); none when the search found none.
    std::optional<float> programRate;
    // An equity rate of return is the growth of the equity, found without a search: it is
    // no root of these flows.
    bool equityRate = false;
    // The root the rate search converged to; none for an equity rate, when the search
    // found no rate, or when its rate is no root.
    std::optional<double> searchRoot;
};

// From the flows of the project's tables (after a calculation, its final display pass,
// the flows the decision metrics take) at its own npvTolerance.
RatesOfReturn ratesOfReturn(const model::Project& calculated);

}  // namespace quorvex::analysis
