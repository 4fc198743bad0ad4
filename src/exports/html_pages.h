// The pages of --html: one page a project (its summary and metrics, the cash-flow,
// sensitivity, NPV-profile and revenue-distribution charts, the risk charts with --risk)
// and an index of all projects whose table sorts by a click on a column's head. A page
// carries its charts' Vega-Lite specifications and loads the charting library from its
// own folder (chartLibraryFiles, which the batch tool writes there); nothing comes from
// outside.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "exports/project_outcome.h"

namespace quorvex::exports {

// A project's row of the index.
struct IndexEntry {
    std::string page;  // the page's file name, "FLEET.html"
    std::string file;
    std::string title;  // UTF-8
    std::string mode;
    std::string status;
    std::optional<float> rate, lifeCycleCost, capitalizedValue, netPresentValue;
};

IndexEntry indexEntryOf(const ProjectOutcome& outcome);
std::string projectPage(const ProjectOutcome& outcome);
std::string indexPage(const std::vector<IndexEntry>& entries);

}  // namespace quorvex::exports
