#include "batch/project_job.h"

#include <filesystem>

#include "analysis/calculation_run.h"
#include "analysis/loaded_project.h"
#include "analysis/report_text.h"
#include "model/run_time_error.h"
#include "report/report_file.h"
#include "report/report_values.h"

namespace quorvex::batch {
namespace {

namespace fs = std::filesystem;

fs::path reportFolder(const ProjectTask& task, const BatchOptions& options)
{
    if (options.outDirectory) return *options.outDirectory;
    return fs::path(task.file).parent_path();
}

// Each report through the disk menu's safe replace: whole or not at all.
void writeReports(ProjectOutcome& outcome, const BatchOptions& options)
{
    for (const ReportChoice& choice : options.reports) {
        const fs::path target = reportFolder(outcome.task, options) / (outcome.task.stem + "." + choice.name + ".PRN");
        try {
            report::ReportFile file(target.string());
            file.stream() << analysis::reportText(outcome.project, choice.form);
            file.commit();
        } catch (const model::RunTimeError& error) {
            outcome.writeErrors.push_back(target.string() + ": " + errorText(error.number(), error.what()));
        }
    }
}

// A fault after the calculation (in a solve or the risk analysis): its figures are not
// written, and the calculation's own cause no longer stands.
void failAfterCalculation(ProjectOutcome& outcome, std::string text)
{
    outcome.status = ProjectStatus::cantCompute;
    outcome.cause = engine::Cause::none;
    outcome.statusText = std::move(text);
}

void calculate(ProjectOutcome& outcome)
{
    try {
        // Into the result the outcome holds, in place: a project is some 30 KB to copy.
        outcome.calculation.calculated = outcome.project;
        analysis::calculateInPlace(outcome.calculation);
    } catch (const model::RunTimeError& error) {
        outcome.status = ProjectStatus::cantCompute;
        outcome.errorNumber = error.number();
        outcome.statusText = errorText(error.number(), error.what());
        return;
    }
    setCalculationStatus(outcome);
    if (outcome.calculation.outcome == engine::CalculationOutcome::finished)
        outcome.project = outcome.calculation.calculated;
}

// The roots of the rate of return, the break-even points and the --solve goal seek, each
// evaluation on a copy of the loaded project. The roots and the break-even points are
// found only for the outputs that show them (JSON lines and pages): they take some fifty
// calculations, several times what the summary table needs.
void solveFactors(ProjectOutcome& outcome, const model::Project& loaded, const BatchOptions& options)
{
    const bool shown = options.json || options.htmlDirectory;
    if (!shown && !options.solve) return;
    if (shown) outcome.rates = analysis::ratesOfReturn(outcome.project);
    try {
        const risk::FactorEvaluator evaluator(loaded);
        if (shown) outcome.breakEven = risk::breakEvenPoints(evaluator, 1);
        if (options.solve) outcome.solve = risk::solveFactor(evaluator, options.solve->group, options.solve->target);
    } catch (const model::RunTimeError& error) {
        failAfterCalculation(outcome, "solve: " + errorText(error.number(), error.what()));
    }
}

}  // namespace

ProjectOutcome runProject(const ProjectTask& task, const BatchOptions& options,
                          const analysis::ProgressReport& trialProgress, const std::atomic<bool>* stop)
{
    ProjectOutcome outcome;
    outcome.task = task;
    try {
        outcome.project = analysis::loadProject(task.file);
    } catch (const model::RunTimeError& error) {
        outcome.errorNumber = error.number();
        outcome.statusText = errorText(error.number(), error.what());
        return outcome;
    }
    outcome.loaded = true;
    analyseProject(outcome, options, trialProgress, stop);
    return outcome;
}

void analyseProject(ProjectOutcome& outcome, const BatchOptions& options, const analysis::ProgressReport& trialProgress,
                    const std::atomic<bool>* stop)
{
    const model::Project loaded = outcome.project;
    calculate(outcome);
    if (!isCalculated(outcome.status)) return;
    // Every view of the results starts with the report values, so the figures written
    // are those the reports show.
    report::prepareForViews(outcome.project);
    outcome.metrics = analysis::decisionMetrics(analysis::cashFlowsOf(outcome.project));
    writeReports(outcome, options);
    solveFactors(outcome, loaded, options);
    if (options.risk) {
        risk::RiskSettings settings{options.risk->factors, options.risk->seed, options.risk->trials, options.jobs,
                                    options.risk->hurdle};
        try {
            outcome.risk = risk::analyseRisk(loaded, settings, trialProgress, stop);
        } catch (const model::RunTimeError& error) {
            failAfterCalculation(outcome, "risk: " + errorText(error.number(), error.what()));
        }
    }
}

}  // namespace quorvex::batch
