// The HTML pages in headless Chromium: each sample's page renders to a PNG, loads with no
// console message, and its bars stand where the figures put them (the geometry read back
// from the browser); the index sorts by a click on a column; the risk charts mark the
// hurdle and the percentiles.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "analysis/calculation_run.h"
#include "analysis/loaded_project.h"
#include "analysis/rates_of_return.h"
#include "batch_fixture.h"
#include "headless_chromium.h"
#include "model/period_extension.h"
#include "report/report_values.h"

namespace quorvex::batch {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Loads a page in a frame and writes what its charts and its table show into the
// harness's own document, which the browser then prints.
constexpr const char* harnessScript = R"(<script>
const frame = document.getElementById('page');
frame.onload = () => {
  const d = frame.contentDocument;
  const number = (e, name) => e.dataset[name] === undefined ? null : Number(e.dataset[name]);
  const box = e => { const b = e.getBBox(); return {x: b.x, y: b.y, width: b.width, height: b.height}; };
  const charts = {};
  d.querySelectorAll('svg.chart').forEach(svg => {
    charts[svg.id] = {
      scale: number(svg, 'scale'), origin: number(svg, 'origin'),
      xScale: number(svg, 'xScale'), xOrigin: number(svg, 'xOrigin'),
      bars: [...svg.querySelectorAll('rect.bar, rect.bin')].map(r => Object.assign(box(r),
        {value: number(r, 'value'), count: number(r, 'count'), period: number(r, 'period')})),
      lines: [...svg.querySelectorAll('line')].map(l => ({kind: l.getAttribute('class'),
        x: l.x1.baseVal.value, y: l.y1.baseVal.value, value: number(l, 'value')})),
      marks: [...svg.querySelectorAll('circle.mark')].map(c => ({x: c.cx.baseVal.value, y: c.cy.baseVal.value,
        value: number(c, 'value'), percentile: number(c, 'percentile')})),
      roots: [...svg.querySelectorAll('circle.root')].map(c => ({x: c.cx.baseVal.value, y: c.cy.baseVal.value,
        rate: number(c, 'rate')})),
    };
  });
  const order = {};
  const table = d.querySelector('#projects');
  if (table) {
    const heads = table.querySelectorAll('th');
    const files = () => [...table.tBodies[0].rows].map(row => row.cells[0].textContent);
    heads[3].click(); order.rateUp = files();
    heads[3].click(); order.rateDown = files();
    heads[1].click(); order.titleUp = files();
  }
  document.getElementById('result').textContent = JSON.stringify({charts, order});
};
</script>)";

class HtmlPages : public ::testing::Test {
protected:
    void SetUp() override
    {
        program_ = testing::chromiumProgram();
        if (!program_) GTEST_SKIP() << "no chromium (scripts/install-deps installs it)";
    }

    // The pages of a batch run with the arguments, in the test's folder.
    fs::path writePages(std::vector<std::string> arguments)
    {
        const fs::path html = folder_.folder() / "html";
        arguments.insert(arguments.begin(), {"--html", html.string()});
        lastRun_ = testing::runBatchWith(arguments);
        return html;
    }

    // What the browser read off the page, and its log.
    json inspect(const fs::path& page)
    {
        const fs::path harness = page.parent_path() / ("harness-" + page.filename().string());
        std::ofstream(harness) << "<!DOCTYPE html><html><body><iframe id=\"page\" width=\"1000\" height=\"800\" src=\""
                               << page.filename().string() << "\"></iframe><pre id=\"result\"></pre>" << harnessScript
                               << "</body></html>";
        const testing::LoadedPage loaded = testing::loadPage(*program_, harness, folder_.folder());
        log_ = loaded.log;
        const std::string& document = loaded.document;
        const std::size_t start = document.find("<pre id=\"result\">");
        const std::size_t end = document.find("</pre>", start);
        if (start == std::string::npos || end == std::string::npos) {
            ADD_FAILURE() << "no result in " << document << "\n" << log_;
            return json::object();
        }
        std::string text = document.substr(start + 17, end - start - 17);
        for (const auto& [entity, character] : {std::pair{"&lt;", "<"}, {"&gt;", ">"}, {"&amp;", "&"}})
            for (std::size_t at; (at = text.find(entity)) != std::string::npos;)
                text.replace(at, strlen(entity), character);
        return json::parse(text);
    }

    // No message of the page on the browser's console, no uncaught error.
    void expectQuietConsole() const { EXPECT_EQ(log_.find(":CONSOLE"), std::string::npos) << log_; }

    std::optional<std::string> program_;
    testing::TestFileSystem folder_;
    testing::BatchResult lastRun_;
    std::string log_;
};

constexpr double pixel = 0.01;

