// One project of a batch: loaded, calculated, its reports written and its figures
// gathered for the outputs. Independent of every other project, so that projects run
// on any thread.
#pragma once

#include <atomic>
#include <optional>
#include <string>
#include <vector>

#include "analysis/break_even.h"
#include "analysis/decision_metrics.h"
#include "analysis/parallel_indices.h"
#include "analysis/rates_of_return.h"
#include "analysis/risk_analysis.h"
#include "batch/batch_options.h"
#include "engine/calculation.h"
#include "model/project.h"

namespace quorvex::batch {

enum class ProjectStatus {
    ok,           // calculated
    cantCompute,  // " CAN'T COMPUTE DATA! ", a fault in the calculation, or no analysis mode
    fileError,    // the file could not be read
};

struct ProjectTask {
    std::string file;  // as given on the command line
    std::string stem;  // the name of its report files and page, unique in the batch
};

struct ProjectOutcome {
    ProjectTask task;
    ProjectStatus status = ProjectStatus::fileError;
    // Why it was not calculated: "can't compute", "no analysis mode" or the error.
    std::string statusText = "ok";
    int errorNumber = 0;
    bool loaded = false;
    model::Project project;  // as loaded; after a calculation as it left it, report values prepared
    engine::Result calculation;
    analysis::DecisionMetrics metrics;
    std::optional<analysis::RiskAnalysis> risk;
    analysis::RatesOfReturn rates;
    std::optional<analysis::BreakEvenPoints> breakEven;
    std::optional<analysis::SolveResult> solve;  // of --solve
    // Reports and pages that could not be written, each message naming its file.
    std::vector<std::string> writeErrors;
};

// The error text of a run-time error: "error 53: no file X.DTA".
std::string errorText(int number, const std::string& detail);

ProjectOutcome runProject(const ProjectTask& task, const BatchOptions& options,
                          const analysis::ProgressReport& trialProgress = {}, const std::atomic<bool>* stop = nullptr);

// "RR", "LC", "PV", or "" when no mode is chosen.
std::string modeName(const model::Project& project);

}  // namespace quorvex::batch
