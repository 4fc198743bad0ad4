/*
 * Builds the HTML pages as strings: one page a project, and an index that links to them.
 * projectPage puts together the summary, metrics, charts and risk section as far as the outcome
 * has them, and ends with the script that draws the charts. The index works from the small
 * IndexEntry that indexEntryOf takes out of an outcome, not from the outcome itself. Pages link to
 * each other by bare file name, so they must lie in one folder.
 */
#include "exports/html_pages.h"

#include <cctype>
#include <cstdio>
#include <string_view>

#include "exports/chart_specs.h"
#include "exports/html_text.h"
#include "exports/present_values.h"
#include "exports/rate_sections.h"
#include "report/report_values.h"
#include "text/cp437.h"

namespace quorvex::exports {
namespace {

// The selectors must match the classes and ids written by the functions below, such as text,
// warning and projects.
constexpr const char* style = R"(<style>
body { font-family: sans-serif; margin: 2em; color: #222; }
table { border-collapse: collapse; margin-bottom: 1.5em; }
th, td { border: 1px solid #bbb; padding: 0.25em 0.6em; text-align: right; }
th { background: #e8eef7; } td.text, th.text { text-align: left; }
#projects th { cursor: pointer; }
.warning { color: #a00; font-weight: bold; }
div.chart { margin-bottom: 1.5em; }
</style>)";

// The charting library from the page's own folder, then each chart drawn from its
// specification; window.quorvexCharts resolves to the charts' views by id once all are drawn.
constexpr const char* chartScripts = R"(<script src="vega.min.js"></script>
<script src="vega-lite.min.js"></script>
<script src="vega-embed.min.js"></script>
<script>
window.quorvexCharts = Promise.all([...document.querySelectorAll('div.chart')].map(element =>
  vegaEmbed(element, JSON.parse(document.getElementById(element.id + '-spec').textContent),
            {actions: false, renderer: 'svg'}).then(result => [element.id, result.view])))
  .then(Object.fromEntries);
</script>
)";

// The format must take exactly one double. The buffer has room for the largest float: with "%.4f"
// it has 39 digits before the point, which makes 45 characters with sign, point and decimals. A
// value that is not finite comes out as the text inf or nan.
std::string figure(float value, const char* format)
{
    char text[64];
    std::snprintf(text, sizeof text, format, static_cast<double>(value));
    return text;
}

std::string optionalFigure(const std::optional<float>& value, const char* format)
{
    return value ? figure(*value, format) : "";
}

// Leaves the body element open; projectPage and indexPage close it. The page is declared as UTF-8,
// so text added to it must be in that encoding, which is why project titles go through toUtf8.
std::string pageStart(const std::string& title)
{
    return "<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\"><title>" + htmlEscaped(title) +
           "</title>" + style + "</head><body>\n";
}

// A link to a page of the same folder: "./" and the name percent-encoded but for the
// characters that need no encoding, so that no name reads as a scheme ("javascript:"),
// a fragment ("a#b") or an escape ("100%").
std::string relativeLink(const std::string& page)
{
    std::string link = "./";
    for (const char character : page) {
        // A plain char may be negative, which std::isalnum does not accept and "%02X" would print
        // with too many digits.
        const auto byte = static_cast<unsigned char>(character);
        // The test for below 128 keeps out bytes that some locales count as letters. A name "a
        // b#1" gives "./a%20b%231".
        if ((std::isalnum(byte) && byte < 128) || std::string_view("-._~").find(character) != std::string_view::npos) {
            link += character;
        } else {
            // Room for the percent sign, two hex digits and the closing zero.
            char escape[4];
            std::snprintf(escape, sizeof escape, "%%%02X", byte);
            link += escape;
        }
    }
    return link;
}

// Escapes both texts itself, so callers pass them plain; markup given as a value would show as
// text.
std::string row(const std::string& name, const std::string& value)
{
    return "<tr><th class=\"text\">" + htmlEscaped(name) + "</th><td>" + htmlEscaped(value) + "</td></tr>\n";
}

std::string summaryTable(const ProjectOutcome& outcome)
{
    const model::Project& project = outcome.project;
    std::string table = "<table id=\"summary\">\n" + row("File", outcome.task.file) + row("Mode", modeName(project)) +
                        row("Status", outcome.statusText);
    // A project that was not calculated keeps only the file, mode and status rows, as its figures
    // would mean nothing.
    if (outcome.status != ProjectStatus::ok) return table + "</table>\n";
    // indexEntryOf takes the same elements of runRate and runLifeCycleCost; change both together,
    // or the index and the project page would show different figures.
    table += row(report::isEquityProject(project) ? "Equity rate of return" : "Internal rate of return",
                 figure(project.runRate[1], "%.4f"));
    table += row("First period's life-cycle cost per unit", figure(project.runLifeCycleCost[1], "%.3f"));
    // Without a capitalized value the row is left out altogether, while metricsTable keeps its row
    // and leaves the cell empty. The derived equity below is handled in the same way.
    if (outcome.calculation.capitalizedValue)
        table += row("Capitalized P.V.", figure(*outcome.calculation.capitalizedValue, "%.0f"));
    table +=
        row("P.V. INVEST (I=" + figure(project.discountRate, "%.4f") + ")", figure(project.presentValueInvest, "%.0f"));
    if (outcome.calculation.derivedEquity)
        table += row("Derived equity", figure(outcome.calculation.derivedEquity->amount, "%.0f"));
    table += row("Total initial investment", figure(project.totalInitialInvestment, "%.0f"));
    return table + "</table>\n";
}

std::string metricsTable(const analysis::DecisionMetrics& metrics)
{
    std::string table = "<h2>Decision metrics</h2>\n<table id=\"metrics\">\n";
    table += row("Simple payback (periods)", optionalFigure(metrics.simplePayback, "%.2f"));
    table += row("Discounted payback (periods)", optionalFigure(metrics.discountedPayback, "%.2f"));
    table += row("Net present value", figure(metrics.netPresentValue, "%.0f"));
    table += row("Profitability index", optionalFigure(metrics.profitabilityIndex, "%.4f"));
    table += row("MIRR (a period)", optionalFigure(metrics.modifiedInternalRate, "%.4f"));
    table += row("Sign changes of the flows", std::to_string(metrics.signChanges));
    table += "</table>\n";
    // The row above gives the count of sign changes; this paragraph is added only when the metrics
    // say that the rate may not be unique.
    if (metrics.severalRatesPossible())
        table += "<p class=\"warning\">The flows change sign more than once: several rates of return may exist.</p>\n";
    return table;
}

std::string riskSection(const risk::RiskAnalysis& risk, const model::Project& project)
{
    char heading[160];
    // The fixed text takes 44 characters and two 64-bit counts at most 20 digits each, so 84
    // characters fit the buffer.
    std::snprintf(heading, sizeof heading, "<h2>Risk: %zu trials run, %zu not computable</h2>\n", risk.trialsRun,
                  risk.uncomputable);
    std::string section = heading;
    // With no figures to show, the section is its heading alone, without table or charts.
    if (risk.figures.count == 0) return section;
    const risk::RiskFigures& figures = risk.figures;
    const auto estimate = [](const char* name, const risk::Estimate& value) {
        char text[64];
        // Six significant digits for the value and three for its error: 1234567 with an error of
        // 890.12 reads "1.23457e+06 +- 890".
        std::snprintf(text, sizeof text, "%.6g +- %.3g", value.value, value.standardError);
        return row(name, text);
    };
    section += "<table id=\"risk\">\n" + estimate("Mean", figures.mean) +
               estimate("Standard deviation", figures.standardDeviation) + estimate("P5", figures.p5) +
               estimate("P10", figures.p10) + estimate("P50", figures.p50) + estimate("P90", figures.p90) +
               estimate("P95", figures.p95);
    // The hurdle row appears only when a miss probability was computed.
    if (figures.missProbability) section += estimate("Probability of missing the hurdle", *figures.missProbability);
    section += "</table>\n";
    // The ids must be unique within a page, since the script looks up each chart's specification
    // by the chart's id with "-spec" added.
    return section + chartBlock("histogram", charts::riskHistogramChart(risk, project).dump()) +
           chartBlock("s-curve", charts::sCurveChart(risk, project).dump());
}

std::string pageName(const ProjectOutcome& outcome) { return outcome.task.stem + ".html"; }

}  // namespace

IndexEntry indexEntryOf(const ProjectOutcome& outcome)
{
    // The entry is filled in stages. An outcome that was not loaded keeps just page, file and
    // status; a loaded one adds title and mode; the four figures are set only after a successful
    // calculation and otherwise stay empty. The initializers go by position, so they depend on the
    // order of the fields in IndexEntry.
    IndexEntry entry{pageName(outcome), outcome.task.file, "", "", outcome.statusText, {}, {}, {}, {}};
    if (!outcome.loaded) return entry;
    entry.title = text::toUtf8(outcome.project.projectTitle);
    entry.mode = modeName(outcome.project);
    if (outcome.status != ProjectStatus::ok) return entry;
    entry.rate = outcome.project.runRate[1];
    entry.lifeCycleCost = outcome.project.runLifeCycleCost[1];
    entry.capitalizedValue = outcome.calculation.capitalizedValue;
    entry.netPresentValue = outcome.metrics.netPresentValue;
    return entry;
}

std::string projectPage(const ProjectOutcome& outcome)
{
    // A project that could not be loaded has no title of its own, so its file name stands in.
    const std::string title = outcome.loaded ? text::toUtf8(outcome.project.projectTitle) : outcome.task.file;
    std::string page = pageStart(title) + "<h1>" + htmlEscaped(title) + "</h1>\n" + summaryTable(outcome);
    if (outcome.status == ProjectStatus::ok) {
        page += metricsTable(outcome.metrics);
        // An empty explanation means there is nothing to explain, and no paragraph is written.
        if (const std::string why = presentValuesExplained(outcome); !why.empty())
            page += "<p id=\"present-values\">" + htmlEscaped(why) + "</p>\n";
        page += chartBlock("cash-flows", charts::cashFlowChart(outcome.project).dump());
        page += chartBlock("tornado", charts::tornadoChart(outcome.project).dump());
        page += rateSections(outcome);
        page += chartBlock("revenue-distribution", charts::revenueShareChart(outcome.project).dump());
    }
    // Outside the status test above: the section depends on the risk result alone.
    if (outcome.risk) page += riskSection(*outcome.risk, outcome.project);
    // The scripts come after the chart blocks because they collect the chart elements as they run;
    // placed earlier, they would find none.
    return page + "<p><a href=\"index.html\">All projects</a></p>\n" + chartScripts + "</body></html>\n";
}

std::string indexPage(const std::vector<IndexEntry>& entries)
{
    std::string page = pageStart("Projects") + "<h1>Projects</h1>\n<table id=\"projects\">\n<thead><tr>";
    // The order and number of these heads must match the cells of the rows below: the script sorts
    // by the cell at the same position as the clicked head, and compares as numbers or as text by
    // the type given here.
    const std::pair<const char*, const char*> heads[] = {
        {"File", "text"},           {"Title", "text"},       {"Mode", "text"},  {"Rate", "number"},
        {"LC cost/unit", "number"}, {"Cap. P.V.", "number"}, {"NPV", "number"}, {"Status", "text"},
    };
    for (const auto& [name, type] : heads)
        page += std::string("<th class=\"") + (std::string(type) == "text" ? "text" : "") + "\" data-type=\"" + type +
                "\">" + name + "</th>";
    page += "</tr></thead>\n<tbody>\n";
    // The sort key has nine significant digits, enough to tell any two floats apart, while the
    // cell shows fewer. Rates 0.05688 and 0.0569 both read 0.0569 with "%.4f" but still sort in
    // the right order. A missing value gives an empty key.
    const auto number = [](const std::optional<float>& value, const char* format) {
        return "<td data-sort=\"" + (value ? figure(*value, "%.9g") : "") + "\">" + optionalFigure(value, format) +
               "</td>";
    };
    const auto text = [](const std::string& value) {
        return "<td class=\"text\" data-sort=\"" + htmlEscaped(value) + "\">" + htmlEscaped(value) + "</td>";
    };
    for (const IndexEntry& entry : entries) {
        // Eight cells in the order of the heads. The link is percent-encoded first and then
        // escaped for the attribute, while the visible text is the plain file name, only escaped.
        page += "<tr><td class=\"text\" data-sort=\"" + htmlEscaped(entry.file) + "\"><a href=\"" +
                htmlEscaped(relativeLink(entry.page)) + "\">" + htmlEscaped(entry.file) + "</a></td>" +
                text(entry.title) + text(entry.mode) + number(entry.rate, "%.4f") +
                number(entry.lifeCycleCost, "%.3f") + number(entry.capitalizedValue, "%.0f") +
                number(entry.netPresentValue, "%.0f") + text(entry.status) + "</tr>\n";
    }
    // Sorting: a click on a head sorts by its column, a second click the other way; cells
    // without a number go last.
    page += R"(</tbody></table>
<script>
document.querySelectorAll('#projects th').forEach((head, column) => head.addEventListener('click', () => {
  const body = document.querySelector('#projects tbody');
  const ascending = head.dataset.order !== 'ascending';
  document.querySelectorAll('#projects th').forEach(other => delete other.dataset.order);
  head.dataset.order = ascending ? 'ascending' : 'descending';
  const key = row => row.cells[column].dataset.sort;
  const compare = head.dataset.type === 'number'
    ? (a, b) => (key(a) === '') - (key(b) === '') || (ascending ? 1 : -1) * (parseFloat(key(a)) - parseFloat(key(b)))
    : (a, b) => (ascending ? 1 : -1) * key(a).localeCompare(key(b));
  [...body.rows].sort(compare).forEach(row => body.appendChild(row));
}));
</script>
)";
    // Closes what pageStart opened. The index has no charts, so it does without chartScripts.
    return page + "</body></html>\n";
}

}  // namespace quorvex::exports
