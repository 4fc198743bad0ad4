/*
 * Turns a Python call into a run of random trials on a project and gives the trials back as a
 * pandas DataFrame. risk checks the trial count, writes the factor arguments as text for
 * risk::factorModelOf, and copies the project before the trials start. Afterwards refuseStart
 * raises if the base calculation could not serve as a start, and only then does trialsFrame build
 * the frame, one row a trial, with the summary from attributesOf in its attrs. Single-precision
 * values pass through shortestDouble, so Python shows the short decimal rather than the digits of
 * a widened float.
 */
#include "risk_object.h"

#include <pybind11/numpy.h>
#include <pybind11/stl.h>

#include <cmath>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "analysis/calculation_run.h"
#include "errors.h"
#include "exports/risk_json.h"
#include "exports/vega_lite_charts.h"
#include "interruptible.h"
#include "python_numbers.h"
#include "risk/factor_texts.h"
#include "risk/risk_analysis.h"

namespace quorvex::python {
namespace {

namespace py = pybind11;

// A figure of the trials, computed in double, as the outputs give it: the Python float
// of its single-precision shortest text (NaN stays NaN).
double single(double value) { return shortestDouble(static_cast<float>(value)); }

// A number as Python writes it, shortest first: the text reads back as the same double.
std::string numberText(py::handle number) { return py::repr(py::cast(py::cast<double>(number))).cast<std::string>(); }

// A distribution as the batch tool's --vary writes it ("tri:0.8,1,1.25"), or as a
// sequence of its kind and numbers ("tri", 0.8, 1, 1.25).
std::string distributionText(py::handle distribution)
{
    // A string goes on unchanged; its syntax is not checked here but left to factorModelOf.
    if (py::isinstance<py::str>(distribution)) return distribution.cast<std::string>();
    std::string text;
    // The first part gets a colon, the first number follows it directly, and each later number
    // gets a comma before it. The tuple ("tri", 0.8, 1, 1.25) grows as tri:, tri:0.8, tri:0.8,1.0
    // and tri:0.8,1.0,1.25; the 1 becomes 1.0 because numberText casts to double first.
    for (const py::handle part : distribution)
        text +=
            text.empty() ? py::str(part).cast<std::string>() + ":" : (text.back() == ':' ? "" : ",") + numberText(part);
    return text;
}

// Rewrites both dicts as option text, which leaves all the parsing to factorModelOf. {"price":
// "uni:0.9,1.1"} becomes price=uni:0.9,1.1, and {("units", "price"): 0.5} becomes units,price=0.5.
risk::FactorModel factorModel(const py::dict& vary, const py::dict& correlate)
{
    std::vector<std::string> variations, correlations;
    for (const auto& [factor, distribution] : vary)
        variations.push_back(py::str(factor).cast<std::string>() + "=" + distributionText(distribution));
    for (const auto& [pair, coefficient] : correlate) {
        // The key must convert to a pair of strings; with another kind of key the cast throws, and
        // no trial is started.
        const auto [first, second] = pair.cast<std::pair<std::string, std::string>>();
        correlations.push_back(first + "," + second + "=" + numberText(coefficient));
    }
    return risk::factorModelOf(variations, correlations);
}

// A start that failed is the failure of the project's own calculation, which the trials
// start from: calculated once more, it says why.
void refuseStart(engine::FactorRunStart start, const model::Project& inputs)
{
    // Only ready returns; the other values raise, so the code after the call may count on a start
    // that worked.
    switch (start) {
    case engine::FactorRunStart::ready: return;
    case engine::FactorRunStart::failed: raiseCannotCompute(analysis::calculate(inputs).cause);
    case engine::FactorRunStart::needsMode:
        raiseError("NoAnalysisMode", 0, "no analysis mode is chosen: set analysis_option to RR, LC or PV");
    case engine::FactorRunStart::noBaseRun:
        raiseError("CannotCompute", 0, "no base run of its own (a derived equity of 10 or less): no trials");
    }
}

// The figures of the trials that gave a value, and their standard errors.
py::dict figuresOf(const risk::RiskAnalysis& risk)
{
    const risk::RiskFigures& figures = risk.figures;
    // The table points into risk.figures and is used only while risk is alive. A row added here
    // appears in both dicts, the values and the errors.
    const std::pair<const char*, const risk::Estimate*> estimates[] = {
        {"mean", &figures.mean}, {"sd", &figures.standardDeviation},
        {"p5", &figures.p5},     {"p10", &figures.p10},
        {"p50", &figures.p50},   {"p90", &figures.p90},
        {"p95", &figures.p95},
    };
    py::dict values, errors;
    for (const auto& [name, estimate] : estimates) {
        values[name] = single(estimate->value);
        errors[name] = single(estimate->standardError);
    }
    // Both keys start as None, so a caller finds them even when there is no miss probability.
    values["miss_probability"] = py::none();
    errors["miss_probability"] = py::none();
    if (figures.missProbability) {
        values["miss_probability"] = single(figures.missProbability->value);
        errors["miss_probability"] = single(figures.missProbability->standardError);
    }
    // The errors are nested under the same names: figures["standard_errors"]["p50"] is the
    // standard error of figures["p50"].
    values["standard_errors"] = errors;
    return values;
}

py::dict attributesOf(const risk::RiskAnalysis& risk, const model::Project& project)
{
    py::dict attributes;
    attributes["measure"] = exports::measureName(risk.measure);
    attributes["seed"] = risk.seed;
    attributes["trials_run"] = risk.trialsRun;
    attributes["computed"] = risk.figures.count;
    attributes["uncomputable"] = risk.uncomputable;
    // Set to None first, so that both keys exist without a hurdle too. missed_when tells on which
    // side of the hurdle a trial counts as a miss.
    attributes["hurdle"] = py::none();
    attributes["missed_when"] = py::none();
    if (risk.hurdle) {
        attributes["hurdle"] = single(risk.hurdle->value);
        attributes["missed_when"] = risk.hurdle->missedWhen == risk::HurdleSide::below ? "below" : "above";
    }
    attributes["figures"] = figuresOf(risk);
    py::dict charts;
    // riskChart gives JSON text or nothing. json.loads turns the text into Python dicts, and a
    // chart without text gets no key in charts, so callers should test for the key.
    const py::object loads = py::module_::import("json").attr("loads");
    for (const std::string& name : exports::riskChartNames())
        if (const auto specification = exports::riskChart(name, risk, project)) charts[name.c_str()] = loads(*specification);
    attributes["charts"] = charts;
    return attributes;
}

// A column of the trials frame: each trial's value, as the Python float of its shortest text.
template <typename Value>
py::array_t<double> trialColumn(const risk::RiskAnalysis& risk, Value value)
{
    // The length comes from risk.trials, as for the other columns, and entry i is trial i; the
    // rows of the frame line up only because of this.
    py::array_t<double> column(static_cast<py::ssize_t>(risk.trials.size()));
    for (std::size_t i = 0; i < risk.trials.size(); ++i)
        column.mutable_at(static_cast<py::ssize_t>(i)) = shortestDouble(value(risk.trials[i]));
    return column;
}

// A trial's figure, NaN where it gave none (no rate, a fault), as the trials CSV leaves it empty.
float figureOf(const risk::TrialResult& trial, risk::RiskMeasure measure)
{
    // The column is an array of doubles with no place for None, so NaN marks the gap.
    return risk::measured(trial, measure).value_or(NAN);
}

py::object trialsFrame(const risk::RiskAnalysis& risk, const model::Project& project)
{
    using Trial = risk::TrialResult;
    // pandas keeps the insertion order of a dict, so the order of the assignments below is the
    // order of the columns in the frame.
    py::dict columns;
    columns["units"] = trialColumn(risk, [](const Trial& t) { return t.factors.units; });
    columns["price"] = trialColumn(risk, [](const Trial& t) { return t.factors.price; });
    columns["variable"] = trialColumn(risk, [](const Trial& t) { return t.factors.variableCost; });
    columns["fixed"] = trialColumn(risk, [](const Trial& t) { return t.factors.fixedCost; });
    columns["assets"] = trialColumn(risk, [](const Trial& t) { return t.factors.fixedAsset; });
    py::list outcomes;
    py::array_t<int> errorNumber(static_cast<py::ssize_t>(risk.trials.size()));
    for (std::size_t i = 0; i < risk.trials.size(); ++i) {
        outcomes.append(exports::trialOutcomeName(risk.trials[i].outcome));
        errorNumber.mutable_at(static_cast<py::ssize_t>(i)) = risk.trials[i].errorNumber;
    }
    columns["outcome"] = outcomes;
    columns["error_number"] = errorNumber;
    for (const risk::RiskMeasure measure :
         {risk::RiskMeasure::rateOfReturn, risk::RiskMeasure::lifeCycleCost, risk::RiskMeasure::capitalizedValue})
        columns[exports::measureName(measure)] =
            trialColumn(risk, [measure](const Trial& t) { return figureOf(t, measure); });
    // Repeats whichever of the three columns above belongs to risk.measure, so a caller can read
    // one column whatever the measure is.
    columns["measured"] = trialColumn(risk, [&risk](const Trial& t) { return figureOf(t, risk.measure); });
    py::object frame = py::module_::import("pandas").attr("DataFrame")(columns);
    // The index is the default one of pandas, so the trials are numbered from 0.
    frame.attr("index").attr("name") = "trial";
    frame.attr("attrs").attr("update")(attributesOf(risk, project));
    return frame;
}

// trials is unsigned, so pybind11 refuses a negative number with a TypeError before this body
// runs.
py::object risk(const model::Project& project, std::size_t trials, const py::dict& vary, std::uint64_t seed,
                const py::dict& correlate, std::optional<double> hurdle, std::optional<unsigned> threads)
{
    // Checked before any other work; both ends, 1 and risk::mostTrials, are accepted.
    if (trials < 1 || trials > risk::mostTrials)
        throw py::value_error("trials is a number from 1 to " + std::to_string(risk::mostTrials) + ", not " +
                              std::to_string(trials));
    risk::RiskSettings settings;
    settings.factors = factorModel(vary, correlate);
    settings.seed = seed;
    settings.trials = trials;
    // hardware_concurrency may return 0 where the count is unknown, hence the minimum of 1. A
    // number given by the caller is passed on as it is.
    settings.threads = threads.value_or(std::max(std::thread::hardware_concurrency(), 1u));
    settings.hurdle = hurdle;
    // Taken while the GIL is held: another thread may write the project's period views.
    const model::Project inputs = project;
    // The lambda refers to inputs and settings on this stack frame, so they have to outlive the
    // run. stop is handed on to let an interrupt end the trials early.
    const risk::RiskAnalysis analysis =
        runInterruptibly([&](const std::atomic<bool>* stop) { return risk::analyseRisk(inputs, settings, {}, stop); });
    // Must come before trialsFrame, because without a ready start there are no trials to show.
    // Both calls get the copy, so an error or a chart describes the inputs the trials used, even
    // if the project has changed since.
    refuseStart(analysis.start, inputs);
    return trialsFrame(analysis, inputs);
}

}  // namespace

void bindRisk(py::module_& module)
{
    // The default dicts are made once, at binding, and shared by later calls, so risk must only
    // read them. The arguments after trials have to be named.
    module.def(
        "risk", &risk, py::arg("project"), py::arg("trials"), py::kw_only(), py::arg("vary") = py::dict(),
        py::arg("seed") = 1, py::arg("correlate") = py::dict(), py::arg("hurdle") = py::none(),
        py::arg("threads") = py::none(),
        "The risk analysis of the batch tool's --risk (the README gives the method): trials of the five sensitivity "
        "factors drawn at once, each run as the calculation's run 1 under them, on threads with the GIL released; "
        "the same seed gives the same trials whatever the threads. vary maps a factor (units, price, variable, "
        "fixed, assets) to a distribution, \"tri:low,mode,high\", \"norm:mean,sd\" or \"uni:low,high\" (or a tuple "
        "(\"tri\", low, mode, high)); the factors not named are held at 1, and with none named each is "
        "tri:0.9,1,1.1. correlate maps a pair of factors to their rank correlation. hurdle is in the unit of the "
        "measure (default: the discount rate, the entered first-period price or the beginning investment). "
        "Returns a DataFrame with a row a trial (its factors, outcome, error_number, rate_of_return, "
        "life_cycle_cost, capitalized_value, each NaN where the trial gave none, and the measured value); its attrs "
        "hold the measure, the hurdle, the figures (mean, "
        "sd, p5 ... p95, miss_probability, standard_errors) and the charts of the batch tool's page as Vega-Lite "
        "specifications (dicts: histogram and s_curve; none when no trial gave a value). The project is not "
        "changed.");
}

}  // namespace quorvex::python
