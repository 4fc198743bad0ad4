// The HTML pages in headless Chromium: each sample's page renders with no console
// message, every chart has a title and axis titles with units and no text outside its
// drawing, and each chart's marks, read back from its Vega view, hold the figures of the
// project's JSON line and stand where the chart's scales put them; the index sorts by a
// click on a column; the risk charts mark the hurdle and the percentiles.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "batch_fixture.h"
#include "headless_chromium.h"

namespace quorvex::batch {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Loads a page in a frame, waits for its charts, and writes into the harness's own
// document what each chart shows: the marks of each named layer (datum and geometry),
// its x and y scales, its title and axis titles, and the texts that stand outside its
// drawing; and the order of the index's rows after clicks on its heads.
constexpr const char* harnessScript = R"(<script>
const frame = document.getElementById('page');
frame.onload = async () => {
  const page = frame.contentWindow;
  const d = frame.contentDocument;
  const charts = {};
  const views = page.quorvexCharts ? await page.quorvexCharts : {};
  for (const [id, view] of Object.entries(views)) {
    const marks = {};
    const walk = node => {
      if (node.marktype && node.name)
        marks[node.name.replace(/_marks$/, '')] = node.items.map(i => ({datum: i.datum,
          x: i.x, y: i.y, width: i.width, height: i.height}));
      (node.items || []).forEach(walk);
    };
    walk(view.scenegraph().root);
    const scale = name => { try { const s = view.scale(name); return {domain: s.domain(), range: s.range()}; }
                            catch (e) { return null; } };
    const svg = d.getElementById(id).querySelector('svg');
    const frameBox = svg.getBoundingClientRect();
    const texts = selector => [...svg.querySelectorAll(selector)].map(t => t.textContent);
    const outside = [...svg.querySelectorAll('text')].filter(t => {
      const b = t.getBoundingClientRect();
      return b.width > 0 && (b.left < frameBox.left - 1 || b.right > frameBox.right + 1 ||
                             b.top < frameBox.top - 1 || b.bottom > frameBox.bottom + 1);
    }).map(t => t.textContent);
    charts[id] = {marks, x: scale('x'), y: scale('y'), title: texts('.role-title-text text'),
                  axisTitles: texts('.role-axis-title text'), outside};
  }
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

// The figures of a project's JSON line that its charts draw: the one place that knows
// the line's names.
struct LineFigures {
    std::vector<double> flows;        // periods 0..N: minus the total initial investment, then the flows
    std::vector<double> runningSums;  // of the flows, periods 0..N
    std::vector<double> sensitivity;  // runs 1..16 of the rate, or of the life-cycle cost in that mode
    std::vector<double> shares;       // variable cost, fixed cost, capital recovery, tax cost, profit
    std::vector<double> profileRates, profileNpvs, roots;
    double discountRate = 0;
};

// A JSON array of numbers, null (a value beyond single precision) read as NaN.
std::vector<double> numbers(const json& array)
{
    std::vector<double> values;
    for (const json& value : array) values.push_back(value.is_null() ? std::nan("") : value.get<double>());
    return values;
}

LineFigures figuresOf(const json& line)
{
    LineFigures figures;
    figures.flows = numbers(line["periods"]["after_tax_net_cash_flow"]);
    figures.runningSums = numbers(line["periods"]["cumulative_net_cash_flow"]);
    figures.sensitivity = numbers(line[line["mode"] == "LC" ? "run_life_cycle_costs" : "run_rates"]);
    for (const char* share :
         {"variable_cost_share", "fixed_cost_share", "capital_recovery_share", "tax_cost_share", "profit_share"})
        figures.shares.push_back(line[share]);
    figures.profileRates = numbers(line["npv_profile"]["rate"]);
    figures.profileNpvs = numbers(line["npv_profile"]["npv"]);
    figures.roots = numbers(line["rates_of_return"]["roots"]);
    figures.discountRate = line["values"]["discount_rate"];
    return figures;
}

// The risk figures of a JSON line: the trials counted, the hurdle, P10, P50 and P90.
struct RiskLineFigures {
    std::size_t computed;
    double hurdle;
    std::vector<double> percentiles;
};

RiskLineFigures riskFiguresOf(const json& line)
{
    const json& risk = line["risk"];
    return {risk["computed"], risk["hurdle"], {risk["p10"], risk["p50"], risk["p90"]}};
}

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
        if (start == std::string::npos || end == std::string::npos || end == start + 17) {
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

constexpr double pixel = 0.5;

// Where a linear scale puts the value.
double at(const json& scale, double value)
{
    const double d0 = scale["domain"][0], d1 = scale["domain"][1];
    const double r0 = scale["range"][0], r1 = scale["range"][1];
    return r0 + (value - d0) / (d1 - d0) * (r1 - r0);
}

// A chart has a title, an x and a y axis title, one of them with its unit, and no text
// that stands outside its drawing (a clipped label).
void expectTitledAndWhole(const json& chart, const std::string& id)
{
    ASSERT_TRUE(chart.is_object()) << id << " not drawn";
    ASSERT_FALSE(chart["title"].empty()) << id;
    EXPECT_FALSE(chart["title"][0].get<std::string>().empty()) << id;
    const auto titles = chart["axisTitles"].get<std::vector<std::string>>();
    ASSERT_EQ(titles.size(), 2u) << id;
    EXPECT_TRUE(std::any_of(titles.begin(), titles.end(),
                            [](const std::string& title) {
                                return title.find("($)") != std::string::npos || title.find("(%") != std::string::npos;
                            }))
        << id << ": " << chart["axisTitles"];
    EXPECT_TRUE(chart["outside"].empty()) << id << ": " << chart["outside"];
}

// A bar from the value to the base, along y (vertical) or x (horizontal).
void expectBar(const json& bar, const json& scale, double value, double base, bool vertical)
{
    const double from = at(scale, value), to = at(scale, base);
    const double start = vertical ? bar["y"].get<double>() : bar["x"].get<double>();
    const double length = vertical ? bar["height"].get<double>() : bar["width"].get<double>();
    EXPECT_NEAR(start, std::min(from, to), pixel) << bar;
    EXPECT_NEAR(length, std::abs(from - to), pixel) << bar;
}

class SamplePages : public HtmlPages, public ::testing::WithParamInterface<const char*> {};

TEST_P(SamplePages, RenderQuietlyAndTheirMarksHoldTheFiguresOfTheJsonLine)
{
    const std::string stem = GetParam();
    const std::string file = testing::samplePath(stem + ".DTA");
    const fs::path page = writePages({"--json", file}) / (stem + ".html");
    ASSERT_EQ(lastRun_.status, 0) << lastRun_.err;
    const LineFigures line = figuresOf(json::parse(lastRun_.out));
    EXPECT_TRUE(testing::renderToPng(*program_, page, folder_.folder() / "page.png", folder_.folder()));
    const std::string html = testing::fileContents(page);
    // Nothing is fetched from outside: the only scripts loaded are the library's, from
    // the page's folder, where the run wrote them.
    std::size_t sources = 0;
    for (std::size_t at = html.find(" src="); at != std::string::npos; at = html.find(" src=", at + 1)) ++sources;
    EXPECT_EQ(sources, 3u);
    for (const char* script : {"vega.min.js", "vega-lite.min.js", "vega-embed.min.js"}) {
        EXPECT_NE(html.find(std::string("<script src=\"") + script + "\">"), std::string::npos) << script;
        EXPECT_TRUE(fs::file_size(page.parent_path() / script) > 10000) << script;
    }
    EXPECT_EQ(html.find("<link"), std::string::npos);
    EXPECT_EQ(html.find("url("), std::string::npos);

    const json shown = inspect(page);
    expectQuietConsole();
    const json& charts = shown["charts"];
    for (const char* id : {"cash-flows", "tornado", "npv-profile", "revenue-distribution"})
        expectTitledAndWhole(charts[id], id);

    // The cash flows: the outlay at period 0, then the after-tax net cash flows, and their
    // running sum.
    const json& cashFlows = charts["cash-flows"];
    ASSERT_EQ(cashFlows["marks"]["flows"].size(), line.flows.size());
    ASSERT_EQ(cashFlows["marks"]["running_sum"].size(), line.flows.size());
    for (std::size_t p = 0; p < line.flows.size(); ++p) {
        const json& bar = cashFlows["marks"]["flows"][p];
        EXPECT_EQ(bar["datum"]["period"], p);
        EXPECT_EQ(bar["datum"]["flow"].get<double>(), line.flows[p]) << p;
        expectBar(bar, cashFlows["y"], line.flows[p], 0, true);
        EXPECT_EQ(cashFlows["marks"]["running_sum"][p]["datum"]["running_sum"].get<double>(), line.runningSums[p]) << p;
    }

    // The tornado: a bar from run 1's figure to each case's, but for the placeholders of 0.
    const json& tornado = charts["tornado"];
    const double base = line.sensitivity[0];
    std::vector<double> cases;
    for (int run : {2, 4, 5, 7, 8, 10, 11, 13, 14, 16})
        if (line.sensitivity[static_cast<std::size_t>(run - 1)] != 0)
            cases.push_back(line.sensitivity[static_cast<std::size_t>(run - 1)]);
    ASSERT_EQ(tornado["marks"]["cases"].size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const json& bar = tornado["marks"]["cases"][i];
        EXPECT_NE(std::find(cases.begin(), cases.end(), bar["datum"]["value"].get<double>()), cases.end()) << bar;
        expectBar(bar, tornado["x"], bar["datum"]["value"], base, false);
    }
    ASSERT_EQ(tornado["marks"]["base_case"].size(), 1u);
    EXPECT_NEAR(tornado["marks"]["base_case"][0]["x"].get<double>(), at(tornado["x"], base), pixel);

    // The distribution of revenues: five bars from zero.
    const json& shares = charts["revenue-distribution"];
    ASSERT_EQ(shares["marks"]["shares"].size(), 5u);
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(shares["marks"]["shares"][i]["datum"]["share"].get<double>(), line.shares[i]);
        expectBar(shares["marks"]["shares"][i], shares["x"], line.shares[i], 0, false);
    }

    // The NPV profile: points of the line's profile, each root on the zero line, the
    // discount rate's rule.
    const json& profile = charts["npv-profile"];
    ASSERT_GE(profile["marks"]["profile"].size(), 10u);
    for (const json& point : profile["marks"]["profile"]) {
        const auto rate = std::find(line.profileRates.begin(), line.profileRates.end(), point["datum"]["rate"]);
        ASSERT_NE(rate, line.profileRates.end()) << point;
        EXPECT_EQ(point["datum"]["npv"].get<double>(), line.profileNpvs[rate - line.profileRates.begin()]);
    }
    ASSERT_EQ(profile["marks"]["roots"].size(), line.roots.size());
    for (std::size_t i = 0; i < line.roots.size(); ++i) {
        const json& root = profile["marks"]["roots"][i];
        EXPECT_EQ(root["datum"]["rate"].get<double>(), line.roots[i]);
        EXPECT_NEAR(root["x"].get<double>(), at(profile["x"], line.roots[i]), pixel);
        EXPECT_NEAR(root["y"].get<double>(), at(profile["y"], 0), pixel);
    }
    ASSERT_EQ(profile["marks"]["discount_rate"].size(), 1u);
    EXPECT_NEAR(profile["marks"]["discount_rate"][0]["x"].get<double>(), at(profile["x"], line.discountRate), pixel);

    EXPECT_NE(html.find("<p id=\"verdict\">One rate of return"), std::string::npos);
    EXPECT_NE(html.find("<table id=\"break-even\">"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Samples, SamplePages,
                         ::testing::Values("APARTMNT", "FLEET", "PRINTSHP", "PUMPSTN", "WAREHSE"));

// Only the equity project's two present values differ; its page says why.
TEST_F(HtmlPages, ThePageSaysWhyTheNpvAndThePvInvestDiffer)
{
    const fs::path html = writePages(testing::allSamples());
    ASSERT_EQ(lastRun_.status, 0) << lastRun_.err;
    const std::string apartment = testing::fileContents(html / "APARTMNT.html");
    const std::size_t line = apartment.find("<p id=\"present-values\">");
    ASSERT_NE(line, std::string::npos);
    const std::string why = apartment.substr(line, apartment.find("</p>", line) - line);
    for (const char* part : {"NPV ($1,273,340)", "before financing", "P.V. INVEST ($1,538,767)",
                             "ending equity balance of $8,623,887 from year 20", "after financing"})
        EXPECT_NE(why.find(part), std::string::npos) << part << " in " << why;
    for (const char* stem : {"FLEET", "PRINTSHP", "PUMPSTN", "WAREHSE"})
        EXPECT_EQ(testing::fileContents(html / (std::string(stem) + ".html")).find("present-values"), std::string::npos)
            << stem;
}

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
    const RiskLineFigures risk = riskFiguresOf(json::parse(lastRun_.out));
    EXPECT_TRUE(testing::renderToPng(*program_, page, folder_.folder() / "risk.png", folder_.folder()));
    const json shown = inspect(page);
    expectQuietConsole();

    const json& histogram = shown["charts"]["histogram"];
    expectTitledAndWhole(histogram, "histogram");
    std::size_t counted = 0;
    for (const json& bin : histogram["marks"]["bins"]) {
        counted += bin["datum"]["count"].get<std::size_t>();
        expectBar(bin, histogram["y"], bin["datum"]["count"], 0, true);
    }
    EXPECT_EQ(counted, risk.computed);
    ASSERT_EQ(histogram["marks"]["hurdle"].size(), 1u);
    EXPECT_EQ(histogram["marks"]["hurdle"][0]["datum"]["low"].get<double>(), risk.hurdle);
    EXPECT_NEAR(histogram["marks"]["hurdle"][0]["x"].get<double>(), at(histogram["x"], risk.hurdle), pixel);

    const json& curve = shown["charts"]["s-curve"];
    expectTitledAndWhole(curve, "s-curve");
    ASSERT_EQ(curve["marks"]["percentiles"].size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        const json& mark = curve["marks"]["percentiles"][i];
        EXPECT_EQ(mark["datum"]["value"].get<double>(), risk.percentiles[i]) << i;
        EXPECT_NEAR(mark["x"].get<double>(), at(curve["x"], risk.percentiles[i]), pixel);
        EXPECT_NEAR(mark["y"].get<double>(), at(curve["y"], (i == 0 ? 10 : i == 1 ? 50 : 90) / 100.0), pixel);
    }
}

}  // namespace
}  // namespace quorvex::batch
