/*
 * Builds each chart as one string of SVG markup. A chart function first gathers every figure it
 * has to show, derives an Axis from them, opens the svg element with svgStart, appends bars, lines
 * and labels placed through the axis, and closes the element itself. Bars and marks carry their
 * figures in data attributes beside the pixel positions, so both come from the same value. No
 * state is kept between calls; the charts share only the picture's size and margin.
 */
#include "exports/svg_charts.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "text/number_text.h"

namespace quorvex::exports {
namespace {

constexpr double width = 720;
constexpr double height = 300;
// The plot runs from 60 to 660 across, or from 150 where names stand on the left, and from 30 to
// 270 down, as half the margin is used above and below. The labels at the bottom sit in the 30
// pixels left there.
constexpr double margin = 60;

std::string pixels(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", value);
    return text;
}

// The value is put between the quotes as it is, so a text that may hold quotes or markup must go
// through htmlEscaped first.
std::string attribute(const char* name, const std::string& value)
{
    return std::string(" ") + name + "=\"" + value + "\"";
}
std::string attribute(const char* name, double value) { return attribute(name, pixels(value)); }
// Figures go through shortestText and not through pixels, so that small values are not rounded to
// three decimals.
std::string dataValue(const char* name, double value) { return attribute(name, text::shortestText(value)); }

// A linear map of the values from low to high onto the pixels from first to last.
struct Axis {
    // A first above last turns the axis round, as the vertical charts need because SVG's y grows
    // downward: with 0 to 100 mapped onto 270 to 30, the value 25 lies at 270 - 60 = 210. high
    // must differ from low, since both methods divide by the difference.
    double low, high, first, last;
    double at(double value) const { return first + (value - low) * (last - first) / (high - low); }
    double scale() const { return std::abs(last - first) / (high - low); }
};

// The smallest and largest of the values and zero, widened when they are one value.
Axis axisOver(std::vector<double> values, double first, double last)
{
    // The list must hold at least one value, because the iterators are dereferenced at once. Zero
    // is covered only when the caller has put it in the list. Values that are all 5 give an axis
    // from 4 to 6, which keeps the division in Axis away from zero.
    const auto [low, high] = std::minmax_element(values.begin(), values.end());
    double from = *low;
    double to = *high;
    if (!(to > from)) {
        from -= 1;
        to += 1;
    }
    return {from, to, first, last};
}

// The svg element, with the pixels a unit of the value axis takes (data-scale) and the
// pixel of the value 0 on it (data-origin).
std::string svgStart(const char* id, const Axis& axis, const std::string& extra = "")
{
    // extra follows the last attribute directly, so it has to begin with a space, as the results
    // of attribute and dataValue do. data-origin may lie outside the picture when the axis does
    // not cover zero.
    return std::string("<svg class=\"chart\" id=\"") + id + "\" xmlns=\"http://www.w3.org/2000/svg\"" +
           attribute("width", width) + attribute("height", height) + " viewBox=\"0 0 " + pixels(width) + " " +
           pixels(height) + "\"" + dataValue("data-scale", axis.scale()) + dataValue("data-origin", axis.at(0)) +
           extra + ">";
}

std::string text(double x, double y, const std::string& content, const char* anchor = "middle")
{
    // The content is escaped here, so callers pass raw names; one escaped beforehand would show
    // its entities as text.
    return "<text" + attribute("x", x) + attribute("y", y) + " text-anchor=\"" + anchor + "\">" + htmlEscaped(content) +
           "</text>";
}

std::string figure(double value)
{
    char number[48];
    // Six significant digits keep the labels short: 1234567 is written 1.23457e+06.
    std::snprintf(number, sizeof number, "%.6g", value);
    return number;
}

std::string verticalBar(const Axis& axis, double x, double barWidth, double value, const std::string& extra)
{
    // A rect needs its upper edge and a height that is not negative, whichever side of zero the
    // value is on. With -100 to 100 mapped onto 270 to 30, zero lies at 150: the value 50 gives
    // top 90 and height 60, and -50 gives top 150 and height 60.
    const double top = std::min(axis.at(value), axis.at(0));
    return "<rect class=\"bar\"" + attribute("x", x) + attribute("y", top) + attribute("width", barWidth) +
           attribute("height", std::abs(axis.at(value) - axis.at(0))) + dataValue("data-value", value) + extra + "/>";
}

std::string horizontalBar(const Axis& axis, double from, double value, double y, double barHeight,
                          const std::string& extra)
{
    // The bar starts at from, which need not be zero: the tornado chart passes its base case. The
    // smaller pixel is the left edge, so a value below from extends to the left.
    const double left = std::min(axis.at(value), axis.at(from));
    return "<rect class=\"bar\"" + attribute("x", left) + attribute("y", y) +
           attribute("width", std::abs(axis.at(value) - axis.at(from))) + attribute("height", barHeight) +
           dataValue("data-value", value) + extra + "/>";
}

std::string verticalLine(const char* cssClass, double x, const std::string& extra = "")
{
    return std::string("<line class=\"") + cssClass + "\"" + attribute("x1", x) + attribute("x2", x) +
           attribute("y1", margin / 2) + attribute("y2", height - margin / 2) + extra + "/>";
}

}  // namespace

std::string htmlEscaped(const std::string& utf8)
{
    std::string escaped;
    // Going byte by byte is enough for UTF-8, as the bytes of its longer sequences never equal one
    // of these ASCII characters. An ampersand is always replaced, so text that is already escaped
    // would be escaped twice.
    for (char character : utf8) {
        switch (character) {
        case '&': escaped += "&amp;"; break;
        case '<': escaped += "&lt;"; break;
        case '>': escaped += "&gt;"; break;
        case '"': escaped += "&quot;"; break;
        case '\'': escaped += "&#39;"; break;
        default: escaped += character;
        }
    }
    return escaped;
}

std::string cashFlowChart(const std::vector<double>& flows)
{
    std::vector<double> cumulative;
    double sum = 0;
    // Each push stores the sum so far: flows of -100, 60 and 70 give -100, -40 and 30.
    for (double flow : flows) cumulative.push_back(sum += flow);
    // Bars and running sum share one axis, so it has to cover both, and zero as well because the
    // bars start there.
    std::vector<double> all = flows;
    all.insert(all.end(), cumulative.begin(), cumulative.end());
    all.push_back(0);
    const Axis axis = axisOver(all, height - margin / 2, margin / 2);
    // 12 periods give slots of 50 pixels, each with a bar of 40 and a gap of 5 on either side.
    // Without flows the slot is not used, as the loop does not run.
    const double slot = (width - 2 * margin) / static_cast<double>(flows.size());
    std::string svg = svgStart("cash-flows", axis);
    svg += "<line class=\"zero\"" + attribute("x1", margin) + attribute("x2", width - margin) +
           attribute("y1", axis.at(0)) + attribute("y2", axis.at(0)) + "/>";
    std::string points;
    // Keeps the period labels from crowding: 25 flows give a label at every second period. The
    // lower bound of 1 matters below 10 flows, where the quotient is 0 and the remainder in the
    // loop would be undefined.
    const std::size_t labelEvery = std::max<std::size_t>(1, flows.size() / 10);
    for (std::size_t p = 0; p < flows.size(); ++p) {
        const double x = margin + slot * static_cast<double>(p);
        svg += verticalBar(axis, x + slot * 0.1, slot * 0.8, flows[p], attribute("data-period", std::to_string(p)));
        points += pixels(x + slot / 2) + "," + pixels(axis.at(cumulative[p])) + " ";
        if (p % labelEvery == 0) svg += text(x + slot / 2, height - 8, std::to_string(p));
    }
    svg += "<polyline class=\"cumulative\" points=\"" + points + "\"/>";
    svg += text(margin - 4, axis.at(axis.high) + 4, figure(axis.high), "end") +
           text(margin - 4, axis.at(axis.low) + 4, figure(axis.low), "end");
    return svg + "</svg>";
}

std::string tornadoChart(std::vector<TornadoCase> cases, double base)
{
    // Width is the distance between a case's two figures, not their distance from the base. Cases
    // of equal width keep the order in which they were given. The sort works on the function's own
    // copy, so the caller's list is unchanged.
    std::stable_sort(cases.begin(), cases.end(), [](const TornadoCase& a, const TornadoCase& b) {
        return std::abs(a.plus10 - a.minus10) > std::abs(b.plus10 - b.minus10);
    });
    // The base is part of the range because every bar starts at it. Zero is not added, so bars far
    // from zero still fill the width.
    std::vector<double> all{base};
    for (const TornadoCase& tornadoCase : cases) all.insert(all.end(), {tornadoCase.minus10, tornadoCase.plus10});
    const Axis axis = axisOver(all, 2.5 * margin, width - margin);
    // Five cases share 240 pixels, 48 each. The bound of 1 avoids a division by zero when there
    // are none.
    const double row = (height - margin) / static_cast<double>(std::max<std::size_t>(1, cases.size()));
    std::string svg = svgStart("tornado", axis);
    svg += verticalLine("base", axis.at(base), dataValue("data-value", base));
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const double y = margin / 2 + row * static_cast<double>(i);
        // Escaped for the data-case attribute only; the visible label below takes the raw name, as
        // text escapes it.
        const std::string name = htmlEscaped(cases[i].name);
        // The two bars of a case touch in the middle of its row: this one takes 0.1 to 0.5 of the
        // height, the next one 0.5 to 0.9.
        svg += horizontalBar(axis, base, cases[i].minus10, y + row * 0.1, row * 0.4,
                             " data-case=\"" + name + " -10%\" data-side=\"minus\"");
        svg += horizontalBar(axis, base, cases[i].plus10, y + row * 0.5, row * 0.4,
                             " data-case=\"" + name + " +10%\" data-side=\"plus\"");
        svg += text(2.5 * margin - 6, y + row * 0.55, cases[i].name, "end");
    }
    svg += text(axis.at(base), height - 8, figure(base)) + "<text class=\"minus\"" + attribute("x", width - margin) +
           attribute("y", height - 8) + " text-anchor=\"end\">-10 %</text>" + "<text class=\"plus\"" +
           attribute("x", width - margin) + attribute("y", height - 20) + " text-anchor=\"end\">+10 %</text>";
    return svg + "</svg>";
}

