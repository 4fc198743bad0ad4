// Charts as inline SVG for the HTML pages, one function a chart. Their geometry can be
// read back: every bar is a rect of class "bar" (or "bin") whose data-value holds its
// figure, the svg's data-scale holds the pixels per unit of the value axis, and the
// line of class "zero" (or "base") marks where the bars start.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace quorvex::exports {

// Bars of the flows of periods 0..N (the outlay first) and the line of their running sum.
std::string cashFlowChart(const std::vector<double>& flows);

struct TornadoCase {
    std::string name;  // "UNITS"
    double minus10;    // the figure of the group at 90 %
    double plus10;     // at 110 %
};
// A bar from the base case to each case's figure, the widest group on top.
std::string tornadoChart(std::vector<TornadoCase> cases, double base);

struct NamedValue {
    std::string name;
    double value;
};
// Horizontal bars from zero.
std::string shareChart(const std::vector<NamedValue>& shares);

// The counts of the values in equal bins between the smallest and the largest, with
// the hurdle marked (class "hurdle", its data-value).
std::string histogramChart(const std::vector<double>& values, const std::optional<double>& hurdle);

struct Percentile {
    int percent;  // 10, 50, 90
    double value;
};
// The share of the values at or below each value (the S-curve), with the percentiles
// marked (circles of class "mark", data-percentile and data-value).
std::string sCurveChart(const std::vector<double>& values, const std::vector<Percentile>& marks);

struct CurvePoint {
    double x, y;
};
// The net present value over the rates: the profile as a line of class "profile" (its
// values clipped to the chart), each root a circle of class "root" on the zero line
// (data-rate), the discount rate a line of class "hurdle" (data-value). The rates shown
// reach a little beyond the roots, 0 and the discount rate.
std::string npvProfileChart(const std::vector<CurvePoint>& profile, const std::vector<double>& roots,
                            double discountRate);

// A text with &, <, >, " and ' written as entities.
std::string htmlEscaped(const std::string& utf8);

}  // namespace quorvex::exports
