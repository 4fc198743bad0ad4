#include "analysis/risk_statistics.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace quorvex::analysis {
namespace {

// Half the distance between the order statistics one binomial standard deviation of
// the rank either side of the percentile's rank: a standard error that assumes nothing
// about the distribution.
double percentileError(const std::vector<double>& sorted, double share)
{
    const auto count = static_cast<double>(sorted.size());
    const double spread = std::sqrt(count * share * (1 - share));
    const double last = count - 1;
    const double lower = std::clamp(std::floor(count * share - spread), 0.0, last);
    const double upper = std::clamp(std::ceil(count * share + spread), 0.0, last);
    return (sorted[static_cast<std::size_t>(upper)] - sorted[static_cast<std::size_t>(lower)]) / 2;
}

Estimate percentileEstimate(const std::vector<double>& sorted, double share)
{
    return {percentile(sorted, share), percentileError(sorted, share)};
}

}  // namespace

double percentile(const std::vector<double>& sorted, double share)
{
    const double rank = static_cast<double>(sorted.size() - 1) * share;
    const auto below = static_cast<std::size_t>(std::floor(rank));
    if (below + 1 >= sorted.size()) return sorted.back();
    return sorted[below] + (rank - static_cast<double>(below)) * (sorted[below + 1] - sorted[below]);
}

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
    std::sort(results.begin(), results.end());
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
