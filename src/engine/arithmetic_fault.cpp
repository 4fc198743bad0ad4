/*
 * Turns arithmetic faults into run-time errors, found by a test before the operation or by the
 * floating-point flags of earlier ones. Those flags stay raised until cleared, so a calculation
 * clears them before its first step.
 */
#include "engine/arithmetic_fault.h"

#include <cmath>

#include "model/run_time_error.h"

namespace quorvex::engine {

using model::RunTimeError;
namespace errorNumber = model::errorNumber;

void throwDivisionByZero()
{
    // A fault whose flag is raised came before this division.
    throwOnArithmeticFlags();
    throw RunTimeError(errorNumber::divisionByZero, "Division by zero");
}

float checkedLog(float value)
{
    // Negated so that a NaN is refused too; value <= 0 would let it through.
    if (!(value > 0.0f)) throw RunTimeError(errorNumber::illegalFunctionCall, "Illegal function call");
    return std::log(value);
}

void clearArithmeticFlags() { std::feclearexcept(FE_ALL_EXCEPT); }

void throwOnArithmeticFlags()
{
    const int raised = raisedFaultFlags();
    if (raised == 0) return;
    // Cleared before throwing, so the next check cannot report this fault again; raised keeps the
    // flags for the tests below.
    std::feclearexcept(FE_ALL_EXCEPT);
    if (raised & FE_DIVBYZERO) throw RunTimeError(errorNumber::divisionByZero, "Division by zero");
    if (raised & FE_OVERFLOW) throw RunTimeError(errorNumber::overflow, "Overflow");
    throw RunTimeError(errorNumber::illegalFunctionCall, "Illegal function call");
}

}  // namespace quorvex::engine
