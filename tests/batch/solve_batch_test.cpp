// --solve GROUP --for METRIC=VALUE: the goal seek under each row of the summary table and
// as the "solve" object of the JSON line, the same as the analysis gives and the same on
// one job and on five; the break-even points and roots in every JSON line; refused texts.
#include <gtest/gtest.h>

#include <bit>
#include <nlohmann/json.hpp>

#include "analysis/loaded_project.h"
#include "batch_fixture.h"
#include "risk/goal_seek.h"

namespace quorvex::batch {
namespace {

using nlohmann::json;
using testing::allSamples;
using testing::linesOf;
using testing::runBatchWith;

// Puts the samples after the options in the order of allSamples(), which lets a test match output
// line i with sample i.
std::vector<std::string> withSamples(std::vector<std::string> arguments)
{
    for (const std::string& sample : allSamples()) arguments.push_back(sample);
    return arguments;
}

TEST(SolveBatch, TheJsonSolveIsTheAnalysisOwnAndTheSameOnOneJobAndOnFive)
{
    const testing::BatchResult one =
        runBatchWith(withSamples({"--json", "-j", "1", "--solve", "price", "--for", "npv=0"}));
    const testing::BatchResult five =
        runBatchWith(withSamples({"--json", "-j", "5", "--solve", "price", "--for", "npv=0"}));
    ASSERT_EQ(one.status, 0) << one.err;
    EXPECT_TRUE(one.out == five.out);
    const std::vector<std::string> lines = linesOf(one.out);
    ASSERT_EQ(lines.size(), allSamples().size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const json line = json::parse(lines[i]);
        SCOPED_TRACE(allSamples()[i]);
        // Solves the same goal directly, without the batch program, to have a result to compare
        // with the JSON.
        const risk::FactorEvaluator evaluator(analysis::loadProject(allSamples()[i]));
        const risk::SolveResult solved =
            risk::solveFactor(evaluator, risk::FactorName::price, {risk::SolveMetric::netPresentValue, 0});
        const json& solve = line["solve"];
        EXPECT_EQ(solve["outcome"], "solved");
        // Both sides are taken in single precision, so the factors must agree as floats, not to
        // the last digit of a double.
        EXPECT_EQ(solve["factor"].get<float>(), static_cast<float>(solved.factor));
        // An equal number of evaluations shows that the batch made the same search, not just that
        // it ended near the same factor.
        EXPECT_EQ(solve["evaluations"].get<int>(), solved.evaluations);
        EXPECT_EQ(solve["input"]["name"], "revenue per unit in period 1");
        // Every line: the five break-even points and the roots with their verdict.
        EXPECT_EQ(line["break_even"]["groups"].size(), 5u);
        EXPECT_EQ(line["rates_of_return"]["verdict"], "one rate");
        // The profile is two parallel arrays, a rate and its npv sharing an index, so their
        // lengths must match.
        EXPECT_EQ(line["npv_profile"]["rate"].size(), line["npv_profile"]["npv"].size());
    }
}

TEST(SolveBatch, TheSummaryTableSaysWhereNoFactorReachesTheTarget)
{
    const testing::BatchResult result = runBatchWith(
        {"--solve", "fixed", "--for", "npv=0", testing::samplePath("PRINTSHP.DTA"), testing::samplePath("FLEET.DTA")});
    // A target that no factor reaches is a result, not an error, so the status stays 0.
    ASSERT_EQ(result.status, 0) << result.err;
    const std::vector<std::string> lines = linesOf(result.out);
    ASSERT_EQ(lines.size(), 5u);
    // rfind from position 0 tests only how the line starts, which leaves the figures after it
    // free.
    EXPECT_EQ(lines[2].rfind("    solve fixed for npv=0: no factor from 0.01 to 100 reaches it; npv ranges from ", 0),
              0u)
        << lines[2];
    // The two figures belong together: 6000 $ times 2.1672 is 13003.2 $.
    EXPECT_EQ(lines[4].rfind("    solve fixed for npv=0: factor 2.1672, fixed cost of period 1 13003.2 $; npv ", 0), 0u)
        << lines[4];
}

TEST(SolveBatch, TextsThatNameNoGroupMetricOrNumberAreUsageErrors)
{
    // Each case fails for its own reason: an unknown group, an unknown metric, a value that is no
    // number, and a group without a target.
    const struct {
        std::vector<std::string> arguments;
        const char* message;
    } cases[] = {
        {{"--solve", "labour", "--for", "npv=0"}, "--solve 'labour'"},
        {{"--solve", "price", "--for", "irr=0.1"}, "--for 'irr=0.1'"},
        {{"--solve", "price", "--for", "npv=ten"}, "'ten' is not a number"},
        {{"--solve", "price"}, "--solve requires --for"},
    };
    for (const auto& usage : cases) {
        std::vector<std::string> arguments = usage.arguments;
        // A valid project completes the command line, so the refusal cannot come from a missing
        // file.
        arguments.push_back(testing::samplePath("FLEET.DTA"));
        const testing::BatchResult result = runBatchWith(arguments);
        EXPECT_EQ(result.status, 2) << usage.message;
        EXPECT_NE(result.err.find(usage.message), std::string::npos) << result.err;
        // Nothing on standard output: the texts are refused before any result is written.
        EXPECT_TRUE(result.out.empty()) << usage.message;
    }
}

}  // namespace
}  // namespace quorvex::batch
