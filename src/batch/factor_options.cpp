/*
 * Builds the factor model of a risk analysis from the texts of --vary and --correlate. Each text
 * is split at its equals sign, the name is looked up as a factor, and the rest is read as a
 * distribution or a coefficient. The helpers pass the whole option text along beside the piece
 * they read, so that a refusal can quote what was typed. Every refusal is a std::invalid_argument,
 * and the first one ends the work.
 */
#include "batch/factor_options.h"

#include <charconv>
#include <algorithm>
#include <cmath>
#include <set>
#include <stdexcept>
#include <string_view>

namespace quorvex::batch {
namespace {

using analysis::DistributionKind;
using analysis::FactorDistribution;
using analysis::FactorName;

// Being noreturn, it lets callers go on as if the check had passed, and lets distributionIn end
// without a return.
[[noreturn]] void refuse(std::string_view text, const std::string& why)
{
    throw std::invalid_argument("'" + std::string(text) + "': " + why);
}

// The number must fill its text: spaces around it or a leading plus are refused. from_chars also
// reads "inf" and "nan", hence the test for finite values.
double numberIn(std::string_view whole, std::string_view number)
{
    double value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (error != std::errc() || end != number.data() + number.size() || !std::isfinite(value))
        refuse(whole, "'" + std::string(number) + "' is not a number");
    return value;
}

// The result holds at least one number: an empty list, or an empty place as in "1,,3", reaches
// numberIn as an empty text and is refused.
std::vector<double> numbersIn(std::string_view whole, std::string_view list)
{
    std::vector<double> numbers;
    for (std::size_t start = 0;;) {
        const std::size_t comma = list.find(',', start);
        // After the last comma the length is computed from npos and is far too large; substr cuts
        // it to what is left.
        numbers.push_back(numberIn(whole, list.substr(start, comma - start)));
        if (comma == std::string_view::npos) return numbers;
        start = comma + 1;
    }
}

FactorName factorIn(std::string_view whole, std::string_view name)
{
    const std::optional<FactorName> factor = analysis::factorNamed(name);
    if (!factor) refuse(whole, "no factor '" + std::string(name) + "' (units, price, variable, fixed, assets)");
    return *factor;
}

FactorDistribution distributionIn(std::string_view whole, std::string_view text)
{
    struct Kind {
        std::string_view name;
        DistributionKind kind;
        std::size_t parameters;
    };
    constexpr Kind kinds[] = {{"tri", DistributionKind::triangular, 3},
                              {"norm", DistributionKind::normal, 2},
                              {"uni", DistributionKind::uniform, 2}};
    const std::size_t colon = text.find(':');
    for (const Kind& kind : kinds) {
        // Without a colon substr gives the whole text, so a bare "tri" still matches its kind and
        // gets the message about missing parameters, not the general one at the end.
        if (text.substr(0, colon) != kind.name) continue;
        if (colon == std::string_view::npos) refuse(whole, "no parameters after '" + std::string(kind.name) + "'");
        const std::vector<double> numbers = numbersIn(whole, text.substr(colon + 1));
        if (numbers.size() != kind.parameters)
            refuse(whole, std::string(kind.name) + " takes " + std::to_string(kind.parameters) + " numbers");
        // For "tri:1,2,4" the three numbers go in as typed; the kinds with two parameters leave
        // the last one 0.
        FactorDistribution distribution{kind.kind, numbers[0], numbers[1], numbers.size() > 2 ? numbers[2] : 0};
        if (const std::string why = analysis::invalidity(distribution); !why.empty()) refuse(whole, why);
        return distribution;
    }
    refuse(whole, "the distribution is tri:low,mode,high, norm:mean,sd or uni:low,high");
}

// "name=rest", split at the equals sign.
std::pair<std::string_view, std::string_view> assignment(std::string_view text)
{
    // Only the first equals sign splits. Both parts are views into the text, which must outlive
    // them.
    const std::size_t equals = text.find('=');
    if (equals == std::string_view::npos) refuse(text, "no '='");
    return {text.substr(0, equals), text.substr(equals + 1)};
}

}  // namespace

analysis::FactorModel factorModelOf(const std::vector<std::string>& variations,
                                    const std::vector<std::string>& correlations)
{
    // The default model applies only when nothing is varied: a single --vary starts from an empty
    // model instead, and the defaults of the other factors are not mixed in.
    analysis::FactorModel model = variations.empty() ? analysis::defaultFactorModel() : analysis::FactorModel{};
    std::set<std::size_t> varied;
    for (const std::string& variation : variations) {
        const auto [name, distribution] = assignment(variation);
        // The enumerator's value is the factor's index in the distributions and in the correlation
        // matrix.
        const auto factor = static_cast<std::size_t>(factorIn(variation, name));
        if (!varied.insert(factor).second) refuse(variation, "'" + std::string(name) + "' is varied once only");
        model.distributions[factor] = distributionIn(variation, distribution);
    }
    std::set<std::pair<std::size_t, std::size_t>> correlated;
    for (const std::string& correlation : correlations) {
        const auto [pair, coefficient] = assignment(correlation);
        const std::size_t comma = pair.find(',');
        if (comma == std::string_view::npos) refuse(correlation, "two factors are named, as price,units=-0.5");
        const auto first = static_cast<std::size_t>(factorIn(correlation, pair.substr(0, comma)));
        const auto second = static_cast<std::size_t>(factorIn(correlation, pair.substr(comma + 1)));
        const double value = numberIn(correlation, coefficient);
        if (first == second) refuse(correlation, "a factor is not correlated with itself");
        if (!(value > -1 && value < 1)) refuse(correlation, "a rank correlation lies between -1 and 1");
        // minmax puts the smaller index first, so "price,units" and "units,price" are the same
        // pair and the second is refused.
        if (!correlated.insert(std::minmax(first, second)).second)
            refuse(correlation, "the two factors are correlated once only");
        // Both halves are set to keep the matrix symmetric.
        model.rankCorrelation[first][second] = model.rankCorrelation[second][first] = value;
    }
    // The sampler refuses correlations that cannot hold together.
    const analysis::FactorSampler sampler(model);
    return model;
}

}  // namespace quorvex::batch
