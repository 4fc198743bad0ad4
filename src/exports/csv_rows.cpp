/*
 * Writes four CSV tables, each as a header function and a function that turns one project outcome
 * into finished lines ending in CR LF. The project table gets a row for any outcome, the period
 * and label tables only for a calculated one, and the trial table whenever there is a risk result.
 * Header and row must agree column by column: in the project table both walk resultFigures and
 * namedMetrics, elsewhere the order is written out twice.
 */
#include "exports/csv_rows.h"

#include "exports/csv_text.h"
#include "exports/result_figures.h"
#include "exports/risk_json.h"
#include "exports/schema.h"
#include "text/cp437.h"
#include "text/number_text.h"

namespace quorvex::exports {
namespace {

// A trial's figure, or an empty cell where the trial gave none (no rate, a fault).
std::string figure(const risk::TrialResult& trial, risk::RiskMeasure measure)
{
    const std::optional<float> value = risk::measured(trial, measure);
    return value ? text::shortestText(*value) : "";
}

// A cell of a figure (empty where none), a count or a truth.
std::string numberCell(const std::optional<float>& value) { return value ? text::shortestText(*value) : ""; }
std::string numberCell(int value) { return std::to_string(value); }
// Without this overload a bool would be promoted to int and written as 1 or 0.
std::string numberCell(bool value) { return value ? "true" : "false"; }

}  // namespace

std::string projectsHeader()
{
    std::string header = "file,title,mode,status,error_number,message,rate_kind,period_unit";
    for (const ResultFigure& figure : resultFigures()) header += std::string(",") + figure.name;
    header += ",rate_status";
    // Only the names are used here, so default metrics will do; namedMetrics must give the same
    // names in the same order whatever the values, or the rows would shift against the header.
    for (const auto& [name, value] : namedMetrics({})) header += std::string(",") + name;
    return header + "\r\n";
}

std::string projectRow(const ProjectOutcome& outcome)
{
    const model::Project& project = outcome.project;
    const bool ok = outcome.status == ProjectStatus::ok;
    std::string row = csvField(outcome.task.file) + ',' +
                      csvField(outcome.loaded ? text::toUtf8(project.projectTitle) : "") + ',' +
                      csvField(outcome.loaded ? modeName(project) : "") + ',' + csvField(statusName(outcome.status)) +
                      ',' + std::to_string(outcome.errorNumber) + ',' + csvField(ok ? "" : outcome.statusText) + ',';
    // The row so far ends in the comma after the message, and these commas leave the remaining
    // cells empty. With 3 figures and 4 metrics the header has 16 columns, hence 15 commas: 6 are
    // already written and 3 + 4 + 2 = 9 are added here.
    if (!ok) return row + std::string(resultFigures().size() + namedMetrics({}).size() + 2, ',') + "\r\n";
    row += csvField(rateKind(project)) + ',' + csvField(periodUnit(project));
    for (const ResultFigure& figure : resultFigures()) row += ',' + numberCell(figure.value(project));
    row += ',' + csvField(rateStatus(project));
    // A metric is a variant; the generic lambda lets the type it holds choose the numberCell
    // overload.
    for (const auto& [name, value] : namedMetrics(outcome.metrics))
        row += ',' + std::visit([](const auto& cell) { return numberCell(cell); }, value);
    return row + "\r\n";
}

std::string periodsHeader() { return "file,period_unit,period,name,value\r\n"; }

std::string periodRows(const ProjectOutcome& outcome)
{
    if (outcome.status != ProjectStatus::ok) return "";
    const model::Project& project = outcome.project;
    // The first two cells are the same in all rows of the project, so they are built once.
    const std::string lead = csvField(outcome.task.file) + ',' + csvField(periodUnit(project)) + ',';
    std::string rows;
    for (const model::Field<model::Series>& field : model::seriesFields()) {
        const std::string name = csvField(schemaName(field.name));
        const std::vector<float> table = periodTable(project, field);
        for (std::size_t p = 0; p < table.size(); ++p) {
            rows.append(lead).append(std::to_string(p)).append(",").append(name).append(",");
            text::appendShortestText(rows, table[p]);  // an empty cell for a value that is not finite
            rows.append("\r\n");
        }
    }
    return rows;
}

std::string labelsHeader() { return "file,name,label\r\n"; }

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
    return "file,trial,units,price,variable,fixed,assets,outcome,error_number,rate_of_return,life_cycle_cost,"
           "capitalized_value\r\n";
}

std::string trialRows(const ProjectOutcome& outcome)
{
    // The test is on the risk result, not on the project's status.
    if (!outcome.risk) return "";
    const std::string file = csvField(outcome.task.file);
    std::string rows;
    const auto& trials = outcome.risk->trials;
    for (std::size_t i = 0; i < trials.size(); ++i) {
        const risk::TrialResult& trial = trials[i];
        // The trial number is the position in trials, so skipped trials leave gaps: if 0, 1 and 3
        // ran, the rows are numbered 0, 1 and 3.
        if (trial.outcome == risk::TrialOutcome::notRun) continue;
        const engine::Factors& f = trial.factors;
        // The cells follow the twelve columns of trialsHeader in order; a change to one needs the
        // same change in the other.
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
