#include "analysis/npv_profile.h"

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
    std::vector<double> base(rates.size()), sums(rates.size(), 0.0);
    std::vector<bool> reversed(rates.size());
    for (std::size_t i = 0; i < rates.size(); ++i) {
        reversed[i] = rates[i] < 0;
        base[i] = reversed[i] ? 1 + rates[i] : 1 / (1 + rates[i]);
    }
    const std::size_t n = coefficients_.size();
    for (std::size_t step = 0; step < n; ++step) {
        const auto highFirst = static_cast<double>(coefficients_[n - 1 - step]);
        const auto lowFirst = static_cast<double>(coefficients_[step]);
        for (std::size_t i = 0; i < rates.size(); ++i)
            sums[i] = sums[i] * base[i] + (reversed[i] ? lowFirst : highFirst);
    }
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

std::vector<ProfilePoint> npvProfile(const NpvPolynomial& polynomial, int cells)
{
    const std::vector<double> rates = profileRates(cells);
    const std::vector<double> scaled = polynomial.scaledNpvs(rates);
    std::vector<ProfilePoint> profile;
    const auto periods = static_cast<double>(polynomial.periods());
    for (std::size_t i = 0; i < rates.size(); ++i) {
        // Below 0 the scaled value is npv (1 + rate)^n.
        const double npv = rates[i] < 0 ? scaled[i] / std::pow(1 + rates[i], periods) : scaled[i];
        profile.push_back({rates[i], npv});
    }
    return profile;
}

}  // namespace quorvex::analysis
