#include "exports/chart_parts.h"

#include <cmath>

#include "exports/schema.h"
#include "text/number_text.h"

namespace quorvex::exports::charts {
namespace {

constexpr int plotWidth = 640;
constexpr int plotHeight = 280;

// The figure as the JSON line writes it: its shortest text has at most nine digits.
const char* exactFormat(const Unit& unit) { return unit.money ? "$,.9~r" : ".7~%"; }

// The Vega expression of a money label: "$1.2M" (B for billions) from a thousand
// dollars on, below it three digits ("$184", "$0.198"), so that neither a per-unit cost
// nor a large sum reads in SI milli or giga.
std::string moneyLabel(const std::string& value, const char* largeFormat)
{
    return "abs(" + value + ") >= 1000 ? replace(format(" + value + ", '" + largeFormat + "'), 'G', 'B') : format(" +
           value + ", '$.3~r')";
}

}  // namespace

json figure(float value) { return std::isfinite(value) ? json(text::shortestDouble(value)) : json(nullptr); }
// A double's shortest text reads back to the double itself.
json figure(double value) { return std::isfinite(value) ? json(value) : json(nullptr); }

Unit dollars() { return {true, ""}; }
Unit ratePer(const model::Project& project) { return {false, periodUnit(project)}; }

json chartFrame(const std::string& title, const std::string& subtitle)
{
    json frame = {
        {"$schema", "https://vega.github.io/schema/vega-lite/v5.json"},
        {"title", {{"text", title}, {"anchor", "start"}, {"fontSize", 15}}},
        {"width", plotWidth},
        {"height", plotHeight},
        {"padding", 12},
        {"autosize", {{"type", "pad"}}},
        {"config", {{"font", "sans-serif"}, {"axis", {{"labelFontSize", 11}, {"titleFontSize", 12}}}}},
    };
    if (!subtitle.empty()) frame["title"]["subtitle"] = subtitle;
    return frame;
}

json valueAxis(const std::string& title, const Unit& unit)
{
    // Labels that would overlap are left out, as with any long label.
    const json overlap = {{"labelOverlap", "greedy"}, {"labelSeparation", 6}};
    json axis = unit.money ? json{{"title", title + " ($)"}, {"labelExpr", moneyLabel("datum.value", "$.3~s")}}
                           : json{{"title", title + " (% a " + unit.period + ")"}, {"format", ".1~%"}};
    axis.update(overlap);
    return axis;
}

std::string valueLabel(const std::string& value, const Unit& unit)
{
    return unit.money ? "(" + moneyLabel(value, "$,.0f") + ")" : "format(" + value + ", '.2~%')";
}

json tooltip(const std::string& field, const std::string& title, const Unit& unit)
{
    return {{"field", field}, {"type", "quantitative"}, {"title", title}, {"format", exactFormat(unit)}};
}

json markerRule(const std::string& id, const std::string& field, const json& value, const std::string& name,
                const Unit& unit, const std::string& color)
{
    const json x = {{"field", field}, {"type", "quantitative"}};
    const std::string label = json(name + " ").dump() + " + " + valueLabel("datum['" + field + "']", unit);
    return {
        {"data", {{"values", json::array({{{field, value}}})}}},
        {"transform", json::array({{{"calculate", label}, {"as", "marker"}}})},
        {"layer", json::array({
                      {{"name", id},
                       {"mark", {{"type", "rule"}, {"color", color}, {"strokeWidth", 2}, {"strokeDash", {6, 3}}}},
                       {"encoding", {{"x", x}, {"tooltip", json::array({{{"field", "marker"}, {"title", name}}})}}}},
                      {{"name", id + "_label"},
                       {"mark", {{"type", "text"}, {"color", color}, {"dy", -6}, {"baseline", "bottom"}, {"y", 0}}},
                       {"encoding", {{"x", x}, {"text", {{"field", "marker"}}}}}},
                  })},
    };
}

}  // namespace quorvex::exports::charts
