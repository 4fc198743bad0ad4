// Numbers between Python and the project: single-precision values and the period
// entries of the period lists from Python, and figures to Python.
#pragma once

#include <pybind11/pybind11.h>

#include <optional>
#include <string>
#include <vector>

#include "period_entries.h"
#include "python_text.h"
#include "text/number_text.h"

namespace quorvex::python {

// A number as the single-precision value the project keeps, "what" naming it in the
// messages. What is not a number (a str, a bool, None) is a TypeError; what no entry
// screen takes (not a number, an infinity, a value beyond single precision) is refused
// (EntryRefused).
float projectNumber(double value, const std::string& what);
float projectNumber(pybind11::handle value, const std::string& what);

// The entries of a period list: a mapping of period to amount, or pairs of them (a
// TypeError otherwise).
std::vector<PeriodEntry> periodEntries(pybind11::handle entries, const std::string& what);

// A single-precision figure goes to Python as the float of its shortest text, which reads
// back to the same float (0.28, not 0.2800000011920929).
using text::shortestDouble;
// That as a Python float, None for no figure.
pybind11::object figureObject(std::optional<float> value);
// A value that counts (periods, iterations) as an int when it is whole, else as a float.
pybind11::object countObject(float value);

}  // namespace quorvex::python
