/*
 * Builds one polynomial from the project's flows and one grid from that polynomial, then takes the
 * roots, the verdict and the profile from the same pair. The root behind the program's rate is
 * matched last, since it needs both the roots and that rate.
 */
#include "analysis/rates_of_return.h"

#include "analysis/decision_metrics.h"

namespace quorvex::analysis {
namespace {

NpvPolynomial polynomialOf(const CashFlows& cashFlows)
{
    // The outlay enters negated as the flow of time 0, so index p holds period p.
    std::vector<double> flows{-cashFlows.outlay};
    for (int p = 1; p <= cashFlows.periods; ++p) flows.push_back((*cashFlows.flows)[p]);
    return NpvPolynomial(std::move(flows));
}

}  // namespace

RatesOfReturn ratesOfReturn(const model::Project& calculated)
{
    RatesOfReturn rates;
    const NpvPolynomial polynomial = polynomialOf(cashFlowsOf(calculated));
    const ScaledGrid grid = scaledGrid(polynomial);
    rates.roots = rateRoots(polynomial, grid);
    rates.verdict = verdictOf(rates.roots);
    rates.profile = npvProfile(polynomial, grid);
    // The program keeps 0 for a run without a rate.
    if (calculated.runRate[1] != 0) rates.programRate = calculated.runRate[1];
    rates.equityRate = calculated.initialEquity >= 10;
    if (rates.programRate && !rates.equityRate)
        rates.searchRoot = rootFoundBy(rates.roots, polynomial, *rates.programRate, calculated.npvTolerance);
    return rates;
}

}  // namespace quorvex::analysis
