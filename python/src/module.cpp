// The extension quorvex._core: the program's pure layers (no curses) for Python.
#include <pybind11/pybind11.h>

#include "chart_object.h"
#include "errors.h"
#include "project_object.h"
#include "result_object.h"
#include "risk_object.h"
#include "solve_object.h"

PYBIND11_MODULE(_core, module)
{
    module.doc() = "QUORVEX capital budgeting: projects loaded, built, calculated and reported as the program does.";
    module.attr("__version__") = QUORVEX_VERSION;
    quorvex::python::translateRunTimeErrors();
    // pybind11 writes a function's signature text when the function is defined, so a type bound by
    // then appears under its Python name and one bound later under its C++ name.
    quorvex::python::bindResult(module);
    quorvex::python::bindProject(module);
    quorvex::python::bindRisk(module);
    quorvex::python::bindSolve(module);
    quorvex::python::bindChart(module);
}
