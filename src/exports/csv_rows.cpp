#include "exports/csv_rows.h"

#include "exports/csv_text.h"
#include "exports/risk_json.h"
#include "exports/schema.h"
#include "text/number_text.h"

namespace quorvex::exports {
namespace {

// A trial's figure, or an empty cell where the trial gave none (no rate, a fault).
std::string figure(const risk::TrialResult& trial, risk::RiskMeasure measure)
{
    const std::optional<float> value = risk::measured(trial, measure);
    return value ? text::shortestText(*value) : "";
}

}  // namespace

std::string periodsHeader() { return "project,period_unit,period,name,value\r\n"; }

std::string periodRows(const ProjectOutcome& outcome)
{
    if (outcome.status != ProjectStatus::ok) return "";
    const model::Project& project = outcome.project;
    const std::string lead = csvField(outcome.task.file) + ',' + csvField(periodUnit(project)) + ',';
    std::string rows;
    for (const model::Field<model::Series>& field : model::seriesFields()) {
        const std::string name = csvField(schemaName(field.name));
        const std::vector<float> table = periodTable(project, field);
        for (std::size_t p = 0; p < table.size(); ++p)
            rows += lead + std::to_string(p) + ',' + name + ',' + text::shortestText(table[p]) + "\r\n";
    }
    return rows;
}

std::string labelsHeader() { return "project,name,label\r\n"; }

std::string labelRows(const ProjectOutcome& outcome)
{
    if (outcome.status != ProjectStatus::ok) return "";
    const std::string file = csvField(outcome.task.file);
    std::string rows;
    for (const auto& [name, label] : lineLabels(outcome.project))
        rows += file + ',' + csvField(name) + ',' + csvField(label) + "\r\n";
    return rows;
}

std::string trialsHeader()
{
    return "project,trial,units,price,variable,fixed,assets,outcome,error_number,rate_of_return,life_cycle_cost,"
           "capitalized_value\r\n";
}

std::string trialRows(const ProjectOutcome& outcome)
{
    if (!outcome.risk) return "";
    const std::string file = csvField(outcome.task.file);
    std::string rows;
    const auto& trials = outcome.risk->trials;
    for (std::size_t i = 0; i < trials.size(); ++i) {
        const risk::TrialResult& trial = trials[i];
        if (trial.outcome == risk::TrialOutcome::notRun) continue;
        const engine::Factors& f = trial.factors;
        rows += file + ',' + std::to_string(i) + ',' + text::shortestText(f.units) + ',' + text::shortestText(f.price) +
                ',' + text::shortestText(f.variableCost) + ',' + text::shortestText(f.fixedCost) + ',' +
                text::shortestText(f.fixedAsset) + ',' + csvField(trialOutcomeName(trial.outcome)) + ',' +
                std::to_string(trial.errorNumber) + ',' + figure(trial, risk::RiskMeasure::rateOfReturn) + ',' +
                figure(trial, risk::RiskMeasure::lifeCycleCost) + ',' +
                figure(trial, risk::RiskMeasure::capitalizedValue) + "\r\n";
    }
    return rows;
}

}  // namespace quorvex::exports
