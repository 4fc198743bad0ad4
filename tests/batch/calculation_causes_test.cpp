// Why a project cannot compute, or has no rate of return, as the batch tool says it: a
// small project for each cause the calculation can give, saved as a project file and
// run through the tool's JSON line and summary table.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <functional>

#include "analysis/loaded_project.h"
#include "batch/project_job.h"
#include "batch/summary_table.h"
#include "batch_fixture.h"
#include "exports/json_line.h"
#include "files/project_store.h"
#include "support/engine_fixtures.h"

namespace quorvex::batch {
namespace {

using model::Project;

struct CauseCase {
    const char* name;
    std::function<Project()> project;
    const char* status;  // of the JSON line
    const char* cause;   // its cause key
    const char* message;  // its message, the summary table's status
    // Whether a project file holds what causes it (the controls, such as the
    // iteration limit, are not saved).
    bool savable;
};

Project withIterationLimit(Project project, float limit)
{
    project.iterationLimit = limit;
    return project;
}

// Three periods, no taxes: an investment that comes back whole in period 3, a price and a
// direct cost for one unit a period, and other income in period 1.
Project bareVenture(float investment, float price, float directCost, float otherIncome)
{
    Project project = testing::bareVenture(otherIncome);
    project.beginningInvestment = project.depreciableAssets = investment;
    project.firstRevenuePerUnit = project.basePricePerUnit = price;
    project.revenuePerUnit.fill(price);
    project.firstDirectCostPerUnit = directCost;
    project.directCostPerUnit.fill(directCost);
    testing::extend(project);
    project.otherIncome[1] = otherIncome;
    return project;
}

// The financed processing line selling below its direct cost: its ending balance is gone.
Project financedAtALoss()
{
    Project project = testing::financedLine();
    project.revenuePerUnit.fill(5);
    return project;
}

Project rsEquityAtTheReinvestmentRate()
{
    Project project = testing::leveragedLine();
    project.rsEquityAnswer = "Y";
    project.discountRate = 0.05f;
    return project;
}

// An equity from 10 to below 100 with a rate above 1 % derives an N.L. equity a little
// below itself, again and again.
Project restartingEquity()
{
    Project project = testing::warehouse();
    project.initialEquity = 50;
    project.borrowingRate = project.savedBorrowingRate = 0.09f;
    return project;
}

Project unsettledLifeCycle()
{
    Project project = withIterationLimit(testing::lifeCycleLine(), 2);
    project.errorLimitFraction = 1e-12f;
    return project;
}

const CauseCase causeCases[] = {
    {"the rate search's iteration limit", [] { return withIterationLimit(testing::processingLine(), 1); },
     "can't compute", "rate_search_limit", "can't compute: the rate search reached the iteration limit", false},
    {"no revenue", [] { return withIterationLimit(bareVenture(10000, 0, 50, 0), 1); }, "can't compute",
     "no_revenue", "can't compute: no revenue in the analysis periods (no units, prices or other income)", false},
    {"no outlay and only positive flows", [] { return bareVenture(0, 100, 100, 5000); }, "no rate",
     "no_sign_change", "no rate of return: no sign change in the cash flows: no rate of return exists", true},
    {"a secant estimate beyond -9.99", [] { return testing::bareVenture(-27300); }, "no rate",
     "rate_search_left_range", "no rate of return: the rate search left -9.99 .. 9.99", true},
    {"an ending balance below 0.001", financedAtALoss, "no rate", "ending_balance_below_limit",
     "no rate of return: the ending equity balance is below 0.001", true},
    {"an R.S. equity that never settles", rsEquityAtTheReinvestmentRate, "can't compute", "rs_equity_unsettled",
     "can't compute: the R.S. equity did not settle within the iteration limit", false},
    {"N.L. equities that never settle", restartingEquity, "can't compute", "nl_equity_unsettled",
     "can't compute: the N.L. equity did not settle within the iteration limit", true},
    {"a life-cycle solve that never settles", unsettledLifeCycle, "can't compute", "life_cycle_unsettled",
     "can't compute: the life-cycle cost did not converge within the iteration limit", false},
};

// The project as the batch tool analyses one it has loaded, for a JSON line.
ProjectOutcome analysed(const Project& project)
{
    ProjectOutcome outcome;
    outcome.task = {"CASE.DTA", "CASE"};
    outcome.project = project;
    outcome.loaded = true;
    BatchOptions options;
    options.json = true;
    analyseProject(outcome, options);
    return outcome;
}

nlohmann::json causeOf(const nlohmann::json& line)
{
    return {{"status", line.value("status", "")}, {"cause", line.value("cause", nlohmann::json())},
            {"message", line.value("message", "")}};
}

TEST(CalculationCauses, EachCauseInTheJsonLineAndTheSummaryTable)
{
    testing::TestFileSystem folder;
    for (const CauseCase& testCase : causeCases) {
        const ProjectOutcome outcome = analysed(testCase.project());
        const nlohmann::json line = nlohmann::json::parse(exports::jsonLine(outcome));
        EXPECT_EQ(causeOf(line), nlohmann::json({{"status", testCase.status},
                                                 {"cause", testCase.cause},
                                                 {"message", testCase.message}}))
            << testCase.name;
        const std::string row = summaryRow(outcome, 8);
        EXPECT_TRUE(row.ends_with(std::string(testCase.message) + "\n")) << row;
        const bool noRate = std::string_view(testCase.status) == "no rate";
        if (noRate) {
            // The rest of the results is there; the rate is not, in no run.
            EXPECT_TRUE(line.at("rate_of_return").is_null()) << testCase.name;
            EXPECT_EQ(line.at("rate_status"), testCase.message) << testCase.name;
            EXPECT_EQ(line.at("run_rates"), nlohmann::json(std::vector<nlohmann::json>(16))) << testCase.name;
            EXPECT_TRUE(line.at("life_cycle_cost").is_number()) << testCase.name;
            EXPECT_NE(row.find("    none "), std::string::npos) << row;
        }
        if (!testCase.savable) continue;
        const std::string file = (folder.folder() / "CASE.DTA").string();
        files::saveProjectPath(file, folder, testCase.project());
        const testing::BatchResult tool = testing::runBatchWith({"--json", file});
        EXPECT_EQ(tool.status, 1) << testCase.name << ": neither is a success";
        EXPECT_EQ(causeOf(nlohmann::json::parse(tool.out)), causeOf(line)) << testCase.name;
    }
}

TEST(CalculationCauses, ARunWithoutARateIsNullAmongRunsWithOne)
{
    // The delivery fleet without its investment: the rate search leaves -9.99 .. 9.99
    // in the base case and in most runs; two of the sensitivity runs find a rate.
    testing::TestFileSystem folder;
    Project fleet = analysis::loadProject(testing::samplePath("FLEET.DTA"));
    fleet.landCost = fleet.depreciableAssets = 0;
    const std::string file = (folder.folder() / "NOINVEST.DTA").string();
    files::saveProjectPath(file, folder, fleet);
    const testing::BatchResult tool = testing::runBatchWith({"--json", file});
    const nlohmann::json line = nlohmann::json::parse(tool.out);
    EXPECT_EQ(line.at("status"), "no rate");
    EXPECT_TRUE(line.at("rate_of_return").is_null());
    const nlohmann::json& runRates = line.at("run_rates");
    ASSERT_EQ(runRates.size(), 16u);
    for (std::size_t run = 1; run <= 16; ++run) {
        const bool found = run == 5 || run == 10;
        EXPECT_EQ(runRates[run - 1].is_number(), found) << "run " << run << ": " << runRates.dump();
        if (found) {
            EXPECT_NE(runRates[run - 1], 0) << run;
        }
    }
}

}  // namespace
}  // namespace quorvex::batch
