#include "engine/calculation_cause.h"

#include <cfenv>
#include <iterator>

namespace quorvex::engine {

namespace {

struct CauseWords {
    std::string_view name;
    std::string_view text;
};

// In the order of Cause.
constexpr CauseWords causeWords[] = {
    {"", ""},
    {"no_revenue", "no revenue in the analysis periods (no units, prices or other income)"},
    {"no_sign_change", "no sign change in the cash flows: no rate of return exists"},
    {"rate_search_limit", "the rate search reached the iteration limit"},
    {"rate_search_left_range", "the rate search left -9.99 .. 9.99"},
    {"ending_balance_below_limit", "the ending equity balance is below 0.001"},
    {"rs_equity_unsettled", "the R.S. equity did not settle within the iteration limit"},
    {"nl_equity_unsettled", "the N.L. equity did not settle within the iteration limit"},
    {"life_cycle_unsettled", "the life-cycle cost did not converge within the iteration limit"},
};
static_assert(std::size(causeWords) == static_cast<std::size_t>(Cause::lifeCycleUnsettled) + 1);

const CauseWords& wordsOf(Cause cause) { return causeWords[static_cast<std::size_t>(cause)]; }

}  // namespace

std::string_view causeText(Cause cause) { return wordsOf(cause).text; }

std::string_view causeName(Cause cause) { return wordsOf(cause).name; }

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
