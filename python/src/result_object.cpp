#include "result_object.h"

#include <pybind11/numpy.h>
#include <pybind11/stl.h>

#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>

#include "analysis/calculation_run.h"
#include "analysis/decision_metrics.h"
#include "analysis/report_text.h"
#include "errors.h"
#include "model/period_extension.h"
#include "python_text.h"
#include "report/period_block.h"
#include "report/period_range.h"
#include "report/report_values.h"

namespace quorvex::python {
namespace {

namespace py = pybind11;
using model::Project;
using Figure = std::optional<float>;

struct FigureOf {
    const char* name;
    Figure (*value)(const Project&);
    const char* doc;
};

// clang-format off
constexpr FigureOf figures[] = {
    {"rate", [](const Project& p) -> Figure { return p.runRate[1]; },
     "The rate of return of the base case, a fraction per period: the equity rate of return (EqRR) of an equity project, else the internal rate of return (IRR)."},
    {"life_cycle_cost", [](const Project& p) -> Figure { return p.runLifeCycleCost[1]; },
     "The first period's life-cycle cost per unit of the base case: the price at which the project earns the discount rate."},
    {"total_life_cycle_cost", [](const Project& p) -> Figure { return model::analysisModeOf(p) == model::AnalysisMode::lifeCycle ? Figure(p.totalLifeCycleCost) : std::nullopt; },
     "The total life-cycle cost (TLC) of a life-cycle analysis; None in the other modes."},
    {"capitalized_value", [](const Project& p) -> Figure { return model::analysisModeOf(p) == model::AnalysisMode::presentValue ? Figure(p.beginningInvestment) : std::nullopt; },
     "The capitalized present value of a present-value analysis (the beginning investment it found); None in the other modes."},
    {"price", [](const Project& p) -> Figure { return model::analysisModeOf(p) == model::AnalysisMode::lifeCycle ? Figure(p.revenuePerUnit[1]) : std::nullopt; },
     "The first period's price that a life-cycle analysis solved for and the program stores in its project after Calc; None in the other modes."},
    {"equity", [](const Project& p) -> Figure { return p.initialEquity; },
     "The initial equity the calculation ran with (an N.L. or R.S. equity when it derived one)."},
    {"ending_equity", [](const Project& p) -> Figure { return p.endingEquity; },
     "The ending value of the equity, as the report shows it."},
    {"present_value", [](const Project& p) -> Figure { return p.presentValueInvest; },
     "The present value of the investment (P.V. INVEST.), whole dollars."},
    {"future_value", [](const Project& p) -> Figure { return p.firstRunFutureValueInvest; },
     "The future value of the investment (F.V. INVEST.)."},
    {"variable_cost_share", [](const Project& p) -> Figure { return p.variableCostShare; }, "The variable costs' share of the net revenues."},
    {"fixed_cost_share", [](const Project& p) -> Figure { return p.fixedCostShare; }, "The fixed costs' share of the net revenues."},
    {"capital_recovery_share", [](const Project& p) -> Figure { return p.capitalRecoveryShare; }, "The capital recovery's share of the net revenues."},
    {"tax_cost_share", [](const Project& p) -> Figure { return p.taxCostShare; }, "The tax cost's share of the net revenues."},
    {"profit_share", [](const Project& p) -> Figure { return p.profitShare; }, "The after-tax profit's share of the net revenues."},
};
// clang-format on

// The rows of the report's sensitivity table: each the runs at -10 %, 100 % and +10 %.
struct SensitivityRow {
    const char* name;
    int firstRun;
};
constexpr SensitivityRow sensitivityRows[] = {
    {"UNITS", 2}, {"$'S/UNIT", 5}, {"VARIABLE COSTS", 8}, {"FIXED COSTS", 11}, {"FIXED ASSETS", 14},
};
constexpr const char* adjustments[] = {"-10%", "100%", "+10%"};

py::object pandas() { return py::module_::import("pandas"); }

py::list columnNames(const std::string& prefix)
{
    py::list names;
    for (const char* adjustment : adjustments) names.append(prefix + " " + adjustment);
    return names;
}

py::object sensitivities(const Project& p)
{
    const std::string rate = report::isEquityProject(p) ? "EqRR" : "IRR";
    py::array_t<float> values({5, 6});
    auto cells = values.mutable_unchecked<2>();
    py::list index;
    for (py::ssize_t row = 0; row < 5; ++row) {
        const SensitivityRow& sensitivity = sensitivityRows[row];
        index.append(sensitivity.name);
        for (py::ssize_t k = 0; k < 3; ++k) {
            const int run = sensitivity.firstRun + static_cast<int>(k);
            cells(row, k) = p.sensitivityRates[run];
            // The price row's costs at -10 % and +10 % mean nothing: the price is what the solve finds.
            const bool meaningless = sensitivity.firstRun == 5 && k != 1;
            cells(row, 3 + k) = meaningless ? NAN : p.sensitivityLifeCycleCosts[run];
        }
    }
    py::list columns = columnNames(rate);
    for (const py::handle name : columnNames("LC $'S/UNIT")) columns.append(name);
    return pandas().attr("DataFrame")(values, py::arg("index") = index, py::arg("columns") = columns);
}

py::object periods(const Project& p)
{
    const std::vector<report::PeriodLine> lines = report::periodLines(p);
    const int last = report::lastPeriodWithin(p.analysisPeriods);
    const py::ssize_t rows = std::max(last, 0);
    py::array_t<float> values({rows, static_cast<py::ssize_t>(lines.size())});
    auto cells = values.mutable_unchecked<2>();
    py::list columns;
    for (std::size_t line = 0; line < lines.size(); ++line) {
        columns.append(decodeCp437(lines[line].name));
        const model::Series& series = p.*lines[line].series;
        for (py::ssize_t row = 0; row < rows; ++row)
            cells(row, static_cast<py::ssize_t>(line)) = series[static_cast<std::size_t>(row + 1)];
    }
    const py::object index = pandas().attr("RangeIndex")(
        1, rows + 1, py::arg("name") = decodeCp437(std::string_view(p.lineLabels[8])).attr("strip")());
    return pandas().attr("DataFrame")(values, py::arg("index") = index, py::arg("columns") = columns);
}

report::ReportForm reportForm(std::string_view kind)
{
    if (kind == "pagewise") return report::ReportForm::pagewise;
    if (kind == "sideways") return report::ReportForm::sideways;
    if (kind == "comma_delimited") return report::ReportForm::commaDelimited;
    if (kind == "printer") return report::ReportForm::printer;
    throw py::value_error("a report is pagewise, sideways, comma_delimited or printer, not " + std::string(kind));
}

py::str reportOf(const Result& result, const std::string& kind)
{
    const report::ReportForm form = reportForm(kind);
    std::string text;
    {
        py::gil_scoped_release released;
        text = analysis::reportText(*result.project, form);
    }
    return decodeCp437(text);
}

py::dict figuresOf(const Result& result)
{
    py::dict values;
    for (const FigureOf& figure : figures) values[figure.name] = py::cast(figure.value(*result.project));
    return values;
}

// The decision metrics of the batch tool, from the final display pass.
py::dict metricsOf(const Result& result)
{
    const analysis::DecisionMetrics metrics = analysis::decisionMetrics(analysis::cashFlowsOf(*result.project));
    py::dict values;
    values["simple_payback"] = metrics.simplePayback;
    values["discounted_payback"] = metrics.discountedPayback;
    values["net_present_value"] = metrics.netPresentValue;
    values["profitability_index"] = metrics.profitabilityIndex;
    values["modified_internal_rate"] = metrics.modifiedInternalRate;
    values["sign_changes"] = metrics.signChanges;
    values["several_rates_possible"] = metrics.severalRatesPossible();
    return values;
}

// The shortest text that reads back to the same single-precision value.
std::string shortest(float value)
{
    char text[32];
    const auto end = std::to_chars(std::begin(text), std::end(text), value).ptr;
    return std::string(text, end);
}

// The title, the mode and its headline figures: "<quorvex.Result 'DELIVERY FLEET' RR:
// rate=0.056880414 (IRR, per period), life_cycle_cost=35.663517>", and the capitalized
// value in PV mode.
std::string representation(const Result& result)
{
    const Project& p = *result.project;
    const char* mode = p.modeRateOfReturn >= 1 ? "RR" : p.modeLifeCycle >= 1 ? "LC" : "PV";
    std::string text = "<quorvex.Result " + py::repr(decodeCp437(p.projectTitle)).cast<std::string>() + " " + mode +
                       ": rate=" + shortest(p.runRate[1]) + " (" + (report::isEquityProject(p) ? "EqRR" : "IRR") +
                       ", per period), life_cycle_cost=" + shortest(p.runLifeCycleCost[1]);
    if (p.modePresentValue >= 1) text += ", capitalized_value=" + shortest(p.beginningInvestment);
    return text + ">";
}

// The calculation and the preparation of its views on the copy the result holds.
void calculateAndPrepare(engine::Result& calculated)
{
    analysis::calculateInPlace(calculated);
    if (calculated.outcome == engine::CalculationOutcome::finished) report::prepareForViews(calculated.calculated);
}

// The fewest periods whose calculation releases the GIL. Handing the GIL to a waiting
// thread and taking it back costs about as much as a calculation of 100 periods (tens
// of microseconds: the waiting thread must wake), so a shorter one is faster with the
// GIL held, and threads that run short ones side by side are then no slower than one
// (python/benchmarks/throughput.py measures both).
constexpr int fewestPeriodsReleasingTheGil = 100;

}  // namespace

Result calculate(const Project& project)
{
    // The project is copied while the GIL is held, straight into the result that the
    // calculation then works on: another thread may change the project.
    const auto calculated = std::make_shared<engine::Result>(project);
    if (model::periodsUpTo(project.analysisPeriods) >= fewestPeriodsReleasingTheGil) {
        py::gil_scoped_release released;
        calculateAndPrepare(*calculated);
    } else {
        calculateAndPrepare(*calculated);
    }
    if (calculated->outcome == engine::CalculationOutcome::failed)
        raiseError("CannotCompute", 0, "CAN'T COMPUTE DATA!");
    if (calculated->outcome == engine::CalculationOutcome::needsMode)
        raiseError("NoAnalysisMode", 0, "no analysis mode is chosen: set analysis_option to RR, LC or PV");
    // The result keeps the calculated project, and with it the rest of the calculation's result.
    return Result{std::shared_ptr<const Project>(calculated, &calculated->calculated)};
}

void bindResult(py::module_& module)
{
    py::class_<Result> result(module, "Result",
                              "The result of Project.calculate(): the figures of the calculation, its sensitivities "
                              "and period lines as pandas DataFrames, and its reports. It keeps its own copy of the "
                              "calculated project, so later changes to the project do not change it.");
    py::tuple names(std::size(figures));
    for (std::size_t i = 0; i < std::size(figures); ++i) {
        const FigureOf& figure = figures[i];
        names[i] = figure.name;
        result.def_property_readonly(
            figure.name, [&figure](const Result& r) { return figure.value(*r.project); }, figure.doc);
    }
    module.attr("FIGURE_NAMES") = names;
    result
        .def_property_readonly("figures", &figuresOf,
                               "Every figure of FIGURE_NAMES in a dict, None where a figure does not apply.")
        .def_property_readonly(
            "metrics", &metricsOf,
            "The decision metrics of the final display pass (the batch tool's; the README gives the formulas): "
            "simple_payback and discounted_payback (periods), net_present_value, profitability_index, "
            "modified_internal_rate (per period), each None where its formula has no value, sign_changes of the "
            "flows and several_rates_possible (more than one).")
        .def_property_readonly(
            "sensitivities", [](const Result& r) { return sensitivities(*r.project); },
            "The report's SENSITIVITIES as a DataFrame (float32): one row for each of UNITS, $'S/UNIT, VARIABLE "
            "COSTS, FIXED COSTS and FIXED ASSETS; the rates of return (columns \"IRR -10%\", \"IRR 100%\", \"IRR "
            "+10%\", or EqRR for an equity project) and the first period's life-cycle costs (\"LC $'S/UNIT -10%\" "
            "...). The price row's life-cycle costs at -10 % and +10 %, which the report prints as 0, are NaN.")
        .def_property_readonly(
            "periods", [](const Result& r) { return periods(*r.project); },
            "The report's period lines as a DataFrame (float32), a copy: one row for each period 1 to "
            "analysis_periods, one column for each line named as the report names it (\"UNITS\", \"A.T. NET CASH "
            "FLOW\", the line labels, ...; the accumulated, borrowed and reinvested cash in thousands).")
        .def_property_readonly(
            "project", [](const Result& r) { return Project(*r.project); },
            "A copy of the project as the program leaves it after Calc: the life-cycle prices, the capitalized "
            "investment or the derived equity in place, and the tables of the final display pass (to save what "
            "the program would save).")
        .def("report", &reportOf, py::arg("kind") = "pagewise",
             "The report as text: \"pagewise\", \"sideways\" and \"comma_delimited\" are the .PRN files (encoded "
             "as cp437, byte for byte the file), \"printer\" the printed report with its control characters.")
        .def("__repr__", &representation);
}

}  // namespace quorvex::python
