// The factors of the risk trials follow their distributions and rank correlations, and a
// seed gives the same draws for a trial whenever it is drawn.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <stdexcept>
#include <vector>

#include "analysis/factor_sampler.h"
#include "analysis/risk_statistics.h"

namespace quorvex::analysis {
namespace {

// The tolerances below follow from this count: a deviation of 0.08 gives a standard error of the
// mean of 0.08 / sqrt(100000), about 0.00025.
constexpr std::size_t drawCount = 100000;

// Element i is the factor of trial i, so two vectors drawn with the same sampler and seed pair up
// by index. The rank correlation test depends on that pairing.
std::vector<double> drawsOf(const FactorSampler& sampler, FactorName factor, std::uint64_t seed = 7)
{
    std::vector<double> draws(drawCount);
    for (std::size_t i = 0; i < drawCount; ++i) draws[i] = factorOf(sampler.draw(seed, i), factor);
    return draws;
}

double meanOf(const std::vector<double>& values)
{
    return std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size());
}

// The sample deviation, with n - 1 as divisor, so it needs at least two values.
double deviationOf(const std::vector<double>& values)
{
    const double mean = meanOf(values);
    double squares = 0;
    for (double value : values) squares += (value - mean) * (value - mean);
    return std::sqrt(squares / static_cast<double>(values.size() - 1));
}

// One distribution with the figures its draws must show: mean and deviation within sampling error,
// low and high as bounds that no draw may cross.
struct DistributionCase {
    const char* name;
    FactorDistribution distribution;
    double mean, deviation, low, high;  // worked from the distribution's formulas
};

// Triangle: mean (a + m + b) / 3, variance (a^2 + m^2 + b^2 - am - ab - mb) / 18; uniform:
// mean (a + b) / 2, variance (b - a)^2 / 12; the normal at 1 +- 0.08 is cut at 0, 12.5
// standard deviations away, which changes nothing here.
const DistributionCase distributionCases[] = {
    {"tri:0.8,1,1.25", {DistributionKind::triangular, 0.8, 1, 1.25}, 3.05 / 3, std::sqrt(0.1525 / 18), 0.8, 1.25},
    {"norm:1,0.08", {DistributionKind::normal, 1, 0.08}, 1, 0.08, 0, 2},
    {"uni:0.9,1.2", {DistributionKind::uniform, 0.9, 1.2}, 1.05, 0.3 / std::sqrt(12.0), 0.9, 1.2},
};

// Puts each distribution on the price factor alone. The seed is fixed, so a result repeats from
// run to run instead of failing now and then by chance.
TEST(FactorSampler, DrawsFollowTheirDistributionWithinAFewStandardErrors)
{
    for (const DistributionCase& distributionCase : distributionCases) {
        SCOPED_TRACE(distributionCase.name);
        FactorModel model;
        model.distributions[static_cast<std::size_t>(FactorName::price)] = distributionCase.distribution;
        const std::vector<double> draws = drawsOf(FactorSampler(model), FactorName::price);
        // The standard error of the sample deviation is at most sd / sqrt(2 n) for these shapes.
        const double meanError = distributionCase.deviation / std::sqrt(double(drawCount));
        // Four standard errors: for the triangle, 4 x 0.092 / sqrt(100000), about 0.0012.
        EXPECT_NEAR(meanOf(draws), distributionCase.mean, 4 * meanError);
        EXPECT_NEAR(deviationOf(draws), distributionCase.deviation, 4 * meanError / std::sqrt(2.0));
        const auto [lowest, highest] = std::minmax_element(draws.begin(), draws.end());
        EXPECT_GE(*lowest, distributionCase.low);
        EXPECT_LE(*highest, distributionCase.high);
    }
}

TEST(FactorSampler, ANormalCloseToZeroIsCutThereAndAZeroWidthHoldsTheFactor)
{
    FactorModel model;
    // Indexes 0, 1 and 2 are units, price and variable cost, as the checks below read them. Zero
    // lies half a deviation below this mean, so an uncut normal would go negative in about 31 % of
    // the draws, and 1,000 trials would show it.
    model.distributions[0] = {DistributionKind::normal, 0.1, 0.2};
    model.distributions[1] = {DistributionKind::triangular, 1, 1, 1};
    model.distributions[2] = {DistributionKind::uniform, 1.05, 1.05};
    const FactorSampler sampler(model);
    for (std::size_t i = 0; i < 1000; ++i) {
        const engine::Factors factors = sampler.draw(3, i);
        EXPECT_GE(factors.units, 0.0f);
        EXPECT_EQ(factors.price, 1.0f);
        // Exact comparison is meant: a distribution of zero width has to give its one value,
        // rounded to single precision, with no trace of the random draw.
        EXPECT_EQ(factors.variableCost, 1.05f);
        // No distribution was set for this factor, so it stays at 1.
        EXPECT_EQ(factors.fixedCost, 1.0f);
    }
}

// The rank of each value, from 0, in the place of that value: {30, 10, 20} sorts as indexes 1, 2,
// 0 and gives {2, 0, 1}. Equal values get different ranks in no set order, so this suits
// continuous draws and not a factor held at one value.
std::vector<double> ranks(const std::vector<double>& values)
{
    std::vector<std::size_t> order(values.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return values[a] < values[b]; });
    std::vector<double> rank(values.size());
    for (std::size_t i = 0; i < order.size(); ++i) rank[order[i]] = static_cast<double>(i);
    return rank;
}

