/*
 * Writes a risk analysis as one JSON object through a streaming writer and turns its enumerations
 * into fixed strings. writeRisk puts the run's counts and hurdle first, then calls writeFigures
 * twice: once for the estimates and once, inside a nested object, for their standard errors. Since
 * the writer streams, the order of the calls is the order of the output, and a key must be
 * followed at once by its value.
 */
#include "exports/risk_json.h"

#include <utility>

namespace quorvex::exports {
namespace {

using risk::Estimate;

// The member pointer selects which half of each Estimate is written, so both calls produce the
// same keys and a new figure needs one entry here.
void writeFigures(JsonWriter& json, const risk::RiskFigures& figures, double Estimate::*part)
{
    const std::pair<const char*, const Estimate*> named[] = {
        {"mean", &figures.mean}, {"sd", &figures.standardDeviation},
        {"p5", &figures.p5},     {"p10", &figures.p10},
        {"p50", &figures.p50},   {"p90", &figures.p90},
        {"p95", &figures.p95},
    };
    for (const auto& [name, estimate] : named) json.key(name).value(static_cast<float>((*estimate).*part));
    // The key is written in either case, with null when there is no miss probability, so readers
    // find the same set of keys.
    json.key("miss_probability");
    if (figures.missProbability)
        json.value(static_cast<float>((*figures.missProbability).*part));
    else
        json.null();
}

const char* startName(engine::FactorRunStart start)
{
    switch (start) {
    case engine::FactorRunStart::ready: return "ok";
    case engine::FactorRunStart::failed: return "can't compute";
    case engine::FactorRunStart::needsMode: return "no analysis mode";
    case engine::FactorRunStart::noBaseRun: return "no base run of its own (derived equity of 10 or less)";
    }
    return "";
}

}  // namespace

// These strings match the names of the same three figures in the result figures table, so a change
// here must be made there too.
const char* measureName(risk::RiskMeasure measure)
{
    switch (measure) {
    case risk::RiskMeasure::rateOfReturn: return "rate_of_return";
    case risk::RiskMeasure::lifeCycleCost: return "life_cycle_cost";
    case risk::RiskMeasure::capitalizedValue: return "capitalized_value";
    }
    return "";
}

const char* trialOutcomeName(risk::TrialOutcome outcome)
{
    switch (outcome) {
    case risk::TrialOutcome::computed: return "ok";
    case risk::TrialOutcome::noRate: return "no rate";
    case risk::TrialOutcome::cantCompute: return "can't compute";
    case risk::TrialOutcome::fault: return "error";
    case risk::TrialOutcome::notRun: return "not run";
    }
    return "";
}

void writeRisk(JsonWriter& json, const risk::RiskAnalysis& risk)
{
    json.beginObject();
    json.key("status").value(startName(risk.start));
    json.key("measure").value(measureName(risk.measure));
    json.key("seed").value(static_cast<std::size_t>(risk.seed));
    // The size of the trial list and the number run are written separately, because a list can
    // hold trials marked as not run.
    json.key("trials").value(risk.trials.size());
    json.key("trials_run").value(risk.trialsRun);
    json.key("computed").value(risk.figures.count);
    json.key("uncomputable").value(risk.uncomputable);
    json.key("stopped").value(risk.stopped);
    json.key("hurdle");
    if (risk.hurdle)
        json.value(static_cast<float>(risk.hurdle->value));
    else
        json.null();
    // Without a hurdle this is an empty string, while the hurdle itself is null.
    json.key("missed_when")
        .value(!risk.hurdle                                         ? ""
               : risk.hurdle->missedWhen == risk::HurdleSide::below ? "below"
                                                                    : "above");
    writeFigures(json, risk.figures, &Estimate::value);
    // The nested object keeps the second set of equal keys apart from the first; it must be closed
    // before the outer one.
    json.key("standard_errors").beginObject();
    writeFigures(json, risk.figures, &Estimate::standardError);
    json.endObject();
    json.endObject();
}

}  // namespace quorvex::exports