// A vertical bar runs from the zero line to the value: its height is the value at the
// chart's scale, above the line for a positive value, below it for a negative one.
void expectVerticalBar(const json& chart, const json& bar)
{
    const double value = bar["value"];
    const double scale = chart["scale"];
    const double zero = chart["origin"];
    EXPECT_NEAR(bar["height"].get<double>(), std::abs(value) * scale, pixel) << bar;
    const double touching = value >= 0 ? bar["y"].get<double>() + bar["height"].get<double>() : bar["y"].get<double>();
    EXPECT_NEAR(touching, zero, pixel) << bar;
}

// A horizontal bar runs from the base value to its value.
void expectHorizontalBar(const json& chart, const json& bar, double base)
{
    const double scale = chart["scale"];
    const double origin = chart["origin"];
    const double value = bar["value"];
    EXPECT_NEAR(bar["width"].get<double>(), std::abs(value - base) * scale, pixel) << bar;
    EXPECT_NEAR(bar["x"].get<double>(), origin + std::min(value, base) * scale, pixel) << bar;
}

class SamplePages : public HtmlPages, public ::testing::WithParamInterface<const char*> {};

TEST_P(SamplePages, RendersWithoutAConsoleMessageAndItsBarsStandWhereTheFiguresPutThem)
{
    const std::string file = testing::samplePath(std::string(GetParam()) + ".DTA");
    const fs::path page = writePages({file}) / (std::string(GetParam()) + ".html");
    EXPECT_EQ(lastRun_.status, 0) << lastRun_.err;
    EXPECT_TRUE(testing::renderToPng(*program_, page, folder_.folder() / "page.png", folder_.folder()));
    const std::string html = testing::fileContents(page);
    // Nothing is fetched from outside the page.
    EXPECT_EQ(html.find(" src="), std::string::npos);
    EXPECT_EQ(html.find("<link"), std::string::npos);
    EXPECT_EQ(html.find("url("), std::string::npos);

    const json shown = inspect(page);
    expectQuietConsole();
    model::Project project = analysis::calculate(analysis::loadProject(file)).calculated;
    project = report::preparedForViews(project);

    // The cash flows: the outlay at period 0, then the after-tax net cash flows.
    const json& cashFlows = shown["charts"]["cash-flows"];
    const int periods = model::periodsUpTo(project.analysisPeriods);
    ASSERT_EQ(cashFlows["bars"].size(), static_cast<std::size_t>(periods + 1));
    for (const json& bar : cashFlows["bars"]) {
        const int p = bar["period"];
        const float expected = p == 0 ? -project.totalInitialInvestment : project.afterTaxNetCashFlow[p];
        EXPECT_EQ(bar["value"].get<double>(), static_cast<double>(expected)) << p;
        expectVerticalBar(cashFlows, bar);
    }

    // The tornado: ten bars from run 1's figure.
    const json& tornado = shown["charts"]["tornado"];
    const model::RunTable& runs =
        project.modeLifeCycle >= 1 ? project.sensitivityLifeCycleCosts : project.sensitivityRates;
    ASSERT_EQ(tornado["bars"].size(), 10u);
    for (const json& bar : tornado["bars"]) {
        const double value = bar["value"];
        const bool aRun =
            std::any_of(std::begin({2, 4, 5, 7, 8, 10, 11, 13, 14, 16}), std::end({2, 4, 5, 7, 8, 10, 11, 13, 14, 16}),
                        [&](int run) { return value == static_cast<double>(runs[run]); });
        EXPECT_TRUE(aRun) << bar;
        expectHorizontalBar(tornado, bar, runs[1]);
    }

    // The distribution of revenues: five bars from zero.
    const json& shares = shown["charts"]["revenue-distribution"];
    ASSERT_EQ(shares["bars"].size(), 5u);
    EXPECT_EQ(shares["bars"][0]["value"].get<double>(), static_cast<double>(project.variableCostShare));
    EXPECT_EQ(shares["bars"][4]["value"].get<double>(), static_cast<double>(project.profitShare));
    for (const json& bar : shares["bars"]) expectHorizontalBar(shares, bar, 0);

    // The NPV profile: a mark on the zero line at each root, the discount rate's line.
    const json& profile = shown["charts"]["npv-profile"];
    const analysis::RatesOfReturn rates = analysis::ratesOfReturn(project);
    ASSERT_EQ(profile["roots"].size(), rates.roots.roots.size());
    for (std::size_t i = 0; i < rates.roots.roots.size(); ++i) {
        const json& root = profile["roots"][i];
        EXPECT_DOUBLE_EQ(root["rate"].get<double>(), rates.roots.roots[i]);
        EXPECT_NEAR(root["x"].get<double>(),
                    profile["xOrigin"].get<double>() + rates.roots.roots[i] * profile["xScale"].get<double>(), pixel);
        EXPECT_NEAR(root["y"].get<double>(), profile["origin"].get<double>(), pixel);
    }
    EXPECT_NE(html.find("<p id=\"verdict\">One rate of return"), std::string::npos);
    EXPECT_NE(html.find("<table id=\"break-even\">"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Samples, SamplePages,
                         ::testing::Values("APARTMNT", "FLEET", "PRINTSHP", "PUMPSTN", "WAREHSE"));

TEST_F(HtmlPages, TheIndexSortsByTheColumnClicked)
{
    testing::TestFileSystem other;
    const std::string missing = (other.folder() / "MISSING.DTA").string();
    std::vector<std::string> files = testing::allSamples();
    files.push_back(missing);
    const fs::path index = writePages(files) / "index.html";
    EXPECT_EQ(lastRun_.status, 2);
    const json shown = inspect(index);
    expectQuietConsole();
    const json& order = shown["order"];
    // Rates: PRINTSHP -0.0053, FLEET 0.0569, PUMPSTN 0.0600, WAREHSE 0.0800, APARTMNT 0.1426;
    // the file that could not be read has none and goes last either way.
    const std::vector<std::string> up = {testing::samplePath("PRINTSHP.DTA"), testing::samplePath("FLEET.DTA"),
                                         testing::samplePath("PUMPSTN.DTA"),  testing::samplePath("WAREHSE.DTA"),
                                         testing::samplePath("APARTMNT.DTA"), missing};
    EXPECT_EQ(order["rateUp"].get<std::vector<std::string>>(), up);
    std::vector<std::string> down(up.rbegin() + 1, up.rend());
    down.push_back(missing);
    EXPECT_EQ(order["rateDown"].get<std::vector<std::string>>(), down);
    // Titles: the missing file's empty title first, then APARTMENT BLOCK, DELIVERY FLEET, ...
    const auto titleUp = order["titleUp"].get<std::vector<std::string>>();
    ASSERT_EQ(titleUp.size(), 6u);
    EXPECT_EQ(titleUp[0], missing);
    EXPECT_EQ(titleUp[1], testing::samplePath("APARTMNT.DTA"));
}

TEST_F(HtmlPages, TheRiskChartsMarkTheHurdleAndThePercentiles)
{
    const std::string file = testing::samplePath("FLEET.DTA");
    const fs::path page = writePages({"--risk", "400", "--seed", "9", "--json", file}) / "FLEET.html";
    ASSERT_EQ(lastRun_.status, 0) << lastRun_.err;
    const json risk = json::parse(lastRun_.out)["risk"];
    EXPECT_TRUE(testing::renderToPng(*program_, page, folder_.folder() / "risk.png", folder_.folder()));
    const json shown = inspect(page);
    expectQuietConsole();

    const json& histogram = shown["charts"]["histogram"];
    std::size_t counted = 0;
    for (const json& bin : histogram["bars"]) {
        counted += bin["count"].get<std::size_t>();
        EXPECT_NEAR(bin["height"].get<double>(), bin["count"].get<double>() * histogram["scale"].get<double>(), pixel);
    }
    EXPECT_EQ(counted, risk["computed"].get<std::size_t>());
    const auto hurdle = std::find_if(histogram["lines"].begin(), histogram["lines"].end(),
                                     [](const json& line) { return line["kind"] == "hurdle"; });
    ASSERT_NE(hurdle, histogram["lines"].end());
    // The JSON line holds the page's figures in single precision.
    EXPECT_EQ(static_cast<float>((*hurdle)["value"].get<double>()), risk["hurdle"].get<float>());
    EXPECT_NEAR((*hurdle)["x"].get<double>(),
                histogram["xOrigin"].get<double>() + risk["hurdle"].get<double>() * histogram["xScale"].get<double>(),
                pixel);

    const json& curve = shown["charts"]["s-curve"];
    ASSERT_EQ(curve["marks"].size(), 3u);
    double lastY = 1e9;
    for (const json& mark : curve["marks"]) {
        const std::string key = "p" + std::to_string(mark["percentile"].get<int>());
        EXPECT_EQ(static_cast<float>(mark["value"].get<double>()), risk[key].get<float>()) << key;
        EXPECT_NEAR(mark["x"].get<double>(),
                    curve["origin"].get<double>() + mark["value"].get<double>() * curve["scale"].get<double>(), pixel);
        EXPECT_LT(mark["y"].get<double>(), lastY);  // a higher share stands higher
        lastY = mark["y"].get<double>();
    }
}

}  // namespace
}  // namespace quorvex::batch