// The ordinary correlation, taken over ranks. The divisor n - 1 matches the one in deviationOf, so
// the two cancel. Both vectors must have the same length, of two or more. For {1, 2, 3} and {30,
// 20, 10} the ranks are 0, 1, 2 and 2, 1, 0; the products sum to -2, and -2 / 2 / (1 x 1) = -1.
double rankCorrelation(const std::vector<double>& first, const std::vector<double>& second)
{
    const std::vector<double> a = ranks(first);
    const std::vector<double> b = ranks(second);
    const double meanA = meanOf(a);
    const double meanB = meanOf(b);
    double product = 0;
    for (std::size_t i = 0; i < a.size(); ++i) product += (a[i] - meanA) * (b[i] - meanB);
    return product / static_cast<double>(a.size() - 1) / (deviationOf(a) * deviationOf(b));
}

TEST(FactorSampler, ARankCorrelationTiesTwoFactorsAndLeavesTheOthersFree)
{
    FactorModel model = defaultFactorModel();
    // Gives price the known mean 1 and deviation 0.08 that the check of the margins at the end
    // counts on.
    model.distributions[1] = {DistributionKind::normal, 1, 0.08};
    // Both halves of the matrix are set, which keeps it symmetric.
    model.rankCorrelation[0][1] = model.rankCorrelation[1][0] = -0.5;
    const FactorSampler sampler(model);
    const std::vector<double> units = drawsOf(sampler, FactorName::units);
    const std::vector<double> price = drawsOf(sampler, FactorName::price);
    const std::vector<double> fixed = drawsOf(sampler, FactorName::fixed);
    // The standard error of a rank correlation of 100,000 pairs is about 0.003.
    EXPECT_NEAR(rankCorrelation(units, price), -0.5, 0.012);
    // Units and fixed were given no correlation here, so theirs must stay within the same four
    // standard errors of 0.
    EXPECT_NEAR(rankCorrelation(units, fixed), 0, 0.012);
    // The margins stay as they were.
    EXPECT_NEAR(meanOf(price), 1, 4 * 0.08 / std::sqrt(double(drawCount)));
}

// Three factors cannot all run against each other this strongly: with unit variances their sum
// would have the variance 3 + 6 x (-0.9) = -2.4. For three equal correlations the limit is -0.5.
TEST(FactorSampler, CorrelationsThatCannotHoldTogetherAreRefused)
{
    FactorModel model;
    for (std::size_t i = 0; i < 3; ++i)
        for (std::size_t j = 0; j < 3; ++j)
            if (i != j) model.rankCorrelation[i][j] = -0.9;
    // The braces matter: with parentheses the statement would declare a new variable named model
    // instead of building a sampler from this one.
    EXPECT_THROW(FactorSampler{model}, std::invalid_argument);
}

TEST(FactorSampler, ATrialDrawsTheSameFactorsWhenItIsDrawnAgainAndOtherSeedsDrawOthers)
{
    const FactorSampler sampler(defaultFactorModel());
    const engine::Factors first = sampler.draw(42, 999);
    // A draw of another trial in between, which would shift the next result if the sampler carried
    // state from one draw to the next.
    sampler.draw(42, 5);
    const engine::Factors again = sampler.draw(42, 999);
    const engine::Factors otherSeed = sampler.draw(43, 999);
    EXPECT_EQ(first.units, again.units);
    EXPECT_EQ(first.fixedAsset, again.fixedAsset);
    EXPECT_NE(first.units, otherSeed.units);
}

