// Powers of (1 + rate) and the present-value sums built from them. The powers are those
// of the general power function, so a sum over a kept table is bit for bit the sum
// that computes each power afresh.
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

// The powers (1 + rate)^p for p = 0..periods, computed once for a rate and a number of
// periods and kept until either changes. A calculation discounts at the one discount
// rate and compounds at the one compounding rate in every run.
class PowerTable {
public:
    const model::Series& powers(float rate, int periods);

private:
    model::Series powers_{};
    std::uint32_t rateBits_ = 0;
    int periods_ = -1;
};

// The same sum with the powers taken from a table: divisors[p] = (1 + rate)^p.
float presentValue(const model::Series& flows, const model::Series& divisors, int periods, float outlay,
                   ZeroDivisor zeroDivisor = ZeroDivisor::fault);

}  // namespace quorvex::engine
