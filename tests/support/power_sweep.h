// Sweeps of the power against MPFR over many cases, on several threads, counting the
// cases, the differences (the first few kept for the message) and the slow paths taken.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace quorvex::test {

struct SweepCounts {
    std::uint64_t cases = 0;
    std::uint64_t differences = 0;
    std::uint64_t slowPaths = 0;
    std::uint64_t undecided = 0;
    std::string firstDifferences;

    // Counts a case; a result other than MPFR's is a difference.
    void check(float base, float exponent, float result, const char* how);
};

// Runs check(i, counts) for i = 0..count-1 over the machine's threads and adds up the
// counts, slow paths included.
SweepCounts sweep(std::uint64_t count, const std::function<void(std::uint64_t, SweepCounts&)>& check);

// Every whole exponent 1..200 of base, through the table and one power at a time.
void checkWholeExponents(float base, SweepCounts& counts);

// Case `index` of a reproducible random sample of fractional exponents: half with bases
// in [0.5, 2] and exponents in [-200, 200], half with any positive finite base and an
// exponent that keeps the result near single precision's range.
void checkFractionalExponent(std::uint64_t index, SweepCounts& counts);

}  // namespace quorvex::test
