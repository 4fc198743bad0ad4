#include "exports/csv_rows.h"

#include "exports/csv_text.h"
#include "model/period_extension.h"
#include "report/period_block.h"
#include "text/cp437.h"
#include "text/number_text.h"

namespace quorvex::exports {
namespace {

const char* outcomeName(risk::TrialOutcome outcome)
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

}  // namespace

std::string periodsHeader() { return "project,period,line,value\r\n"; }

std::string periodRows(const ProjectOutcome& outcome)
{
    if (!isCalculated(outcome.status)) return "";
    const model::Project& project = outcome.project;
    const std::string file = csvField(outcome.task.file);
    const int periods = model::periodsUpTo(project.analysisPeriods);
    std::string rows;
    for (const report::PeriodLine& line : report::periodLines(project)) {
        const std::string name = csvField(text::toUtf8(line.name));
        for (int p = 1; p <= periods; ++p)
            rows += file + ',' + std::to_string(p) + ',' + name + ',' + text::shortestText((project.*line.series)[p]) +
                    "\r\n";
    }
    return rows;
}

std::string trialsHeader()
{
    return "project,trial,units,price,variable,fixed,assets,outcome,errorNumber,rateOfReturn,lifeCycleCost,"
           "capitalizedValue\r\n";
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
                text::shortestText(f.fixedAsset) + ',' + csvField(outcomeName(trial.outcome)) + ',' +
                std::to_string(trial.errorNumber) + ',' + text::shortestText(trial.rate) + ',' +
                text::shortestText(trial.lifeCycleCost) + ',' + text::shortestText(trial.capitalizedValue) + "\r\n";
    }
    return rows;
}

}  // namespace quorvex::exports
