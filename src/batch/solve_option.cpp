/*
 * Checks the group first, then the metric before the equals sign, then the number after it; the
 * first that fails throws, so options are returned only when all three were read.
 */
#include "batch/solve_option.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

namespace quorvex::batch {

SolveOptions solveOptionsOf(const std::string& group, const std::string& target)
{
    SolveOptions options;
    const std::optional<risk::FactorName> factor = risk::factorNamed(group);
    if (!factor)
        throw std::invalid_argument("--solve '" + group + "': the group is units, price, variable, fixed or assets");
    options.group = *factor;
    const std::size_t equals = target.find('=');
    // Without an equals sign the whole text is looked up, and the next check refuses it.
    const auto metric = risk::solveMetricNamed(std::string_view(target).substr(0, equals));
    if (equals == std::string::npos || !metric)
        throw std::invalid_argument("--for '" + target +
                                    "': METRIC=VALUE with npv, rate, life_cycle_cost or capitalized_value");
    const char* first = target.data() + equals + 1;
    const char* last = target.data() + target.size();
    double value = 0;
    const auto [end, error] = std::from_chars(first, last, value);
    // from_chars stops at the first character it cannot use, so 5x leaves end before last; it also
    // reads inf and nan, which isfinite refuses.
    if (error != std::errc() || end != last || !std::isfinite(value))
        throw std::invalid_argument("--for '" + target + "': '" + std::string(first, last) + "' is not a number");
    options.target = {*metric, value};
    return options;
}

}  // namespace quorvex::batch
