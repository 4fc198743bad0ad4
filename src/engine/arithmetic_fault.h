// Arithmetic faults of a calculation: a division by zero, an overflow, a logarithm of a
// value that is not positive. They abandon the calculation with the run-time error
// number the user is shown (11, 6 or 5), so that the screen can put the project back.
//
// Divisions whose divisor can be zero and logarithms go through the checked helpers;
// overflows (and any other invalid operation) are read from the floating-point
// exception flags after each pass and solver step. The number is that of the first
// faulting operation: a checked division by zero after an overflow in the same step
// is the overflow.
#pragma once

#include <cfenv>

namespace quorvex::engine {

// Error 11, or the fault of a flag raised before it (throwOnArithmeticFlags).
[[noreturn]] void throwDivisionByZero();

// numerator / divisor; a zero divisor is error 11, whatever the numerator (0 / 0 too).
inline float checkedQuotient(float numerator, float divisor)
{
    if (divisor == 0.0f) throwDivisionByZero();
    return numerator / divisor;
}

// The natural logarithm; a value of 0 or less is error 5.
float checkedLog(float value);

// Forgets the exception flags raised so far.
void clearArithmeticFlags();

// Throws the run-time error of the first raised flag, in the order division by zero,
// overflow, invalid operation; underflow and inexact results are no faults.
void throwOnArithmeticFlags();

// The flags of faults raised: division by zero, overflow, invalid operation.
inline int raisedFaultFlags() { return std::fetestexcept(FE_DIVBYZERO | FE_OVERFLOW | FE_INVALID); }

// Whether any flag of a fault is raised.
inline bool arithmeticFlagsRaised() { return raisedFaultFlags() != 0; }

// Runs code that is not part of the figures (drawing the progress marks) so that it can
// neither hide nor raise a fault: a fault raised before it is thrown first, and the
// flags it raises itself are forgotten.
template <typename Code>
void runOutsideTheFigures(Code code)
{
    throwOnArithmeticFlags();
    code();
    if (arithmeticFlagsRaised()) clearArithmeticFlags();
}

}  // namespace quorvex::engine
