/*
 * Turns the profile of the net present value into a layered Vega-Lite chart. The range of rates is
 * settled first, from the roots, 0 and the discount rate; it selects the profile points, and their
 * sizes then set the limits of the money axis. Both axes are thus fixed from the data before the
 * layers are put together.
 */
#include <algorithm>
#include <cmath>

#include "exports/chart_specs.h"

namespace quorvex::exports::charts {

json npvProfileChart(const model::Project& project, const analysis::RatesOfReturn& rates)
{
    const Unit money = dollars();
    const Unit rate = ratePer(project);
    // The rates shown reach a little beyond the roots, 0 and the discount rate.
    const std::vector<double>& roots = rates.roots.roots;
    std::vector<double> marked = roots;
    // These two also keep the list from being empty, so the iterators below can be dereferenced.
    marked.insert(marked.end(), {0.0, static_cast<double>(project.discountRate)});
    const auto [lowest, highest] = std::minmax_element(marked.begin(), marked.end());
    // With a root at 0.15 and a discount rate of 0.10, the marks span 0 to 0.15; a quarter of that
    // is 0.0375, so the reach is 0.1 and the axis runs from -0.1 to 0.25.
    const double reach = std::max(0.1, 0.25 * (*highest - *lowest));
    const double from = *lowest - reach;
    const double to = *highest + reach;
    json values = json::array();
    std::vector<double> sizes;
    for (const analysis::ProfilePoint& point : rates.profile) {
        if (point.rate < from || point.rate > to || !std::isfinite(point.npv)) continue;
        values.push_back(
            {{"rate", figure(static_cast<float>(point.rate))}, {"npv", figure(static_cast<float>(point.npv))}});
        sizes.push_back(std::abs(point.npv));
    }
    // Values toward -100 % grow without bound: the axis keeps to four times the median
    // size of the values shown, and the line is clipped there.
    std::nth_element(sizes.begin(), sizes.begin() + static_cast<std::ptrdiff_t>(sizes.size() / 2), sizes.end());
    // Sizes 100, 200, 300, 400 and 5000 have the median 300 and give a clip of 1200. The lower
    // bound of 1 keeps the axis from shrinking to nothing when the values are all zero.
    const double clip = sizes.empty() ? 1 : std::max(4 * sizes[sizes.size() / 2], 1.0);
    // Both start at 0, so that the zero line is on the axis even if all values have one sign.
    double low = 0;
    double high = 0;
    for (const json& point : values) {
        low = std::min(low, point["npv"].get<double>());
        high = std::max(high, point["npv"].get<double>());
    }
    json rootValues = json::array();
    for (double root : roots)
        if (root >= from && root <= to) rootValues.push_back({{"rate", figure(static_cast<float>(root))}, {"npv", 0}});

    json chart = chartFrame("Net present value over the rate per " + rate.period,
                            "Points: the rates of return (NPV 0); dashed line: the discount rate");
    // Without "nice" false, Vega-Lite could round the domain outwards past the chosen rates.
    const json x = {
        {"field", "rate"},
        {"type", "quantitative"},
        {"axis", valueAxis("Rate", rate)},
        {"scale", {{"domain", {figure(static_cast<float>(from)), figure(static_cast<float>(to))}}, {"nice", false}}}};
    // The clip only ever narrows the axis: values from -50 to 5000 with a clip of 1200 give -50 to
    // 1200.
    const json y = {{"field", "npv"},
                    {"type", "quantitative"},
                    {"axis", valueAxis("Net present value", money)},
                    {"scale", {{"domain", {std::max(low, -clip), std::min(high, clip)}}}}};
    const json tooltips = json::array({tooltip("rate", "Rate", rate), tooltip("npv", "NPV", money)});
    // Layers are drawn in this order, so the roots lie over the line. The zero rule has no x and
    // therefore spans the whole width.
    chart["layer"] = json::array({
        {{"name", "profile"},
         {"data", {{"values", values}}},
         {"mark", {{"type", "line"}, {"clip", true}, {"color", "#3a6ea5"}}},
         {"encoding", {{"x", x}, {"y", y}, {"tooltip", tooltips}}}},
        {{"name", "zero"},
         {"data", {{"values", json::array({{{"npv", 0}}})}}},
         {"mark", {{"type", "rule"}, {"color", "#333333"}}},
         {"encoding", {{"y", {{"field", "npv"}, {"type", "quantitative"}}}}}},
        {{"name", "roots"},
         {"data", {{"values", rootValues}}},
         {"mark", {{"type", "point"}, {"filled", true}, {"size", 70}, {"color", "#c00000"}}},
         {"encoding", {{"x", x}, {"y", y}, {"tooltip", json::array({tooltip("rate", "Rate of return", rate)})}}}},
        markerRule("discount_rate", "rate", figure(project.discountRate), "Discount rate", rate, "#c00000"),
    });
    return chart;
}

}  // namespace quorvex::exports::charts
