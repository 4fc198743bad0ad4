/*
 * Answers two kinds of question from Python. solve and breakEven take a project, build a
 * risk::FactorEvaluator on it and search for input factors with the GIL released, then turn each
 * SolveResult into a dict through solveDict. ratesOfReturn and npvProfile take a finished Result
 * and read its calculated project without releasing the GIL. bindSolve adds the first pair to
 * Project as methods and the second to Result as read-only properties. Python objects are built
 * only outside the blocks that release the GIL, and that order has to stay.
 */
#include "solve_object.h"

#include <pybind11/numpy.h>
#include <pybind11/stl.h>

#include <optional>
#include <string>

#include "analysis/decision_metrics.h"
#include "analysis/rates_of_return.h"
#include "exports/solve_json.h"
#include "gil_handoff.h"
#include "python_numbers.h"
#include "result_object.h"
#include "risk/break_even.h"
#include "risk/goal_seek.h"

namespace quorvex::python {
namespace {

namespace py = pybind11;
using model::Project;

// The factors and figures are single-precision numbers, given as their shortest text reads.
py::object single(const std::optional<double>& value)
{
    // Narrowing to float first is what makes the short text possible; an empty value stays empty
    // on its way to figureObject.
    return figureObject(value ? std::optional<float>(static_cast<float>(*value)) : std::nullopt);
}

// The keys of the batch tool's "solve" object.
py::dict solveDict(const risk::SolveResult& solve)
{
    // An unsettled search still has a factor to report, so it counts as found here; callers must
    // read outcome to tell it from a solved one.
    const bool found = solve.outcome == risk::SolveOutcome::solved || solve.outcome == risk::SolveOutcome::unsettled;
    // Blanks the fields that mean something only with a factor, so that a failed search does not
    // show leftover numbers as a solution.
    const auto ifFound = [&](double value) { return single(found ? std::optional<double>(value) : std::nullopt); };
    py::dict at;
    // Gives each of the four metrics a key, whichever one was the target; a metric without a
    // figure at this factor still has its key.
    for (risk::SolveMetric metric : {risk::SolveMetric::netPresentValue, risk::SolveMetric::rateOfReturn,
                                     risk::SolveMetric::lifeCycleCost, risk::SolveMetric::capitalizedValue})
        at[py::str(std::string(risk::nameOf(metric)))] = single(risk::figureOf(solve.at, metric));
    py::dict values;
    values["group"] = std::string(risk::nameOf(solve.group));
    values["metric"] = std::string(risk::nameOf(solve.target.metric));
    values["target"] = solve.target.value;
    values["outcome"] = exports::outcomeName(solve.outcome);
    values["factor"] = ifFound(solve.factor);
    values["input_name"] = std::string(solve.input.name);
    values["input_unit"] = std::string(solve.input.unit);
    values["input_base"] = shortestDouble(static_cast<float>(solve.input.base));
    // The factor scales the base input: a base of 200 and a factor of 1.25 give 250. The product
    // is formed in double and narrowed once, in single.
    values["input_value"] = ifFound(solve.input.base * solve.factor);
    values["reached"] = ifFound(solve.reached);
    values["at"] = found ? py::object(at) : py::none();
    // Not passed through ifFound: when the target is out of reach, this range shows how far the
    // figure could be moved.
    values["lowest_reached"] = single(solve.lowestReached);
    values["highest_reached"] = single(solve.highestReached);
    values["evaluations"] = solve.evaluations;
    return values;
}

// Turns an unknown name into a Python ValueError that lists the accepted ones, before any
// calculation starts.
risk::FactorName groupNamed(const std::string& group)
{
    const std::optional<risk::FactorName> factor = risk::factorNamed(group);
    if (!factor) throw py::value_error("a group is units, price, variable, fixed or assets, not " + group);
    return *factor;
}

// Takes exactly one target of the four; the group name and the number of targets are both checked
// while the GIL is still held.
py::dict solve(const Project& project, const std::string& group, std::optional<double> npv, std::optional<double> rate,
               std::optional<double> lifeCycleCost, std::optional<double> capitalizedValue)
{
    const risk::FactorName factor = groupNamed(group);
    std::optional<risk::SolveTarget> target;
    int given = 0;
    // Pairs each optional argument with its metric. Later targets overwrite earlier ones, which
    // does no harm because the count check below refuses more than one.
    for (const auto& [metric, value] : {std::pair{risk::SolveMetric::netPresentValue, npv},
                                        {risk::SolveMetric::rateOfReturn, rate},
                                        {risk::SolveMetric::lifeCycleCost, lifeCycleCost},
                                        {risk::SolveMetric::capitalizedValue, capitalizedValue}}) {
        // Tests whether a value was given, not whether it is nonzero, so npv=0 is a valid target.
        if (!value) continue;
        ++given;
        target = risk::SolveTarget{metric, *value};
    }
    if (given != 1)
        throw py::value_error("solve takes one target: npv=, rate=, life_cycle_cost= or capitalized_value=");
    // Declared outside the block so that it survives the scope of ReleasedGil; solveDict needs the
    // GIL back before it makes Python objects.
    risk::SolveResult result;
    {
        const ReleasedGil released;
        const risk::FactorEvaluator evaluator(project);
        result = risk::solveFactor(evaluator, factor, *target);
    }
    return solveDict(result);
}

py::object breakEven(const Project& project, std::optional<unsigned> threads)
{
    risk::BreakEvenPoints points;
    {
        const ReleasedGil released;
        const risk::FactorEvaluator evaluator(project);
        // By default there is one thread for each group, as the groups are solved independently;
        // threads=1 solves them one after another on the calling thread.
        points = risk::breakEvenPoints(evaluator, threads.value_or(risk::factorCount));
    }
    py::dict columns;
    py::list rows;
    for (const risk::SolveResult& group : points.groups) rows.append(solveDict(group));
    py::object frame = py::module_::import("pandas").attr("DataFrame")(rows);
    // Without a target there was no start to solve from. The frame then keeps group as an ordinary
    // column and has no metric or target in attrs, so callers should look for those keys before
    // using them.
    if (!points.target) return frame;
    // Makes the group name the row label, so that frame.loc["price"] gives the row of that group.
    frame = frame.attr("set_index")("group");
    frame.attr("attrs")["metric"] = std::string(risk::nameOf(points.target->metric));
    frame.attr("attrs")["target"] = points.target->value;
    return frame;
}

// Works the rates out anew on each access of the property, so a caller who needs several entries
// should keep the dict.
py::dict ratesOfReturn(const Result& result)
{
    const analysis::RatesOfReturn rates = analysis::ratesOfReturn(*result.project);
    py::dict values;
    values["verdict"] = exports::verdictName(rates.verdict);
    // pybind11/stl.h makes the conversions here: a vector becomes a list, and an empty optional
    // becomes None.
    values["roots"] = rates.roots.roots;
    py::list clusters;
    // Each cluster becomes a (low, high) tuple, since a cluster is a span of rates and not a
    // single root.
    for (const analysis::RateCluster& cluster : rates.roots.clusters)
        clusters.append(py::make_tuple(cluster.low, cluster.high));
    values["clusters"] = clusters;
    values["sign_changes"] = rates.roots.signChanges;
    values["at_most_below_range"] = rates.roots.atMostBelowRange;
    values["at_most_above_range"] = rates.roots.atMostAboveRange;
    values["rate_kind"] = rates.equityRate ? "equity" : "internal";
    values["program_rate"] = figureObject(rates.programRate);
    values["search_root"] = rates.searchRoot;
    // Comes from a separate calculation over the same project's cash flows, not from the root
    // search above.
    values["mirr"] =
        figureObject(analysis::decisionMetrics(analysis::cashFlowsOf(*result.project)).modifiedInternalRate);
    return values;
}

// Runs the same analysis as ratesOfReturn but keeps just its profile; reading both properties does
// the work twice.
py::object npvProfile(const Result& result)
{
    const analysis::RatesOfReturn rates = analysis::ratesOfReturn(*result.project);
    py::array_t<double> rate(static_cast<py::ssize_t>(rates.profile.size()));
    py::array_t<double> npv(static_cast<py::ssize_t>(rates.profile.size()));
    // Fills both arrays from the same point, so row i pairs a rate with the value at that rate.
    for (std::size_t i = 0; i < rates.profile.size(); ++i) {
        rate.mutable_at(static_cast<py::ssize_t>(i)) = rates.profile[i].rate;
        npv.mutable_at(static_cast<py::ssize_t>(i)) = rates.profile[i].npv;
    }
    py::dict columns;
    columns["rate"] = rate;
    columns["npv"] = npv;
    return py::module_::import("pandas").attr("DataFrame")(columns);
}

}  // namespace

void bindSolve(py::module_& module)
{
    // Borrows the class object already registered and adds to it; declaring the class again would
    // make pybind11 raise. attr throws if the name is not in the module yet, so this must run
    // after Project and Result are bound.
    auto project = py::reinterpret_borrow<py::class_<Project>>(module.attr("Project"));
    project.def("solve", &solve, py::arg("group"), py::kw_only(), py::arg("npv") = py::none(),
                py::arg("rate") = py::none(), py::arg("life_cycle_cost") = py::none(),
                py::arg("capitalized_value") = py::none(),
                "Goal seek, as the batch tool's --solve: the factor of a group of inputs (units, price, variable, "
                "fixed, assets) from 0.01 to 100 at which one target holds: npv (dollars at the discount rate), rate "
                "(a fraction a period), life_cycle_cost ($/unit) or capitalized_value (PV mode). Each evaluation is "
                "a run of the calculation under the factor on a copy, with the GIL released; the project is not "
                "changed. Returns a dict: outcome (\"solved\", \"no factor in range\", \"unsettled\", \"can't "
                "start\", \"wrong mode\"), factor, input_name, input_unit, input_base, input_value (the input that "
                "meets the target), reached, at (every figure at the factor), lowest_reached and highest_reached "
                "(the target's figure over the factors tried) and evaluations.");
    project.def("break_even", &breakEven, py::kw_only(), py::arg("threads") = py::none(),
                "The break-even point of each of the five groups (a net present value of 0 at the discount rate, "
                "or for an equity project a rate of return equal to it) as a DataFrame with a row a group and the "
                "columns of solve(); attrs hold the metric and the target. The project is not changed.");
    auto result = py::reinterpret_borrow<py::class_<Result>>(module.attr("Result"));
    // Properties without a setter: Python reads them like fields, and assigning to them raises
    // AttributeError.
    result.def_property_readonly(
        "rates_of_return", &ratesOfReturn,
        "Every rate of return of the final display pass's flows from -99 % to +1,000 % a period (the README says "
        "how none is missed): verdict (\"one rate\", \"several rates\", \"no rate\"), roots (ascending, a fraction "
        "a period), clusters (pairs of rates holding close or touching roots), sign_changes, at_most_below_range "
        "and at_most_above_range (Descartes' bounds beyond the range), rate_kind, program_rate (None when the "
        "search found none), search_root (the root it found, None for an equity rate) and mirr.");
    result.def_property_readonly(
        "npv_profile", &npvProfile,
        "The net present value of the final display pass's flows at 701 rates from -99 % to +1,000 % a period "
        "(1 + rate in equal ratios): a DataFrame with the columns rate and npv (inf where it is beyond a double).");
}

}  // namespace quorvex::python
