// quorvex-batch --risk: the same JSON for a seed whatever -j, one CSV row a trial, and a
// stop that reports the trials done.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "batch_fixture.h"

namespace quorvex::batch {
namespace {

using nlohmann::json;

TEST(RiskBatch, ASeedGivesTheSameJsonOnOneJobAndOnEight)
{
    // Only -j differs between the runs, so a difference in their output can come only from how the
    // work is shared among threads.
    const auto run = [](const char* jobs) {
        return testing::runBatchWith({"--risk", "500", "--seed", "77", "--vary", "units=tri:0.8,1,1.25", "--vary",
                                      "price=norm:1,0.08", "--correlate", "price,units=-0.5", "--json", "-j", jobs,
                                      testing::samplePath("APARTMNT.DTA"), testing::samplePath("PUMPSTN.DTA")});
    };
    const testing::BatchResult one = run("1");
    const testing::BatchResult eight = run("8");
    ASSERT_EQ(one.status, 0) << one.err;
    // Compared inside EXPECT_TRUE so that a failure does not print both outputs in full.
    EXPECT_TRUE(one.out == eight.out);
    const std::vector<std::string> lines = testing::linesOf(one.out);
    ASSERT_EQ(lines.size(), 2u);
    // The lines keep the order of the file arguments: APARTMNT is lines[0], PUMPSTN lines[1].
    const json rate = json::parse(lines[0])["risk"];
    EXPECT_EQ(rate["measure"], "rate_of_return");
    EXPECT_EQ(rate["trials"], 500);
    // A trial counts either as computed or as uncomputable, so the two add up to the 500 asked
    // for.
    EXPECT_EQ(rate["computed"].get<int>() + rate["uncomputable"].get<int>(), 500);
    for (const char* key : {"mean", "sd", "p5", "p10", "p50", "p90", "p95", "miss_probability"}) {
        EXPECT_TRUE(rate[key].is_number()) << key;
        EXPECT_TRUE(rate["standard_errors"][key].is_number()) << key;
    }
    EXPECT_LE(rate["p5"].get<double>(), rate["p50"].get<double>());
    EXPECT_LE(rate["p50"].get<double>(), rate["p95"].get<double>());
    // The measure depends on the project: under the same options this one is judged by its life
    // cycle cost, the first by its rate of return.
    EXPECT_EQ(json::parse(lines[1])["risk"]["measure"], "life_cycle_cost");
    // Another seed draws other trials.
    const testing::BatchResult other =
        testing::runBatchWith({"--risk", "500", "--seed", "78", "--json", testing::samplePath("APARTMNT.DTA")});
    EXPECT_NE(json::parse(other.out)["risk"]["mean"], rate["mean"]);
}

TEST(RiskBatch, TheCsvHasARowATrialWithItsFactorsAndResults)
{
    testing::TestFileSystem folder;
    const testing::BatchResult result =
        testing::runBatchWith({"--risk", "50", "--vary", "assets=uni:0.9,1.1", "--csv", folder.folder().string(),
                               "--json", testing::samplePath("WAREHSE.DTA")});
    ASSERT_EQ(result.status, 0) << result.err;
    const std::vector<std::string> rows = testing::linesOf(testing::fileContents(folder.folder() / "trials.csv"));
    // The header and 50 trials.
    ASSERT_EQ(rows.size(), 51u);
    // The header still ends in \r once linesOf has split the text. In the row checked next, the 11
    // characters after the file name are ",0,1,1,1,1,": trial 0, as trials count from zero, then
    // units, price, variable and fixed at 1. The check stops before the assets factor, which is
    // drawn.
    EXPECT_EQ(rows[0],
              "file,trial,units,price,variable,fixed,assets,outcome,error_number,rate_of_return,life_cycle_cost,"
              "capitalized_value\r");
    // A factor not named is held at 1 when any is named.
    EXPECT_EQ(rows[1].substr(0, testing::samplePath("WAREHSE.DTA").size() + 11),
              testing::samplePath("WAREHSE.DTA") + ",0,1,1,1,1,");
    EXPECT_EQ(json::parse(result.out)["risk"]["measure"], "capitalized_value");
}

TEST(RiskBatch, WithoutAComputedTrialTheFiguresAreNull)
{
    // Units that no trial can sell: no trial gives a rate.
    const testing::BatchResult result = testing::runBatchWith(
        {"--risk", "20", "--vary", "units=uni:0,0.0000001", "--hurdle", "0.05", "--json", testing::samplePath("FLEET.DTA")});
    const json risk = json::parse(result.out)["risk"];
    // Asserted first, because the null checks below mean something only if no trial was computed.
    ASSERT_EQ(risk["computed"], 0) << result.out;
    // The same eight keys as for a computed analysis: they stay in the object with null values,
    // and [] on a const json needs the key to exist.
    for (const char* key : {"mean", "sd", "p5", "p10", "p50", "p90", "p95", "miss_probability"}) {
        EXPECT_TRUE(risk[key].is_null()) << key;
        EXPECT_TRUE(risk["standard_errors"][key].is_null()) << key;
    }
}

TEST(RiskBatch, AStopReportsTheTrialsDone)
{
    // Set before the run starts, so the count in the message is certain: no project is finished,
    // whatever the machine's speed.
    const std::atomic<bool> stop{true};
    const testing::BatchResult result =
        testing::runBatchWith({"--risk", "1000", testing::samplePath("FLEET.DTA")}, false, &stop);
    // 130 is the shell's convention for a program ended by Ctrl-C: 128 plus SIGINT, 2.
    EXPECT_EQ(result.status, 130);
    EXPECT_NE(result.err.find("stopped after 0 of 1 projects"), std::string::npos) << result.err;
}

}  // namespace
}  // namespace quorvex::batch
