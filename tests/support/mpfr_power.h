// The reference power of the proofs: MPFR's correctly rounded power at 24 bits with
// single precision's exponent range and subnormals.
#pragma once

namespace quorvex::test {

float mpfrPower(float base, float exponent);

// The same float, NaNs of any sign or payload counting as one.
bool sameFloat(float a, float b);

}  // namespace quorvex::test
