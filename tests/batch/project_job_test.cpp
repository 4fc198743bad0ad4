#include <gtest/gtest.h>

#include "batch/project_job.h"
#include "batch_fixture.h"

namespace quorvex::batch {
namespace {

// The roots and the break-even points cost some fifty calculations a project, so only the
// outputs that show them (JSON lines, pages) pay for them; a summary table does not.
TEST(ProjectJob, TheRootsAndBreakEvenPointsAreFoundOnlyForTheOutputsThatShowThem)
{
    const ProjectTask task{testing::samplePath("FLEET.DTA"), "FLEET"};
    struct Case {
        const char* outputs;
        bool json;
        bool html;
        bool found;
    };
    const testing::TestFileSystem folder;
    for (const Case& c : {Case{"the table alone", false, false, false}, Case{"JSON lines", true, false, true},
                          Case{"pages", false, true, true}}) {
        BatchOptions options;
        options.json = c.json;
        if (c.html) options.htmlDirectory = folder.folder().string();
        const ProjectOutcome outcome = runProject(task, options);
        ASSERT_EQ(outcome.status, ProjectStatus::ok) << c.outputs;
        EXPECT_EQ(outcome.breakEven.has_value(), c.found) << c.outputs;
        EXPECT_EQ(outcome.rates.profile.empty(), !c.found) << c.outputs;
    }
}

}  // namespace
}  // namespace quorvex::batch
