// The five sensitivity factors of a risk trial, each drawn from its distribution, with
// rank correlations between them, from the random numbers of the seed and the trial.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/factor_run.h"
#include "risk/factor_distributions.h"

namespace quorvex::risk {

// The five groups of inputs, in the order of the run schedule.
inline constexpr std::size_t factorCount = 5;
enum class FactorName { units, price, variable, fixed, assets };
// "units", "price", "variable", "fixed", "assets".
std::string_view nameOf(FactorName factor);
std::optional<FactorName> factorNamed(std::string_view name);

struct FactorModel {
    std::array<FactorDistribution, factorCount> distributions{heldAt(1), heldAt(1), heldAt(1), heldAt(1), heldAt(1)};
    // Spearman's rank correlation of each pair of factors; 1 on the diagonal.
    std::array<std::array<double, factorCount>, factorCount> rankCorrelation{};
    FactorModel();
};

// The default when no factor is named: each at 90 % to 110 % in a triangle about 100 %,
// the range of the sensitivity runs.
FactorModel defaultFactorModel();

double factorOf(const engine::Factors& factors, FactorName factor);

// Draws by a Gaussian copula: the trial's uniform numbers become standard normal numbers,
// are tied together by the normal correlations that give the rank correlations asked
// for (2 sin(pi r / 6)), and become the factors through their distributions' quantiles.
class FactorSampler {
public:
    // Throws std::invalid_argument when the correlations cannot hold together (the
    // matrix of normal correlations is not positive definite).
    explicit FactorSampler(const FactorModel& model);
    engine::Factors draw(std::uint64_t seed, std::uint64_t trial) const;

private:
    FactorModel model_;
    // The lower triangle of the Cholesky factor of the normal correlations.
    std::array<std::array<double, factorCount>, factorCount> cholesky_{};
};

}  // namespace quorvex::risk
