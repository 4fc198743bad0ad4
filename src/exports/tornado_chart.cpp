/*
 * Builds the Vega-Lite specification of a project's sensitivity chart from a table of runs
 * calculated beforehand. The analysis mode picks the table and the unit; the loop over the groups
 * then collects the bars, each group's spread for the sorting, and the names of cases without a
 * figure for the note under the title. The last part puts these into a bar layer and a rule at the
 * base case.
 */
#include <algorithm>
#include <cmath>

#include "exports/chart_specs.h"

namespace quorvex::exports::charts {
namespace {

struct Case {
    std::string group;
    std::string change;  // "-10%" or "+10%"
    float value;
};

}  // namespace

json tornadoChart(const model::Project& project)
{
    const bool lifeCycle = model::analysisModeOf(project) == model::AnalysisMode::lifeCycle;
    const model::RunTable& table = lifeCycle ? project.sensitivityLifeCycleCosts : project.sensitivityRates;
    const Unit unit = lifeCycle ? dollars() : ratePer(project);
    // The order must follow the order of the groups' runs in the table, since the index in this
    // list also selects the runs.
    const char* names[] = {"UNITS", "$'S/UNIT", "VARIABLE COSTS", "FIXED COSTS", "FIXED ASSETS"};
    // Run 1 is the base. Group g has its -10% figure at run 2 + 3g and its +10% figure at 4 + 3g,
    // so FIXED COSTS, group 3, reads runs 11 and 13; the run between the two is not used.
    const float base = table[1];
    // A figure of 0 is the placeholder of a case the calculation does not run (the
    // price group of a life-cycle cost, which is a price): no bar.
    std::vector<Case> cases;
    std::vector<std::pair<float, std::string>> spreads;
    std::string placeholders;
    for (int group = 0; group < 5; ++group) {
        float spread = 0;
        for (const auto& [run, change] : {std::pair{2 + 3 * group, "-10%"}, {4 + 3 * group, "+10%"}}) {
            const float value = table[static_cast<std::size_t>(run)];
            if (value == 0) {
                placeholders += (placeholders.empty() ? "" : ", ") + std::string(names[group]) + " " + change;
                continue;
            }
            cases.push_back({names[group], change, value});
            // The larger distance from the base counts: with a base of 12, figures of 10.5 and 13
            // give 1.5. A group with no figure keeps 0 and sorts behind those with a spread.
            spread = std::max(spread, std::abs(value - base));
        }
        spreads.emplace_back(spread, names[group]);
    }
    std::stable_sort(spreads.begin(), spreads.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    json order = json::array();
    // The order goes into the specification as an explicit sort, because Vega-Lite would otherwise
    // arrange the group names alphabetically.
    for (const auto& spread : spreads) order.push_back(spread.second);

    json values = json::array();
    // The base is repeated in every row, as x2 and the tooltip read it as a field of the row.
    for (const Case& c : cases)
        values.push_back(
            {{"group", c.group}, {"change", c.change}, {"value", figure(c.value)}, {"base", figure(base)}});
    const std::string measure = lifeCycle ? "Life-cycle cost per unit" : "Rate of return";
    json chart = chartFrame("Sensitivities: " + measure + " at 90% and 110% of each group",
                            placeholders.empty() ? "" : "No figure (a placeholder of 0): " + placeholders);
    const json x = {
        {"field", "value"}, {"type", "quantitative"}, {"axis", valueAxis(measure, unit)}, {"scale", {{"zero", false}}}};
    chart["layer"] = json::array({
        {{"name", "cases"},
         {"data", {{"values", values}}},
         {"mark", {{"type", "bar"}, {"height", {{"band", 0.7}}}}},
         {"encoding",
          {{"y", {{"field", "group"}, {"type", "nominal"}, {"sort", order}, {"title", "Group"}}},
           {"yOffset", {{"field", "change"}, {"sort", {"-10%", "+10%"}}}},
           {"x", x},
           {"x2", {{"field", "base"}}},
           {"color",
            {{"field", "change"},
             {"title", "Change of the group"},
             {"scale", {{"domain", {"-10%", "+10%"}}, {"range", {"#c0504d", "#3a6ea5"}}}},
             {"legend", {{"orient", "bottom"}}}}},
           {"tooltip", json::array({{{"field", "group"}, {"title", "Group"}},
                                    {{"field", "change"}, {"title", "Change"}},
                                    tooltip("value", measure, unit),
                                    tooltip("base", "Base case", unit)})}}}},
        markerRule("base_case", "value", figure(base), "Base case", unit, "#333333"),
    });
    return chart;
}

}  // namespace quorvex::exports::charts
