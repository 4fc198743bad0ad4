#include "analysis/npv_profile.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace quorvex::analysis {
namespace {

// The sum of coefficients[k] x^k by Horner's rule, from the highest power down.
long double horner(const std::vector<long double>& coefficients, long double x)
{
    long double sum = 0;
    for (auto k = coefficients.size(); k-- > 0;) sum = sum * x + coefficients[k];
    return sum;
}

// Horner's rule at many points at once: the polynomial whose coefficients come in order
// (the first one multiplies the highest power) at each point. A block of points side by
// side keeps its sums in vector registers; each point sees the same operations in the
// same order as the scalar rule, so the sums are the same to the bit.
constexpr std::size_t lanes = 16;

[[gnu::target_clones("avx2", "default")]] std::vector<double> hornerAt(const std::vector<double>& order,
                                                                       const std::vector<double>& points)
{
    std::vector<double> sums(points.size());
    for (std::size_t first = 0; first < points.size(); first += lanes) {
        const std::size_t width = std::min(lanes, points.size() - first);
        // Lanes past the last point run at x = 0, where the sum stays a coefficient.
        std::array<double, lanes> x{}, sum{};
        std::copy_n(points.begin() + static_cast<std::ptrdiff_t>(first), width, x.begin());
        for (double coefficient : order)
            for (std::size_t lane = 0; lane < lanes; ++lane) sum[lane] = sum[lane] * x[lane] + coefficient;
        std::copy_n(sum.begin(), width, sums.begin() + static_cast<std::ptrdiff_t>(first));
    }
    return sums;
}

// (1 + rate)^n at each rate of the grid (1 from 0 on). A batch's projects mostly share
// the grid and their number of periods: the powers asked last on a thread are kept.
const std::vector<double>& growthPowers(const std::vector<double>& rates, double periods)
{
    thread_local std::vector<double> lastRates, powers;
    thread_local double lastPeriods = -1;
    if (periods != lastPeriods || rates != lastRates) {
        powers.clear();
        for (double rate : rates) powers.push_back(rate < 0 ? std::pow(1 + rate, periods) : 1);
        lastRates = rates;
        lastPeriods = periods;
    }
    return powers;
}

}  // namespace

NpvPolynomial::NpvPolynomial(std::vector<double> flows) : coefficients_(flows.begin(), flows.end())
{
    if (coefficients_.empty()) coefficients_.push_back(0);
}

double NpvPolynomial::npv(double rate) const
{
    return static_cast<double>(horner(coefficients_, 1 / (1 + static_cast<long double>(rate))));
}

double NpvPolynomial::scaledNpv(double rate) const
{
    const long double growth = 1 + static_cast<long double>(rate);
    if (growth >= 1) return static_cast<double>(horner(coefficients_, 1 / growth));
    // npv (1 + rate)^n = the sum of flows[p] (1 + rate)^(n - p): the coefficients reversed.
    long double sum = 0;
    for (long double coefficient : coefficients_) sum = sum * growth + coefficient;
    return static_cast<double>(sum);
}

std::vector<double> NpvPolynomial::scaledNpvs(const std::vector<double>& rates) const
{
    // Horner's rule in x = 1 / (1 + rate) from the highest power down where x <= 1, and in
    // 1 + rate from flows[0] on where 1 + rate < 1.
    std::vector<double> lowFirst(coefficients_.begin(), coefficients_.end());
    const std::vector<double> highFirst(lowFirst.rbegin(), lowFirst.rend());
    std::vector<double> below, above;
    for (double rate : rates) {
        if (rate < 0)
            below.push_back(1 + rate);
        else
            above.push_back(1 / (1 + rate));
    }
    const std::vector<double> belowSums = hornerAt(lowFirst, below);
    const std::vector<double> aboveSums = hornerAt(highFirst, above);
    std::vector<double> sums;
    sums.reserve(rates.size());
    auto nextBelow = belowSums.begin();
    auto nextAbove = aboveSums.begin();
    for (double rate : rates) sums.push_back(rate < 0 ? *nextBelow++ : *nextAbove++);
    return sums;
}

double NpvPolynomial::slope(double rate) const
{
    // d/d rate of flows[p] x^p with x = 1 / (1 + rate) is -p flows[p] x^(p + 1).
    const long double x = 1 / (1 + static_cast<long double>(rate));
    long double sum = 0;
    for (auto k = coefficients_.size(); k-- > 1;) sum = sum * x - static_cast<long double>(k) * coefficients_[k];
    return static_cast<double>(sum * x * x);
}

std::vector<double> profileRates(int cells)
{
    std::vector<double> rates;
    const double ratio = std::log((1 + highestRate) / (1 + lowestRate));
    for (int i = 0; i <= cells; ++i) rates.push_back((1 + lowestRate) * std::exp(ratio * i / cells) - 1);
    rates.front() = lowestRate;
    rates.back() = highestRate;
    return rates;
}

ScaledGrid scaledGrid(const NpvPolynomial& polynomial)
{
    // The grid is the same for every project: its exponentials are taken once.
    static const std::vector<double> rates = profileRates();
    return {rates, polynomial.scaledNpvs(rates)};
}

std::vector<ProfilePoint> npvProfile(const NpvPolynomial& polynomial, const ScaledGrid& grid)
{
    std::vector<ProfilePoint> profile;
    profile.reserve(grid.rates.size());
    const std::vector<double>& powers = growthPowers(grid.rates, static_cast<double>(polynomial.periods()));
    for (std::size_t i = 0; i < grid.rates.size(); ++i) {
        const double rate = grid.rates[i];
        // Below 0 the scaled value is npv (1 + rate)^n.
        const double npv = rate < 0 ? grid.values[i] / powers[i] : grid.values[i];
        profile.push_back({rate, npv});
    }
    return profile;
}

}  // namespace quorvex::analysis
