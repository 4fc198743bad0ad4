// Powers of (1 + rate) and the present-value sums built from them. The powers are the
// correctly rounded ones (numeric/power.h), so a sum over a kept table is bit for bit the
// sum that computes each power afresh.
#pragma once

#include <cstdint>

#include "model/project.h"

namespace quorvex::engine {

// (1 + rate) raised to p, in single precision.
float growthFactor(float rate, float p);

// What a present-value sum does with a divisor of 0, which only a rate of -100 % (or a
// power too small for single precision) gives.
enum class ZeroDivisor {
    fault,     // a division by zero: the calculation stops with error 11
    infinite,  // the term the division gives: a report shows it rather than stopping
};

// -outlay + the sum over p = 1..periods of flows[p] / (1 + rate)^p, added term by term
// to the negative outlay.
float presentValue(const model::Series& flows, float rate, int periods, float outlay,
                   ZeroDivisor zeroDivisor = ZeroDivisor::fault);

// Tables of powers of (1 + rate), computed once and kept until the rate, the periods or
// the horizon change. A calculation discounts at the one discount rate and compounds at the one
// compounding rate to the one time frame in every run.
class PowerTable {
public:
    // (1 + rate)^p for p = 0..periods.
    const model::Series& powers(float rate, int periods);
    // (1 + rate)^(horizon - p) for p = 0..periodsUpTo(horizon): the growth from each
    // period to the horizon, which keeps its fraction when it has one.
    const model::Series& powersToHorizon(float rate, float horizon);

private:
    struct Key {
        std::uint32_t rateBits = 0;
        bool toHorizon = false;
        std::uint32_t horizonBits = 0;
        int periods = -1;
        bool operator==(const Key&) const = default;
    };
    model::Series powers_{};
    Key key_;
};

// The same sum with the powers taken from a table: divisors[p] = (1 + rate)^p. The
// terms are divided side by side in vector registers and then added in their order.
float presentValue(const model::Series& flows, const model::Series& divisors, int periods, float outlay,
                   ZeroDivisor zeroDivisor = ZeroDivisor::fault);

// Whether any of divisors[1..periods] is 0: a sum that divides by them must then divide
// term by term, so that the division by zero comes after the faults of the terms before.
bool anyZeroDivisor(const model::Series& divisors, int periods);

// quotients[p] = flows[p] / divisors[p] and products[p] = flows[p] * factors[p] for
// p = 1..periods, side by side in vector registers: the terms of a sum, which the caller
// adds in its order.
void divideTerms(const model::Series& flows, const model::Series& divisors, int periods, model::Series& quotients);
void multiplyTerms(const model::Series& flows, const model::Series& factors, int periods, model::Series& products);

}  // namespace quorvex::engine
