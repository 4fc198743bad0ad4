#include "engine/discounting.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/arithmetic_fault.h"
#include "support/run_time_errors.h"

namespace quorvex::engine {
namespace {

// The sum divides its terms side by side, but a division by zero still comes in its
// place: after an overflow of the terms before it (6), before one after it (11).
TEST(PresentValue, ADivisionByZeroComesInItsPlaceAmongTheTerms)
{
    const struct {
        const char* name;
        float zeroAt;  // the period whose divisor is 0
        int number;
    } cases[] = {{"overflow first", 3, 6}, {"division first", 1, 11}, {"no zero divisor", 0, 6}};
    for (const auto& each : cases) {
        model::Series flows{};
        model::Series divisors{};
        divisors.fill(1);
        flows[1] = 3e38f;
        flows[2] = 3e38f;  // the sum overflows here
        flows[3] = 1;
        if (each.zeroAt > 0) divisors[static_cast<int>(each.zeroAt)] = 0;
        const int number = testing::errorNumberOf([&] {
            clearArithmeticFlags();
            presentValue(flows, divisors, 3, 0);
            throwOnArithmeticFlags();
        });
        EXPECT_EQ(number, each.number) << each.name;
    }
    clearArithmeticFlags();
    model::Series flows{};
    model::Series divisors{};
    divisors.fill(1);
    flows[2] = 1;
    divisors[2] = 0;
    EXPECT_EQ(presentValue(flows, divisors, 3, 5, ZeroDivisor::infinite), std::numeric_limits<float>::infinity())
        << "a report's sum takes the term the division gives";
    clearArithmeticFlags();
}

}  // namespace
}  // namespace quorvex::engine
