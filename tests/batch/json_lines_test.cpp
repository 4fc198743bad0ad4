// The JSON lines read back (parsed by nlohmann/json into single-precision numbers) to the
// very floats of the calculation: every value, run table and period table.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <set>
#include <string_view>

#include "analysis/calculation_run.h"
#include "analysis/decision_metrics.h"
#include "analysis/loaded_project.h"
#include "batch/project_job.h"
#include "batch_fixture.h"
#include "exports/json_line.h"
#include "exports/json_writer.h"
#include "exports/schema.h"
#include "model/period_extension.h"
#include "model/project_fields.h"
#include "report/report_values.h"

namespace quorvex::batch {
namespace {

// Numbers read as floats, the way a reader of single-precision figures reads them.
using FloatJson = nlohmann::basic_json<std::map, std::vector, std::string, bool, std::int64_t, std::uint64_t, float>;

// Series the engine keeps in thousands while the line writes dollars, listed under the engine's
// field names, not the schema names used as JSON keys.
const std::set<std::string_view> inThousands = {"cumulativeNetCashFlow", "borrowedBalance", "reinvestedBalance"};

// Comparing bit patterns is stricter than ==, which takes 0 and -0.0 as equal.
std::uint32_t bits(float value) { return std::bit_cast<std::uint32_t>(value); }

// The expected figures: the same file loaded and calculated directly, without going through the
// JSON text, then prepared by the report's own step.
model::Project calculated(const std::string& file)
{
    model::Project project = analysis::calculate(analysis::loadProject(file)).calculated;
    project = report::preparedForViews(project);
    return project;
}

TEST(JsonLines, EveryFigureReadsBackToTheSameFloat)
{
    // The option has to stand before the sample paths, so the lambda puts it at the front of the
    // list.
    const testing::BatchResult result = testing::runBatchWith([] {
        std::vector<std::string> arguments = testing::allSamples();
        arguments.insert(arguments.begin(), "--json");
        return arguments;
    }());
    ASSERT_EQ(result.status, 0) << result.err;
    const std::vector<std::string> lines = testing::linesOf(result.out);
    // One line for each sample, in the order of the arguments: line i is compared below with
    // sample i.
    ASSERT_EQ(lines.size(), 5u);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const FloatJson line = FloatJson::parse(lines[i]);
        const model::Project project = calculated(testing::allSamples()[i]);
        SCOPED_TRACE(line["file"].get<std::string>());
        EXPECT_EQ(line["status"], "ok");
        EXPECT_EQ(line["title"], project.projectTitle);
        for (const model::Field<float>& field : model::numberFields()) {
            // Left out of the loop because the line doesn't carry this field, as the check after
            // the loop confirms.
            if (field.member == &model::Project::futureValueInvestK) continue;
            EXPECT_EQ(bits(line["values"][exports::schemaName(field.name)].get<float>()), bits(project.*field.member))
                << field.name;
        }
        EXPECT_FALSE(line["values"].contains("future_value_invest_k"));
        // Periods 0 to N, in dollars: 1000 times what the engine keeps in thousands.
        const auto periods = static_cast<std::size_t>(model::periodsUpTo(project.analysisPeriods));
        for (const model::Field<model::Series>& field : model::seriesFields()) {
            const FloatJson& series = line["periods"][exports::schemaName(field.name)];
            // One entry more than the periods, for period 0. The loop starts at 1; the entries of
            // period 0 are checked for FLEET in the next test.
            ASSERT_EQ(series.size(), periods + 1) << field.name;
            for (std::size_t p = 1; p <= periods; ++p) {
                const float stored = (project.*field.member)[p];
                const float written = series[p].get<float>();
                // Tested before the set lookup, which also holds this series, because it allows an
                // exact check: 146857.6 written, times 0.001f, must give the stored 146.8576
                // again.
                if (field.member == &model::Project::cumulativeNetCashFlow)
                    ASSERT_EQ(written * 0.001f, stored) << p;  // the engine's dollars of which it keeps thousands
                else if (inThousands.count(field.name))
                    ASSERT_NEAR(written, stored * 1000.0, 1e-6 * std::abs(stored * 1000.0)) << field.name << p;
                else
                    ASSERT_EQ(bits(written), bits(stored)) << field.name << p;
            }
        }
        // Runs count from 1 in the project's arrays and from 0 in the JSON ones, so run 1 is entry
        // 0.
        for (std::size_t run = 1; run <= 16; ++run) {
            EXPECT_EQ(bits(line["run_rates"][run - 1].get<float>()), bits(project.sensitivityRates[run]));
            EXPECT_EQ(bits(line["run_life_cycle_costs"][run - 1].get<float>()),
                      bits(project.sensitivityLifeCycleCosts[run]));
        }
        EXPECT_EQ(bits(line["profit_share"].get<float>()), bits(project.profitShare));
        // The metrics aren't fields of the project; they are worked out again from its cash flows.
        const analysis::DecisionMetrics metrics = analysis::decisionMetrics(analysis::cashFlowsOf(project));
        EXPECT_EQ(bits(line["metrics"]["net_present_value"].get<float>()), bits(metrics.netPresentValue));
        EXPECT_EQ(line["metrics"]["sign_changes"].get<int>(), metrics.signChanges);
        EXPECT_EQ(line["metrics"]["several_rates_possible"].get<bool>(), metrics.severalRatesPossible());
    }
}

// The dollars worked out by hand from the after-tax flows: the outlay, then the sum.
TEST(JsonLines, PeriodTablesStartWithTheOutlayAndHoldDollars)
{
    const testing::BatchResult result = testing::runBatchWith({"--json", testing::samplePath("FLEET.DTA")});
    const FloatJson line = FloatJson::parse(result.out);
    const model::Project project = calculated(testing::samplePath("FLEET.DTA"));
    const FloatJson& periods = line["periods"];
    EXPECT_EQ(line["period_unit"], "quarter");
    EXPECT_EQ(periods["after_tax_net_cash_flow"][0].get<float>(), -242745.0f);
    EXPECT_EQ(periods["cumulative_net_cash_flow"][0].get<float>(), -242745.0f);
    // The outlay is positive as an investment and negative as a cash flow, the same 242745
    // dollars.
    EXPECT_EQ(periods["investment"][0].get<float>(), 242745.0f);
    EXPECT_EQ(periods["units"][0].get<float>(), 0.0f);
    EXPECT_EQ(periods["cumulative_net_cash_flow"][16].get<float>(), 146857.6f);
    EXPECT_EQ(project.cumulativeNetCashFlow[16], 146.8576f);
    // Summed in single precision from period 0 upward. Float addition rounds at each step, so
    // another order or a double could miss the exact equality below.
    float sum = 0;
    for (std::size_t p = 0; p < periods["cumulative_net_cash_flow"].size(); ++p) {
        sum += periods["after_tax_net_cash_flow"][p].get<float>();
        ASSERT_EQ(periods["cumulative_net_cash_flow"][p].get<float>(), sum) << p;
        // The project's own series is compared from period 1 on; the outlay of period 0 was
        // checked above against its literal figure.
        if (p > 0) {
            ASSERT_EQ(sum * 0.001f, project.cumulativeNetCashFlow[p]) << p;
        }
    }
    EXPECT_EQ(line["labels"]["other_income"], "VAN SALES");
    EXPECT_EQ(line["labels"]["cumulative_net_cash_flow"], "ACUM NET CASH FLOW");
}

// A series the same to the bit as an earlier one takes its text; one that differs only in
// the sign of a zero does not (0 and -0.0 read back differently).
TEST(JsonLines, EachSeriesIsItsOwnNumbersWhereSeriesRepeatOrDifferOnlyInTheSignOfZero)
{
    ProjectOutcome outcome;
    outcome.task = {"FLEET.DTA", "FLEET"};
    outcome.project = analysis::loadProject(testing::samplePath("FLEET.DTA"));
    outcome.loaded = true;
    BatchOptions options;
    options.json = true;
    // The analysis comes before the edits below, so that the line is written from the altered
    // series.
    analyseProject(outcome, options);
    model::Project& project = outcome.project;
    // Two series made equal to the bit, then one entry set to -0.0. Where the other series holds 0
    // there, a comparison with == would still find them equal and the text of one would wrongly
    // stand for both.
    project.taxCreditsEntered = project.taxDebitsEntered;
    project.taxCreditsEntered[3] = -0.0f;
    const std::string line = exports::jsonLine(outcome);
    for (const model::Field<model::Series>& field : model::seriesFields()) {
        // The expected text is made by a fresh writer for this series alone, so a text reused from
        // a different series shows up. The key is part of the search, which ties the numbers to
        // their own name.
        const std::string series =
            "\"" + exports::schemaName(field.name) +
            "\":" + std::string(exports::JsonWriter().values(exports::periodTable(project, field)).text());
        EXPECT_NE(line.find(series), std::string::npos) << series;
    }
}

// Only label 8 of an otherwise default project is set, so the unit comes from that text alone; a
// leading space, as in " YEAR", makes no difference.
TEST(JsonLines, ThePeriodUnitNamesTheProjectsTimeUnit)
{
    model::Project project;
    for (const auto& [label, unit] :
         {std::pair{"MONTH", "month"}, {"QTR.", "quarter"}, {"YEAR", "year"}, {" YEAR", "year"}}) {
        project.lineLabels[8] = label;
        EXPECT_EQ(exports::periodUnit(project), unit) << label;
    }
}

// An unreadable file still produces a line that parses, with a null title, and the run as a whole
// ends with status 2.
TEST(JsonLines, AFileThatCannotBeReadHasItsStatusAndNumber)
{
    const testing::BatchResult result = testing::runBatchWith({"--json", "/no/such/FILE.DTA"});
    EXPECT_EQ(result.status, 2);
    const FloatJson line = FloatJson::parse(result.out);
    EXPECT_EQ(line["status"], "file error");
    EXPECT_EQ(line["error_number"].get<int>(), 53);
    EXPECT_TRUE(line["title"].is_null());
}

TEST(JsonLines, BytesThatAreNotUtf8BecomeReplacementCharactersAndTheOtherFilesGoOn)
{
    testing::TestFileSystem folder;
    const std::string fleet = testing::fileContents(testing::samplePath("FLEET.DTA"));
    std::string damaged = fleet;
    // Five bytes replace five, so just one digit changes and the file keeps its length. The
    // literal is split because a hex escape would take the following 3 as another of its digits.
    damaged.replace(damaged.find(" .03,"), 5,
                    " .\xE9"
                    "3,");
    folder.put("DAMAGED.DTA", damaged);
    // Here the contents are intact and only the name holds a byte that isn't UTF-8.
    folder.put("CAF\xC9.DTA", fleet);
    const testing::BatchResult result =
        testing::runBatchWith({"--json", (folder.folder() / "DAMAGED.DTA").string(),
                               (folder.folder() / "CAF\xC9.DTA").string(), testing::samplePath("FLEET.DTA")});
    // One failed file sets the status of the whole run, though the other two files still get their
    // lines.
    EXPECT_EQ(result.status, 2);
    const std::vector<std::string> lines = testing::linesOf(result.out);
    ASSERT_EQ(lines.size(), 3u) << result.out;
    const FloatJson first = FloatJson::parse(lines[0]);
    EXPECT_EQ(first["status"], "file error");
    // These three bytes are U+FFFD in UTF-8. The parser rejects ill-formed UTF-8, so a raw byte
    // passed through would already have made the parse throw.
    EXPECT_NE(first["message"].get<std::string>().find("\xEF\xBF\xBD"), std::string::npos) << lines[0];
    EXPECT_EQ(FloatJson::parse(lines[1])["file"], (folder.folder() / "CAF\xEF\xBF\xBD.DTA").string());
    EXPECT_EQ(FloatJson::parse(lines[2])["status"], "ok");
}

}  // namespace
}  // namespace quorvex::batch
