// Arithmetic faults of a calculation: a division by zero, an overflow, a logarithm of a
// value that is not positive. They abandon the calculation with the run-time error
// number the user is shown (11, 6 or 5), so that the screen can put the project back.
//
// Divisions whose divisor can be zero and logarithms go through the checked helpers;
// overflows (and any other invalid operation) are read from the floating-point
// exception flags after each pass and solver step.
#pragma once

#include <cfenv>

namespace quorvex::engine {

// numerator / divisor; a zero divisor is error 11, whatever the numerator (0 / 0 too).
float checkedQuotient(float numerator, float divisor);

// The natural logarithm; a value of 0 or less is error 5.
float checkedLog(float value);

// Forgets the exception flags raised so far.
void clearArithmeticFlags();

// Throws the run-time error of the first raised flag, in the order division by zero,
// overflow, invalid operation; underflow and inexact results are no faults.
void throwOnArithmeticFlags();

// Keeps the exception flags as they are across code that is not part of the figures
// (drawing the progress marks), so that it can neither hide nor raise a fault.
class ArithmeticFlagsKept {
public:
    ArithmeticFlagsKept() { std::fegetexceptflag(&saved_, FE_ALL_EXCEPT); }
    ~ArithmeticFlagsKept() { std::fesetexceptflag(&saved_, FE_ALL_EXCEPT); }
    ArithmeticFlagsKept(const ArithmeticFlagsKept&) = delete;
    ArithmeticFlagsKept& operator=(const ArithmeticFlagsKept&) = delete;

private:
    std::fexcept_t saved_{};
};

}  // namespace quorvex::engine
