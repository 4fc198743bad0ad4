#include "analysis/rate_roots.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <limits>

#include "analysis/bracketed_root.h"
#include "analysis/root_count_bound.h"

namespace quorvex::analysis {
namespace {

struct Node {
    double rate;
    double sign;  // scaledNpv: only its sign is used
};

int signChangesOf(const std::vector<long double>& coefficients)
{
    int changes = 0;
    int last = 0;
    for (long double coefficient : coefficients) {
        const int sign = coefficient > 0 ? 1 : (coefficient < 0 ? -1 : 0);
        if (sign == 0) continue;
        if (last != 0 && sign != last) ++changes;
        last = sign;
    }
    return changes;
}

bool crosses(const Node& a, const Node& b) { return (a.sign < 0 && b.sign > 0) || (a.sign > 0 && b.sign < 0); }

class RootSearch {
public:
    explicit RootSearch(const NpvPolynomial& polynomial) : polynomial_(polynomial) {}

    RateRoots run(const ScaledGrid& grid)
    {
        nodes_.reserve(grid.rates.size());
        for (std::size_t i = 0; i < grid.rates.size(); ++i) nodes_.push_back({grid.rates[i], grid.values[i]});
        for (const Node& node : nodes_)
            if (node.sign == 0) result_.roots.push_back(node.rate);
        result_.signChanges = signChangesOf(polynomial_.coefficients());
        // Descartes' rule on all rates above -100 %: the sign changes of the flows. When the
        // grid shows as many roots, each bracket holds one and none lies elsewhere, beyond
        // the range included: most projects need no transform at all.
        const std::size_t last = nodes_.size() - 1;
        const int endZeros = (nodes_.front().sign == 0) + (nodes_.back().sign == 0);
        if (result_.signChanges <= countFound(0, last) + endZeros) {
            addBrackets(0, last);
        } else {
            certifyStretch(0, last);
            const auto& coefficients = polynomial_.coefficients();
            result_.atMostBelowRange =
                rootCountBound(coefficients, x(lowestRate), std::numeric_limits<long double>::infinity());
            result_.atMostAboveRange = rootCountBound(coefficients, 0, x(highestRate));
        }
        for (const auto& [a, b] : brackets_) result_.roots.push_back(refine(a, b));
        std::sort(result_.roots.begin(), result_.roots.end());
        mergeTouchingClusters();
        return result_;
    }

private:
    Node node(double rate) const { return {rate, polynomial_.scaledNpv(rate)}; }
    static long double x(double rate) { return 1 / (1 + static_cast<long double>(rate)); }

    // The most roots strictly between two rates.
    int bound(double low, double high) const { return rootCountBound(polynomial_.coefficients(), x(high), x(low)); }

    // The brackets and zeros strictly inside grid nodes first..last.
    int countFound(std::size_t first, std::size_t last) const
    {
        int found = 0;
        for (std::size_t i = first; i < last; ++i) {
            if (crosses(nodes_[i], nodes_[i + 1])) ++found;
            if (i > first && nodes_[i].sign == 0) ++found;
        }
        return found;
    }

    void addBrackets(std::size_t first, std::size_t last)
    {
        for (std::size_t i = first; i < last; ++i)
            if (crosses(nodes_[i], nodes_[i + 1])) brackets_.emplace_back(nodes_[i], nodes_[i + 1]);
    }

    // Grid nodes first..last: certified when Descartes' bound is no more than the
    // brackets and zeros found strictly inside.
    void certifyStretch(std::size_t first, std::size_t last)
    {
        if (bound(nodes_[first].rate, nodes_[last].rate) <= countFound(first, last)) {
            addBrackets(first, last);
            return;
        }
        if (last - first > 1) {
            const std::size_t middle = first + (last - first) / 2;
            certifyStretch(first, middle);
            certifyStretch(middle, last);
            return;
        }
        certifyCell(nodes_[first], nodes_[last]);
    }

    // One cell, halved (in the ratio of 1 + rate) until certified or too narrow to halve.
    void certifyCell(const Node& low, const Node& high)
    {
        const int crossings = crosses(low, high) ? 1 : 0;
        if (bound(low.rate, high.rate) <= crossings) {
            if (crossings) brackets_.emplace_back(low, high);
            return;
        }
        if (high.rate - low.rate <= clusterWidth * (1 + low.rate)) {
            result_.clusters.push_back({low.rate, high.rate});
            return;
        }
        const Node middle = node(std::sqrt((1 + low.rate) * (1 + high.rate)) - 1);
        if (middle.sign == 0) result_.roots.push_back(middle.rate);
        certifyCell(low, middle);
        certifyCell(middle, high);
    }

    // Neighbouring narrow cells about one double root come out as clusters of their own.
    void mergeTouchingClusters()
    {
        std::vector<RateCluster>& clusters = result_.clusters;
        std::sort(clusters.begin(), clusters.end(),
                  [](const RateCluster& a, const RateCluster& b) { return a.low < b.low; });
        std::vector<RateCluster> merged;
        for (const RateCluster& cluster : clusters) {
            if (!merged.empty() && merged.back().high >= cluster.low)
                merged.back().high = std::max(merged.back().high, cluster.high);
            else
                merged.push_back(cluster);
        }
        clusters = std::move(merged);
        // A value that comes out as exactly 0 beside a touching root stands for the cluster.
        std::erase_if(result_.roots, [&](double root) {
            return std::any_of(clusters.begin(), clusters.end(),
                               [&](const RateCluster& cluster) { return cluster.low <= root && root <= cluster.high; });
        });
    }

    double refine(const Node& low, const Node& high) const
    {
        RootTolerance tolerance;
        tolerance.relativeX = tolerance.absoluteX = 4 * DBL_EPSILON;
        tolerance.maxEvaluations = 200;
        return solveInBracket([this](double rate) { return polynomial_.scaledNpv(rate); }, low.rate, low.sign,
                              high.rate, high.sign, tolerance)
            .x;
    }

    const NpvPolynomial& polynomial_;
    std::vector<Node> nodes_;
    std::vector<std::pair<Node, Node>> brackets_;
    RateRoots result_;
};

}  // namespace

RateRoots rateRoots(const NpvPolynomial& polynomial, const ScaledGrid& grid) { return RootSearch(polynomial).run(grid); }

RateRoots rateRoots(const NpvPolynomial& polynomial) { return rateRoots(polynomial, scaledGrid(polynomial)); }

RateVerdict verdictOf(const RateRoots& roots)
{
    if (roots.roots.empty() && roots.clusters.empty()) return RateVerdict::noRate;
    if (roots.roots.size() == 1 && roots.clusters.empty()) return RateVerdict::oneRate;
    return RateVerdict::severalRates;
}

std::optional<double> rootFoundBy(const RateRoots& roots, const NpvPolynomial& polynomial, double programRate,
                                  double npvTolerance)
{
    if (roots.roots.empty()) return std::nullopt;
    const double nearest = *std::min_element(roots.roots.begin(), roots.roots.end(), [&](double a, double b) {
        return std::abs(a - programRate) < std::abs(b - programRate);
    });
    // The search stops once the value is within npvTolerance dollars, and its rate is a
    // single-precision number.
    const double tolerance =
        npvTolerance / std::abs(polynomial.slope(nearest)) + 4 * FLT_EPSILON * (1 + std::abs(nearest));
    if (std::abs(nearest - programRate) <= tolerance) return nearest;
    return std::nullopt;
}

}  // namespace quorvex::analysis
