/*
 * Names the five factors and draws them together for a trial. The constructor turns the rank
 * correlations into normal ones and factorizes them once; draw mixes independent normal numbers
 * with that factor and changes no member. The order of FactorName indexes the names, the
 * distributions and the matrix rows alike, so all have to change together.
 */
#include "risk/factor_sampler.h"

#include <cmath>
#include <numbers>
#include <stdexcept>

#include "risk/random_streams.h"

namespace quorvex::risk {
namespace {

constexpr std::string_view factorNames[factorCount] = {"units", "price", "variable", "fixed", "assets"};

std::size_t indexOf(FactorName factor) { return static_cast<std::size_t>(factor); }

}  // namespace

std::string_view nameOf(FactorName factor) { return factorNames[indexOf(factor)]; }

std::optional<FactorName> factorNamed(std::string_view name)
{
    for (std::size_t i = 0; i < factorCount; ++i)
        if (factorNames[i] == name) return static_cast<FactorName>(i);
    return std::nullopt;
}

// The other entries stay 0, leaving the factors independent until a pair is set.
FactorModel::FactorModel()
{
    for (std::size_t i = 0; i < factorCount; ++i) rankCorrelation[i][i] = 1;
}

FactorModel defaultFactorModel()
{
    FactorModel model;
    model.distributions.fill({DistributionKind::triangular, 0.9, 1, 1.1});
    return model;
}

double factorOf(const engine::Factors& factors, FactorName factor)
{
    switch (factor) {
    case FactorName::units: return factors.units;
    case FactorName::price: return factors.price;
    case FactorName::variable: return factors.variableCost;
    case FactorName::fixed: return factors.fixedCost;
    case FactorName::assets: return factors.fixedAsset;
    }
    return 1;
}

FactorSampler::FactorSampler(const FactorModel& model) : model_(model)
{
    std::array<std::array<double, factorCount>, factorCount> normal{};
    // A rank correlation of 0.5 becomes 2 sin(pi / 12), about 0.518. The diagonal is 1 whatever
    // the model holds there.
    for (std::size_t i = 0; i < factorCount; ++i)
        for (std::size_t j = 0; j < factorCount; ++j)
            normal[i][j] = i == j ? 1 : 2 * std::sin(std::numbers::pi * model.rankCorrelation[i][j] / 6);
    // Goes row by row, since an entry needs the earlier columns of its own row and the finished
    // row j. Only the lower triangle of the correlations is read.
    for (std::size_t i = 0; i < factorCount; ++i) {
        for (std::size_t j = 0; j <= i; ++j) {
            double sum = normal[i][j];
            for (std::size_t k = 0; k < j; ++k) sum -= cholesky_[i][k] * cholesky_[j][k];
            if (i == j) {
                // A pair with rank correlation 1 leaves a sum of practically 0 and is refused. The
                // negated test catches NaN as well.
                if (!(sum > 1e-12)) throw std::invalid_argument("the rank correlations cannot hold together");
                cholesky_[i][i] = std::sqrt(sum);
            } else {
                cholesky_[i][j] = sum / cholesky_[j][j];
            }
        }
    }
}

engine::Factors FactorSampler::draw(std::uint64_t seed, std::uint64_t trial) const
{
    std::array<double, factorCount> independent{};
    for (std::size_t i = 0; i < factorCount; ++i)
        independent[i] = standardNormalQuantile(uniformOf(seed, trial, static_cast<unsigned>(i)));
    std::array<float, factorCount> drawn{};
    for (std::size_t i = 0; i < factorCount; ++i) {
        double correlated = 0;
        // The squares of a row add up to 1, so the mix is again standard normal and standardNormal
        // makes it uniform for quantile.
        for (std::size_t k = 0; k <= i; ++k) correlated += cholesky_[i][k] * independent[k];
        drawn[i] = static_cast<float>(quantile(model_.distributions[i], standardNormal(correlated)));
    }
    return {drawn[0], drawn[1], drawn[2], drawn[3], drawn[4]};
}

}  // namespace quorvex::risk
