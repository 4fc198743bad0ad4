/*
 * Converts numbers in both directions between Python and single precision. The projectNumber for
 * Python objects settles the type, then passes a double to the other overload, whose single range
 * check also covers both halves of the pairs in periodEntries. Figures and counts go back through
 * shortestDouble, or as an int for a whole count.
 */
#include "python_numbers.h"

#include <cmath>
#include <limits>

#include "errors.h"
#include "model/run_time_error.h"
#include "text/number_text.h"

namespace quorvex::python {

namespace py = pybind11;

namespace {

// A value beyond single precision is the program's overflow (error 6), as the entry
// screens refuse it.
[[noreturn]] void refuseBeyondSinglePrecision(const std::string& what, py::handle value)
{
    std::string given = py::repr(value).cast<std::string>();
    // Keeps messages short: an int of 401 digits shows its first 20 and then "... (401 digits)".
    if (given.size() > 24) given = given.substr(0, 20) + "... (" + std::to_string(given.size()) + " digits)";
    raiseError("EntryRefused", model::errorNumber::overflow,
               what + " takes a finite number within single precision (about ±3.4e38), not " + given);
}

}  // namespace

float projectNumber(double number, const std::string& what)
{
    // The negated test also catches NaN, for which any comparison is false; a plain "greater than"
    // would let it through.
    if (!(std::fabs(number) <= std::numeric_limits<float>::max()))
        refuseBeyondSinglePrecision(what, py::float_(number));
    return static_cast<float>(number);
}

float projectNumber(py::handle value, const std::string& what)
{
    // A bool is an int to Python, but no value of a project is a truth value.
    const bool number = !PyBool_Check(value.ptr()) &&
                        (PyFloat_Check(value.ptr()) || PyIndex_Check(value.ptr()) || py::hasattr(value, "__float__"));
    if (!number) throw py::type_error(what + " takes a number (int or float), not " + typeNameOf(value));
    const double converted = PyFloat_AsDouble(value.ptr());
    // -1.0 is both the error mark and a valid number, so only a pending Python error tells them
    // apart.
    if (converted == -1.0 && PyErr_Occurred()) {
        // An int too large for a double.
        PyErr_Clear();
        // Passes the original object, since no usable double exists to show in the message.
        refuseBeyondSinglePrecision(what, value);
    }
    return projectNumber(converted, what);
}

std::vector<PeriodEntry> periodEntries(py::handle entries, const std::string& what)
{
    const std::string expected = what + " takes a mapping of period to amount, or (period, amount) pairs";
    const py::object pairs =
        py::hasattr(entries, "items") ? entries.attr("items")() : py::reinterpret_borrow<py::object>(entries);
    // A str is iterable too, so it has to be excluded by name; the same holds for a two-character
    // str as a pair below.
    if (!py::isinstance<py::iterable>(pairs) || py::isinstance<py::str>(pairs))
        throw py::type_error(expected + ", not " + typeNameOf(entries));
    std::vector<PeriodEntry> list;
    for (const py::handle pair : pairs) {
        if (!py::isinstance<py::sequence>(pair) || py::isinstance<py::str>(pair) || py::len(pair) != 2)
            throw py::type_error(expected + ", not " + py::repr(pair).cast<std::string>() + " among them");
        // Order and duplicates are kept as given, and a period is checked only as a number, so 2.5
        // passes on to the caller.
        list.emplace_back(projectNumber(pair[py::int_(0)], what + " period"),
                          projectNumber(pair[py::int_(1)], what + " amount"));
    }
    return list;
}

py::object figureObject(std::optional<float> value)
{
    if (!value) return py::none();
    return py::float_(shortestDouble(*value));
}

py::object countObject(float value)
{
    // The bound keeps the cast in range and sends infinities, which equal their own truncation, to
    // the float branch.
    if (std::trunc(value) == value && std::fabs(value) < 1e9f) return py::int_(static_cast<long long>(value));
    return py::float_(shortestDouble(value));
}

}  // namespace quorvex::python
