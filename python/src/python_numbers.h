// Numbers from Python for the project: single-precision values, and the period entries
// of the period lists.
#pragma once

#include <pybind11/pybind11.h>

#include <string>
#include <vector>

#include "period_entries.h"
#include "python_text.h"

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

}  // namespace quorvex::python
