// Every rate of return of a project's flows: small flows against the roots numpy.roots
// gives for their polynomial, close roots among 200 periods that no grid alone would
// separate, a root that touches zero, and the samples' rates against the program's search.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <string>
#include <vector>

#include "analysis/calculation_run.h"
#include "analysis/decision_metrics.h"
#include "analysis/loaded_project.h"
#include "analysis/rate_roots.h"
#include "analysis/rates_of_return.h"
#include "support/engine_fixtures.h"

namespace quorvex::analysis {
namespace {

struct RootCase {
    const char* name;
    std::vector<double> flows;  // time 0 first
    int signChanges;
    // The real roots in rates of numpy.roots(flows[::-1]) (x = 1 / (1 + rate) > 0).
    std::vector<double> numpyRoots;
    RateVerdict verdict;
};

const RootCase rootCases[] = {
    {"no sign change", {-1000, -200, -300}, 0, {}, RateVerdict::noRate},
    {"one sign change", {-1000, 300, 400, 500}, 1, {0.08896339469335035}, RateVerdict::oneRate},
    {"two changes, two rates",
     {-100, 230, -132},
     2,
     {0.09999999999999942, 0.20000000000000062},
     RateVerdict::severalRates},
    {"two changes, no real rate", {-100, 250, -170}, 2, {}, RateVerdict::noRate},
    {"three changes, three rates",
     {-1, 6, -11, 6},
     3,
     {0.0, 0.9999999999999942, 2.0000000000000058},
     RateVerdict::severalRates},
    {"three changes, one rate", {-1000, 3000, -3100, 1150}, 3, {0.2801431467322131}, RateVerdict::oneRate},
};

TEST(RateRoots, SmallFlowsHaveTheRootsOfNumpy)
{
    for (const RootCase& rootCase : rootCases) {
        const NpvPolynomial polynomial(rootCase.flows);
        const RateRoots roots = rateRoots(polynomial);
        EXPECT_EQ(roots.signChanges, rootCase.signChanges) << rootCase.name;
        ASSERT_EQ(roots.roots.size(), rootCase.numpyRoots.size()) << rootCase.name;
        for (std::size_t i = 0; i < roots.roots.size(); ++i)
            EXPECT_NEAR(roots.roots[i], rootCase.numpyRoots[i], 1e-12) << rootCase.name << " root " << i;
        EXPECT_TRUE(roots.clusters.empty()) << rootCase.name;
        EXPECT_EQ(verdictOf(roots), rootCase.verdict) << rootCase.name;
    }
}

// The flows of prod (1 - (1 + r_k) x) over the rates r_k times (1 + x^2)^extra: real
// roots just at the rates, 200 periods with six rates and 97 pairs of complex roots.
std::vector<double> flowsWithRoots(const std::vector<double>& rates, int periods)
{
    std::vector<double> flows{1};
    const auto multiply = [&](const std::vector<double>& factor) {
        std::vector<double> product(flows.size() + factor.size() - 1, 0.0);
        for (std::size_t i = 0; i < flows.size(); ++i)
            for (std::size_t j = 0; j < factor.size(); ++j) product[i + j] += flows[i] * factor[j];
        flows = product;
    };
    for (double rate : rates) multiply({-1, 1 + rate});
    while (static_cast<int>(flows.size()) - 1 + 2 <= periods) multiply({1, 0, 1});
    return flows;
}

TEST(RateRoots, TwoHundredPeriodsGiveUpEveryRootEvenTwoWithinOneCellOfTheGrid)
{
    // 10 % and 10.001 % lie in one cell of the grid (about 1 % wide): the values at its
    // ends have the same sign, and only the count of roots in the cell finds the pair.
    const std::vector<double> rates{-0.5, 0.05, 0.1, 0.10001, 1.5, 7};
    const std::vector<double> flows = flowsWithRoots(rates, 200);
    ASSERT_EQ(flows.size(), 201u);
    const RateRoots roots = rateRoots(NpvPolynomial(flows));
    ASSERT_EQ(roots.roots.size(), rates.size());
    // The flows' rounding to double moves the close pair by about 1e-8 (its roots are
    // ill-conditioned), the others by far less.
    for (std::size_t i = 0; i < rates.size(); ++i) EXPECT_NEAR(roots.roots[i], rates[i], 1e-7) << i;
    EXPECT_TRUE(roots.clusters.empty());
    EXPECT_EQ(roots.atMostBelowRange, 0);
    EXPECT_EQ(roots.atMostAboveRange, 0);
}

TEST(RateRoots, ARootThatTouchesZeroIsACluster)
{
    // -(1 - 1.25 x)^2: the value never changes sign, and touches 0 at 25 %.
    const RateRoots roots = rateRoots(NpvPolynomial({-1, 2.5, -1.5625}));
    EXPECT_TRUE(roots.roots.empty());
    ASSERT_EQ(roots.clusters.size(), 1u);
    EXPECT_LE(roots.clusters[0].low, 0.25);
    EXPECT_GE(roots.clusters[0].high, 0.25);
    EXPECT_LT(roots.clusters[0].high - roots.clusters[0].low, 1e-6);
    EXPECT_EQ(verdictOf(roots), RateVerdict::severalRates);
}

TEST(RateRoots, RootsBeyondTheRangeAreCountedNotLost)
{
    // 2,000 % and -99.5 % a period.
    const RateRoots roots = rateRoots(NpvPolynomial(flowsWithRoots({-0.995, 20}, 2)));
    EXPECT_TRUE(roots.roots.empty());
    EXPECT_EQ(roots.atMostBelowRange, 1);
    EXPECT_EQ(roots.atMostAboveRange, 1);
}

TEST(RateRoots, ARateWhoseValueIsWithinTheSearchToleranceNeedNotBeARoot)
{
    // The value peaks at about -3.5 near 15 %: no real root, yet within the search's 25
    // dollars of 0 at 10 %, where a search can stop.
    const NpvPolynomial polynomial({-10000, 22990, -13210, -10});
    const RateRoots roots = rateRoots(polynomial);
    EXPECT_EQ(verdictOf(roots), RateVerdict::noRate);
    EXPECT_LT(std::abs(polynomial.npv(0.1)), 25);
    EXPECT_FALSE(rootFoundBy(roots, polynomial, 0.1, 25));
}

// -10,000 now, 27,000 in period 1, -17,600 in period 2: -10,000 (1 - 1.1 x) (1 - 1.6 x),
// the rates 10 % and 60 % (moved a little by the venture's small costs).
model::Project twoRateVenture()
{
    model::Project project = testing::bareVenture(27000);
    project.otherIncome[2] = -17600;
    project.otherIncome[3] = -10000;  // the investment that comes back in period 3
    return project;
}

TEST(RatesOfReturn, AVentureWithTwoRatesHasBothAndTheSearchFindsOne)
{
    const engine::Result result = calculate(twoRateVenture());
    ASSERT_EQ(result.outcome, engine::CalculationOutcome::finished);
    const RatesOfReturn rates = ratesOfReturn(result.calculated);
    EXPECT_EQ(rates.roots.signChanges, 2);
    ASSERT_EQ(rates.roots.roots.size(), 2u);
    EXPECT_NEAR(rates.roots.roots[0], 0.1, 1e-3);
    EXPECT_NEAR(rates.roots.roots[1], 0.6, 1e-2);
    EXPECT_EQ(rates.verdict, RateVerdict::severalRates);
    ASSERT_TRUE(rates.searchRoot);
    EXPECT_NEAR(*rates.searchRoot, *rates.programRate, 4 * FLT_EPSILON * (1 + std::abs(*rates.programRate)));
}

TEST(RatesOfReturn, EverySampleSearchFindsARootWithinSinglePrecisionOfItsRate)
{
    for (const char* name : {"APARTMNT", "FLEET", "PRINTSHP", "PUMPSTN", "WAREHSE"}) {
        const engine::Result result =
            calculate(loadProject(std::string(QUORVEX_SOURCE_DIR) + "/samples/" + name + ".DTA"));
        ASSERT_EQ(result.outcome, engine::CalculationOutcome::finished) << name;
        const model::Project& project = result.calculated;
        const RatesOfReturn rates = ratesOfReturn(project);
        EXPECT_EQ(rates.roots.signChanges, decisionMetrics(cashFlowsOf(project)).signChanges) << name;
        EXPECT_FALSE(rates.roots.roots.empty()) << name;
        ASSERT_TRUE(rates.programRate) << name;
        if (rates.equityRate) {
            // The growth of the equity: no search, and no root of the project's flows.
            EXPECT_FALSE(rates.searchRoot) << name;
            continue;
        }
        ASSERT_TRUE(rates.searchRoot) << name;
        EXPECT_NE(std::find(rates.roots.roots.begin(), rates.roots.roots.end(), *rates.searchRoot),
                  rates.roots.roots.end())
            << name;
        EXPECT_NEAR(*rates.searchRoot, *rates.programRate, 4 * FLT_EPSILON * (1 + std::abs(*rates.programRate)))
            << name;
    }
}

}  // namespace
}  // namespace quorvex::analysis
