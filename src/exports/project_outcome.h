// What the machine-readable outputs write of one project: its file, whether and how it
// was calculated, the calculation's result with the views' values, its decision metrics
// and its risk analysis.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "analysis/decision_metrics.h"
#include "analysis/rates_of_return.h"
#include "engine/calculation.h"
#include "model/project.h"
#include "risk/break_even.h"
#include "risk/risk_analysis.h"

namespace quorvex::exports {

enum class ProjectStatus {
    ok,           // calculated
    noRate,       // calculated, but the base case has no rate of return (the program shows 0)
    cantCompute,  // " CAN'T COMPUTE DATA! ", a fault in the calculation, or no analysis mode
    fileError,    // the file could not be read
};

// Whether the project was calculated: its results are written (ok or no rate).
inline bool isCalculated(ProjectStatus status) { return status == ProjectStatus::ok || status == ProjectStatus::noRate; }

struct ProjectTask {
    std::string file;  // as given on the command line
    std::string stem;  // the name of its report files and page, unique in the batch
};

struct ProjectOutcome {
    ProjectTask task;
    ProjectStatus status = ProjectStatus::fileError;
    // Why it was not calculated, or has no rate: "can't compute: " or "no rate of
    // return: " and the cause, "no analysis mode", or the error.
    std::string statusText = "ok";
    int errorNumber = 0;
    engine::Cause cause = engine::Cause::none;
    bool loaded = false;
    model::Project project;  // as loaded; after a calculation as it left it, report values prepared
    engine::Result calculation;
    analysis::DecisionMetrics metrics;
    std::optional<risk::RiskAnalysis> risk;
    analysis::RatesOfReturn rates;
    std::optional<risk::BreakEvenPoints> breakEven;
    std::optional<risk::SolveResult> solve;  // of --solve
    // Reports and pages that could not be written, each message naming its file.
    std::vector<std::string> writeErrors;

    // The rate of return of a run (1 the base case, 2..16 the sensitivity runs, 3, 6, 9,
    // 12 and 15 being copies of the base case), or nothing where it has none.
    std::optional<float> rateOfRun(int run) const;
};

// Sets the status of a calculation that failed, or that has no rate of return for the
// base case, with its cause; a finished calculation with a rate is ok.
void setCalculationStatus(ProjectOutcome& outcome);

// The error text of a run-time error: "error 53: no file X.DTA".
std::string errorText(int number, const std::string& detail);

// "RR", "LC", "PV", or "" when no mode is chosen.
std::string modeName(const model::Project& project);

}  // namespace quorvex::exports
