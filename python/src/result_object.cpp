#include "result_object.h"

#include <pybind11/numpy.h>
#include <pybind11/stl.h>

#include <cmath>
#include <optional>
#include <string_view>

#include "analysis/calculation_run.h"
#include "analysis/decision_metrics.h"
#include "analysis/report_text.h"
#include "errors.h"
#include "exports/project_outcome.h"
#include "exports/result_figures.h"
#include "exports/schema.h"
#include "gil_handoff.h"
#include "python_numbers.h"
#include "python_text.h"
#include "report/report_values.h"
#include "risk/factor_sampler.h"
#include "text/number_text.h"

namespace quorvex::python {
namespace {

namespace py = pybind11;
using model::Project;
using Figure = std::optional<float>;

// The rows of the report's sensitivity table, each the runs at -10 %, 100 % and +10 %,
// named as the risk analysis and the solve name the groups.
constexpr int firstRuns[] = {2, 5, 8, 11, 14};
constexpr risk::FactorName groups[] = {risk::FactorName::units, risk::FactorName::price, risk::FactorName::variable,
                                       risk::FactorName::fixed, risk::FactorName::assets};
constexpr const char* columnNames[] = {
    "rate_down", "rate_base", "rate_up", "life_cycle_cost_down", "life_cycle_cost_base", "life_cycle_cost_up"};

py::object pandas() { return py::module_::import("pandas"); }

py::object sensitivities(const Result& result)
{
    const Project& p = *result.project;
    py::array_t<double> values({5, 6});
    auto cells = values.mutable_unchecked<2>();
    py::list index;
    for (py::ssize_t row = 0; row < 5; ++row) {
        index.append(std::string(risk::nameOf(groups[row])));
        for (py::ssize_t k = 0; k < 3; ++k) {
            const int run = firstRuns[row] + static_cast<int>(k);
            // A rate that was not found is NaN; the base case's runs (the middle column) copy run 1.
            const int ownRun = k == 1 ? 1 : run;
            const bool found = result.missingRates[static_cast<std::size_t>(ownRun)] == engine::Cause::none;
            cells(row, k) = found ? shortestDouble(p.sensitivityRates[run]) : NAN;
            // The price row's costs at -10 % and +10 % mean nothing: the price is what the solve finds.
            const bool meaningless = groups[row] == risk::FactorName::price && k != 1;
            cells(row, 3 + k) = meaningless ? NAN : shortestDouble(p.sensitivityLifeCycleCosts[run]);
        }
    }
    py::list columns;
    for (const char* name : columnNames) columns.append(name);
    return pandas().attr("DataFrame")(values,
                                      py::arg("index") = pandas().attr("Index")(index, py::arg("name") = "group"),
                                      py::arg("columns") = columns);
}

py::dict labelsOf(const Project& p)
{
    py::dict labels;
    for (const auto& [name, label] : exports::lineLabels(p)) labels[name.c_str()] = label;
    return labels;
}

// Periods 0 to analysis_periods in dollars, a column a series under its schema name.
py::object periods(const Project& p)
{
    py::dict columns;
    for (const model::Field<model::Series>& field : model::seriesFields()) {
        const std::vector<float> table = exports::periodTable(p, field);
        py::array_t<double> values(static_cast<py::ssize_t>(table.size()));
        for (std::size_t period = 0; period < table.size(); ++period)
            values.mutable_at(static_cast<py::ssize_t>(period)) = shortestDouble(table[period]);
        columns[exports::schemaName(field.name).c_str()] = values;
    }
    py::object frame = pandas().attr("DataFrame")(columns);
    frame.attr("index").attr("name") = "period";
    frame.attr("attrs")["period_unit"] = exports::periodUnit(p);
    frame.attr("attrs")["labels"] = labelsOf(p);
    return frame;
}

report::ReportForm reportForm(std::string_view kind)
{
    if (kind == "pagewise") return report::ReportForm::pagewise;
    if (kind == "sideways") return report::ReportForm::sideways;
    // comma_delimited is the module's old name of the form.
    if (kind == "delimited" || kind == "comma_delimited") return report::ReportForm::commaDelimited;
    if (kind == "printer") return report::ReportForm::printer;
    throw py::value_error("a report is pagewise, sideways, delimited or printer, not " + std::string(kind));
}

py::str reportOf(const Result& result, const std::string& kind)
{
    const report::ReportForm form = reportForm(kind);
    std::string text;
    {
        const ReleasedGil released;
        text = analysis::reportText(*result.project, form);
    }
    return decodeCp437(text);
}

// The base case's rate of return, none where the calculation found none.
Figure rateOfReturn(const Result& result)
{
    if (result.missingRates[1] != engine::Cause::none) return std::nullopt;
    return result.project->runRate[1];
}

py::dict figuresOf(const Result& result)
{
    py::dict values;
    for (const exports::ResultFigure& figure : exports::resultFigures())
        values[figure.name] = figureObject(exports::figureValue(figure, *result.project, result.missingRates[1]));
    return values;
}

// The decision metrics of the batch tool, from the final display pass, as a Series
// named by the title: NaN where a formula has no value.
py::object metricsOf(const Result& result)
{
    const Project& p = *result.project;
    const analysis::DecisionMetrics metrics = analysis::decisionMetrics(analysis::cashFlowsOf(p));
    py::dict values;
    for (const auto& [name, value] : exports::namedMetrics(metrics))
        values[name] = std::visit(
            [](const auto& figure) -> py::object {
                if constexpr (std::is_same_v<std::decay_t<decltype(figure)>, std::optional<float>>)
                    return py::float_(shortestDouble(figure.value_or(NAN)));
                else
                    return py::cast(figure);
            },
            value);
    return pandas().attr("Series")(values, py::arg("name") = decodeCp437(p.projectTitle), py::arg("dtype") = "object");
}

// The title, the mode and its headline figures: "<quorvex.Result 'DELIVERY FLEET' RR:
// rate=0.056880414 (IRR, per period), life_cycle_cost=35.663517>", and the capitalized
// value in PV mode.
std::string representation(const Result& result)
{
    const Project& p = *result.project;
    const Figure rate = rateOfReturn(result);
    std::string text = "<quorvex.Result " + py::repr(decodeCp437(p.projectTitle)).cast<std::string>() + " " +
                       exports::modeName(p) + ": rate=" + (rate ? text::shortestText(*rate) : "None") + " (" +
                       (report::isEquityProject(p) ? "EqRR" : "IRR") + ", per " + exports::periodUnit(p) +
                       "), life_cycle_cost=" + text::shortestText(p.runLifeCycleCost[1]);
    if (p.modePresentValue >= 1) text += ", capitalized_value=" + text::shortestText(p.beginningInvestment);
    return text + ">";
}

// The calculation and the preparation of its views on the copy the result holds.
void calculateAndPrepare(engine::Result& calculated)
{
    analysis::calculateInPlace(calculated);
    if (calculated.outcome == engine::CalculationOutcome::finished) report::prepareForViews(calculated.calculated);
}

}  // namespace

Result calculate(const Project& project)
{
    // The project is copied while the GIL is held, straight into the result that the
    // calculation then works on alone; only the calculation lets go of the GIL. The
    // module's setters and numpy's arithmetic in place on a series view change a
    // project under the GIL, so the copy sees it between two such changes: copied
    // without the GIL it could take half of a period extension, or a title's text
    // while a setter frees it. (An assignment into a view, view[:] = ..., is numpy's
    // own copy, which lets go of the GIL: the README asks callers to order those.)
    const auto calculated = std::make_shared<engine::Result>(project);
    {
        const ReleasedGil released;
        calculateAndPrepare(*calculated);
    }
    if (calculated->outcome == engine::CalculationOutcome::failed) raiseCannotCompute(calculated->cause);
    if (calculated->outcome == engine::CalculationOutcome::needsMode)
        raiseError("NoAnalysisMode", 0, "no analysis mode is chosen: set analysis_option to RR, LC or PV");
    // The result keeps the calculated project, and with it the rest of the calculation's result.
    return Result{std::shared_ptr<const Project>(calculated, &calculated->calculated), calculated->missingRates};
}

void bindResult(py::module_& module)
{
    py::class_<Result> result(module, "Result",
                              "The result of Project.calculate(): the figures of the calculation, its sensitivities "
                              "and period lines as pandas DataFrames, and its reports. It keeps its own copy of the "
                              "calculated project, so later changes to the project do not change it.");
    const auto figures = exports::resultFigures();
    py::tuple names(figures.size());
    for (std::size_t i = 0; i < figures.size(); ++i) {
        const exports::ResultFigure& figure = figures[i];
        names[i] = figure.name;
        result.def_property_readonly(
            figure.name,
            [&figure](const Result& r) {
                return figureObject(exports::figureValue(figure, *r.project, r.missingRates[1]));
            },
            figure.meaning);
    }
    module.attr("FIGURE_NAMES") = names;
    result
        .def_property_readonly(
            "rate", [](const Result& r) { return figureObject(rateOfReturn(r)); }, "Old name of rate_of_return.")
        .def_property_readonly(
            "present_value", [](const Result& r) { return shortestDouble(r.project->presentValueInvest); },
            "Old name of present_value_invest.")
        .def_property_readonly(
            "future_value", [](const Result& r) { return shortestDouble(r.project->firstRunFutureValueInvest); },
            "Old name of first_run_future_value_invest.")
        .def_property_readonly(
            "rate_status", [](const Result& r) { return exports::rateStatus(r.missingRates[1]); },
            "\"ok\" when the calculation found a rate of return, else \"no rate of return: \" and why (rate is "
            "None).")
        .def_property_readonly(
            "rate_cause", [](const Result& r) { return causeObject(r.missingRates[1]); },
            "Why the base case has no rate of return (rate is None): \"no_sign_change\", \"no_revenue\", "
            "\"rate_search_left_range\" or \"ending_balance_below_limit\"; None where it has one.")
        .def_property_readonly(
            "title", [](const Result& r) { return decodeCp437(r.project->projectTitle); }, "The project's title.")
        .def_property_readonly(
            "mode", [](const Result& r) { return exports::modeName(*r.project); },
            "The analysis mode: \"RR\", \"LC\" or \"PV\".")
        .def_property_readonly(
            "rate_kind", [](const Result& r) { return exports::rateKind(*r.project); },
            "\"equity\" when rate is the equity rate of return (EqRR), \"internal\" for the IRR.")
        .def_property_readonly(
            "period_unit", [](const Result& r) { return exports::periodUnit(*r.project); },
            "The project's period, \"month\", \"quarter\" or \"year\": every rate is a fraction of one.")
        .def_property_readonly(
            "labels", [](const Result& r) { return labelsOf(*r.project); },
            "The report's own name of each series it shows (the user's line labels among them), by the column "
            "names of periods.")
        .def_property_readonly("figures", &figuresOf,
                               "Every figure of FIGURE_NAMES in a dict, None where a figure does not apply.")
        .def_property_readonly(
            "metrics", &metricsOf,
            "The decision metrics of the final display pass as a pandas Series named by the title (the batch "
            "tool's; the README's Schema gives the formulas): simple_payback and discounted_payback (periods), "
            "net_present_value (dollars), profitability_index, mirr (per period), each NaN where its formula has "
            "no value, sign_changes of the flows and several_rates_possible (more than one).")
        .def_property_readonly(
            "sensitivities", &sensitivities,
            "The report's SENSITIVITIES as a DataFrame: one row for each group (units, price, variable, fixed, "
            "assets, the report's UNITS ... FIXED ASSETS); the rates of return at -10 %, 100 % and +10 % (rate_down, "
            "rate_base, rate_up: the EqRR of an equity project, else the IRR) and the first period's life-cycle "
            "costs (life_cycle_cost_down ...). The price row's life-cycle costs at -10 % and +10 %, which the "
            "report prints as 0, are NaN, and so is a rate of return that was not found.")
        .def_property_readonly(
            "periods", [](const Result& r) { return periods(*r.project); },
            "Every period series as a DataFrame, a copy: one row for each period 0 to analysis_periods (0 is the "
            "outlay: after_tax_net_cash_flow and cumulative_net_cash_flow are minus the total initial investment), "
            "a column a series under its schema name, money in dollars; attrs hold period_unit and labels.")
        .def_property_readonly(
            "project", [](const Result& r) { return Project(*r.project); },
            "A copy of the project as the program leaves it after Calc: the life-cycle prices, the capitalized "
            "investment or the derived equity in place, and the tables of the final display pass (to save what "
            "the program would save).")
        .def("report", &reportOf, py::arg("kind") = "pagewise",
             "The report as text: \"pagewise\", \"sideways\" and \"delimited\" (old name \"comma_delimited\") "
             "are the .PRN files (encoded as cp437, byte for byte the file), \"printer\" the printed report with its "
             "control characters.")
        .def("__repr__", &representation);
}

}  // namespace quorvex::python
