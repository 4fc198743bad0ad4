#include "exports/json_line.h"

#include <span>

#include "exports/json_writer.h"
#include "exports/risk_json.h"
#include "exports/solve_json.h"
#include "model/period_extension.h"
#include "model/project_fields.h"
#include "report/report_values.h"
#include "text/cp437.h"

namespace quorvex::exports {
namespace {

const char* statusName(ProjectStatus status)
{
    switch (status) {
    case ProjectStatus::ok: return "ok";
    case ProjectStatus::noRate: return "no rate";
    case ProjectStatus::cantCompute: return "can't compute";
    case ProjectStatus::fileError: return "file error";
    }
    return "";
}

const char* equityLineName(engine::EquityLine line)
{
    switch (line) {
    case engine::EquityLine::rsEquity: return "R.S.";
    case engine::EquityLine::limitedByInvestment: return "limited by initial investment";
    case engine::EquityLine::nonLeveraged: return "N.L.";
    case engine::EquityLine::initial: return "initial";
    }
    return "";
}

// Runs 1..16 of a run table.
std::span<const float> runs(const model::RunTable& table) { return std::span<const float>(table).subspan(1, 16); }

void writeMetrics(JsonWriter& json, const analysis::DecisionMetrics& metrics)
{
    json.key("metrics").beginObject();
    json.key("simplePayback").value(metrics.simplePayback);
    json.key("discountedPayback").value(metrics.discountedPayback);
    json.key("netPresentValue").value(metrics.netPresentValue);
    json.key("profitabilityIndex").value(metrics.profitabilityIndex);
    json.key("mirr").value(metrics.modifiedInternalRate);
    json.key("signChanges").value(metrics.signChanges);
    json.key("severalRatesPossible").value(metrics.severalRatesPossible());
    json.endObject();
}

void writeShares(JsonWriter& json, const model::Project& project)
{
    json.key("shares").beginObject();
    json.key("variableCost").value(project.variableCostShare);
    json.key("fixedCost").value(project.fixedCostShare);
    json.key("capitalRecovery").value(project.capitalRecoveryShare);
    json.key("taxCost").value(project.taxCostShare);
    json.key("profit").value(project.profitShare);
    json.endObject();
}

// The numbers of the project file and of the calculation.
void writeValues(JsonWriter& json, const model::Project& project)
{
    json.key("values").beginObject();
    for (const model::Field<float>& field : model::numberFields()) json.key(field.name).value(project.*field.member);
    json.endObject();
}

void writePeriods(JsonWriter& json, const model::Project& project)
{
    const auto periods = static_cast<std::size_t>(model::periodsUpTo(project.analysisPeriods));
    json.key("periods").beginObject();
    for (const model::Field<model::Series>& field : model::seriesFields())
        json.key(field.name).values(std::span<const float>(project.*field.member).subspan(1, periods));
    json.endObject();
}

void writeResults(JsonWriter& json, const ProjectOutcome& outcome)
{
    const model::Project& project = outcome.project;
    json.key("rateKind").value(report::isEquityProject(project) ? "equity" : "internal");
    json.key("rateOfReturn").value(outcome.rateOfRun(1));
    json.key("lifeCycleCost").value(project.runLifeCycleCost[1]);
    json.key("capitalizedValue").value(outcome.calculation.capitalizedValue);
    json.key("derivedEquity");
    if (const auto& equity = outcome.calculation.derivedEquity) {
        json.beginObject().key("kind").value(equityLineName(equity->line)).key("amount").value(equity->amount);
        json.endObject();
    } else {
        json.null();
    }
    json.key("runRates").beginArray();
    for (int run = 1; run <= 16; ++run) json.value(outcome.rateOfRun(run));
    json.endArray();
    json.key("runLifeCycleCosts").values(runs(project.sensitivityLifeCycleCosts));
    writeShares(json, project);
    writeMetrics(json, outcome.metrics);
    writeRatesOfReturn(json, outcome.rates, outcome.metrics.modifiedInternalRate);
    writeBreakEven(json, outcome.breakEven);
    writeValues(json, project);
    writePeriods(json, project);
}

}  // namespace

std::string jsonLine(const ProjectOutcome& outcome)
{
    JsonWriter json;
    json.beginObject();
    json.key("file").value(outcome.task.file);
    json.key("title");
    if (outcome.loaded)
        json.value(text::toUtf8(outcome.project.projectTitle));
    else
        json.null();
    json.key("mode").value(outcome.loaded ? modeName(outcome.project) : "");
    json.key("status").value(statusName(outcome.status));
    if (outcome.status != ProjectStatus::ok) {
        json.key("message").value(outcome.statusText);
        json.key("errorNumber").value(outcome.errorNumber);
        json.key("cause");
        if (outcome.cause == engine::Cause::none)
            json.null();
        else
            json.value(engine::causeName(outcome.cause));
    }
    if (isCalculated(outcome.status)) writeResults(json, outcome);
    if (outcome.solve) writeSolve(json.key("solve"), *outcome.solve);
    if (outcome.risk) writeRisk(json.key("risk"), *outcome.risk);
    json.endObject();
    return json.text();
}

}  // namespace quorvex::exports
