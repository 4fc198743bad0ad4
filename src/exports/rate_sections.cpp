/*
 * Builds the HTML for a project's rates of return from an already calculated outcome, which it
 * only reads. rateSections joins the verdict sentence, the profile chart and, when a break-even
 * target was set, the break-even table. The verdict has two halves: verdictText words the roots,
 * then searchText adds how the program's own rate relates to them. Figures go through number, and
 * text is escaped where it enters the markup, so the text helpers return plain text.
 */
#include "exports/rate_sections.h"

#include <cstdio>

#include "exports/chart_specs.h"
#include "exports/html_text.h"
#include "exports/solve_json.h"

namespace quorvex::exports {
namespace {

// The buffer bounds the result: snprintf cuts anything past 63 characters and still ends the
// string. With the default format 0.05694 gives "0.0569".
std::string number(double value, const char* format = "%.4f")
{
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// The separator is chosen by whether the list is still empty, so 0.05 and 0.25 give "0.0500,
// 0.2500" and no roots give "".
std::string rateList(const std::vector<double>& roots)
{
    std::string list;
    for (double root : roots) list += (list.empty() ? "" : ", ") + number(root);
    return list;
}

// The order of the tests matters: an equity rate is not a root of the flows, so it must be caught
// before the wordings that speak of the search. Each sentence starts with a space because
// verdictText appends it to its own.
std::string searchText(const analysis::RatesOfReturn& rates)
{
    if (rates.equityRate)
        return " The program's rate, " + number(rates.programRate.value_or(0)) +
               ", is the equity rate of return: the growth of the equity, no root of these flows.";
    if (!rates.programRate) return " The program's search found no rate.";
    if (rates.searchRoot) return " The program's search found " + number(*rates.searchRoot) + ".";
    return " The program's rate, " + number(*rates.programRate) +
           ", is no root: its search stopped where the value was within its tolerance of 0.";
}

// Escapes the text but not cssClass, which must be a plain class name from the code.
std::string cell(const std::string& text, const char* cssClass = nullptr)
{
    return std::string("<td") + (cssClass ? std::string(" class=\"") + cssClass + "\"" : "") + ">" + htmlEscaped(text) +
           "</td>";
}

// The ten sensitivity cases of the report: the rate, or the life-cycle cost in that mode.
std::string breakEvenTable(const ProjectOutcome& outcome)
{
    // Both breakEven and its target are dereferenced without a test; rateSections checks them
    // before the call.
    const risk::BreakEvenPoints& points = *outcome.breakEven;
    const model::Project& project = outcome.project;
    const bool lifeCycle = project.modeLifeCycle >= 1;
    const model::RunTable& table = lifeCycle ? project.runLifeCycleCost : project.runRate;
    const char* names[] = {"UNITS", "$'S/UNIT", "VARIABLE COSTS", "FIXED COSTS", "FIXED ASSETS"};
    const std::string metric(risk::nameOf(points.target->metric));
    std::string html =
        "<h2>Break-even points: " + htmlEscaped(metric) + " = " + number(points.target->value, "%g") +
        "</h2>\n<table id=\"break-even\">\n<tr><th class=\"text\">Group</th><th>-10%</th><th>+10%</th>"
        "<th>Break-even factor</th><th class=\"text\">Input</th><th>At break-even</th><th>As entered</th>"
        "</tr>\n";
    // The names array has five entries, so groups may hold no more than five. Each group owns
    // three slots of the run table, starting at 2, of which the first and third are read: group 0
    // takes slots 2 and 4, group 4 takes 14 and 16.
    for (std::size_t group = 0; group < points.groups.size(); ++group) {
        const risk::SolveResult& solve = points.groups[group];
        const bool found = solve.outcome == risk::SolveOutcome::solved;
        const std::string format = lifeCycle ? "%.3f" : "%.4f";
        html += "<tr>" + cell(names[group], "text") + cell(number(table[2 + 3 * group], format.c_str())) +
                cell(number(table[4 + 3 * group], format.c_str()));
        if (found) {
            html += cell(number(solve.factor)) +
                    cell(std::string(solve.input.name) + " (" + std::string(solve.input.unit) + ")", "text") +
                    cell(number(solve.input.base * solve.factor, "%.6g")) + cell(number(solve.input.base, "%.6g"));
        } else {
            // Without a solution one cell spans the last four of the seven columns, which keeps
            // the row as wide as the header. The range is shown when lowestReached is set, and
            // highestReached must then be set too.
            html += "<td colspan=\"4\" class=\"text\">" + htmlEscaped(outcomeName(solve.outcome)) +
                    (solve.lowestReached ? htmlEscaped(": " + metric + " from " + number(*solve.lowestReached, "%.6g") +
                                                       " to " + number(*solve.highestReached, "%.6g"))
                                         : "") +
                    "</td>";
        }
        html += "</tr>\n";
    }
    return html + "</table>\n";
}

}  // namespace

std::string verdictText(const ProjectOutcome& outcome)
{
    const analysis::RatesOfReturn& rates = outcome.rates;
    std::string text;
    switch (rates.verdict) {
    case analysis::RateVerdict::oneRate:
        text = "One rate of return: " + rateList(rates.roots.roots) + " a period.";
        break;
    case analysis::RateVerdict::severalRates:
        text = "Several rates of return: " + rateList(rates.roots.roots);
        // A touching root is listed after the plain roots, and just the first cluster is named.
        // Roots 0.1 and 0.25 with a cluster from 0.5 read "0.1000, 0.2500, a touching root near
        // 0.5000".
        if (!rates.roots.clusters.empty())
            text += (rates.roots.roots.empty() ? "" : ", ") + std::string("a touching root near ") +
                    number(rates.roots.clusters.front().low);
        text += " a period; no one of them ranks the project: compare the MIRR";
        if (outcome.metrics.modifiedInternalRate) text += " (" + number(*outcome.metrics.modifiedInternalRate) + ")";
        text += ".";
        break;
    case analysis::RateVerdict::noRate: text = "No rate of return from -99 % to +1,000 % a period."; break;
    }
    return text + searchText(rates);
}

std::string rateSections(const ProjectOutcome& outcome)
{
    std::string html = "<h2>Rates of return</h2>\n<p id=\"verdict\">" + htmlEscaped(verdictText(outcome)) + "</p>\n";
    html += chartBlock("npv-profile", charts::npvProfileChart(outcome.project, outcome.rates).dump());
    if (outcome.breakEven && outcome.breakEven->target) html += breakEvenTable(outcome);
    return html;
}

}  // namespace quorvex::exports
