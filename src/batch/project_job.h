// One project of a batch: loaded, calculated, its reports written and its figures
// gathered for the outputs. Independent of every other project, so that projects run
// on any thread.
#pragma once

#include <atomic>

#include "analysis/parallel_indices.h"
#include "batch/batch_options.h"
#include "exports/project_outcome.h"

namespace quorvex::batch {

using exports::errorText;
using exports::modeName;
using exports::ProjectOutcome;
using exports::ProjectStatus;
using exports::ProjectTask;

ProjectOutcome runProject(const ProjectTask& task, const BatchOptions& options,
                          const analysis::ProgressReport& trialProgress = {}, const std::atomic<bool>* stop = nullptr);

// The same for a project already loaded into outcome.project (outcome.loaded set).
void analyseProject(ProjectOutcome& outcome, const BatchOptions& options,
                    const analysis::ProgressReport& trialProgress = {}, const std::atomic<bool>* stop = nullptr);

}  // namespace quorvex::batch