std::string shareChart(const std::vector<NamedValue>& shares)
{
    // Starting with zero keeps the bars' origin on the axis and the list filled even without
    // shares; a negative share then extends to the left of the line.
    std::vector<double> all{0};
    for (const NamedValue& share : shares) all.push_back(share.value);
    const Axis axis = axisOver(all, 2.5 * margin, width - margin);
    const double row = (height - margin) / static_cast<double>(std::max<std::size_t>(1, shares.size()));
    std::string svg = svgStart("revenue-distribution", axis);
    svg += verticalLine("zero", axis.at(0));
    for (std::size_t i = 0; i < shares.size(); ++i) {
        const double y = margin / 2 + row * static_cast<double>(i);
        svg += horizontalBar(axis, 0, shares[i].value, y + row * 0.15, row * 0.7,
                             " data-name=\"" + htmlEscaped(shares[i].name) + "\"");
        svg += text(2.5 * margin - 6, y + row * 0.6, shares[i].name, "end");
        svg += text(width - margin + 4, y + row * 0.6, figure(shares[i].value), "start");
    }
    return svg + "</svg>";
}

std::string histogramChart(const std::vector<double>& values, const std::optional<double>& hurdle)
{
    // The hurdle widens the axis when it lies outside the values, but it takes no part in the
    // bins. At least one value is needed, as the smallest and largest are dereferenced below.
    std::vector<double> range = values;
    if (hurdle) range.push_back(*hurdle);
    const Axis xAxis = axisOver(range, margin, width - margin);
    const auto [lowest, highest] = std::minmax_element(values.begin(), values.end());
    // About the square root of the count of bins, at most 40; one bar 10 pixels wide about
    // the value when every value is the same.
    const bool spread = *highest > *lowest;
    // 1000 values give 31 bins, and 10000 would give 100 but stop at 40.
    const std::size_t binCount =
        spread ? std::clamp<std::size_t>(static_cast<std::size_t>(std::sqrt(static_cast<double>(values.size()))), 1, 40)
               : 1;
    // The width of 1 for equal values only keeps the division below defined; each of them then
    // falls into bin 0.
    const double binWidth = spread ? (*highest - *lowest) / static_cast<double>(binCount) : 1;
    std::vector<std::size_t> counts(binCount);
    // A bin holds its lower edge and not its upper one, except the last. From 0 to 10 in 5 bins of
    // width 2, the value 4 goes to bin 2, while 10 would give bin 5, one past the end, and is
    // moved to bin 4.
    for (double value : values)
        ++counts[std::min(binCount - 1, static_cast<std::size_t>((value - *lowest) / binWidth))];
    const double most = static_cast<double>(*std::max_element(counts.begin(), counts.end()));
    const Axis yAxis{0, most, height - margin / 2, margin / 2};
    std::string svg = svgStart("histogram", yAxis,
                               dataValue("data-x-scale", xAxis.scale()) + dataValue("data-x-origin", xAxis.at(0)));
    svg += "<line class=\"zero\"" + attribute("x1", margin) + attribute("x2", width - margin) +
           attribute("y1", yAxis.at(0)) + attribute("y2", yAxis.at(0)) + "/>";
    for (std::size_t i = 0; i < binCount; ++i) {
        const double low = *lowest + binWidth * static_cast<double>(i);
        const bool last = i + 1 == binCount;
        // The last bin ends at the largest value itself, so that rounding in the repeated widths
        // can't leave it short of or beyond the data.
        const double high = spread ? (last ? *highest : low + binWidth) : low;
        const auto count = static_cast<double>(counts[i]);
        const double left = spread ? xAxis.at(low) : xAxis.at(low) - 5;
        const double right = spread ? xAxis.at(high) : left + 10;
        svg += "<rect class=\"bin\"" + attribute("x", left) + attribute("y", yAxis.at(count)) +
               attribute("width", right - left) + attribute("height", yAxis.at(0) - yAxis.at(count)) +
               attribute("data-count", std::to_string(counts[i])) + dataValue("data-low", low) +
               dataValue("data-high", high) + "/>";
    }
    if (hurdle) {
        svg += verticalLine("hurdle", xAxis.at(*hurdle), dataValue("data-value", *hurdle));
        svg += text(xAxis.at(*hurdle), margin / 2 - 6, "hurdle " + figure(*hurdle));
    }
    svg += text(margin, height - 8, figure(xAxis.low), "start") +
           text(width - margin, height - 8, figure(xAxis.high), "end");
    return svg + "</svg>";
}