TEST(RiskStatistics, PercentilesInterpolateBetweenTheOrderStatistics)
{
    const std::vector<double> sorted = {1, 2, 3, 4};
    // Rank (4 - 1) x share: 0.3 for P10, 1.5 for P50, 2.85 for P95.
    EXPECT_DOUBLE_EQ(percentile(sorted, 0.10), 1.3);
    // Rank 1.5 lies halfway between the values 2 and 3 at indexes 1 and 2.
    EXPECT_DOUBLE_EQ(percentile(sorted, 0.50), 2.5);
    EXPECT_DOUBLE_EQ(percentile(sorted, 0.95), 3.85);
    // With one value the rank is 0 for any share, so nothing beyond the end is needed to
    // interpolate.
    EXPECT_DOUBLE_EQ(percentile({5}, 0.9), 5);
}

TEST(RiskStatistics, FiguresOfASmallSampleWorkedByHand)
{
    // 1..10: mean 5.5, sample variance 110 / 12 = 9.1667; below 3: 1 and 2.
    std::vector<double> values(10);
    std::iota(values.begin(), values.end(), 1.0);
    // Handed over in descending order, so the figures cannot rely on sorted input.
    std::reverse(values.begin(), values.end());
    // The value 3 itself does not count as a miss, which makes the share 2 / 10.
    const RiskFigures figures = riskFigures(values, Hurdle{3, HurdleSide::below});
    EXPECT_EQ(figures.count, 10u);
    EXPECT_DOUBLE_EQ(figures.mean.value, 5.5);
    EXPECT_NEAR(figures.standardDeviation.value, std::sqrt(110.0 / 12), 1e-12);
    EXPECT_NEAR(figures.mean.standardError, std::sqrt(110.0 / 12) / std::sqrt(10.0), 1e-12);
    // Rank 9 x 0.5 = 4.5, halfway between 5 and 6.
    EXPECT_DOUBLE_EQ(figures.p50.value, 5.5);
    ASSERT_TRUE(figures.missProbability);
    EXPECT_DOUBLE_EQ(figures.missProbability->value, 0.2);
    // The standard error of a share, sqrt(p (1 - p) / n), here about 0.126.
    EXPECT_NEAR(figures.missProbability->standardError, std::sqrt(0.2 * 0.8 / 10), 1e-12);
    EXPECT_FALSE(riskFigures(values, std::nullopt).missProbability);
}

TEST(RiskStatistics, ThePercentilesOfShuffledResultsAreThoseOfTheSortedOnes)
{
    // Results in trial order and sorted give the same order statistics, whatever the
    // count: the figures select them without sorting.
    for (const std::size_t count : {std::size_t{1}, std::size_t{2}, std::size_t{7}, std::size_t{1000}, std::size_t{100001}}) {
        std::vector<double> results(count);
        std::uint64_t state = 12345;
        for (double& result : results) {
            // A linear congruential step, where unsigned overflow supplies the modulus 2^64. The
            // fixed start gives the same values on each run.
            state = state * 6364136223846793005u + 1442695040888963407u;
            // The shift leaves 53 bits and the divisor is 2^53, so the result lies in [0, 1) and
            // is exact in a double.
            result = static_cast<double>(state >> 11) / 9007199254740992.0;
        }
        std::vector<double> sorted = results;
        std::sort(sorted.begin(), sorted.end());
        const RiskFigures shuffled = riskFigures(results, std::nullopt);
        const RiskFigures ordered = riskFigures(sorted, std::nullopt);
        for (const auto part : {&RiskFigures::p5, &RiskFigures::p10, &RiskFigures::p50, &RiskFigures::p90, &RiskFigures::p95}) {
            // Equal to the last bit, since both orders must pick the same order statistics.
            EXPECT_EQ((shuffled.*part).value, (ordered.*part).value) << count;
            EXPECT_EQ((shuffled.*part).standardError, (ordered.*part).standardError) << count;
        }
        EXPECT_DOUBLE_EQ(shuffled.p50.value, percentile(sorted, 0.5)) << count;
        // The mean gets a tolerance because adding the same values in another order can round
        // differently.
        EXPECT_NEAR(shuffled.mean.value, ordered.mean.value, 1e-12) << count;
    }
}

}  // namespace
}  // namespace quorvex::analysis
