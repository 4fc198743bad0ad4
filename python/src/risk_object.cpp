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
#include "interruptible.h"
#include "risk/factor_texts.h"
#include "risk/risk_analysis.h"

namespace quorvex::python {
namespace {

namespace py = pybind11;
using risk::TrialOutcome;

// A number as Python writes it, shortest first: the text reads back as the same double.
std::string numberText(py::handle number) { return py::repr(py::cast(py::cast<double>(number))).cast<std::string>(); }

// A distribution as the batch tool's --vary writes it ("tri:0.8,1,1.25"), or as a
// sequence of its kind and numbers ("tri", 0.8, 1, 1.25).
std::string distributionText(py::handle distribution)
{
    if (py::isinstance<py::str>(distribution)) return distribution.cast<std::string>();
    std::string text;
    for (const py::handle part : distribution)
        text +=
            text.empty() ? py::str(part).cast<std::string>() + ":" : (text.back() == ':' ? "" : ",") + numberText(part);
    return text;
}

risk::FactorModel factorModel(const py::dict& vary, const py::dict& correlate)
{
    std::vector<std::string> variations, correlations;
    for (const auto& [factor, distribution] : vary)
        variations.push_back(py::str(factor).cast<std::string>() + "=" + distributionText(distribution));
    for (const auto& [pair, coefficient] : correlate) {
        const auto [first, second] = pair.cast<std::pair<std::string, std::string>>();
        correlations.push_back(first + "," + second + "=" + numberText(coefficient));
    }
    return risk::factorModelOf(variations, correlations);
}

const char* outcomeName(TrialOutcome outcome)
{
    switch (outcome) {
    case TrialOutcome::computed: return "computed";
    case TrialOutcome::noRate: return "no_rate";
    case TrialOutcome::cantCompute: return "cant_compute";
    case TrialOutcome::fault: return "fault";
    case TrialOutcome::notRun: return "not_run";
    }
    return "";
}

const char* measureName(risk::RiskMeasure measure)
{
    switch (measure) {
    case risk::RiskMeasure::rateOfReturn: return "rate";
    case risk::RiskMeasure::lifeCycleCost: return "life_cycle_cost";
    case risk::RiskMeasure::capitalizedValue: return "capitalized_value";
    }
    return "";
}

// A start that failed is the failure of the project's own calculation, which the trials
// start from: calculated once more, it says why.
void refuseStart(engine::FactorRunStart start, const model::Project& inputs)
{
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
    const std::pair<const char*, const risk::Estimate*> estimates[] = {
        {"mean", &figures.mean}, {"sd", &figures.standardDeviation},
        {"p5", &figures.p5},     {"p10", &figures.p10},
        {"p50", &figures.p50},   {"p90", &figures.p90},
        {"p95", &figures.p95},
    };
    py::dict values, errors;
    for (const auto& [name, estimate] : estimates) {
        values[name] = estimate->value;
        errors[name] = estimate->standardError;
    }
    values["miss_probability"] = py::none();
    errors["miss_probability"] = py::none();
    if (figures.missProbability) {
        values["miss_probability"] = figures.missProbability->value;
        errors["miss_probability"] = figures.missProbability->standardError;
    }
    values["standard_errors"] = errors;
    return values;
}

py::dict attributesOf(const risk::RiskAnalysis& risk)
{
    py::dict attributes;
    attributes["measure"] = measureName(risk.measure);
    attributes["seed"] = risk.seed;
    attributes["trials_run"] = risk.trialsRun;
    attributes["computed"] = risk.figures.count;
    attributes["uncomputable"] = risk.uncomputable;
    attributes["hurdle"] = py::none();
    attributes["missed_when"] = py::none();
    if (risk.hurdle) {
        attributes["hurdle"] = risk.hurdle->value;
        attributes["missed_when"] = risk.hurdle->missedWhen == risk::HurdleSide::below ? "below" : "above";
    }
    attributes["figures"] = figuresOf(risk);
    return attributes;
}

py::object trialsFrame(const risk::RiskAnalysis& risk)
{
    const std::size_t count = risk.trials.size();
    py::array_t<float> units(count), price(count), variable(count), fixed(count), assets(count);
    py::array_t<float> rate(count), lifeCycleCost(count), capitalizedValue(count), measuredValue(count);
    py::array_t<int> errorNumber(count);
    py::list outcomes;
    for (std::size_t i = 0; i < count; ++i) {
        const risk::TrialResult& trial = risk.trials[i];
        const auto at = static_cast<py::ssize_t>(i);
        units.mutable_at(at) = trial.factors.units;
        price.mutable_at(at) = trial.factors.price;
        variable.mutable_at(at) = trial.factors.variableCost;
        fixed.mutable_at(at) = trial.factors.fixedCost;
        assets.mutable_at(at) = trial.factors.fixedAsset;
        rate.mutable_at(at) = trial.rate;
        lifeCycleCost.mutable_at(at) = trial.lifeCycleCost;
        capitalizedValue.mutable_at(at) = trial.capitalizedValue;
        measuredValue.mutable_at(at) = risk::measured(trial, risk.measure).value_or(NAN);
        errorNumber.mutable_at(at) = trial.errorNumber;
        outcomes.append(outcomeName(trial.outcome));
    }
    py::dict columns;
    columns["units"] = units;
    columns["price"] = price;
    columns["variable"] = variable;
    columns["fixed"] = fixed;
    columns["assets"] = assets;
    columns["outcome"] = outcomes;
    columns["rate"] = rate;
    columns["life_cycle_cost"] = lifeCycleCost;
    columns["capitalized_value"] = capitalizedValue;
    columns["measured"] = measuredValue;
    columns["error_number"] = errorNumber;
    py::object frame = py::module_::import("pandas").attr("DataFrame")(columns);
    frame.attr("index").attr("name") = "trial";
    frame.attr("attrs").attr("update")(attributesOf(risk));
    return frame;
}

py::object risk(const model::Project& project, std::size_t trials, const py::dict& vary, std::uint64_t seed,
                const py::dict& correlate, std::optional<double> hurdle, std::optional<unsigned> threads)
{
    if (trials < 1 || trials > risk::mostTrials)
        throw py::value_error("trials is a number from 1 to " + std::to_string(risk::mostTrials) + ", not " +
                              std::to_string(trials));
    risk::RiskSettings settings;
    settings.factors = factorModel(vary, correlate);
    settings.seed = seed;
    settings.trials = trials;
    settings.threads = threads.value_or(std::max(std::thread::hardware_concurrency(), 1u));
    settings.hurdle = hurdle;
    // Taken while the GIL is held: another thread may write the project's period views.
    const model::Project inputs = project;
    const risk::RiskAnalysis analysis =
        runInterruptibly([&](const std::atomic<bool>* stop) { return risk::analyseRisk(inputs, settings, {}, stop); });
    refuseStart(analysis.start, inputs);
    return trialsFrame(analysis);
}

}  // namespace

void bindRisk(py::module_& module)
{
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
        "Returns a DataFrame with a row a trial (its factors, outcome, rate, life_cycle_cost, capitalized_value, "
        "the measured value or NaN, error_number); its attrs hold the measure, the hurdle and the figures (mean, "
        "sd, p5 ... p95, miss_probability, standard_errors). The project is not changed.");
}

}  // namespace quorvex::python
