/*
 * Draws the spread of a risk analysis in two Vega-Lite charts: a histogram of the results and
 * their cumulative curve. Both start from sortedResults, which drops trials without a value, and
 * take their unit and title from the measure. The histogram counts the sorted values into equal
 * bins and can add a hurdle line. The curve turns ranks into shares and marks three percentiles
 * taken from the analysis's own figures. The analysis is only read, and an empty set of results
 * gives empty data rows.
 */
#include <algorithm>
#include <cmath>

#include "exports/chart_specs.h"

namespace quorvex::exports::charts {
namespace {

// The results of the trials that gave one, smallest first.
std::vector<float> sortedResults(const risk::RiskAnalysis& risk)
{
    std::vector<float> values;
    // Two filters apply: a trial that was not run is skipped, and one that ran may still have no
    // value for the measure, such as a trial without a rate.
    for (const risk::TrialResult& trial : risk.trials)
        if (trial.outcome != risk::TrialOutcome::notRun)
            if (const auto value = risk::measured(trial, risk.measure)) values.push_back(*value);
    std::sort(values.begin(), values.end());
    return values;
}

// The edges are doubles although the results are floats, so the bin arithmetic adds little
// rounding of its own.
struct Bin {
    double low, high;
    std::size_t count;
};

// About the square root of the count of bins, at most 40, between the smallest and
// the largest result; one bin when every result is the same.
std::vector<Bin> binsOf(const std::vector<float>& sorted)
{
    // Must come first, since front and back need at least one value.
    if (sorted.empty()) return {};
    const double lowest = sorted.front();
    const double highest = sorted.back();
    const bool spread = highest > lowest;
    // The square root is cut to a whole number: 10 results give 3 bins, 1000 give 31, and 1600 or
    // more give 40.
    const std::size_t binCount =
        spread ? std::clamp<std::size_t>(static_cast<std::size_t>(std::sqrt(static_cast<double>(sorted.size()))), 1, 40)
               : 1;
    const double width = spread ? (highest - lowest) / static_cast<double>(binCount) : 0;
    std::vector<Bin> bins;
    for (std::size_t i = 0; i < binCount; ++i) {
        const double low = lowest + width * static_cast<double>(i);
        // The last bin ends at the largest result itself, because low plus width can miss it by
        // rounding.
        bins.push_back({low, i + 1 == binCount ? highest : low + width, 0});
    }
    // Results 1, 2, 3 and 5 give two bins of width 2: 1 and 2 fall in the first, 3 in the second,
    // as a value on an inner edge goes to the upper bin. The largest gives index 2, which min
    // pulls back to 1. Without spread the width is 0, so the division is skipped and everything
    // counts in bin 0.
    for (const double value : sorted)
        ++bins[spread ? std::min(binCount - 1, static_cast<std::size_t>((value - lowest) / width)) : 0].count;
    return bins;
}

// The unit of the measure: a rate, or dollars (per unit for the life-cycle cost).
Unit measureUnit(const risk::RiskAnalysis& risk, const model::Project& project)
{
    return risk.measure == risk::RiskMeasure::rateOfReturn ? ratePer(project) : dollars();
}

std::string measureTitle(const risk::RiskAnalysis& risk)
{
    switch (risk.measure) {
    case risk::RiskMeasure::rateOfReturn: return "Rate of return";
    case risk::RiskMeasure::lifeCycleCost: return "Life-cycle cost per unit";
    case risk::RiskMeasure::capitalizedValue: return "Capitalized present value";
    }
    // Reached just for a value outside the enumeration.
    return "";
}

}  // namespace

json riskHistogramChart(const risk::RiskAnalysis& risk, const model::Project& project)
{
    const Unit unit = measureUnit(risk, project);
    const std::string measure = measureTitle(risk);
    json values = json::array();
    // Each row carries both edges of its bin, as the rectangles are drawn from low to high; the
    // renderer does no binning.
    for (const Bin& bin : binsOf(sortedResults(risk)))
        values.push_back({{"low", figure(bin.low)}, {"high", figure(bin.high)}, {"count", bin.count}});
    json chart = chartFrame("Risk: " + measure + " over " + std::to_string(risk.figures.count) + " trials",
                            risk.hurdle ? "Bars: the trials in each range; dashed line: the hurdle" : "");
    const json x = {
        {"field", "low"}, {"type", "quantitative"}, {"axis", valueAxis(measure, unit)}, {"scale", {{"zero", false}}}};
    json layers = json::array({
        {{"name", "bins"},
         {"data", {{"values", values}}},
         {"mark", {{"type", "rect"}, {"color", "#7a9cc6"}, {"stroke", "#ffffff"}}},
         {"encoding",
          {{"x", x},
           {"x2", {{"field", "high"}}},
           {"y",
            {{"field", "count"},
             {"type", "quantitative"},
             {"axis", {{"title", "Trials (count)"}, {"tickMinStep", 1}}}}},
           {"y2", {{"datum", 0}}},
           {"tooltip", json::array({tooltip("low", "From", unit),
                                    tooltip("high", "To", unit),
                                    {{"field", "count"}, {"type", "quantitative"}, {"title", "Trials"}}})}}}},
    });
    // The marker is a layer of its own with its field also called low, like the bins, so it shares
    // their horizontal axis. Without a hurdle the chart has the bins alone.
    if (risk.hurdle)
        layers.push_back(
            markerRule("hurdle", "low", figure(static_cast<float>(risk.hurdle->value)), "Hurdle", unit, "#c00000"));
    chart["layer"] = layers;
    return chart;
}

json sCurveChart(const risk::RiskAnalysis& risk, const model::Project& project)
{
    const Unit unit = measureUnit(risk, project);
    const std::string measure = measureTitle(risk);
    const std::vector<float> sorted = sortedResults(risk);
    // At most about 400 points: every result of a small run, evenly spaced ranks of a
    // large one, and the last.
    json curve = json::array();
    const std::size_t count = sorted.size();
    // With fewer than 400 results the division gives 0, and the loop below would not advance,
    // hence the minimum of 1. With 10,000 results the step is 25, which gives 400 points.
    const std::size_t step = std::max<std::size_t>(1, count / 400);
    // The rank counts from 1, so of four results the first stands at 0.25 and the last at 1.
    const auto share = [&](std::size_t i) { return static_cast<double>(i + 1) / static_cast<double>(count); };
    for (std::size_t i = 0; i < count; i += step)
        curve.push_back({{"value", figure(sorted[i])}, {"share", figure(share(i))}});
    // Adds the largest result when the steps passed over it, so that the curve ends at 1. With
    // 10,000 results the loop stops at index 9975 and index 9999 is added. The test for a count
    // above 0 must come first, as count - 1 would wrap around and back would have no element.
    if (count > 0 && (count - 1) % step != 0) curve.push_back({{"value", figure(sorted.back())}, {"share", 1}});
    json marks = json::array();
    // The percentiles come from the analysis's figures, not from the thinned curve, so they do not
    // depend on the step. Dividing by 100.0 keeps the share a fraction: 10 gives 0.1, where
    // whole-number division would give 0.
    for (const auto& [percent, estimate] :
         {std::pair{10, &risk.figures.p10}, {50, &risk.figures.p50}, {90, &risk.figures.p90}})
        marks.push_back({{"percentile", percent},
                         {"value", figure(static_cast<float>(estimate->value))},
                         {"share", percent / 100.0}});

    json chart = chartFrame("Risk: " + measure + ", the share of the trials at or below each result",
                            "Points: P10, P50 and P90");
    const json x = {
        {"field", "value"}, {"type", "quantitative"}, {"axis", valueAxis(measure, unit)}, {"scale", {{"zero", false}}}};
    const json y = {{"field", "share"},
                    {"type", "quantitative"},
                    {"axis", {{"title", "Share of the trials (%)"}, {"format", ".0%"}}},
                    {"scale", {{"domain", {0, 1}}}}};
    // This is an expression for the renderer, which evaluates it for each mark and joins "P10",
    // say, with the formatted value.
    const std::string label = "'P' + datum.percentile + ' ' + " + valueLabel("datum.value", unit);
    // The curve and the marks have separate data. The points and their text sit in an inner layer
    // so that both use the same rows and the one calculated label.
    chart["layer"] = json::array({
        {{"name", "curve"},
         {"data", {{"values", curve}}},
         {"mark", {{"type", "line"}, {"color", "#e09020"}, {"interpolate", "step-after"}}},
         {"encoding",
          {{"x", x},
           {"y", y},
           {"tooltip", json::array({tooltip("value", measure, unit),
                                    {{"field", "share"},
                                     {"type", "quantitative"},
                                     {"title", "Share at or below"},
                                     {"format", ".2%"}}})}}}},
        {{"data", {{"values", marks}}},
         {"transform", json::array({{{"calculate", label}, {"as", "label"}}})},
         {"layer",
          json::array({
              {{"name", "percentiles"},
               {"mark", {{"type", "point"}, {"filled", true}, {"size", 60}, {"color", "#c00000"}}},
               {"encoding",
                {{"x", x}, {"y", y}, {"tooltip", json::array({{{"field", "label"}, {"title", "Percentile"}}})}}}},
              {{"mark", {{"type", "text"}, {"align", "left"}, {"dx", 7}, {"dy", -7}}},
               {"encoding", {{"x", x}, {"y", y}, {"text", {{"field", "label"}}}}}},
          })}},
    });
    return chart;
}

}  // namespace quorvex::exports::charts
