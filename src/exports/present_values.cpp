/*
 * Writes dollar amounts and, for an equity project whose two present values differ, the sentence
 * that sets their calculations side by side. The sentence is put together from the project's own
 * figures, so it needs an outcome already calculated.
 */
#include "exports/present_values.h"

#include <cmath>
#include <cstdio>

#include "exports/schema.h"
#include "report/report_values.h"

namespace quorvex::exports {
namespace {

std::string rateText(float rate)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.4f", static_cast<double>(rate));
    return text;
}

}  // namespace

std::string dollarText(double value)
{
    // The digits are taken without the sign, so that the grouping counts digits only.
    const std::string digits = std::to_string(std::llround(std::abs(value)));
    std::string grouped;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // 1273340 has 7 digits: commas go before places 1 and 4, giving 1,273,340.
        if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
        grouped += digits[i];
    }
    // The sign follows the rounding: -0.4 gives "$0", -0.5 gives "-$1".
    return (value <= -0.5 ? "-$" : "$") + grouped;
}

std::string presentValuesExplained(const ProjectOutcome& outcome)
{
    const model::Project& project = outcome.project;
    const float netPresentValue = outcome.metrics.netPresentValue;
    const float invest = project.presentValueInvest;
    // The NPV is floored first: 1200.7 against 1200 counts as equal, 1250.7 differs by 50.
    if (!report::isEquityProject(project) || std::abs(std::floor(netPresentValue) - invest) < 1) return "";
    const std::string period = periodUnit(project);
    const int periods = static_cast<int>(project.analysisPeriods);
    return "The NPV (" + dollarText(netPresentValue) + ") discounts each after-tax net cash flow at " +
           rateText(project.discountRate) + " a " + period + " and takes off the whole initial investment of " +
           dollarText(project.totalInitialInvestment) +
           " at period 0 (the project before financing); the P.V. INVEST (" + dollarText(invest) +
           ") discounts only the ending equity balance of " + dollarText(project.equityBalance) + " from " + period +
           " " + std::to_string(periods) + " (after financing: the equity of " + dollarText(project.initialEquity) +
           " with the flows, shortfalls borrowed at " + rateText(project.savedBorrowingRate) +
           " and surpluses reinvested at " + rateText(project.savedReinvestmentRate) + " a " + period + ").";
}

}  // namespace quorvex::exports
