/*
 * Computes a power with MPFR at the precision and exponent range of a float, so that the result is
 * rounded once, as a float would be. The MPFR variables belong to the calling thread and are
 * reused from call to call, which lets several threads ask for powers at the same time.
 */
#include "support/mpfr_power.h"

#include <mpfr.h>

#include <bit>
#include <cmath>
#include <cstdint>

namespace quorvex::test {
namespace {

struct Operands {
    mpfr_t base, exponent, result;
    Operands()
    {
        // The null pointer ends the variable argument list and needs the cast to be passed as a
        // pointer of MPFR's type.
        mpfr_inits2(24, base, exponent, result, static_cast<mpfr_ptr>(nullptr));
    }
    ~Operands()
    {
        mpfr_clears(base, exponent, result, static_cast<mpfr_ptr>(nullptr));
        mpfr_free_cache();  // the constants MPFR keeps for this thread
    }
    Operands(const Operands&) = delete;
    Operands& operator=(const Operands&) = delete;
};

}  // namespace

float mpfrPower(float base, float exponent)
{
    thread_local Operands operands;
    // Single precision: the smallest subnormal is 0.5 * 2^-148, the largest float below 2^128.
    mpfr_set_emin(-148);
    mpfr_set_emax(128);
    mpfr_set_flt(operands.base, base, MPFR_RNDN);
    mpfr_set_flt(operands.exponent, exponent, MPFR_RNDN);
    const int inexact = mpfr_pow(operands.result, operands.base, operands.exponent, MPFR_RNDN);
    // Subnormals have fewer bits: 2^-140 keeps 10 of the 24. The inexact flag of mpfr_pow tells
    // which way the first rounding went, so that this one does not round twice.
    mpfr_subnormalize(operands.result, inexact, MPFR_RNDN);
    return mpfr_get_flt(operands.result, MPFR_RNDN);
}

bool sameFloat(float a, float b)
{
    if (std::isnan(a) || std::isnan(b)) return std::isnan(a) && std::isnan(b);
    // Comparing bits keeps +0 and -0 apart, which == would not.
    return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
}

}  // namespace quorvex::test
