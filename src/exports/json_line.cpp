#include "exports/json_line.h"

#include <span>

#include "exports/json_writer.h"
#include "exports/result_figures.h"
#include "exports/risk_json.h"
#include "exports/schema.h"
#include "exports/solve_json.h"
#include "model/project_fields.h"
#include "report/report_values.h"
#include "text/cp437.h"

namespace quorvex::exports {
namespace {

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
    for (const auto& [name, value] : namedMetrics(metrics))
        std::visit([&json, name = name](const auto& figure) { json.key(name).value(figure); }, value);
    json.endObject();
}

// The numbers of the project file and of the calculation.
void writeValues(JsonWriter& json, const model::Project& project)
{
    json.key("values").beginObject();
    for (const model::Field<float>& field : model::numberFields())
        if (inValues(field)) json.key(schemaName(field.name)).value(project.*field.member);
    json.endObject();
}

// Periods 0 to analysisPeriods, in dollars.
void writePeriods(JsonWriter& json, const model::Project& project)
{
    json.key("periods").beginObject();
    for (const model::Field<model::Series>& field : model::seriesFields())
        json.key(schemaName(field.name)).values(periodTable(project, field));
    json.endObject();
}

// The report's name of each series it shows, the user's line labels among them.
void writeLabels(JsonWriter& json, const model::Project& project)
{
    json.key("labels").beginObject();
    for (const auto& [name, label] : lineLabels(project)) json.key(name).value(label);
    json.endObject();
}

void writeResults(JsonWriter& json, const ProjectOutcome& outcome)
{
    const model::Project& project = outcome.project;
    json.key("rate_kind").value(rateKind(project));
    json.key("period_unit").value(periodUnit(project));
    for (const ResultFigure& figure : resultFigures()) json.key(figure.name).value(figure.value(project));
    json.key("rate_status").value(rateStatus(project));
    json.key("derived_equity");
    if (const auto& equity = outcome.calculation.derivedEquity) {
        json.beginObject().key("kind").value(equityLineName(equity->line)).key("amount").value(equity->amount);
        json.endObject();
    } else {
        json.null();
    }
    json.key("run_rates").values(runs(project.sensitivityRates));
    json.key("run_life_cycle_costs").values(runs(project.sensitivityLifeCycleCosts));
    writeMetrics(json, outcome.metrics);
    writeRatesOfReturn(json, outcome.rates, outcome.metrics.modifiedInternalRate);
    writeBreakEven(json, outcome.breakEven);
    writeValues(json, project);
    writeLabels(json, project);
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
        json.key("error_number").value(outcome.errorNumber);
    } else {
        writeResults(json, outcome);
    }
    if (outcome.solve) writeSolve(json.key("solve"), *outcome.solve);
    if (outcome.risk) writeRisk(json.key("risk"), *outcome.risk);
    json.endObject();
    return json.text();
}

}  // namespace quorvex::exports
