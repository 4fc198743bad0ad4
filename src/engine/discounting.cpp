/*
 * Builds powers of one plus a rate and sums cash flows divided by them, either from a rate, with a
 * table made for that one sum, or from divisors the caller already holds. A PowerTable returns a
 * reference to its single stored series, which both of its methods fill, so a call with a
 * different key changes what an earlier reference shows. Terms may be computed side by side, but
 * they are added from period 1 upward, because rounding in single precision depends on the order.
 */
#include "engine/discounting.h"

#include <bit>
#include <span>

#include "engine/arithmetic_fault.h"
#include "model/period_extension.h"
#include "numeric/power.h"

namespace quorvex::engine {

float growthFactor(float rate, float p)
{
    const float base = 1 + rate;
    return numeric::power(base, p);
}

namespace {

void fillPowers(model::Series& powers, float rate, int periods)
{
    // Entry 0 is filled too, hence periods + 1 entries: a rate of 0.1 over 2 periods gives about
    // 1, 1.1 and 1.21.
    numeric::fillPowers(1 + rate, std::span(powers).first(periods + 1));
}

}  // namespace

float presentValue(const model::Series& flows, float rate, int periods, float outlay, ZeroDivisor zeroDivisor)
{
    model::Series powers;
    fillPowers(powers, rate, periods);
    return presentValue(flows, powers, periods, outlay, zeroDivisor);
}

float presentValue(const model::Series& flows, const model::Series& divisors, int periods, float outlay,
                   ZeroDivisor zeroDivisor)
{
    float sum = -outlay;
    // With ZeroDivisor::infinite a zero divisor goes on to divideTerms, where a nonzero flow gives
    // an infinity and a zero flow a NaN.
    if (zeroDivisor == ZeroDivisor::fault && anyZeroDivisor(divisors, periods)) {
        // Term by term: the division by zero stops the sum in its place, after the faults
        // of the terms before it.
        for (int p = 1; p <= periods; ++p) sum = sum + checkedQuotient(flows[p], divisors[p]);
        return sum;
    }
    model::Series terms;
    divideTerms(flows, divisors, periods, terms);
    for (int p = 1; p <= periods; ++p) sum = sum + terms[p];
    return sum;
}

[[gnu::target_clones("avx2", "default")]] bool anyZeroDivisor(const model::Series& divisors, int periods)
{
    int zeros = 0;
    for (int p = 1; p <= periods; ++p) zeros |= static_cast<int>(divisors[p] == 0.0f);
    return zeros != 0;
}

[[gnu::target_clones("avx2", "default")]] void divideTerms(const model::Series& flows, const model::Series& divisors,
                                                           int periods, model::Series& quotients)
{
    for (int p = 1; p <= periods; ++p) quotients[p] = flows[p] / divisors[p];
}

[[gnu::target_clones("avx2", "default")]] void multiplyTerms(const model::Series& flows,
                                                             const model::Series& factors, int periods,
                                                             model::Series& products)
{
    for (int p = 1; p <= periods; ++p) products[p] = flows[p] * factors[p];
}

const model::Series& PowerTable::powers(float rate, int periods)
{
    // Rates are compared by their bits, so even a NaN rate matches its own table. The initial key
    // has periods of -1, which no request for 0 or more periods can match.
    const Key key{std::bit_cast<std::uint32_t>(rate), false, 0, periods};
    if (key != key_) {
        fillPowers(powers_, rate, periods);
        key_ = key;
    }
    return powers_;
}

const model::Series& PowerTable::powersToHorizon(float rate, float horizon)
{
    const int periods = model::periodsUpTo(horizon);
    const Key key{std::bit_cast<std::uint32_t>(rate), true, std::bit_cast<std::uint32_t>(horizon), periods};
    if (key != key_) {
        if (static_cast<float>(periods) == horizon) {
            // A whole horizon: the growth of period p is the whole power horizon - p, read
            // from one table of the whole powers (the same correctly rounded values).
            model::Series whole;
            fillPowers(whole, rate, periods);
            for (int p = 0; p <= periods; ++p) powers_[p] = whole[periods - p];
        } else {
            // With a horizon of 2.4, period 1 gets the exponent 1.4, which a table of whole powers
            // does not hold.
            for (int p = 0; p <= periods; ++p) powers_[p] = growthFactor(rate, horizon - static_cast<float>(p));
        }
        key_ = key;
    }
    return powers_;
}

}  // namespace quorvex::engine
