// Why a calculation could not compute, or why a run has no rate of return: the engine
// knows it where it gives up, so the headless tools can say it instead of a bare
// " CAN'T COMPUTE DATA! " or a rate of 0.
#pragma once

#include <array>
#include <string_view>

#include "model/project.h"

namespace quorvex::engine {

enum class Cause {
    none,
    // Found by a failed or abandoned rate search on the cash flows it searched.
    noRevenue,     // no operating revenue and no other income in any period
    noSignChange,  // the outlay and the flows never change sign: no rate exists
    // Where the engine gives up.
    rateSearchLimit,          // the secant search ran out of iterations
    rateSearchLeftRange,      // a secant estimate left -9.99 .. 9.99 (the rate counts as 0)
    endingBalanceBelowLimit,  // an ending equity balance below 0.001 (the rate counts as 0)
    rsEquityUnsettled,        // the R.S. equity iteration reached its bound
    nlEquityUnsettled,        // the N.L. equity restarts reached their bound
    lifeCycleUnsettled,       // the life-cycle mode's own solve reached its bound (the last)
};

// Per run slot (as model::RunTable): why the run's rate was set to 0 instead of found.
using RateCauses = std::array<Cause, std::tuple_size_v<model::RunTable>>;

// A short English sentence: "the rate search left -9.99 .. 9.99".
std::string_view causeText(Cause cause);
// A stable snake_case name for machines: "rate_search_left_range".
std::string_view causeName(Cause cause);

// The cause of a rate search that failed or was abandoned for the mechanical reason
// given, on the cash flows it searched: no revenue at all, or else no sign change in
// the flows, explains it better where it holds. Leaves the floating-point flags as
// they were.
Cause searchCause(const model::Project& project, int periods, Cause mechanical);

}  // namespace quorvex::engine
