// The figures of a risk analysis from the results of its trials, each with its standard
// error. The README gives the formulas.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

namespace quorvex::analysis {

struct Estimate {
    double value = 0;
    double standardError = 0;
};

// Which side of the hurdle misses it: a rate or a capitalized value below it, a
// life-cycle cost above it.
enum class HurdleSide { below, above };

struct Hurdle {
    double value = 0;
    HurdleSide missedWhen = HurdleSide::below;
};

struct RiskFigures {
    std::size_t count = 0;  // the results the figures are taken from
    Estimate mean, standardDeviation;
    Estimate p5, p10, p50, p90, p95;
    std::optional<Estimate> missProbability;  // the share of results on the missing side of the hurdle
};

// The percentile of sorted values by linear interpolation between the order statistics
// at rank (count - 1) x share (the rule of numpy's and R's defaults).
double percentile(const std::vector<double>& sorted, double share);

// The figures of the results (empty: all NaN, the count 0); the probability only with a
// hurdle.
RiskFigures riskFigures(std::vector<double> results, const std::optional<Hurdle>& hurdle);

}  // namespace quorvex::analysis
