#include "analysis/risk_statistics.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>

namespace quorvex::analysis {
namespace {

constexpr double shares[] = {0.05, 0.10, 0.50, 0.90, 0.95};

// The ranks (indices into the sorted values) that a percentile and its standard error
// read: the two order statistics either side of rank (count - 1) x share, and those one
// binomial standard deviation of the rank either side of count x share.
struct PercentileRanks {
    std::size_t below, above, lower, upper;
    double fraction;  // of the way from below to above
};

PercentileRanks ranksOf(std::size_t size, double share)
{
    const auto count = static_cast<double>(size);
    const double rank = (count - 1) * share;
    const auto below = static_cast<std::size_t>(std::floor(rank));
    const double spread = std::sqrt(count * share * (1 - share));
    const double last = count - 1;
    return {below,
            std::min(below + 1, size - 1),
            static_cast<std::size_t>(std::clamp(std::floor(count * share - spread), 0.0, last)),
            static_cast<std::size_t>(std::clamp(std::ceil(count * share + spread), 0.0, last)),
            rank - static_cast<double>(below)};
}

// Puts the value of each rank (ascending, no repeats) where a full sort would put it, by
// selection: n log k steps for k ranks where the sort of a million results takes n log n.
void selectRanks(std::vector<double>& values, std::span<const std::size_t> ranks, std::size_t from, std::size_t to)
{
    if (ranks.empty() || from >= to) return;
    const std::size_t middle = ranks.size() / 2;
    const auto at = [&](std::size_t index) { return values.begin() + static_cast<std::ptrdiff_t>(index); };
    std::nth_element(at(from), at(ranks[middle]), at(to));
    selectRanks(values, ranks.first(middle), from, ranks[middle]);
    selectRanks(values, ranks.subspan(middle + 1), ranks[middle] + 1, to);
}

// The percentile, and half the distance between its lower and upper order statistics as
// its standard error: one that assumes nothing about the distribution.
Estimate percentileEstimate(const std::vector<double>& ordered, double share)
{
    const PercentileRanks r = ranksOf(ordered.size(), share);
    return {ordered[r.below] + r.fraction * (ordered[r.above] - ordered[r.below]),
            (ordered[r.upper] - ordered[r.lower]) / 2};
}

}  // namespace

double percentile(const std::vector<double>& sorted, double share) { return percentileEstimate(sorted, share).value; }

RiskFigures riskFigures(std::vector<double> results, const std::optional<Hurdle>& hurdle)
{
    RiskFigures figures;
    figures.count = results.size();
    if (results.empty()) {
        // No result: no figure (NaN, null in JSON), not a zero that reads as one.
        constexpr double none = std::numeric_limits<double>::quiet_NaN();
        for (Estimate* estimate : {&figures.mean, &figures.standardDeviation, &figures.p5, &figures.p10, &figures.p50,
                                   &figures.p90, &figures.p95})
            *estimate = {none, none};
        if (hurdle) figures.missProbability = Estimate{none, none};
        return figures;
    }
    const auto count = static_cast<double>(results.size());
    double sum = 0;
    for (double result : results) sum += result;
    const double mean = sum / count;
    double squares = 0;
    double fourths = 0;
    for (double result : results) {
        const double deviation2 = (result - mean) * (result - mean);
        squares += deviation2;
        fourths += deviation2 * deviation2;
    }
    const double variance = count > 1 ? squares / (count - 1) : 0;
    const double deviation = std::sqrt(variance);
    figures.mean = {mean, deviation / std::sqrt(count)};
    // The variance of the sample variance, (m4 - s^4 (n - 3) / (n - 1)) / n, carried to
    // the standard deviation by its derivative 1 / (2 s).
    const double varianceOfVariance =
        count > 1 ? std::fmax(0.0, (fourths / count - variance * variance * (count - 3) / (count - 1)) / count) : 0;
    figures.standardDeviation = {deviation, deviation > 0 ? std::sqrt(varianceOfVariance) / (2 * deviation) : 0};
    // The sums above run in the order of the trials; the selection reorders the results.
    std::vector<std::size_t> ranks;
    for (const double share : shares) {
        const PercentileRanks r = ranksOf(results.size(), share);
        ranks.insert(ranks.end(), {r.below, r.above, r.lower, r.upper});
    }
    std::ranges::sort(ranks);
    ranks.erase(std::unique(ranks.begin(), ranks.end()), ranks.end());
    selectRanks(results, ranks, 0, results.size());
    figures.p5 = percentileEstimate(results, 0.05);
    figures.p10 = percentileEstimate(results, 0.10);
    figures.p50 = percentileEstimate(results, 0.50);
    figures.p90 = percentileEstimate(results, 0.90);
    figures.p95 = percentileEstimate(results, 0.95);
    if (hurdle) {
        const auto missed = std::count_if(results.begin(), results.end(), [&](double result) {
            return hurdle->missedWhen == HurdleSide::below ? result < hurdle->value : result > hurdle->value;
        });
        const double share = static_cast<double>(missed) / count;
        figures.missProbability = Estimate{share, std::sqrt(share * (1 - share) / count)};
    }
    return figures;
}

}  // namespace quorvex::analysis