std::string sCurveChart(const std::vector<double>& values, const std::vector<Percentile>& marks)
{
    std::vector<double> sorted = values;
    // After sorting, the position of a value gives its share directly. There must be at least one
    // value, since the curve's end is read from the back of the list.
    std::sort(sorted.begin(), sorted.end());
    const Axis xAxis = axisOver(sorted, margin, width - margin);
    const Axis yAxis{0, 1, height - margin / 2, margin / 2};
    std::string svg = svgStart("s-curve", xAxis);
    // At most 400 points: every value of a small run, evenly spaced ranks of a large one.
    const std::size_t count = sorted.size();
    const std::size_t step = std::max<std::size_t>(1, count / 400);
    std::string points;
    // The value at index i is drawn at the share (i + 1) / count: four values stand at 0.25, 0.5,
    // 0.75 and 1.
    for (std::size_t i = 0; i < count; i += step)
        points += pixels(xAxis.at(sorted[i])) + "," +
                  pixels(yAxis.at(static_cast<double>(i + 1) / static_cast<double>(count))) + " ";
    // A step above 1 can pass over the largest value, so the end of the curve is added on its own.
    // With a step of 1 it repeats the last point, which does not change the line.
    points += pixels(xAxis.at(sorted.back())) + "," + pixels(yAxis.at(1));
    svg += "<polyline class=\"s-curve\" points=\"" + points + "\"/>";
    for (const Percentile& mark : marks) {
        const double x = xAxis.at(mark.value);
        const double y = yAxis.at(mark.percent / 100.0);
        svg += "<circle class=\"mark\"" + attribute("cx", x) + attribute("cy", y) + attribute("r", 4.0) +
               attribute("data-percentile", std::to_string(mark.percent)) + dataValue("data-value", mark.value) + "/>";
        svg += text(x + 6, y - 6, "P" + std::to_string(mark.percent) + " " + figure(mark.value), "start");
    }
    svg += text(margin, height - 8, figure(xAxis.low), "start") +
           text(width - margin, height - 8, figure(xAxis.high), "end");
    return svg + "</svg>";
}

