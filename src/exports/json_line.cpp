/*
 * Builds a project's line by passing one JsonWriter from helper to helper, so the order of the
 * calls is the order of the members in the text. What names the project and its status comes
 * first, then the reason if the status is not ok, then the results, the solve and the risk where
 * the outcome has them. Each key must be followed by exactly one value, whichever branch is taken;
 * that is why missing values are written as null.
 */
#include "exports/json_line.h"

#include <algorithm>
#include <span>
#include <vector>

#include "exports/json_writer.h"
#include "exports/result_figures.h"
#include "exports/risk_json.h"
#include "exports/schema.h"
#include "exports/solve_json.h"
#include "model/period_extension.h"
#include "model/project_fields.h"
#include "report/report_values.h"
#include "text/cp437.h"

namespace quorvex::exports {
namespace {

const char* equityLineName(engine::EquityLine line)
{
    switch (line) {
    case engine::EquityLine::rsEquity: return "R.S.";
    case engine::EquityLine::limitedByInvestment: return "limited by initial investment";
    case engine::EquityLine::nonLeveraged: return "N.L.";
    case engine::EquityLine::initial: return "initial";
    }
    return "";
}

// Runs 1..16 of a run table.
std::span<const float> runs(const model::RunTable& table) { return std::span<const float>(table).subspan(1, 16); }

void writeMetrics(JsonWriter& json, const analysis::DecisionMetrics& metrics)
{
    json.key("metrics").beginObject();
    // std::visit chooses the JsonWriter::value overload by the type the figure holds, so each type
    // that namedMetrics can return needs an overload.
    for (const auto& [name, value] : namedMetrics(metrics))
        std::visit([&json, name = name](const auto& figure) { json.key(name).value(figure); }, value);
    json.endObject();
}

// The numbers of the project file and of the calculation.
void writeValues(JsonWriter& json, const model::Project& project)
{
    json.key("values").beginObject();
    for (const model::Field<float>& field : model::numberFields())
        if (inValues(field)) json.key(schemaName(field.name)).value(project.*field.member);
    json.endObject();
}

// Periods 0 to analysisPeriods, in dollars. A series the same to the bit as an earlier
// one (the net and the operating revenues, a series of zeros) takes its text.
void writePeriods(JsonWriter& json, const model::Project& project)
{
    // A table already written and where its text lies. The place is an offset because the writer's
    // buffer can move when it grows.
    struct Written {
        std::vector<float> table;
        std::size_t start;
        std::size_t length;
    };
    std::vector<Written> written;
    json.key("periods").beginObject();
    for (const model::Field<model::Series>& field : model::seriesFields()) {
        std::vector<float> table = periodTable(project, field);
        json.key(schemaName(field.name));
        // Equality to the bit is what allows the text to be reused; == would also take -0 for 0.
        const auto same = std::find_if(written.begin(), written.end(),
                                       [&](const Written& earlier) { return sameBits<float>(earlier.table, table); });
        if (same != written.end()) {
            json.repeat(same->start, same->length);
        } else {
            // Taken after the key, so that the text from here is the array alone, from "[" to "]",
            // with no comma or key in it. The table is moved away only after it has been written.
            const std::size_t start = json.text().size();
            json.values(table);
            written.push_back({std::move(table), start, json.text().size() - start});
        }
    }
    json.endObject();
}

// The report's name of each series it shows, the user's line labels among them.
void writeLabels(JsonWriter& json, const model::Project& project)
{
    json.key("labels").beginObject();
    for (const auto& [name, label] : lineLabels(project)) json.key(name).value(label);
    json.endObject();
}

void writeResults(JsonWriter& json, const ProjectOutcome& outcome)
{
    const model::Project& project = outcome.project;
    json.key("rate_kind").value(rateKind(project));
    json.key("period_unit").value(periodUnit(project));
    // Run 1 is the base case: its cause is none when it has a rate.
    const engine::Cause baseRate = outcome.calculation.missingRates[1];
    for (const ResultFigure& figure : resultFigures())
        json.key(figure.name).value(figureValue(figure, project, baseRate));
    json.key("rate_status").value(rateStatus(baseRate));
    json.key("derived_equity");
    // Without a derived equity the key stays and its value is null.
    if (const auto& equity = outcome.calculation.derivedEquity) {
        json.beginObject().key("kind").value(equityLineName(equity->line)).key("amount").value(equity->amount);
        json.endObject();
    } else {
        json.null();
    }
    json.key("run_rates").beginArray();
    // A run without a rate is written as null and not left out, so the array keeps its 16 places:
    // place 4, counted from 0, is run 5. The life-cycle costs below skip place 0 of their table to
    // line up in the same way.
    for (int run = 1; run <= 16; ++run) json.value(outcome.rateOfRun(run));
    json.endArray();
    json.key("run_life_cycle_costs").values(runs(project.sensitivityLifeCycleCosts));
    writeMetrics(json, outcome.metrics);
    writeRatesOfReturn(json, outcome.rates, outcome.metrics.modifiedInternalRate);
    writeBreakEven(json, outcome.breakEven);
    writeValues(json, project);
    writeLabels(json, project);
    writePeriods(json, project);
}

}  // namespace

std::string jsonLine(const ProjectOutcome& outcome)
{
    // A line holds about ten characters a number of its period tables, and some 16 KB
    // besides (the profile of the rate, the break-even points, the values); the room
    // includes the caller's line end.
    const std::size_t periods =
        outcome.loaded ? static_cast<std::size_t>(model::periodsUpTo(outcome.project.analysisPeriods)) + 1 : 0;
    // With 41 periods and 30 series the room is 16384 + 10 * 41 * 30 = 28684 bytes. It is only an
    // estimate: the writer grows if the line is longer.
    JsonWriter json(16384 + 10 * periods * model::seriesFields().size());
    json.beginObject();
    json.key("file").value(outcome.task.file);
    json.key("title");
    // The title is converted because the writer takes UTF-8. A project that was not loaded holds
    // no title of its own, hence null.
    if (outcome.loaded)
        json.value(text::toUtf8(outcome.project.projectTitle));
    else
        json.null();
    json.key("mode").value(outcome.loaded ? modeName(outcome.project) : "");
    json.key("status").value(statusName(outcome.status));
    // A project without a rate of return gets these members and the results as well, since
    // isCalculated counts it as calculated.
    if (outcome.status != ProjectStatus::ok) {
        json.key("message").value(outcome.statusText);
        json.key("error_number").value(outcome.errorNumber);
        json.key("cause");
        // There can be a message without a cause, as for "no analysis mode".
        if (outcome.cause == engine::Cause::none)
            json.null();
        else
            json.value(engine::causeName(outcome.cause));
    }
    if (isCalculated(outcome.status)) writeResults(json, outcome);
    if (outcome.solve) writeSolve(json.key("solve"), *outcome.solve);
    if (outcome.risk) writeRisk(json.key("risk"), *outcome.risk);
    json.endObject();
    // take() empties the writer, so this must be its last use.
    return std::move(json).take();
}

}  // namespace quorvex::exports
