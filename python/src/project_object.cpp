/*
 * Gives Python the project class and the functions that make one, and wraps each change in its
 * safeguards. A period list or a curve has its Python values converted first and is then applied
 * inside enterLoadable(), which puts the project back if it would no longer load from its file.
 * The refresh pass keeps a copy of its own and lets the original error through. Saving makes the
 * same reload check before it writes.
 */
#include "project_object.h"

#include <pybind11/stl/filesystem.h>

#include <filesystem>

#include "analysis/loaded_project.h"
#include "engine/table_refresh.h"
#include "entered_values.h"
#include "errors.h"
#include "files/project_store.h"
#include "gil_handoff.h"
#include "loadable_entry.h"
#include "model/curves.h"
#include "new_project.h"
#include "period_entries.h"
#include "project_values.h"
#include "python_numbers.h"
#include "python_text.h"
#include "result_object.h"

namespace quorvex::python {
namespace {

namespace py = pybind11;
using model::Project;

model::Project load(const std::filesystem::path& path)
{
    // No Python object may be touched while this lives; the path is already a C++ value. Its
    // destructor takes the GIL back on a return and on an exception alike, before pybind11 builds
    // the Python result or error.
    const ReleasedGil released;
    return analysis::loadProject(path);
}

// A project that its file would not load back into (values written into its series
// views directly) is not saved: the old file stays and the load's error is raised.
void save(const Project& project, const std::filesystem::path& path)
{
    // Thrown as if a load had failed, so the fault's number picks the Python class in the
    // translator.
    if (const auto fault = analysis::reloadFault(project)) throw *fault;
    files::saveProjectPath(path, files::hostFileSystem(), project);
}

void enterPeriods(Project& project, const std::string& line, py::handle entries)
{
    // An unknown line is a wrong argument rather than a refused entry, hence ValueError; the
    // message takes its names from the same table that the lookup searches.
    const PeriodList* list = periodListOf(line);
    if (!list) {
        std::string names;
        for (const std::string& name : periodListNames()) names += " " + name;
        throw py::value_error("a period list is one of" + names + ", not " + line);
    }
    // Converted before the change begins, so a value of the wrong type raises while the project is
    // untouched.
    const std::vector<PeriodEntry> listEntries = periodEntries(entries, line);
    enterLoadable(project, line, [&] {
        enterPeriodList(project, *list, listEntries);
        endItemEdit(project, false);
    });
}

// A curve as item 25 of the data inputs screen applies it: on the series as they
// stand, with the typed percent and rate; the data inputs screen follows.
auto curve(void (*apply)(Project&))
{
    // The function pointer is captured by value, because the lambda lives on in the Python method
    // after curve() has returned.
    return [apply](Project& project, double percent, double rate) {
        const float curvePercent = projectNumber(percent, "the curve's percent");
        const float curveRate = projectNumber(rate, "the curve's rate");
        // The text opens the message of a refusal: "the curve is refused: ...". The percent and
        // rate are set inside the change, so a refusal puts them back together with the series.
        enterLoadable(project, "the curve", [&] {
            project.curvePercent = curvePercent;
            project.curveRate = curveRate;
            apply(project);
            model::nameAnalysisMode(project);
        });
    };
}

void refreshTables(Project& project)
{
    // A fault can strike midway through the pass, with some series already rewritten, so the whole
    // project is copied first and put back on any exception. The bare throw passes the same
    // exception on, and a RunTimeError still becomes the Python class that its number selects.
    const auto kept = std::make_unique<Project>(project);
    try {
        engine::refreshTables(project);
        model::nameAnalysisMode(project);
    } catch (...) {
        project = *kept;
        throw;
    }
}

std::string representation(const Project& project)
{
    // The title is held in code page 437 and decoded to a str; Python's repr then adds the quotes
    // and escapes. The periods are a float, which to_string would print as 20.000000 without the
    // cast.
    return "<quorvex.Project " + py::repr(decodeCp437(project.projectTitle)).cast<std::string>() + ", " +
           std::to_string(static_cast<int>(project.analysisPeriods)) + " periods>";
}

}  // namespace

void bindProject(py::module_& module)
{
    // No constructor is bound here, which leaves load(), new() and the copy methods as the ways to
    // get a project.
    py::class_<Project> project(module, "Project",
                                "One project as the program holds it in memory: every value of the data model under "
                                "its name in snake case (analysisPeriods is analysis_periods). Made by load() or "
                                "new(); not pickled (send file paths to other processes).");
    bindProjectValues(project);
    // Functions that take a Project reference first become methods that work on the object Python
    // holds, so edits happen in place. The three copy methods return by value and so give Python a
    // separate object; a deep copy has no use for the memo.
    project
        .def("calculate", &calculate,
             "Calculates the project as the Calc key does, with the GIL released, and returns its Result. The project "
             "is not changed: the same project gives the same result however often and in whatever order it is "
             "calculated or analysed. The solved figures (a derived equity, the life-cycle price, the capitalized "
             "value) are on the Result, and Result.project is the project as the program leaves it after Calc. "
             "Raises CannotCompute, NoAnalysisMode or ArithmeticFault.")
        .def("save", &save, py::arg("path"),
             "Writes the project file (Version 3.0) by its host path through the safe replace: a failed save "
             "(FileError) leaves an earlier file as it was.")
        .def(
            "copy", [](const Project& p) { return p; }, "A copy of the project.")
        .def("__copy__", [](const Project& p) { return p; })
        .def(
            "__deepcopy__", [](const Project& p, const py::dict&) { return p; }, py::arg("memo"))
        .def("enter_periods", &enterPeriods, py::arg("line"), py::arg("entries"),
             "Enters amounts for single periods of a line as its period list does: entries is a mapping of period to "
             "amount (or pairs). A period beyond the time frame or below 0 is refused (EntryRefused) before anything "
             "is stored; periods round to the nearest whole period (halves to even); tax credits of period 1 take the "
             "investment tax credit on top; the line's first-period value becomes 0 so that the period extension, "
             "which follows, keeps the entries. Lines: units, revenue_per_unit, other_income, direct_cost_per_unit, "
             "payroll_cost, admin_gen_cost, new_fixed_assets, depreciation, tax_debits, tax_credits.")
        .def("apply_learning_curve", curve(model::applyLearningCurve), py::arg("percent"), py::arg("rate"),
             "The learning curve on the units as the curves screen applies it: the first period at percent % of its "
             "units, the shortfall regained by rate % a period; first_units becomes 0.")
        .def("apply_market_entry_curve", curve(model::applyMarketEntryCurve), py::arg("percent"), py::arg("rate"),
             "The market-entry curve on the prices, as apply_learning_curve() on the units; first_revenue_per_unit "
             "becomes 0.")
        .def("refresh_tables", &refreshTables,
             "The refresh pass of the R key: one simulation pass that fills the computed series. An arithmetic fault "
             "raises ArithmeticFault and leaves the project as it was.")
        .def("__repr__", &representation);

    // The filesystem header of pybind11 lets the path be a str or a path object.
    module.def("load", &load, py::arg("path"),
               "Loads a project file by its host path as Old.dta loads it in a program just started: the start-up "
               "defaults, the file, the refresh pass. Raises FileError (53 a missing file, 64 a folder, 62 a file "
               "that ends early, ...) or ArithmeticFault.");
    // newProject() takes py::kwargs, so pybind11 hands over all keywords unchecked and refuses
    // positional arguments; unknown names are caught in newProject() itself.
    module.def("new", &newProject,
               "Builds a project from keyword arguments the way the guided entry of New.dta stores its answers "
               "(see the stub for the names): rates are typed percents, divided by 100 in single precision; "
               "new_fixed_assets and the period lists map periods to amounts; the time frame, the life, the analysis "
               "option and the list periods are refused as the entry refuses them (EntryRefused). The derived "
               "values and the period extension follow, then the curves when given.");
}

}  // namespace quorvex::python
