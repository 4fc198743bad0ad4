#include "python_numbers.h"

#include <cmath>
#include <limits>

#include "errors.h"

namespace quorvex::python {

namespace py = pybind11;

float projectNumber(double number, const std::string& what)
{
    if (!(std::fabs(number) <= std::numeric_limits<float>::max()))
        refuseEntry(what + " takes a finite number within single precision, not " +
                    py::repr(py::float_(number)).cast<std::string>());
    return static_cast<float>(number);
}

float projectNumber(py::handle value, const std::string& what) { return projectNumber(py::cast<double>(value), what); }

std::vector<PeriodEntry> periodEntries(py::handle entries, const std::string& what)
{
    const py::object pairs =
        py::hasattr(entries, "items") ? entries.attr("items")() : py::reinterpret_borrow<py::object>(entries);
    std::vector<PeriodEntry> list;
    for (const py::handle pair : pairs) {
        const auto [period, amount] = pair.cast<std::pair<py::object, py::object>>();
        list.emplace_back(projectNumber(period, what + " period"), projectNumber(amount, what + " amount"));
    }
    return list;
}

}  // namespace quorvex::python