std::string npvProfileChart(const std::vector<CurvePoint>& profile, const std::vector<double>& roots,
                            double discountRate)
{
    // A root at 0.15 and a discount rate of 0.08 span 0 to 0.15. A quarter of that is 0.0375, so
    // the minimum reach of 0.1 applies and the chart shows -0.1 to 0.25, cut to the ends of the
    // profile. The profile must hold points and be ordered by rate, as its first and last points
    // are taken for its ends.
    std::vector<double> marked = roots;
    marked.insert(marked.end(), {0.0, discountRate});
    const auto [lowest, highest] = std::minmax_element(marked.begin(), marked.end());
    const double reach = std::max(0.1, 0.25 * (*highest - *lowest));
    const double from = std::max(profile.front().x, *lowest - reach);
    const double to = std::min(profile.back().x, *highest + reach);
    std::vector<CurvePoint> shown;
    for (const CurvePoint& point : profile)
        if (point.x >= from && point.x <= to && std::isfinite(point.y)) shown.push_back(point);
    // Values toward -100 % grow without bound: the chart keeps to four times the median
    // size of the values shown.
    std::vector<double> sizes;
    for (const CurvePoint& point : shown) sizes.push_back(std::abs(point.y));
    // Only the middle element has to be in its sorted place, so a full sort is not needed. With no
    // sizes the position is the end of the list, which nth_element accepts.
    std::nth_element(sizes.begin(), sizes.begin() + static_cast<std::ptrdiff_t>(sizes.size() / 2), sizes.end());
    // Sizes of 1, 2, 3 and 100 have 3 at index 2, so the limit is 12 and the last point is drawn
    // at 12. The floor of 1 leaves some height when the values are almost all zero.
    const double clip = sizes.empty() ? 1 : std::max(4 * sizes[sizes.size() / 2], 1.0);
    std::vector<double> values{0};
    // The clamped value is written back into shown, so the axis and the line drawn later work with
    // the same numbers.
    for (CurvePoint& point : shown) values.push_back(point.y = std::clamp(point.y, -clip, clip));
    const Axis yAxis = axisOver(values, height - margin / 2, margin / 2);
    const Axis xAxis{from, to, margin, width - margin};
    std::string svg = svgStart("npv-profile", yAxis,
                               dataValue("data-x-scale", xAxis.scale()) + dataValue("data-x-origin", xAxis.at(0)));
    svg += "<line class=\"zero\"" + attribute("x1", margin) + attribute("x2", width - margin) +
           attribute("y1", yAxis.at(0)) + attribute("y2", yAxis.at(0)) + "/>";
    std::string points;
    for (const CurvePoint& point : shown) points += pixels(xAxis.at(point.x)) + "," + pixels(yAxis.at(point.y)) + " ";
    svg += "<polyline class=\"profile\" points=\"" + points + "\"/>";
    svg += verticalLine("hurdle", xAxis.at(discountRate), dataValue("data-value", discountRate));
    for (double root : roots) {
        // Roots widen the range, but the ends of the profile can cut it again; a root beyond them
        // would be drawn outside the plot.
        if (root < from || root > to) continue;
        svg += "<circle class=\"root\"" + attribute("cx", xAxis.at(root)) + attribute("cy", yAxis.at(0)) +
               attribute("r", 4.0) + dataValue("data-rate", root) + "/>";
        svg += text(xAxis.at(root), yAxis.at(0) - 8, figure(root));
    }
    svg += text(margin, height - 8, figure(from), "start") + text(width - margin, height - 8, figure(to), "end") +
           text(margin - 4, yAxis.at(yAxis.high) + 4, figure(yAxis.high), "end") +
           text(margin - 4, yAxis.at(yAxis.low) + 4, figure(yAxis.low), "end");
    return svg + "</svg>";
}

}  // namespace quorvex::exports
