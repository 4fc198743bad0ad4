// The natural logarithm and the exponential in double-double precision: the power's
// path for exponents that are not small whole numbers.
//
// Error: every double-double operation is within about 2^-104 of its exact result. The
// logarithm of a float is within 2^-100 of its value relative to it; e^z for |z| <= 105
// (which covers every result near single precision's range) is within 2^-92 of e^z
// relative to it. So y * ln(x) and its exponential give x^y within 2^-90, and the power
// treats it as known within 2^-80.
#pragma once

#include "numeric/double_double.h"

namespace quorvex::numeric {

// ln(value) for a finite value > 0.
DoubleDouble naturalLog(float value);

// e^z for |z.hi| <= 700.
DoubleDouble exponential(DoubleDouble z);

}  // namespace quorvex::numeric
