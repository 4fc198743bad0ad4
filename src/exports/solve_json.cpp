/*
 * Turns the rate-of-return analysis and the break-even and goal-seek solves into JSON, streamed
 * into the caller's writer. writeRatesOfReturn and writeBreakEven add named members, so the caller
 * must have an object open; writeSolve writes a bare object, which fits after a key or inside an
 * array, and writeBreakEven calls it once for each group. Doubles are narrowed to float just
 * before they are written, so products are still formed in double precision. Between calls a
 * thread keeps only the text of the last profile's rates and the rates it was made from.
 */
#include "exports/solve_json.h"

#include <optional>
#include <string>

namespace quorvex::exports {
namespace {

// Every number of a JSON line is a single-precision one: the roots and the profile too (a
// value beyond single precision is null).
void numbers(JsonWriter& json, const std::vector<double>& values)
{
    json.beginArray();
    for (double value : values) json.value(static_cast<float>(value));
    json.endArray();
}

// A factor or figure, which a pass holds in single precision.
std::optional<float> single(const std::optional<double>& value)
{
    if (!value) return std::nullopt;
    return static_cast<float>(*value);
}

void writeFigures(JsonWriter& json, const risk::FactorEvaluation& at)
{
    json.beginObject();
    // The keys come from nameOf, so a metric renamed there is renamed in the JSON too; this list
    // fixes the order of the members.
    for (risk::SolveMetric metric : {risk::SolveMetric::netPresentValue, risk::SolveMetric::rateOfReturn,
                                     risk::SolveMetric::lifeCycleCost, risk::SolveMetric::capitalizedValue})
        json.key(risk::nameOf(metric)).value(single(risk::figureOf(at, metric)));
    json.endObject();
}

}  // namespace

const char* verdictName(analysis::RateVerdict verdict)
{
    // There is no default case, so a compiler can warn when an enumerator is added without a name.
    // A value outside the enumeration ends at the return below the switch.
    switch (verdict) {
    case analysis::RateVerdict::oneRate: return "one rate";
    case analysis::RateVerdict::severalRates: return "several rates";
    case analysis::RateVerdict::noRate: return "no rate";
    }
    return "";
}

const char* outcomeName(risk::SolveOutcome outcome)
{
    switch (outcome) {
    case risk::SolveOutcome::solved: return "solved";
    case risk::SolveOutcome::noFactorInRange: return "no factor in range";
    case risk::SolveOutcome::unsettled: return "unsettled";
    case risk::SolveOutcome::cannotStart: return "can't start";
    case risk::SolveOutcome::wrongMode: return "wrong mode";
    }
    return "";
}

void writeRatesOfReturn(JsonWriter& json, const analysis::RatesOfReturn& rates, std::optional<float> mirr)
{
    json.key("rates_of_return").beginObject();
    json.key("verdict").value(verdictName(rates.verdict));
    json.key("roots");
    numbers(json, rates.roots.roots);
    json.key("clusters").beginArray();
    for (const analysis::RateCluster& cluster : rates.roots.clusters)
        json.beginObject()
            .key("low")
            .value(static_cast<float>(cluster.low))
            .key("high")
            .value(static_cast<float>(cluster.high))
            .endObject();
    json.endArray();
    json.key("sign_changes").value(rates.roots.signChanges);
    json.key("range").beginObject().key("low").value(static_cast<float>(analysis::lowestRate));
    json.key("high").value(static_cast<float>(analysis::highestRate));
    json.endObject();
    json.key("at_most_below_range").value(rates.roots.atMostBelowRange);
    json.key("at_most_above_range").value(rates.roots.atMostAboveRange);
    json.key("rate_kind").value(rates.equityRate ? "equity" : "internal");
    json.key("program_rate").value(rates.programRate);
    json.key("search_root").value(single(rates.searchRoot));
    json.key("mirr").value(mirr);
    json.endObject();
    json.key("npv_profile").beginObject();
    // The points are split into two parallel arrays: points (0, 50) and (0.1, 20) become rates [0,
    // 0.1] and values [50, 20]. Element i of one belongs to element i of the other, so neither may
    // skip a point.
    std::vector<double> rate, npv;
    for (const analysis::ProfilePoint& point : rates.profile) {
        rate.push_back(point.rate);
        npv.push_back(point.npv);
    }
    json.key("rate");
    // The profile's rates are one grid for every project: their text is made once a thread.
    thread_local std::vector<double> gridRates;
    thread_local std::string gridText;
    // The text is made again only when the rates differ from those it was made from, in a writer
    // of its own so that the caller's output is not touched. gridText and gridRates have to change
    // together: the next call on this thread decides by gridRates alone whether gridText still
    // fits.
    if (!sameBits<double>(rate, gridRates)) {
        JsonWriter grid;
        numbers(grid, rate);
        gridText = std::move(grid).take();
        gridRates = rate;
    }
    json.verbatim(gridText);
    json.key("npv");
    numbers(json, npv);
    json.endObject();
}

void writeSolve(JsonWriter& json, const risk::SolveResult& solve)
{
    json.beginObject();
    json.key("group").value(risk::nameOf(solve.group));
    json.key("metric").value(risk::nameOf(solve.target.metric));
    json.key("target").value(static_cast<float>(solve.target.value));
    json.key("outcome").value(outcomeName(solve.outcome));
    // A factor only where the solve ended at one.
    const bool found = solve.outcome == risk::SolveOutcome::solved || solve.outcome == risk::SolveOutcome::unsettled;
    // One gate for the factor, the input's value and the figure reached: for the other outcomes
    // they go out as empty optionals, whatever numbers the result holds, and "at" is null as well.
    const auto ifFound = [&](double value) { return single(found ? std::optional<double>(value) : std::nullopt); };
    json.key("factor").value(ifFound(solve.factor));
    json.key("input").beginObject();
    json.key("name")
        .value(solve.input.name)
        .key("unit")
        .value(solve.input.unit)
        .key("base")
        .value(static_cast<float>(solve.input.base));
    // A base of 200 and a factor of 1.1 give 220.
    json.key("value").value(ifFound(solve.input.base * solve.factor));
    json.endObject();
    json.key("reached").value(ifFound(solve.reached));
    json.key("at");
    if (found)
        writeFigures(json, solve.at);
    else
        json.null();
    // These two are not gated by found, so they are passed on for a solve that ended without a
    // factor too.
    json.key("lowest_reached").value(single(solve.lowestReached));
    json.key("highest_reached").value(single(solve.highestReached));
    json.key("factor_range").beginObject().key("low").value(static_cast<float>(risk::lowestFactor));
    json.key("high").value(static_cast<float>(risk::highestFactor)).endObject();
    json.key("evaluations").value(solve.evaluations);
    json.endObject();
}

void writeBreakEven(JsonWriter& json, const std::optional<risk::BreakEvenPoints>& points)
{
    json.key("break_even");
    // The key is written in either case, so a reader finds the member even when there are no
    // points or no target to solve for.
    if (!points || !points->target) {
        json.null();
        return;
    }
    json.beginObject();
    json.key("metric").value(risk::nameOf(points->target->metric));
    json.key("target").value(static_cast<float>(points->target->value));
    json.key("groups").beginArray();
    for (const risk::SolveResult& group : points->groups) writeSolve(json, group);
    json.endArray();
    json.endObject();
}

}  // namespace quorvex::exports
