// The module's errors: the exception classes of quorvex.errors raised from C++ with the
// program's error number and message.
#pragma once

#include <pybind11/pybind11.h>

#include <string>

#include "engine/calculation_cause.h"

namespace quorvex::python {

// Raises the error class of quorvex.errors with the number and message.
[[noreturn]] void raiseError(const char* errorClass, int number, const std::string& message);

// The cause's name as Python gives it: a str, or None for Cause::none.
pybind11::object causeObject(engine::Cause cause);

// A calculation that failed: CannotCompute, number 0, "can't compute: " and the cause's
// text, with the cause's name as its .cause (None where it is not known).
[[noreturn]] void raiseCannotCompute(engine::Cause cause);

// A value the entry screens refuse: EntryRefused, number 0.
[[noreturn]] void refuseEntry(const std::string& message);

// Turns model::RunTimeError into ArithmeticFault (5, 6, 11) or FileError (any other
// number) wherever the module's C++ code lets it out, and a failed conversion of a
// Python value into a TypeError.
void translateRunTimeErrors();

}  // namespace quorvex::python
