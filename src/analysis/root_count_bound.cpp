#include "analysis/root_count_bound.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace quorvex::analysis {
namespace {

// A coefficient and the sum of the magnitudes of the terms that made it: the scale of
// its rounding error.
struct Term {
    long double value;
    long double magnitude;
};

// p(x + shift) from p(x), by repeated synthetic division; shift >= 0 keeps the
// magnitudes a sum of positive terms.
void taylorShift(std::vector<Term>& terms, long double shift)
{
    const std::size_t n = terms.size();
    for (std::size_t i = 0; i + 1 < n; ++i)
        for (std::size_t j = n - 1; j-- > i;) {
            terms[j].value += shift * terms[j + 1].value;
            terms[j].magnitude += shift * terms[j + 1].magnitude;
        }
}

// The most sign changes the sequence can have when each uncertain coefficient may take
// either sign; exact zeros are skipped, as the rule has it.
int mostSignChanges(const std::vector<Term>& terms)
{
    const long double relativeError =
        static_cast<long double>(8 * terms.size() + 16) * std::numeric_limits<long double>::epsilon();
    constexpr int none = -1;
    // best[s]: the most changes so far with the last sign s (0 positive, 1 negative).
    std::array<int, 2> best{none, none};
    bool started = false;
    for (const Term& term : terms) {
        const bool uncertain = std::abs(term.value) <= relativeError * term.magnitude;
        if (term.value == 0 && term.magnitude == 0) continue;
        std::array<int, 2> next{none, none};
        for (int sign = 0; sign < 2; ++sign) {
            const bool possible = uncertain || (sign == 0 ? term.value > 0 : term.value < 0);
            if (!possible) continue;
            if (!started) {
                next[sign] = 0;
                continue;
            }
            if (best[sign] != none) next[sign] = std::max(next[sign], best[sign]);
            if (best[1 - sign] != none) next[sign] = std::max(next[sign], best[1 - sign] + 1);
        }
        best = next;
        started = true;
    }
    return std::max({0, best[0], best[1]});
}

}  // namespace

int rootCountBound(const std::vector<long double>& coefficients, long double low, long double high)
{
    std::vector<Term> terms;
    for (long double coefficient : coefficients) terms.push_back({coefficient, std::abs(coefficient)});
    // Zero highest coefficients would stand for roots at infinity after the mapping.
    while (!terms.empty() && terms.back().value == 0) terms.pop_back();
    // Roots of p in (low, high) are the roots of q(s) = p(low + s) in (0, width).
    taylorShift(terms, low);
    if (std::isinf(high)) return mostSignChanges(terms);
    // Then of q(width t) in (0, 1), and of (1 + u)^n q(width / (1 + u)) in (0, infinity).
    const long double width = high - low;
    long double power = 1;
    for (Term& term : terms) {
        term.value *= power;
        term.magnitude *= power;
        power *= width;
    }
    std::reverse(terms.begin(), terms.end());
    taylorShift(terms, 1);
    return mostSignChanges(terms);
}

}  // namespace quorvex::analysis
