#include "chart_object.h"

#include <algorithm>
#include <string>

#include "analysis/rates_of_return.h"
#include "exports/vega_lite_charts.h"
#include "gil_handoff.h"
#include "result_object.h"

namespace quorvex::python {
namespace {

namespace py = pybind11;

std::string nameList()
{
    std::string list;
    for (const std::string& name : exports::projectChartNames()) list += (list.empty() ? "" : ", ") + name;
    return list;
}

// The specification as a dict (through json.loads), which a notebook shows as the chart
// when it is given to altair or to IPython's display with the Vega-Lite MIME type.
py::object chartOf(const Result& result, const std::string& name)
{
    const auto& names = exports::projectChartNames();
    if (std::find(names.begin(), names.end(), name) == names.end())
        throw py::value_error("no chart \"" + name + "\": the charts are " + nameList());
    std::string specification;
    {
        const ReleasedGil unlocked;
        specification = *exports::projectChart(name, *result.project, analysis::ratesOfReturn(*result.project));
    }
    return py::module_::import("json").attr("loads")(specification);
}

}  // namespace

void bindChart(py::module_& module)
{
    auto result = py::reinterpret_borrow<py::class_<Result>>(module.attr("Result"));
    static const std::string doc =
        "A chart of the result as its Vega-Lite specification (a dict, the one the batch tool's pages "
        "draw): " +
        nameList() +
        ". Money is in dollars, rates are fractions per period. In a notebook, "
        "IPython.display.display({'application/vnd.vegalite.v5+json': spec}, raw=True) draws it.";
    result.def("chart", &chartOf, py::arg("name"), doc.c_str());
}

}  // namespace quorvex::python
