#include "engine/calculation_cause.h"

#include <cfenv>

namespace quorvex::engine {

std::string_view causeText(Cause cause)
{
    switch (cause) {
    case Cause::none: return "";
    case Cause::noRevenue: return "no revenue in the analysis periods (no units, prices or other income)";
    case Cause::noSignChange: return "no sign change in the cash flows: no rate of return exists";
    case Cause::rateSearchLimit: return "the rate search reached the iteration limit";
    case Cause::rateSearchLeftRange: return "the rate search left -9.99 .. 9.99";
    case Cause::endingBalanceBelowLimit: return "the ending equity balance is below 0.001";
    case Cause::rsEquityUnsettled: return "the R.S. equity did not settle within the iteration limit";
    case Cause::nlEquityUnsettled: return "the N.L. equity did not settle within the iteration limit";
    case Cause::lifeCycleUnsettled: return "the life-cycle cost did not converge within the iteration limit";
    }
    return "";
}

std::string_view causeName(Cause cause)
{
    switch (cause) {
    case Cause::none: return "";
    case Cause::noRevenue: return "no_revenue";
    case Cause::noSignChange: return "no_sign_change";
    case Cause::rateSearchLimit: return "rate_search_limit";
    case Cause::rateSearchLeftRange: return "rate_search_left_range";
    case Cause::endingBalanceBelowLimit: return "ending_balance_below_limit";
    case Cause::rsEquityUnsettled: return "rs_equity_unsettled";
    case Cause::nlEquityUnsettled: return "nl_equity_unsettled";
    case Cause::lifeCycleUnsettled: return "life_cycle_unsettled";
    }
    return "";
}

namespace {

// Whether the outlay and the flows of periods 1..periods take both signs (zeros aside).
bool flowsChangeSign(const model::Project& project, int periods)
{
    bool negative = project.totalInitialInvestment > 0;
    bool positive = project.totalInitialInvestment < 0;
    for (int p = 1; p <= periods; ++p) {
        negative = negative || project.afterTaxNetCashFlow[p] < 0;
        positive = positive || project.afterTaxNetCashFlow[p] > 0;
    }
    return negative && positive;
}

bool anyRevenue(const model::Project& project, int periods)
{
    for (int p = 1; p <= periods; ++p)
        if (project.operatingRevenues[p] != 0 || project.otherIncome[p] != 0) return true;
    return false;
}

}  // namespace

Cause searchCause(const model::Project& project, int periods, Cause mechanical)
{
    // The comparisons may meet a quiet NaN, which raises the invalid flag: the flags of
    // the calculation's own operations are put back as they were.
    std::fenv_t held;
    std::feholdexcept(&held);
    Cause cause = mechanical;
    if (!anyRevenue(project, periods))
        cause = Cause::noRevenue;
    else if (!flowsChangeSign(project, periods))
        cause = Cause::noSignChange;
    std::fesetenv(&held);
    return cause;
}

}  // namespace quorvex::engine
