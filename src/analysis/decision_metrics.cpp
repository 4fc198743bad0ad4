#include "analysis/decision_metrics.h"

#include <cmath>
#include <span>

#include "engine/discounting.h"
#include "model/period_extension.h"
#include "numeric/power.h"

namespace quorvex::analysis {
namespace {

// The flow of period p, time 0 being the outlay.
float flowAt(const CashFlows& cashFlows, int p) { return p == 0 ? -cashFlows.outlay : (*cashFlows.flows)[p]; }

// (1 + rate)^p for p = 0..periods, the powers engine::growthFactor gives, from one table.
model::Series powersOf(float rate, int periods)
{
    model::Series powers{};
    numeric::fillPowers(1 + rate, std::span(powers).first(static_cast<std::size_t>(periods) + 1));
    return powers;
}

// The time from which the running sum of the flows (each divided by its divisor) stays at
// or above 0: the last period whose sum is negative, and the share of the next flow that
// brings the sum back to 0.
template <typename Divisor>
std::optional<float> payback(const CashFlows& cashFlows, Divisor divisor)
{
    const auto flow = [&](int p) { return flowAt(cashFlows, p) / divisor(p); };
    float cumulative = -cashFlows.outlay;
    int lastNegative = cumulative < 0 ? 0 : -1;
    float lastNegativeSum = cumulative;
    for (int p = 1; p <= cashFlows.periods; ++p) {
        cumulative = cumulative + flow(p);
        if (cumulative < 0) {
            lastNegative = p;
            lastNegativeSum = cumulative;
        }
    }
    if (lastNegative < 0) return 0.0f;
    if (lastNegative == cashFlows.periods) return std::nullopt;
    return static_cast<float>(lastNegative) + -lastNegativeSum / flow(lastNegative + 1);
}

std::optional<float> modifiedInternalRate(const CashFlows& cashFlows)
{
    const int periods = cashFlows.periods;
    const model::Series reinvested = powersOf(cashFlows.reinvestmentRate, periods);
    const model::Series borrowed = powersOf(cashFlows.borrowingRate, periods);
    float futureOfPositive = 0;
    float presentOfNegative = 0;
    for (int p = 0; p <= periods; ++p) {
        const float flow = flowAt(cashFlows, p);
        if (flow > 0) futureOfPositive = futureOfPositive + flow * reinvested[periods - p];
        if (flow < 0) presentOfNegative = presentOfNegative + -flow / borrowed[p];
    }
    if (periods < 1 || !(futureOfPositive > 0) || !(presentOfNegative > 0)) return std::nullopt;
    return numeric::power(futureOfPositive / presentOfNegative, 1.0f / static_cast<float>(periods)) - 1;
}

int signChanges(const CashFlows& cashFlows)
{
    int changes = 0;
    int lastSign = 0;
    for (int p = 0; p <= cashFlows.periods; ++p) {
        const float flow = flowAt(cashFlows, p);
        const int sign = flow > 0 ? 1 : (flow < 0 ? -1 : 0);
        if (sign == 0) continue;
        if (lastSign != 0 && sign != lastSign) ++changes;
        lastSign = sign;
    }
    return changes;
}

// A value that a division by zero or an overflow made infinite or not a number is no value.
std::optional<float> finite(std::optional<float> value)
{
    if (value && !std::isfinite(*value)) return std::nullopt;
    return value;
}

}  // namespace

float netPresentValueOf(const CashFlows& cashFlows)
{
    return engine::presentValue(*cashFlows.flows, cashFlows.discountRate, cashFlows.periods, cashFlows.outlay,
                                engine::ZeroDivisor::infinite);
}

DecisionMetrics decisionMetrics(const CashFlows& cashFlows)
{
    DecisionMetrics metrics;
    metrics.netPresentValue = netPresentValueOf(cashFlows);
    metrics.simplePayback = finite(payback(cashFlows, [](int) { return 1.0f; }));
    const model::Series discount = powersOf(cashFlows.discountRate, cashFlows.periods);
    metrics.discountedPayback = finite(payback(cashFlows, [&](int p) { return discount[p]; }));
    if (cashFlows.outlay > 0)
        metrics.profitabilityIndex = finite((metrics.netPresentValue + cashFlows.outlay) / cashFlows.outlay);
    metrics.modifiedInternalRate = finite(modifiedInternalRate(cashFlows));
    metrics.signChanges = signChanges(cashFlows);
    return metrics;
}

CashFlows cashFlowsOf(const model::Project& project)
{
    return {project.totalInitialInvestment, &project.afterTaxNetCashFlow, model::periodsUpTo(project.analysisPeriods),
            project.discountRate,           project.savedBorrowingRate,   project.savedReinvestmentRate};
}

}  // namespace quorvex::analysis
